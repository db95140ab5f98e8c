/*
 * Defines the database side of a routing run: its stored fields with their defaults, its dynamic
 * class, the associations that tie it to nodes, segments, ports and a branch preference table, and
 * the accessors on top of them. Plain settings go through GetField and SetField, while links live
 * in the association objects, which code elsewhere reaches through the static getters. The branch
 * preference table has a second path: an id that cannot be resolved yet waits in
 * pendingBranchPreferenceTableId until AddedToDatabase, or a direct call of
 * RaiseFromTransientData, turns it into a link.
 */
#include "Routing/RoutingElement.hpp"

#include "AttributeDatabase/AttributeSet.hpp"
#include "AttributeDatabase/MEPSystem.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/Project.hpp"
#include "Foundation/Report.hpp"
#include "ModelElements/Markers.hpp"
#include "Port/MEPPort.hpp"
#include "PreferenceTable.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/RoutingElementFieldForms.hpp"
#include "Routing/RoutingElementRunOrder.hpp"
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

constexpr UInt32 ObjectPermission = 1102;
constexpr Int32 DefaultDrawIndex = 8;
constexpr Int16 DefaultOverheadLinePen = 1;

const QZ::CustomPropertyValue<UInt32> permissionValue = JZ::ObjectPermissionProperty(ObjectPermission);
const QZ::CustomPropertyValue<Int32> drawIndexValue = EDB::DefaultDrawIndexValue(DefaultDrawIndex);

}  // namespace

// The string given to each field repeats its member name, and the second argument is the value a
// run holds until a setter or its tool settings change it.
const ODB::InternalField<QZ::UniString, 0> RoutingElement::mOwnInfoString("mOwnInfoString", QZ::UniString());
const ODB::InternalField<double, 0> RoutingElement::mHomeStoryRelativeLevel("mHomeStoryRelativeLevel", 0.0);
const ODB::InternalField<RoutingElementSubElemOverrideParameters, 0> RoutingElement::mOverrideParameters(
    "mOverrideParameters", RoutingElementSubElemOverrideParameters());
// The invalid index means that the run has no MEP system; SetMEPSystemIndex relies on this value
// to notice a run gaining or losing its system.
const ODB::InternalField<ADB::AttributeIndex, 0> RoutingElement::mMEPSystemIndex("mMEPSystemIndex",
                                                                                 ADB::InvalidAttributeIndex);
// Keyed by 1-based position in the segment list, so an entry for the first segment has key 1;
// GetLogicalRoutingSegmentId_ForConversionOnly does the matching count.
const ODB::InternalField<QZ::HashTable<UInt32, QZ::Guid>, 0> RoutingElement::mLogicalRoutingSegmentId(
    "mLogicalRoutingSegmentId", QZ::HashTable<UInt32, QZ::Guid>());
const ODB::InternalField<XQElem::ElemViewDepthLimitations, 0> RoutingElement::mViewDepthLimitation(
    "mViewDepthLimitation", XQElem::ElemViewDepthLimitations::Entire);
const ODB::InternalField<XQElem::ElemDisplayOptions, 0> RoutingElement::mDisplayOption(
    "mDisplayOption", XQElem::ElemDisplayOptions::Projected);
const ODB::InternalField<Int16, 0> RoutingElement::mOverheadLinePen("mOverheadLinePen",
                                                                    DefaultOverheadLinePen);
const ODB::InternalField<ADB::AttributeIndex, 0> RoutingElement::mOverheadLines("mOverheadLines",
                                                                                ADB::SolidLineAttributeIndex);
const ODB::InternalField<CutPlanePosition, 0> RoutingElement::mCutPlanePosition("mCutPlanePosition",
                                                                                CutPlanePosition::Story);

namespace {

// Builds on an empty history step plus the history of the base class, then adds the fields in the
// order in which the header declares them. A field that is added, removed or moved has to be
// changed in both places, or the header's statement about the order no longer holds.
ODB::ClassHistory RoutingElementHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory() + *XQElem::ModelElement::GetDynamicClassStatic();
    AddFieldToClassHistory(history, RoutingElement::mOwnInfoString);
    AddFieldToClassHistory(history, RoutingElement::mHomeStoryRelativeLevel);
    AddFieldToClassHistory(history, RoutingElement::mOverrideParameters);
    AddFieldToClassHistory(history, RoutingElement::mMEPSystemIndex);
    AddFieldToClassHistory(history, RoutingElement::mLogicalRoutingSegmentId);
    AddFieldToClassHistory(history, RoutingElement::mViewDepthLimitation);
    AddFieldToClassHistory(history, RoutingElement::mDisplayOption);
    AddFieldToClassHistory(history, RoutingElement::mOverheadLinePen);
    AddFieldToClassHistory(history, RoutingElement::mOverheadLines);
    AddFieldToClassHistory(history, RoutingElement::mCutPlanePosition);
    return history;
}

}  // namespace

// Namespace-level objects of one source file are initialised from top to bottom. The history call
// reads the fields above, and permissionValue and drawIndexValue are passed in as well, so this
// definition has to stay below all of them and above the associations that refer to it.
ODB::DynamicClass RoutingElement::dynamicClass = BuildAbstractRoutingElementDynamicClass(
    "MEP::RoutingElement", QZ::Guid("{7177926E-72DE-43AA-91F6-3BAB982B2689}"),
    *XQElem::ModelElement::GetDynamicClassStatic(), EDB::HierarchicalMainElem, XQUtil::ClassSinceVQ27,
    XQUtil::DerivableElemOwner, SharedProjectMarker{JZ::JZClass}, permissionValue, drawIndexValue,
    RoutingElementHistory());

namespace {

// The associations, in registration order. Numbers are the host's ownership, persistency, navigation and
// dependency values.

const ODB::Association11<RoutingElement, RoutingNode> defaultNodeAssociation(
    QZ::Guid("{4F18EA6C-5A02-43AC-8E0D-6AE44A89278A}"), RoutingElement::dynamicClass,
    RoutingNode::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Persistency::Persistent, ODB::PersistentNavigation(2),
     XQUtil::SinceVQ27});

// The template segment hangs on its own one-to-one association, apart from segmentsAssociation, so
// a walk over the run's segments does not meet it.
const ODB::Association11<RoutingElement, RoutingSegment> defaultSegmentAssociation(
    QZ::Guid("{52437951-CC25-4A04-90A0-C094EC576916}"), RoutingElement::dynamicClass,
    RoutingSegment::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Persistency::Persistent, ODB::PersistentNavigation(2),
     XQUtil::SinceVQ27});

// The run owns its nodes, as it owns its templates, but member links carry more: the raw model of
// a node depends on the run, and SEO targets and operators pass from the run to the node. The
// template links above have none of these options.
const ODB::Association1N<RoutingElement, RoutingNode> nodesAssociation(
    QZ::Guid("{3125A7D4-8E54-46A9-9D94-9779ADC0D7FC}"), RoutingElement::dynamicClass,
    RoutingNode::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Persistency::Persistent, ODB::PersistentNavigation(2),
     XQUtil::RawModelOfRightDependsOnLeft, XQUtil::LeftToRightSEOTargetPropagation,
     XQUtil::LeftToRightSEOOperatorPropagation, XQUtil::AutoFeedbackLeftRightCopyPropagation,
     XQUtil::SinceVQ27});

// Carries the same options as nodesAssociation, so nodes and segments react alike to changes of
// the run; an option changed in one usually concerns the other.
const ODB::Association1N<RoutingElement, RoutingSegment> segmentsAssociation(
    QZ::Guid("{E1A3AAFC-A6DB-42C6-86E3-CC1E4954B165}"), RoutingElement::dynamicClass,
    RoutingSegment::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Persistency::Persistent, ODB::PersistentNavigation(2),
     XQUtil::RawModelOfRightDependsOnLeft, XQUtil::LeftToRightSEOTargetPropagation,
     XQUtil::LeftToRightSEOOperatorPropagation, XQUtil::AutoFeedbackLeftRightCopyPropagation,
     XQUtil::SinceVQ27});

// No ownership on either side: a port is not a part of the run. The dependency tells the run, as
// the left side, about the port. Begin and end use separate one-to-one associations, so a run can
// be linked to one port at each end.
const ODB::Association11<RoutingElement, MEPPort> beginToPortAssociation(
    QZ::Guid("{794A0879-F940-40B1-A58A-847B32AB6D98}"), RoutingElement::dynamicClass, MEPPort::dynamicClass,
    {ODB::Ownership::NoOwnership, ODB::Persistency::Persistent, ODB::PersistentNavigation(2),
     ODB::Dependency::LeftIsTold, XQUtil::RegenerateRightObjectIn2D, XQUtil::AutoFeedbackOpenLinkProperty,
     XQUtil::SinceVQ27});

const ODB::Association11<RoutingElement, MEPPort> endToPortAssociation(
    QZ::Guid("{677B9018-335B-4153-9FAE-83AF07A9EA6C}"), RoutingElement::dynamicClass, MEPPort::dynamicClass,
    {ODB::Ownership::NoOwnership, ODB::Persistency::Persistent, ODB::PersistentNavigation(2),
     ODB::Dependency::LeftIsTold, XQUtil::RegenerateRightObjectIn2D, XQUtil::SinceVQ27});

// These two links alone give the unordered nodes and segments their order. For nodes A, B, C and
// segments S, T, S begins at A and ends at B, while T begins at B and ends at C. B is then the
// right side of two links, one in each association, which one shared one-to-one association could
// not hold.
const ODB::Association11<RoutingSegment, RoutingNode> segmentToBeginNodeAssociation(
    QZ::Guid("{64EDE74E-D00D-4250-BCC4-BF4FC9D6E243}"), RoutingSegment::dynamicClass,
    RoutingNode::dynamicClass,
    {ODB::Ownership::NoOwnership, ODB::Persistency::Persistent, ODB::PersistentNavigation(2),
     XQUtil::SinceVQ27});

const ODB::Association11<RoutingSegment, RoutingNode> segmentToEndNodeAssociation(
    QZ::Guid("{42E5FA52-8143-4618-8D1B-2D2102A29CAD}"), RoutingSegment::dynamicClass,
    RoutingNode::dynamicClass,
    {ODB::Ownership::NoOwnership, ODB::Persistency::Persistent, ODB::PersistentNavigation(2),
     XQUtil::SinceVQ27});

// The table is the left side and the run the right, so many runs can share one table while a run
// has at most one. That is why the code below asks GetLeft for a run's table and GetRights for a
// table's runs. The dependency tells the run, not the table.
const ODB::Association1N<MEPPreferences::PreferenceTable, RoutingElement> branchPreferenceTableAssociation(
    QZ::Guid("{163C9DE8-A6F7-433A-BE90-2F22FEBAB55C}"), MEPPreferences::PreferenceTable::dynamicClass,
    RoutingElement::dynamicClass,
    {EDB::CopyOpenLink, ODB::Ownership::NoOwnership, ODB::Persistency::Persistent,
     ODB::PersistentNavigation(2), ODB::Dependency::RightIsTold, ODB::AssociationIsNotVisibleForLeft,
     EDB::CopyLeftBoundaryAsExternalInDragACopy, XQUtil::AutoFeedbackOpenLinkProperty, XQUtil::SinceVQ28});

}  // namespace

// The association objects are local to this source file, so these getters are how other code gets
// at them. They return references to the one registered object of each kind.
const ODB::Association11<RoutingElement, RoutingNode>& RoutingElement::GetDefaultNodeAssociation() {
    return defaultNodeAssociation;
}
const ODB::Association11<RoutingElement, RoutingSegment>& RoutingElement::GetDefaultSegmentAssociation() {
    return defaultSegmentAssociation;
}
const ODB::Association1N<RoutingElement, RoutingNode>& RoutingElement::GetNodesAssociation() {
    return nodesAssociation;
}
const ODB::Association1N<RoutingElement, RoutingSegment>& RoutingElement::GetSegmentsAssociation() {
    return segmentsAssociation;
}
const ODB::Association11<RoutingElement, MEPPort>& RoutingElement::GetBeginToPortAssociation() {
    return beginToPortAssociation;
}
const ODB::Association11<RoutingElement, MEPPort>& RoutingElement::GetEndToPortAssociation() {
    return endToPortAssociation;
}
const ODB::Association1N<MEPPreferences::PreferenceTable, RoutingElement>&
RoutingElement::GetBranchPreferenceTableAssociation() {
    return branchPreferenceTableAssociation;
}
const ODB::Association11<RoutingSegment, RoutingNode>& RoutingElement::GetSegmentToBeginNodeAssociation() {
    return segmentToBeginNodeAssociation;
}
const ODB::Association11<RoutingSegment, RoutingNode>& RoutingElement::GetSegmentToEndNodeAssociation() {
    return segmentToEndNodeAssociation;
}

const ODB::Id& RoutingElement::GetRoutingElementBeginToPortAssociationId() {
    return beginToPortAssociation.GetId();
}
const ODB::Id& RoutingElement::GetRoutingElementEndToPortAssociationId() {
    return endToPortAssociation.GetId();
}
const ODB::Id& RoutingElement::GetRoutingElementBranchPreferenceTableAssociationId() {
    return branchPreferenceTableAssociation.GetId();
}

RoutingElement::RoutingElement(const ODB::DynamicClass* dynamicClass) : XQElem::ModelElement(dynamicClass) {}

// The copy takes over only the id of the source's table, not a link to it. The link is made later
// by RaiseFromTransientData, once the copy has an id space in which the id can be looked up. A
// source without a table leaves the pending id null, and nothing is raised.
RoutingElement::RoutingElement(const RoutingElement& other) : XQElem::ModelElement(other) {
    const ODB::ConstRef<MEPPreferences::PreferenceTable> table =
        GetBranchPreferenceTable(other.ThisRoutingElement());
    if (!table.IsNull()) {
        pendingBranchPreferenceTableId = table->GetId();
    }
}

// The header only forward declares Imp::RunOrder. The destructor is defined here, where the run
// order's own header is included, so that the owner member is destroyed with the full type in
// view.
RoutingElement::~RoutingElement() = default;

RoutingElement::DefaultRoutingNodeRole::~DefaultRoutingNodeRole() = default;
RoutingElement::DefaultRoutingSegmentRole::~DefaultRoutingSegmentRole() = default;
RoutingElement::RoutingNodeRole::~RoutingNodeRole() = default;
RoutingElement::RoutingSegmentRole::~RoutingSegmentRole() = default;

// The static queries and the associations take references rather than pointers; the two overloads
// wrap this for them and keep its constness.
ODB::Ref<RoutingElement> RoutingElement::ThisRoutingElement() {
    return ODB::Ref<RoutingElement>(this);
}

ODB::ConstRef<RoutingElement> RoutingElement::ThisRoutingElement() const {
    return ODB::ConstRef<RoutingElement>(this);
}

bool RoutingElement::CheckAndCorrect(XQElem::CheckedElements& checked,
                                     XQElem::IntegrityCheckOperations& operations, UInt32 flags,
                                     XQElem::IntegrityCheckMode mode) {
    return XQElem::ModelElement::CheckAndCorrect(checked, operations, flags, mode);
}

// The host asks through GetNeigType and GetNeigLineType; a domain class answers by implementing
// GetNeig and GetOnNeig, so it has no need to override the host slots.
UInt32 RoutingElement::GetNeigType() const {
    return GetNeig();
}

UInt32 RoutingElement::GetNeigLineType() const {
    return GetOnNeig();
}

void RoutingElement::GetOwnInfoString(QZ::UniString& infoString) const {
    infoString = GetField(mOwnInfoString);
}

const QZ::UniString& RoutingElement::GetOwnInfoString() const {
    return GetField(mOwnInfoString);
}

void RoutingElement::SetOwnInfoString(const QZ::UniString& infoString) {
    SetField(mOwnInfoString, infoString);
}

const RoutingElementSubElemOverrideParameters& RoutingElement::GetOverrideParameters() const {
    return GetField(mOverrideParameters);
}

// The callback runs once, before this returns, and the field is stored even if it changed nothing.
// If it throws, the stored value stays as it was. The callback must not modify the override
// parameters of the same run through another call, because the copy stored at the end would
// overwrite that change.
void RoutingElement::ModifyOverrideParameters(
    const std::function<void(RoutingElementSubElemOverrideParameters&)>& change) {
    RoutingElementSubElemOverrideParameters parameters = GetField(mOverrideParameters);
    change(parameters);
    SetField(mOverrideParameters, parameters);
}

void RoutingElement::SetOverrideParameters(const RoutingElementSubElemOverrideParameters& parameters) {
    SetField(mOverrideParameters, parameters);
}

ADB::AttributeIndex RoutingElement::GetMEPSystemIndex() const {
    return GetField(mMEPSystemIndex);
}

// Both flags are set inside one callback, so the parameters are stored once and no state with only
// one of them switched is ever written.
void RoutingElement::SetUseSystemFlags(bool useSystem) {
    ModifyOverrideParameters([useSystem](RoutingElementSubElemOverrideParameters& parameters) {
        parameters.SetUseSystemAttributes(useSystem);
        parameters.SetUseSystemSurface(useSystem);
    });
}

// From no system to system 5, both use-system flags go on. From 5 to 7 they stay as they are, so a
// run whose flags were switched off by hand keeps its own attributes. From 7 to no system, both go
// off.
bool RoutingElement::SetMEPSystemIndex(const ADB::AttributeIndex& index) {
    // Copied before any SetField, since the test at the end needs to know whether the run had a
    // system before this call.
    const ADB::AttributeIndex previous = GetField(mMEPSystemIndex);
    // Setting the current system again succeeds without touching the flags, so it does not undo a
    // choice made in the override parameters.
    if (index == previous) {
        return true;
    }
    // Having no system is handled before the lookup, because there is no domain to compare in that
    // case.
    if (index == ADB::InvalidAttributeIndex) {
        SetField(mMEPSystemIndex, index);
        SetUseSystemFlags(false);
        return true;
    }
    const XQAttr::MEPSystem* system =
        XQAttr::GetConstMEPSystem(EDB::Project::GetAttributeSetOf(*this), index);
    // Only a system that is found and lacks the run's domain is refused, and this happens before
    // anything is stored. An index for which the lookup gives null is accepted and stored.
    if (system != nullptr && !system->HasDomain(GetMEPDomain())) {
        return false;
    }
    SetField(mMEPSystemIndex, index);
    if (previous == ADB::InvalidAttributeIndex) {
        SetUseSystemFlags(true);
    }
    return true;
}

// The display settings from here on go straight to and from their fields; the setters check
// nothing and update no other state of the run.
XQElem::ElemViewDepthLimitations RoutingElement::GetViewDepthLimitation() const {
    return GetField(mViewDepthLimitation);
}

void RoutingElement::SetViewDepthLimitation(XQElem::ElemViewDepthLimitations limitation) {
    SetField(mViewDepthLimitation, limitation);
}

XQElem::ElemDisplayOptions RoutingElement::GetDisplayOption() const {
    return GetField(mDisplayOption);
}

void RoutingElement::SetDisplayOption(XQElem::ElemDisplayOptions option) {
    SetField(mDisplayOption, option);
}

Int16 RoutingElement::GetOverheadLinePen() const {
    return GetField(mOverheadLinePen);
}

void RoutingElement::SetOverheadLinePen(Int16 pen) {
    SetField(mOverheadLinePen, pen);
}

ADB::AttributeIndex RoutingElement::GetOverheadLines() const {
    return GetField(mOverheadLines);
}

void RoutingElement::SetOverheadLines(const ADB::AttributeIndex& lineType) {
    SetField(mOverheadLines, lineType);
}

CutPlanePosition RoutingElement::GetCutPlanePosition() const {
    return GetField(mCutPlanePosition);
}

void RoutingElement::SetCutPlanePosition(CutPlanePosition position) {
    SetField(mCutPlanePosition, position);
}

// Counts through the segments in the order the association lists them, not in the order of the
// chain, because the stored keys are list positions. The counter is raised before the comparison,
// so the third segment in the list is looked up with key 3. A position without an entry gives the
// null Guid.
QZ::Guid RoutingElement::GetLogicalRoutingSegmentId_ForConversionOnly(
    const ODB::ConstRef<RoutingSegment>& segment) const {
    UInt32 position = 0;
    for (const ODB::ConstRef<RoutingSegment>& member : GetSegments(ThisRoutingElement())) {
        ++position;
        if (member == segment) {
            break;
        }
    }
    const QZ::Guid* guid = GetField(mLogicalRoutingSegmentId).Find(position);
    return guid != nullptr ? *guid : QZ::Guid();
}

// Branch preference table.

ODB::ConstRef<MEPPreferences::PreferenceTable> RoutingElement::GetBranchPreferenceTable(
    const ODB::ConstRef<RoutingElement>& element) {
    // A null run is answered here with a null reference and never reaches the association.
    return element.IsNull() ? nullptr : branchPreferenceTableAssociation.GetLeft(element);
}

ODB::Ref<MEPPreferences::PreferenceTable> RoutingElement::GetBranchPreferenceTable(
    const ODB::Ref<RoutingElement>& element) {
    // The lookup itself lives in the constant overload; casting constness away is justified
    // because the caller came with a modifiable run.
    return ODB::ConstCast(GetBranchPreferenceTable(ODB::ConstRef<RoutingElement>(element)));
}

// A run has room for one table, so an existing link is moved with Reconnect and only a run without
// a table gets a new one. The pending id is not touched here; SetBranchPreferenceTable and
// RaiseFromTransientData clear it themselves after this call.
void RoutingElement::ConnectBranchPreferenceTable(const ODB::Ref<MEPPreferences::PreferenceTable>& table,
                                                  const ODB::Ref<RoutingElement>& element) {
    if (!branchPreferenceTableAssociation.GetLeft(element).IsNull()) {
        branchPreferenceTableAssociation.Reconnect(table, element);
    } else {
        branchPreferenceTableAssociation.Connect(table, element);
    }
}

ODB::ConstRefList<RoutingElement> RoutingElement::GetConnectedRoutingElementsToBranchPreferenceTable(
    const ODB::ConstRef<MEPPreferences::PreferenceTable>& table) {
    return branchPreferenceTableAssociation.GetRights(table);
}

ODB::RefList<RoutingElement> RoutingElement::GetConnectedRoutingElementsToBranchPreferenceTable(
    const ODB::Ref<MEPPreferences::PreferenceTable>& table) {
    return branchPreferenceTableAssociation.GetRights(table);
}

namespace {

/// What an id names in the element's id space.
struct ResolvedTable {
    // Null for a null id, for an element without an id space, for an id that finds nothing and for
    // an object of another class; otherClass sets the last case apart.
    ODB::Ref<MEPPreferences::PreferenceTable> table;
    /// The id names an object that is no preference table; reported.
    bool otherClass = false;
};

// Separates an id that may still become resolvable from one that names the wrong kind of object.
// The callers need the difference, because only the first is worth keeping as pending.
ResolvedTable ResolveTable(const RoutingElement& element, const ODB::Id& id) {
    const ODB::IdSpace* space = element.GetIdSpace();
    if (id.IsNull() || space == nullptr) {
        return {};
    }
    const ODB::Ref<ODB::Object> object = space->Find(id);
    ResolvedTable resolved{ODB::DynamicCast<MEPPreferences::PreferenceTable>(object)};
    // The value of the assertion is used, so the call is part of the logic and not just a
    // diagnostic. With no object found the condition holds and otherClass is false; with a table
    // it holds as well; with any other object it fails, is reported, and otherClass becomes true.
    resolved.otherClass =
        !QZ::Assert(object.IsNull() || !resolved.table.IsNull(), "object->IsCompatibleWith (PreferenceTable)",
                    "The branch preference table id names an object of another class.");
    return resolved;
}

}  // namespace

// An id ends in one of four ways: null unlinks, an object of another class changes nothing, an
// unknown id is kept for later, and a table is linked at once.
void RoutingElement::SetBranchPreferenceTable(const ODB::Id& id) {
    if (id.IsNull()) {
        // A pending id must not bring back the table that was just taken away.
        branchPreferenceTableAssociation.DisconnectRight(ThisRoutingElement());
        pendingBranchPreferenceTableId = ODB::Id();
        return;
    }
    const ResolvedTable resolved = ResolveTable(*this, id);
    if (resolved.otherClass) {
        // The id can never become this run's table: the run keeps its table and any pending id.
        return;
    }
    // The id may become known later, so it replaces any earlier pending one. It is a plain member,
    // not a registered field. A table that is already linked stays in use until the new id is
    // raised.
    if (resolved.table.IsNull()) {
        pendingBranchPreferenceTableId = id;
        return;
    }
    // Once the link stands, an older pending id has to go, or the next RaiseFromTransientData
    // would replace this table with the earlier choice.
    ConnectBranchPreferenceTable(resolved.table, ThisRoutingElement());
    pendingBranchPreferenceTableId = ODB::Id();
}

// Can be called repeatedly: without a pending id it does nothing, and an id that gives no table
// stays pending for the next call. The id is cleared only after the link is made.
void RoutingElement::RaiseFromTransientData() {
    if (pendingBranchPreferenceTableId.IsNull()) {
        return;
    }
    const ResolvedTable resolved = ResolveTable(*this, pendingBranchPreferenceTableId);
    if (!resolved.table.IsNull()) {
        ConnectBranchPreferenceTable(resolved.table, ThisRoutingElement());
        pendingBranchPreferenceTableId = ODB::Id();
    }
}

// The host's part comes first, because raising the pending id looks the table up in the element's
// id space. If the table is not there yet, for instance because it is added after the run, the id
// stays pending and RaiseFromTransientData has to be called again. The opened flag is only passed
// on.
void RoutingElement::AddedToDatabase(bool opened) {
    EDB::GeneralElem::AddedToDatabase(opened);
    RaiseFromTransientData();
}

}  // namespace MEPElem
