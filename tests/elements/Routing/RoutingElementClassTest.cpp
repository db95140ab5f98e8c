#include <gtest/gtest.h>

#include "Connector/ConnectorEnums.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "Foundation/ObjectState.hpp"
#include "ObjectDatabase/Database.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingElementFieldForms.hpp"
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "Support/Elements/TestRouting.hpp"
#include "Transition/Transition.hpp"

namespace {

using MEPElem::RoutingElement;
using Testing::TestRoutingElement;
using Vector = Geometry::Vector3<double>;

TEST(RoutingElementClassTest, IsAnAbstractModelElementWithTenFields) {
    const ODB::DynamicClass& runClass = RoutingElement::dynamicClass;
    EXPECT_EQ(runClass.GetName(), "MEP::RoutingElement");
    EXPECT_EQ(ODB::DynamicClass::Find(QZ::Guid("{7177926E-72DE-43AA-91F6-3BAB982B2689}")), &runClass);
    EXPECT_EQ(runClass.GetBaseDynamicClass(), XQElem::ModelElement::GetDynamicClassStatic());
    EXPECT_TRUE(runClass.IsAbstract());
    // The base class's step and one step per field.
    EXPECT_EQ(runClass.GetHistoryStepCount(), 11u);
    EXPECT_EQ(EDB::GetDefaultDrawIndex(runClass), 8);
    const auto* permission = runClass.GetProperties().Find(JZ::ObjectPermissionProperty);
    ASSERT_NE(permission, nullptr);
    EXPECT_EQ(permission->value, 1102u);

    const ODB::Ref<TestRoutingElement> run = TestRoutingElement::New();
    EXPECT_EQ(run->GetOwnInfoString(), QZ::UniString());
    EXPECT_EQ(run->GetMEPSystemIndex(), ADB::InvalidAttributeIndex);
    EXPECT_EQ(run->GetViewDepthLimitation(), XQElem::ElemViewDepthLimitations::Entire);
    EXPECT_EQ(run->GetDisplayOption(), XQElem::ElemDisplayOptions::Projected);
    EXPECT_EQ(run->GetOverheadLinePen(), 1);
    EXPECT_EQ(run->GetOverheadLines(), ADB::SolidLineAttributeIndex);
    EXPECT_EQ(run->GetCutPlanePosition(), MEPElem::CutPlanePosition::Story);
    EXPECT_TRUE(run->GetOverrideParameters() == MEPElem::RoutingElementSubElemOverrideParameters());
}

TEST(RoutingElementClassTest, CastsAnswerOnlyForTheirClass) {
    const ODB::Ref<TestRoutingElement> run = TestRoutingElement::NewChain({{0, 0, 0}, {1, 0, 0}});
    const ODB::Ref<EDB::GeneralElem> asElement = run;
    const ODB::Ref<EDB::GeneralElem> node = RoutingElement::GetFirstNode(ODB::Ref<RoutingElement>(run));
    const ODB::Ref<EDB::GeneralElem> segment = RoutingElement::GetFirstSegment(ODB::Ref<RoutingElement>(run));
    EXPECT_EQ(MEPElem::AsRoutingElementRef(asElement), run);
    EXPECT_TRUE(MEPElem::AsRoutingElementRef(node).IsNull());
    EXPECT_EQ(MEPElem::AsRoutingNodeRef(node), node);
    EXPECT_TRUE(MEPElem::AsRoutingNodeRef(segment).IsNull());
    EXPECT_EQ(MEPElem::AsRoutingSegmentRef(ODB::ConstRef<EDB::GeneralElem>(segment)), segment);
    EXPECT_TRUE(MEPElem::AsRigidSegmentRef(segment).IsNull());
    EXPECT_TRUE(MEPElem::AsTransitionRef(node).IsNull());
    EXPECT_FALSE(MEPElem::IsSegment(segment));
    EXPECT_FALSE(MEPElem::IsTransition(ODB::Ref<EDB::GeneralElem>()));
}

TEST(RoutingElementClassTest, RunSurvivesSavingWithItsFieldsChainAndLogicalIds) {
    ODB::Database database;
    const ODB::Ref<TestRoutingElement> run = TestRoutingElement::NewChain({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}});
    run->SetOwnInfoString(QZ::UniString("Main supply"));
    run->SetOverheadLinePen(4);
    run->SetDisplayOption(XQElem::ElemDisplayOptions::OverheadAll);
    QZ::HashTable<UInt32, QZ::Guid> logicalIds;
    logicalIds.Add(2, QZ::Guid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));
    run->SetField(RoutingElement::mLogicalRoutingSegmentId, logicalIds);
    ASSERT_EQ(database.Add(run), QZ::NoError);

    QZ::Bytes bytes;
    ASSERT_TRUE(database.SaveToBytes(bytes).IsOk());
    ODB::Database reopened;
    ASSERT_TRUE(reopened.LoadFromBytes(bytes).IsOk());
    const ODB::Ref<RoutingElement> read =
        ODB::DynamicCast<RoutingElement>(reopened.GetIdSpace().Find(run->GetId()));
    ASSERT_FALSE(read.IsNull());
    EXPECT_EQ(read->GetOwnInfoString(), QZ::UniString("Main supply"));
    EXPECT_EQ(read->GetOverheadLinePen(), 4);
    EXPECT_EQ(read->GetDisplayOption(), XQElem::ElemDisplayOptions::OverheadAll);
    ASSERT_EQ(read->GetNodeCount(), 3u);
    EXPECT_EQ(RoutingElement::GetNode(read, 2)->GetPosition(), Vector(3, 3, 0));
    EXPECT_FALSE(RoutingElement::GetDefaultRoutingNode(read).IsNull());
    // The second segment in the database's list carries the stored id; the first none.
    const ODB::ConstRefList<MEPElem::RoutingSegment> segments = RoutingElement::GetSegments(read);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(read->GetLogicalRoutingSegmentId_ForConversionOnly(segments[1]),
              QZ::Guid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"));
    EXPECT_EQ(read->GetLogicalRoutingSegmentId_ForConversionOnly(segments[0]), QZ::Guid());
}

TEST(RoutingElementClassTest, LogicalIdsRestoreFromTheirObjectStateOnlyWhenWhole) {
    using Form = MEPElem::FieldForms::LogicalSegmentIdTableForm;
    Form::Table table;
    table.Add(1, QZ::Guid("{11111111-2222-3333-4444-555555555555}"));
    table.Add(4, QZ::Guid("{66666666-7777-8888-9999-AAAAAAAAAAAA}"));
    QZ::ObjectState os;
    ASSERT_EQ(Form::Store(os, "ids", table), QZ::NoError);
    EXPECT_EQ(Form::Store(os, "ids", table), QZ::ErrorCode::BadParameter);
    Form::Table restored;
    ASSERT_EQ(Form::Restore(os, "ids", restored), QZ::NoError);
    EXPECT_TRUE(restored == table);

    QZ::ObjectState entry;
    entry.Add("first", QZ::ObjectState::Value(Int64{3}));
    QZ::ObjectState broken;
    broken.Add("ids",
               QZ::ObjectState::Value(QZ::ObjectState::List{QZ::ObjectState::Value(std::move(entry))}));
    EXPECT_EQ(Form::Restore(broken, "ids", restored), QZ::ErrorCode::BadParameter);
    EXPECT_TRUE(restored == table);
}

}  // namespace
