#include <gtest/gtest.h>

#include "ObjectDatabase/Delta.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "Routing/RoutingElement.hpp"
#include "Support/Elements/TestRouting.hpp"

namespace {

using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using MEPElem::RoutingSegment;
using Testing::TestRoutingElement;

/// A run whose nodes the database lists in a chosen order; node k of `chain` is the k-th along the links.
struct Chain {
    ODB::Ref<TestRoutingElement> run = TestRoutingElement::New();
    QZ::Array<ODB::Ref<RoutingNode>> chain;
    QZ::Array<ODB::Ref<RoutingSegment>> segments;
};

/// `listOrder` names chain positions in the order in which the nodes are made (and so listed).
Chain MakeChain(const QZ::Array<int>& listOrder) {
    Chain made;
    made.chain.resize(listOrder.size());
    for (const int position : listOrder) {
        made.chain[position] = made.run->CreateRoutingNode();
    }
    for (std::size_t k = 1; k < made.chain.size(); ++k) {
        made.segments.push_back(made.run->CreateRoutingSegment(made.chain[k - 1], made.chain[k]));
    }
    return made;
}

/// What a walk along the links gives, for comparison with the run's answers.
void ExpectOrder(const ODB::Ref<TestRoutingElement>& run, const QZ::Array<ODB::Ref<RoutingNode>>& nodes) {
    const ODB::Ref<RoutingElement> element = run;
    ASSERT_EQ(run->GetNodeCount(), nodes.size());
    EXPECT_EQ(RoutingElement::GetFirstNode(element), nodes.front());
    EXPECT_EQ(RoutingElement::GetLastNode(element), nodes.back());
    for (UInt32 i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RoutingElement::GetNode(element, i), nodes[i]);
        EXPECT_EQ(RoutingElement::GetNodeIdx(element, nodes[i]), i);
        if (i > 0) {
            const ODB::Ref<RoutingSegment> segment = RoutingElement::GetSegment(element, i - 1);
            EXPECT_EQ(RoutingElement::GetBeginNodeOfSegment(segment), nodes[i - 1]);
            EXPECT_EQ(RoutingElement::GetEndNodeOfSegment(segment), nodes[i]);
            EXPECT_EQ(RoutingElement::GetSegmentIdx(element, segment), i - 1);
        }
    }
    EXPECT_TRUE(RoutingElement::GetNode(element, run->GetNodeCount()).IsNull());
    EXPECT_TRUE(RoutingElement::GetSegment(element, run->GetSegmentCount()).IsNull());
}

TEST(RoutingElementTopologyTest, OrderFollowsTheLinksWhateverTheListOrder) {
    const QZ::Array<QZ::Array<int>> listOrders = {{0}, {0, 1}, {1, 0}, {2, 0, 1}, {3, 1, 4, 0, 2}};
    for (const QZ::Array<int>& listOrder : listOrders) {
        SCOPED_TRACE(::testing::PrintToString(listOrder));
        const Chain made = MakeChain(listOrder);
        ExpectOrder(made.run, made.chain);
        EXPECT_EQ(RoutingElement::GetFirstSegment(ODB::Ref<RoutingElement>(made.run)),
                  made.segments.empty() ? nullptr : made.segments.front());
        EXPECT_EQ(RoutingElement::GetLastSegment(ODB::Ref<RoutingElement>(made.run)),
                  made.segments.empty() ? nullptr : made.segments.back());
    }
}

TEST(RoutingElementTopologyTest, EmptyRunAnswersNothing) {
    const ODB::ConstRef<RoutingElement> run = TestRoutingElement::New();
    EXPECT_EQ(run->GetNodeCount(), 0u);
    EXPECT_EQ(run->GetSegmentCount(), 0u);
    EXPECT_TRUE(RoutingElement::GetFirstNode(run).IsNull());
    EXPECT_TRUE(RoutingElement::GetLastNode(run).IsNull());
    EXPECT_TRUE(RoutingElement::GetFirstSegment(run).IsNull());
    EXPECT_TRUE(RoutingElement::GetNode(run, 0).IsNull());
    EXPECT_TRUE(RoutingElement::GetSegment(run, 0).IsNull());
}

TEST(RoutingElementTopologyTest, OrderStaysTrueAsLinksNodesAndSegmentsChange) {
    Chain made = MakeChain({0, 1, 2, 3});
    ExpectOrder(made.run, made.chain);

    // A node into the middle segment: A B E C D.
    const ODB::Ref<RoutingNode> inserted = made.run->CreateRoutingNode();
    RoutingElement::SetEndNodeOfSegment(made.segments[1], inserted);
    made.run->CreateRoutingSegment(inserted, made.chain[2]);
    made.chain.insert(made.chain.begin() + 2, inserted);
    ExpectOrder(made.run, made.chain);

    // The last node and its segment go: A B E C.
    made.segments[2]->Delete();
    made.chain.back()->Delete();
    made.chain.pop_back();
    ExpectOrder(made.run, made.chain);

    // The first segment turns round: B becomes the first node.
    const ODB::Ref<RoutingSegment> first =
        RoutingElement::GetFirstSegment(ODB::Ref<RoutingElement>(made.run));
    RoutingElement::ConnectNodesToSegment(first, made.chain[1], made.chain[0]);
    EXPECT_EQ(RoutingElement::GetFirstNode(ODB::Ref<RoutingElement>(made.run)), made.chain[1]);
}

// A merge relinks segments to nodes without passing through the run; its answers follow all the same.
TEST(RoutingElementTopologyTest, OrderFollowsSegmentsThatAMergeTurnsRound) {
    const Chain made = MakeChain({0, 1, 2});
    const QZ::Array<ODB::Ref<RoutingNode>>& chain = made.chain;
    ODB::IdSpace space;
    ODB::ConstRefList<ODB::Object> members;
    for (const ODB::Ref<RoutingNode>& node : chain) {
        ASSERT_EQ(space.GenerateId(*node), QZ::NoError);
        members.emplace_back(node);
    }
    for (const ODB::Ref<RoutingSegment>& segment : made.segments) {
        ASSERT_EQ(space.GenerateId(*segment), QZ::NoError);
        members.emplace_back(segment);
    }
    const auto link = [&](bool reversed) {
        for (std::size_t k = 0; k < made.segments.size(); ++k) {
            const ODB::Ref<RoutingNode>& from = chain[reversed ? k + 1 : k];
            const ODB::Ref<RoutingNode>& to = chain[reversed ? k : k + 1];
            RoutingElement::ConnectNodesToSegment(made.segments[k], from, to);
        }
    };

    // C -> B -> A recorded, then A -> B -> C again, asked, and the recorded links merged back.
    link(true);
    ODB::Delta turned("turned round");
    ASSERT_EQ(ODB::CreateDelta(turned, members, ODB::DeltaLinks::Inner), QZ::NoError);
    link(false);
    ExpectOrder(made.run, chain);
    ASSERT_TRUE(ODB::MergeDelta(turned, space).IsOk());
    ExpectOrder(made.run, {chain[2], chain[1], chain[0]});
    EXPECT_EQ(RoutingElement::GetFirstSegment(ODB::Ref<RoutingElement>(made.run)), made.segments[1]);
    EXPECT_EQ(RoutingElement::GetLastSegment(ODB::Ref<RoutingElement>(made.run)), made.segments[0]);
}

TEST(RoutingElementTopologyTest, BrokenChainsAnswerAsTheWalkDoes) {
    // A -> B, and C on its own: the walk from A ends at B, the first node without an outgoing segment.
    const ODB::Ref<TestRoutingElement> run = TestRoutingElement::New();
    const ODB::Ref<RoutingElement> element = run;
    const ODB::Ref<RoutingNode> a = run->CreateRoutingNode();
    const ODB::Ref<RoutingNode> b = run->CreateRoutingNode();
    const ODB::Ref<RoutingNode> c = run->CreateRoutingNode();
    run->CreateRoutingSegment(a, b);
    EXPECT_EQ(RoutingElement::GetLastNode(element), b);
    EXPECT_EQ(RoutingElement::GetNode(element, 2), b);
    EXPECT_EQ(RoutingElement::GetNodeIdx(element, c), 1u);

    // B -> A makes C, listed last, both the first and the last node: the walk stops at once.
    run->CreateRoutingSegment(b, a);
    EXPECT_EQ(RoutingElement::GetFirstNode(element), c);
    EXPECT_EQ(RoutingElement::GetLastNode(element), c);
    EXPECT_EQ(RoutingElement::GetNode(element, 1), c);
    EXPECT_EQ(RoutingElement::GetNodeIdx(element, a), 0u);

    // A closed loop has no first node: no position answers.
    const ODB::Ref<TestRoutingElement> loop = TestRoutingElement::New();
    const ODB::Ref<RoutingNode> x = loop->CreateRoutingNode();
    const ODB::Ref<RoutingNode> y = loop->CreateRoutingNode();
    loop->CreateRoutingSegment(x, y);
    loop->CreateRoutingSegment(y, x);
    EXPECT_TRUE(RoutingElement::GetFirstNode(ODB::Ref<RoutingElement>(loop)).IsNull());
    EXPECT_TRUE(RoutingElement::GetNode(ODB::Ref<RoutingElement>(loop), 0).IsNull());
    EXPECT_EQ(RoutingElement::GetNodeIdx(ODB::Ref<RoutingElement>(loop), x), RoutingElement::NoIndex);
}

TEST(RoutingElementTopologyTest, MembershipTemplatesAndOpposites) {
    const Chain made = MakeChain({0, 1, 2});
    const ODB::Ref<RoutingElement> element = made.run;
    const Chain other = MakeChain({0, 1});
    EXPECT_EQ(RoutingElement::GetNodeIdx(element, other.chain[0]), RoutingElement::NoIndex);
    EXPECT_EQ(RoutingElement::GetSegmentIdx(element, other.segments[0]), RoutingElement::NoIndex);

    EXPECT_EQ(RoutingElement::GetOppositeNodeOnSegment(made.chain[0], made.segments[0]), made.chain[1]);
    EXPECT_EQ(RoutingElement::GetOppositeNodeOnSegment(made.chain[1], made.segments[0]), made.chain[0]);
    EXPECT_TRUE(RoutingElement::GetOppositeNodeOnSegment(made.chain[2], made.segments[0]).IsNull());
    EXPECT_EQ(RoutingElement::GetOutgoingSegmentOfNode(made.chain[1]), made.segments[1]);
    EXPECT_EQ(RoutingElement::GetIncomingSegmentOfNode(made.chain[1]), made.segments[0]);
    EXPECT_FALSE(RoutingElement::HasNodeIncomingSegment(made.chain[0]));
    EXPECT_FALSE(RoutingElement::HasNodeOutgoingSegment(made.chain[2]));

    const ODB::Ref<RoutingNode> templateNode = RoutingElement::GetDefaultRoutingNode(element);
    const ODB::Ref<RoutingSegment> templateSegment = RoutingElement::GetDefaultRoutingSegment(element);
    EXPECT_EQ(RoutingElement::GetOwnerRoutingElement(templateNode), element);
    EXPECT_EQ(RoutingElement::GetOwnerRoutingElement(templateSegment), element);
    EXPECT_EQ(RoutingElement::GetOwnerRoutingElement(made.chain[1]), element);
    EXPECT_TRUE(RoutingElement::IsDefaultRoutingNode(templateNode));
    EXPECT_FALSE(RoutingElement::IsDefaultRoutingNode(made.chain[0]));
    EXPECT_TRUE(RoutingElement::IsDefaultRoutingSegment(templateSegment));
    EXPECT_EQ(RoutingElement::GetNodes(element).size(), 3u);

    EXPECT_FALSE(RoutingElement::AreNodesValidForConnectToSegment(element, made.chain[0], made.chain[0]));
    EXPECT_FALSE(RoutingElement::AreNodesValidForConnectToSegment(element, made.chain[0], other.chain[0]));
    EXPECT_TRUE(RoutingElement::AreNodesValidForConnectToSegment(element, made.chain[0], templateNode));
}

TEST(RoutingElementTopologyTest, IndexQueriesOnALongRunStayCheap) {
    // Each query walking the chain would take some fifty million steps here.
    constexpr UInt32 nodeCount = 10000;
    QZ::Array<int> listOrder(nodeCount);
    for (UInt32 i = 0; i < nodeCount; ++i) {
        listOrder[i] = static_cast<int>(i);
    }
    const Chain made = MakeChain(listOrder);
    const ODB::ConstRef<RoutingElement> element = made.run;
    for (UInt32 i = 0; i < nodeCount; ++i) {
        ASSERT_EQ(RoutingElement::GetNodeIdx(element, made.chain[i]), i);
        ASSERT_EQ(RoutingElement::GetNode(element, i), made.chain[i]);
    }
}

}  // namespace
