#pragma once

#include <string>

#include <gtest/gtest.h>

#include "CableCarrierRouting/CableCarrierRoutingElementDefault.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "PipeRouting/PipeRoutingElementDefault.hpp"
#include "Routing/RoutingElement.hpp"
#include "Tee/Tee.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"

namespace Testing {

Workbench::RunLeg Rect(double width, double height);
Workbench::RunLeg Round(double diameter);

/// A stock project whose tee tools have their stock parts, with run settings of the three domains, in which
/// runs are drawn and joined as the routing tool does.
class TeeFormingFixture : public testing::Test {
protected:
    explicit TeeFormingFixture(
        const QZ::Array<Workbench::StorySpec>& stories = Workbench::StockProject::DefaultStories())
        : project(stories) {}

    void SetUp() override;

    MEPElem::RoutingElementDefault& SettingsOf(XQAttr::MEPDomain domain);
    /// Draws the run and generates its parts; fails the test when it cannot be drawn.
    ODB::Ref<MEPElem::RoutingElement> Draw(XQAttr::MEPDomain domain,
                                           const QZ::Array<Geometry::Vector3<double>>& points,
                                           const QZ::Array<Workbench::RunLeg>& legs);

    /// A duct damper (the stock duct accessory) placed at the point along x; null, failing the test, when it
    /// cannot be made. Its port 1 is the outlet that runs are drawn from.
    ODB::Ref<MEPElem::MEPElement> PlaceDamper(const Geometry::Vector3<double>& position);

    QZ::Array<ODB::Ref<MEPElem::RoutingElement>> Runs() const;
    QZ::Array<ODB::Ref<MEPElem::Tee>> Tees() const;
    /// Every run's node positions and every tee's runs, in the order of the element set: equal for two
    /// models that a refused edit did not change.
    std::string Snapshot() const;

    Workbench::StockProject project;
    MEPElem::DuctRoutingElementDefault duct;
    MEPElem::PipeRoutingElementDefault pipe;
    MEPElem::CableCarrierRoutingElementDefault tray;
};

/// The run's part at the node's end of the run, and its port there.
ODB::ConstRef<MEPElem::MEPPort> EndPortOfRunAt(const ODB::ConstRef<MEPElem::RoutingNode>& node);

/// The tee has three ports, each linked to the end of a different run; the part at each run's end meets its
/// port with the same size, and every run joins up along its parts.
testing::AssertionResult TeeJoinsItsRuns(const ODB::ConstRef<MEPElem::Tee>& tee);

}  // namespace Testing
