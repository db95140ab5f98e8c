#include <gtest/gtest.h>

#include "Bend/Bend.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "MEPElement/MEPElement.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSubElemLogicalId.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"
#include "Transition/Transition.hpp"

namespace {

using MEPElem::RoutingSubElemLogicalId;
using Type = RoutingSubElemLogicalId::SubElemType;
using Selector = RoutingSubElemLogicalId::SpecialPlacementSelector;
using Vector = Geometry::Vector3<double>;

const QZ::Guid Owner("{01020304-0506-0708-090A-0B0C0D0E0F10}");
const QZ::Guid Other("{A0000000-0000-0000-0000-000000000001}");

TEST(RoutingSubElemLogicalIdTest, HashSumsGuidWordsAndWeightedFields) {
    struct Case {
        const char* name;
        RoutingSubElemLogicalId id;
        UInt32 hash;
    };
    // The GUID's bytes in memory are 04 03 02 01 06 05 08 07 09 0A ... 10: words 0x01020304, 0x07080506,
    // 0x0C0B0A09 and 0x100F0E0D.
    const Case cases[] = {
        {"default", {}, 0},
        {"guid only", {Owner, 0, Type::Bend}, 0x24242020},
        {"index and type", {QZ::Guid(), 2, Type::Transition}, 2 * 65599 + 8261505},
        {"index wraps", {QZ::Guid(), 0xFFFFFFFF, Type::Bend}, UInt32(0 - 65599)},
        {"special placement, whatever the owner",
         {Owner, Selector::LastRoutingSegmentRigidSegment},
         780587199},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.id.CalculateHashValue(), c.hash);
    }
}

TEST(RoutingSubElemLogicalIdTest, EqualityComparesAllFieldsUnlessBothAreOnALastSegment) {
    struct Case {
        const char* name;
        RoutingSubElemLogicalId left;
        RoutingSubElemLogicalId right;
        bool equal;
    };
    const Case cases[] = {
        {"same fields", {Owner, 3, Type::RigidSegment}, {Owner, 3, Type::RigidSegment}, true},
        {"index differs", {Owner, 3, Type::RigidSegment}, {Owner, 4, Type::RigidSegment}, false},
        {"type differs", {Owner, 1, Type::Bend}, {Owner, 1, Type::Transition}, false},
        {"owner differs", {Owner, 1, Type::Bend}, {Other, 1, Type::Bend}, false},
        {"both on a last segment",
         {Owner, Selector::LastRoutingSegmentRigidSegment},
         {Other, Selector::LastRoutingSegmentRigidSegment},
         true},
        {"one on a last segment",
         {Owner, Selector::LastRoutingSegmentRigidSegment},
         {Owner, RoutingSubElemLogicalId::NoIndex, Type::RigidSegment},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left.IsEqual(c.right), c.equal);
        EXPECT_EQ(c.right.IsEqual(c.left), c.equal);
    }
    for (const Case& c : cases) {
        if (c.equal) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(c.left.CalculateHashValue(), c.right.CalculateHashValue());
        }
    }
}

TEST(RoutingSubElemLogicalIdTest, BinaryFormRoundTripsAndSkipsUnknownVersions) {
    const RoutingSubElemLogicalId written(Owner, Selector::LastRoutingSegmentRigidSegment);
    QZ::OChannel oc;
    ASSERT_EQ(written.Write(oc), QZ::NoError);
    QZ::IChannel ic(oc.GetBytes());
    RoutingSubElemLogicalId read;
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_EQ(read.GetLogicalRoutingElemId(), Owner);
    EXPECT_EQ(read.GetRoutingSubElemId(), RoutingSubElemLogicalId::NoIndex);
    EXPECT_EQ(read.GetSubElemType(), Type::RigidSegment);
    EXPECT_EQ(read.GetSpecialPlacementSelector(), Selector::LastRoutingSegmentRigidSegment);

    QZ::OChannel newer;
    newer.RequestVersion(&RoutingSubElemLogicalId::classInfo, QZ::ClassVersion{2, 0});
    ASSERT_EQ(RoutingSubElemLogicalId(Other, 5, Type::Bend).Write(newer), QZ::NoError);
    QZ::IChannel newerIn(newer.GetBytes());
    RoutingSubElemLogicalId kept(Owner, 7, Type::Transition);
    EXPECT_EQ(kept.Read(newerIn), QZ::NoError);
    EXPECT_EQ(kept.GetLogicalRoutingElemId(), Owner);
    EXPECT_EQ(kept.GetRoutingSubElemId(), 7u);
    EXPECT_EQ(kept.GetSubElemType(), Type::Transition);
}

TEST(RoutingSubElemLogicalIdTest, AnIdReadOnlyInPartLeavesTheHeldOne) {
    // A record of this version that ends after the owner and the index.
    QZ::OChannel oc;
    {
        const QZ::OutputFrame frame(oc, &RoutingSubElemLogicalId::classInfo);
        ASSERT_EQ(oc.Write(Other), QZ::NoError);
        ASSERT_EQ(oc.Write(UInt32{5}), QZ::NoError);
    }
    QZ::IChannel ic(oc.GetBytes());
    RoutingSubElemLogicalId kept(Owner, 7, Type::Transition);
    const Testing::ExpectedReports reported(QZ::Report::Kind::Warning, "ic.ReadEnum<UInt8> (type)");
    EXPECT_TRUE(QZ::Failed(kept.Read(ic)));
    EXPECT_EQ(kept.GetLogicalRoutingElemId(), Owner);
    EXPECT_EQ(kept.GetRoutingSubElemId(), 7u);
    EXPECT_EQ(kept.GetSubElemType(), Type::Transition);
}

class RoutingSubElemIdentifierTest : public testing::Test {
protected:
    ODB::Ref<MEPElem::RoutingElement> Draw(const QZ::Array<Vector>& points,
                                           const QZ::Array<Workbench::RunLeg>& legs) {
        EXPECT_EQ(Workbench::SetUpRunSettings(settings, project.GetLibrarySet()), QZ::NoError);
        return Workbench::DrawRun(settings, {points, legs}, *project.GetProject());
    }

    Workbench::StockProject project;
    MEPElem::DuctRoutingElementDefault duct;
    MEPElem::RoutingElementDefault& settings = duct;
};

Workbench::RunLeg Leg(double width, double height) {
    return {{width, height, MEPElem::ConnectorShape::Rectangular, std::nullopt}, XQElem::Anchor::Center, {}};
}

TEST_F(RoutingSubElemIdentifierTest, GeneratedPartsAreNamedByTheirOwners) {
    const ODB::Ref<MEPElem::RoutingElement> run =
        Draw({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {10, 5, 0}}, {Leg(0.5, 0.3), Leg(0.5, 0.3), Leg(0.4, 0.2)});
    ASSERT_FALSE(run.IsNull());
    const auto segments = MEPElem::RoutingElement::GetSegments(ODB::ConstRef<MEPElem::RoutingElement>(run));
    ASSERT_EQ(segments.size(), 3u);
    for (std::size_t s = 0; s + 1 < segments.size(); ++s) {
        const auto rigid = MEPElem::RoutingSegment::GetRigidSegments(segments[s]);
        ASSERT_FALSE(rigid.empty());
        for (UInt32 i = 0; i < rigid.size(); ++i) {
            const RoutingSubElemLogicalId id = run->GetRoutingSubElemIdentifier(rigid[i]);
            EXPECT_TRUE(id.IsEqual({segments[s]->GetLogicalRoutingElemId(), i, Type::RigidSegment}));
            EXPECT_EQ(id.GetSpecialPlacementSelector(), Selector::None);
        }
        const auto generator = MEPElem::RoutingSegment::GetRigidSegmentGenerator(segments[s]);
        EXPECT_EQ(run->GetRoutingSubElemIdentifier(generator).CalculateHashValue(), 0u);
    }
    const auto& last = segments.back();
    for (const auto& rigid : MEPElem::RoutingSegment::GetRigidSegments(last)) {
        const RoutingSubElemLogicalId id = run->GetRoutingSubElemIdentifier(rigid);
        EXPECT_EQ(id.GetLogicalRoutingElemId(), last->GetLogicalRoutingElemId());
        EXPECT_EQ(id.GetSpecialPlacementSelector(), Selector::LastRoutingSegmentRigidSegment);
        EXPECT_EQ(id.GetRoutingSubElemId(), RoutingSubElemLogicalId::NoIndex);
    }
    EXPECT_EQ(run->GetRoutingSubElemIdentifier(MEPElem::RoutingSegment::GetRigidSegmentGenerator(last))
                  .GetSpecialPlacementSelector(),
              Selector::LastRoutingSegmentRigidSegment);

    std::size_t bends = 0;
    std::size_t transitions = 0;
    for (const auto& node : MEPElem::RoutingElement::GetNodes(ODB::ConstRef<MEPElem::RoutingElement>(run))) {
        const QZ::Guid owner = node->GetLogicalRoutingElemId();
        for (const auto& bend : MEPElem::RoutingNode::GetBends(node)) {
            EXPECT_TRUE(run->GetRoutingSubElemIdentifier(bend).IsEqual({owner, 1, Type::Bend}));
            ++bends;
        }
        for (const auto& transition : MEPElem::RoutingNode::GetTransitions(node)) {
            EXPECT_TRUE(run->GetRoutingSubElemIdentifier(transition).IsEqual({owner, 0, Type::Transition}));
            ++transitions;
        }
    }
    EXPECT_EQ(bends, 2u);
    EXPECT_GE(transitions, 1u);
}

}  // namespace
