/*
 * Plays a server and a client project against each other to check how a client's preference tree
 * is reconciled with the server's. The client starts without a tree, gets one through a first
 * Receive, makes tables and entries of its own, and is then reconciled either by a second Receive
 * or by a direct call of ResolveConflicts. The last test needs one project and follows the DN keys
 * between the tables' rows and the reference set. The order matters in the client tests: local
 * objects must be made and flagged as client-created before the reconciling call.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "ObjectDatabase/IdSpace.hpp"
#include "PreferenceTreeSupport.hpp"
#include "PreferenceTreeUtils.hpp"
#include "SharedProjects/Receiving.hpp"
#include "Support/Host/ExpectedReports.hpp"

using namespace Testing;
using MEPPreferences::PipeBranchDNTableEntry;
using MEPPreferences::PipeBranchTable;
using MEPPreferences::PipeSegmentDNTableEntry;
using MEPPreferences::PipeSegmentTable;
using MEPPreferences::PipeTransitionDNTableEntry;
using MEPPreferences::PipeTransitionTable;
using MEPPreferences::PreferenceTableShape;

namespace {

/// A valid tee of the two sizes.
PipeBranchDNTableEntry Tee(UInt32 dn, UInt32 dn2) {
    // The sizes double as diameters in metres, so Tee(40, 50) has 0.04 and 0.05. The other lengths
    // are fixed and not zero, which keeps the row valid.
    return PipeBranchDNTableEntry(dn, dn2, dn / 1000.0, dn2 / 1000.0, 0.2, 0.1, 0.05, "");
}

/// Marks a table and its size tables as made on this client.
ODB::Ref<PreferenceTable> Local(const ODB::Ref<PreferenceTable>& table) {
    // The flag is held by the table and by its shaped tables separately. The shaped tables must be
    // connected before this call, since the loop reaches just those the table has by now.
    table->SetClientCreated(true);
    for (const auto& shaped : PreferenceTable::GetShapedPreferenceTables(table)) {
        shaped->SetClientCreated(true);
    }
    return table;
}

// Takes the names by value, so the sort leaves the caller's list alone. It is for checks where the
// order of the tables in the container does not matter.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::ranges::sort(names);
    return names;
}

// Hands a root over in the form ResolveConflicts takes, so a test can reconcile without a Receive.
ODB::ConstIRef<JZ::IResolvableObjectSet> AsServerSet(const ODB::Ref<PreferencesRoot>& root) {
    return ODB::ConstIRef<JZ::IResolvableObjectSet>(ODB::ConstRef<PreferencesRoot>(root));
}

}  // namespace

TEST(PreferenceReconciliation, ReceivingKeepsLocalTablesRenamesClashesAndBringsTheSetInLine) {
    const TreeProject server;
    // With no tree of its own, the client can have its root after the first Receive only from the
    // server.
    const TreeProject client(false);
    AddPipeTable(server.Segments(Domain::Pipe), "Steel pipe", {15, 20});
    AddEntry(server.Set(Domain::Pipe), 15);
    ASSERT_TRUE(JZ::Receive(server.Space(), client.Space()).IsOk());
    ASSERT_FALSE(client.Root().IsNull());
    EXPECT_EQ(client.Root().GetId(), server.Root().GetId());
    EXPECT_EQ(Names(client.Segments(Domain::Pipe)), std::vector<std::string>{"Steel pipe"});

    // The server gains a table while the client makes its own.
    AddPipeTable(server.Segments(Domain::Pipe), "Copper", {20, 25});
    // The name differs from the server's "Copper" by case alone, and that is enough for a clash.
    const auto clash = Local(AddPipeTable(client.Segments(Domain::Pipe), "COPPER", {32}));
    // A row that is not valid gives no key, whatever its DN.
    ODB::DynamicCast<PipeSegmentTable>(
        PreferenceTable::GetShapedPreferenceTable(clash, PreferenceTableShape::Circular))
        ->AddEntry(PipeSegmentDNTableEntry(150));
    // AddPipeTable makes segment rows for the elbow container too; what counts here is their DN
    // 40.
    Local(AddPipeTable(client.Elbows(Domain::Pipe), "Local", {40}));
    // DN 50 occurs nowhere but as the second size of this tee, so finding it in the set shows that
    // both sizes of a branch row are collected.
    Local(AddTable<PipeBranchTable>(client.Branches(Domain::Pipe), "Local", {Tee(40, 50)}));
    // DNs 65 and 80 occur in this table alone and must stay out of the set.
    Local(AddTable<PipeTransitionTable>(client.Transitions(Domain::Pipe), "Reducers",
                                        {PipeTransitionDNTableEntry(65, 0.0761, 80, 0.0889, 0.1, "")}));
    // Bears the name of a server table of the pipe domain, to show that names are compared within
    // one domain.
    Local(AddPipeTable(client.Segments(Domain::Duct), "Steel pipe", {100}));
    // Makes a run of three equal ids for the reconciliation to reduce, and a single 25 beside it.
    for (const UInt32 id : {20U, 20U, 20U, 25U}) {
        AddEntry(client.Set(Domain::Pipe), id)->SetClientCreated(true);
    }
    ODB::Ref<ReferenceTableEntry> lastTwenty;
    // Each match overwrites the one before, so the last client-created entry of the run remains.
    for (const auto& entry : ReferenceSet::GetTableEntries(client.Set(Domain::Pipe))) {
        if (entry->GetReferenceId() == 20 && entry->IsClientCreated()) {
            lastTwenty = entry;
        }
    }

    // Worked through for the pipe set: 15 is the server's entry, 20 and 25 are there already, 32
    // comes from the renamed table, 40 from the elbow table and the tee, and 50 from the tee. The
    // invalid 150 and the transition's 65 and 80 add nothing.
    ASSERT_TRUE(JZ::Receive(server.Space(), client.Space()).IsOk());
    EXPECT_EQ(Sorted(Names(client.Segments(Domain::Pipe))),
              (std::vector<std::string>{"COPPER (1)", "Copper", "Steel pipe"}));
    EXPECT_EQ(clash->GetName().ToUtf8(), "COPPER (1)");
    // Renaming leaves the rows alone, and the invalid row stays in the table although it gives no
    // key.
    EXPECT_EQ(CircularDNs(clash), (std::vector<UInt32>{32, 150}));
    EXPECT_EQ(Names(client.Elbows(Domain::Pipe)), std::vector<std::string>{"Local"});
    EXPECT_EQ(Names(client.Branches(Domain::Pipe)), std::vector<std::string>{"Local"});
    EXPECT_EQ(Names(client.Transitions(Domain::Pipe)), std::vector<std::string>{"Reducers"});
    EXPECT_EQ(Names(client.Segments(Domain::Duct)), std::vector<std::string>{"Steel pipe"})
        << "another domain's server tables do not clash";

    // One entry per id, the last of a run staying; the keys of the segment, elbow and branch rows added.
    EXPECT_EQ(Ids(client.Set(Domain::Pipe)), (std::vector<UInt32>{15, 20, 25, 32, 40, 50}));
    // Keeps the next comparison from passing with two null references.
    EXPECT_FALSE(lastTwenty.IsNull());
    // Position 1 follows the entry for 15. Comparing the references shows which object of the run
    // stayed, which the ids alone could not.
    EXPECT_EQ(ReferenceSet::GetTableEntry(client.Set(Domain::Pipe), 1), lastTwenty);
    EXPECT_EQ(Ids(client.Set(Domain::Duct)), std::vector<UInt32>{100});

    // The server is not changed by the client's reconciliation.
    EXPECT_EQ(Names(server.Segments(Domain::Pipe)), (std::vector<std::string>{"Steel pipe", "Copper"}));
    EXPECT_EQ(Ids(server.Set(Domain::Pipe)), std::vector<UInt32>{15});
}

TEST(PreferenceReconciliation, AMissingServerRootOrContainerIsReportedAndSkipped) {
    const TreeProject server;
    const TreeProject client(false);
    ASSERT_TRUE(JZ::Receive(server.Space(), client.Space()).IsOk());
    AddPipeTable(server.Segments(Domain::Pipe), "Steel", {15});
    // Clashes with the server's "Steel" by case, but nothing is renamed yet, as no Receive
    // follows.
    const auto local = Local(AddPipeTable(client.Segments(Domain::Pipe), "steel", {20}));
    {
        // A null server set is reported and the call changes nothing: the name stays and no key
        // reaches the set. The block ends the expectation before the next one begins.
        const ExpectedReports refused(QZ::Report::Kind::Assertion, "serverRoot != nullptr");
        client.Root()->ResolveConflicts(ODB::ConstIRef<JZ::IResolvableObjectSet>());
    }
    EXPECT_EQ(local->GetName().ToUtf8(), "steel");
    EXPECT_TRUE(Ids(client.Set(Domain::Pipe)).empty());

    // Leaves a domain that has a container on the client but none on the server.
    PreferencesRoot::DisconnectRootOfDomainContainer(server.Root(), Domain::CableCarrier);
    {
        const ExpectedReports skipped(QZ::Report::Kind::Precondition,
                                      "serverContainer != nullptr && localContainer != nullptr");
        // The cable carrier domain is skipped with one report, while the pipe domain is still
        // reconciled, with its rename and its new key 20.
        client.Root()->ResolveConflicts(AsServerSet(server.Root()));
    }
    EXPECT_EQ(local->GetName().ToUtf8(), "steel (1)");
    EXPECT_EQ(Ids(client.Set(Domain::Pipe)), std::vector<UInt32>{20});
}

TEST(PreferenceReconciliation, TheSetsKeysAndTheTablesRowsAreKeptInStep) {
    const TreeProject project;
    AddPipeTable(project.Segments(Domain::Pipe), "Steel", {20});
    const auto tees = AddTable<PipeBranchTable>(project.Branches(Domain::Pipe), "Tees",
                                                {Tee(20, 25), Tee(20, 15), Tee(25, 20)});
    // Transition rows take no part.
    AddTable<PipeTransitionTable>(project.Transitions(Domain::Pipe), "Reducers",
                                  {PipeTransitionDNTableEntry(65, 0.0761, 80, 0.0889, 0.1, "")});
    // DN 20 occurs in the segment row and in all three tees but is listed once. The transition's
    // 65 and 80 are missing.
    EXPECT_EQ(PreferenceUtils::CollectPreferenceTableDNKeys(project.Domain(Domain::Pipe)),
              (QZ::Array<UInt32>{20, 15, 25}));

    const auto set = project.Set(Domain::Pipe);
    for (const UInt32 id : {15U, 20U, 25U, 30U}) {
        AddEntry(set, id);
    }
    // 15 counts as used although it is just the second size of one tee; 30 has no row at all.
    EXPECT_EQ(PreferenceUtils::CollectUnusedDNKeysForReferenceSet(set), QZ::Array<UInt32>{30});

    const auto teeRows = PreferenceTable::GetShapedPreferenceTable(tees, PreferenceTableShape::Circular);
    // The list names the keys to keep. Tee(20, 15) goes because one of its two sizes is not
    // listed, while the tees between 20 and 25 have both.
    PreferenceUtils::SyncronizePreferenceTableDNKeysToReferenceSet(teeRows, {20, 25});
    // Stops the test on a wrong count, so the loop below cannot index past the rows.
    ASSERT_EQ(teeRows->GetEntryCount(), 2U);
    for (UInt32 index = 0; index < 2; ++index) {
        const auto& row = dynamic_cast<const PipeBranchDNTableEntry&>(teeRows->GetEntry(index));
        EXPECT_NE(row.GetDN2(), 15U) << "only the tee to 15 goes";
    }
    // The set itself was not touched: it still holds 15, which has become unused now that its tee
    // is gone.
    EXPECT_EQ(PreferenceUtils::CollectUnusedDNKeysForReferenceSet(set), (QZ::Array<UInt32>{15, 30}));

    // Rows without a DN are never removed.
    const auto lengths = AddTable<MEPPreferences::SimpleTable>(project.Segments(Domain::Pipe), "Lengths",
                                                               {MEPPreferences::SimpleTableEntry(0.5, "")});
    const auto lengthRows =
        PreferenceTable::GetShapedPreferenceTable(lengths, PreferenceTableShape::Circular);
    // The empty list is the hardest case: a row without a DN would go here if it were treated as
    // having an unlisted key.
    PreferenceUtils::SyncronizePreferenceTableDNKeysToReferenceSet(lengthRows, {});
    EXPECT_EQ(lengthRows->GetEntryCount(), 1U);
    EXPECT_EQ(PreferenceUtils::CollectPreferenceTableDNKeys(project.Domain(Domain::Pipe)),
              (QZ::Array<UInt32>{20, 25}));
}
