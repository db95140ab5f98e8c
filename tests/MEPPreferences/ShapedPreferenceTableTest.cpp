/*
 * Exercises the shaped table through its pipe, duct and simple variants: rows sorted by key with
 * one row per key, edits that move or refuse a row, comparing and merging, and the XML, binary and
 * shared-project forms. Pipe and PipeTable build the input, and DNs shows the resulting row order.
 * Where a warning is expected, an ExpectedReports object is set up before the call that raises it,
 * and the checks after the call show what the table kept. The sample files are opened by relative
 * path, so the tests must run from the directory that holds examples/Tables.
 */
#include <clocale>
#include <fstream>
#include <locale>
#include <sstream>

#include <gtest/gtest.h>

#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ObjectDatabase/DynamicObject.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "ShapedPreferenceTableT.hpp"
#include "SharedProjects/IsolatedState.hpp"
#include "Support/Host/ExpectedReports.hpp"

using namespace MEPPreferences;

namespace {

// The answer of SetTableEntry when it refuses a row or gets an index past the end.
constexpr UInt32 NoIndex = IShapedPreferenceTable::NoIndex;

// Takes the diameter before the wall thickness, the reverse of the row's constructor, so that a
// test may leave the thickness at 3 mm. Sizes are in metres.
PipeSegmentDNTableEntry Pipe(UInt32 dn, double diameter, double wallThickness = 0.003) {
    return PipeSegmentDNTableEntry(dn, wallThickness, diameter, "");
}

/// A circular pipe table holding the rows in the order given, each placed by key.
PipeSegmentTable PipeTable(std::initializer_list<PipeSegmentDNTableEntry> rows) {
    PipeSegmentTable table(PreferenceTableShape::Circular);
    for (const PipeSegmentDNTableEntry& row : rows) {
        // The returned index is dropped, so a repeated key in the list goes unnoticed and the
        // table ends up with fewer rows than were given.
        table.AddEntry(row);
    }
    return table;
}

// Lists the keys in table order. Blank rows are included and show as 0.
std::vector<UInt32> DNs(const PipeSegmentTable& table) {
    std::vector<UInt32> dns;
    for (const PipeSegmentDNTableEntry& row : table.GetTableEntries()) {
        dns.push_back(row.GetDN());
    }
    return dns;
}

// A file that cannot be opened gives an empty text and no error here. The failure then appears in
// the XML read that follows.
std::string ReadFile(const char* path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The shaped table of the first table in one container section of a sample file.
template <class Table>
QZ::ErrorCode ReadSampleTable(const char* path, std::string_view container, Table& table) {
    QZ::XMLIChannel ix(ReadFile(path));
    if (QZ::Failed(ix.ReadStartElement("PreferenceTables"))) {
        return ix.GetStatus();
    }
    QZ::UniString next;
    // The token is looked at without being consumed, since the wanted container is opened by name
    // below. Other containers are opened and closed at once, their tables unread. If none matches,
    // the loop ends at a token that starts no element, and opening the container fails.
    while (ix.GetNextToken(next) == QZ::XMLToken::StartElement && next.ToUtf8() != container) {
        ix.ReadStartElement(next.ToUtf8());
        ix.ReadEndElement(next.ToUtf8());
    }
    QZ::UniString name;
    QZ::Guid guid;
    // The steps run in document order, and the name and Guid have to be read to get to the shaped
    // table behind them. The closing elements stay unread, as the channel is dropped afterwards.
    return QZ::FirstError([&] { return ix.ReadStartElement(container); },
                          [&] { return ix.ReadStartElement("PreferenceTable"); },
                          [&] { return ix.ReadXML("Name", name); }, [&] { return ix.ReadXML("Guid", guid); },
                          [&] { return table.ReadXML(ix); });
}

// Returns a string of its own, because the channel that holds the text ends with the call.
template <class Table>
std::string WrittenXML(const Table& table) {
    QZ::XMLOChannel ox;
    EXPECT_EQ(table.WriteXML(ox), QZ::NoError);
    return std::string(ox.GetText());
}

/// Decimal commas for the C++ streams of the process while it lives.
class CommaNumbers : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One character of value 3, which means groups of three digits: a stream with this facet
    // prints 1234.5 as 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

// Swaps the global locale on construction and puts the former one back on destruction. Streams
// created in between start with the decimal comma; those that exist already keep their locale.
class DecimalCommaLocale {
public:
    // The facet starts with a reference count of zero, so the locale owns it and deletes it with
    // its last copy. std::locale::global returns the locale it replaces, which is kept for the
    // destructor.
    DecimalCommaLocale()
        : previous(std::locale::global(std::locale(std::locale::classic(), new CommaNumbers))) {}
    // A copy would restore the former locale a second time, at the end of its own life.
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
    ~DecimalCommaLocale() { std::locale::global(previous); }

private:
    std::locale previous;
};

}  // namespace

TEST(ShapedPreferenceTable, AddEntryKeepsKeyOrderAndTheFirstRowOfAKey) {
    PipeSegmentTable table;
    EXPECT_EQ(table.AddEntry(Pipe(50, 0.0603)), 0U);
    EXPECT_EQ(table.AddEntry(Pipe(100, 0.1143)), 1U) << "larger than all: appended";
    EXPECT_EQ(table.AddEntry(Pipe(15, 0.0213)), 0U) << "smaller than all: first";
    // Inserting 15 moved the row of DN 50 from index 0 to 1, so 1 is the answer for the second 50.
    EXPECT_EQ(table.AddEntry(Pipe(50, 0.999, 0.01)), 1U) << "present key: its index";
    EXPECT_EQ(DNs(table), (std::vector<UInt32>{15, 50, 100}));
    EXPECT_DOUBLE_EQ(table.GetTableEntry(1).GetDiameter(), 0.0603) << "the present row keeps its values";

    // Branch rows are ordered by DN, then by DN2. The table holds (80, 200), (100, 80), and (100,
    // 50) goes between them at index 1.
    PipeBranchTable tees;
    tees.AddEntry(PipeBranchDNTableEntry(100, 80));
    tees.AddEntry(PipeBranchDNTableEntry(80, 200));
    EXPECT_EQ(tees.AddEntry(PipeBranchDNTableEntry(100, 50)), 1U);
}

// The search passes the rows that are smaller than the new one and compares keys at the row where
// it stops. With 0.500004 stored, 0.5 stops there, lies within the key tolerance and gets index 0
// without a new row. With 0.5 stored, 0.500004 passes it and is appended, although the two differ
// by the same 4e-6.
TEST(ShapedPreferenceTable, SimpleRowsStopAtTheFirstRowNotSmaller) {
    SimpleTable lower;
    lower.AddEntry(SimpleTableEntry(0.500004, ""));
    EXPECT_EQ(lower.AddEntry(SimpleTableEntry(0.5, "")), 0U);
    EXPECT_EQ(lower.GetEntryCount(), 1U);

    SimpleTable higher;
    higher.AddEntry(SimpleTableEntry(0.5, ""));
    EXPECT_EQ(higher.AddEntry(SimpleTableEntry(0.500004, "")), 1U);
    EXPECT_EQ(higher.GetEntryCount(), 2U);
}

TEST(ShapedPreferenceTable, BlankRowsAreAppendedAndDeletedAsInvalid) {
    PipeSegmentTable table = PipeTable({Pipe(15, 0.0213), Pipe(20, 0.0269)});
    // The result tells whether a row was removed, so a table of valid rows answers false, as does
    // the empty table at the end.
    EXPECT_FALSE(table.DeleteInvalidRows());
    // Without a row given, a blank one goes to the end whatever the key order; by its DN of 0 it
    // would have to come first.
    EXPECT_EQ(table.AddEntry(), 2U);
    EXPECT_EQ(table.GetValidEntryCount(), 2U);
    EXPECT_TRUE(table.DeleteInvalidRows());
    EXPECT_EQ(DNs(table), (std::vector<UInt32>{15, 20}));
    EXPECT_FALSE(PipeSegmentTable().DeleteInvalidRows());
}

// The returned index is the row's place after the move, counted without its old position. For {15,
// 25, 32}, changing row 0 to DN 40 leaves {25, 32}, and 40 lands at index 2.
TEST(ShapedPreferenceTable, SetTableEntryMovesTheRowToItsKeyOrRefusesAClash) {
    struct Case {
        UInt32 index;
        UInt32 newDN;
        UInt32 expected;
        std::vector<UInt32> dns;
    };
    const Case cases[] = {
        {1, 25, 1, {15, 25, 32}},        // own key: overwritten in place
        {1, 32, NoIndex, {15, 25, 32}},  // key of another row: refused
        {2, 20, 1, {15, 20, 25}},        // new key: moves down
        {0, 40, 2, {25, 32, 40}},        // new key: moves up
    };
    for (const Case& c : cases) {
        // Built anew for each case, since a successful edit changes the rows.
        PipeSegmentTable table = PipeTable({Pipe(15, 0.0213), Pipe(25, 0.0337), Pipe(32, 0.0424)});
        EXPECT_EQ(table.SetTableEntry(c.index, Pipe(c.newDN, 0.05)), c.expected)
            << c.index << " to " << c.newDN;
        EXPECT_EQ(DNs(table), c.dns) << c.index << " to " << c.newDN;
    }
    // The cases above look at keys alone. This one shows that writing to the row's own key
    // replaces its values, where AddEntry would keep the present ones.
    PipeSegmentTable table = PipeTable({Pipe(15, 0.0213)});
    table.SetTableEntry(0, Pipe(15, 0.022));
    EXPECT_DOUBLE_EQ(table.GetTableEntry(0).GetDiameter(), 0.022);
}

TEST(ShapedPreferenceTable, AnIndexPastTheEndIsReportedAndChangesNothing) {
    PipeSegmentTable table = PipeTable({Pipe(15, 0.0213)});
    {
        // Two reports, one from each call below. The braces end this expectation before the
        // reading calls, which quote a different condition.
        const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition,
                                                "index < Get (mTableContent).GetSize ()", 2);
        EXPECT_EQ(table.SetTableEntry(1, Pipe(20, 0.0269)), NoIndex);
        table.DeleteEntry(1);
    }
    EXPECT_EQ(DNs(table), (std::vector<UInt32>{15}));
    const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition, "index < tableContent.GetSize ()",
                                            2);
    // Reading past the end still yields a row: a blank one with DN 0, which is not valid.
    EXPECT_FALSE(table.GetEntry(7).IsValid());
    EXPECT_EQ(table.GetTableEntry(1).GetDN(), 0U);
}

TEST(ShapedPreferenceTable, EqualityComparesShapeAndValidRowsOnly) {
    PipeSegmentTable table = PipeTable({Pipe(15, 0.0213), Pipe(20, 0.0269)});
    // The second diameter is off by 9e-6 m, which the tolerance accepts, and the blank row added
    // next does not count. The 0.027 further down is off by 1e-4 m and makes the tables unequal.
    PipeSegmentTable withBlank = PipeTable({Pipe(15, 0.0213), Pipe(20, 0.026909)});
    withBlank.AddEntry();
    EXPECT_TRUE(table == withBlank);

    PipeSegmentTable rectangular = table;
    rectangular.SetShape(PreferenceTableShape::Rectangular);
    EXPECT_TRUE(table != rectangular);
    EXPECT_TRUE(table != PipeTable({Pipe(15, 0.0213), Pipe(20, 0.027)}));
    EXPECT_TRUE(table != PipeTable({Pipe(15, 0.0213)}));

    // A table of another kind is unequal, even with the same keys and sizes.
    DuctCircularSegmentTable ducts(PreferenceTableShape::Circular);
    // Compared in both directions, as the answer must not depend on which table stands on the
    // left.
    EXPECT_TRUE(PipeSegmentTable(PreferenceTableShape::Circular) != ducts);
    EXPECT_TRUE(ducts != PipeSegmentTable(PreferenceTableShape::Circular));
}

TEST(ShapedPreferenceTable, MergeCopiesIntoAnEmptyTableAndAddsOnlyNewKeysOtherwise) {
    PipeSegmentTable source = PipeTable({Pipe(20, 0.0269), Pipe(25, 0.0337)});
    source.AddEntry();
    PipeSegmentTable empty(PreferenceTableShape::Circular);
    empty.Merge(source);
    EXPECT_EQ(DNs(empty), (std::vector<UInt32>{20, 25, 0})) << "copied as it is, blank row included";

    // DN 25 is in both tables with different diameters, 0.034 here and 0.0337 in the source, so
    // the check below can tell whose row remained.
    PipeSegmentTable target = PipeTable({Pipe(25, 0.034), Pipe(32, 0.0424)});
    target.DeleteInvalidRows();
    // Takes the blank row out of the source, so that the merge into a filled table is about keys
    // alone.
    source.DeleteInvalidRows();
    target.Merge(source);
    EXPECT_EQ(DNs(target), (std::vector<UInt32>{20, 25, 32}));
    EXPECT_DOUBLE_EQ(target.GetTableEntry(1).GetDiameter(), 0.034) << "a present key keeps its row";

    // The shape is compared even when the target is empty: nothing is copied from a circular table
    // into a rectangular one.
    PipeSegmentTable rectangular(PreferenceTableShape::Rectangular);
    rectangular.Merge(source);
    EXPECT_EQ(rectangular.GetEntryCount(), 0U);

    PipeElbowTable elbows(PreferenceTableShape::Circular);
    elbows.Merge(source);
    EXPECT_EQ(elbows.GetEntryCount(), 0U) << "a table of another kind merges nothing";
}

TEST(ShapedPreferenceTable, CopiesCarryTheFieldsButNoId) {
    ODB::IdSpace space;
    ODB::Ref<PipeSegmentTable> table = ODB::New<PipeSegmentTable>(PreferenceTableShape::Circular);
    table->AddEntry(Pipe(15, 0.0213));
    table->SetClientCreated(true);
    // The original gets an id first; otherwise a copy without one would prove nothing.
    ASSERT_EQ(table.GenerateId(&space), QZ::NoError);

    const QZ::Owner<QZ::Object> clone = table->Clone();
    const auto* copy = dynamic_cast<const PipeSegmentTable*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->HasId());
    EXPECT_TRUE(copy->IsClientCreated());
    EXPECT_TRUE(*copy == *table);
    // Deleted while the id space it was registered in still lives.
    table->Delete();
}

TEST(ShapedPreferenceTable, TheSampleTablesSurviveExportAndImport) {
    PipeSegmentTable pipes;
    ASSERT_EQ(ReadSampleTable("examples/Tables/PipeTables.xml", "SegmentTables", pipes), QZ::NoError);
    ASSERT_EQ(pipes.GetValidEntryCount(), 9U);
    EXPECT_EQ(pipes.GetShape(), PreferenceTableShape::Circular);
    EXPECT_EQ(pipes.GetTableEntry(0).GetDN(), 15U);
    EXPECT_DOUBLE_EQ(pipes.GetTableEntry(0).GetDiameter(), 0.0213);
    EXPECT_EQ(pipes.GetTableEntry(8).GetDN(), 100U);
    EXPECT_DOUBLE_EQ(pipes.GetTableEntry(8).GetDiameter(), 0.1143);

    DuctElbowTable bends;
    ASSERT_EQ(ReadSampleTable("examples/Tables/DuctTables.xml", "ElbowTables", bends), QZ::NoError);
    ASSERT_EQ(bends.GetValidEntryCount(), 9U);
    EXPECT_DOUBLE_EQ(bends.GetTableEntry(5).GetDiameter(), 0.315);

    DuctBranchTable tees;
    ASSERT_EQ(ReadSampleTable("examples/Tables/DuctTables.xml", "BranchTables", tees), QZ::NoError);
    EXPECT_EQ(tees.GetValidEntryCount(), 9U);

    for (bool decimalComma : {false, true}) {
        SCOPED_TRACE(decimalComma ? "decimal-comma locale" : "classic locale");
        // Holds the locale switch in the second pass alone and undoes it at the end of the loop
        // body, so both export and import run under it. std::in_place builds the object inside the
        // Optional, as it cannot be copied.
        const QZ::Optional<DecimalCommaLocale> locale =
            decimalComma ? QZ::Optional<DecimalCommaLocale>(std::in_place) : std::nullopt;
        const std::string text = WrittenXML(pipes);
        // 0.0213 m times 1000, with a decimal point in both passes. Under the comma locale, a
        // number formatted by a plain stream would read 21,3.
        EXPECT_NE(text.find("<Diameter>21.3</Diameter>"), std::string::npos);
        PipeSegmentTable imported;
        QZ::XMLIChannel ix(text);
        ASSERT_EQ(imported.ReadXML(ix), QZ::NoError);
        EXPECT_TRUE(imported == pipes);
    }
}

TEST(ShapedPreferenceTable, ImportSortsRowsAndKeepsTheFirstOfAKey) {
    // The rows come as 200, 100, 200. The import places 100 before the first 200 and drops the
    // second 200, whose thickness of 0.6 mm would otherwise show as 0.0006 in the last check.
    const std::string text =
        "<ShapedTable_DuctCircularSegmentDNTableEntry><Shape>Circular</Shape>"
        "<DuctCircularSegmentDNTableEntry><SegmentDNTableEntry><DN>200</DN><WallThickness>0.5</WallThickness>"
        "<Diameter>200</Diameter><Description>first</Description></SegmentDNTableEntry>"
        "</DuctCircularSegmentDNTableEntry>"
        "<DuctCircularSegmentDNTableEntry><SegmentDNTableEntry><DN>100</DN><WallThickness>0.5</WallThickness>"
        "<Diameter>100</Diameter><Description/></SegmentDNTableEntry></DuctCircularSegmentDNTableEntry>"
        "<DuctCircularSegmentDNTableEntry><SegmentDNTableEntry><DN>200</DN><WallThickness>0.6</WallThickness>"
        "<Diameter>200</Diameter><Description>second</Description></SegmentDNTableEntry>"
        "</DuctCircularSegmentDNTableEntry></ShapedTable_DuctCircularSegmentDNTableEntry>";
    DuctCircularSegmentTable table;
    QZ::XMLIChannel ix(text);
    ASSERT_EQ(table.ReadXML(ix), QZ::NoError);
    ASSERT_EQ(table.GetEntryCount(), 2U);
    EXPECT_EQ(table.GetTableEntry(0).GetDN(), 100U);
    EXPECT_EQ(table.GetTableEntry(1).GetDescription(), QZ::UniString("first"));
    EXPECT_DOUBLE_EQ(table.GetTableEntry(1).GetWallThickness(), 0.0005);
}

// The comparison is case-sensitive, and a text that is not recognised gives Circular without
// failing the read. The elements hold no rows, which makes a complete, empty table.
TEST(ShapedPreferenceTable, OnlyTheExactTextNamesTheRectangularShape) {
    const std::pair<const char*, PreferenceTableShape> cases[] = {
        {"Rectangular", PreferenceTableShape::Rectangular},
        {"rectangular", PreferenceTableShape::Circular},
        {"Oval", PreferenceTableShape::Circular},
        {"Circular", PreferenceTableShape::Circular},
    };
    for (const auto& [text, shape] : cases) {
        PipeElbowTable table;
        const std::string xml = std::string("<ShapedTable_PipeElbowDNTableEntry><Shape>") + text +
                                "</Shape></ShapedTable_PipeElbowDNTableEntry>";
        QZ::XMLIChannel ix(xml);
        ASSERT_EQ(table.ReadXML(ix), QZ::NoError) << text;
        EXPECT_EQ(table.GetShape(), shape) << text;
    }
}

// The text equals that of an empty table, so a blank row leaves no trace in the export, not even
// an empty element.
TEST(ShapedPreferenceTable, ExportWritesOnlyTheShapeAndTheValidRows) {
    PipeSegmentTable table(PreferenceTableShape::Circular);
    table.AddEntry();
    EXPECT_EQ(WrittenXML(table), WrittenXML(PipeSegmentTable(PreferenceTableShape::Circular)));
}

TEST(ShapedPreferenceTable, BadInputFailsAndLeavesTheTable) {
    const std::string elbowRow =
        "<PipeElbowDNTableEntry><DN>50</DN><Diameter>60.3</Diameter><Radius>76</Radius><Description/>"
        "</PipeElbowDNTableEntry>";
    const std::string segmentRow =
        "<PipeSegmentDNTableEntry><SegmentDNTableEntry><DN>65</DN><WallThickness>2.9</WallThickness>"
        "<Diameter>76.1</Diameter><Description/></SegmentDNTableEntry></PipeSegmentDNTableEntry>";
    const std::string badNumber =
        "<PipeSegmentDNTableEntry><SegmentDNTableEntry><DN>80</DN><WallThickness>3,2</WallThickness>"
        "<Diameter>88.9</Diameter><Description/></SegmentDNTableEntry></PipeSegmentDNTableEntry>";
    // Names the shape the target table does not have, so a shape taken over before the failure
    // would be noticed.
    const std::string open = "<ShapedTable_PipeSegmentDNTableEntry><Shape>Rectangular</Shape>";
    const std::string close = "</ShapedTable_PipeSegmentDNTableEntry>";
    struct Case {
        const char* what;
        std::string text;
        // Parts of the reports in the order they arise, from the place of the failure outwards
        // through the callers that pass it on.
        std::vector<const char*> warnings;
    };
    // Three of the texts put a good row of DN 65 before the bad part, so a reader that filled the
    // table as it went would leave that row behind. The malformed text already fails at the
    // table's own start element, as its single warning shows.
    const Case cases[] = {
        {"malformed",
         open + segmentRow + "<PipeSegmentDNTableEntry>" + close,
         {"ix.ReadStartElement (GetXMLTag ()"}},
        {"a number that is none",
         open + segmentRow + badNumber + close,
         {"ix.ReadXML (XMLTag_WallThickness", "SegmentDNTableEntry::ReadXML (ix)",
          "preferenceTableEntry.ReadXML"}},
        {"a row of another kind",
         open + segmentRow + elbowRow + close,
         {"ix.ReadStartElement (XMLTag_PipeSegmentDNTableEntry)", "preferenceTableEntry.ReadXML"}},
        {"another table's element",
         "<ShapedTable_PipeElbowDNTableEntry><Shape>Circular</Shape>" + elbowRow +
             "</ShapedTable_PipeElbowDNTableEntry>",
         {"ix.ReadStartElement (GetXMLTag ()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PipeSegmentTable table = PipeTable({Pipe(15, 0.0213)});
        const PipeSegmentTable before = table;
        // The number of warnings differs by case, so the expectations are kept in a vector that
        // lives until after the read.
        std::vector<QZ::Owner<Testing::ExpectedReports>> expected;
        for (const char* warning : c.warnings) {
            expected.push_back(
                std::make_unique<Testing::ExpectedReports>(QZ::Report::Kind::Warning, warning));
        }
        QZ::XMLIChannel ix(c.text);
        EXPECT_TRUE(QZ::Failed(table.ReadXML(ix)));
        EXPECT_EQ(table.GetShape(), PreferenceTableShape::Circular);
        EXPECT_TRUE(table == before);
        // Counted separately, because equality ignores blank rows and would miss one left behind.
        EXPECT_EQ(table.GetEntryCount(), 1U);
    }
}

TEST(ShapedPreferenceTable, AFailingOutputChannelIsReported) {
    const PipeSegmentTable table = PipeTable({Pipe(15, 0.0213), Pipe(20, 0.0269)});
    {
        const Testing::ExpectedReports opening(QZ::Report::Kind::Warning,
                                               "ox.WriteStartElement (GetXMLTag ())");
        // Ten characters are too few for the table's opening tag, so the write fails at its first
        // step.
        QZ::XMLOChannel ox(10);
        EXPECT_EQ(table.WriteXML(ox), QZ::ErrorCode::WriteFailed);
    }
    // Everything fits but the end of the table's element, which is written on the way out.
    QZ::XMLOChannel ox(WrittenXML(table).size() - 1);
    EXPECT_EQ(table.WriteXML(ox), QZ::ErrorCode::WriteFailed);
}

TEST(ShapedPreferenceTable, AStoredRowCountBoundsNothing) {
    QZ::OChannel oc;
    // Claims 4294967280 rows and stores one. The reader must not set memory aside by this number;
    // it fails at the second row, whose frame is missing.
    oc.Write(UInt32{0xFFFFFFF0});
    Pipe(15, 0.0213).Write(oc);
    QZ::Array<PipeSegmentDNTableEntry> rows{Pipe(100, 0.1143)};
    QZ::IChannel ic(oc.GetBytes());
    const Testing::ExpectedReports frame(QZ::Report::Kind::Warning, "frame.GetStatus ()");
    EXPECT_TRUE(QZ::Failed(ODB::GetFieldType<QZ::Array<PipeSegmentDNTableEntry>>()->Read(ic, &rows)));
    EXPECT_TRUE(rows.empty());
}

TEST(ShapedPreferenceTable, TheServersStateReplacesTheFieldsAndEndsClientCreation) {
    PipeSegmentTable server = PipeTable({Pipe(15, 0.0213), Pipe(20, 0.0269)});
    // Set on the server's side too, so the cleared flag at the end comes from reading the state
    // and not from a value of the server.
    server.SetClientCreated(true);
    // The state as the shared-project layer keeps it.
    QZ::OChannel oc;
    ASSERT_EQ(JZ::WriteIsolatedState(server, oc), QZ::NoError);

    // Differs from the server in shape and rows, so the final comparison shows that both were
    // replaced.
    PipeSegmentTable client(PreferenceTableShape::Rectangular);
    client.SetClientCreated(true);
    {
        // A state cut short changes nothing.
        const Testing::ExpectedReports failed(QZ::Report::Kind::Warning, "JZ::ReadIsolatedState");
        const Testing::ExpectedReports row(QZ::Report::Kind::Warning, "frame.GetStatus ()");
        // Half of the state ends inside the data. The full read below takes a new channel that
        // starts again at the first byte.
        QZ::IChannel shortened(oc.GetBytes().first(oc.GetBytes().size() / 2));
        EXPECT_TRUE(QZ::Failed(client.ReadJZIsolatedState(shortened)));
        EXPECT_TRUE(client.IsClientCreated());
        EXPECT_EQ(client.GetEntryCount(), 0U);
    }
    QZ::IChannel ic(oc.GetBytes());
    ASSERT_EQ(client.ReadJZIsolatedState(ic), QZ::NoError);
    EXPECT_FALSE(client.IsClientCreated());
    EXPECT_TRUE(client == server);
}
