/*
 * Holds the data of one leg of a route between two nodes and answers questions about it. Size and
 * shape live in a linked cross section object to which the size accessors forward, so that object
 * has to be linked before they are used. The size table is a second link, set by id; an id that
 * cannot be resolved yet waits in the segment and is tried again when the segment is added to the
 * database. Neighbouring legs are found by way of the shared node, and filling from defaults and
 * mirroring write through the same setters as other callers.
 */
#include "Routing/RoutingSegment.hpp"

#include <cmath>
#include <numbers>

#include "DNTableEntryBase.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ElementParameterSets.hpp"
#include "FieldTypes.hpp"
#include "Foundation/Report.hpp"
#include "Geometry/Sector3D.hpp"
#include "Geometry/TRANMAT.hpp"
#include "Kernel/FeedbackMode.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ModelChange/ElementParameterSetType.hpp"
#include "ModelElements/Markers.hpp"
#include "ObjectDatabase/AssociationProperties.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "Port/MEPPortData.hpp"
#include "PreferenceTable.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/DEPRECATED_PreferenceData.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegmentCrossSectionData.hpp"
#include "Routing/RoutingSegmentDefault.hpp"
#include "Routing/RoutingSplitPoint.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace MEPElem {

namespace {

constexpr UInt32 ObjectPermission = 1102;
constexpr Int16 SectionPen = 1;
/// Lengths and offsets of legs that a route update or a route connection may treat alike agree within this
/// (metres).
constexpr double LengthTolerance = 1e-5;
/// Two points coincide below this squared distance (square metres).
constexpr double CoincidenceToleranceSqr = 1e-24;
// Anchor values count from 0 in rows of three, so the value modulo 3 is the column and the rest of
// the value names the row. MirrorAnchor depends on this layout.
constexpr Int32 AnchorsPerRow = 3;

// Files a field under geometry and positioning. The live fields carry this group with the
// exception of the logical id, which says nothing about the shape of the leg.
MCE::FieldParameterSetType GeometryGroup() {
    return MCE::FieldParameterSetType(EDB::GeometryAndPositioning);
}

bool IsWithin(double first, double second) {
    return std::abs(first - second) <= LengthTolerance;
}

// Lists the changes to the stored fields as a sequence in which order counts: preferenceData is
// added near the top and deleted further down, and the offsets and split point fields follow after
// that.
ODB::ClassHistory BuildHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory() + *XQElem::ModelElement::GetDynamicClassStatic();
    AddFieldToClassHistory(history, RoutingSegment::mLogicalSegmentId);
    AddFieldToClassHistory(history, RoutingSegment::preferenceData);
    AddFieldToClassHistory(history, RoutingSegment::mConnectionType);
    AddFieldToClassHistory(history, RoutingSegment::mFlangeWidth);
    AddFieldToClassHistory(history, RoutingSegment::mWallThickness);
    AddFieldToClassHistory(history, RoutingSegment::mAnchor);
    // The field object stays defined although the field is gone, because
    // DeprecatedDontUseGetCrossSectionDN looks up the deleted value by its name.
    DeleteFieldFromClassHistory(history, RoutingSegment::preferenceData);
    AddFieldToClassHistory(history, RoutingSegment::mReferenceOffsetX);
    AddFieldToClassHistory(history, RoutingSegment::mReferenceOffsetY);
    AddFieldToClassHistory(history, RoutingSegment::mSplitPointReferenceNode);
    AddFieldToClassHistory(history, RoutingSegment::mSplitPointReferenceDistance);
    return history;
}

// One table serves many segments and neither side owns the other. The table is the left side,
// which is why a segment finds its table with GetLeft and a table finds its segments with
// GetRights.
const ODB::Association1N<MEPPreferences::PreferenceTable, RoutingSegment> preferenceTableAssociation(
    QZ::Guid("{C008CFDE-0842-4B2E-AE91-14F334762305}"), MEPPreferences::PreferenceTable::dynamicClass,
    RoutingSegment::dynamicClass,
    {EDB::CopyOpenLink, ODB::Ownership::NoOwnership, ODB::Persistency::Persistent,
     ODB::PersistentNavigation(2), ODB::Dependency::RightIsTold, ODB::AssociationIsNotVisibleForLeft,
     EDB::CopyLeftBoundaryAsExternalInDragACopy, XQUtil::AutoFeedbackOpenLinkProperty, XQUtil::SinceVQ27});

// The segment is the left side and owns its cross section. The link is one to one, so two legs of
// equal size still need a cross section object each.
const ODB::Association11<RoutingSegment, MEPCrossSectionData> crossSectionAssociation(
    QZ::Guid("{EFD79BD4-1191-4F46-990B-E06BFEC2A612}"), RoutingSegment::dynamicClass,
    MEPCrossSectionData::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Persistency::Persistent, ODB::PersistentNavigation(2),
     ODB::OwnerUserPropagation(2), XQUtil::SinceVQ27});

}  // namespace

// Swaps the left and right columns and keeps the row. Value 3 has column 0 and becomes 3 - 0 + 2 =
// 5; value 8 has column 2 and becomes 8 - 2 + 0 = 6; value 4 in the middle column stays 4.
// Mirroring twice gives the first anchor back, and an invalid value is returned unchanged, as it
// has no column to swap.
XQElem::Anchor MirrorAnchor(XQElem::Anchor anchor) {
    if (!XQElem::IsValidAnchor(anchor)) {
        return anchor;
    }
    const auto value = static_cast<Int32>(anchor);
    const Int32 column = value % AnchorsPerRow;
    return static_cast<XQElem::Anchor>(value - column + (AnchorsPerRow - 1 - column));
}

const ODB::InternalField<QZ::Guid, 0> RoutingSegment::mLogicalSegmentId("mLogicalSegmentId",
                                                                        QZ::Guid::Generate());
const ODB::InternalField<DEPRECATED_PreferenceData, 0> RoutingSegment::preferenceData(
    "preferenceData", DEPRECATED_PreferenceData());
const ODB::InternalField<ConnectionType, 0> RoutingSegment::mConnectionType("mConnectionType",
                                                                            ConnectionType(),
                                                                            GeometryGroup());
const ODB::InternalField<double, 0> RoutingSegment::mFlangeWidth("mFlangeWidth", 0.0, GeometryGroup());
const ODB::InternalField<double, 0> RoutingSegment::mWallThickness("mWallThickness", 0.0, GeometryGroup());
const ODB::InternalField<XQElem::Anchor, 0> RoutingSegment::mAnchor("mAnchor", XQElem::Anchor::Center,
                                                                    GeometryGroup());
const ODB::InternalField<double, 0> RoutingSegment::mReferenceOffsetX("mReferenceOffsetX", 0.0,
                                                                      GeometryGroup());
const ODB::InternalField<double, 0> RoutingSegment::mReferenceOffsetY("mReferenceOffsetY", 0.0,
                                                                      GeometryGroup());
const ODB::InternalField<SplitPointReferenceNode, 0> RoutingSegment::mSplitPointReferenceNode(
    "mSplitPointReferenceNode", SplitPointReferenceNode::BeginNode, GeometryGroup());
const ODB::InternalField<double, 0> RoutingSegment::mSplitPointReferenceDistance(
    "mSplitPointReferenceDistance", 0.0, GeometryGroup());

// Has to stay below the field definitions: BuildHistory runs while this object is initialised and
// reads those fields, and static objects of one source file are initialised in the order in which
// they are defined.
ODB::DynamicClass RoutingSegment::dynamicClass("MEP::RoutingSegment",
                                               {QZ::Guid("{CEE0280D-222C-47D7-B2E2-23333D551DA3}"),
                                                &XQElem::ModelElement::dynamicClass,
                                                EDB::HierarchicalLogicalSubElem, XQUtil::ClassSinceVQ27,
                                                JZ::JZClass, JZ::ObjectPermissionProperty(ObjectPermission),
                                                BuildHistory()});

const ODB::Association1N<MEPPreferences::PreferenceTable, RoutingSegment>&
RoutingSegment::GetPreferencesRoutingSegmentAssociation() {
    return preferenceTableAssociation;
}

const ODB::Association11<RoutingSegment, MEPCrossSectionData>& RoutingSegment::GetCrossSectionAssociation() {
    return crossSectionAssociation;
}

RoutingSegment::RoutingSegment(const ODB::DynamicClass* dynamicClass) : XQElem::ModelElement(dynamicClass) {
    // The default in the field definition is generated once, when that static object is built, and
    // would be the same for every segment of the process. Each new segment therefore draws its own
    // id here.
    SetField(mLogicalSegmentId, QZ::Guid::Generate());
}

// The logical id is copied too, so the copy stands for the same logical segment as its source; a
// caller that wants a separate one has to give it a new id with SetLogicalRoutingElemId. An id of
// a size table still waiting in the source is not taken over.
RoutingSegment::RoutingSegment(const RoutingSegment& other) : XQElem::ModelElement(other) {
    SetField(mLogicalSegmentId, other.GetField(mLogicalSegmentId));
    SetField(mConnectionType, other.GetField(mConnectionType));
    SetField(mFlangeWidth, other.GetField(mFlangeWidth));
    // Takes the wall in force, which is calculated when the source has a cross section. The copy's
    // stored field can therefore differ from the source's stored field.
    SetField(mWallThickness, other.GetWallThickness(false));
    SetField(mAnchor, other.GetField(mAnchor));
    SetField(mReferenceOffsetX, other.GetField(mReferenceOffsetX));
    SetField(mReferenceOffsetY, other.GetField(mReferenceOffsetY));
    SetField(mSplitPointReferenceNode, other.GetField(mSplitPointReferenceNode));
    SetField(mSplitPointReferenceDistance, other.GetField(mSplitPointReferenceDistance));
}

RoutingSegment& RoutingSegment::operator=(const RoutingSegment& other) {
    XQElem::ModelElement::operator=(other);
    // An id still waiting here belongs to the state before the assignment. If it were kept, the
    // next AddedToDatabase could link that older table to the segment.
    pendingPreferenceTableId = ODB::NullId;
    return *this;
}

RoutingSegment::~RoutingSegment() = default;

ODB::ConstRef<RoutingElement> RoutingSegment::GetOwnerRoutingElement() const {
    return RoutingElement::GetOwnerRoutingElement(ODB::ConstRef<RoutingSegment>(this));
}

// Fields.

ConnectionType RoutingSegment::GetConnectionType() const {
    return GetField(mConnectionType);
}

void RoutingSegment::SetConnectionType(const ConnectionType& connectionType) {
    SetField(mConnectionType, connectionType);
}

double RoutingSegment::GetFlangeWidth() const {
    return GetField(mFlangeWidth);
}

void RoutingSegment::SetFlangeWidth(double flangeWidth) {
    SetField(mFlangeWidth, flangeWidth);
}

// With stored set, answers with the field as last written. Otherwise a linked cross section
// decides and the wall is calculated anew on each call, so the result may differ from the field;
// the comparisons further down use this second form.
double RoutingSegment::GetWallThickness(bool stored) const {
    // Without a cross section there is no table entry to take the wall from.
    if (stored || GetCrossSectionData(ODB::ConstRef<RoutingSegment>(this)) == ODB::NullRef) {
        return GetField(mWallThickness);
    }
    return RoutingSegmentCrossSectionData::CalculateSegmentCrossSectionDerivedValues(*this).wallThickness;
}

void RoutingSegment::SetWallThickness(double wallThickness) {
    SetField(mWallThickness, wallThickness);
}

XQElem::Anchor RoutingSegment::GetAnchor() const {
    return GetField(mAnchor);
}

void RoutingSegment::SetAnchor(XQElem::Anchor anchor) {
    SetField(mAnchor, anchor);
}

double RoutingSegment::GetReferenceOffsetX() const {
    return GetField(mReferenceOffsetX);
}

double RoutingSegment::GetReferenceOffsetY() const {
    return GetField(mReferenceOffsetY);
}

Geometry::Vector2<double> RoutingSegment::GetReferenceOffset() const {
    return {GetReferenceOffsetX(), GetReferenceOffsetY()};
}

void RoutingSegment::SetReferenceOffsetX(double offset) {
    SetField(mReferenceOffsetX, offset);
}

void RoutingSegment::SetReferenceOffsetY(double offset) {
    SetField(mReferenceOffsetY, offset);
}

SplitPointReferenceNode RoutingSegment::GetSplitPointReferenceNode() const {
    return GetField(mSplitPointReferenceNode);
}

void RoutingSegment::SetSplitPointReferenceNode(SplitPointReferenceNode node) {
    SetField(mSplitPointReferenceNode, node);
}

// Changes the reference end but not the distance: BeginNode with a stored distance of 0.5 becomes
// EndNode with 0.5. A second call restores the first state.
void RoutingSegment::SwapSplitPointReferenceNode() {
    SetSplitPointReferenceNode(GetSplitPointReferenceNode() == SplitPointReferenceNode::BeginNode
                                   ? SplitPointReferenceNode::EndNode
                                   : SplitPointReferenceNode::BeginNode);
}

double RoutingSegment::GetSplitPointReferenceDistance() const {
    return GetField(mSplitPointReferenceDistance);
}

void RoutingSegment::SetSplitPointReferenceDistance(double distance) {
    SetField(mSplitPointReferenceDistance, distance);
}

QZ::Guid RoutingSegment::GetLogicalRoutingElemId() const {
    return GetField(mLogicalSegmentId);
}

void RoutingSegment::SetLogicalRoutingElemId(const QZ::Guid& id) {
    SetField(mLogicalSegmentId, id);
}

// Cross section.

ODB::Ref<MEPCrossSectionData> RoutingSegment::GetCrossSectionData(const ODB::Ref<RoutingSegment>& segment) {
    // Null while no cross section is linked. GetWallThickness and IsEqualForRouteUpdater test for
    // that, the size accessors do not.
    return crossSectionAssociation.GetRight(segment);
}

ODB::ConstRef<MEPCrossSectionData> RoutingSegment::GetCrossSectionData(
    const ODB::ConstRef<RoutingSegment>& segment) {
    return crossSectionAssociation.GetRight(segment);
}

// The first cross section is connected and a later one takes its place through Reconnect, since
// the association holds one per segment.
void RoutingSegment::SetCrossSectionData(const ODB::Ref<MEPCrossSectionData>& crossSection) {
    const ODB::Ref<RoutingSegment> self(this);
    if (crossSectionAssociation.GetRight(self) != ODB::NullRef) {
        crossSectionAssociation.Reconnect(self, crossSection);
    } else {
        crossSectionAssociation.Connect(self, crossSection);
    }
    // Node answers held by the scope may rest on the former cross section, so they are dropped
    // once the link has changed. Dropping them earlier would let an answer drawn from the old link
    // be stored again.
    RouteCalculation::FixedRefLineScope::ForgetNodeAnswers();
}

ODB::ConstRef<RoutingSegment> RoutingSegment::GetRoutingSegment(
    const ODB::ConstRef<MEPCrossSectionData>& crossSection) {
    return crossSectionAssociation.GetLeft(crossSection);
}

// This and the accessors that follow, down to SetCrossSectionDN, use the linked cross section
// without a null test. SetCrossSectionData must have been called first.
double RoutingSegment::GetCrossSectionWidth() const {
    return GetCrossSectionData(ODB::ConstRef<RoutingSegment>(this))->GetWidth();
}

double RoutingSegment::GetCrossSectionHeight() const {
    return GetCrossSectionData(ODB::ConstRef<RoutingSegment>(this))->GetHeight();
}

ConnectorShape RoutingSegment::GetCrossSectionShape() const {
    return GetCrossSectionData(ODB::ConstRef<RoutingSegment>(this))->GetShape();
}

QZ::Optional<UInt32> RoutingSegment::GetCrossSectionDN() const {
    return GetCrossSectionData(ODB::ConstRef<RoutingSegment>(this))->GetDN();
}

void RoutingSegment::SetCrossSectionWidth(double width) {
    GetCrossSectionData(ODB::Ref<RoutingSegment>(this))->SetWidth(width);
}

void RoutingSegment::SetCrossSectionHeight(double height) {
    GetCrossSectionData(ODB::Ref<RoutingSegment>(this))->SetHeight(height);
}

void RoutingSegment::SetCrossSectionShape(ConnectorShape shape) {
    GetCrossSectionData(ODB::Ref<RoutingSegment>(this))->SetShape(shape);
}

void RoutingSegment::SetCrossSectionDN(UInt32 dn) {
    GetCrossSectionData(ODB::Ref<RoutingSegment>(this))->SetDN(dn);
}

// Differs from GetCrossSectionDN in asking for the required DN, which needs the routing class of
// cross section. One of another class is reported and gives an empty result, not an error to the
// caller.
QZ::Optional<UInt32> RoutingSegment::GetCrossSectionSelectedDN() const {
    const ODB::ConstRef<RoutingSegmentCrossSectionData> crossSection =
        ODB::DynamicCast<RoutingSegmentCrossSectionData>(
            GetCrossSectionData(ODB::ConstRef<RoutingSegment>(this)));
    // Only a routing cross section knows a required DN.
    if (!QZ::Precondition(crossSection != ODB::NullRef, "crossSection is a RoutingSegmentCrossSectionData")) {
        return std::nullopt;
    }
    return crossSection->GetRequiredDN();
}

// Reads the DN from the deleted preferenceData field of a segment that still carries it. An absent
// value, a missing table entry and a DN of 0 all give an empty result, so a caller never receives
// 0 as a size.
QZ::Optional<UInt32> RoutingSegment::DeprecatedDontUseGetCrossSectionDN() const {
    const ODB::FieldValue* stored = GetDynamicClass()->GetDeletedField(*this, preferenceData.GetName());
    const DEPRECATED_PreferenceData* legacy =
        stored != nullptr ? stored->As<DEPRECATED_PreferenceData>() : nullptr;
    if (legacy == nullptr || legacy->GetTableEntry() == nullptr || legacy->GetTableEntry()->GetDN() == 0) {
        return std::nullopt;
    }
    return legacy->GetTableEntry()->GetDN();
}

// Size table.

ODB::Ref<MEPPreferences::PreferenceTable> RoutingSegment::GetPreferenceTable(
    const ODB::Ref<RoutingSegment>& segment) {
    return preferenceTableAssociation.GetLeft(segment);
}

ODB::ConstRef<MEPPreferences::PreferenceTable> RoutingSegment::GetPreferenceTable(
    const ODB::ConstRef<RoutingSegment>& segment) {
    return preferenceTableAssociation.GetLeft(segment);
}

// Returns true only when the table is linked on return. False leaves the present link alone and
// tells SetPreferenceTable and AddedToDatabase that the id is still unresolved: it is null, the
// segment has no id space yet, or the id finds no table there.
bool RoutingSegment::TryConnectPreferenceTable(const ODB::Id& tableId) {
    const ODB::IdSpace* idSpace = GetIdSpace();
    if (tableId.IsNull() || idSpace == nullptr) {
        return false;
    }
    const ODB::Ref<ODB::Object> object = idSpace->Find(tableId);
    if (object == ODB::NullRef) {
        return false;
    }
    const ODB::Ref<MEPPreferences::PreferenceTable> table =
        ODB::DynamicCast<MEPPreferences::PreferenceTable>(object);
    // An id that finds nothing is an ordinary case and fails quietly above, as the table may turn
    // up later. An id that finds an object of another class is asserted.
    if (!QZ::Assert(table != ODB::NullRef, "the id names a preference table")) {
        return false;
    }
    Connect(table, ODB::Ref<RoutingSegment>(this));
    return true;
}

// A null id removes the link and also clears an id that was waiting. An id that cannot be resolved
// yet is kept as pending while the former table stays linked, so until the segment is added
// GetPreferenceTable still answers with the old one.
void RoutingSegment::SetPreferenceTable(const ODB::Id& tableId) {
    const ODB::Ref<RoutingSegment> self(this);
    if (tableId.IsNull() && preferenceTableAssociation.GetLeft(self) != ODB::NullRef) {
        preferenceTableAssociation.DisconnectRight(self);
    }
    // A table linked now wins over one that waited: the pending id would replace it when the segment is
    // added.
    pendingPreferenceTableId = TryConnectPreferenceTable(tableId) ? ODB::NullId : tableId;
}

// Not null while an id handed to SetPreferenceTable waits for its table. Read it together with
// GetPreferenceTable, which knows nothing of the waiting id.
const ODB::Id& RoutingSegment::GetPendingPreferenceTableId() const {
    return pendingPreferenceTableId;
}

// The second chance for an id that SetPreferenceTable could not resolve, for instance because the
// segment had no id space then. The retry does not depend on isNew, and if it fails the id is kept
// for the next time the segment is added.
void RoutingSegment::AddedToDatabase(bool isNew) {
    XQElem::ModelElement::AddedToDatabase(isNew);
    if (!pendingPreferenceTableId.IsNull() && TryConnectPreferenceTable(pendingPreferenceTableId)) {
        pendingPreferenceTableId = ODB::NullId;
    }
}

// A segment has at most one table, so one that is already linked is moved with Reconnect and
// Connect serves the first link. The segment's pending id is not touched here; the callers in this
// class clear it themselves.
void RoutingSegment::Connect(const ODB::Ref<MEPPreferences::PreferenceTable>& table,
                             const ODB::Ref<RoutingSegment>& segment) {
    if (preferenceTableAssociation.GetLeft(segment) != ODB::NullRef) {
        preferenceTableAssociation.Reconnect(table, segment);
    } else {
        preferenceTableAssociation.Connect(table, segment);
    }
}

ODB::RefList<RoutingSegment> RoutingSegment::GetConnectedRoutingSegments(
    const ODB::Ref<MEPPreferences::PreferenceTable>& table) {
    return preferenceTableAssociation.GetRights(table);
}

ODB::ConstRefList<RoutingSegment> RoutingSegment::GetConnectedRoutingSegments(
    const ODB::ConstRef<MEPPreferences::PreferenceTable>& table) {
    return preferenceTableAssociation.GetRights(table);
}

// Place in the run.

UInt32 RoutingSegment::GetIndex(const ODB::ConstRef<RoutingSegment>& segment) {
    // A null segment and a segment without an owner both end up as a null element and give
    // NoIndex. The null test comes first so that the owner is not looked up for a null segment.
    const ODB::ConstRef<RoutingElement> element = segment == ODB::NullRef
                                                      ? ODB::ConstRef<RoutingElement>()
                                                      : RoutingElement::GetOwnerRoutingElement(segment);
    return element == ODB::NullRef ? RoutingElement::NoIndex
                                   : RoutingElement::GetSegmentIdx(element, segment);
}

namespace {

// Steps over the shared node: if leg A ends at node N and leg B leaves N, the next segment of A is
// B. A null segment or a missing end node gives null. The template lets the Ref and ConstRef
// overloads share one body.
template <class SegmentRef>
SegmentRef NextSegmentOf(const SegmentRef& segment) {
    if (segment == ODB::NullRef) {
        return SegmentRef();
    }
    const auto end = RoutingElement::GetEndNodeOfSegment(segment);
    return end == ODB::NullRef ? SegmentRef() : RoutingElement::GetOutgoingSegmentOfNode(end);
}

// The same step backwards: if leg B begins at node N and leg A arrives there, the previous segment
// of B is A.
template <class SegmentRef>
SegmentRef PreviousSegmentOf(const SegmentRef& segment) {
    if (segment == ODB::NullRef) {
        return SegmentRef();
    }
    const auto begin = RoutingElement::GetBeginNodeOfSegment(segment);
    return begin == ODB::NullRef ? SegmentRef() : RoutingElement::GetIncomingSegmentOfNode(begin);
}

}  // namespace

ODB::Ref<RoutingSegment> RoutingSegment::GetNextSegment(const ODB::Ref<RoutingSegment>& segment) {
    return NextSegmentOf(segment);
}

ODB::ConstRef<RoutingSegment> RoutingSegment::GetNextSegment(const ODB::ConstRef<RoutingSegment>& segment) {
    return NextSegmentOf(segment);
}

ODB::Ref<RoutingSegment> RoutingSegment::GetPreviousSegment(const ODB::Ref<RoutingSegment>& segment) {
    return PreviousSegmentOf(segment);
}

ODB::ConstRef<RoutingSegment> RoutingSegment::GetPreviousSegment(
    const ODB::ConstRef<RoutingSegment>& segment) {
    return PreviousSegmentOf(segment);
}

// Tests against the line between the two node positions, not against the body of the leg, and
// needs both nodes to exist. The ends do not count as on the segment: a point 1e-13 m from a node
// has a squared distance of 1e-26 and is refused, while one 1e-11 m away, at 1e-22, goes on to the
// sector test.
bool RoutingSegment::IsPointOnSegment(const ODB::ConstRef<RoutingSegment>& segment,
                                      const Geometry::Vector3<double>& point) {
    const Geometry::Vector3<double> begin = RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition();
    const Geometry::Vector3<double> end = RoutingElement::GetEndNodeOfSegment(segment)->GetPosition();
    if ((point - begin).GetLengthSqr() < CoincidenceToleranceSqr ||
        (point - end).GetLengthSqr() < CoincidenceToleranceSqr) {
        return false;
    }
    return Geometry::Sector3D(begin, end).ContainsPoint(point);
}

// Host slots.

void RoutingSegment::Transform(const TRANMAT& tm, const SelType* /*selection*/,
                               const TransformEnv* /*environment*/) {
    // The matrix is asked only whether it mirrors. A move or a rotation leaves the values handled
    // here as they are, because they are relative to the leg.
    if (!tm.IsMirroring()) {
        return;
    }
    for (const ODB::Ref<RoutingSplitPoint>& splitPoint : GetSplitPoints(ODB::Ref<RoutingSegment>(this))) {
        // Reflects the angle in radians: 0 becomes pi, pi/6 becomes 5pi/6 and pi/2 stays. The
        // result is not brought back into a range, so 3pi/2 becomes -pi/2.
        splitPoint->SetRotationAroundMainAxis(std::numbers::pi - splitPoint->GetRotationAroundMainAxis());
    }
    // The anchor's column and the X offset have to flip together, or the section would end up on
    // the wrong side of the line. An offset of 0.1 becomes -0.1; the anchor's row and the Y offset
    // stay, since left and right are swapped here but not top and bottom.
    SetAnchor(MirrorAnchor(GetAnchor()));
    SetReferenceOffsetX(-GetReferenceOffsetX());
}

// Fills in three stages: the base class, the rigid segments, then the segment's own values. Zero
// means success. Another result from the base class or from a rigid segment is returned at once,
// and what was written up to then stays written.
Int32 RoutingSegment::FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& mask) {
    const bool isSegmentDefault = QZ::Precondition(
        defaults.GetClassInfo()->IsCompatibleWith(RoutingSegmentDefault::GetClassInfoStatic()),
        "defElem.GetClassInfo ()->IsCompatibleWith (RoutingSegmentDefault::GetClassInfoStatic ())");
    // Runs for settings of another class as well: they are reported above, yet their base part is
    // still applied before the call ends with 0.
    if (const Int32 result = XQElem::ModelElement::FillWithDefaults(defaults, mask); result != 0) {
        return result;
    }
    // Settings of another class have none of the segment's own values.
    if (!isSegmentDefault) {
        return 0;
    }
    const auto& segmentDefault = static_cast<const RoutingSegmentDefault&>(defaults);
    const ODB::Ref<RoutingSegment> self(this);
    // The rigid parts are left alone when the mask selects none of their fields and while feedback
    // mode is active. The segment's own values below are filled in both cases.
    if (const XQUtil::FieldMask& rigidMask =
            mask.GetSubMask(RoutingSegmentDefault::RigidSegmentDefaultSubFieldMaskId);
        !rigidMask.IsEmpty() && !MEPUtils::IsFeedbackModeActive()) {
        const RigidSegmentDefault& rigidDefault = segmentDefault.GetRigidSegmentDefault();
        // The generator's result is dropped, so a failure there does not end the call, while the
        // first rigid segment that fails does. The generator itself must exist, as it is used
        // without a null test.
        static_cast<void>(GetRigidSegmentGenerator(self)->FillWithDefaults(rigidDefault, rigidMask));
        for (const ODB::Ref<RigidSegment>& rigidSegment : GetRigidSegments(self)) {
            if (const Int32 result = rigidSegment->FillWithDefaults(rigidDefault, rigidMask); result != 0) {
                return result;
            }
        }
    }
    // From here on a value is written only if the mask has its field, so the others keep what the
    // segment holds. Shape, width, height and DN go to the cross section, which must be linked if
    // the mask selects one of them.
    const auto has = [&](const XQUtil::Field& field) { return mask.IsFieldSet(field); };
    if (has(RoutingSegmentDefault::CrossSectionShape)) {
        SetCrossSectionShape(segmentDefault.GetCrossSectionShape());
    }
    if (has(RoutingSegmentDefault::CrossSectionWidth)) {
        SetCrossSectionWidth(segmentDefault.GetCrossSectionWidth());
    }
    if (has(RoutingSegmentDefault::CrossSectionHeight)) {
        SetCrossSectionHeight(segmentDefault.GetCrossSectionHeight());
    }
    if (has(RoutingSegmentDefault::ConnectionTypeField)) {
        SetConnectionType(segmentDefault.GetConnectionType());
    }
    if (has(RoutingSegmentDefault::FlangeWidthField)) {
        SetFlangeWidth(segmentDefault.GetFlangeWidth());
    }
    if (has(RoutingSegmentDefault::WallThicknessField)) {
        SetWallThickness(segmentDefault.GetWallThickness());
    }
    if (has(RoutingSegmentDefault::AnchorField)) {
        SetAnchor(segmentDefault.GetAnchor());
    }
    // Settings without a table hand over a null id, which unlinks the segment's present table; an
    // id that cannot be resolved yet is left waiting.
    if (has(RoutingSegmentDefault::PreferenceTable)) {
        SetPreferenceTable(segmentDefault.GetPreferenceTableId());
    }
    if (has(RoutingSegmentDefault::ReferenceOffsetXField)) {
        SetReferenceOffsetX(segmentDefault.GetReferenceOffsetX());
    }
    if (has(RoutingSegmentDefault::ReferenceOffsetYField)) {
        SetReferenceOffsetY(segmentDefault.GetReferenceOffsetY());
    }
    if (has(RoutingSegmentDefault::CrossSectionRequiredDN)) {
        // When the mask selects the DN but the settings hold none, the present DN is kept and not
        // cleared.
        if (const QZ::Optional<UInt32> dn = segmentDefault.GetCrossSectionSelectedDN(); dn.has_value()) {
            SetCrossSectionDN(dn.value());
        }
    }
    return 0;
}

bool RoutingSegment::IsSubElem() const {
    return true;
}

bool RoutingSegment::IsDefaultSubElement() const {
    return RoutingElement::IsDefaultRoutingSegment(ODB::ConstRef<RoutingSegment>(this));
}

ODB::Ref<EDB::GeneralElem> RoutingSegment::GetOwnerElem() {
    return RoutingElement::GetOwnerRoutingElement(ODB::Ref<RoutingSegment>(this));
}

Int16 RoutingSegment::GetMainPenForSectionDisplay() const {
    return SectionPen;
}

// Comparisons.

bool RoutingSegment::IsEqualForRouteUpdater(const ODB::ConstRef<RoutingSegment>& other) const {
    // Compares the segment's own values first, then the cross section, the generator and the
    // lists, and stops at the first difference. The logical id and the two split point reference
    // fields are not looked at here, so segments that differ in those alone still count as equal.
    if (other == ODB::NullRef) {
        return false;
    }
    const ODB::ConstRef<RoutingSegment> self(this);
    // The wall in force is compared, not the stored field: two segments with different stored
    // values are alike here if their cross sections lead to the same wall.
    if (!(GetConnectionType() == other->GetConnectionType()) ||
        !IsWithin(GetFlangeWidth(), other->GetFlangeWidth()) ||
        !IsWithin(GetWallThickness(false), other->GetWallThickness(false)) ||
        GetAnchor() != other->GetAnchor() || !IsWithin(GetReferenceOffsetX(), other->GetReferenceOffsetX()) ||
        !IsWithin(GetReferenceOffsetY(), other->GetReferenceOffsetY())) {
        return false;
    }
    const ODB::ConstRef<MEPCrossSectionData> crossSection = GetCrossSectionData(self);
    const ODB::ConstRef<MEPCrossSectionData> otherCrossSection = GetCrossSectionData(other);
    // With a cross section missing on at least one side, the segments differ unless it is missing
    // on both. The comparison by content runs only when both exist, so it has an object to be
    // called on.
    if (crossSection == ODB::NullRef || otherCrossSection == ODB::NullRef
            ? crossSection != otherCrossSection
            : !crossSection->IsEqualForRouteUpdater(otherCrossSection)) {
        return false;
    }
    // The generator is compared as well as the rigid segments, so a changed setting in it counts
    // as a difference even where the rigid segments still match.
    if (!MEPElement::AreEqualForRouteUpdater(GetRigidSegmentGenerator(self),
                                             GetRigidSegmentGenerator(other))) {
        return false;
    }
    const ODB::ConstRefList<RoutingSplitPoint> splitPoints = GetSplitPoints(self);
    const ODB::ConstRefList<RoutingSplitPoint> otherSplitPoints = GetSplitPoints(other);
    const ODB::ConstRefList<RigidSegment> rigidSegments = GetRigidSegments(self);
    const ODB::ConstRefList<RigidSegment> otherRigidSegments = GetRigidSegments(other);
    // The loops below index both lists with the same counter, so the sizes must agree first: with
    // three split points against two, the last step would read past the shorter list.
    if (splitPoints.size() != otherSplitPoints.size() || rigidSegments.size() != otherRigidSegments.size()) {
        return false;
    }
    // Elements are compared pairwise by position, so the same split points in another order make
    // the segments unequal. The rigid segments below are treated alike.
    for (std::size_t i = 0; i < splitPoints.size(); ++i) {
        if (!splitPoints[i]->IsEqualForRouteUpdater(otherSplitPoints[i])) {
            return false;
        }
    }
    for (std::size_t i = 0; i < rigidSegments.size(); ++i) {
        if (!MEPElement::AreEqualForRouteUpdater(rigidSegments[i], otherRigidSegments[i])) {
            return false;
        }
    }
    return true;
}

// A narrower test than IsEqualForRouteUpdater: shape, size, anchor, wall and offset count, while
// connection type, flange width, split points and rigid segments do not. Both segments must be
// non-null and have a cross section.
bool RoutingSegment::AreSegmentsSimilar(const ODB::ConstRef<RoutingSegment>& first,
                                        const ODB::ConstRef<RoutingSegment>& second) {
    // The offsets are judged by the distance between them in the section plane and not only axis
    // by axis. With dx and dy both 0.000008 each axis is within 0.00001, but the squares add up to
    // 1.28e-10, above the limit of 1e-10, so the segments are not similar.
    const double dx = first->GetReferenceOffsetX() - second->GetReferenceOffsetX();
    const double dy = first->GetReferenceOffsetY() - second->GetReferenceOffsetY();
    return first->GetCrossSectionShape() == second->GetCrossSectionShape() &&
           first->GetAnchor() == second->GetAnchor() &&
           IsWithin(first->GetCrossSectionWidth(), second->GetCrossSectionWidth()) &&
           IsWithin(first->GetCrossSectionHeight(), second->GetCrossSectionHeight()) &&
           IsWithin(first->GetWallThickness(false), second->GetWallThickness(false)) &&
           std::abs(dx) <= LengthTolerance && std::abs(dy) <= LengthTolerance &&
           dx * dx + dy * dy <= LengthTolerance * LengthTolerance;
}

}  // namespace MEPElem
