/*
 * Compares hand-laid bytes with what the row classes write and read, so a changed layout shows as
 * a byte difference even where a round trip would still agree with itself. The helpers build
 * nested frames from the innermost outwards, and CurrentLayouts pairs such bytes with a filled row
 * and a blank one of the same class. The first test runs that list through Write and Read. The
 * next two send whole tables through the field type of the table content, and the last one limits
 * an XML channel to one character less than a row needs.
 */
#include <functional>

#include <gtest/gtest.h>

#include "Foundation/XMLOChannel.hpp"
#include "MEPPreferences/RowBytes.hpp"
#include "ObjectDatabase/DynamicObject.hpp"
#include "ShapedPreferenceTableT.hpp"
#include "Support/Host/ExpectedReports.hpp"

using namespace MEPPreferences;
using Testing::RowBytes;

namespace {

// Puts the parts side by side without a frame around them, unlike RowBytes::Frame. A stored table
// has this form: row count, rows, then the next field.
QZ::Bytes Join(std::initializer_list<QZ::Bytes> parts) {
    QZ::Bytes joined;
    for (const QZ::Bytes& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// Returns a copy of the bytes, as the channel ends with the call. A failed Write is recorded as a
// test failure, yet the bytes are still returned.
QZ::Bytes Written(const TableEntryBase& row) {
    QZ::OChannel oc;
    EXPECT_EQ(row.Write(oc), QZ::NoError);
    return {oc.GetBytes().begin(), oc.GetBytes().end()};
}

// The parameter type sets the stored form: a literal such as 3 goes out as a UInt32, not as an
// int.
QZ::Bytes U32(UInt32 value) {
    return RowBytes::Values(value);
}

// Descriptions are stored as UniString, so the literal is converted before it reaches the channel.
QZ::Bytes Text(const char* text) {
    return RowBytes::Values(QZ::UniString(text));
}

/// The frames that every DN row starts with: DN, and DN and DN2.
QZ::Bytes DNFrame(UInt32 dn) {
    return RowBytes::Frame(1, {U32(dn)});
}

QZ::Bytes DoubleDNFrame(UInt32 dn, UInt32 dn2) {
    return RowBytes::Frame(1, {DNFrame(dn), U32(dn2)});
}

// The diameter is stored before the wall thickness, while the pipe row's constructor takes them
// the other way round: (25, 0.0032, 0.0337) is stored as 25, 0.0337, 0.0032.
QZ::Bytes SegmentFrame(UInt32 dn, double diameter, double wallThickness, const char* description) {
    return RowBytes::Frame(1, {DNFrame(dn), RowBytes::Values(diameter, wallThickness), Text(description)});
}

// Derives the diameter from the DN as the duct row does: DN 160 gives 160 / 1000.0 = 0.16 m.
QZ::Bytes DuctSegmentRowV3(UInt32 dn, double wallThickness) {
    return RowBytes::Frame(3, {SegmentFrame(dn, dn / 1000.0, wallThickness, "")});
}

// Holds factories rather than rows, so that a test gets a fresh object of the concrete class
// behind the base pointer.
struct StoredRow {
    const char* what;
    std::function<QZ::Owner<TableEntryBase>()> blank;
    std::function<QZ::Owner<TableEntryBase>()> expected;
    QZ::Bytes bytes;  // laid out field by field, frame by frame, in the current version
};

// Frames nest as the classes do, with the leaf's version outermost. Transitions go one level
// deeper than branches, because their length or angle follows in a frame of its own around the
// shared diameters and description. Duct rows are built without diameters where the DN gives them:
// the elbow of DN 200 stores 0.2 ahead of its radius.
std::vector<StoredRow> CurrentLayouts() {
    return {
        {"simple", [] { return std::make_unique<SimpleTableEntry>(); },
         [] { return std::make_unique<SimpleTableEntry>(0.125, "a length"); },
         RowBytes::Frame(1, {RowBytes::Values(0.125), Text("a length")})},
        {"reference", [] { return std::make_unique<DEPRECATED_ReferenceTableEntry>(); },
         [] { return std::make_unique<DEPRECATED_ReferenceTableEntry>(80); }, RowBytes::Frame(1, {U32(80)})},
        {"pipe segment, version 2", [] { return std::make_unique<PipeSegmentDNTableEntry>(); },
         [] { return std::make_unique<PipeSegmentDNTableEntry>(25, 0.0032, 0.0337, "DN 25"); },
         RowBytes::Frame(2, {SegmentFrame(25, 0.0337, 0.0032, "DN 25")})},
        {"duct segment, version 3", [] { return std::make_unique<DuctCircularSegmentDNTableEntry>(); },
         [] { return std::make_unique<DuctCircularSegmentDNTableEntry>(250, 0.0005, "spiral"); },
         RowBytes::Frame(3, {SegmentFrame(250, 0.25, 0.0005, "spiral")})},
        {"pipe elbow", [] { return std::make_unique<PipeElbowDNTableEntry>(); },
         [] { return std::make_unique<PipeElbowDNTableEntry>(50, 0.0603, 0.076, "3D"); },
         RowBytes::Frame(1,
                         {RowBytes::Frame(1, {DNFrame(50), RowBytes::Values(0.0603, 0.076), Text("3D")})})},
        {"duct elbow", [] { return std::make_unique<DuctElbowDNTableEntry>(); },
         [] { return std::make_unique<DuctElbowDNTableEntry>(200, 0.2, "R = D"); },
         RowBytes::Frame(1, {RowBytes::Frame(1, {DNFrame(200), RowBytes::Values(0.2, 0.2), Text("R = D")})})},
        {"pipe branch", [] { return std::make_unique<PipeBranchDNTableEntry>(); },
         [] {
             // Both DNs come first here, then the sizes in stored order. The transitions below
             // pair each DN with its diameter in the constructor, although the two DNs are stored
             // together.
             return std::make_unique<PipeBranchDNTableEntry>(50, 32, 0.0603, 0.0424, 0.128, 0.064, 0.032,
                                                             "tee");
         },
         RowBytes::Frame(
             1, {RowBytes::Frame(1, {DoubleDNFrame(50, 32),
                                     RowBytes::Values(0.0603, 0.0424, 0.128, 0.064, 0.032), Text("tee")})})},
        {"duct branch", [] { return std::make_unique<DuctBranchDNTableEntry>(); },
         [] { return std::make_unique<DuctBranchDNTableEntry>(315, 200, 0.515, 0.2575, 0.05, "tee"); },
         RowBytes::Frame(
             1, {RowBytes::Frame(1, {DoubleDNFrame(315, 200),
                                     RowBytes::Values(0.315, 0.2, 0.515, 0.2575, 0.05), Text("tee")})})},
        {"pipe transition", [] { return std::make_unique<PipeTransitionDNTableEntry>(); },
         [] { return std::make_unique<PipeTransitionDNTableEntry>(50, 0.0603, 40, 0.0483, 0.2, "reducer"); },
         RowBytes::Frame(
             1, {RowBytes::Frame(1, {RowBytes::Frame(1, {DoubleDNFrame(50, 40),
                                                         RowBytes::Values(0.0603, 0.0483), Text("reducer")}),
                                     RowBytes::Values(0.2)})})},
        {"duct transition", [] { return std::make_unique<DuctTransitionDNTableEntry>(); },
         [] { return std::make_unique<DuctTransitionDNTableEntry>(315, 0.315, 250, 0.25, 30.0, "cone"); },
         RowBytes::Frame(
             1, {RowBytes::Frame(1, {RowBytes::Frame(1, {DoubleDNFrame(315, 250),
                                                         RowBytes::Values(0.315, 0.25), Text("cone")}),
                                     RowBytes::Values(30.0)})})},
    };
}

/// The rows of a stored table, read through the field type of its content.
template <class Row>
QZ::ErrorCode ReadStoredRows(QZ::IChannel& ic, QZ::Array<Row>& rows) {
    // Uses the field type instead of a loop of its own, so the tests see how the table content
    // itself treats the row count and a failing row.
    return ODB::GetFieldType<QZ::Array<Row>>()->Read(ic, &rows);
}

}  // namespace

TEST(RowForms, EachRowClassReadsAndWritesItsStoredLayout) {
    for (const StoredRow& stored : CurrentLayouts()) {
        SCOPED_TRACE(stored.what);
        const QZ::Owner<TableEntryBase> expected = stored.expected();
        EXPECT_EQ(Written(*expected), stored.bytes);

        const QZ::Owner<TableEntryBase> read = stored.blank();
        QZ::IChannel ic(stored.bytes);
        ASSERT_EQ(read->Read(ic), QZ::NoError);
        // Left-over bytes would reveal a field that was not read. IsEqual could miss that for the
        // description, which it ignores.
        EXPECT_EQ(ic.GetRemaining(), 0U);
        EXPECT_TRUE(read->IsValid());
        EXPECT_TRUE(read->IsEqual(*expected, 0.0));
        // Written again, every field comes out as it was stored, the description included.
        EXPECT_EQ(Written(*read), stored.bytes);
    }
}

// The version belongs to the row's frame, not to the table, so one array may mix them. Versions 1
// and 2 hold the fields directly after the DN frame, version 3 wraps them in a segment frame.
TEST(RowForms, AStoredTableReadsRowsOfEveryVersion) {
    // Version 1 had no wall thickness, version 2 held it after the diameter.
    const QZ::Bytes stored =
        Join({U32(3), RowBytes::Frame(1, {DNFrame(100), RowBytes::Values(0.1), Text("")}),
              RowBytes::Frame(2, {DNFrame(125), RowBytes::Values(0.125, 0.0006), Text("")}),
              DuctSegmentRowV3(160, 0.0008)});
    QZ::Array<DuctCircularSegmentDNTableEntry> rows;
    QZ::IChannel ic(stored);
    ASSERT_EQ(ReadStoredRows(ic, rows), QZ::NoError);
    EXPECT_EQ(ic.GetRemaining(), 0U);
    ASSERT_EQ(rows.size(), 3U);
    // Nothing was stored for this row, so it gets the default of 0.001 m.
    EXPECT_DOUBLE_EQ(rows[0].GetWallThickness(), 0.001);
    EXPECT_DOUBLE_EQ(rows[1].GetWallThickness(), 0.0006);
    EXPECT_DOUBLE_EQ(rows[2].GetWallThickness(), 0.0008);
    EXPECT_DOUBLE_EQ(rows[2].GetDiameter(), 0.16);
}

TEST(RowForms, ARowOfAnUnknownVersionFailsTheLoadOfItsTable) {
    struct Case {
        const char* what;
        QZ::Bytes row;
        int leafWarnings;  // the leaf passes on what its segment part could not read
    };
    // One version above the current one in both places: the leaf is at 3, the segment frame inside
    // it at 1.
    const Case cases[] = {
        {"a newer leaf", RowBytes::Frame(4, {SegmentFrame(125, 0.125, 0.0006, "")}), 0},
        {"a newer segment inside the leaf",
         RowBytes::Frame(3, {RowBytes::Frame(2, {DNFrame(125), RowBytes::Values(0.125, 0.0006), Text("")})}),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Testing::ExpectedReports unsupported(QZ::Report::Kind::Warning, "Unsupported object version");
        const Testing::ExpectedReports leaf(QZ::Report::Kind::Warning, "SegmentDNTableEntry::Read (ic)",
                                            c.leafWarnings);
        // The unreadable row stands first, so that nothing after it may be taken for the next field.
        const QZ::Bytes stored = Join({U32(2), c.row, DuctSegmentRowV3(160, 0.0008), RowBytes::Values(true)});
        // Starts with a row in place, so the last check shows that a failed read empties the array
        // instead of keeping its former content.
        QZ::Array<DuctCircularSegmentDNTableEntry> rows{DuctCircularSegmentDNTableEntry(100, 0.0005, "")};
        QZ::IChannel ic(stored);
        EXPECT_TRUE(QZ::Failed(ReadStoredRows(ic, rows)));
        EXPECT_TRUE(QZ::Failed(ic.GetStatus())) << "the load must not go on with the next field";
        EXPECT_TRUE(rows.empty());
    }
}

TEST(RowForms, ARowsXMLElementThatCannotBeClosedFailsItsWrite) {
    const std::function<QZ::Owner<TableEntryBase>()> rows[] = {
        [] { return std::make_unique<SimpleTableEntry>(0.125, "a length"); },
        [] { return std::make_unique<DEPRECATED_ReferenceTableEntry>(80); },
        [] { return std::make_unique<PipeElbowDNTableEntry>(50, 0.0603, 0.076, "3D"); },
    };
    for (const auto& make : rows) {
        const QZ::Owner<TableEntryBase> row = make();
        SCOPED_TRACE(row->GetClassInfo()->GetName());
        // Measures the full text first, so the limit below follows from the row itself and not
        // from a length written into the test.
        QZ::XMLOChannel whole;
        ASSERT_EQ(row->WriteXML(whole), QZ::NoError);
        // Everything fits but the end of the row's element.
        QZ::XMLOChannel ox(whole.GetText().size() - 1);
        EXPECT_EQ(row->WriteXML(ox), QZ::ErrorCode::WriteFailed);
    }
}
