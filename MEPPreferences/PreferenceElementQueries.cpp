#include "PreferenceElementQueries.hpp"

#include "Bend/Bend.hpp"
#include "Bend/BendGeometryCalculator.hpp"
#include "PreferenceTable.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"

namespace PreferenceUtils {

QZ::Array<QZ::Pair<ODB::ConstRef<MEPElem::RoutingSegment>, UInt32>> GetRoutingSegmentInfoByPreferenceTable(
    const ODB::ConstRef<MEPPreferences::PreferenceTable>& table) {
    QZ::Array<QZ::Pair<ODB::ConstRef<MEPElem::RoutingSegment>, UInt32>> info;
    if (table.IsNull()) {
        return info;
    }
    for (const ODB::ConstRef<MEPElem::RoutingSegment>& segment :
         MEPElem::RoutingSegment::GetConnectedRoutingSegments(table)) {
        if (segment.IsNull() || segment->IsDefaultSubElement()) {
            continue;
        }
        if (const QZ::Optional<UInt32> dn = segment->GetCrossSectionDN(); dn.has_value()) {
            info.emplace_back(segment, *dn);
        }
    }
    return info;
}

QZ::Array<QZ::Pair<ODB::ConstRef<MEPElem::Bend>, UInt32>> GetBendInfoByPreferenceTable(
    const ODB::ConstRef<MEPPreferences::PreferenceTable>& table) {
    QZ::Array<QZ::Pair<ODB::ConstRef<MEPElem::Bend>, UInt32>> info;
    if (table.IsNull()) {
        return info;
    }
    for (const ODB::ConstRef<MEPElem::Bend>& bend : MEPElem::Bend::GetConnectedBends(table)) {
        if (bend.IsNull() || MEPElem::RoutingNode::IsGeneratorElem(bend)) {
            continue;
        }
        if (const QZ::Optional<UInt32>& dn = MEPElem::BendGeometryCalculator(bend).GetDN(); dn.has_value()) {
            info.emplace_back(bend, *dn);
        }
    }
    return info;
}

}  // namespace PreferenceUtils
