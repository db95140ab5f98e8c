/*
 * Saves a small project and loads it back, from bytes in memory and from a file on disk. SetUp
 * builds the project, Saved turns it into bytes, and the tests load these into a second database
 * and compare it with the first. Old data is produced by saving with a shortened class history,
 * and bad data by damaging good bytes, with Crc32 supplying a matching checksum where the damage
 * has to get past that check. The failure tests load into or save from the fixture's own project
 * and then verify that it, or the file, is unchanged.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "ObjectDatabase/Database.hpp"
#include "host/ObjectDatabase/TestClasses.hpp"

using Testing::Node;
using Testing::Part;

namespace {

// A fixed id lets RootOf find the root in the original project and in a reopened one alike.
const ODB::Id RootId(QZ::Guid("{0F0E0D0C-0B0A-0908-0706-050403020100}"));

/// A project of a root node that owns three parts in order, one of which owns a detail and one refers to
/// another; the root also uses an unowned part without an id and has a link that is not saved.
class ProjectFileTest : public testing::Test {
protected:
    // The ASSERT macros leave the function with a plain return, which a constructor does not
    // allow, so this has to stay in SetUp.
    void SetUp() override {
        const ODB::Ref<Node> root = ODB::New<Node>();
        root->SetLabel("root");
        ASSERT_EQ(project.GetIdSpace().SetId(*root, RootId), QZ::NoError);
        // The lengths are neither rising nor falling, so a list that came back sorted would not
        // pass for connection order. Binary floating point holds all three exactly, which permits
        // comparison with ==.
        const double lengths[] = {2.5, 0.25, 4.0};
        QZ::Array<ODB::Ref<Part>> parts;
        for (double length : lengths) {
            parts.push_back(ODB::New<Part>());
            parts.back()->SetField(Part::length, length);
            Testing::ownedParts.Connect(root, parts.back());
        }
        // One part gets its own count while the others keep the initial 7, so a reader that
        // dropped the field would be noticed.
        parts[1]->SetField(Part::count, 3);
        parts[2]->SetField(Part::partner, parts[0]);
        const ODB::Ref<Node> partDetail = ODB::New<Node>();
        partDetail->SetLabel("detail");
        Testing::detail.Connect(parts[0], partDetail);
        const ODB::Ref<Part> used = ODB::New<Part>();
        used->SetField(Part::length, 9.0);
        Testing::usedParts.Connect(root, used);
        // The detail is saved in any case through its owner. After loading, both ends of this link
        // therefore exist, and a missing link can be put down to its being transient.
        Testing::transientLink.Connect(root, ODB::Ref<Node>(partDetail));
        ASSERT_EQ(project.Add(root), QZ::NoError);
        // Adding the root gives ids to what it owns as well: root, three parts and the detail make
        // 5. The used part is linked but not owned, so it gets none.
        ASSERT_EQ(project.GetIdSpace().GetCount(), 5u);
    }

    static ODB::Ref<Node> RootOf(ODB::Database& database) {
        return ODB::DynamicCast<Node>(database.GetIdSpace().Find(RootId));
    }

    // A function that returns a value cannot use ASSERT, so a failed save is recorded here and the
    // test goes on with whatever bytes there are.
    static QZ::Bytes Saved(const ODB::Database& database, const ODB::SaveOptions& options = {}) {
        QZ::Bytes bytes;
        const QZ::ErrorStatus status = database.SaveToBytes(bytes, options);
        EXPECT_TRUE(status.IsOk()) << status.GetMessage();
        return bytes;
    }

    ODB::Database project;
};

QZ::Array<double> LengthsOf(const ODB::RefList<Part>& parts) {
    QZ::Array<double> lengths;
    for (const ODB::Ref<Part>& part : parts) {
        lengths.push_back(part->GetLength());
    }
    return lengths;
}

/// The CRC-32 of a file's header and body, for making files whose checksum holds.
UInt32 Crc32(std::span<const UInt8> header, std::span<const UInt8> body) {
    // Header and body are run through as one stream, starting from all ones and inverted at the
    // end, as CRC-32 requires. Restarting for the second span would give another sum.
    UInt32 crc = 0xFFFFFFFF;
    for (std::span<const UInt8> bytes : {header, body}) {
        for (UInt8 byte : bytes) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit) {
                // The subtraction makes a mask from the lowest bit: 1 gives 0xFFFFFFFF, so the
                // polynomial is applied, and 0 gives 0, so the value is merely shifted.
                crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
            }
        }
    }
    return ~crc;
}

// The checksum fills the last four bytes of the header, 20 to 23. It covers bytes 0 to 19 and
// everything from 24 on, but not itself.
constexpr std::size_t HeaderSize = 24;
constexpr std::size_t ChecksumAt = 20;

}  // namespace

TEST_F(ProjectFileTest, AProjectReadsBackAsItWasSaved) {
    ODB::Database reopened;
    const QZ::ErrorStatus status = reopened.LoadFromBytes(Saved(project));
    ASSERT_TRUE(status.IsOk()) << status.GetMessage();

    EXPECT_EQ(reopened.GetIdSpace().GetCount(), 5u);
    const ODB::Ref<Node> root = RootOf(reopened);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetLabel(), QZ::UniString("root"));
    const ODB::RefList<Part> parts = Testing::ownedParts.GetRights(root);
    ASSERT_EQ(LengthsOf(parts), (QZ::Array<double>{2.5, 0.25, 4.0}));
    EXPECT_EQ(parts[1]->GetField(Part::count), 3);
    EXPECT_EQ(parts[0]->GetField(Part::count), 7);
    EXPECT_TRUE(parts[2]->GetField(Part::partner) == parts[0]);
    EXPECT_EQ(Testing::detail(parts[0])->GetLabel(), QZ::UniString("detail"));

    // The unowned part was saved because the root links to it; the transient link was not.
    const ODB::RefList<Part> used = Testing::usedParts.GetRights(root);
    ASSERT_EQ(used.GetSize(), 1u);
    EXPECT_EQ(used[0]->GetLength(), 9.0);
    // Being saved does not give an object an id; it comes back without one, just as it was.
    EXPECT_FALSE(used[0]->HasId());
    EXPECT_TRUE(Testing::transientLink(root) == ODB::NullRef);

    // The reference field points at the reopened part, so only the others equal their originals.
    for (const ODB::Ref<Part>& part : {parts[0], parts[1]}) {
        // Ids travel with the file, so the counterpart in the original project can be looked up
        // directly.
        const ODB::Ref<Part> original = ODB::DynamicCast<Part>(project.GetIdSpace().Find(part->GetId()));
        ASSERT_TRUE(original);
        EXPECT_TRUE(part->HasEqualFields(*original));
    }
    // Besides the contents, this demands that saving is repeatable: the same project must yield
    // the same bytes, whichever database holds it.
    EXPECT_EQ(Saved(reopened), Saved(project));
}

TEST_F(ProjectFileTest, OldDataGetsItsNewFieldsAndKeepsItsDeletedOnes) {
    // Part is written as it stood after three history steps: its base class, length and width. The
    // bytes hold a width but no count or partner.
    const ODB::SaveOptions asBeforeCount{{{&Part::dynamicClass, Part::StepsWithWidth}}};
    ODB::Database reopened;
    const QZ::ErrorStatus status = reopened.LoadFromBytes(Saved(project, asBeforeCount));
    ASSERT_TRUE(status.IsOk()) << status.GetMessage();

    const ODB::RefList<Part> parts = Testing::ownedParts.GetRights(RootOf(reopened));
    ASSERT_EQ(LengthsOf(parts), (QZ::Array<double>{2.5, 0.25, 4.0}));
    for (const ODB::Ref<Part>& part : parts) {
        // Old data carried the deleted width at its initial value; the count is worked out from it.
        const double* width =
            Part::dynamicClass.GetDeletedField(*part, ODB::DeletedField<double, 0>("width"));
        ASSERT_NE(width, nullptr);
        EXPECT_EQ(*width, 0.5);
        // All three parts get 5, even the one whose count is 3 in the project, because that 3 was
        // never written. Part::CalculateNewField derives it from the width: 0.5 * 10 = 5.
        EXPECT_EQ(part->GetField(Part::count), 5);
        EXPECT_TRUE(part->GetField(Part::partner) == ODB::NullRef);
        // Asking for a kept field under the wrong type throws, while a field that is not there
        // gives null.
        EXPECT_THROW(Part::dynamicClass.GetDeletedField(*part, ODB::DeletedField<Int32, 0>("width")),
                     ODB::DynamicClass::FieldPropertyConversionError);
    }
    // The root is a plain Node, and its class never had a width.
    EXPECT_EQ(Part::dynamicClass.GetDeletedField(*RootOf(project), "width"), nullptr);

    // Copies carry the deleted values with the fields; an object that never read old data has none.
    Part copy(*parts[0]);
    Part assigned;
    EXPECT_EQ(Part::dynamicClass.GetDeletedField(assigned, "width"), nullptr);
    // The null result just above proves that the width found afterwards came with the assignment.
    assigned = copy;
    for (const Part* part : {&copy, &assigned}) {
        const double* width =
            Part::dynamicClass.GetDeletedField(*part, ODB::DeletedField<double, 0>("width"));
        ASSERT_NE(width, nullptr);
        EXPECT_EQ(*width, 0.5);
    }
}

TEST_F(ProjectFileTest, ABadFileIsRefusedAndTheOpenProjectStaysAsItWas) {
    const QZ::Bytes good = Saved(project);
    QZ::Array<QZ::Pair<std::string, QZ::Bytes>> files;
    // The cuts fall at the borders of the format: nothing at all, inside the header, one byte
    // short of it, a header without a body, half the file, and one byte short of the whole.
    for (std::size_t length :
         {std::size_t{0}, std::size_t{10}, HeaderSize - 1, HeaderSize, good.size() / 2, good.size() - 1}) {
        files.emplace_back("truncated to " + std::to_string(length),
                           QZ::Bytes(good.begin(), good.begin() + length));
    }
    // XOR with a value other than zero changes the byte whatever it was, so no entry equals the
    // good file. There is one full copy per byte, so time and memory grow with the square of the
    // file size; the project should stay small.
    for (std::size_t at = 0; at < good.size(); ++at) {
        QZ::Bytes changed = good;
        changed[at] ^= 0x5A;
        files.emplace_back("byte " + std::to_string(at) + " changed", changed);
    }
    const std::string text = "<?xml version=\"1.0\"?><project/>";
    files.emplace_back("a foreign file", QZ::Bytes(text.begin(), text.end()));
    {
        // The first frame claims more than the whole body, and the checksum agrees.
        QZ::Bytes longFrame = good;
        // The size of the whole file exceeds the body by the 24 header bytes, so the claim cannot
        // be met.
        const UInt32 claimed = static_cast<UInt32>(good.size());
        std::memcpy(&longFrame[HeaderSize + 2], &claimed, sizeof claimed);
        // The sum is taken after the length was overwritten. Without a matching checksum the file
        // would be refused for that reason and the length would not be put to the test.
        const UInt32 crc =
            Crc32(std::span(longFrame).first(ChecksumAt), std::span(longFrame).subspan(HeaderSize));
        std::memcpy(&longFrame[ChecksumAt], &crc, sizeof crc);
        files.emplace_back("a frame longer than its parent", longFrame);
    }

    const QZ::Bytes before = Saved(project);
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        // Loading goes into the project that is already filled, so a reader that cleared or
        // altered it before finding the damage would show up in the checks after the loop.
        const QZ::ErrorStatus status = project.LoadFromBytes(bytes);
        EXPECT_FALSE(status.IsOk());
        EXPECT_FALSE(status.GetMessage().IsEmpty());
    }
    EXPECT_EQ(project.GetIdSpace().GetCount(), 5u);
    EXPECT_EQ(RootOf(project)->GetLabel(), QZ::UniString("root"));
    EXPECT_EQ(Saved(project), before);
}

TEST_F(ProjectFileTest, AFileIsReplacedOnlyByASaveThatSucceeds) {
    // The test has a folder to itself, because it later counts the entries to detect leftovers.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ProjectFileTest";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "project.bin";
    ASSERT_TRUE(project.Save(path).IsOk());

    ODB::Database reopened;
    const QZ::ErrorStatus opened = reopened.Open(path);
    ASSERT_TRUE(opened.IsOk()) << opened.GetMessage();
    EXPECT_EQ(reopened.GetIdSpace().GetCount(), 5u);
    const auto sizeBefore = std::filesystem::file_size(path);

    RootOf(project)->SetLabel("changed");
    // The new label tells the two states apart, and the fragile value gives the save something
    // that fails while it is being written.
    RootOf(project)->SetField(Node::fragile, Testing::Fragile{1});
    Testing::Fragile::failWriting = true;
    const QZ::ErrorStatus failed = project.Save(path);
    // The flag is static and shared by all Fragile values, so it must be cleared before anything
    // else is saved.
    Testing::Fragile::failWriting = false;
    // The code set by Fragile::Write has to come through the whole save unchanged.
    EXPECT_EQ(failed.GetCode(), QZ::ErrorCode::WriteFailed);

    ODB::Database old;
    ASSERT_TRUE(old.Open(path).IsOk());
    EXPECT_EQ(RootOf(old)->GetLabel(), QZ::UniString("root"));
    EXPECT_EQ(std::filesystem::file_size(path), sizeBefore);
    // One entry means that the failed save left no partial file beside project.bin.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);

    const QZ::ErrorStatus missing = old.Open(folder / "missing.bin");
    EXPECT_FALSE(missing.IsOk());
    std::filesystem::remove_all(folder);
}
