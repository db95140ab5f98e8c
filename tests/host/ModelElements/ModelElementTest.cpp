/*
 * Covers behaviour that model elements share: the integrity check, add-on data and the
 * hierarchical main element. The check reports each problem to a Findings object, which counts
 * repaired and open ones apart, and it notes visited elements in a set that the caller passes
 * along. Add-on data is stored per element and add-on id, and clearing it on a main element
 * reaches its sub-elements too.
 */
#include <gtest/gtest.h>

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ModelElements/AddOnData.hpp"
#include "ModelElements/OnStoryVisibilityObject.hpp"
#include "TestModelElements.hpp"
#include "ToolSettings/SymbDefault.hpp"

namespace {

using Testing::TestPipe;

/// Notes what a check found.
class Findings : public XQElem::IntegrityCheckOperations {
public:
    void ReportProblem(const ODB::ConstRef<EDB::GeneralElem>& /*element*/, const QZ::UniString& problem,
                       bool corrected) override {
        EXPECT_FALSE(problem.IsEmpty());
        // The conditional picks one of the two counters itself, not a copy of it, so the increment
        // lands in the member.
        ++(corrected ? correctedCount : openCount);
    }

    int correctedCount = 0;
    int openCount = 0;
};

TEST(ModelElementTest, TheIntegrityCheckFindsAMissingPartAndRepairsStaleStoryData) {
    struct Case {
        const char* name;
        bool withReference;
        XQElem::IntegrityCheckMode mode;
        bool sound;
        int corrected;
        int open;
    };
    using enum XQElem::IntegrityCheckMode;
    // Each pipe carries stale story data. CheckOnly leaves it as one open problem, while
    // CheckAndCorrect removes it, and the pipe is sound again. Without a library part there is a
    // second problem that cannot be repaired, so the counts are 1 and 1 and the result stays
    // false.
    const Case cases[] = {
        {"checked only", true, CheckOnly, false, 0, 1},
        {"corrected", true, CheckAndCorrect, true, 1, 0},
        {"without library part", false, CheckAndCorrect, false, 1, 1},
    };
    for (const auto& [name, withReference, mode, sound, corrected, open] : cases) {
        SCOPED_TRACE(name);
        // Made with New and not with Create, so that the test itself decides whether the pipe gets
        // a library part reference.
        const ODB::Ref<TestPipe> pipe = ODB::New<TestPipe>();
        if (withReference) {
            static_cast<void>(Testing::pipeLibPart.Connect(pipe, ODB::New<XQElem::LibPartReference>()));
        }
        // This is the record the check regards as stale. The pipe has been linked to no floor when
        // it receives it.
        XQElem::OnStoryVisibilityObject::AddCalculatedDataToModelElement(pipe, nullptr, 1.0, 1.0, false, 0.0,
                                                                         nullptr, false, 0, 0);
        Findings findings;
        XQElem::CheckedElements checked;
        EXPECT_EQ(XQElem::ModelElement::RunIntegrityCheck(pipe, checked, findings, mode), sound);
        EXPECT_EQ(findings.correctedCount, corrected);
        EXPECT_EQ(findings.openCount, open);
        // The record survives only where nothing may be corrected, so its presence must follow the
        // mode.
        EXPECT_EQ(XQElem::OnStoryVisibilityObject::HasCalculatedDataForModelElement(pipe, false),
                  mode == CheckOnly);

        // The second run is given the same set of checked elements. The pipe is already in it and
        // is skipped, so even the cases with open problems now return true and report nothing.
        Findings again;
        EXPECT_TRUE(XQElem::ModelElement::RunIntegrityCheck(pipe, checked, again, mode)) << "checked once";
        EXPECT_EQ(again.openCount + again.correctedCount, 0);
    }
}

TEST(ModelElementTest, AddOnDataIsKeptPerAddOnAndClearedWithTheSubElements) {
    const QZ::Guid first("{6E8A0C2D-4F1B-4793-B5D7-E9A1C3F5B720}");
    const QZ::Guid second("{A9C1E3F5-7B2D-4461-8F0A-2C4E6B8D0F31}");
    const ODB::Ref<TestPipe> pipe = TestPipe::Create(XQElem::SymbDefault());
    const ODB::Ref<XQElem::Symb> symbol = TestPipe::GetMainSymb(pipe);
    ASSERT_FALSE(symbol.IsNull());

    XQElem::AddOnData::Set(pipe, first, "one");
    XQElem::AddOnData::Set(pipe, second, "two");
    // Setting the same add-on id again replaces the text, and the entry of the other add-on stays
    // as it was.
    XQElem::AddOnData::Set(pipe, first, "one again");
    XQElem::AddOnData::Set(symbol, second, "symbol");
    EXPECT_EQ(XQElem::AddOnData::Get(pipe, first), QZ::UniString("one again"));
    EXPECT_EQ(XQElem::AddOnData::Get(pipe, second), QZ::UniString("two"));
    // An id that was never set gives an empty optional, so a missing entry can be told from an
    // empty text.
    EXPECT_FALSE(XQElem::AddOnData::Get(pipe, QZ::Guid::Generate()).has_value());

    // Called on the pipe only, yet the entry on its symbol must go as well.
    XQElem::AddOnData::ClearElemAndSubElemsAddOnData(pipe);
    EXPECT_FALSE(XQElem::AddOnData::Get(pipe, first).has_value());
    EXPECT_FALSE(XQElem::AddOnData::Get(pipe, second).has_value());
    EXPECT_FALSE(XQElem::AddOnData::Get(symbol, second).has_value());
}

TEST(ModelElementTest, AMainElementIsItsOwnHierarchicalMainElement) {
    const ODB::Ref<TestPipe> pipe = TestPipe::Create(XQElem::SymbDefault());
    EXPECT_EQ(pipe->GetHierarchicalMainElem(), pipe);
    // The symbol is a sub-element and answers with its owner, while a main element answers with
    // itself and not with null.
    EXPECT_EQ(TestPipe::GetMainSymb(pipe)->GetHierarchicalMainElem(), pipe);
}

}  // namespace
