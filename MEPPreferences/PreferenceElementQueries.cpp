/*
 * Finds the segments, bends and tees that depend on a preference table by following the table's
 * links and filtering what they lead to. Segments and bends come directly from their links. Tees
 * are reached through runs: both tee queries hand a run and a test on the tee's dominant segment
 * to the same two templates, which look at the two ends of the run.
 */
#include "PreferenceElementQueries.hpp"

#include "Bend/Bend.hpp"
#include "Bend/BendGeometryCalculator.hpp"
#include "Port/MEPPort.hpp"
#include "PreferenceTable.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Tee/Tee.hpp"
#include "Tee/TeeGeometryCalculator.hpp"

namespace PreferenceUtils {

namespace {

/// Appends the tee at the port when the port's element is a tee whose dominant main segment passes the
/// test and whose sizing gives both DNs.
template <class DominantTest>
void AppendTeeAtPort(const ODB::ConstRef<MEPElem::MEPPort>& port, const DominantTest& isDominant,
                     QZ::Array<TeeDNInfo>& info) {
    if (port.IsNull()) {
        return;
    }
    const ODB::ConstRef<MEPElem::Tee> tee =
        MEPElem::AsTeeRef(ODB::ConstRef<EDB::GeneralElem>(port->GetMEPElement()));
    // The dominant segment is passed on even when it is null, so each test has to check for that
    // itself.
    if (tee.IsNull() || !isDominant(tee->GetDominantRoutingSegmentOfMainAxis())) {
        return;
    }
    const MEPElem::TeeGeometryCalculator calculator(tee);
    // Both are needed because the result holds plain numbers, with no way to say that one is
    // absent.
    if (calculator.GetDN().has_value() && calculator.GetBranchDN().has_value()) {
        info.emplace_back(tee, QZ::Pair<UInt32, UInt32>(*calculator.GetDN(), *calculator.GetBranchDN()));
    }
}

/// The tees at the run's begin and then its end, as AppendTeeAtPort takes them.
template <class DominantTest>
void AppendTeesAtEnds(const ODB::ConstRef<MEPElem::RoutingElement>& run, const DominantTest& isDominant,
                      QZ::Array<TeeDNInfo>& info) {
    // Lets callers pass on the owner run of a segment without checking it first.
    if (run.IsNull()) {
        return;
    }
    AppendTeeAtPort(MEPElem::RoutingElement::GetConnectedPortAtRoutingElementBegin(run), isDominant, info);
    AppendTeeAtPort(MEPElem::RoutingElement::GetConnectedPortAtRoutingElementEnd(run), isDominant, info);
}

}  // namespace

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
        if (const QZ::Optional<UInt32> dn = MEPElem::BendGeometryCalculator(bend).GetDN(); dn.has_value()) {
            info.emplace_back(bend, *dn);
        }
    }
    return info;
}

QZ::Array<TeeDNInfo> GetBranchInfoByPreferenceTable(
    const ODB::ConstRef<MEPPreferences::PreferenceTable>& table) {
    QZ::Array<TeeDNInfo> info;
    if (table.IsNull()) {
        return info;
    }
    for (const ODB::ConstRef<MEPElem::RoutingElement>& run :
         MEPElem::RoutingElement::GetConnectedRoutingElementsToBranchPreferenceTable(table)) {
        // A tee at an end of this run may have its dominant segment in another run, for instance
        // when this run is only its branch. The owner then differs and the tee is left out.
        const auto ownedByRun = [&](const ODB::ConstRef<MEPElem::RoutingSegment>& dominant) {
            return !dominant.IsNull() && MEPElem::RoutingElement::GetOwnerRoutingElement(dominant) == run;
        };
        AppendTeesAtEnds(run, ownedByRun, info);
    }
    return info;
}

QZ::Array<TeeDNInfo> GetAffectedBranchInfoBySegmentPreferenceTable(
    const ODB::ConstRef<MEPPreferences::PreferenceTable>& table) {
    QZ::Array<TeeDNInfo> info;
    // Null, template and DN-less segments are already filtered out, and a null table gives no
    // segments, so neither needs a check here.
    for (const auto& [segment, dn] : GetRoutingSegmentInfoByPreferenceTable(table)) {
        // Keeps a tee from being listed for every segment of its run. Take a run of S1, S2 and S3,
        // all sized by the table, with a tee at its end whose dominant segment is S3: the run is
        // visited three times, but only the visit for S3 adds the tee.
        const auto isSegment = [&](const ODB::ConstRef<MEPElem::RoutingSegment>& dominant) {
            return !dominant.IsNull() && dominant == segment;
        };
        AppendTeesAtEnds(MEPElem::RoutingElement::GetOwnerRoutingElement(segment), isSegment, info);
    }
    return info;
}

}  // namespace PreferenceUtils
