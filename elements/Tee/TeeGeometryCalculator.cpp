#include "Tee/TeeGeometryCalculator.hpp"

#include <algorithm>

#include "BranchDNTableEntry.hpp"
#include "Foundation/Report.hpp"
#include "IShapedPreferenceTable.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "PreferenceTable.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Tee/AssociativeTeeCrossSectionData.hpp"
#include "Tee/Tee.hpp"
#include "Tee/TeePorts.hpp"

namespace MEPElem {

namespace {

/// The branch row that sizes a tee asked for main size dn1 and branch size dn2: the first valid row large
/// enough in both; failing that, of the last row below dn1 (or the first valid one) and the rows from dn1
/// on, the one with the largest branch size, the earliest on a tie. Rows that are not valid, or no branch
/// rows, never count. Null when the table has no circular table or no such row.
const MEPPreferences::BranchDNTableEntryBase* GetClosestPreferenceByDoubleDNForTee(
    UInt32 dn1, UInt32 dn2, const ODB::ConstRef<MEPPreferences::PreferenceTable>& preferenceTable) {
    QZ::Precondition(dn1 > 0 && dn2 > 0 && !preferenceTable.IsNull(),
                     "dn1 > 0 && dn2 > 0 && !preferenceTable.IsNull ()");
    if (preferenceTable.IsNull()) {
        return nullptr;
    }
    const ODB::ConstRef<MEPPreferences::IShapedPreferenceTable> circular =
        MEPPreferences::PreferenceTable::GetShapedPreferenceTable(
            preferenceTable, MEPPreferences::PreferenceTableShape::Circular);
    if (circular.IsNull()) {
        return nullptr;
    }
    const MEPPreferences::BranchDNTableEntryBase* best = nullptr;
    for (UInt32 index = 0; index < circular->GetEntryCount(); ++index) {
        const auto* entry =
            dynamic_cast<const MEPPreferences::BranchDNTableEntryBase*>(&circular->GetEntry(index));
        if (entry == nullptr || !entry->IsValid()) {
            continue;
        }
        if (best == nullptr) {
            best = entry;
        }
        if (entry->GetDN() < dn1) {
            best = entry;
            continue;
        }
        if (entry->GetDN2() >= dn2) {
            return entry;
        }
        if (entry->GetDN2() > best->GetDN2()) {
            best = entry;
        }
    }
    return best;
}

/// The tee whose port owns the cross section; null when none does.
ODB::ConstRef<Tee> TeeOf(const AssociativeTeeCrossSectionData& crossSection) {
    return crossSection.GetOwnerTee();
}

/// The run whose branch table sizes the tee: the owner of its dominant main segment; while the tee has none,
/// the owner of the segment whose cross section its main port still follows.
ODB::ConstRef<RoutingElement> SizingRunOf(const ODB::ConstRef<Tee>& tee,
                                          const AssociativeTeeCrossSectionData& main) {
    ODB::ConstRef<RoutingSegment> segment = tee->GetDominantRoutingSegmentOfMainAxis();
    if (segment.IsNull()) {
        segment = RoutingSegment::GetRoutingSegment(AssociativeCrossSectionData::GetOriginalCrossSectionData(
            ODB::ConstRef<AssociativeCrossSectionData>(&main)));
    }
    return segment.IsNull() ? ODB::ConstRef<RoutingElement>()
                            : RoutingElement::GetOwnerRoutingElement(segment);
}

}  // namespace

TeeGeometryCalculator::TeeGeometryCalculator(const ODB::ConstRef<MEPElement>& tee) {
    const ODB::ConstRef<Tee> typed = AsTeeRef(tee);
    if (!QZ::Precondition(!typed.IsNull(), "MEPElem::IsTee (elemRef)")) {
        return;
    }
    Init(typed);
}

TeeGeometryCalculator::TeeGeometryCalculator(const AssociativeTeeCrossSectionData& crossSection) {
    const ODB::ConstRef<Tee> tee = TeeOf(crossSection);
    if (!tee.IsNull()) {
        Init(tee);
    }
}

void TeeGeometryCalculator::Init(const ODB::ConstRef<Tee>& tee) {
    mLength = tee->GetLength();
    mBranchOffset = tee->GetBranchOffset();
    mBranchLength = tee->GetBranchLength();
    if (tee->GetPortCount() < TeePorts::Count) {
        return;
    }
    const ODB::ConstRef<MEPCrossSectionData> mainSection =
        MEPPort::GetCrossSetionData(tee->GetPort(TeePorts::FirstMain));
    const ODB::ConstRef<MEPCrossSectionData> branchSection =
        MEPPort::GetCrossSetionData(tee->GetPort(TeePorts::Branch));
    const ODB::ConstRef<AssociativeTeeCrossSectionData> main =
        AsAssociativeTeeCrossSectionDataRef(mainSection);
    const ODB::ConstRef<AssociativeTeeCrossSectionData> branch =
        AsAssociativeTeeCrossSectionDataRef(branchSection);
    // Only sections that follow a run size the tee from it; one whose run was deleted keeps its last size.
    if (!main.IsNull() && !branch.IsNull() && main->FollowsRoute() && branch->FollowsRoute()) {
        if (main->GetShape() == ConnectorShape::Circular && branch->GetShape() == ConnectorShape::Circular) {
            InitFromPreference(tee, *main, *branch);
        } else {
            InitFromAssociativeDimensions(tee, *main, *branch);
        }
        return;
    }
    // A tee's own section is read through its run's size: asking it for its sizing would ask this again.
    if (!main.IsNull()) {
        mWidth = main->GetAssociativeWidth();
        mHeight = main->GetAssociativeHeight();
    } else if (!mainSection.IsNull()) {
        mWidth = mainSection->GetWidth();
        mHeight = mainSection->GetHeight();
    }
    if (!branch.IsNull()) {
        mBranchWidth = branch->GetAssociativeWidth();
        mBranchHeight = branch->GetAssociativeHeight();
    } else if (!branchSection.IsNull()) {
        mBranchWidth = branchSection->GetWidth();
        mBranchHeight = branchSection->GetHeight();
    }
}

void TeeGeometryCalculator::InitFromAssociativeDimensions(const ODB::ConstRef<Tee>& tee,
                                                          const AssociativeTeeCrossSectionData& main,
                                                          const AssociativeTeeCrossSectionData& branch) {
    QZ::Precondition(!main.IsBranchCrossSection(),
                     "!associativeMainCrossSectionData->IsBranchCrossSection ()");
    mWidth = main.GetAssociativeWidth();
    mHeight = main.GetAssociativeHeight();
    mLength = tee->GetLength();
    QZ::Precondition(branch.IsBranchCrossSection(),
                     "associativeBranchCrossSectionData->IsBranchCrossSection ()");
    mBranchWidth = branch.GetAssociativeWidth();
    mBranchHeight = branch.GetAssociativeHeight();
    mBranchOffset = tee->GetBranchOffset();
    mBranchLength = tee->GetBranchLength();
}

void TeeGeometryCalculator::InitFromPreference(const ODB::ConstRef<Tee>& tee,
                                               const AssociativeTeeCrossSectionData& main,
                                               const AssociativeTeeCrossSectionData& branch) {
    QZ::Precondition(!main.IsBranchCrossSection(),
                     "!associativeMainCrossSectionData->IsBranchCrossSection ()");
    mDN = main.GetAssociativeDN();
    QZ::Precondition(branch.IsBranchCrossSection(),
                     "associativeBranchCrossSectionData->IsBranchCrossSection ()");
    mBranchDN = branch.GetAssociativeDN();
    const ODB::ConstRef<RoutingElement> run = SizingRunOf(tee, main);
    const ODB::ConstRef<MEPPreferences::PreferenceTable> table =
        run.IsNull() ? ODB::ConstRef<MEPPreferences::PreferenceTable>()
                     : RoutingElement::GetBranchPreferenceTable(run);
    if (table.IsNull() || !mDN.has_value() || !mBranchDN.has_value() || *mDN == 0 || *mBranchDN == 0) {
        InitFromAssociativeDimensions(tee, main, branch);
        return;
    }
    // The look-up never asks for a main smaller than the branch.
    const UInt32 mainDN = std::max(*mDN, *mBranchDN);
    const MEPPreferences::BranchDNTableEntryBase* entry =
        GetClosestPreferenceByDoubleDNForTee(mainDN, *mBranchDN, table);
    if (entry == nullptr) {
        InitFromAssociativeDimensions(tee, main, branch);
        return;
    }
    mDN = entry->GetDN();
    mWidth = entry->GetDiameter();
    mHeight = entry->GetDiameter();
    mBranchDN = entry->GetDN2();
    mBranchWidth = entry->GetDiameter2();
    mBranchHeight = entry->GetDiameter2();
    mLength = entry->GetLength();
    mBranchOffset = entry->GetBranchOffset();
    mBranchLength = entry->GetConnectionLength();
}

}  // namespace MEPElem
