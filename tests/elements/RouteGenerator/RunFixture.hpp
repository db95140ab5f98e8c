#pragma once

#include <gtest/gtest.h>

#include "Connector/ConnectorEnums.hpp"
#include "DuctRouting/DuctRoutingElement.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "ModelElements/Anchor.hpp"
#include "Routing/RoutingSegmentCrossSectionDataValue.hpp"
#include "Tools/StockProject.hpp"

namespace Testing {

/// A leg of a run: its rectangular size and where its section hangs on the reference line.
struct Leg {
    double width = 0.4;
    double height = 0.2;
    XQElem::Anchor anchor = XQElem::Anchor::Center;
    Geometry::Vector2<double> offset{};
    MEPElem::ConnectorShape shape = MEPElem::ConnectorShape::Rectangular;
};

/// A stock project in which duct runs are drawn from points and legs, as the routing tool does.
class RunFixture : public testing::Test {
protected:
    /// Gives the run's legs a catalogue connection type and the nested settings their stock parts, as the
    /// routing tool does.
    void SetUp() override;

    /// One leg fewer than points; a missing leg takes the default one. The run's parts are not generated.
    ODB::Ref<MEPElem::RoutingElement> Draw(const QZ::Array<Geometry::Vector3<double>>& points,
                                           const QZ::Array<Leg>& legs = {});
    /// The same run as the routing tool draws it, its parts generated.
    ODB::Ref<MEPElem::RoutingElement> DrawAndGenerate(const QZ::Array<Geometry::Vector3<double>>& points,
                                                      const QZ::Array<Leg>& legs = {});

    Workbench::StockProject project;
    MEPElem::DuctRoutingElementDefault settings;
};

}  // namespace Testing
