/*
 * Exercises how a pipe's library part parameters are stored, adjusted to the element and completed
 * by the part's script. Storing copies values only; a recalculation runs the adjuster, which
 * writes the pipe's length; the script then derives "doubled" from that length and its result is
 * stored. The tests tell these stages apart by the stored values and by a static counter of
 * adjuster calls, which has to be reset before each measurement. The later tests cover refused
 * parameters, elements without a library part and adjusters that come and go with their
 * association.
 */
#include <functional>

#include <gtest/gtest.h>

#include "ElementDatabase/Project.hpp"
#include "Kernel/KernelInterface.hpp"
#include "ModelElements/AddParAdjuster.hpp"
#include "ModelElements/ElemParameterQueryFactory.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/LibPartExtension.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "ObjectDatabase/Association.hpp"
#include "TestModelElements.hpp"
#include "ToolSettings/SymbDefault.hpp"

namespace {

using Testing::NumberOf;
using Testing::TestPipe;

/// A pipe of the test part, 3 long, whose stored parameters still hold the part's defaults.
class LibPartConnectionsTest : public testing::Test {
protected:
    void SetUp() override {
        // The part is set before its parameters, because a reference accepts only parameters that
        // fit the part it names.
        XQElem::LibPartConnections::SetLibPartId(pipe, Testing::TestPipePart().GetId(), nullptr);
        ASSERT_TRUE(XQElem::LibPartConnections::SetParameters(
            pipe, Testing::TestPipePart().GetDefaultParameters(), nullptr));
        // The length is changed after the defaults were stored, so the element says 3 while the
        // stored "length" is still 1. That gap lets the tests see whether an adjustment has
        // happened.
        pipe->SetLength(3.0);
        // The counter is static and outlives the fixture, so calls made by earlier tests would
        // otherwise be counted here.
        TestPipe::adjusterCalls = 0;
    }

    const KPS::Parameters& Stored() const { return XQElem::LibPartConnections::GetParameters(pipe); }

    // Members are built in the order of declaration and destroyed in reverse, so the library scope
    // is in place before the pipe is created and ends after the pipe reference is released.
    const Testing::TestLibraryScope library;
    const ODB::Ref<TestPipe> pipe = TestPipe::Create(XQElem::SymbDefault());
};

TEST_F(LibPartConnectionsTest, GettingAndSettingOnlyGetAndStore) {
    EXPECT_EQ(NumberOf(Stored(), "length"), 1.0);

    KPS::Parameters changed = Stored();
    // 7 is neither the default nor twice the length, so any adjuster or script run during the
    // store would show up as a different value.
    changed.ModifyNumVar(changed.GetIndexOfName("doubled"), 7.0);
    ASSERT_TRUE(XQElem::LibPartConnections::SetParameters(pipe, changed, nullptr));

    EXPECT_EQ(Stored(), changed);
    EXPECT_EQ(TestPipe::adjusterCalls, 0);
}

TEST_F(LibPartConnectionsTest, RecalculatingStoresTheAdjustedCopyWithoutRunningTheScript) {
    const ODB::Id contentBefore = TestPipe::GetLibPartReference(pipe)->GetAddParContentId();

    XQElem::LibPartConnections::RecalculateCurrentKPSParamList(pipe);

    EXPECT_EQ(TestPipe::adjusterCalls, 1);
    EXPECT_EQ(NumberOf(Stored(), "length"), 3.0);
    // "doubled" is still 0 because only the script computes it; the adjuster brought "length" from
    // 1 to 3 and left the rest.
    EXPECT_EQ(NumberOf(Stored(), "doubled"), 0.0);
    // Storing changed parameters gives the reference another content id, so an id noted before a
    // recalculation no longer matches afterwards.
    EXPECT_NE(TestPipe::GetLibPartReference(pipe)->GetAddParContentId(), contentBefore);
}

TEST_F(LibPartConnectionsTest, TheScriptRunsOnTheAdjustedParametersAndItsResultIsStored) {
    EXPECT_EQ(DeprecatedDontUse::GetInterface()->CallElemParamScript(pipe, {}), QZ::NoError);

    EXPECT_EQ(TestPipe::adjusterCalls, 1);
    EXPECT_EQ(NumberOf(Stored(), "length"), 3.0);
    // The script has to see the adjusted length: 2 * 3 = 6. Run on the stored default of 1 it
    // would have given 2.
    EXPECT_EQ(NumberOf(Stored(), "doubled"), 6.0);
}

// Right after a recalculation the stored parameters hold what the adjuster writes, so the script's own
// adjust is left out (an update adjusts once); whatever changed in between must still reach the script.
TEST_F(LibPartConnectionsTest, TheScriptAfterARecalculationSeesEveryChangeInBetween) {
    struct Case {
        const char* between;
        std::function<void(TestPipe&)> change;
        int adjusts;    // by the recalculation and the script
        double length;  // what the script's result holds
        double doubled;
    };
    // With nothing in between, the recalculation's single adjust serves the script too. A length
    // of 4 forces a second adjust and gives 2 * 4 = 8. A stored "length" of 9 also forces one,
    // which puts the pipe's own 3 back, so "doubled" becomes 6 and not 18.
    const Case cases[] = {
        {"nothing", [](TestPipe&) {}, 1, 3.0, 6.0},
        {"the pipe made longer", [](TestPipe& pipe) { pipe.SetLength(4.0); }, 2, 4.0, 8.0},
        {"other parameters stored",
         [this](TestPipe&) {
             KPS::Parameters changed = Stored();
             changed.ModifyNumVar(changed.GetIndexOfName("length"), 9.0);
             ASSERT_TRUE(XQElem::LibPartConnections::SetParameters(pipe, changed, nullptr));
         },
         2, 3.0, 6.0},
    };
    for (const Case& c : cases) {
        // The cases share one pipe, and the second leaves it 4 long, so length and counter are set
        // back before each recalculation.
        pipe->SetLength(3.0);
        TestPipe::adjusterCalls = 0;
        XQElem::LibPartConnections::RecalculateCurrentKPSParamList(pipe);
        c.change(*pipe);
        EXPECT_EQ(DeprecatedDontUse::GetInterface()->CallElemParamScript(pipe, {}), QZ::NoError) << c.between;
        EXPECT_EQ(TestPipe::adjusterCalls, c.adjusts) << c.between;
        EXPECT_EQ(NumberOf(Stored(), "length"), c.length) << c.between;
        EXPECT_EQ(NumberOf(Stored(), "doubled"), c.doubled) << c.between;
    }
}

TEST_F(LibPartConnectionsTest, ParametersWrittenAfterARecalculationAreAdjustedAgain) {
    XQElem::LibPartConnections::RecalculateCurrentKPSParamList(pipe);
    const XQElem::LibPartExtension* extension = XQElem::LibPartConnections::GetExtension(pipe);
    const XQElem::ElemParameterQueryFactory& factory = XQElem::ElemParameterQueryFactory::GetDefault();

    // The copy equals what the recalculation stored. Adjusting it still answers Adjusted and
    // leaves it equal, so the result does not mean that a value changed.
    KPS::Parameters copy = Stored();
    EXPECT_EQ(extension->AdjustAddParHdlWithInstance(pipe, factory, copy),
              XQElem::AdjustAddParResult::Adjusted);
    EXPECT_EQ(copy, Stored());

    // Here the list passed in no longer matches the stored one. The adjuster must work on the list
    // it is given and overwrite the 9 with the pipe's length of 3.
    copy.ModifyNumVar(copy.GetIndexOfName("length"), 9.0);
    EXPECT_EQ(extension->AdjustAddParHdlWithInstance(pipe, factory, copy),
              XQElem::AdjustAddParResult::Adjusted);
    EXPECT_EQ(NumberOf(copy, "length"), 3.0);
}

TEST_F(LibPartConnectionsTest, AScriptThatCannotRunLeavesTheParametersAlone) {
    const KPS::Parameters before = Stored();
    // Changing the part does not touch the stored parameters, so the comparison below still holds
    // against the list read before the switch.
    XQElem::LibPartConnections::SetLibPartId(pipe, Testing::StrayPart().GetId(), nullptr);
    EXPECT_EQ(DeprecatedDontUse::GetInterface()->CallElemParamScript(pipe, {}), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(Stored(), before);

    // An element with no library part at all is answered with the same error code as a part whose
    // script cannot run.
    const ODB::Ref<Testing::TestPlainElem> plain = ODB::New<Testing::TestPlainElem>();
    EXPECT_EQ(DeprecatedDontUse::GetInterface()->CallElemParamScript(plain, {}), QZ::ErrorCode::BadParameter);
}

TEST_F(LibPartConnectionsTest, TheReferenceRefusesParametersThatAreNotThoseOfItsPart) {
    // Three lists are refused: the null one, one that has "length" but no "doubled", and one in
    // which "doubled" is a text instead of a number. The part's own defaults then pass, which
    // shows that the refusals came from the content and not from the library argument.
    KPS::Parameters lacking;
    lacking.AddNumber("length", 2.0);
    KPS::Parameters ofThePart = Testing::TestPipePart().GetDefaultParameters();
    KPS::Parameters text;
    text.AddText("doubled", "two");
    text.AddNumber("length", 2.0);
    text.AddNumber(KPS::ParamAName, 0.1);
    text.AddNumber(KPS::ParamBName, 0.1);

    const KPS::Parameters before = Stored();
    for (const auto& [name, parameters] :
         {std::pair{"null", KPS::Parameters()}, std::pair{"lacking", lacking},
          std::pair{"of another type", text}}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(XQElem::LibPartConnections::SetParameters(pipe, parameters, &Testing::TestLibrary()));
        // A refused list must leave the stored one whole; nothing may be written before the check
        // has passed.
        EXPECT_EQ(Stored(), before);
    }
    EXPECT_TRUE(XQElem::LibPartConnections::SetParameters(pipe, ofThePart, &Testing::TestLibrary()));
}

TEST_F(LibPartConnectionsTest, SettingThePartTakesTheNameOfItsLibrary) {
    const ODB::Ref<XQElem::LibPartReference> reference = TestPipe::GetLibPartReference(pipe);
    // The fixture passed a null library when it set the part, yet the name is there, so it is
    // found from the part id.
    EXPECT_EQ(reference->GetLibraryName(), QZ::UniString("Test Library"));

    // The stray part yields no library name. The old name has to be cleared, or the reference
    // would name a library that does not hold its part.
    XQElem::LibPartConnections::SetLibPartId(pipe, Testing::StrayPart().GetId(), nullptr);
    EXPECT_EQ(reference->GetLibPartId(), Testing::StrayPart().GetId());
    EXPECT_TRUE(reference->GetLibraryName().IsEmpty());
}

// Each query has a defined empty answer for such an element: a null pointer, a null list, a null
// reference or false. Callers can therefore ask without first testing the kind of element.
TEST_F(LibPartConnectionsTest, ElementsWithoutLibraryPartAnswerNothing) {
    const ODB::Ref<Testing::TestPlainElem> plain = ODB::New<Testing::TestPlainElem>();
    EXPECT_EQ(XQElem::LibPartConnections::GetExtension(plain), nullptr);
    EXPECT_TRUE(XQElem::LibPartConnections::GetParameters(plain).IsNull());
    EXPECT_FALSE(XQElem::LibPartConnections::SetParameters(plain, Stored(), nullptr));
    EXPECT_FALSE(XQElem::LibPartConnections::ExistsAddPar(plain));
    EXPECT_TRUE(XQElem::LibPartConnections::GetLibPartReference(ODB::Ref<EDB::GeneralElem>(plain)).IsNull());
}

TEST_F(LibPartConnectionsTest, TheAdjusterOfAnElementWithoutOneChangesNothing) {
    const ODB::Ref<Testing::TestPlainElem> plain = ODB::New<Testing::TestPlainElem>();
    KPS::Parameters parameters = Stored();
    // The reference belongs to the pipe, but the element passed in is a plain one. The adjuster is
    // chosen by that element, so the pipe's own adjuster must not run.
    EXPECT_EQ(TestPipe::GetLibPartReference(pipe)->AdjustAddParHdlWithInstance(
                  plain, XQElem::ElemParameterQueryFactory::GetDefault(), parameters),
              XQElem::AdjustAddParResult::NotAdjusted);
    EXPECT_EQ(parameters, Stored());
}

// An association registered after elements were adjusted, as by a module loaded later, brings its adjuster;
// once it is taken away, its adjuster is asked no more.
TEST_F(LibPartConnectionsTest, AnAssociationRegisteredLaterBringsItsAdjuster) {
    XQElem::LibPartConnections::RecalculateCurrentKPSParamList(pipe);
    ASSERT_EQ(TestPipe::adjusterCalls, 1);

    // The lambda below captures nothing and can still count in this variable because it is static.
    // The initializer runs only once per process, so the assignment after it resets the count when
    // the test is repeated.
    static int laterCalls = 0;
    laterCalls = 0;
    static const auto laterAdjuster = XQElem::CreateAddParHdlDerivedDataAdjusterFuncPropertyValue(
        [](const ODB::ConstRef<EDB::GeneralElem>&, const XQElem::ElemParameterQueryFactory&,
           KPS::Parameters&) {
            ++laterCalls;
            return XQElem::AdjustAddParResult::Adjusted;
        },
        "LaterAdjuster");
    const ODB::Ref<Testing::TestPlainElem> plain = ODB::New<Testing::TestPlainElem>();
    const ODB::Ref<XQElem::LibPartReference> reference = ODB::New<XQElem::LibPartReference>();
    const XQElem::ElemParameterQueryFactory& factory = XQElem::ElemParameterQueryFactory::GetDefault();
    KPS::Parameters parameters = Stored();
    {
        // The association exists only inside this block. Its destruction at the closing brace is
        // what takes the adjuster away, so the pair is disconnected before that.
        const ODB::Association11<Testing::TestPlainElem, XQElem::LibPartReference> later(
            QZ::Guid("{6A0E2C84-93B1-4F57-A2D6-1C8E5B7F0D39}"), Testing::TestPlainElem::dynamicClass,
            XQElem::LibPartReference::dynamicClass, {ODB::Persistency::Transient, laterAdjuster});
        ASSERT_EQ(later.Connect(plain, reference), QZ::NoError);
        EXPECT_EQ(reference->AdjustAddParHdlWithInstance(plain, factory, parameters),
                  XQElem::AdjustAddParResult::Adjusted);
        EXPECT_EQ(laterCalls, 1);
        ASSERT_EQ(later.Disconnect(plain, reference), QZ::NoError);
    }
    // The same reference and element now answer NotAdjusted and the count stays at 1, so an
    // adjuster found earlier must not be remembered beyond the life of its association.
    EXPECT_EQ(reference->AdjustAddParHdlWithInstance(plain, factory, parameters),
              XQElem::AdjustAddParResult::NotAdjusted);
    EXPECT_EQ(laterCalls, 1);
}

}  // namespace
