/*
 * Supplies the preference tests with projects, tables and entries, and with guards for
 * process-wide state. TreeProject opens a project and reaches the parts of its preference tree;
 * the Add functions fill those parts, and the functions that return vectors flatten them into
 * standard types that a test can compare and print. CollectedReports and DecimalCommaLocale
 * replace the report sink and the global locale while they live and put the previous one back, so
 * nested guards must end in reverse order.
 */
#pragma once

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "ElementDatabase/Project.hpp"
#include "Foundation/Report.hpp"
#include "PreferencesRoot.hpp"
#include "ShapedPreferenceTableT.hpp"

namespace Testing {

using MEPPreferences::DomainContainer;
using MEPPreferences::PreferencesRoot;
using MEPPreferences::PreferenceTable;
using MEPPreferences::PreferenceTableContainer;
using MEPPreferences::ReferenceSet;
using MEPPreferences::ReferenceTableEntry;
using Domain = XQAttr::MEPDomain;

/// An open project with a preference tree, closed when the test ends.
class TreeProject {
public:
    // Passing false leaves the project without a root, as for a client that is to receive its
    // tree.
    explicit TreeProject(bool withTree = true) : project(EDB::Project::Create()) {
        if (withTree) {
            PreferencesRoot::FindOrCreatePreferencesRoot(project);
        }
    }
    // Not copyable, since the destructor of each copy would close the same project.
    TreeProject(const TreeProject&) = delete;
    TreeProject& operator=(const TreeProject&) = delete;
    ~TreeProject() { project->Close(); }

    // Looks the root up on each call and keeps nothing, so a root that arrives later through a
    // Receive is found.
    ODB::Ref<PreferencesRoot> Root() const { return PreferencesRoot::FindPreferencesRoot(project); }
    // Inside the class this method hides the namespace's alias of the same name, which is why the
    // parameters here spell out XQAttr::MEPDomain.
    ODB::Ref<DomainContainer> Domain(XQAttr::MEPDomain domain) const {
        return PreferencesRoot::GetDomainContainer(Root(), domain);
    }
    ODB::Ref<PreferenceTableContainer> Segments(XQAttr::MEPDomain domain) const {
        return DomainContainer::GetSegmentPreferenceContainer(Domain(domain));
    }
    ODB::Ref<PreferenceTableContainer> Elbows(XQAttr::MEPDomain domain) const {
        return DomainContainer::GetElbowPreferenceContainer(Domain(domain));
    }
    ODB::Ref<PreferenceTableContainer> Branches(XQAttr::MEPDomain domain) const {
        return DomainContainer::GetBranchPreferenceContainer(Domain(domain));
    }
    ODB::Ref<PreferenceTableContainer> Transitions(XQAttr::MEPDomain domain) const {
        return DomainContainer::GetTransitionPreferenceContainer(Domain(domain));
    }
    ODB::Ref<ReferenceSet> Set(XQAttr::MEPDomain domain) const {
        return DomainContainer::GetReferenceSet(Domain(domain));
    }
    // The reference is for use while the project is open; the project must have an id space, as
    // the pointer is not tested.
    ODB::IdSpace& Space() const { return *project->GetIdSpace(); }

    ODB::Ref<EDB::Project> project;
};

/// A valid pipe row: diameter DN millimetres, wall 3 mm.
inline MEPPreferences::PipeSegmentDNTableEntry PipeRow(UInt32 dn) {
    // Lengths are in metres: DN 20 gives a diameter of 0.02 and a wall of 0.003.
    return MEPPreferences::PipeSegmentDNTableEntry(dn, dn / 1000.0, 0.003, "");
}

/// A table named `name` holding one shaped table of class `Shaped` with the rows, in `container`.
template <class Shaped>
ODB::Ref<PreferenceTable> AddTable(
    const ODB::Ref<PreferenceTableContainer>& container, const char* name,
    std::initializer_list<typename Shaped::Entry> rows,
    MEPPreferences::PreferenceTableShape shape = MEPPreferences::PreferenceTableShape::Circular) {
    const ODB::Ref<PreferenceTable> table = ODB::New<PreferenceTable>(QZ::UniString(name));
    const ODB::Ref<Shaped> shaped = ODB::New<Shaped>(shape);
    for (const typename Shaped::Entry& row : rows) {
        shaped->AddEntry(row);
    }
    // The shaped table is joined to its table before the table enters the container, so the table
    // arrives there with its rows.
    PreferenceTable::Connect(table, shaped);
    PreferenceTableContainer::Connect(container, table);
    // Gives the shaped table an id if connecting has not done so. A container outside a database
    // has no id space, and the shaped table is then left without one.
    if (ODB::IdSpace* space = container.GetIdSpace(); space != nullptr && !shaped.HasId()) {
        shaped.GenerateId(space);
    }
    return table;
}

inline ODB::Ref<PreferenceTable> AddPipeTable(const ODB::Ref<PreferenceTableContainer>& container,
                                              const char* name, std::initializer_list<UInt32> dns) {
    // Made without rows at first, because an initializer_list of rows cannot be built from a
    // number of DNs known only at run time. AddTable's default shape is circular, so the lookup
    // below finds the shaped table.
    const ODB::Ref<PreferenceTable> table = AddTable<MEPPreferences::PipeSegmentTable>(container, name, {});
    const auto shaped = ODB::DynamicCast<MEPPreferences::PipeSegmentTable>(
        PreferenceTable::GetShapedPreferenceTable(table, MEPPreferences::PreferenceTableShape::Circular));
    for (const UInt32 dn : dns) {
        shaped->AddEntry(PipeRow(dn));
    }
    return table;
}

/// An entry connected to the set, with an id in the set's project.
inline ODB::Ref<ReferenceTableEntry> AddEntry(const ODB::Ref<ReferenceSet>& set, UInt32 referenceId) {
    const ODB::Ref<ReferenceTableEntry> entry = ODB::New<ReferenceTableEntry>(referenceId);
    // The id is generated before the entry is connected. A set outside a database gets an entry
    // without an id.
    if (set.IsInDatabase()) {
        entry.GenerateId(set.GetIdSpace());
    }
    ReferenceSet::ConnectEntry(set, entry);
    // Returned so that the caller can go on to flag the entry, for example as client-created.
    return entry;
}

// Keeps the container's order; a test that does not care about it must sort the result.
inline std::vector<std::string> Names(const ODB::ConstRef<PreferenceTableContainer>& container) {
    std::vector<std::string> names;
    for (const QZ::UniString& name : PreferenceTableContainer::CollectPreferenceTableNames(container)) {
        names.push_back(name.ToUtf8());
    }
    return names;
}

// Keeps the order of the set and any duplicates, so a repeated id shows up in the comparison.
inline std::vector<UInt32> Ids(const ODB::ConstRef<ReferenceSet>& set) {
    std::vector<UInt32> ids;
    for (const ODB::ConstRef<ReferenceTableEntry>& entry : ReferenceSet::GetTableEntries(set)) {
        ids.push_back(entry->GetReferenceId());
    }
    return ids;
}

/// The DNs of the rows of a table's circular shaped table, in order.
inline std::vector<UInt32> CircularDNs(const ODB::ConstRef<PreferenceTable>& table) {
    std::vector<UInt32> dns;
    const ODB::ConstRef<MEPPreferences::IShapedPreferenceTable> shaped =
        PreferenceTable::GetShapedPreferenceTable(table, MEPPreferences::PreferenceTableShape::Circular);
    // A table without a circular shaped table gives an empty list, as the null test comes before
    // the count is read.
    for (UInt32 index = 0; !shaped.IsNull() && index < shaped->GetEntryCount(); ++index) {
        const auto* row = dynamic_cast<const MEPPreferences::DNTableEntryBase*>(&shaped->GetEntry(index));
        // A row that has no DN is listed as 0, so positions in the result match the rows.
        dns.push_back(row != nullptr ? row->GetDN() : 0);
    }
    return dns;
}

// A file that cannot be opened gives an empty string and no error.
inline std::string ReadFile(const char* path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Collects the reports of a failure whose chain of warnings is not what the test is about.
class CollectedReports {
public:
    // The sink captures this object's address, so the object must stay in place. The vector is
    // declared before the stored sink and is thus ready when the new sink is installed.
    CollectedReports()
        : previous(QZ::SetReportSink([this](const QZ::Report& report) { reports.push_back(report); })) {}
    CollectedReports(const CollectedReports&) = delete;
    CollectedReports& operator=(const CollectedReports&) = delete;
    // Runs before the vector is destroyed, so no report can reach a dead object.
    ~CollectedReports() { QZ::SetReportSink(previous); }

    // True if a single report has both the kind and the text, the text matching anywhere within
    // it.
    bool Has(QZ::Report::Kind kind, std::string_view text) const {
        return std::ranges::any_of(reports, [&](const QZ::Report& report) {
            return report.kind == kind && report.text.find(text) != std::string::npos;
        });
    }

    std::vector<QZ::Report> reports;

private:
    QZ::ReportSink previous;
};

/// Decimal commas and thousands points for the C++ streams of the process while it lives.
class DecimalCommaLocale {
public:
    // The locale owns the new facet and deletes it with its last user, so there is no delete here.
    // Streams made from now on use it, while streams that already exist keep their own. Everything
    // except number punctuation stays as in the classic locale.
    DecimalCommaLocale()
        : previous(std::locale::global(std::locale(std::locale::classic(), new CommaNumbers))) {}
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;
    ~DecimalCommaLocale() { std::locale::global(previous); }

private:
    class CommaNumbers : public std::numpunct<char> {
    protected:
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The character with the value 3, not the digit, asks for groups of three: 1234567 is
        // written as 1.234.567.
        std::string do_grouping() const override { return "\3"; }
    };

    std::locale previous;
};

}  // namespace Testing
