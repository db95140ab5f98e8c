#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/Types.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPPreferences {
class PreferenceTable;
}

namespace MEPElem {
class Bend;
class RoutingSegment;
class Tee;
}  // namespace MEPElem

// Which elements of a project take their sizes from a preference table, each with the DN it uses. The
// queries change nothing, skip what they cannot use without a report, and list an element once for every
// way it is reached. A null table gives empty lists.
namespace PreferenceUtils {

/// A tee with the DN of its main axis and of its branch.
using TeeDNInfo = QZ::Pair<ODB::ConstRef<MEPElem::Tee>, QZ::Pair<UInt32, UInt32>>;

/// The routing segments linked to the table that have a cross-section DN, in link order; a run's template
/// segment is never listed.
MEP_API QZ::Array<QZ::Pair<ODB::ConstRef<MEPElem::RoutingSegment>, UInt32>>
GetRoutingSegmentInfoByPreferenceTable(const ODB::ConstRef<MEPPreferences::PreferenceTable>& table);
/// The bends linked to the table whose sizing gives a DN, in link order; generator bends are never listed.
MEP_API QZ::Array<QZ::Pair<ODB::ConstRef<MEPElem::Bend>, UInt32>> GetBendInfoByPreferenceTable(
    const ODB::ConstRef<MEPPreferences::PreferenceTable>& table);
/// The tees at the begin and end of each run whose branch table this is, where the run is the tee's
/// dominant main run and the tee's sizing gives both DNs.
MEP_API QZ::Array<TeeDNInfo> GetBranchInfoByPreferenceTable(
    const ODB::ConstRef<MEPPreferences::PreferenceTable>& table);
/// The tees at the ends of the runs of the segments that the table sizes, where such a segment is the tee's
/// dominant main segment; the DNs are the tee's own.
MEP_API QZ::Array<TeeDNInfo> GetAffectedBranchInfoBySegmentPreferenceTable(
    const ODB::ConstRef<MEPPreferences::PreferenceTable>& table);

}  // namespace PreferenceUtils
