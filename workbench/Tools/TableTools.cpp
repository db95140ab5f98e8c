/*
 * Reads an XML document of size tables section by section and hands each section to the table
 * container of its kind; it also looks tables up by name. Import and lookup both find their
 * container through the same helper, so a table imported for a domain and kind is searched for in
 * the same place.
 */
#include "Tools/TableTools.hpp"

#include <algorithm>
#include <iterator>

#include "DomainContainer.hpp"
#include "ElementDatabase/Project.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "PreferenceTable.hpp"
#include "PreferenceTableContainer.hpp"
#include "PreferenceTreeUtils.hpp"
#include "PreferencesRoot.hpp"

namespace Workbench {

namespace {

using MEPPreferences::DomainContainer;
using MEPPreferences::PreferenceTableContainer;

struct Section {
    std::string_view tag;
    TableKind kind;
};

// Links each section tag to its table kind. Tags must match exactly, including case, and a new
// kind needs a row here as well as a case in ContainerOf.
constexpr Section Sections[] = {
    {"SegmentTables", TableKind::Segment},
    {"ElbowTables", TableKind::Elbow},
    {"BranchTables", TableKind::Branch},
};

// Goes from the project to its preferences root, then to the domain, then to the kind. A missing
// root or domain gives a null reference, which callers must test.
ODB::Ref<PreferenceTableContainer> ContainerOf(const ODB::Ref<EDB::Project>& project,
                                               XQAttr::MEPDomain domain, TableKind kind) {
    const auto root = MEPPreferences::PreferencesRoot::FindPreferencesRoot(project);
    if (root.IsNull()) {
        return {};
    }
    const auto container = MEPPreferences::PreferencesRoot::GetDomainContainer(root, domain);
    if (container.IsNull()) {
        return {};
    }
    switch (kind) {
        case TableKind::Segment: return DomainContainer::GetSegmentPreferenceContainer(container);
        case TableKind::Elbow: return DomainContainer::GetElbowPreferenceContainer(container);
        case TableKind::Branch: return DomainContainer::GetBranchPreferenceContainer(container);
    }
    // Reached only when kind holds a value outside the enumerators.
    return {};
}

}  // namespace

QZ::ErrorCode ImportTables(const ODB::Ref<EDB::Project>& project, XQAttr::MEPDomain domain,
                           std::string_view document) {
    QZ::XMLIChannel ix(document);
    if (QZ::Failed(ix.ReadStartElement("PreferenceTables"))) {
        return ix.GetStatus();
    }
    QZ::UniString next;
    // This only looks ahead: ReadStartElement below still reads the same tag. Sections may
    // therefore come in any order, repeat or be absent, and the first token that is not a start
    // tag ends the loop.
    while (ix.GetNextToken(next) == QZ::XMLToken::StartElement) {
        const auto* section = std::ranges::find(Sections, std::string_view(next.ToUtf8()), &Section::tag);
        // An unknown tag ends the import instead of being skipped. With SegmentTables followed by
        // an unknown section, the segment tables are already imported when BadParameter is
        // returned.
        if (section == std::end(Sections)) {
            return QZ::ErrorCode::BadParameter;
        }
        const ODB::Ref<PreferenceTableContainer> target = ContainerOf(project, domain, section->kind);
        if (target.IsNull()) {
            return QZ::ErrorCode::BadParameter;
        }
        // The steps are passed as lambdas, in document order: start tag, tables, end tag.
        if (const QZ::ErrorCode code =
                QZ::FirstError([&] { return ix.ReadStartElement(section->tag); },
                               [&] { return PreferenceUtils::ImportPreferenceTables(target, ix); },
                               [&] { return ix.ReadEndElement(section->tag); });
            QZ::Failed(code)) {
            return code;
        }
    }
    return ix.ReadEndElement("PreferenceTables");
}

ODB::Ref<MEPPreferences::PreferenceTable> FindTable(const ODB::Ref<EDB::Project>& project,
                                                    XQAttr::MEPDomain domain, TableKind kind,
                                                    std::string_view name) {
    const ODB::Ref<PreferenceTableContainer> container = ContainerOf(project, domain, kind);
    if (container.IsNull()) {
        return {};
    }
    // The first table whose name matches wins. The comparison is byte by byte in UTF-8, so case
    // counts and the caller must pass UTF-8.
    for (const auto& table : PreferenceTableContainer::GetPreferenceTables(container)) {
        if (table->GetName().ToUtf8() == name) {
            return table;
        }
    }
    return {};
}

}  // namespace Workbench
