/*
 * Checks the preference tree itself: which containers a new root gets for each domain, when two
 * tables are equal, what connecting a table does, and how a reference set orders, finds and
 * unifies its entries. Objects are made through the support helpers and then read back through the
 * static accessors of the tree's classes. Several checks count the objects in the project's id
 * space, which exposes anything created needlessly beside the tree.
 */
#include <gtest/gtest.h>

#include "ObjectDatabase/IdSpace.hpp"
#include "PreferenceTreeSupport.hpp"
#include "PreferenceTreeUtils.hpp"
#include "Support/Host/ExpectedReports.hpp"

using namespace Testing;
using MEPPreferences::PipeSegmentTable;
using MEPPreferences::PreferenceTableShape;

TEST(PreferenceTree, AProjectGetsOneRootWithTheContainersOfEachDomain) {
    // Made by hand instead of with TreeProject, because the objects must be counted before the
    // tree exists.
    const ODB::Ref<EDB::Project> project = EDB::Project::Create();
    const UInt32 objectsBefore = project->GetIdSpace()->GetCount();
    const ODB::Ref<PreferencesRoot> root = PreferencesRoot::FindOrCreatePreferencesRoot(project);
    ASSERT_FALSE(root.IsNull());
    // The root's id is fixed, not generated for each project.
    EXPECT_EQ(root.GetId().ToGuid(), QZ::Guid("{27101799-39B5-4DA8-B4C8-883BB17C796D}"));
    EXPECT_EQ(PreferencesRoot::GetProject(root), project);
    // A root, three domain containers, 4 + 4 + 1 table containers and two reference sets.
    EXPECT_EQ(project->GetIdSpace()->GetCount(), objectsBefore + 1 + 3 + 9 + 2);

    // These two domains have the full set of parts; the cable carrier domain is checked on its own
    // below.
    for (const Domain domain : {Domain::Duct, Domain::Pipe}) {
        const ODB::Ref<DomainContainer> container = PreferencesRoot::GetDomainContainer(root, domain);
        EXPECT_EQ(container->GetDomain(), domain);
        EXPECT_EQ(PreferencesRoot::GetPreferencesRootFromDomainContainer(container, domain), root);
        // Checks the way back from a table container to its domain container.
        for (const auto& part : {DomainContainer::GetSegmentPreferenceContainer(container),
                                 DomainContainer::GetElbowPreferenceContainer(container),
                                 DomainContainer::GetBranchPreferenceContainer(container)}) {
            EXPECT_EQ(DomainContainer::GetDomainContainer(part), container);
        }
        // The way back does not work from a transition container: the result is null, so code that
        // climbs from a table to its domain must allow for that.
        EXPECT_TRUE(
            DomainContainer::GetDomainContainer(DomainContainer::GetTransitionPreferenceContainer(container))
                .IsNull());
        EXPECT_EQ(DomainContainer::GetReferenceSet(container)->GetName().ToUtf8(), "DN");
    }
    const ODB::Ref<DomainContainer> cables = PreferencesRoot::GetDomainContainer(root, Domain::CableCarrier);
    EXPECT_EQ(cables->GetDomain(), Domain::CableCarrier);
    // The cable carrier domain has a segment container and nothing else, so callers must expect
    // null for its other parts and for its reference set.
    EXPECT_FALSE(DomainContainer::GetSegmentPreferenceContainer(cables).IsNull());
    EXPECT_TRUE(DomainContainer::GetElbowPreferenceContainer(cables).IsNull());
    EXPECT_TRUE(DomainContainer::GetBranchPreferenceContainer(cables).IsNull());
    EXPECT_TRUE(DomainContainer::GetTransitionPreferenceContainer(cables).IsNull());
    EXPECT_TRUE(DomainContainer::GetReferenceSet(cables).IsNull());

    EXPECT_EQ(PreferencesRoot::FindOrCreatePreferencesRoot(project), root);
    // The 15 is the sum from above: 1 root, 3 domain containers, 9 table containers and 2
    // reference sets.
    EXPECT_EQ(project->GetIdSpace()->GetCount(), objectsBefore + 15) << "found again, nothing made";
    {
        // A second tree would hang under nothing and be saved with the project.
        const ExpectedReports second(QZ::Report::Kind::Precondition,
                                     "projectPreferencesRootAssoc (project) == ODB::NullRef");
        // Creating a root where one exists is reported and returns the existing root, so the
        // caller still gets a usable one.
        EXPECT_EQ(PreferencesRoot::CreatePreferencesRoot(project), root);
    }
    EXPECT_EQ(PreferencesRoot::FindPreferencesRoot(project), root) << "a second root does not replace it";
    EXPECT_EQ(project->GetIdSpace()->GetCount(), objectsBefore + 15) << "nothing made beside the tree";
    const ODB::Ref<DomainContainer> ducts = PreferencesRoot::GetDomainContainer(root, Domain::Duct);
    const ODB::Ref<PreferenceTableContainer> segments = DomainContainer::GetSegmentPreferenceContainer(ducts);
    // Calling Init again on a filled container must neither replace its parts nor add objects.
    DomainContainer::Init(ducts, project->GetIdSpace());
    EXPECT_EQ(DomainContainer::GetSegmentPreferenceContainer(ducts), segments);
    EXPECT_EQ(project->GetIdSpace()->GetCount(), objectsBefore + 15) << "a filled container stays as it is";
    project->Close();
}

TEST(PreferenceTree, TablesAreEqualByNameAndTheValidRowsOfEachShape) {
    const TreeProject project;
    const auto container = project.Segments(Domain::Pipe);
    const auto base = AddPipeTable(container, "Steel", {15, 20});

    // Has the name and the valid rows of the base table, but differs by its flag and, below, by a
    // blank row.
    const auto sameRows = AddPipeTable(container, "Steel", {15, 20});
    sameRows->SetClientCreated(true);
    ODB::DynamicCast<PipeSegmentTable>(
        PreferenceTable::GetShapedPreferenceTable(sameRows, PreferenceTableShape::Circular))
        ->AddEntry();  // a blank row, which is not valid
    // Differs from the base table by the case of one letter.
    const auto otherName = AddPipeTable(container, "steel", {15, 20});
    const auto otherRows = AddPipeTable(container, "Steel", {15, 25});
    // The added rectangular table has no rows, yet its presence alone makes the tables unequal.
    const auto withRectangular = AddPipeTable(container, "Steel", {15, 20});
    PreferenceTable::Connect(withRectangular, ODB::New<PipeSegmentTable>(PreferenceTableShape::Rectangular));
    // Rows of another class with the same keys and sizes.
    const auto otherClass = AddTable<MEPPreferences::DuctCircularSegmentTable>(
        container, "Steel",
        {MEPPreferences::DuctCircularSegmentDNTableEntry(15, 0.003, ""),
         MEPPreferences::DuctCircularSegmentDNTableEntry(20, 0.003, "")});

    EXPECT_TRUE(*base == *sameRows) << "flags and invalid rows do not count";
    EXPECT_TRUE(*base != *otherName) << "names compare exactly";
    EXPECT_TRUE(*base != *otherRows);
    EXPECT_TRUE(*base != *withRectangular);
    // Keys and sizes agree here, so the difference lies in the class of the rows. It is checked
    // from both sides, as a comparison led by one operand's rows could be lopsided.
    EXPECT_TRUE(*base != *otherClass);
    EXPECT_TRUE(*otherClass != *base);

    // The lookup by name is exact as well: "steel" is found because one table above bears that
    // name, and "STEEL" is not. Reconciliation with a server is looser and treats names that
    // differ by case as a clash.
    EXPECT_TRUE(PreferenceTableContainer::ContainsPreferenceTableWithName(container, "steel"));
    EXPECT_FALSE(PreferenceTableContainer::ContainsPreferenceTableWithName(container, "STEEL"));
}

TEST(PreferenceTree, ConnectingATableGivesItAnIdAndMovesItFromItsContainer) {
    const TreeProject project;
    // The helper has already connected the table to the segment container, which is where its id
    // comes from.
    const auto table = AddPipeTable(project.Segments(Domain::Pipe), "Steel", {15});
    EXPECT_TRUE(table.HasId());
    EXPECT_EQ(table.GetIdSpace(), &project.Space());
    const ODB::Id id = table.GetId();
    // Connecting to a second container needs no disconnect first; the table leaves the segment
    // container by itself.
    EXPECT_EQ(PreferenceTableContainer::Connect(project.Elbows(Domain::Pipe), table), QZ::NoError);
    EXPECT_EQ(PreferenceTableContainer::GetPreferenceTableContainer(table), project.Elbows(Domain::Pipe));
    EXPECT_TRUE(Names(project.Segments(Domain::Pipe)).empty());
    // The id outlives the move, so whatever refers to the table by id still finds it.
    EXPECT_EQ(table.GetId(), id);
}

TEST(ReferenceSet, EntriesStandInAscendingOrderAndAreFoundByPositionAndId) {
    const TreeProject project;
    const ODB::Ref<ReferenceSet> set = project.Set(Domain::Pipe);
    // Added out of order on purpose, so the ascending result comes from the set and not from the
    // calls.
    for (const UInt32 id : {25U, 15U, 20U}) {
        AddEntry(set, id);
    }
    EXPECT_EQ(Ids(set), (std::vector<UInt32>{15, 20, 25}));
    EXPECT_EQ(PreferenceUtils::FindIndexOfReferenceId(set, 25), 2U);
    // An id that is not in the set gives the largest UInt32 value, which must be tested for before
    // the result is used as a position.
    EXPECT_EQ(PreferenceUtils::FindIndexOfReferenceId(set, 30), 0xFFFFFFFFU);
    EXPECT_EQ(ReferenceSet::GetTableEntry(set, 1)->GetReferenceId(), 20U);
    {
        // With three entries the last position is 2, so 3 is reported and answered with a null
        // reference.
        const ExpectedReports outside(QZ::Report::Kind::Precondition,
                                      "index >= 0 && index < entries.GetSize ()");
        EXPECT_TRUE(ReferenceSet::GetTableEntry(set, 3).IsNull());
    }
    // Changing an id places the entry anew.
    ReferenceSet::GetTableEntry(set, 0)->SetReferenceId(30);
    // The first entry changed from 15 to 30 and moved from the front to the end.
    EXPECT_EQ(Ids(set), (std::vector<UInt32>{20, 25, 30}));

    // This entry belongs to no set, so Contains can find it only by its value, not by its
    // identity.
    ReferenceTableEntry local(20);
    local.SetClientCreated(true);
    EXPECT_TRUE(local.IsEqual(ReferenceTableEntry(20))) << "the flag does not count";
    EXPECT_TRUE(set->Contains(local));
}

TEST(ReferenceSet, UnifyAddsTheMissingIdsOfASetOfTheSameName) {
    const TreeProject target;
    const TreeProject source;
    for (const UInt32 id : {15U, 20U}) {
        AddEntry(target.Set(Domain::Pipe), id);
    }
    for (const UInt32 id : {20U, 25U}) {
        AddEntry(source.Set(Domain::Pipe), id);
    }
    // With different names Unify leaves the target as it is, although 25 is missing there.
    source.Set(Domain::Pipe)->SetName("Other");
    target.Set(Domain::Pipe)->Unify(source.Set(Domain::Pipe));
    EXPECT_EQ(Ids(target.Set(Domain::Pipe)), (std::vector<UInt32>{15, 20}));

    source.Set(Domain::Pipe)->SetName("DN");
    // The names now agree: 20 is present already and is not doubled, and 25 is added.
    target.Set(Domain::Pipe)->Unify(source.Set(Domain::Pipe));
    EXPECT_EQ(Ids(target.Set(Domain::Pipe)), (std::vector<UInt32>{15, 20, 25}));
    EXPECT_EQ(Ids(source.Set(Domain::Pipe)), (std::vector<UInt32>{20, 25}));
    // Position 2 is the added 25. It must be an object of its own in the target's id space, as the
    // source keeps its entry.
    const auto added = ReferenceSet::GetTableEntry(target.Set(Domain::Pipe), 2);
    EXPECT_EQ(added.GetIdSpace(), &target.Space()) << "the copy belongs to the target project";
    // The names are equal by now, but the target holds 15 and the source does not; Unify works in
    // one direction.
    EXPECT_FALSE(target.Set(Domain::Pipe)->IsEqual(*source.Set(Domain::Pipe)));
}
