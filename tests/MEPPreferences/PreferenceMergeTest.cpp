/*
 * Checks two ways to bring preference tables from one project into another. Merging adds to what
 * the target has: equal tables are skipped, clashing names get a number, and the reference sets
 * are united. Transferring replaces the target's tree for one domain with a copy of the source's
 * under the same ids, so references to the former tables become null and containers have to be
 * fetched from the project again. Where a call is meant to fail or to skip a part, an
 * ExpectedReports object in a block around it names the report that must appear.
 */
#include <gtest/gtest.h>

#include "ObjectDatabase/IdSpace.hpp"
#include "PreferenceTreeSupport.hpp"
#include "PreferenceTreeUtils.hpp"
#include "Support/Host/ExpectedReports.hpp"

using namespace Testing;

namespace {

// Pairs each table name with whether it is selected. A name given with false and a name not given
// at all are both left out by a merge, as long as the filter has any entry.
PreferenceTableContainer::NameFilter Filter(std::initializer_list<std::pair<const char*, bool>> entries) {
    PreferenceTableContainer::NameFilter filter;
    for (const auto& [name, selected] : entries) {
        filter.Add(QZ::UniString(name), selected);
    }
    return filter;
}

// Returns the first table of that name, or a null reference if there is none. Names need not be
// unique in a container, so a later namesake cannot be reached this way.
ODB::Ref<PreferenceTable> Find(const ODB::Ref<PreferenceTableContainer>& container, const char* name) {
    for (const auto& table : PreferenceTableContainer::GetPreferenceTables(container)) {
        if (table->GetName().ToUtf8() == name) {
            return table;
        }
    }
    return {};
}

}  // namespace

TEST(PreferenceMerge, SourceTablesComeInUnlessEqualAndUnderNamesNoTargetTableHas) {
    const TreeProject target;
    const TreeProject source;
    const auto into = target.Segments(Domain::Pipe);
    const auto from = source.Segments(Domain::Pipe);
    AddPipeTable(into, "Steel", {15, 20});
    AddPipeTable(into, "Copper", {12});
    AddPipeTable(from, "Steel", {15, 20});  // equal to the target's
    // The reference is kept because Find would return the other Steel, which comes first.
    const auto steelOther = AddPipeTable(from, "Steel", {25});
    AddPipeTable(from, "Brass", {10});
    AddPipeTable(from, "Brass", {8});
    AddPipeTable(from, "Zinc", {4});
    AddPipeTable(from, "Tin", {6});

    // Steel with 15 and 20 equals the target's table and is skipped, and Steel with 25 becomes
    // Steel (1). The first Brass takes the free name, the second becomes Brass (1). Zinc is
    // deselected and Tin is not listed, so both stay out.
    into->MergeFromOtherContainer(from, Filter({{"Steel", true}, {"Brass", true}, {"Zinc", false}}));
    // The target's own tables stay in front, and the new ones follow in the order of the source.
    EXPECT_EQ(Names(into), (std::vector<std::string>{"Steel", "Copper", "Steel (1)", "Brass", "Brass (1)"}));
    EXPECT_EQ(CircularDNs(Find(into, "Steel (1)")), (std::vector<UInt32>{25}));
    EXPECT_EQ(CircularDNs(Find(into, "Brass (1)")), (std::vector<UInt32>{8}));

    // The copies keep the source's ids, which are free here, and are client-created with their size tables.
    const auto copy = Find(into, "Steel (1)");
    EXPECT_EQ(copy.GetId(), steelOther.GetId());
    EXPECT_EQ(copy.GetIdSpace(), &target.Space());
    EXPECT_TRUE(copy->IsClientCreated());
    const auto shapedCopies = PreferenceTable::GetShapedPreferenceTables(copy);
    const auto shapedOriginals = PreferenceTable::GetShapedPreferenceTables(steelOther);
    ASSERT_EQ(shapedCopies.size(), 1U);
    EXPECT_TRUE(shapedCopies[0]->IsClientCreated());
    EXPECT_EQ(shapedCopies[0].GetIdSpace(), &target.Space());
    // The size tables keep their ids too, not only the table that holds them.
    EXPECT_EQ(shapedCopies[0].GetId(), shapedOriginals[0].GetId());
    // Comparing the references asks whether they mean the same object, not whether the contents
    // are equal.
    EXPECT_FALSE(shapedOriginals[0] == shapedCopies[0]) << "a copy, not the source's own";

    // The source is as it was.
    EXPECT_EQ(Names(from), (std::vector<std::string>{"Steel", "Steel", "Brass", "Brass", "Zinc", "Tin"}));
    // The merge marks the copies as client-created; the mark must not reach the table they were
    // copied from.
    EXPECT_FALSE(steelOther->IsClientCreated());

    // Only what the filter selects, even with a name that no target table has.
    into->MergeFromOtherContainer(from, Filter({{"Tin", true}, {"Zinc", false}}));
    EXPECT_EQ(Names(into).back(), "Tin");
    // The five tables from before and Tin. Steel and Brass are not listed this time and add
    // nothing.
    EXPECT_EQ(Names(into).size(), 6U);

    // Merging into a copy of itself adds nothing.
    const TreeProject third;
    // An empty filter selects all tables, so the empty container receives the full list under
    // unchanged names.
    third.Segments(Domain::Pipe)->MergeFromOtherContainer(into, {});
    EXPECT_EQ(Names(third.Segments(Domain::Pipe)), Names(into));
    // The second run finds an equal for each table, so no numbered names such as Tin (1) appear.
    third.Segments(Domain::Pipe)->MergeFromOtherContainer(into, {});
    EXPECT_EQ(Names(third.Segments(Domain::Pipe)), Names(into));
}

// Works on whole domains: one call merges segments, elbows, branches, transitions and the
// reference set of the domain it is given, and no other domain.
TEST(PreferenceMerge, ADomainMergesItsContainersAndUnitesTheReferenceSets) {
    const TreeProject target;
    const TreeProject source;
    for (const Domain domain : {Domain::Duct, Domain::Pipe, Domain::CableCarrier}) {
        AddPipeTable(source.Segments(domain), "Segments", {15});
    }
    AddPipeTable(source.Elbows(Domain::Pipe), "Elbows", {20});
    AddPipeTable(source.Branches(Domain::Pipe), "Branches", {25});
    AddPipeTable(source.Transitions(Domain::Pipe), "Transitions", {32});
    // The target has 15 and the source 15 and 40. The shared id must come out once, which gives 15
    // and 40.
    AddEntry(target.Set(Domain::Pipe), 15);
    for (const UInt32 id : {15U, 40U}) {
        AddEntry(source.Set(Domain::Pipe), id);
    }

    target.Domain(Domain::Pipe)->MergeFromOtherContainer(source.Domain(Domain::Pipe));
    EXPECT_EQ(Names(target.Segments(Domain::Pipe)), std::vector<std::string>{"Segments"});
    EXPECT_EQ(Names(target.Elbows(Domain::Pipe)), std::vector<std::string>{"Elbows"});
    EXPECT_EQ(Names(target.Branches(Domain::Pipe)), std::vector<std::string>{"Branches"});
    EXPECT_EQ(Names(target.Transitions(Domain::Pipe)), std::vector<std::string>{"Transitions"});
    EXPECT_EQ(Ids(target.Set(Domain::Pipe)), (std::vector<UInt32>{15, 40}));
    // The source does have duct segments, added in the loop above, so a merge that went beyond
    // pipes would show here.
    EXPECT_TRUE(Names(target.Segments(Domain::Duct)).empty()) << "other domains are untouched";

    target.Domain(Domain::CableCarrier)->MergeFromOtherContainer(source.Domain(Domain::CableCarrier));
    EXPECT_EQ(Names(target.Segments(Domain::CableCarrier)), std::vector<std::string>{"Segments"});

    // A container missing on one side is reported and skipped; the others still merge.
    AddPipeTable(source.Branches(Domain::Duct), "Branches", {25});
    // Only the target loses its elbows; the source still has its container. The precondition asks
    // for both sides, so one missing side is enough for the report.
    DomainContainer::GetElbowPreferenceContainer(target.Domain(Domain::Duct)).Delete();
    {
        const ExpectedReports missing(
            QZ::Report::Kind::Precondition,
            "!targetElbowPreferenceContainer.IsNull () && !sourceElbowPreferenceContainer.IsNull ()");
        target.Domain(Domain::Duct)->MergeFromOtherContainer(source.Domain(Domain::Duct));
    }
    // Segments and branches are the kinds listed before and after elbows; both must arrive
    // although the elbows between them are skipped. The segments are those from the loop at the
    // start.
    EXPECT_EQ(Names(target.Segments(Domain::Duct)), std::vector<std::string>{"Segments"});
    EXPECT_EQ(Names(target.Branches(Domain::Duct)), std::vector<std::string>{"Branches"});
}

TEST(PreferenceTransfer, ADomainsTreeMovesBetweenOpenProjectsTwiceInARow) {
    const TreeProject source;
    const TreeProject target;
    const auto steel = AddPipeTable(source.Segments(Domain::Pipe), "Steel", {15, 20});
    AddEntry(source.Set(Domain::Pipe), 15);
    AddPipeTable(target.Segments(Domain::Pipe), "Old", {50});
    AddPipeTable(target.Segments(Domain::Duct), "Ducts", {100});
    // Kept to compare by identity later: the cable carrier domain must remain the same object, not
    // an equal replacement.
    const auto cablesBefore = target.Domain(Domain::CableCarrier);
    // Holding the reference does not keep the table alive. It turns null when the table is
    // deleted, which is how the test sees that the old tree is gone.
    const ODB::Ref<PreferenceTable> oldTable = Find(target.Segments(Domain::Pipe), "Old");

    // Fetches both trees anew at each call, so it can run after each transfer, when earlier
    // references to the target's containers no longer hold.
    const auto checkTargetHoldsSourcesPipes = [&] {
        const auto sourcePipes = source.Domain(Domain::Pipe);
        const auto targetPipes = target.Domain(Domain::Pipe);
        EXPECT_EQ(targetPipes.GetId(), sourcePipes.GetId());
        EXPECT_EQ(targetPipes.GetIdSpace(), &target.Space());
        EXPECT_EQ(targetPipes->GetDomain(), Domain::Pipe);
        for (const auto& [sourcePart, targetPart] :
             {std::pair(source.Segments(Domain::Pipe), target.Segments(Domain::Pipe)),
              std::pair(source.Elbows(Domain::Pipe), target.Elbows(Domain::Pipe)),
              std::pair(source.Branches(Domain::Pipe), target.Branches(Domain::Pipe)),
              std::pair(source.Transitions(Domain::Pipe), target.Transitions(Domain::Pipe))}) {
            // A fatal failure leaves only this lambda, not the test around it.
            ASSERT_FALSE(targetPart.IsNull());
            EXPECT_EQ(targetPart.GetId(), sourcePart.GetId());
            const auto mine = PreferenceTableContainer::GetPreferenceTables(sourcePart);
            const auto theirs = PreferenceTableContainer::GetPreferenceTables(targetPart);
            // Must hold before the loop, which walks the source's tables and uses the same index
            // for the target's.
            ASSERT_EQ(theirs.size(), mine.size());
            for (std::size_t i = 0; i < mine.size(); ++i) {
                EXPECT_TRUE(*theirs[i] == *mine[i]);
                EXPECT_EQ(theirs[i].GetId(), mine[i].GetId());
            }
        }
        EXPECT_EQ(Ids(target.Set(Domain::Pipe)), Ids(source.Set(Domain::Pipe)));
        EXPECT_EQ(Names(target.Segments(Domain::Duct)), std::vector<std::string>{"Ducts"});
        EXPECT_EQ(target.Domain(Domain::CableCarrier), cablesBefore);
    };

    EXPECT_EQ(PreferenceUtils::TransferDomainContainer(Domain::Pipe, source.project, target.project),
              QZ::NoError);
    checkTargetHoldsSourcesPipes();
    EXPECT_TRUE(oldTable.IsNull()) << "the former container went with its tables";
    EXPECT_EQ(steel.GetIdSpace(), &source.Space()) << "the source keeps its own";

    // Both sides change, and the transfer makes the target's tree the source's again.
    AddPipeTable(source.Elbows(Domain::Pipe), "Bends", {20});
    // The target now holds objects under the source's ids from the first transfer, so the second
    // one must replace them and not take them for a conflict.
    AddEntry(source.Set(Domain::Pipe), 20);
    steel->SetName("Stainless");
    const auto added = AddPipeTable(target.Segments(Domain::Pipe), "Added here", {65});
    EXPECT_EQ(PreferenceUtils::TransferDomainContainer(Domain::Pipe, source.project, target.project),
              QZ::NoError);
    checkTargetHoldsSourcesPipes();
    // Added here is gone and Steel has its new name: the target's own changes are lost, since a
    // transfer does not merge.
    EXPECT_EQ(Names(target.Segments(Domain::Pipe)), std::vector<std::string>{"Stainless"});
    EXPECT_TRUE(added.IsNull());

    // From a project to itself nothing happens.
    const UInt32 objects = source.Space().GetCount();
    EXPECT_EQ(PreferenceUtils::TransferDomainContainer(Domain::Pipe, source.project, source.project),
              QZ::NoError);
    // Neither a second copy nor a deletion: the number of objects in the project must not change.
    EXPECT_EQ(source.Space().GetCount(), objects);
    EXPECT_EQ(Names(source.Segments(Domain::Pipe)), std::vector<std::string>{"Stainless"});
}

// Makes transfers fail at different points and checks after each that the target keeps its tables,
// or still has no tree if it had none.
TEST(PreferenceTransfer, AFailedTransferLeavesTheTargetAsItWas) {
    const TreeProject source;
    const TreeProject target;
    const auto steel = AddPipeTable(source.Segments(Domain::Pipe), "Steel", {15});
    AddPipeTable(target.Segments(Domain::Pipe), "Old", {50});
    // A lambda, so that the names are read from the target again after each failure.
    const auto targetTables = [&] { return Names(target.Segments(Domain::Pipe)); };

    {
        // An object of the source without an id cannot be recorded.
        ODB::IdSpace::RemoveId(*steel);
        const ExpectedReports failed(QZ::Report::Kind::Assertion, "err == NoError");
        EXPECT_TRUE(QZ::Failed(
            PreferenceUtils::TransferDomainContainer(Domain::Pipe, source.project, target.project)));
        // Steel needs an id again, because the blocks below give that id to another object to
        // provoke a conflict.
        source.Space().GenerateId(*steel);
    }
    EXPECT_EQ(targetTables(), std::vector<std::string>{"Old"});

    {
        // The target holds an object of another class under the id of the source's table.
        const ODB::Id taken = steel.GetId();
        // A reference entry where the source has a table: the id matches but the class does not,
        // so the copy cannot take the place of the object that has the id.
        const auto stranger = ODB::New<ReferenceTableEntry>(99);
        // The entry goes into the duct set, outside the pipe tree that the transfer would replace,
        // so the conflict cannot vanish with the old pipes.
        ReferenceSet::ConnectEntry(target.Set(Domain::Duct), stranger);
        target.Space().SetId(*stranger, taken);
        const ExpectedReports failed(QZ::Report::Kind::Assertion, "mergeResult.IsOK ()");
        EXPECT_TRUE(QZ::Failed(
            PreferenceUtils::TransferDomainContainer(Domain::Pipe, source.project, target.project)));
    }
    EXPECT_EQ(targetTables(), std::vector<std::string>{"Old"});
    // The entry that caused the conflict is still in its set: the failure leaves the other domain
    // as it was too.
    EXPECT_EQ(Ids(target.Set(Domain::Duct)), std::vector<UInt32>{99});
    {
        // A target without a tree is left without one.
        const TreeProject bare(false);
        const auto stranger = ODB::New<ReferenceTableEntry>(99);
        // There is no reference set to connect the entry to in this project, so it is put straight
        // into the id space.
        bare.Space().SetId(*stranger, steel.GetId());
        const ExpectedReports failed(QZ::Report::Kind::Assertion, "mergeResult.IsOK ()");
        EXPECT_TRUE(
            QZ::Failed(PreferenceUtils::TransferDomainContainer(Domain::Pipe, source.project, bare.project)));
        // No root may remain from the failed attempt, not even an empty one.
        EXPECT_TRUE(bare.Root().IsNull());
    }

    {
        // A source without a tree gives the target none either.
        const ODB::Ref<EDB::Project> bare = EDB::Project::Create();
        // Both projects come straight from EDB::Project and have no preference tree, so the
        // transfer stops at the precondition on the source's root.
        const ODB::Ref<EDB::Project> other = EDB::Project::Create();
        const ExpectedReports failed(QZ::Report::Kind::Precondition, "sourceRoot != nullptr");
        EXPECT_TRUE(QZ::Failed(PreferenceUtils::TransferDomainContainer(Domain::Pipe, bare, other)));
        EXPECT_TRUE(PreferencesRoot::FindPreferencesRoot(other).IsNull());
        // Closed by hand, and only after the check above, which still reads from the target
        // project.
        bare->Close();
        other->Close();
    }
}
