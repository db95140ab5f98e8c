#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Support/Elements/TestRouting.hpp"

/// Small runs for the tests of nodes, segments, split points and holes.
namespace RoutingTests {

struct Section {
    double width;
    double height;
    MEPElem::ConnectorShape shape = MEPElem::ConnectorShape::Rectangular;
};

/// A test run through the points; segment i gets a duct cross section of sections[i] where there is one.
ODB::Ref<Testing::TestRoutingElement> MakeRun(const QZ::Array<Geometry::Vector3<double>>& points,
                                              const QZ::Array<Section>& sections);

/// One leg from (0,0,0) to (LegLength,0,0) with a 0.4 by 0.2 duct section.
inline constexpr double LegLength = 4.0;
ODB::Ref<Testing::TestRoutingElement> Leg();

ODB::Ref<MEPElem::RoutingNode> NodeOf(const ODB::Ref<Testing::TestRoutingElement>& run, UInt32 index);
ODB::Ref<MEPElem::RoutingSegment> SegmentOf(const ODB::Ref<Testing::TestRoutingElement>& run,
                                            UInt32 index = 0);

}  // namespace RoutingTests
