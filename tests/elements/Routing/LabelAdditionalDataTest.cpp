#include <gtest/gtest.h>

#include "Bend/Bend.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingNodeLabelAdditionalData.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSegmentLabelAdditionalData.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"
#include "Transition/Transition.hpp"

namespace {

using MEPElem::RoutingNodeLabelAdditionalData;
using MEPElem::RoutingSegmentLabelAdditionalData;
using NodeType = RoutingNodeLabelAdditionalData::SubelemType;
constexpr UInt32 Generator = 0xFFFFFFFF;

Workbench::RunLeg Leg(double width, double height) {
    return {{width, height, MEPElem::ConnectorShape::Rectangular, std::nullopt}, XQElem::Anchor::Center, {}};
}

/// A duct run with a bend at its second node and a transition at its third.
class LabelAdditionalDataTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(Workbench::SetUpRunSettings(settings, project.GetLibrarySet()), QZ::NoError);
        run = Workbench::DrawRun(
            settings,
            {{{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {5, 10, 0}}, {Leg(0.5, 0.3), Leg(0.5, 0.3), Leg(0.4, 0.2)}},
            *project.GetProject());
        ASSERT_FALSE(run.IsNull());
        const auto nodes = MEPElem::RoutingElement::GetNodes(ODB::ConstRef<MEPElem::RoutingElement>(run));
        ASSERT_EQ(nodes.size(), 4u);
        bendNode = nodes[1];
        transitionNode = nodes[2];
        ASSERT_EQ(MEPElem::RoutingNode::GetBends(bendNode).size(), 1u);
        ASSERT_EQ(MEPElem::RoutingNode::GetTransitions(transitionNode).size(), 1u);
    }

    template <class Data>
    static ODB::Ref<Data> Attach(Data data) {
        return ODB::New<Data>(std::move(data));
    }

    Workbench::StockProject project;
    MEPElem::DuctRoutingElementDefault settings;
    ODB::Ref<MEPElem::RoutingElement> run;
    ODB::ConstRef<MEPElem::RoutingNode> bendNode;
    ODB::ConstRef<MEPElem::RoutingNode> transitionNode;
};

TEST_F(LabelAdditionalDataTest, NodeLabelsNameTheKindAndTheGenerator) {
    const struct {
        const char* name;
        RoutingNodeLabelAdditionalData data;
        NodeType type;
        UInt32 index;
    } cases[] = {
        {"bend", RoutingNodeLabelAdditionalData(MEPElem::RoutingNode::GetBends(bendNode)[0]), NodeType::Bend,
         0},
        {"generator bend", RoutingNodeLabelAdditionalData(MEPElem::RoutingNode::GetBendGenerator(bendNode)),
         NodeType::Bend, Generator},
        {"transition",
         RoutingNodeLabelAdditionalData(MEPElem::RoutingNode::GetTransitions(transitionNode)[0]),
         NodeType::Transition, 0},
        {"generator transition",
         RoutingNodeLabelAdditionalData(MEPElem::RoutingNode::GetTransitionGenerator(transitionNode)),
         NodeType::Transition, Generator},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.data.GetSubelemType(), c.type);
        EXPECT_EQ(c.data.GetSubelemIndex(), c.index);
    }
    // Equal exactly when kind and index agree.
    for (const auto& left : cases) {
        for (const auto& right : cases) {
            SCOPED_TRACE(std::string(left.name) + " / " + right.name);
            EXPECT_EQ(left.data.IsEqual(Attach(right.data)), &left == &right);
        }
    }
}

TEST_F(LabelAdditionalDataTest, SegmentLabelsNameTheRigidSegmentByItsIndex) {
    const auto segment = MEPElem::RoutingElement::GetSegments(ODB::ConstRef<MEPElem::RoutingElement>(run))[0];
    const auto rigid = MEPElem::RoutingSegment::GetRigidSegments(segment);
    ASSERT_FALSE(rigid.empty());
    const RoutingSegmentLabelAdditionalData first(rigid[0]);
    const RoutingSegmentLabelAdditionalData generator(
        MEPElem::RoutingSegment::GetRigidSegmentGenerator(segment));
    EXPECT_EQ(first.GetSubelemIndex(), 0u);
    EXPECT_EQ(generator.GetSubelemIndex(), Generator);
    EXPECT_TRUE(first.IsEqual(Attach(RoutingSegmentLabelAdditionalData(rigid[0]))));
    EXPECT_FALSE(first.IsEqual(Attach(generator)));

    // Node data of index 0 never names a rigid segment of index 0, either way round, nor does nothing.
    const RoutingNodeLabelAdditionalData bend(MEPElem::RoutingNode::GetBends(bendNode)[0]);
    EXPECT_FALSE(first.IsEqual(Attach(bend)));
    EXPECT_FALSE(bend.IsEqual(Attach(first)));
    EXPECT_FALSE(first.IsEqual(nullptr));
    EXPECT_FALSE(bend.IsEqual(nullptr));
}

TEST(LabelAdditionalDataClassTest, NewDataAreLabelDataOfTheFirstBend) {
    const RoutingNodeLabelAdditionalData node;
    EXPECT_EQ(node.GetSubelemType(), NodeType::Bend);
    EXPECT_EQ(node.GetSubelemIndex(), 0u);
    EXPECT_EQ(RoutingSegmentLabelAdditionalData().GetSubelemIndex(), 0u);
    for (const ODB::DynamicClass* dynamicClass :
         {&RoutingNodeLabelAdditionalData::dynamicClass, &RoutingSegmentLabelAdditionalData::dynamicClass}) {
        const QZ::Owner<QZ::Object> made = dynamicClass->CreateInstance();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetClassInfo(), dynamicClass);
        EXPECT_TRUE(dynamicClass->IsCompatibleWith(&XQElem::LabelAdditionalData::dynamicClass));
    }
}

}  // namespace
