#pragma once

#include <gtest/gtest.h>

#include "Foundation/Containers.hpp"
#include "Geometry/Vector3.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementDefault.hpp"
#include "Routing/RoutingSegmentCrossSectionDataValue.hpp"
#include "Tee/Tee.hpp"
#include "Tee/TeeDefault.hpp"
#include "Tools/StockProject.hpp"

namespace Testing {

/// Runs of the stock project that end at one point, joined there by a stock tee of their domain (ducts
/// unless a test chooses another), as tee forming
/// joins them: port 0 to the first main run, port 1 to the second, port 2 to the branch. The tee is
/// updated, the runs refreshed around it, and the tee updated once more, as after an edit.
class TeeOnRuns : public testing::Test {
protected:
    using Vector = Geometry::Vector3<double>;
    using Section = MEPElem::RouteGeneration::RoutingSegmentCrossSectionData;

    void SetUp() override;
    /// Runs and tees of the domain from now on, with the stock parts of that domain.
    void UseDomain(XQAttr::MEPDomain domain);
    /// A new tee of the domain from the tee settings, on no run yet.
    ODB::Ref<MEPElem::Tee> CreateTee(const Vector& position);

    static Section Rectangle(double width, double height);
    static Section Circle(double diameter, QZ::Optional<UInt32> dn = {});

    /// A run along the points, every leg of the section.
    ODB::Ref<MEPElem::RoutingElement> Run(const QZ::Array<Vector>& points, const Section& section);
    /// A tee at the point joining the three runs, which each end there; null when it cannot be made.
    ODB::Ref<MEPElem::Tee> Join(const Vector& point, const ODB::Ref<MEPElem::RoutingElement>& firstMain,
                                const ODB::Ref<MEPElem::RoutingElement>& secondMain,
                                const ODB::Ref<MEPElem::RoutingElement>& branch);
    /// A main run through the point along x, 3 m either side, and a branch from the point to `branchEnd`;
    /// `leanBack` makes the main run at +x the first main, as a branch leaning back needs.
    ODB::Ref<MEPElem::Tee> Branching(const Vector& branchEnd, const Section& main, const Section& branch,
                                     bool leanBack = false);
    /// What an edit leaves to the host's tools: the tee updated, its runs refreshed, the tee again.
    void Refresh(const ODB::Ref<MEPElem::Tee>& tee);

    /// The routing node of the run at the point; null when neither end lies there.
    static ODB::Ref<MEPElem::RoutingNode> EndAt(const ODB::Ref<MEPElem::RoutingElement>& run,
                                                const Vector& point);

    Workbench::StockProject project;
    XQAttr::MEPDomain domain = XQAttr::MEPDomain::Duct;
    QZ::Owner<MEPElem::RoutingElementDefault> runSettings;
    QZ::Owner<MEPElem::TeeDefault> teeSettings;
    QZ::Array<ODB::Ref<MEPElem::RoutingElement>> runs;
};

}  // namespace Testing
