/*
 * Checks the identity of library parts and how a set of libraries finds them. An id consists of a
 * main guid, a revision and a name; two parts with the same main guid are revisions of one
 * another. The tests cover storing and restoring ids, lookup by id, by name and by owning library,
 * the refusal of unusable ids, and swapping the default set.
 */
#include <gtest/gtest.h>

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "Support/Host/ExpectedReports.hpp"

namespace {

const QZ::Guid BendGuid("{0D1C5A3E-7B42-4C9F-8E61-2A9B4F70C3D5}");
const QZ::Guid TeeGuid("{9A4E27B1-3C58-4F0D-B6E2-71D8C5A9034F}");
const QZ::Guid FirstRevision("{11111111-2222-4333-8444-555555555555}");
const QZ::Guid SecondRevision("{66666666-7777-4888-9999-AAAAAAAAAAAA}");

// The parts made here differ in their ids alone; all have the same single default parameter.
LM::LibPart MakePart(const QZ::Guid& main, const QZ::Guid& revision, const char* name) {
    KPS::Parameters defaults;
    defaults.AddNumber("A", 1.0);
    return {LM::LibPartId(main, revision, name), defaults, nullptr};
}

}  // namespace

TEST(LibPartIdTest, AnIdKeepsItsPartsInBothForms) {
    const LM::LibPartId id(BendGuid, FirstRevision, "Duct Bend");
    QZ::OChannel oc;
    ASSERT_EQ(id.Write(oc), QZ::NoError);
    QZ::IChannel ic(oc.GetBytes());
    LM::LibPartId read;
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_EQ(read, id);

    // The second form stores named entries instead of a byte stream.
    QZ::ObjectState os;
    ASSERT_EQ(id.Store(os), QZ::NoError);
    LM::LibPartId restored;
    ASSERT_EQ(restored.Restore(os), QZ::NoError);
    EXPECT_EQ(restored, id);
    // The state already holds an id from the first call, and a second one is refused rather than
    // written over it.
    EXPECT_EQ(id.Store(os), QZ::ErrorCode::BadParameter);

    // The revision is left out. Restore must notice this before it changes its object, which is
    // why the earlier value is expected to survive.
    QZ::ObjectState partial;
    partial.Add("mainGuid", BendGuid);
    partial.Add("name", "Duct Bend");
    EXPECT_EQ(restored.Restore(partial), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(restored, id);

    EXPECT_NE(LM::LibPartId(BendGuid, SecondRevision, "Duct Bend"), id);
    EXPECT_NE(LM::LibPartId(BendGuid, FirstRevision, "Renamed"), id);
    EXPECT_TRUE(LM::LibPartId().IsNull());
}

TEST(LibrarySetTest, PartsAreFoundByIdByNameAndByLibrary) {
    LM::LibrarySet set;
    LM::LoadedLibrary& stock = set.AddLibrary("Stock");
    // The reference to the first library has to stay valid while a second is added; its address is
    // compared near the end.
    LM::LoadedLibrary& office = set.AddLibrary("Office");
    const LM::LibPart* bend = stock.AddLibPart(MakePart(BendGuid, FirstRevision, "Duct Bend"));
    const LM::LibPart* newerBend = office.AddLibPart(MakePart(BendGuid, SecondRevision, "Duct Bend"));
    const LM::LibPart* tee = office.AddLibPart(MakePart(TeeGuid, FirstRevision, "Duct Tee"));
    for (int more = 0; more < 40; ++more) {  // the first parts keep their addresses
        stock.AddLibPart(MakePart(QZ::Guid::Generate(), FirstRevision, "Filler"));
    }
    ASSERT_NE(bend, nullptr);
    EXPECT_EQ(bend->GetName(), QZ::UniString("Duct Bend"));
    EXPECT_EQ(bend->GetOwnUnID(), QZ::UnID(BendGuid, FirstRevision));

    EXPECT_EQ(set.GetLibPart(LM::LibPartId(BendGuid, FirstRevision, "Duct Bend")), bend);
    // An exact revision is preferred, even though it stands in the library added later. The name
    // left empty in the request does not get in the way.
    EXPECT_EQ(set.GetLibPart(LM::LibPartId(BendGuid, SecondRevision, "")), newerBend);
    EXPECT_EQ(set.GetLibPart(LM::LibPartId(BendGuid, QZ::Guid::Generate(), "")),
              bend);  // any revision will do
    // The main guid decides: a matching name and revision do not help when it is unknown.
    EXPECT_EQ(set.GetLibPart(LM::LibPartId(QZ::Guid::Generate(), FirstRevision, "Duct Bend")), nullptr);
    EXPECT_EQ(set.GetLibPart(LM::LibPartId()), nullptr);

    EXPECT_EQ(set.Name2LibPart("Duct Tee"), tee);
    // Both libraries have a part of this name, and the one from the library added first is
    // returned.
    EXPECT_EQ(set.Name2LibPart("Duct Bend"), bend);
    // Names are compared with regard to case.
    EXPECT_EQ(set.Name2LibPart("duct tee"), nullptr);

    EXPECT_EQ(set.GetLibraryOfLibPart(tee)->GetName(), QZ::UniString("Office"));
    EXPECT_EQ(set.GetLibraryOfLibPart(bend), &stock);
    EXPECT_EQ(set.GetLibraryOfLibPart(nullptr), nullptr);
    // This part has the same id as the tee but is not stored in a library. Ownership goes by the
    // object itself, not by an equal id.
    const LM::LibPart stray = MakePart(TeeGuid, FirstRevision, "Duct Tee");
    EXPECT_EQ(set.GetLibraryOfLibPart(&stray), nullptr);
    EXPECT_EQ(set.GetLibraryCount(), 2u);
}

TEST(LibrarySetTest, ALibraryHoldsEachIdOnce) {
    LM::LoadedLibrary library("Stock");
    ASSERT_NE(library.AddLibPart(MakePart(BendGuid, FirstRevision, "Duct Bend")), nullptr);
    // The expectation must stand before the two refused calls, as each of them reports a broken
    // precondition.
    const Testing::ExpectedReports refused(QZ::Report::Kind::Precondition, "", 2);
    EXPECT_EQ(library.AddLibPart(MakePart(BendGuid, FirstRevision, "Duct Bend")), nullptr);
    // The main guid is null here, so the part is refused although it duplicates nothing.
    EXPECT_EQ(library.AddLibPart(MakePart(QZ::NULLGuid, FirstRevision, "Nameless")), nullptr);
    EXPECT_EQ(library.GetLibPartCount(), 1u);
}

TEST(LibrarySetTest, TheDefaultSetCanBeReplaced) {
    const auto first = std::make_shared<LM::LibrarySet>();
    // The call returns the set that was in place. Keeping it makes it possible to put it back, so
    // that later tests do not meet the empty set made here.
    const QZ::Ref<const LM::LibrarySet> before = LM::SetDefaultLibrarySet(first);
    EXPECT_EQ(LM::GetDefaultLibrarySet(), first.get());
    // Restoring hands back the replaced set in the same way, which shows that it was really the
    // one installed.
    EXPECT_EQ(LM::SetDefaultLibrarySet(before), first);
    EXPECT_EQ(LM::GetDefaultLibrarySet(), before.get());
}
