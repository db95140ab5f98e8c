#include <numbers>

#include <gtest/gtest.h>

#include "DuctRigidSegment/DuctRigidSegment.hpp"
#include "Foundation/Channel.hpp"
#include "Kernel/FeedbackMode.hpp"
#include "Port/MEPPortData.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingSegmentSubElemRoles.hpp"
#include "Support/Elements/TestElement.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "elements/Routing/TestRuns.hpp"

using MEPElem::RoutingElement;
using MEPElem::RoutingHole;
using MEPElem::RoutingSegment;
using MEPElem::SplitPointReferenceNode;
using Point = Geometry::Vector3<double>;
using RoutingTests::Leg;
using RoutingTests::LegLength;
using RoutingTests::SegmentOf;

namespace {

constexpr double Tolerance = 1e-12;

void Store(const ODB::Ref<RoutingHole>& hole, double distance) {
    hole->SetField(MEPElem::RoutingSplitPoint::mSplitPointDistance, distance);
}

}  // namespace

TEST(RoutingSplitPointTest, TheDistanceFromTheBeginFollowsTheSegmentsReferenceAndStaysOnTheLeg) {
    const struct {
        const char* name;
        SplitPointReferenceNode reference;
        double referenceDistance;
        QZ::Optional<double> stored;
        double fromBegin;
    } cases[] = {
        {"new, from the begin", SplitPointReferenceNode::BeginNode, 0.0, std::nullopt, 0.5},
        {"from the end", SplitPointReferenceNode::EndNode, 0.0, 1.0, 3.0},
        {"from the end, shifted", SplitPointReferenceNode::EndNode, 0.5, 1.0, 2.5},
        {"past the end", SplitPointReferenceNode::BeginNode, 4.0, 1.0, LegLength},
        {"before the begin", SplitPointReferenceNode::BeginNode, -1.2, 1.0, 0.0},
    };
    for (const auto& [name, reference, referenceDistance, stored, fromBegin] : cases) {
        SCOPED_TRACE(name);
        const auto run = Leg();
        SegmentOf(run)->SetSplitPointReferenceNode(reference);
        SegmentOf(run)->SetSplitPointReferenceDistance(referenceDistance);
        const ODB::Ref<RoutingHole> hole = RoutingSegment::AddHole(SegmentOf(run));
        if (stored.has_value()) {
            Store(hole, *stored);
        }
        EXPECT_NEAR(hole->GetDistanceFromBegin(), fromBegin, Tolerance);
    }
}

TEST(RoutingSplitPointTest, SettingTheDistanceFromTheBeginStoresItRelativeToTheReference) {
    const auto run = Leg();
    SegmentOf(run)->SetSplitPointReferenceNode(SplitPointReferenceNode::EndNode);
    SegmentOf(run)->SetSplitPointReferenceDistance(0.5);
    const ODB::Ref<RoutingHole> hole = RoutingSegment::AddHole(SegmentOf(run));
    hole->SetDistanceFromBegin(3.0);
    EXPECT_NEAR(hole->GetField(MEPElem::RoutingSplitPoint::mSplitPointDistance), 0.5, Tolerance);
    EXPECT_NEAR(hole->GetDistanceFromBegin(), 3.0, Tolerance);
}

TEST(RoutingSplitPointTest, AProjectedPositionTakesTheNearestPointOfTheLeg) {
    const struct {
        const char* name;
        Point point;
        double fromBegin;
    } cases[] = {
        {"beside the leg", {2.5, 3.0, -1.0}, 2.5},
        {"beyond the end", {5.0, 1.0, 0.0}, LegLength},
        {"before the begin", {-1.0, 0.0, 0.0}, 0.0},
    };
    for (const auto& [name, point, fromBegin] : cases) {
        SCOPED_TRACE(name);
        const auto run = Leg();
        const ODB::Ref<RoutingHole> hole = RoutingSegment::AddHole(SegmentOf(run));
        hole->SetProjectedPosition(point);
        EXPECT_NEAR(hole->GetDistanceFromBegin(), fromBegin, Tolerance);
    }
}

TEST(RoutingSplitPointTest, RotationsAreMirroredFromTheEndNodeAndStoredNotBelowZero) {
    const struct {
        const char* name;
        SplitPointReferenceNode reference;
        double rotation;
        double stored;
        double readBack;
    } cases[] = {
        {"from the end", SplitPointReferenceNode::EndNode, 0.3, std::numbers::pi - 0.3, 0.3},
        {"negative", SplitPointReferenceNode::BeginNode, -0.5, 2.0 * std::numbers::pi - 0.5,
         2.0 * std::numbers::pi - 0.5},
        {"from the end, past a half turn", SplitPointReferenceNode::EndNode, 4.0,
         std::numbers::pi - 4.0 + 2.0 * std::numbers::pi, 4.0 - 2.0 * std::numbers::pi},
    };
    for (const auto& [name, reference, rotation, stored, readBack] : cases) {
        SCOPED_TRACE(name);
        const auto run = Leg();
        SegmentOf(run)->SetSplitPointReferenceNode(reference);
        const ODB::Ref<RoutingHole> hole = RoutingSegment::AddHole(SegmentOf(run));
        hole->SetRotationAroundMainAxis(rotation);
        EXPECT_NEAR(hole->GetField(MEPElem::RoutingSplitPoint::mRotationAroundMainAxis), stored, Tolerance);
        EXPECT_NEAR(hole->GetRotationAroundMainAxis(), readBack, Tolerance);
    }
}

TEST(RoutingSplitPointTest, AHoleOpensAlongTheLegsWidthVectorTurnedAboutTheLeg) {
    const struct {
        const char* name;
        double rotation;
        Point direction;
        Point width;
    } cases[] = {
        {"no turn", 0.0, {0.0, 1.0, 0.0}, {1.0, 0.0, 0.0}},
        {"a quarter turn", std::numbers::pi / 2.0, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}},
        {"a half turn", std::numbers::pi, {0.0, -1.0, 0.0}, {-1.0, 0.0, 0.0}},
    };
    for (const auto& [name, rotation, direction, width] : cases) {
        SCOPED_TRACE(name);
        const auto run = Leg();
        const ODB::Ref<RoutingHole> hole = RoutingSegment::AddHole(SegmentOf(run));
        hole->SetRotationAroundMainAxis(rotation);
        const Point opening = hole->GetDirVector();
        const Point along = hole->GetWidthVector();
        EXPECT_NEAR((opening - direction).GetLength(), 0.0, Tolerance);
        EXPECT_NEAR((along - width).GetLength(), 0.0, Tolerance);
    }
}

TEST(RoutingSplitPointTest, TheElementPlacedAtASplitPointOwnsIt) {
    const auto run = Leg();
    const ODB::Ref<RoutingHole> hole = RoutingSegment::AddHole(SegmentOf(run));
    const ODB::Ref<Testing::TestElement> element = ODB::New<Testing::TestElement>();
    const ODB::Ref<MEPElem::MEPElement> placed(element);
    MEPElem::RoutingSplitPoint::Connect(hole, placed);
    EXPECT_EQ(MEPElem::RoutingSplitPoint::GetConnectedMEPElement(hole), placed);
    EXPECT_EQ(RoutingHole::GetOwnerHole(placed), hole);
    EXPECT_EQ(RoutingHole::GetOwnerHole(ODB::Ref<MEPElem::MEPElement>(ODB::New<Testing::TestElement>())),
              ODB::NullRef);

    const ODB::Ref<RoutingHole> second = RoutingSegment::AddHole(SegmentOf(run));
    MEPElem::RoutingSplitPoint::Connect(second, placed);
    EXPECT_EQ(MEPElem::RoutingSplitPoint::GetOwnerSplitPoint(placed), second);
    // The hole given up does not stay on the leg with nothing placed at it.
    EXPECT_TRUE(hole.IsNull());
    EXPECT_EQ(RoutingSegment::GetHoleCount(SegmentOf(run)), 1u);
    EXPECT_EQ(MEPElem::RoutingSplitPoint::GetOwnerSplitPoint(placed), second);
}

TEST(RoutingSplitPointTest, HolesAreSplitPointsWithACrossSectionThatFollowsThePlacedElements) {
    const auto run = Leg();
    const ODB::Ref<RoutingSegment> segment = SegmentOf(run);
    const ODB::Ref<RoutingHole> first = RoutingSegment::AddHole(segment);
    const ODB::Ref<RoutingHole> second = RoutingSegment::AddHole(segment);
    EXPECT_EQ(RoutingSegment::GetHoleCount(segment), 2u);
    EXPECT_EQ(RoutingSegment::GetSplitPointCount(segment), 2u);
    EXPECT_EQ(RoutingSegment::GetHoles(segment), (ODB::RefList<RoutingHole>{first, second}));

    const ODB::Ref<MEPElem::DuctCrossSectionData> takeOffSection = ODB::New<MEPElem::DuctCrossSectionData>();
    takeOffSection->SetWidth(0.3);
    takeOffSection->SetHeight(0.15);
    first->SetAssociatedCrossSection(takeOffSection);
    EXPECT_EQ(first->GetWidth(), 0.3);
    EXPECT_EQ(first->GetHeight(), 0.15);

    QZ::OChannel oc;
    first->WriteRoutingChecksum(oc);
    QZ::IChannel ic(oc.GetBytes());
    double distance = 0.0;
    double rotation = 1.0;
    double width = 0.0;
    double height = 0.0;
    UInt8 shape = 0;
    ASSERT_EQ(QZ::ReadAll(ic, distance, rotation, width, height, shape), QZ::NoError);
    EXPECT_EQ(distance, 0.5);
    EXPECT_EQ(rotation, 0.0);
    EXPECT_EQ(width, 0.3);
    EXPECT_EQ(height, 0.15);
    EXPECT_EQ(shape, static_cast<UInt8>(MEPElem::ConnectorShape::Rectangular));
}

TEST(RoutingSplitPointTest, MovingASplitPointToAnotherSegmentDropsWhatFollowedItsHole) {
    const auto run = Leg();
    const auto target = Leg();
    const ODB::Ref<RoutingHole> hole = RoutingSegment::AddHole(SegmentOf(run));
    hole->SetAssociatedCrossSection(ODB::New<MEPElem::DuctCrossSectionData>());
    const ODB::Ref<MEPElem::AssociativeCrossSectionData> port = hole->CreateAssociatedCrossSectionData();
    ASSERT_EQ(MEPElem::AssociativeCrossSectionData::GetOriginalCrossSectionData(port),
              ODB::ConstCast(hole->GetCrossSectionData()));
    Store(hole, 1.5);

    RoutingSegment::TransferSplitPoint(hole, SegmentOf(target));
    EXPECT_EQ(RoutingSegment::GetSplitPointCount(SegmentOf(run)), 0u);
    EXPECT_EQ(RoutingSegment::GetSplitPointOwnerSegment(ODB::Ref<MEPElem::RoutingSplitPoint>(hole)),
              SegmentOf(target));
    EXPECT_TRUE(port.IsNull());
    EXPECT_EQ(hole->GetField(MEPElem::RoutingSplitPoint::mSplitPointDistance), 1.5);
}

TEST(RoutingSplitPointTest, IndicesPastTheEndOfTheListsAreReportedAndAnswerNull) {
    const auto run = Leg();
    const ODB::Ref<RoutingSegment> segment = SegmentOf(run);
    const Testing::ExpectedReports rigid(QZ::Report::Kind::Precondition, "!rigidSegments.IsEmpty ()");
    const Testing::ExpectedReports split(QZ::Report::Kind::Precondition, "!splitPoints.IsEmpty ()", 2);
    EXPECT_EQ(RoutingSegment::GetRigidSegmentAtIndex(segment, 0), ODB::NullRef);
    EXPECT_EQ(RoutingSegment::GetRoutingSplitPointAtIndex(segment, 0), ODB::NullRef);
    RoutingSegment::AddHole(segment);
    EXPECT_NE(RoutingSegment::GetRoutingSplitPointAtIndexConst(segment, 0), ODB::NullRef);
    EXPECT_EQ(RoutingSegment::GetRoutingSplitPointAtIndexConst(segment, 1), ODB::NullRef);
}

TEST(RoutingSplitPointTest, ASegmentKeepsAGeneratorRigidSegmentApartFromItsGeneratedOnes) {
    const auto run = Leg();
    const ODB::Ref<RoutingSegment> segment = SegmentOf(run);
    segment->SetOwnerUser(5);
    const ODB::Ref<MEPElem::DuctRigidSegment> generator = ODB::New<MEPElem::DuctRigidSegment>();
    const ODB::Ref<MEPElem::DuctRigidSegment> first = ODB::New<MEPElem::DuctRigidSegment>();
    const ODB::Ref<MEPElem::DuctRigidSegment> second = ODB::New<MEPElem::DuctRigidSegment>();
    const XQElem::SubElementRole& generatorRole = MEPElem::GeneratorRigidSegmentSubElemRole();
    const XQElem::SubElementRole& listRole = MEPElem::RigidSegmentSubElemRole();
    generatorRole.Connect(segment, generator);
    listRole.Connect(segment, first);
    listRole.Connect(segment, second);

    EXPECT_TRUE(RoutingSegment::IsGeneratorElem(ODB::ConstRef<MEPElem::RigidSegment>(generator)));
    EXPECT_EQ(RoutingSegment::GetRigidSegmentCount(segment), 2u);
    EXPECT_EQ(RoutingSegment::GetRigidSegmentIndex(ODB::ConstRef<MEPElem::RigidSegment>(second)), 1u);
    EXPECT_EQ(RoutingSegment::GetRigidSegmentIndex(ODB::ConstRef<MEPElem::RigidSegment>(generator)),
              0xFFFFFFFFu);
    EXPECT_EQ(RoutingSegment::GetOwnerSegment(ODB::Ref<MEPElem::RigidSegment>(generator)), segment);
    EXPECT_EQ(RoutingSegment::GetOwnerSegment(ODB::Ref<MEPElem::RigidSegment>(second)), segment);
    EXPECT_EQ(generator->GetOwnerUser(), 5u);

    MEPElem::RigidSegmentSubElemRole::ConvertToGeneratorElem(segment, first);
    EXPECT_EQ(RoutingSegment::GetRigidSegmentGenerator(segment), first);
    EXPECT_EQ(RoutingSegment::GetRigidSegmentCount(segment), 1u);
}

TEST(RoutingSplitPointTest, ARefusedConversionLeavesTheRigidSegmentInItsList) {
    const auto run = Leg();
    const ODB::Ref<RoutingSegment> segment = SegmentOf(run);
    const ODB::Ref<MEPElem::DuctRigidSegment> piece = ODB::New<MEPElem::DuctRigidSegment>();
    const XQElem::SubElementRole& listRole = MEPElem::RigidSegmentSubElemRole();
    listRole.Connect(segment, piece);
    const Testing::ExpectedReports refused(QZ::Report::Kind::Precondition, "owner routing segment");
    MEPElem::RigidSegmentSubElemRole::ConvertToGeneratorElem(
        RoutingElement::GetNode(ODB::Ref<RoutingElement>(run), 0), piece);
    EXPECT_EQ(RoutingSegment::GetRigidSegments(segment), ODB::RefList<MEPElem::RigidSegment>{piece});
    EXPECT_EQ(RoutingSegment::GetRigidSegmentGenerator(segment), ODB::NullRef);
}

TEST(RoutingSplitPointTest, InFeedbackModeOrdinarySegmentsAnswerWithTheTemplatesRigidSegment) {
    const auto run = Leg();
    const ODB::Ref<MEPElem::DuctRigidSegment> own = ODB::New<MEPElem::DuctRigidSegment>();
    const ODB::Ref<MEPElem::DuctRigidSegment> ofTemplate = ODB::New<MEPElem::DuctRigidSegment>();
    const XQElem::SubElementRole& generatorRole = MEPElem::GeneratorRigidSegmentSubElemRole();
    generatorRole.Connect(SegmentOf(run), own);
    generatorRole.Connect(RoutingElement::GetDefaultRoutingSegment(ODB::Ref<RoutingElement>(run)),
                          ofTemplate);
    EXPECT_EQ(RoutingSegment::GetRigidSegmentGenerator(SegmentOf(run)), own);
    const MEPUtils::FeedbackModeScope feedback;
    EXPECT_EQ(RoutingSegment::GetRigidSegmentGenerator(SegmentOf(run)), ofTemplate);
}
