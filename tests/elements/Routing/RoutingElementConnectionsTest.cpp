/*
 * Checks how runs built from chains of coordinates are linked to duct connector ports through the
 * static functions of RoutingElement. The link is read from both sides: a run's begin, end and
 * nodes give the port, and the port gives back the run, node and segment. The tests attach ports,
 * query both directions, then replace or disconnect them and query again. The last test uses no
 * ports and counts the elements that a run enumerates.
 */
#include <gtest/gtest.h>

#include "Connector/DuctConnector.hpp"
#include "Routing/RoutingElement.hpp"
#include "Support/Elements/TestRouting.hpp"

namespace {

using MEPElem::MEPPort;
using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using Testing::TestRoutingElement;

using Vector = Geometry::Vector3<double>;

ODB::Ref<RoutingElement> MakeRun(const QZ::Array<Vector>& points) {
    return TestRoutingElement::NewChain(points);
}

TEST(RoutingElementConnectionsTest, EndNodesLinkTheRunEndsToPorts) {
    const ODB::Ref<RoutingElement> run = MakeRun({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    const ODB::Ref<MEPPort> begin = ODB::New<MEPElem::DuctConnector>();
    const ODB::Ref<MEPPort> end = ODB::New<MEPElem::DuctConnector>();

    // Node 1 of three is an interior node, so the call leaves no link: neither the run's begin nor
    // the node itself has a port afterwards. The same port can still be attached to the first node
    // below.
    RoutingElement::ConnectEndNodeToPort(RoutingElement::GetNode(run, 1), begin);
    EXPECT_TRUE(RoutingElement::GetConnectedPortAtRoutingElementBegin(run).IsNull());
    EXPECT_TRUE(RoutingElement::GetConnectedPortAtNode(RoutingElement::GetNode(run, 1)).IsNull());

    RoutingElement::ConnectEndNodeToPort(RoutingElement::GetFirstNode(run), begin);
    RoutingElement::ConnectEndNodeToPort(RoutingElement::GetLastNode(run), end);
    EXPECT_EQ(RoutingElement::GetConnectedPortAtRoutingElementBegin(run), begin);
    EXPECT_EQ(RoutingElement::GetConnectedPortAtRoutingElementEnd(run), end);
    EXPECT_EQ(RoutingElement::GetConnectedPortAtNode(RoutingElement::GetLastNode(run)), end);
    EXPECT_EQ(RoutingElement::GetConnectedRoutingElementAtPort(begin), run);
    EXPECT_EQ(RoutingElement::GetConnectedNodeAtPort(begin), RoutingElement::GetFirstNode(run));
    EXPECT_EQ(RoutingElement::GetConnectedNodeAtPort(end), RoutingElement::GetLastNode(run));
    EXPECT_EQ(RoutingElement::GetConnectedSegmentAtPort(begin), RoutingElement::GetFirstSegment(run));
    EXPECT_EQ(RoutingElement::GetConnectedSegmentAtPort(end), RoutingElement::GetLastSegment(run));

    // A later port replaces the earlier one at that end.
    const ODB::Ref<MEPPort> other = ODB::New<MEPElem::DuctConnector>();
    // Replacing works on both sides of the link. The begin now answers the new port, and the old
    // port no longer finds the run, so no one-sided link is left behind.
    RoutingElement::ConnectRoutingElementBeginToPort(run, other);
    EXPECT_EQ(RoutingElement::GetConnectedPortAtRoutingElementBegin(run), other);
    EXPECT_TRUE(RoutingElement::GetConnectedRoutingElementAtPort(begin).IsNull());
}

TEST(RoutingElementConnectionsTest, RunOfOneNodeHasTheSamePortAtBothEnds) {
    const ODB::Ref<RoutingElement> run = MakeRun({{0, 0, 0}});
    const ODB::Ref<MEPPort> port = ODB::New<MEPElem::DuctConnector>();
    const ODB::Ref<RoutingNode> node = RoutingElement::GetFirstNode(run);
    // With one coordinate the first node is also the last, so a single connection has to answer
    // for the begin, the end and the node.
    RoutingElement::ConnectEndNodeToPort(node, port);
    EXPECT_EQ(RoutingElement::GetConnectedPortAtRoutingElementBegin(run), port);
    EXPECT_EQ(RoutingElement::GetConnectedPortAtRoutingElementEnd(run), port);
    EXPECT_EQ(RoutingElement::GetConnectedPortAtNode(node), port);
}

TEST(RoutingElementConnectionsTest, PortSideQueriesPreferARunsEndAndDisconnectingFreesBoth) {
    const ODB::Ref<RoutingElement> ending = MakeRun({{0, 0, 0}, {1, 0, 0}});
    const ODB::Ref<RoutingElement> beginning = MakeRun({{1, 0, 0}, {2, 0, 0}});
    const ODB::Ref<MEPPort> port = ODB::New<MEPElem::DuctConnector>();
    // The beginning run is attached first and the ending run second, yet the port can name only
    // one of them. It answers the run whose end it holds, and the node query follows the same
    // choice.
    RoutingElement::ConnectRoutingElementBeginToPort(beginning, port);
    RoutingElement::ConnectRoutingElementEndToPort(ending, port);
    EXPECT_EQ(RoutingElement::GetConnectedRoutingElementAtPort(port), ending);
    EXPECT_EQ(RoutingElement::GetConnectedNodeAtPort(port), RoutingElement::GetLastNode(ending));

    // One call on the port clears the links of both runs, including that of the beginning run,
    // which the queries above did not name.
    RoutingElement::DisconnectConnectedPort(port);
    EXPECT_TRUE(RoutingElement::GetConnectedPortAtRoutingElementEnd(ending).IsNull());
    EXPECT_TRUE(RoutingElement::GetConnectedPortAtRoutingElementBegin(beginning).IsNull());
    EXPECT_TRUE(RoutingElement::GetConnectedRoutingElementAtPort(port).IsNull());
    EXPECT_TRUE(RoutingElement::GetConnectedNodeAtPort(port).IsNull());
    EXPECT_TRUE(RoutingElement::GetConnectedSegmentAtPort(port).IsNull());
}

TEST(RoutingElementConnectionsTest, RunWithoutGeneratedPartsEnumeratesItsTemplatesOnly) {
    const ODB::Ref<RoutingElement> run = MakeRun({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    int real = 0;
    RoutingElement::EnumerateRealMEPElements(run, [&](const ODB::Ref<MEPElem::MEPElement>&) { ++real; });
    int templates = 0;
    RoutingElement::EnumerateDefaultMEPElements(
        ODB::ConstRef<RoutingElement>(run), [&](const ODB::ConstRef<MEPElem::MEPElement>&) { ++templates; });
    EXPECT_EQ(real, 0);
    // The template rigid segment, bend and transition are passed as they are, null ones too.
    EXPECT_EQ(templates, 3);
    EXPECT_FALSE(RoutingElement::HasRealMEPElements(run));
}

}  // namespace
