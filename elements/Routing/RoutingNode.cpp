/*
 * Implements one vertex of a routed run: where it lies, which neighbouring cross section it takes,
 * and which bends and transitions belong to it. Links to segments and neighbours are asked of
 * RoutingElement, while four associations defined here tie the node to its bend and transition
 * generators and to the lists of placed elements. Reads of position, section choice and swapped
 * dimensions go through the answers of a FixedRefLineScope when it has an entry for the node, so a
 * change of position has to drop those answers. Feedback mode redirects generator lookups to the
 * run's template node, which is why filling from tool settings leaves generated elements alone in
 * that mode. Paired Ref and ConstRef functions share templates, so a change in a template affects
 * both.
 */
#include "Routing/RoutingNode.hpp"

#include "Bend/Bend.hpp"
#include "Bend/BendDefault.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/Floor.hpp"
#include "FieldTypes.hpp"
#include "Foundation/Report.hpp"
#include "Geometry/TRANMAT.hpp"
#include "Kernel/FeedbackMode.hpp"
#include "Kernel/SplitPointReferenceDistanceGuard.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ModelElements/Markers.hpp"
#include "ModelElements/SelType.hpp"
#include "ObjectDatabase/AssociationProperties.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "RouteGenerator/RefLineAdapter.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegment.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "ToolSettings/FieldMask.hpp"
#include "Transition/Transition.hpp"
#include "Transition/TransitionDefault.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem {

namespace {

constexpr UInt32 ObjectPermission = 1102;
constexpr Int16 SectionPen = 1;
/// Bends and transitions have no index of their own in their node's list.
constexpr UInt32 SubElementIndex = 0;

// Chains the base class's history and then the three stored fields, in call order. The initialiser
// of dynamicClass calls this once; a field left out here is not part of the history the class is
// registered with.
ODB::ClassHistory BuildHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory() + *XQElem::ModelElement::GetDynamicClassStatic();
    AddFieldToClassHistory(history, RoutingNode::position);
    AddFieldToClassHistory(history, RoutingNode::mPreferredTransitionPlacement);
    AddFieldToClassHistory(history, RoutingNode::mLogicalRoutingNodeId);
    return history;
}

// Shared by the bend and the transition generator links, so a change here alters how both are
// owned and stored.
QZ::PropertyList GeneratorProperties() {
    return {ODB::Ownership::LeftOwnsRight, ODB::Persistency::Persistent, ODB::PersistentNavigation(2),
            XQUtil::SinceVQ27};
}

// Shared by both list associations. Ownership, persistency and navigation match the generator
// links; the additional flags mark the lists as derived and client-only and set how changes
// propagate from the node to its elements.
QZ::PropertyList GeneratedListProperties() {
    return {ODB::Ownership::LeftOwnsRight,
            ODB::Persistency::Persistent,
            ODB::PersistentNavigation(2),
            ODB::DerivedAssociation,
            JZ::ClientOnlyAssociation,
            XQUtil::LeftToRightSEOTargetPropagation,
            XQUtil::LeftToRightSEOOperatorPropagation,
            XQUtil::ProxyNotProxyLinkCreatedInHost,
            XQUtil::SinceVQ27};
}

// One-to-one, so it can be read from both ends: GetRight gives a node's generator, and GetLeft on
// a bend gives a node only if that bend is a generator. IsGeneratorElem and OwnerNodeOf rely on
// the second direction.
const ODB::Association11<RoutingNode, Bend> generatorBendAssociation(
    QZ::Guid("{97816EE5-817F-4AFD-8F0F-24AF488A203B}"), RoutingNode::dynamicClass, Bend::dynamicClass,
    GeneratorProperties());
const ODB::Association11<RoutingNode, Transition> generatorTransitionAssociation(
    QZ::Guid("{48284DE0-B68E-4005-9AB7-A68C0131BCB1}"), RoutingNode::dynamicClass, Transition::dynamicClass,
    GeneratorProperties());
// Kept apart from the generator link: a bend in this list is not found through
// generatorBendAssociation, so finding a bend's node may take a lookup in both.
const ODB::Association1N<RoutingNode, Bend> bendsAssociation(
    QZ::Guid("{BAE6BEB8-D54E-4CC9-8473-A700B24CDAE2}"), RoutingNode::dynamicClass, Bend::dynamicClass,
    GeneratedListProperties());
const ODB::Association1N<RoutingNode, Transition> transitionsAssociation(
    QZ::Guid("{FCFE0EF1-BF2F-465B-B916-47FD149E7F01}"), RoutingNode::dynamicClass, Transition::dynamicClass,
    GeneratedListProperties());

/// The generator of a node as the node's own link gives it, or in feedback mode the template node's. One
/// body serves Ref and ConstRef nodes.
template <class NodeRef, class Association>
auto GeneratorOf(const NodeRef& node, const Association& association)
    -> decltype(association.GetRight(node)) {
    if (node == ODB::NullRef) {
        return ODB::NullRef;
    }
    // The template node is excluded because it reads its own link, which is what the other nodes
    // are redirected to. Callers that write through the result in feedback mode would therefore
    // change the template's generator, not the one of the node they passed.
    if (MEPUtils::IsFeedbackModeActive() && !node->IsDefaultSubElement()) {
        const auto element = RoutingElement::GetOwnerRoutingElement(node);
        if (element == ODB::NullRef) {
            return ODB::NullRef;
        }
        return association.GetRight(RoutingElement::GetDefaultRoutingNode(element));
    }
    return association.GetRight(node);
}

// Goes to the template node whether or not feedback mode is active, unlike GeneratorOf. Two nodes
// of the same run thus get the same generator here, even where each has one of its own.
template <class NodeRef, class Association>
auto TemplateGeneratorOf(const NodeRef& node, const Association& association)
    -> decltype(association.GetRight(node)) {
    if (node == ODB::NullRef) {
        return ODB::NullRef;
    }
    const auto element = RoutingElement::GetOwnerRoutingElement(node);
    if (element == ODB::NullRef) {
        return ODB::NullRef;
    }
    const auto templateNode = RoutingElement::GetDefaultRoutingNode(element);
    // Both arms of the conditional need one type, so the null result is spelled as a
    // default-constructed reference of the association's own result type instead of NullRef.
    return templateNode == ODB::NullRef ? decltype(association.GetRight(node))()
                                        : association.GetRight(templateNode);
}

// Finds the node from either kind of element. The generator link is tried first; an element
// without one is looked up in the list association, whose answer is returned as it is, null
// included.
template <class ElementRef>
auto OwnerNodeOf(const ElementRef& element, const auto& generatorAssociation, const auto& listAssociation)
    -> decltype(generatorAssociation.GetLeft(element)) {
    if (element == ODB::NullRef) {
        return ODB::NullRef;
    }
    if (auto owner = generatorAssociation.GetLeft(element); owner != ODB::NullRef) {
        return owner;
    }
    return listAssociation.GetLeft(element);
}

// Turns an index past the end into a default-constructed reference, so callers test for null and
// not for a range. With two elements, indices 0 and 1 give elements and index 2 gives null; an
// empty list gives null for index 0 as well.
template <class List>
auto AtIndex(const List& list, UInt32 index) -> typename List::value_type {
    return index < list.size() ? list[index] : typename List::value_type();
}

/// The same sub-element fill for a generator (its result ignored) and then for each element of the list.
template <class Generator, class List, class Settings>
Int32 FillGenerated(const Generator& generator, const List& list, const Settings& settings,
                    const XQUtil::FieldMask& mask) {
    // A node may have no generator yet, and that is no reason to skip the list below.
    if (generator != ODB::NullRef) {
        static_cast<void>(generator->FillWithDefaults(settings, mask));
    }
    // Stops at the first failure without undoing earlier work. If the second of three bends
    // returns a nonzero code, the first keeps its new values, the third is not touched and the
    // code goes back to the caller.
    for (const auto& element : list) {
        if (const Int32 result = element->FillWithDefaults(settings, mask); result != 0) {
            return result;
        }
    }
    return 0;
}

}  // namespace

const ODB::InternalField<Geometry::Vector3<double>, 0> RoutingNode::position(
    "position", Geometry::Vector3<double>(0.0, 0.0, 0.0));
// With this default a node between two segments of different size takes the section of the
// narrower one; CalculateUsesNextCrossSection shows how the value is applied.
const ODB::InternalField<RouteGeneration::PreferredTransitionPlacement, 0>
    RoutingNode::mPreferredTransitionPlacement("mPreferredTransitionPlacement",
                                               RouteGeneration::PreferredTransitionPlacement::Narrower);
const ODB::InternalField<QZ::Guid, 0> RoutingNode::mLogicalRoutingNodeId("mLogicalRoutingNodeId",
                                                                         QZ::Guid::Generate());

// Has to stay below the three field definitions: objects in one translation unit are initialised
// from top to bottom, and BuildHistory reads those fields while this initialiser runs.
ODB::DynamicClass RoutingNode::dynamicClass("MEP::RoutingNode",
                                            {QZ::Guid("{60ACDC7C-1712-4088-B859-8CD10CE5CFC6}"),
                                             &XQElem::ModelElement::dynamicClass,
                                             EDB::HierarchicalLogicalSubElem, XQUtil::ClassSinceVQ27,
                                             JZ::JZClass, JZ::ObjectPermissionProperty(ObjectPermission),
                                             BuildHistory()});

const ODB::Association11<RoutingNode, Bend>& RoutingNode::GetGeneratorBendAssociation() {
    return generatorBendAssociation;
}

const ODB::Association11<RoutingNode, Transition>& RoutingNode::GetGeneratorTransitionAssociation() {
    return generatorTransitionAssociation;
}

const ODB::Association1N<RoutingNode, Bend>& RoutingNode::GetBendsAssociation() {
    return bendsAssociation;
}

const ODB::Association1N<RoutingNode, Transition>& RoutingNode::GetTransitionsAssociation() {
    return transitionsAssociation;
}

RoutingNode::RoutingNode(const ODB::DynamicClass* dynamicClass) : XQElem::ModelElement(dynamicClass) {
    // The field's default is one GUID shared by the whole loaded module. Without this line, nodes
    // created in one session would report the same logical id.
    SetField(mLogicalRoutingNodeId, QZ::Guid::Generate());
}

// Defaulted, so copying does not generate a new logical id the way the constructor above does;
// code that needs a distinct id for a copy cannot count on getting one here.
RoutingNode::RoutingNode(const RoutingNode& other) = default;

RoutingNode& RoutingNode::operator=(const RoutingNode& other) = default;

RoutingNode::~RoutingNode() = default;

ODB::ConstRef<RoutingElement> RoutingNode::GetOwnerRoutingElement() const {
    return RoutingElement::GetOwnerRoutingElement(ODB::ConstRef<RoutingNode>(this));
}

// Offset between stored and model z. Without a home story it is 0, and the stored z then equals
// the model z. GetPosition adds it and SetPosition subtracts it, so both must use this same
// function to stay inverse.
double RoutingNode::GetHomeStoryLevel() const {
    const ODB::ConstRef<EDB::Floor> story = GetHomeFloor();
    return story == ODB::NullRef ? 0.0 : story->GetLevel();
}

ODB::ConstRef<RoutingSegment> RoutingNode::GetIncomingSegment() const {
    return RoutingElement::GetIncomingSegmentOfNode(ODB::ConstRef<RoutingNode>(this));
}

ODB::ConstRef<RoutingSegment> RoutingNode::GetOutgoingSegment() const {
    return RoutingElement::GetOutgoingSegmentOfNode(ODB::ConstRef<RoutingNode>(this));
}

// With a home story at 3.0 and a stored z of 2.5 the result has z 5.5. If the scope has an entry
// for this node, the first call computes the position and leaves it there, and later calls return
// that copy without reading the field or the story.
Geometry::Vector3<double> RoutingNode::GetPosition() const {
    auto* fixed = RouteCalculation::FixedRefLineScope::FindNodeAnswers(*this);
    if (fixed != nullptr && fixed->position.has_value()) {
        return *fixed->position;
    }
    Geometry::Vector3<double> result = GetField(position);
    result.z += GetHomeStoryLevel();
    if (fixed != nullptr) {
        fixed->position = result;
    }
    return result;
}

void RoutingNode::SetPosition(const Geometry::Vector3<double>& newPosition) {
    // Has to be read before the field is overwritten, as the length change of each leg is worked
    // out from the old and the new position.
    const Geometry::Vector3<double> oldPosition = GetPosition();
    Geometry::Vector3<double> stored = newPosition;
    stored.z -= GetHomeStoryLevel();
    SetField(position, stored);
    // Comes after the store and before any further position is read. Answers kept from before the
    // move would make GetPosition return the old place, and the section and swap answers may
    // depend on it too. The call names no node, so it is not limited to this one.
    RouteCalculation::FixedRefLineScope::ForgetNodeAnswers();
    // The move itself is complete at this point; what is skipped is the adjustment of the
    // segments' reference distances.
    if (!MEPUtils::IsSplitPointReferenceDistanceModificationAllowed()) {
        return;
    }
    // Split points measured from this node keep their distance from the far node: the reference distance
    // follows the change of the leg's length.
    const ODB::Ref<RoutingNode> self(this);
    // For a far node at x = 0 and this node moving from x = 10 to x = 12, the leg grows by 2. A
    // split point 4 from this node gets the distance 6 and so stays at x = 6. A shorter leg gives
    // a negative change and reduces the distance.
    const auto keepFromFarNode = [&](const ODB::Ref<RoutingSegment>& segment,
                                     const ODB::ConstRef<RoutingNode>& far) {
        if (segment == ODB::NullRef || far == ODB::NullRef) {
            return;
        }
        const Geometry::Vector3<double> farPosition = far->GetPosition();
        const double change =
            (newPosition - farPosition).GetLength() - (oldPosition - farPosition).GetLength();
        segment->SetSplitPointReferenceDistance(segment->GetSplitPointReferenceDistance() + change);
    };
    // The incoming segment ends at this node, so its distance is measured from here just when its
    // reference node is EndNode. Measured from the begin node, it already refers to the far node
    // and needs no correction.
    if (const ODB::Ref<RoutingSegment> incoming = RoutingElement::GetIncomingSegmentOfNode(self);
        incoming != ODB::NullRef &&
        incoming->GetSplitPointReferenceNode() == SplitPointReferenceNode::EndNode) {
        keepFromFarNode(incoming,
                        RoutingElement::GetBeginNodeOfSegment(ODB::ConstRef<RoutingSegment>(incoming)));
    }
    // The mirrored case: the outgoing segment begins here, so a reference to EndNode already means
    // the far node. Any other value is treated as measured from this node.
    if (const ODB::Ref<RoutingSegment> outgoing = RoutingElement::GetOutgoingSegmentOfNode(self);
        outgoing != ODB::NullRef &&
        outgoing->GetSplitPointReferenceNode() != SplitPointReferenceNode::EndNode) {
        keepFromFarNode(outgoing,
                        RoutingElement::GetEndNodeOfSegment(ODB::ConstRef<RoutingSegment>(outgoing)));
    }
}

double RoutingNode::GetLevel() const {
    return GetPosition().z;
}

// Goes through SetPosition instead of writing the field, so that the story offset, the kept
// answers and the split point distances are handled as for any other move.
void RoutingNode::SetLevel(double level) {
    Geometry::Vector3<double> moved = GetPosition();
    moved.z = level;
    SetPosition(moved);
}

RouteGeneration::PreferredTransitionPlacement RoutingNode::GetPreferredTransitionPlacement() const {
    return GetField(mPreferredTransitionPlacement);
}

void RoutingNode::SetPreferredTransitionPlacement(RouteGeneration::PreferredTransitionPlacement placement) {
    SetField(mPreferredTransitionPlacement, placement);
}

QZ::Guid RoutingNode::GetLogicalRoutingElemId() const {
    return GetField(mLogicalRoutingNodeId);
}

void RoutingNode::Transform(const TRANMAT& tm, const SelType* selection,
                            const TransformEnv* /*environment*/) {
    const Geometry::Vector3<double> current = GetPosition();
    // The test is made in plan, on x and y alone, so a node's height has no influence on whether
    // it is selected. Points on the border count as inside, and without a selection the node moves
    // unconditionally.
    if (selection != nullptr && !selection->SelCoord(Geometry::Point2<double>{current.x, current.y},
                                                     SelType::PointInArea, SelType::BorderIncluded)) {
        return;
    }
    // The matrix is applied to model coordinates, with the story level included in z; SetPosition
    // takes the level off again before storing.
    SetPosition(Geometry::TransformPoint(tm, current));
}

// Works in a fixed order: base class, bends, transitions, then the node's own placement. A nonzero
// result returns at once, so a failing bend leaves transitions and placement as they were, while
// values already written stay.
Int32 RoutingNode::FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) {
    // The outcome is kept and not just checked, because the static_cast further down is valid only
    // for settings compatible with RoutingNodeDefault.
    const bool isNodeDefault =
        QZ::Precondition(defaults.GetClassInfo()->IsCompatibleWith(RoutingNodeDefault::GetClassInfoStatic()),
                         "defElem.GetClassInfo ()->IsCompatibleWith "
                         "(RoutingNodeDefault::GetClassInfoStatic ())");
    if (const Int32 result = XQElem::ModelElement::FillWithDefaults(defaults, mask); result != 0) {
        return result;
    }
    // Settings of another class have none of the node's own values.
    if (!isNodeDefault) {
        return 0;
    }
    const auto& nodeDefault = static_cast<const RoutingNodeDefault&>(defaults);
    const ODB::Ref<RoutingNode> self(this);
    // In feedback mode GetBendGenerator and GetTransitionGenerator answer with the template node's
    // elements, so filling them would write this node's settings into the template.
    const bool fillGenerated = !MEPUtils::IsFeedbackModeActive();
    // An empty sub-mask means that no bend setting was chosen, so the generator and the list are
    // not even fetched.
    if (const XQUtil::FieldMask& bendMask = mask.GetSubMask(RoutingNodeDefault::BendDefaultSubFieldMaskId);
        fillGenerated && !bendMask.IsEmpty()) {
        if (const Int32 result =
                FillGenerated(GetBendGenerator(self), GetBends(self), nodeDefault.GetBendDefault(), bendMask);
            result != 0) {
            return result;
        }
    }
    if (const XQUtil::FieldMask& transitionMask =
            mask.GetSubMask(RoutingNodeDefault::TransitionDefaultSubFieldMaskId);
        fillGenerated && !transitionMask.IsEmpty()) {
        if (const Int32 result = FillGenerated(GetTransitionGenerator(self), GetTransitions(self),
                                               nodeDefault.GetTransitionDefault(), transitionMask);
            result != 0) {
            return result;
        }
    }
    if (mask.IsFieldSet(RoutingNodeDefault::PreferredTransitionPlacementField)) {
        SetPreferredTransitionPlacement(nodeDefault.GetPreferredTransitionPlacement());
    }
    return 0;
}

bool RoutingNode::IsSubElem() const {
    return true;
}

bool RoutingNode::IsDefaultSubElement() const {
    return RoutingElement::IsDefaultRoutingNode(ODB::ConstRef<RoutingNode>(this));
}

ODB::Ref<EDB::GeneralElem> RoutingNode::GetOwnerElem() {
    return RoutingElement::GetOwnerRoutingElement(ODB::Ref<RoutingNode>(this));
}

Int16 RoutingNode::GetMainPenForSectionDisplay() const {
    return SectionPen;
}

// A node without an owner is not an end node, although it has no neighbours either. In a run whose
// first and last node are the same, that node counts as an end.
bool RoutingNode::IsEndNode() const {
    const ODB::ConstRef<RoutingElement> element = GetOwnerRoutingElement();
    if (element == ODB::NullRef) {
        return false;
    }
    const ODB::ConstRef<RoutingNode> self(this);
    return RoutingElement::GetLastNode(element) == self || RoutingElement::GetFirstNode(element) == self;
}

// Returns the kept answer if there is one, otherwise calculates it and keeps it when the scope has
// an entry for this node. Without an entry each call calculates afresh.
bool RoutingNode::ShouldUseNextCrossSectionDataForNode() const {
    using RouteCalculation::FixedRefLineScope;
    if (const auto* fixed = FixedRefLineScope::FindNodeAnswers(*this); fixed != nullptr) {
        if (fixed->usesNextSection.has_value()) {
            return *fixed->usesNextSection;
        }
    }
    const bool usesNext = CalculateUsesNextCrossSection();
    if (auto* fixed = FixedRefLineScope::FindNodeAnswers(*this); fixed != nullptr) {
        fixed->usesNextSection = usesNext;
    }
    return usesNext;
}

// False stands for the incoming segment's section and is also the answer when there is nothing to
// choose between: at an end node or with a segment missing. The two null tests are needed on top
// of IsEndNode, which is false for a node without an owner.
bool RoutingNode::CalculateUsesNextCrossSection() const {
    const ODB::ConstRef<RoutingSegment> incoming = GetIncomingSegment();
    const ODB::ConstRef<RoutingSegment> outgoing = GetOutgoingSegment();
    if (IsEndNode() || incoming == ODB::NullRef || outgoing == ODB::NullRef) {
        return false;
    }
    const ODB::ConstRef<MEPCrossSectionData> incomingSection = RoutingSegment::GetCrossSectionData(incoming);
    const ODB::ConstRef<MEPCrossSectionData> outgoingSection = RoutingSegment::GetCrossSectionData(outgoing);
    const bool narrower = incomingSection->IsNarrower(outgoingSection);
    const RouteGeneration::PreferredTransitionPlacement placement = GetPreferredTransitionPlacement();
    // The placement names the leg whose section is taken. With Narrower, an incoming 200 and an
    // outgoing 300 give false, the incoming leg; an incoming 300 and an outgoing 200 give true,
    // the outgoing leg. Wider gives the opposite answer in both cases.
    const bool usesNext = narrower ? placement == RouteGeneration::PreferredTransitionPlacement::Wider
                                   : placement == RouteGeneration::PreferredTransitionPlacement::Narrower;
    // At equal size the placement names a leg of the run as drawn; a reversed run keeps the bend on that leg.
    const auto seenFromEnd = [](const ODB::ConstRef<RoutingSegment>& segment) {
        return segment->GetSplitPointReferenceNode() == SplitPointReferenceNode::EndNode;
    };
    // Each section counting as narrower than the other is how equal size is recognised, so
    // IsNarrower has to hold for equal sections as well. At equal size Wider first selects the
    // outgoing leg and Narrower the incoming one; if both segments measure their split point from
    // the end node, the two are exchanged.
    const bool equal = narrower && outgoingSection->IsNarrower(incomingSection);
    return equal && seenFromEnd(incoming) && seenFromEnd(outgoing) ? !usesNext : usesNext;
}

bool RoutingNode::DimensionsAreSwapped() const {
    using RouteCalculation::FixedRefLineScope;
    if (const auto* fixed = FixedRefLineScope::FindNodeAnswers(*this); fixed != nullptr) {
        if (fixed->dimensionsSwapped.has_value()) {
            return *fixed->dimensionsSwapped;
        }
    }
    const bool swapped = CalculateDimensionsAreSwapped();
    // The calculation itself consults the scope, for the positions of the neighbours and for this
    // node's section choice. The entry is therefore looked up anew afterwards, and no pointer to
    // it is held across those calls.
    if (auto* fixed = FixedRefLineScope::FindNodeAnswers(*this); fixed != nullptr) {
        fixed->dimensionsSwapped = swapped;
    }
    return swapped;
}

// Takes the leg whose section the node uses, works out the width vector a bend at this node would
// have, and asks the adapter whether that vector is orthogonal to the leg's own width. If so,
// width and height trade places at the node.
bool RoutingNode::CalculateDimensionsAreSwapped() const {
    const ODB::ConstRef<RoutingSegment> incoming = GetIncomingSegment();
    const ODB::ConstRef<RoutingSegment> outgoing = GetOutgoingSegment();
    if (IsEndNode() || incoming == ODB::NullRef || outgoing == ODB::NullRef) {
        return false;
    }
    const ODB::ConstRef<RoutingNode> self(this);
    // The guard above has established that both segments exist, so neither neighbour lookup takes
    // its early return for a missing segment.
    const Geometry::Vector3<double> previous = GetPreviousNode(self)->GetPosition();
    const Geometry::Vector3<double> next = GetNextNode(self)->GetPosition();
    const RouteCalculation::RoutingElementRefLineAdapter adapter(self);
    const bool useNext = ShouldUseNextCrossSectionDataForNode();
    // Section, index and direction below must all come from this one segment; mixing the legs
    // would compare the width vector of one with the direction of the other.
    const ODB::ConstRef<RoutingSegment> segment = useNext ? outgoing : incoming;
    const UInt32 index = RoutingSegment::GetIndex(segment);
    const Geometry::Vector3<double> direction = NormalizeOrXAxis(adapter.GetDirectionVector(index));
    // The first point is the neighbour on the chosen leg and the last one the neighbour on the
    // other leg, so the two trade places together with the choice of leg.
    const Geometry::Vector3<double> width =
        useNext ? RouteCalculation::CalculateBendWidthVector(next, direction, previous)
                : RouteCalculation::CalculateBendWidthVector(previous, direction, next);
    if (RoutingSegment::GetCrossSectionData(segment)->IsSymmetric()) {
        return false;
    }
    return adapter.IsOrthogonalWidthVector(index, width);
}

// Compares cheap values and generators first, then what is attached to the node. Coordinates are
// compared without a tolerance, so a tiny rounding difference makes nodes unequal. Of the
// transitions only the generators are compared; the list of placed ones has no part in the result.
bool RoutingNode::IsEqualForRouteUpdater(const ODB::ConstRef<RoutingNode>& other) const {
    if (other == ODB::NullRef) {
        return false;
    }
    const ODB::ConstRef<RoutingNode> self(this);
    const Geometry::Vector3<double> here = GetPosition();
    const Geometry::Vector3<double> there = other->GetPosition();
    if (GetPreferredTransitionPlacement() != other->GetPreferredTransitionPlacement() || here.x != there.x ||
        here.y != there.y || here.z != there.z ||
        !MEPElement::AreEqualForRouteUpdater(GetBendGenerator(self), GetBendGenerator(other)) ||
        !MEPElement::AreEqualForRouteUpdater(GetTransitionGenerator(self), GetTransitionGenerator(other)) ||
        IsEndNode() != other->IsEndNode()) {
        return false;
    }
    // The comparison above has already ensured that the other node is an end node too. Two
    // unconnected ends are equal, one connected and one unconnected end are not, and for two
    // connected ends the elements owning the ports decide.
    if (IsEndNode()) {
        const ODB::ConstRef<MEPPort> port = RoutingElement::GetConnectedPortAtNode(self);
        const ODB::ConstRef<MEPPort> otherPort = RoutingElement::GetConnectedPortAtNode(other);
        if (port == ODB::NullRef || otherPort == ODB::NullRef) {
            return port == ODB::NullRef && otherPort == ODB::NullRef;
        }
        return MEPElement::AreEqualForRouteUpdater(MEPElement::GetMEPElement(port),
                                                   MEPElement::GetMEPElement(otherPort));
    }
    const ODB::ConstRefList<Bend> bends = GetBends(self);
    const ODB::ConstRefList<Bend> otherBends = GetBends(other);
    // Checked before the loop because the same index is used in both lists. Bends are compared
    // pairwise by position, so the same bends in another order make the nodes unequal.
    if (bends.size() != otherBends.size()) {
        return false;
    }
    for (std::size_t i = 0; i < bends.size(); ++i) {
        if (!MEPElement::AreEqualForRouteUpdater(bends[i], otherBends[i])) {
            return false;
        }
    }
    return true;
}

UInt32 RoutingNode::GetIndex(const ODB::ConstRef<RoutingNode>& node) {
    const ODB::ConstRef<RoutingElement> element =
        node == ODB::NullRef ? ODB::ConstRef<RoutingElement>() : RoutingElement::GetOwnerRoutingElement(node);
    // A null node and a node without an owner both give NoIndex, which callers have to test before
    // using the result as a list position.
    return element == ODB::NullRef ? RoutingElement::NoIndex : RoutingElement::GetNodeIdx(element, node);
}

namespace {

// Steps along the outgoing segment to the node at its other end. A null node or one without an
// outgoing segment gives null, so a loop that keeps calling GetNextNode ends by itself after the
// last node of an open run.
template <class NodeRef>
NodeRef NextNodeOf(const NodeRef& node) {
    if (node == ODB::NullRef || !RoutingElement::HasNodeOutgoingSegment(node)) {
        return NodeRef();
    }
    return RoutingElement::GetOppositeNodeOnSegment(node, RoutingElement::GetOutgoingSegmentOfNode(node));
}

// Counterpart of NextNodeOf along the incoming segment, with null before the first node.
template <class NodeRef>
NodeRef PreviousNodeOf(const NodeRef& node) {
    if (node == ODB::NullRef || !RoutingElement::HasNodeIncomingSegment(node)) {
        return NodeRef();
    }
    return RoutingElement::GetOppositeNodeOnSegment(node, RoutingElement::GetIncomingSegmentOfNode(node));
}

}  // namespace

ODB::Ref<RoutingNode> RoutingNode::GetNextNode(const ODB::Ref<RoutingNode>& node) {
    return NextNodeOf(node);
}

ODB::ConstRef<RoutingNode> RoutingNode::GetNextNode(const ODB::ConstRef<RoutingNode>& node) {
    return NextNodeOf(node);
}

ODB::Ref<RoutingNode> RoutingNode::GetPreviousNode(const ODB::Ref<RoutingNode>& node) {
    return PreviousNodeOf(node);
}

ODB::ConstRef<RoutingNode> RoutingNode::GetPreviousNode(const ODB::ConstRef<RoutingNode>& node) {
    return PreviousNodeOf(node);
}

ODB::Ref<Bend> RoutingNode::GetBendGenerator(const ODB::Ref<RoutingNode>& node) {
    return GeneratorOf(node, generatorBendAssociation);
}

ODB::ConstRef<Bend> RoutingNode::GetBendGenerator(const ODB::ConstRef<RoutingNode>& node) {
    return GeneratorOf(node, generatorBendAssociation);
}

ODB::Ref<Transition> RoutingNode::GetTransitionGenerator(const ODB::Ref<RoutingNode>& node) {
    return GeneratorOf(node, generatorTransitionAssociation);
}

ODB::ConstRef<Transition> RoutingNode::GetTransitionGenerator(const ODB::ConstRef<RoutingNode>& node) {
    return GeneratorOf(node, generatorTransitionAssociation);
}

// Use this to reach the template's bend settings explicitly; GetBendGenerator gives them for an
// ordinary node only while feedback mode is active.
ODB::Ref<Bend> RoutingNode::GetDefaultBend(const ODB::Ref<RoutingNode>& node) {
    return TemplateGeneratorOf(node, generatorBendAssociation);
}

ODB::ConstRef<Bend> RoutingNode::GetDefaultBend(const ODB::ConstRef<RoutingNode>& node) {
    return TemplateGeneratorOf(node, generatorBendAssociation);
}

ODB::Ref<Transition> RoutingNode::GetDefaultTransition(const ODB::Ref<RoutingNode>& node) {
    return TemplateGeneratorOf(node, generatorTransitionAssociation);
}

ODB::ConstRef<Transition> RoutingNode::GetDefaultTransition(const ODB::ConstRef<RoutingNode>& node) {
    return TemplateGeneratorOf(node, generatorTransitionAssociation);
}

// Reads the node's own list in feedback mode too; the redirection to the template node applies to
// generators alone.
ODB::RefList<Bend> RoutingNode::GetBends(const ODB::Ref<RoutingNode>& node) {
    return bendsAssociation.GetRights(node);
}

ODB::ConstRefList<Bend> RoutingNode::GetBends(const ODB::ConstRef<RoutingNode>& node) {
    return bendsAssociation.GetRights(node);
}

ODB::RefList<Transition> RoutingNode::GetTransitions(const ODB::Ref<RoutingNode>& node) {
    return transitionsAssociation.GetRights(node);
}

ODB::ConstRefList<Transition> RoutingNode::GetTransitions(const ODB::ConstRef<RoutingNode>& node) {
    return transitionsAssociation.GetRights(node);
}

UInt32 RoutingNode::GetBendCount(const ODB::ConstRef<RoutingNode>& node) {
    return bendsAssociation.GetRightCount(node);
}

UInt32 RoutingNode::GetTransitionCount(const ODB::ConstRef<RoutingNode>& node) {
    return transitionsAssociation.GetRightCount(node);
}

// Fetches the list anew on each call, so code that visits several bends does better to call
// GetBends once and iterate over the result.
ODB::Ref<Bend> RoutingNode::GetBendAtIndex(const ODB::Ref<RoutingNode>& node, UInt32 index) {
    return AtIndex(GetBends(node), index);
}

ODB::ConstRef<Bend> RoutingNode::GetBendAtIndexConst(const ODB::ConstRef<RoutingNode>& node, UInt32 index) {
    return AtIndex(GetBends(node), index);
}

ODB::Ref<Transition> RoutingNode::GetTransitionAtIndex(const ODB::Ref<RoutingNode>& node, UInt32 index) {
    return AtIndex(GetTransitions(node), index);
}

ODB::ConstRef<Transition> RoutingNode::GetTransitionAtIndexConst(const ODB::ConstRef<RoutingNode>& node,
                                                                 UInt32 index) {
    return AtIndex(GetTransitions(node), index);
}

// The argument is ignored, so the result cannot be used to find the bend again: for the second
// bend of a node it is 0 as well, and GetBendAtIndex with 0 gives the first.
UInt32 RoutingNode::GetBendIndex(const ODB::ConstRef<Bend>& /*bend*/) {
    return SubElementIndex;
}

UInt32 RoutingNode::GetTransitionIndex(const ODB::ConstRef<Transition>& /*transition*/) {
    return SubElementIndex;
}

// Accepts generators and placed bends alike; IsGeneratorElem tells which of the two a bend is.
ODB::Ref<RoutingNode> RoutingNode::GetOwnerNode(const ODB::Ref<Bend>& bend) {
    return OwnerNodeOf(bend, generatorBendAssociation, bendsAssociation);
}

ODB::ConstRef<RoutingNode> RoutingNode::GetOwnerNodeConst(const ODB::ConstRef<Bend>& bend) {
    return OwnerNodeOf(bend, generatorBendAssociation, bendsAssociation);
}

ODB::Ref<RoutingNode> RoutingNode::GetOwnerNode(const ODB::Ref<Transition>& transition) {
    return OwnerNodeOf(transition, generatorTransitionAssociation, transitionsAssociation);
}

ODB::ConstRef<RoutingNode> RoutingNode::GetOwnerNodeConst(const ODB::ConstRef<Transition>& transition) {
    return OwnerNodeOf(transition, generatorTransitionAssociation, transitionsAssociation);
}

// True for the generator of any node, the template node included. A bend found only through a
// node's list gives false, as does null.
bool RoutingNode::IsGeneratorElem(const ODB::ConstRef<Bend>& bend) {
    return bend != ODB::NullRef && generatorBendAssociation.GetLeft(bend) != ODB::NullRef;
}

bool RoutingNode::IsGeneratorElem(const ODB::ConstRef<Transition>& transition) {
    return transition != ODB::NullRef && generatorTransitionAssociation.GetLeft(transition) != ODB::NullRef;
}

}  // namespace MEPElem
