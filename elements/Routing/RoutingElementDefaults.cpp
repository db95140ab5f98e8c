/*
 * Applies tool settings to a run, handles the attributes it refers to, connects its sub-elements
 * and builds it from construction parameters. Filling goes from the base class through the run's
 * own fields to its segments and then its nodes, each under its part of the mask, and a non-zero
 * result from the base or a member ends it. The connecting roles share one helper and differ in
 * member class and association. Construction walks the coordinates in order and joins each new
 * node to the previous one with a segment.
 */
#include <algorithm>

#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "ElementDatabase/UtilityFunctions.hpp"
#include "Foundation/Report.hpp"
#include "ModelElements/AttributeTypes.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingElementConstructionParameters.hpp"
#include "Routing/RoutingElementDefault.hpp"
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSegmentDefault.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace MEPElem {

namespace {

/// Fills every member that is not custom, then the template whatever it is; the first non-zero result.
template <class Member, class Settings>
Int32 FillMembers(const QZ::Array<ODB::Ref<Member>>& members, const ODB::Ref<Member>& templateMember,
                  const Settings& settings, const XQUtil::FieldMask& mask) {
    // With nothing selected for this kind of member, neither the members nor the template are
    // touched.
    if (mask.IsEmpty()) {
        return 0;
    }
    for (const ODB::Ref<Member>& member : members) {
        if (member->IsCustomSubElement()) {
            continue;
        }
        // Members before the failing one are already filled; those after it and the template are
        // not.
        if (const Int32 result = member->FillWithDefaults(settings, mask); result != 0) {
            return result;
        }
    }
    // A run without a template is no failure and gives 0.
    return templateMember.IsNull() ? 0 : templateMember->FillWithDefaults(settings, mask);
}

}  // namespace

// Zero means success. Fields outside the mask stay as they are, and a non-zero result leaves what
// was filled before it in place.
Int32 RoutingElement::FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) {
    // Kept in a variable because it is needed twice: for the reported precondition and for the
    // early return after the base has taken its share.
    const bool ownSettings =
        defaults.GetClassInfo()->IsCompatibleWith(RoutingElementDefault::GetClassInfoStatic());
    QZ::Precondition(
        ownSettings,
        "defElem.GetClassInfo ()->IsCompatibleWith (RoutingElementDefault::GetClassInfoStatic ())");
    if (const Int32 result = XQElem::ModelElement::FillWithDefaults(defaults, mask); result != 0) {
        return result;
    }
    if (!ownSettings) {
        // Settings of another class have none of the run's fields: only the host's share is taken.
        return 0;
    }
    // Valid only because settings of another class have already left the function above.
    const auto& settings = static_cast<const RoutingElementDefault&>(defaults);
    const XQUtil::FieldMaskT<RoutingElementDefault> ownMask(mask);

    if (ownMask.IsFieldSet(RoutingElementDefault::InfoString)) {
        SetField(mOwnInfoString, settings.GetInfoString());
    }
    if (ownMask.IsFieldSet(RoutingElementDefault::Layer)) {
        SetLayer(settings.GetLayer());
    }
    // There is no check for a set field here: the sub-mask tells PartialCopy which of the override
    // parameters to take.
    ModifyOverrideParameters([&](RoutingElementSubElemOverrideParameters& parameters) {
        parameters.PartialCopy(settings.GetOverrideParameters(),
                               RoutingElementDefault::GetOverrideParametersFieldMask(ownMask));
    });
    const bool homeStory = ownMask.IsFieldSet(RoutingElementDefault::HomeStory);
    const bool level = ownMask.IsFieldSet(RoutingElementDefault::Level);
    // Story and level are handled together. The relative level is fetched before the story
    // changes, so a new story alone keeps it: with level 2.7 and only HomeStory set, to 1, the run
    // gets floor number 1 and UpdateNodeLevels receives 2.7. With Level also set, to 3.0, it
    // receives 3.0.
    if (homeStory || level) {
        double newLevel = GetHomeStoryRelativeLevel();
        if (homeStory) {
            SetFloorNumber(settings.GetHomeStory());
        }
        if (level) {
            newLevel = settings.GetHomeStoryRelativeLevel();
        }
        UpdateNodeLevels(newLevel);
    }
    if (ownMask.IsFieldSet(RoutingElementDefault::OnStoryVisibility)) {
        SetOnStoryVisibility(settings.GetOnStoryVisibility());
    }
    if (ownMask.IsFieldSet(RoutingElementDefault::IsAutoOnStoryVisibility)) {
        SetAutoOnStoryVisibility(settings.GetAutoOnStoryVisibility());
    }
    if (ownMask.IsFieldSet(RoutingElementDefault::MEPSystem)) {
        // A system that refuses the run's domain leaves the run's system as it is.
        SetMEPSystemIndex(settings.GetMEPSystemIndex());
    }
    if (ownMask.IsFieldSet(RoutingElementDefault::BranchPreferenceTableId)) {
        SetBranchPreferenceTable(settings.GetBranchPreferenceTableId());
    }
    if (ownMask.IsFieldSet(RoutingElementDefault::DisplayOption)) {
        SetDisplayOption(settings.GetElemDisplayOption());
    }
    if (ownMask.IsFieldSet(RoutingElementDefault::ViewDepthLimitation)) {
        SetViewDepthLimitation(settings.GetElemViewDepthLimitation());
    }
    if (ownMask.IsFieldSet(RoutingElementDefault::OverheadLinePen)) {
        SetOverheadLinePen(settings.GetOverheadLinePen());
    }
    if (ownMask.IsFieldSet(RoutingElementDefault::OverheadLines)) {
        SetField(mOverheadLines, settings.GetOverheadLines());
    }
    if (ownMask.IsFieldSet(RoutingElementDefault::CutPlanePositionId)) {
        SetCutPlanePosition(settings.GetCutPlanePosition());
    }

    // The members come after the run's own fields. Segments go first, and if one of them fails,
    // the nodes are not filled at all.
    const ODB::Ref<RoutingElement> element = ThisRoutingElement();
    if (const Int32 result = FillMembers(GetSegments(element), GetDefaultRoutingSegment(element),
                                         settings.GetRoutingSegmentDefault(),
                                         RoutingElementDefault::GetRoutingSegmentDefaultFieldMask(ownMask));
        result != 0) {
        return result;
    }
    return FillMembers(GetNodes(element), GetDefaultRoutingNode(element), settings.GetRoutingNodeDefault(),
                       RoutingElementDefault::GetRoutingNodeDefaultFieldMask(ownMask));
}

// Reports the attributes that the run itself refers to. An invalid index means that none is
// chosen, so it is not added.
void RoutingElement::CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const {
    EDB::GeneralElem::CollectUsedAttrs(collection);
    if (GetField(mMEPSystemIndex) != ADB::InvalidAttributeIndex) {
        collection.Add(XQAttr::idMEPSystem, GetField(mMEPSystemIndex));
    }
    if (GetField(mOverheadLines) != ADB::InvalidAttributeIndex) {
        collection.Add(XQAttr::idLineType, GetField(mOverheadLines));
    }
}

// Translates the same two indices that CollectUsedAttrs reports. An attribute added to one of
// these methods belongs in the other too, or its index goes stale when the attributes are
// renumbered.
void RoutingElement::ReindAttr(const ADB::IAttributeNewIndexTable& table) {
    EDB::GeneralElem::ReindAttr(table);
    SetField(mOverheadLines, EDB::UtilityFunctions::XchLtypIndex(GetField(mOverheadLines), table));
    SetMEPSystemIndex(EDB::UtilityFunctions::XchMEPSystemIndex(GetField(mMEPSystemIndex), table));
}

// Sub-element roles.

namespace {

// The common part of the four roles: Member decides which class of sub-element is accepted, and
// the association decides where in the run it is attached.
template <class Member, class Association>
void ConnectMember(const ODB::Ref<EDB::GeneralElem>& owner, const ODB::Ref<EDB::GeneralElem>& subElement,
                   const Association& association) {
    const ODB::Ref<RoutingElement> element = AsRoutingElementRef(owner);
    const ODB::Ref<Member> member = ODB::DynamicCast<Member>(subElement);
    // A sub-element of another class is null after the cast, so it is refused in the same way as a
    // missing one.
    if (!QZ::Precondition(!element.IsNull() && !member.IsNull(), "owner != nullptr && subElem != nullptr")) {
        return;
    }
    // Done before connecting, so that the member already has the run's owner user when it joins
    // the association.
    member->SetOwnerUser(element->GetOwnerUser());
    association.Connect(element, member);
}

}  // namespace

// Attaches the template node, which is held in an association of its own, apart from the nodes
// along the run.
void RoutingElement::DefaultRoutingNodeRole::Connect(ODB::Ref<EDB::GeneralElem> owner,
                                                     ODB::Ref<EDB::GeneralElem> subElement) const {
    ConnectMember<RoutingNode>(owner, subElement, GetDefaultNodeAssociation());
}

void RoutingElement::DefaultRoutingSegmentRole::Connect(ODB::Ref<EDB::GeneralElem> owner,
                                                        ODB::Ref<EDB::GeneralElem> subElement) const {
    ConnectMember<RoutingSegment>(owner, subElement, GetDefaultSegmentAssociation());
}

void RoutingElement::RoutingNodeRole::Connect(ODB::Ref<EDB::GeneralElem> owner,
                                              ODB::Ref<EDB::GeneralElem> subElement) const {
    ConnectMember<RoutingNode>(owner, subElement, GetNodesAssociation());
}

// Accepts the same class as the default segment role; only the association differs.
void RoutingElement::RoutingSegmentRole::Connect(ODB::Ref<EDB::GeneralElem> owner,
                                                 ODB::Ref<EDB::GeneralElem> subElement) const {
    ConnectMember<RoutingSegment>(owner, subElement, GetSegmentsAssociation());
}

// Construction from parameters.

void RoutingElement::ApplyConstructionParameters(const RoutingElementConstructionParameters& parameters,
                                                 const RoutingElementDefault& defaults) {
    const QZ::Array<Geometry::Vector3<double>>& coords = parameters.GetNodeCoords();
    const auto& sections = parameters.GetCrossSectionData();
    // A mismatch is reported but does not stop the construction. Four coordinates with two
    // sections give min(4, 3) = 3 nodes and 2 segments; two coordinates with five sections give
    // min(2, 6) = 2 nodes and 1 segment. Without coordinates nothing is built.
    QZ::Precondition(sections.size() + 1 == coords.size(),
                     "params.GetCrossSectionData ().GetSize () + 1 == params.GetNodeCoords ().GetSize ()");
    // With mismatched counts, only the segments that have a cross section are built, and only the nodes
    // that they join: a node beyond the last of them would be a second chain.
    const std::size_t nodeCount = std::min(coords.size(), sections.size() + 1);
    ODB::Ref<RoutingNode> previous;
    for (std::size_t i = 0; i < nodeCount; ++i) {
        const ODB::Ref<RoutingNode> node = CreateRoutingNode(defaults.GetRoutingNodeDefault());
        // Without this node the chain cannot go on, so building stops; the nodes and segments made
        // so far stay.
        if (node.IsNull()) {
            return;
        }
        // The position is set before the segment is created, so the segment joins nodes that are
        // already in place.
        node->SetPosition(coords[i]);
        if (i > 0) {
            const ODB::Ref<RoutingSegment> segment =
                CreateRoutingSegment(defaults.GetRoutingSegmentDefault(), previous, node);
            // If no segment came back, only its section and offset are skipped; the loop still
            // goes on from this node.
            if (!segment.IsNull()) {
                ApplyCrossSection(segment, sections[i - 1]);
                const UInt32 segmentIndex = static_cast<UInt32>(i - 1);
                // Offsets are looked up by segment index, where segment 0 joins nodes 0 and 1. A
                // segment without an entry keeps the offset it was created with.
                if (const Geometry::Vector2<double>* offset =
                        parameters.GetReferenceLineOffsets().Find(segmentIndex)) {
                    segment->SetReferenceOffsetX(offset->x);
                    segment->SetReferenceOffsetY(offset->y);
                }
            }
        }
        previous = node;
    }
}

void RoutingElement::ApplyCrossSection(const ODB::Ref<RoutingSegment>& segment,
                                       const RouteGeneration::RoutingSegmentCrossSectionData& section) {
    segment->SetCrossSectionShape(section.GetShape());
    const QZ::Optional<UInt32>& key = section.GetDNTableEntryKey();
    // A rectangular section takes width and height even when it has a key. Other shapes take the
    // key if there is one: with key 100 the call is SetCrossSectionDN(100), and width and height
    // are not applied. Without a key they fall back to width and height.
    if (section.GetShape() == ConnectorShape::Rectangular || !key.has_value()) {
        segment->SetCrossSectionWidth(section.GetWidth());
        segment->SetCrossSectionHeight(section.GetHeight());
    } else {
        segment->SetCrossSectionDN(*key);
    }
}

}  // namespace MEPElem
