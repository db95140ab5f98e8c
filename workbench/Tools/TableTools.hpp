#pragma once

#include <string_view>

#include "Foundation/ErrorCode.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace EDB {
class Project;
}

namespace MEPPreferences {
class PreferenceTable;
}

/// What the host's preferences dialog does with size tables.
namespace Workbench {

/// Imports a document of size tables into the project's tables of the domain, as the dialog does: a
/// <PreferenceTables> element with <SegmentTables>, <ElbowTables> and <BranchTables> sections. The first
/// error of the document or of an import; the tables imported before it stay.
QZ::ErrorCode ImportTables(const ODB::Ref<EDB::Project>& project, XQAttr::MEPDomain domain,
                           std::string_view document);

/// The kinds of table of a domain.
enum class TableKind { Segment, Elbow, Branch };

/// The project's table of that domain, kind and name; null when there is none.
ODB::Ref<MEPPreferences::PreferenceTable> FindTable(const ODB::Ref<EDB::Project>& project,
                                                    XQAttr::MEPDomain domain, TableKind kind,
                                                    std::string_view name);

}  // namespace Workbench
