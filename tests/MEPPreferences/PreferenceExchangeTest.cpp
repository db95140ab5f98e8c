/*
 * Checks that preference tables and reference sets survive the way through XML and back, and what
 * is left behind when reading or writing fails. ImportDomain and ExportDomain handle a whole
 * domain document, driven by one shared list of sections, while the tests of a single section open
 * its element themselves and then hand the channel to ImportPreferenceTables. Snapshot records a
 * project's state, so that a failed import can be compared with the state before it. The tests
 * build their own TreeProject objects, but inside a test several imports may run on one project,
 * and then their order matters for the expected names.
 */
#include <functional>

#include <gtest/gtest.h>

#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PreferenceTreeSupport.hpp"
#include "PreferenceTreeUtils.hpp"
#include "Support/Host/ExpectedReports.hpp"

using namespace Testing;
using MEPPreferences::PreferenceTableShape;

namespace {

using Part = ODB::Ref<PreferenceTableContainer> (TreeProject::*)(Domain) const;

/// The sections of a domain's document, as in the sample files.
struct Section {
    // The element name, used both to recognise a section on import and to write it on export.
    std::string_view tag;
    // A pointer to a member function, so that one entry serves any project and domain through
    // (project.*part)(domain).
    Part part;
};
// The order here is the order of export. Import looks sections up by tag and so takes them in any
// order. Transitions have no entry: ExportDomain writes none.
constexpr Section Sections[] = {
    {"SegmentTables", &TreeProject::Segments},
    {"ElbowTables", &TreeProject::Elbows},
    {"BranchTables", &TreeProject::Branches},
};

// Reads sections until the first failure and returns its code. Nothing here takes back sections
// that were read before it, so the callers assert success before they look at the tables.
QZ::ErrorCode ImportDomain(const TreeProject& project, Domain domain, std::string_view text) {
    QZ::XMLIChannel ix(text);
    if (QZ::Failed(ix.ReadStartElement("PreferenceTables"))) {
        return ix.GetStatus();
    }
    QZ::UniString next;
    // The token is only looked at here: the start element is still unread when ReadStartElement
    // asks for it below. The loop ends at anything but a start element, and the closing
    // ReadEndElement then decides whether that was the proper end.
    while (ix.GetNextToken(next) == QZ::XMLToken::StartElement) {
        const auto* section = std::ranges::find(Sections, next.ToUtf8(), &Section::tag);
        if (section == std::end(Sections)) {
            return QZ::ErrorCode::BadParameter;
        }
        // The steps are lambdas, so a step runs only when FirstError calls it. Their order follows
        // the text: the start tag, the tables inside it, the end tag.
        if (const QZ::ErrorCode code = QZ::FirstError(
                [&] { return ix.ReadStartElement(section->tag); },
                [&] { return PreferenceUtils::ImportPreferenceTables((project.*section->part)(domain), ix); },
                [&] { return ix.ReadEndElement(section->tag); });
            QZ::Failed(code)) {
            return code;
        }
    }
    return ix.ReadEndElement("PreferenceTables");
}

// Writes the sections of one domain under a common root and returns the text as a string of its
// own, because the channel is gone when the function returns.
std::string ExportDomain(const TreeProject& project, Domain domain) {
    QZ::XMLOChannel ox;
    {
        // The inner block ends the root's lifetime, which closes its element before the status and
        // the text are taken. Without the block the text would lack the last end tag.
        const QZ::XMLTag root(ox, "PreferenceTables");
        for (const Section& section : Sections) {
            const QZ::XMLTag tag(ox, section.tag);
            // The empty filter writes all tables of the container. EXPECT is used because a fatal
            // ASSERT needs a function that returns void.
            EXPECT_EQ((project.*section.part)(domain)->WriteXML(ox, {}), QZ::NoError);
        }
    }
    EXPECT_EQ(ox.GetStatus(), QZ::NoError);
    return std::string(ox.GetText());
}

/// The project's tables as a whole: each container's names, ids and rows, and the reference set.
struct Snapshot {
    // One list per container, in the order segments, elbows, branches, transitions, so a table
    // that moved to another container is noticed.
    std::vector<std::vector<std::string>> names;
    // Flat over all four containers and parallel to rows: the table with ids[i] has the rows in
    // rows[i].
    std::vector<ODB::Id> ids;
    std::vector<std::vector<UInt32>> rows;
    std::vector<UInt32> referenceIds;
    // The count for the project's whole id space, not just this domain. It reveals an object that
    // a failed import created and left behind, even if no container lists it.
    UInt32 objects = 0;

    explicit Snapshot(const TreeProject& project, Domain domain) : objects(project.Space().GetCount()) {
        for (const Part part : {&TreeProject::Segments, &TreeProject::Elbows, &TreeProject::Branches,
                                &TreeProject::Transitions}) {
            names.push_back(Names((project.*part)(domain)));
            for (const auto& table : PreferenceTableContainer::GetPreferenceTables((project.*part)(domain))) {
                ids.push_back(table.GetId());
                rows.push_back(CircularDNs(table));
            }
        }
        referenceIds = Ids(project.Set(domain));
    }
    // Compares all fields in the order of their declaration, so a field added later takes part
    // without a change here.
    bool operator==(const Snapshot&) const = default;
};

// The keys expected from the sample files, in ascending order. They are compared as sequences,
// both with the rows of the segment table and with the ids of the reference set.
const std::vector<UInt32> DuctDNs = {100, 125, 160, 200, 250, 315, 400, 500, 630};
const std::vector<UInt32> PipeDNs = {15, 20, 25, 32, 40, 50, 65, 80, 100};

}  // namespace

// Imports a sample, exports it, and imports the export into a second project. Export and second
// import also run under a locale with a decimal comma, where number formatting that follows the
// locale would show.
TEST(PreferenceExchange, ADomainsTablesSurviveExportAndImportUnderEitherDecimalMark) {
    struct Case {
        const char* file;
        Domain domain;
        std::vector<std::string> names;
        const char* firstGuid;
        std::vector<UInt32> dns;
    };
    const Case cases[] = {
        {"examples/Tables/DuctTables.xml",
         Domain::Duct,
         {"Round spiral duct", "Round duct bends", "Round duct tees"},
         "6A0B1D5E-3C1F-4E62-9B0D-1F2A3B4C5D01",
         DuctDNs},
        {"examples/Tables/PipeTables.xml",
         Domain::Pipe,
         {"Steel pipe", "Steel elbows 3D", "Steel equal tees"},
         "7B1C2E6F-4D20-4F73-8C1E-2A3B4C5D6E01",
         PipeDNs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new project for each case: the ids of the file must be free for the check of the first
        // GUID to hold.
        const TreeProject original;
        ASSERT_EQ(ImportDomain(original, c.domain, ReadFile(c.file)), QZ::NoError);
        const auto segments = PreferenceTableContainer::GetPreferenceTables(original.Segments(c.domain));
        // Fatal, because the lines below index segments[0].
        ASSERT_EQ(segments.size(), 1U);
        EXPECT_EQ(segments[0].GetId().ToGuid(), QZ::Guid(c.firstGuid)) << "the file's id was free";
        EXPECT_TRUE(segments[0]->IsClientCreated());
        for (const auto& shaped : PreferenceTable::GetShapedPreferenceTables(segments[0])) {
            EXPECT_TRUE(shaped->IsClientCreated());
            EXPECT_EQ(shaped.GetIdSpace(), &original.Space());
        }
        EXPECT_EQ(CircularDNs(segments[0]), c.dns);
        EXPECT_EQ(Names(original.Elbows(c.domain)), std::vector<std::string>{c.names[1]});
        EXPECT_EQ(Names(original.Branches(c.domain)), std::vector<std::string>{c.names[2]});
        // The test adds no entries to the set itself, so these ids can only have come in with the
        // tables.
        EXPECT_EQ(Ids(original.Set(c.domain)), c.dns) << "the set holds the keys that the tables use";

        const std::string exported = ExportDomain(original, c.domain);
        std::string exportedWithCommas;
        {
            // The locale holds until the end of this block. The text in exported was written
            // before it, so the import below reads decimal points while commas are in force.
            const DecimalCommaLocale commas;
            exportedWithCommas = ExportDomain(original, c.domain);
            const TreeProject copy;
            ASSERT_EQ(ImportDomain(copy, c.domain, exported), QZ::NoError);
            for (const Part part : {&TreeProject::Segments, &TreeProject::Elbows, &TreeProject::Branches}) {
                const auto mine = PreferenceTableContainer::GetPreferenceTables((original.*part)(c.domain));
                const auto theirs = PreferenceTableContainer::GetPreferenceTables((copy.*part)(c.domain));
                ASSERT_EQ(theirs.size(), 1U);
                // The references are dereferenced to compare contents. The tables live in two
                // projects, so comparing the references themselves would tell nothing about the
                // rows.
                EXPECT_TRUE(*mine[0] == *theirs[0]) << mine[0]->GetName().ToUtf8();
                EXPECT_EQ(theirs[0].GetId(), mine[0].GetId());
            }
            EXPECT_EQ(Ids(copy.Set(c.domain)), c.dns);
        }
        // The texts must agree character for character: a diameter of 168.3 may not turn into
        // 168,3 under the comma locale.
        EXPECT_EQ(exportedWithCommas, exported);
    }
}

TEST(PreferenceExchange, TheFilterChoosesTheTablesThatAreWritten) {
    const TreeProject project;
    AddPipeTable(project.Segments(Domain::Pipe), "Steel", {15});
    AddPipeTable(project.Segments(Domain::Pipe), "Copper", {20});
    struct Case {
        std::vector<std::pair<const char*, bool>> filter;
        std::vector<std::string> written;
    };
    // An empty filter lets both tables through. Once it has entries, a table must be listed and
    // selected: Steel is listed with false and drops out, and with only Brass listed neither Steel
    // nor Copper is written.
    const Case cases[] = {
        {{}, {"Steel", "Copper"}},
        {{{"Steel", false}, {"Copper", true}}, {"Copper"}},
        {{{"Brass", true}}, {}},
    };
    for (const Case& c : cases) {
        PreferenceTableContainer::NameFilter filter;
        for (const auto& [name, selected] : c.filter) {
            filter.Add(QZ::UniString(name), selected);
        }
        QZ::XMLOChannel ox;
        {
            const QZ::XMLTag tag(ox, "SegmentTables");
            EXPECT_EQ(project.Segments(Domain::Pipe)->WriteXML(ox, filter), QZ::NoError);
        }
        // Reading the text into an empty project shows what was really written, without a
        // comparison of raw XML.
        const TreeProject reader;
        QZ::XMLIChannel ix(ox.GetText());
        // ImportPreferenceTables expects to stand inside the section, so the start element is
        // consumed first.
        ix.ReadStartElement("SegmentTables");
        EXPECT_EQ(PreferenceUtils::ImportPreferenceTables(reader.Segments(Domain::Pipe), ix), QZ::NoError);
        EXPECT_EQ(Names(reader.Segments(Domain::Pipe)), c.written);
    }
}

TEST(PreferenceExchange, AFailedImportLeavesTheProjectsTablesAsTheyWere) {
    // A good table before the bad one: nothing of the document may come in.
    const std::string good =
        "<PreferenceTable><Name>Copper</Name><Guid>00000000-0000-0000-0000-000000000000</Guid>"
        "<ShapedTable_PipeSegmentDNTableEntry><Shape>Circular</Shape>"
        "<PipeSegmentDNTableEntry><SegmentDNTableEntry><DN>150</DN><WallThickness>3</WallThickness>"
        "<Diameter>168.3</Diameter><Description/></SegmentDNTableEntry></PipeSegmentDNTableEntry>"
        "</ShapedTable_PipeSegmentDNTableEntry></PreferenceTable>";
    // Wraps the given size table in a table named Brass, so that the cases differ only in the part
    // that is wrong.
    const auto badTable = [](const std::string& shaped) {
        return "<PreferenceTable><Name>Brass</Name><Guid>00000000-0000-0000-0000-000000000000</Guid>" +
               shaped + "</PreferenceTable>";
    };
    struct Case {
        const char* what;
        std::string document;
        QZ::ErrorCode code;
        // Null where only the error code is checked. Otherwise the text must turn up as a warning
        // or as an assertion; either kind will do.
        const char* report;
    };
    // Each document starts with the good Copper table. Its DN of 150 is not among the sample's
    // pipe sizes, so a partial import would show in the reference set as well as in the names. An
    // unknown size table element gives BadParameter, the other faults ReadFailed.
    const Case cases[] = {
        {"malformed", "<SegmentTables>" + good + "<PreferenceTable><Name>Brass</Name>",
         QZ::ErrorCode::ReadFailed, nullptr},
        {"a number that is none",
         "<SegmentTables>" + good +
             badTable("<ShapedTable_PipeSegmentDNTableEntry><Shape>Circular</Shape><PipeSegmentDNTableEntry>"
                      "<SegmentDNTableEntry><DN>fifteen</DN><WallThickness>3</WallThickness>"
                      "<Diameter>21.3</Diameter><Description/></SegmentDNTableEntry>"
                      "</PipeSegmentDNTableEntry></ShapedTable_PipeSegmentDNTableEntry>") +
             "</SegmentTables>",
         QZ::ErrorCode::ReadFailed, "preferenceTableRef()->ReadXML (ix, idSpace)"},
        {"rows of the wrong kind",
         "<SegmentTables>" + good +
             badTable("<ShapedTable_PipeSegmentDNTableEntry><Shape>Circular</Shape><PipeElbowDNTableEntry>"
                      "<ElbowDNTableEntry><DN>15</DN><Diameter>21.3</Diameter><Radius>28.5</Radius>"
                      "<Description/></ElbowDNTableEntry></PipeElbowDNTableEntry>"
                      "</ShapedTable_PipeSegmentDNTableEntry>") +
             "</SegmentTables>",
         QZ::ErrorCode::ReadFailed, "preferenceTableRef()->ReadXML (ix, idSpace)"},
        {"a size table of no known kind",
         "<SegmentTables>" + good +
             badTable("<ShapedTable_DEPRECATED_ReferenceTableEntry><Shape>Circular</Shape>"
                      "</ShapedTable_DEPRECATED_ReferenceTableEntry>") +
             "</SegmentTables>",
         QZ::ErrorCode::BadParameter, "!shapedPreferenceTableRef.IsNull ()"},
    };
    // Filled once and shared by all cases. That works only because each failed import must leave
    // the project unchanged, so the one snapshot taken here serves for all of them.
    const TreeProject project;
    ASSERT_EQ(ImportDomain(project, Domain::Pipe, ReadFile("examples/Tables/PipeTables.xml")), QZ::NoError);
    const Snapshot before(project, Domain::Pipe);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QZ::XMLIChannel ix(c.document);
        ix.ReadStartElement("SegmentTables");
        // Collects from here on, after the section's start element has been read, so only reports
        // of the import itself are looked at.
        const CollectedReports reports;
        EXPECT_EQ(PreferenceUtils::ImportPreferenceTables(project.Segments(Domain::Pipe), ix), c.code);
        if (c.report != nullptr) {
            EXPECT_FALSE(reports.reports.empty());
            EXPECT_TRUE(reports.Has(QZ::Report::Kind::Warning, c.report) ||
                        reports.Has(QZ::Report::Kind::Assertion, c.report));
        }
        // Taken anew after each import, so a leftover is reported under the trace of the case that
        // caused it.
        EXPECT_TRUE(Snapshot(project, Domain::Pipe) == before);
    }
}

TEST(PreferenceExchange, ImportedTablesComeInOnceAndUnderNamesThatClashWithNone) {
    const TreeProject project;
    ASSERT_EQ(ImportDomain(project, Domain::Pipe, ReadFile("examples/Tables/PipeTables.xml")), QZ::NoError);
    // Builds the text of one table with a circular row per DN, the diameter equal to the DN. With
    // emptyRectangular set, a second size table without rows follows the circular one.
    const auto table = [](const char* name, std::initializer_list<UInt32> dns,
                          bool emptyRectangular = false) {
        std::string text = "<PreferenceTable><Name>" + std::string(name) +
                           "</Name><Guid>00000000-0000-0000-0000-000000000000</Guid>"
                           "<ShapedTable_PipeSegmentDNTableEntry><Shape>Circular</Shape>";
        for (const UInt32 dn : dns) {
            text += "<PipeSegmentDNTableEntry><SegmentDNTableEntry><DN>" + std::to_string(dn) +
                    "</DN><WallThickness>3</WallThickness><Diameter>" + std::to_string(dn) +
                    "</Diameter><Description/></SegmentDNTableEntry></PipeSegmentDNTableEntry>";
        }
        text += "</ShapedTable_PipeSegmentDNTableEntry>";
        if (emptyRectangular) {
            text +=
                "<ShapedTable_PipeSegmentDNTableEntry><Shape>Rectangular</Shape>"
                "</ShapedTable_PipeSegmentDNTableEntry>";
        }
        return text + "</PreferenceTable>";
    };
    // All calls import into the same project, so each one meets the tables that the earlier ones
    // brought in.
    const auto import = [&](const std::string& tables) {
        QZ::XMLIChannel ix("<SegmentTables>" + tables + "</SegmentTables>");
        ix.ReadStartElement("SegmentTables");
        return PreferenceUtils::ImportPreferenceTables(project.Segments(Domain::Pipe), ix);
    };
    const std::string steelPipe = ReadFile("examples/Tables/PipeTables.xml");
    // Cuts the first table out of the sample, both tags included. The second argument of substr is
    // a length, hence the subtraction: with the start tag at 40 and the end tag at 900, it is 900
    // + 18 - 40 = 878 characters.
    const std::string steelPipeTable = steelPipe.substr(steelPipe.find("<PreferenceTable>"),
                                                        steelPipe.find("</PreferenceTable>") +
                                                            std::string_view("</PreferenceTable>").size() -
                                                            steelPipe.find("<PreferenceTable>"));

    // The project's own table again, then one of the same name and other rows.
    ASSERT_EQ(import(steelPipeTable), QZ::NoError);
    // Still one table: a table equal to one in the project is dropped, not renamed.
    EXPECT_EQ(Names(project.Segments(Domain::Pipe)), (std::vector<std::string>{"Steel pipe"}));
    ASSERT_EQ(import(table("Steel pipe", {150, 200})), QZ::NoError);
    EXPECT_EQ(Names(project.Segments(Domain::Pipe)),
              (std::vector<std::string>{"Steel pipe", "Steel pipe (1)"}));

    // Twins in the document come in once; namesakes with other rows both come in, the later under the name.
    ASSERT_EQ(import(table("Copper", {12, 18}) + table("Copper", {12, 18}) + table("Brass", {10}) +
                     table("Brass", {8})),
              QZ::NoError);
    const auto tables = PreferenceTableContainer::GetPreferenceTables(project.Segments(Domain::Pipe));
    std::vector<std::pair<std::string, std::vector<UInt32>>> contents;
    for (const auto& t : tables) {
        contents.emplace_back(t->GetName().ToUtf8(), CircularDNs(t));
    }
    using Contents = std::vector<std::pair<std::string, std::vector<UInt32>>>;
    // A table already in the project keeps its name and the newcomer gets the number, as with
    // Steel pipe. Within one document it is the other way round: Brass with 10 comes first and
    // becomes Brass (1), while Brass with 8 keeps the plain name. The order of the document stays.
    EXPECT_EQ(contents, (Contents{{"Steel pipe", PipeDNs},
                                  {"Steel pipe (1)", {150, 200}},
                                  {"Copper", {12, 18}},
                                  {"Brass (1)", {10}},
                                  {"Brass", {8}}}));

    // A table with an empty size table is left out, the rest of the document is read.
    ASSERT_EQ(import(table("Tin", {6}, true) + table("Zinc", {4})), QZ::NoError);
    EXPECT_EQ(Names(project.Segments(Domain::Pipe)).back(), "Zinc");
    EXPECT_FALSE(
        PreferenceTableContainer::ContainsPreferenceTableWithName(project.Segments(Domain::Pipe), "Tin"));

    // The nine sizes of the sample, with 150 and 200, 12 and 18, 10 and 8, and 4 from Zinc sorted
    // in among them. The 6 is missing, because Tin was left out and may not leave its key behind.
    EXPECT_EQ(Ids(project.Set(Domain::Pipe)),
              (std::vector<UInt32>{4, 8, 10, 12, 15, 18, 20, 25, 32, 40, 50, 65, 80, 100, 150, 200}));
}

TEST(PreferenceExchange, AFailingOutputChannelGivesItsErrorAfterTheElementIsClosed) {
    const TreeProject project;
    AddPipeTable(project.Segments(Domain::Pipe), "Steel", {15, 20});
    AddPipeTable(project.Segments(Domain::Pipe), "Copper", {25});
    // The set needs entries of its own here, or the case that cuts at a ReferenceTableEntry would
    // find nothing to cut.
    for (const UInt32 id : {15U, 20U}) {
        AddEntry(project.Set(Domain::Pipe), id);
    }
    const auto writeTables = [&](QZ::XMLOChannel& ox) {
        return project.Segments(Domain::Pipe)->WriteXML(ox, {});
    };
    const auto writeSet = [&](QZ::XMLOChannel& ox) { return project.Set(Domain::Pipe)->WriteXML(ox); };
    struct Case {
        // A std::function, because the two lambdas have different types and must fit in one array.
        std::function<QZ::ErrorCode(QZ::XMLOChannel&)> write;
        const char* cutBefore;  // the channel is full just before the text's last occurrence
        // The expected warnings in the order they are raised, the innermost call first.
        std::vector<const char*> warnings;
    };
    // The cuts fall into the last element, so Steel and the entry for 15 are still written whole.
    // A failure at a table's end tag is reported once, by the container. At its start tag the
    // table warns first and the container after it. The end tag of the set itself raises no
    // warning, yet the error is returned.
    const Case cases[] = {
        {writeTables, "</PreferenceTable>", {"preferenceTableRef->WriteXML (ox)"}},
        {writeTables,
         "<PreferenceTable>",
         {"ox.WriteStartElement (\"PreferenceTable\")", "preferenceTableRef->WriteXML (ox)"}},
        {writeSet, "</ReferenceSet>", {}},
        {writeSet, "</ReferenceTableEntry>", {"referenceTableEntryRef->WriteXML (ox)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cutBefore);
        // A first run without a limit gives the full text, from which the cut is measured. Both
        // runs open the same Root element, or the offsets would not match.
        QZ::XMLOChannel full;
        {
            const QZ::XMLTag tag(full, "Root");
            ASSERT_EQ(c.write(full), QZ::NoError);
        }
        const std::size_t cut = std::string_view(full.GetText()).rfind(c.cutBefore);
        ASSERT_NE(cut, std::string_view::npos) << full.GetText();
        // The channel takes exactly the characters before the cut: if the last match starts at
        // offset 200, 200 characters fit and the tag itself does not.
        QZ::XMLOChannel ox(cut);
        const QZ::XMLTag tag(ox, "Root");
        const CollectedReports reports;
        EXPECT_EQ(c.write(ox), QZ::ErrorCode::WriteFailed);
        std::vector<std::string> warned;
        for (const QZ::Report& report : reports.reports) {
            EXPECT_EQ(report.kind, QZ::Report::Kind::Warning);
            warned.push_back(report.text);
        }
        // Compares the whole list, so an extra, missing or swapped warning fails. The expected
        // texts become strings first, since comparing char pointers would compare addresses.
        EXPECT_EQ(warned, std::vector<std::string>(c.warnings.begin(), c.warnings.end()));
    }
}

// The document lists 65, 50, 65 and the set already holds 50. The known 50 and the second 65 are
// passed over, which leaves 50 and 65.
TEST(PreferenceExchange, AReferenceSetReadsEachIdOnce) {
    const TreeProject project;
    AddEntry(project.Set(Domain::Pipe), 50);
    QZ::XMLIChannel ix(
        "<ReferenceSet><Name>DN</Name>"
        "<ReferenceTableEntry><ReferenceId>65</ReferenceId></ReferenceTableEntry>"
        "<ReferenceTableEntry><ReferenceId>50</ReferenceId></ReferenceTableEntry>"
        "<ReferenceTableEntry><ReferenceId>65</ReferenceId></ReferenceTableEntry>"
        "</ReferenceSet>");
    EXPECT_EQ(project.Set(Domain::Pipe)->ReadXML(ix), QZ::NoError);
    EXPECT_EQ(Ids(project.Set(Domain::Pipe)), (std::vector<UInt32>{50, 65}));
    const auto read = ReferenceSet::GetTableEntry(project.Set(Domain::Pipe), 1);
    // Entries created by reading must be client-created and registered in the project's id space,
    // as imported tables are.
    EXPECT_TRUE(read->IsClientCreated());
    EXPECT_EQ(read.GetIdSpace(), &project.Space());

    // Writes the set and reads it back into an empty one. IsEqual then compares two sets that live
    // in different projects.
    QZ::XMLOChannel ox;
    EXPECT_EQ(project.Set(Domain::Pipe)->WriteXML(ox), QZ::NoError);
    const TreeProject copy;
    QZ::XMLIChannel back(ox.GetText());
    EXPECT_EQ(copy.Set(Domain::Pipe)->ReadXML(back), QZ::NoError);
    EXPECT_TRUE(copy.Set(Domain::Pipe)->IsEqual(*project.Set(Domain::Pipe)));
}
