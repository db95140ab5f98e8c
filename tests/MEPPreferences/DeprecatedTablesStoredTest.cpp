/*
 * Builds a project with one old table and one legacy reference set, saves it to bytes, loads these
 * into a second database and compares what is found there. Objects are looked up by the ids they
 * had in the first project, so the original references are still needed after the reload.
 */
#include <gtest/gtest.h>

#include "DeprecatedShapedPreferenceTable.hpp"
#include "DomainContainer.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/Database.hpp"
#include "ObjectDatabase/DynamicObject.hpp"
#include "PreferenceTable.hpp"

using namespace MEPPreferences;

// Projects of an earlier layout hold tables of plain lengths and a whole preference table as the reference
// set of a domain. Nothing makes them any more, but they load and save as they are.
TEST(DeprecatedTablesStored, OldTablesAndTheLegacyReferenceSetSurviveSavingAndOpening) {
    // The association is looked up by its id, and the lookup can give null, hence the check before
    // the first use.
    const QZ::Guid legacyLink("{7F6DFBAB-7AE0-4FB2-B9C0-E640EBF49D06}");
    const ODB::Association* legacy = ODB::Association::Find(ODB::Id(legacyLink));
    ASSERT_NE(legacy, nullptr);

    ODB::Database project;
    const ODB::Ref<PreferenceTable> owner = ODB::New<PreferenceTable>(QZ::UniString("lengths"));
    const ODB::Ref<DeprecatedShapedPreferenceTable> lengths = ODB::New<DeprecatedShapedPreferenceTable>();
    lengths->SetShape(PreferenceTableShape::Circular);
    lengths->SetClientCreated(true);
    // Added in descending order, yet expected back ascending: 0.1 with its description comes
    // first.
    lengths->AddEntry(0.2, "wide");
    lengths->AddEntry(0.1, "narrow");
    ASSERT_EQ(DeprecatedShapedPreferenceTable::Connect(owner, lengths, &project.GetIdSpace()), QZ::NoError);
    ASSERT_EQ(project.Add(owner), QZ::NoError);

    const ODB::Ref<DomainContainer> container = ODB::New<DomainContainer>();
    const ODB::Ref<PreferenceTable> referenceSet = ODB::New<PreferenceTable>(QZ::UniString("reference"));
    // The reference set is never added to the project itself; it has to be saved through its link
    // to the container.
    ASSERT_EQ(legacy->ConnectObjects(container.Get(), referenceSet.Get()), QZ::NoError);
    ASSERT_EQ(project.Add(container), QZ::NoError);
    ASSERT_TRUE(GetReferenceSet(container) == referenceSet);

    QZ::Bytes bytes;
    ASSERT_TRUE(project.SaveToBytes(bytes).IsOk());
    ODB::Database reopened;
    const QZ::ErrorStatus opened = reopened.LoadFromBytes(bytes);
    ASSERT_TRUE(opened.IsOk()) << opened.GetMessage();

    const auto readOwner = ODB::DynamicCast<PreferenceTable>(reopened.GetIdSpace().Find(owner->GetId()));
    ASSERT_TRUE(readOwner);
    const auto tables = DeprecatedShapedPreferenceTable::GetDeprecatedShapedPreferenceTables(readOwner);
    ASSERT_EQ(tables.size(), 1U);
    EXPECT_EQ(tables[0]->GetShape(), PreferenceTableShape::Circular);
    EXPECT_TRUE(tables[0]->IsClientCreated());
    ASSERT_EQ(tables[0]->GetTableEntries().size(), 2U);
    // An exact comparison: the value must come back without any rounding on the way.
    EXPECT_EQ(tables[0]->GetTableEntries()[0].GetValue(), 0.1);
    EXPECT_EQ(tables[0]->GetTableEntries()[0].GetDescription(), QZ::UniString("narrow"));
    EXPECT_EQ(tables[0]->GetTableEntries()[1].GetValue(), 0.2);
    // Loading must leave the old table as it is, without making a shaped preference table from it.
    EXPECT_TRUE(PreferenceTable::GetShapedPreferenceTables(readOwner).empty()) << "not converted";

    const auto readContainer =
        ODB::DynamicCast<DomainContainer>(reopened.GetIdSpace().Find(container->GetId()));
    ASSERT_TRUE(readContainer);
    const ODB::Ref<PreferenceTable> readSet = GetReferenceSet(readContainer);
    ASSERT_FALSE(readSet.IsNull());
    EXPECT_EQ(readSet->GetName(), QZ::UniString("reference"));
}
