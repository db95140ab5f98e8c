/*
 * Compares, copies and picks up run tool settings field by field, under a mask that selects the
 * fields and carries sub-masks for the override parameters and for the owned segment and node
 * settings. Comparing changes neither object and reports through its result and the difference
 * mask. Copying goes through the setters, so their side effects apply and the order of the calls
 * matters. Picking up from a placed run writes the members directly and announces the mask at the
 * end. The base class handles its own fields in each case: last when comparing and copying, first
 * when picking up.
 */
#include <initializer_list>

#include "PreferenceTable.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingElementDefault.hpp"
#include "Routing/RoutingElementDefaultHelpers.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegment.hpp"

namespace MEPElem {

namespace {

using Self = RoutingElementDefault;

}  // namespace

// Comparing, copying and picking up

EDB::DefaultElem::CompareResult Self::CompareInternal(const EDB::DefaultElem& other,
                                                      const XQUtil::FieldMask& mask,
                                                      XQUtil::FieldMask* differences) const {
    const auto* theirs = dynamic_cast<const RoutingElementDefault*>(&other);
    if (theirs == nullptr) {
        return Equal;
    }
    RoutingDefaults::Comparison comparison(differences);
    // Both sides need their segment and node settings before these can be dereferenced. If either
    // side lacks one, the owned settings are left out and the comparison goes on with the run's
    // own fields.
    const bool ownedComparable = HasOwnedDefaults() && theirs->HasOwnedDefaults();
    // The chain stops at the first step that gives false, and the result is then Different without
    // asking the base class. Level is compared exactly, without the 1e-5 tolerance of its setter.
    const bool compared =
        (!ownedComparable ||
         (comparison.Owned(*segmentDefault, *theirs->segmentDefault, mask,
                           RoutingSegmentDefaultSubFieldMaskId) &&
          comparison.Owned(*nodeDefault, *theirs->nodeDefault, mask, RoutingNodeDefaultSubFieldMaskId))) &&
        comparison.Field(mask, Layer, layer != theirs->layer) &&
        comparison.Field(mask, InfoString, infoString != theirs->infoString) &&
        comparison.Field(mask, HomeStory, homeStory != theirs->homeStory) &&
        comparison.Field(mask, Level, homeStoryRelativeLevel != theirs->homeStoryRelativeLevel) &&
        comparison.Field(mask, OnStoryVisibility, !(onStoryVisibility == theirs->onStoryVisibility)) &&
        comparison.Field(mask, DisplayOption, elemDisplayOption != theirs->elemDisplayOption) &&
        comparison.Field(mask, ViewDepthLimitation,
                         elemViewDepthLimitation != theirs->elemViewDepthLimitation) &&
        comparison.Field(mask, IsAutoOnStoryVisibility,
                         autoOnStoryVisibility != theirs->autoOnStoryVisibility) &&
        comparison.Field(mask, MEPSystem, mepSystemIndex != theirs->mepSystemIndex) &&
        comparison.Field(mask, BranchPreferenceTableId,
                         branchPreferenceTableId != theirs->branchPreferenceTableId) &&
        comparison.Field(mask, OverheadLinePen, overheadLinePen != theirs->overheadLinePen) &&
        comparison.Field(mask, OverheadLines, overheadLines != theirs->overheadLines) &&
        comparison.Field(mask, CutPlanePositionId, cutPlanePosition != theirs->cutPlanePosition);
    if (!compared) {
        return Different;
    }
    // The base class gets the same difference mask, and its result is combined with what the steps
    // above recorded.
    return comparison.Finish(ModelElementDefault::CompareInternal(other, mask, differences));
}

// Copies the masked fields from other run settings. Settings of another class, or this object
// itself, change nothing, not even the base class's fields.
void Self::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    const auto* from = dynamic_cast<const RoutingElementDefault*>(&source);
    if (from == nullptr || from == this) {
        return;
    }
    const auto take = [&](const XQUtil::Field& field, auto apply) {
        if (mask.IsFieldSet(field)) {
            apply();
        }
    };
    take(Layer, [&] { SetLayer(from->layer); });
    take(InfoString, [&] { SetInfoString(from->GetInfoString()); });
    take(HomeStory, [&] { SetHomeStory(from->homeStory); });
    // Must come before the view depth, whose setter refuses a value while the display option locks
    // it. Example: the target's option is above ProjectedWithOverhead and the source has Projected
    // with a limited depth. Setting Projected first lifts the lock, so the depth is accepted; in
    // the reverse order it would stay Entire.
    take(DisplayOption, [&] { SetElemDisplayOption(from->elemDisplayOption); });
    take(ViewDepthLimitation, [&] { SetElemViewDepthLimitation(from->elemViewDepthLimitation); });
    // The setter ignores differences up to 1e-5: a level of 3.0 stays 3.0 when the source has
    // 3.000005.
    take(Level, [&] { SetHomeStoryRelativeLevel(from->homeStoryRelativeLevel); });
    take(OnStoryVisibility, [&] { SetOnStoryVisibility(from->onStoryVisibility); });
    take(IsAutoOnStoryVisibility, [&] { SetAutoOnStoryVisibility(from->autoOnStoryVisibility); });
    // The setter can refuse a system that serves another domain; the old index then stays and the
    // copy carries on.
    take(MEPSystem, [&] { SetMEPSystemIndex(from->mepSystemIndex); });
    take(BranchPreferenceTableId, [&] { SetBranchPreferenceTableId(from->branchPreferenceTableId); });
    take(OverheadLinePen, [&] { SetOverheadLinePen(from->overheadLinePen); });
    take(OverheadLines, [&] { SetOverheadLines(from->overheadLines); });
    // Going back to Story turns ProjectedWithOverhead into Projected, even when the mask leaves
    // DisplayOption out.
    take(CutPlanePositionId, [&] { SetCutPlanePosition(from->cutPlanePosition); });
    const XQUtil::FieldMask& overrideMask = mask.GetSubMask(OverrideParametersSubFieldMaskId);
    if (!overrideMask.IsEmpty()) {
        // Going through ModifyOverrideParameters carries the changed fields on into the
        // library-part parameters of the generated parts.
        ModifyOverrideParameters([&](OverrideParameters& parameters) {
            parameters.PartialCopy(from->overrideParameters, overrideMask);
        });
    }
    // Comes after the setters above because SetLayer also writes into the owned settings. The
    // masked fields copied here therefore have the last word, so a segment layer that differs from
    // the run's survives.
    if (HasOwnedDefaults() && from->HasOwnedDefaults()) {
        const NotificationGuard segmentGuard(*segmentDefault);
        const NotificationGuard nodeGuard(*nodeDefault);
        if (const XQUtil::FieldMask& segmentMask = mask.GetSubMask(RoutingSegmentDefaultSubFieldMaskId);
            !segmentMask.IsEmpty()) {
            segmentDefault->Copy(*from->segmentDefault, segmentMask);
        }
        if (const XQUtil::FieldMask& nodeMask = mask.GetSubMask(RoutingNodeDefaultSubFieldMaskId);
            !nodeMask.IsEmpty()) {
            nodeDefault->Copy(*from->nodeDefault, nodeMask);
        }
    }
    ModelElementDefault::CopyInternal(source, mask);
}

// Takes the masked fields from a placed run. An element that is not a run returns before anything
// is changed or announced.
void Self::PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                  const XQUtil::FieldMask& mask) {
    const ODB::ConstRef<RoutingElement> run = AsRoutingElementRef(element);
    if (run.IsNull()) {
        return;
    }
    const NotificationGuard guard(*this);
    ModelElementDefault::PickupDefaultsInternal(element, mask);
    const auto take = [&](const XQUtil::Field& field, auto apply) {
        if (mask.IsFieldSet(field)) {
            apply();
        }
    };
    // The members are assigned without their setters, so the run's values arrive as they are: no
    // view depth is forced or refused, and the layer is not passed to the owned settings.
    take(Layer, [&] { layer = run->GetGeneralElemLayer(); });
    take(InfoString, [&] { infoString = run->GetOwnInfoString(); });
    take(HomeStory, [&] { homeStory = run->GetFloorNumberInConnectedFloorStructure(); });
    take(Level, [&] { homeStoryRelativeLevel = run->GetHomeStoryRelativeLevel(); });
    take(OnStoryVisibility, [&] { onStoryVisibility = run->GetOnStoryVisibility(); });
    take(IsAutoOnStoryVisibility, [&] { autoOnStoryVisibility = run->GetAutoOnStoryVisibility(); });
    take(DisplayOption, [&] { elemDisplayOption = run->GetDisplayOption(); });
    take(ViewDepthLimitation, [&] { elemViewDepthLimitation = run->GetViewDepthLimitation(); });
    take(MEPSystem, [&] { mepSystemIndex = run->GetMEPSystemIndex(); });
    take(BranchPreferenceTableId, [&] {
        const ODB::ConstRef<MEPPreferences::PreferenceTable> table =
            RoutingElement::GetBranchPreferenceTable(run);
        // A run without a branch table stores NullId, which replaces any table chosen before.
        branchPreferenceTableId = table.IsNull() ? ODB::NullId : table->GetId();
    });
    take(OverheadLines, [&] { overheadLines = run->GetOverheadLines(); });
    take(OverheadLinePen, [&] { overheadLinePen = run->GetOverheadLinePen(); });
    take(CutPlanePositionId, [&] { cutPlanePosition = run->GetCutPlanePosition(); });
    const XQUtil::FieldMask& overrideMask = mask.GetSubMask(OverrideParametersSubFieldMaskId);
    if (!overrideMask.IsEmpty()) {
        ModifyOverrideParameters([&](OverrideParameters& parameters) {
            parameters.PartialCopy(run->GetOverrideParameters(), overrideMask);
        });
    }
    if (HasOwnedDefaults()) {
        const NotificationGuard segmentGuard(*segmentDefault);
        const NotificationGuard nodeGuard(*nodeDefault);
        const ODB::ConstRef<RoutingSegment> segment = RoutingElement::GetDefaultRoutingSegment(run);
        const XQUtil::FieldMask& segmentMask = mask.GetSubMask(RoutingSegmentDefaultSubFieldMaskId);
        // The template segment may be null, as may the node below; the owned settings then keep
        // their values.
        if (!segment.IsNull() && !segmentMask.IsEmpty()) {
            segmentDefault->PickupDefaults(segment, segmentMask);
        }
        const ODB::ConstRef<RoutingNode> node = RoutingElement::GetDefaultRoutingNode(run);
        const XQUtil::FieldMask& nodeMask = mask.GetSubMask(RoutingNodeDefaultSubFieldMaskId);
        if (!node.IsNull() && !nodeMask.IsEmpty()) {
            nodeDefault->PickupDefaults(node, nodeMask);
        }
        // The direct assignments announce nothing themselves, so the whole mask is announced here,
        // including fields whose value stayed the same.
        NotifyObservers(mask);
    } else {
        NotifyObservers(mask);
    }
}

}  // namespace MEPElem
