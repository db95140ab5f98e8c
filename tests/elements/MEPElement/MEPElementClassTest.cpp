/*
 * Checks how the MEPElement class is registered and stored: its class properties, the defaults of
 * a new object, what objects saved at earlier history steps read back, and the link from an
 * element to its part's parameters. The storage test saves to bytes and loads them into a second
 * database, so it sees the stored form and not the object in memory. The adjuster tests build on
 * ElementTest, because they need a library part and the default library set that its SetUp
 * installs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementTestLibrary.hpp"
#include "ModelElements/AddParAdjuster.hpp"
#include "ModelElements/ElemParameterQueryFactory.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "ModelElements/OnStoryVisibilityObject.hpp"
#include "ModelElements/Symb.hpp"
#include "ObjectDatabase/Database.hpp"
#include "Port/MEPPortParameters.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace ElementTests {
namespace {

using MEPElem::MEPElement;
using Vector = Geometry::Vector3<double>;

TEST(MEPElementClassTest, IsAnAbstractModelElementWithTwentyNineHistorySteps) {
    const ODB::DynamicClass& mepClass = MEPElement::dynamicClass;
    EXPECT_EQ(mepClass.GetName(), "MEP::MEPElement");
    // Compares addresses: the lookup by GUID must give the registered class object itself, not an
    // equal one.
    EXPECT_EQ(ODB::DynamicClass::Find(QZ::Guid("{902E9931-44F7-42FC-A8F4-D34A8911295C}")), &mepClass);
    EXPECT_EQ(mepClass.GetBaseDynamicClass(), XQElem::ModelElement::GetDynamicClassStatic());
    EXPECT_TRUE(mepClass.IsAbstract());
    // The "current" case of the storage test below uses the same number, so a new history step has
    // to be entered in both places.
    EXPECT_EQ(mepClass.GetHistoryStepCount(), 29u);
    EXPECT_EQ(EDB::GetDefaultDrawIndex(mepClass), 8);
    const auto* permission = mepClass.GetProperties().Find(JZ::ObjectPermissionProperty);
    // Stops the test here when the property is absent, as the next line dereferences the pointer.
    ASSERT_NE(permission, nullptr);
    EXPECT_EQ(permission->value, 1102u);
}

TEST(MEPElementClassTest, NewElementHoldsTheFieldDefaultsAndNoLinks) {
    const ODB::Ref<TestElement> element = ODB::New<TestElement>();
    EXPECT_EQ(element->GetInnerPosition(), Vector(0.0, 0.0, 0.0));
    // Direction x and width y give a new element a valid frame of unit vectors before any setter
    // runs.
    EXPECT_EQ(element->GetDirVector(), Vector(1.0, 0.0, 0.0));
    EXPECT_EQ(element->GetWidthVector(), Vector(0.0, 1.0, 0.0));
    EXPECT_EQ(element->GetXSize(), 0.0);
    EXPECT_EQ(element->GetYSize(), 0.0);
    EXPECT_FALSE(element->GetCutFill().IsValid());
    EXPECT_FALSE(element->GetLineType().IsValid());
    EXPECT_FALSE(element->GetMaterial().IsValid());
    EXPECT_EQ(element->GetCutLinePen(), 0);
    EXPECT_EQ(element->GetMainPen(), 0);
    EXPECT_FALSE(element->GetOverrideCutFillAttributes());
    EXPECT_FALSE(element->GetReflected());
    EXPECT_EQ(element->GetBaseRotation(), 0.0);
    EXPECT_EQ(element->GetPosition2D(), Geometry::Point2<double>(0.0, 0.0));
    EXPECT_EQ(element->GetDrawIndex(), 8);
    EXPECT_EQ(element->GetPortCount(), 0u);
    // An element made without a library part answers both link queries with a null reference.
    // MakeElement, by contrast, connects a part before it does anything else.
    EXPECT_TRUE(MEPElement::GetSymbDoNotUse(ODB::Ref<MEPElement>(element)).IsNull());
    EXPECT_TRUE(MEPElement::GetLibPartAssociation().GetRight(ODB::Ref<MEPElement>(element)).IsNull());
}

/// The fields that an element stored before a step of its history lacks, and what it reads for them.
struct OldData {
    const char* name;
    UInt32 steps;  ///< How many history steps the stored element had.
    // Each flag tells whether the value set before saving comes back. Where it is false, the
    // default of a new element is expected.
    bool keepsInnerPosition;
    bool keepsSizes;
    bool keepsCutFill;
    bool keepsLevel;
    bool keepsInfoString;
};

TEST(MEPElementClassTest, ElementsStoredAtEarlierStepsReadTheLaterFieldsAsDefaults) {
    // The steps rise from case to case, and a field once kept stays kept. With 12 steps, for
    // example, the position (1, 2, 3) and the sizes 0.4 and 0.2 come back, while the cut line pen
    // reads 0 instead of 3 and the level 0.0 instead of 1.5.
    const QZ::Array<OldData> cases = {
        {"before the frame", 3, false, false, false, false, false},
        {"with the flexible-segment fields", 8, true, false, false, false, false},
        {"before the sizes", 10, true, false, false, false, false},
        {"before the cut fill", 12, true, true, false, false, false},
        {"before the own info string", 28, true, true, true, true, false},
        {"current", 29, true, true, true, true, true},
    };
    for (const OldData& data : cases) {
        SCOPED_TRACE(data.name);
        ODB::Database database;
        const ODB::Ref<TestElement> element = ODB::New<TestElement>();
        // The values set here all differ from the defaults, so a field that was stored can be told
        // from one that was filled in on reading.
        element->SetInnerPosition(Vector(1.0, 2.0, 3.0));
        element->SetXSize(0.4);
        element->SetYSize(0.2);
        element->SetCutFill(ADB::CreateAttributeIndex(5));
        element->SetCutLinePen(3);
        element->SetOverrideCutFillAttributes(true);
        element->SetRelativeLevel(1.5);
        element->SetOwnInfoString("riser");
        ASSERT_EQ(database.Add(element), QZ::NoError);

        ODB::SaveOptions options;
        // Writes the MEPElement data as if the class had had only this many steps, which stands in
        // for a file saved by an earlier program.
        options.historySteps.emplace_back(&MEPElement::dynamicClass, data.steps);
        QZ::Bytes bytes;
        ASSERT_TRUE(database.SaveToBytes(bytes, options).IsOk());
        ODB::Database reopened;
        ASSERT_TRUE(reopened.LoadFromBytes(bytes).IsOk());
        // The object keeps its ID through saving and loading, so the ID of the source finds its
        // counterpart in the second database.
        const ODB::Ref<TestElement> read =
            ODB::DynamicCast<TestElement>(reopened.GetIdSpace().Find(element->GetId()));
        ASSERT_FALSE(read.IsNull());

        EXPECT_EQ(read->GetInnerPosition(),
                  data.keepsInnerPosition ? Vector(1.0, 2.0, 3.0) : Vector(0.0, 0.0, 0.0));
        // The direction was never changed, so this value is due in each case. For elements from
        // before the frame it shows that the default is the x axis and not a zero vector.
        EXPECT_EQ(read->GetDirVector(), Vector(1.0, 0.0, 0.0));
        EXPECT_EQ(read->GetXSize(), data.keepsSizes ? 0.4 : 0.0);
        EXPECT_EQ(read->GetYSize(), data.keepsSizes ? 0.2 : 0.0);
        EXPECT_EQ(read->GetCutFill(),
                  data.keepsCutFill ? ADB::CreateAttributeIndex(5) : ADB::InvalidAttributeIndex);
        EXPECT_EQ(read->GetCutLinePen(), data.keepsCutFill ? 3 : 0);
        EXPECT_EQ(read->GetOverrideCutFillAttributes(), data.keepsCutFill);
        EXPECT_EQ(read->GetRelativeLevel(), data.keepsLevel ? 1.5 : 0.0);
        EXPECT_EQ(read->GetOwnInfoString(), data.keepsInfoString ? QZ::UniString("riser") : QZ::UniString());
    }
}

class MEPElementAdjusterTest : public ElementTest {
protected:
    // The function hangs as a property on the library-part association, not on the element class,
    // so the search starts there. A missing property gives null, which the test can assert on
    // before calling it.
    static XQElem::AddParHdlDerivedDataAdjusterFunc Adjuster() {
        const auto* value = MEPElement::GetLibPartAssociation().GetProperties().Find(
            XQElem::AddParHdlDerivedDataAdjusterFuncProperty);
        return value != nullptr ? value->value : nullptr;
    }
};

TEST_F(MEPElementAdjusterTest, WritesTheDerivedDataOfMEPElementsOnly) {
    const XQElem::AddParHdlDerivedDataAdjusterFunc adjust = Adjuster();
    ASSERT_NE(adjust, nullptr);
    const XQElem::ElemParameterQueryFactory& factory = XQElem::ElemParameterQueryFactory::GetDefault();
    const KPS::Parameters original = PartParameters({});

    // A Symb is a model element but not an MEP element. The adjuster must say so in its answer and
    // also leave the parameters equal to the original.
    KPS::Parameters forSymbol = original;
    const ODB::Ref<XQElem::Symb> symbol = ODB::New<XQElem::Symb>();
    EXPECT_EQ(adjust(symbol, factory, forSymbol), XQElem::AdjustAddParResult::NotAdjusted);
    EXPECT_TRUE(KPS::KPSEqualAddPars(forSymbol, original));

    const ODB::Ref<TestElement> element = MakeElement(AddPart(original));
    // Set after MakeElement has already updated the derived data, and the parameters passed in are
    // a copy of the original. The new position can therefore reach them only through the adjuster.
    element->SetInnerPosition(Vector(0.5, 0.0, 0.25));
    KPS::Parameters forElement = original;
    EXPECT_EQ(adjust(element, factory, forElement), XQElem::AdjustAddParResult::Adjusted);
    Vector written;
    ASSERT_TRUE(MEPElem::AddParWrapper::GetVectorFromMatrix(forElement, MEPElem::PortParameter::Position, 1,
                                                            1, written));
    EXPECT_EQ(written, Vector(0.5, 0.0, 0.25));
}

TEST_F(MEPElementAdjusterTest, ExpressionFieldsFollowTheReferenceAndTheStoryVisibility) {
    const ODB::Ref<TestElement> element = MakeElement(AddPart(PartParameters({})));
    KPS::Parameters changed = element->GetAddPar();
    MEPElem::AddParWrapper::SetDouble(changed, KPS::ParamAName, 0.75);
    // The change goes to the part reference, not to the element. The field must look it up there
    // to show 0.75, as the part itself was made with 0.4.
    MEPElement::GetLibPartReference(ODB::Ref<MEPElement>(element))->SetParameters(changed, nullptr);
    const ODB::FieldValue parameters = MEPElement::kpsParameters.GetValue(*element);
    ASSERT_NE(parameters.As<KPS::Parameters>(), nullptr);
    EXPECT_EQ(parameters.As<KPS::Parameters>()->GetParamA(), 0.75);

    using Visibility = QZ::Optional<XQElem::OnStoryVisibility>;
    ASSERT_TRUE(element->GetAutoOnStoryVisibility());
    // While the visibility is automatic, the field holds an empty optional rather than a computed
    // visibility. Once one is set by hand, it holds exactly that value.
    EXPECT_EQ(*MEPElement::showContourOpt.GetValue(*element).As<Visibility>(), Visibility());

    const XQElem::OnStoryVisibility manual(true, false, true, 0, 2);
    element->SetOnStoryVisibility(manual);
    const ODB::FieldValue shown = MEPElement::showContourOpt.GetValue(*element);
    ASSERT_NE(shown.As<Visibility>(), nullptr);
    EXPECT_EQ(*shown.As<Visibility>(), Visibility(manual));
}

}  // namespace
}  // namespace ElementTests
