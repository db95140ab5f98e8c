/*
 * Tests how a free name is found for a base name and how a batch of new objects is renamed where
 * it clashes with existing ones. The batch function takes the name getter, the setter and the
 * generator as callables, so the tests can run it on a plain struct and swap in a generator that
 * fails. The generator in turn asks a predicate whether a candidate is acceptable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Foundation/UniqueName.hpp"
#include "Support/Host/ExpectedReports.hpp"

namespace {

struct Table {
    QZ::UniString name;
};

using NameResult = QZ::Result<QZ::UniString, QZ::ErrorStatus>;

// Has the signature the batch function expects of a generator, with no forbidden characters given.
NameResult Generate(const QZ::UniString& base, QZ::FunctionRef<bool(const QZ::UniString&)> isAccepted) {
    return QZUtils::GenerateValidAndUniqueName(base, isAccepted, nullptr, 65535);
}

QZ::Array<QZ::UniString> NamesOf(const QZ::Array<Table>& tables) {
    QZ::Array<QZ::UniString> names;
    for (const Table& table : tables) {
        names.push_back(table.name);
    }
    return names;
}

}  // namespace

TEST(UniqueNameTest, ANameIsTheBaseOrTheBaseWithTheFirstFreeNumber) {
    const QZ::HashSet<QZ::UniString> taken{"Steel", "Steel (1)", "Steel (3)"};
    const auto isFree = [&](const QZ::UniString& name) { return !taken.Contains(name); };
    EXPECT_EQ(Generate("Copper", isFree).Unwrap(), QZ::UniString("Copper"));
    // The base and number 1 are taken, so 2 is the first gap; the search does not carry on from
    // the highest number, 3.
    EXPECT_EQ(Generate("Steel", isFree).Unwrap(), QZ::UniString("Steel (2)"));

    // Rejects every candidate, so the search must give up by itself and report the base name in
    // its error.
    const auto nothing = [](const QZ::UniString&) { return false; };
    const NameResult failed = QZUtils::GenerateValidAndUniqueName("Steel", nothing, nullptr, 3);
    ASSERT_TRUE(failed.IsErr());
    EXPECT_THAT(failed.UnwrapErr().GetMessage().ToUtf8(), testing::HasSubstr("Steel"));

    // Slash, backslash and double quote. They are dropped rather than replaced: "Duct/Größe "A""
    // loses the slash and both quotes and keeps its space.
    const QZ::UniString forbidden = "/\\\"";
    const auto any = [](const QZ::UniString&) { return true; };
    EXPECT_EQ(QZUtils::GenerateValidAndUniqueName("Duct/Größe \"A\"", any, &forbidden, 1).Unwrap(),
              QZ::UniString("DuctGröße A"));
    // Nothing is left once both slashes are dropped, which is an error even though the predicate
    // accepts any name.
    EXPECT_TRUE(QZUtils::GenerateValidAndUniqueName("//", any, &forbidden, 1).IsErr());
}

TEST(UniqueNameTest, NewObjectsThatClashWithExistingOnesGetNewNames) {
    const QZ::Array<Table> existing{{"Steel"}, {"PVC"}};
    // "steel" clashes with "Steel", and its first candidate, "steel (1)", equals the new "STEEL
    // (1)" when case is ignored, so it becomes "steel (2)". "pvc" finds number 1 free.
    QZ::Array<Table> added{{"steel"}, {"Copper"}, {"Copper"}, {"STEEL (1)"}, {"pvc"}};
    const auto getName = [](const Table& table) { return table.name; };
    const auto setName = [](Table& table, const QZ::UniString& name) { table.name = name; };

    EXPECT_EQ(QZUtils::ResolveNewObjectsByIDs(existing, added, QZUtils::IDComparison::CaseInsensitive,
                                              getName, setName, Generate),
              QZ::NoError);
    // Clashes among the new objects stay; new names avoid every name, ignoring case.
    EXPECT_THAT(NamesOf(added),
                testing::ElementsAre("steel (2)", "Copper", "Copper", "STEEL (1)", "pvc (1)"));

    // With case taken into account, "steel" and "Steel" are different names and nothing is
    // renamed.
    QZ::Array<Table> caseOnly{{"steel"}};
    EXPECT_EQ(QZUtils::ResolveNewObjectsByIDs(existing, caseOnly, QZUtils::IDComparison::CaseSensitive,
                                              getName, setName, Generate),
              QZ::NoError);
    EXPECT_THAT(NamesOf(caseOnly), testing::ElementsAre("steel"));
}

TEST(UniqueNameTest, AFailingGeneratorRenamesNothing) {
    const QZ::Array<Table> existing{{"Steel"}, {"PVC"}};
    QZ::Array<Table> added{{"Steel"}, {"PVC"}};
    int calls = 0;
    const auto failSecond = [&](const QZ::UniString& base,
                                QZ::FunctionRef<bool(const QZ::UniString&)> isAccepted) {
        // The first name is generated normally and the second fails. Since "Steel" must stay as it
        // was too, names may be set only after every one of them has been generated.
        return ++calls == 2 ? NameResult(QZ::ErrorStatus(QZ::ErrorCode::BadParameter, "no name"))
                            : Generate(base, isAccepted);
    };
    // Set up before the call, because the failing generator also raises an assertion report
    // besides the returned error.
    const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion, "generatedID.IsOK ()");
    EXPECT_EQ(
        QZUtils::ResolveNewObjectsByIDs(
            existing, added, QZUtils::IDComparison::CaseInsensitive, [](const Table& t) { return t.name; },
            [](Table& t, const QZ::UniString& name) { t.name = name; }, failSecond),
        QZ::ErrorCode::BadParameter);
    EXPECT_THAT(NamesOf(added), testing::ElementsAre("Steel", "PVC"));
}
