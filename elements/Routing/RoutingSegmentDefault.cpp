/*
 * Keeps the settings that a routing segment is made with: the fields held here plus an owned
 * settings object for the straight part, which may be null. Setters store a value and notify its
 * field only when it changed; copying and picking up from an element run through those setters,
 * filtered by a field mask. Assignment and the readers write members directly instead, under a
 * notification guard. The stored forms are versioned by main and minor number, and a reader must
 * take values in the order the matching writer put them out. Width, height and shape of the cross
 * section go through accessors and are not written by the code here as values of their own.
 */
#include "Routing/RoutingSegmentDefault.hpp"

#include <cmath>

#include "DNTableEntryBase.hpp"
#include "ElementDatabase/ElementParameterSets.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ModelElements/Markers.hpp"
#include "PreferenceTable.hpp"
#include "Registration/ValueClassForms.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"
#include "Routing/DEPRECATED_PreferenceData.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingElementDefaultHelpers.hpp"
#include "Routing/RoutingSegment.hpp"
#include "SegmentDNTableEntry.hpp"
#include "ToolSettings/VersionCheck.hpp"

namespace MEPElem {

namespace {

using Self = RoutingSegmentDefault;

// Main 3, minor 1. It is registered in the class info and written into the XML form. Minor 1 is
// the one that brought the offsets into main version 3.
constexpr QZ::ClassVersion CurrentVersion{3, 1};
// Read and Write pick the block layout by these main versions. The minor version only decides,
// inside a layout, which trailing fields are present.
constexpr UInt8 FirstVersion = 1;
constexpr UInt8 LegacyPreferenceDataVersion = 2;
constexpr UInt8 CurrentMainVersion = 3;
/// The first host release that knows these settings.
constexpr Int32 MinimumHostVersion = 26100;
/// Offsets change, and compare different, only beyond this (metres).
constexpr double LengthTolerance = 1e-5;

// Minor versions from which a field is stored.
constexpr UInt8 V1PreferenceTableSinceMinor = 1;
// The version 2 thresholds build on each other: a 2.2 block has the connection, flange width, wall
// thickness and anchor but no offsets, while a 2.0 block ends after the legacy preference data.
constexpr UInt8 V2ConnectionSinceMinor = 1;
constexpr UInt8 V2AnchorSinceMinor = 2;
constexpr UInt8 V2OffsetsSinceMinor = 3;
constexpr UInt8 V3OffsetsSinceMinor = 1;

// The group for anchor, offsets, connection and size fields. The preference table and the two DN
// fields go into the core group instead.
XQUtil::FieldGroup Geometry() {
    return EDB::GeometryAndPositioning.GetFieldGroup();
}

// The limit itself still counts as equal. With 0.1 on one side, 0.100005 is no difference and
// 0.10002 is one. A NaN on either side also gives false, so a setter that asks here keeps its old
// value.
bool Differ(double left, double right) {
    return std::abs(left - right) > LengthTolerance;
}

/// 0 stands for no DN in the XML form.
UInt32 ToXMLDN(const QZ::Optional<UInt32>& dn) {
    // Together with FromXMLDN this makes the round trip: a DN of 80 is written as 80 and read back
    // as 80, an absent one is written as 0 and read back as absent.
    return dn.value_or(0);
}

QZ::Optional<UInt32> FromXMLDN(UInt32 dn) {
    return dn == 0 ? QZ::Optional<UInt32>() : QZ::Optional<UInt32>(dn);
}

}  // namespace

// Must stay above the field definitions. They take it as a constructor argument, and static
// objects of one source file are initialised in the order in which they are defined.
QZ::ClassInfo Self::classInfo = BuildRoutingDefaultClassInfo(
    "RoutingSegmentDefault", QZ::Guid("{A35855E0-9625-4983-89FA-0C11D45B6940}"), CurrentVersion,
    XQUtil::ClassSinceVQ27, *XQElem::ModelElementDefault::GetClassInfoStatic(),
    XQUtil::FieldMaskProperty(&Self::FieldMaskFunction),
    EDB::XQElemAvailableFrom(MinimumHostVersion, "RoutingSegmentDefaultMinVersion"));

// Links the straight part's own mask into the mask of this class. Comparing, copying, picking up
// and notifying use this id to find which of the straight part's fields are meant.
const XQUtil::SubFieldMaskId Self::RigidSegmentDefaultSubFieldMaskId(
    "{373171A1-4C32-479F-A398-1A81824C0A56}", Self::classInfo, *RigidSegmentDefault::GetClassInfoStatic());
const XQUtil::Field Self::PreferenceTable("{9554ED85-3CA2-42C9-AF0A-9F5892507F7F}", Self::classInfo,
                                          XQUtil::CoreFieldGroup);
const XQUtil::Field Self::CrossSectionDN("{8273381C-69BD-4DFE-A503-E51FACFD2F9F}", Self::classInfo,
                                         XQUtil::CoreFieldGroup);
// Stands for the member crossSectionSelectedDN. The field and its XML element say "Required",
// while the member, the setter and the observer callback say "Selected".
const XQUtil::Field Self::CrossSectionRequiredDN("{7DD8E06D-C3A2-4579-8207-43BA8EDED642}", Self::classInfo,
                                                 XQUtil::CoreFieldGroup);
const XQUtil::Field Self::AnchorField("{293AF7C9-531B-42CF-BFB6-F135B5F42FC7}", Self::classInfo, Geometry());
const XQUtil::Field Self::ReferenceOffsetXField("{A6200856-D45E-460D-9697-3A6FEAA01ED6}", Self::classInfo,
                                                Geometry());
const XQUtil::Field Self::ReferenceOffsetYField("{CAED71FF-B0F1-42EE-9826-DCE5ABEA26D9}", Self::classInfo,
                                                Geometry());
const XQUtil::Field Self::ConnectionTypeField("{ADFFDA71-66E7-48DD-BB81-EAB0C8904B40}", Self::classInfo,
                                              Geometry());
const XQUtil::Field Self::FlangeWidthField("{4AC8C14C-0F3B-43EC-9203-F34CBBE4F8FD}", Self::classInfo,
                                           Geometry());
const XQUtil::Field Self::WallThicknessField("{0950ED13-A77D-4CA7-BF23-860D9ED0D295}", Self::classInfo,
                                             Geometry());
// Width, height and shape have mask fields and observer callbacks like the others, but the copy
// constructor and the assignment have no member to copy for them; their values are reached only
// through accessors.
const XQUtil::Field Self::CrossSectionWidth("{65D3C7A5-F5A8-439C-AB3C-B512F207F7EF}", Self::classInfo,
                                            Geometry());
const XQUtil::Field Self::CrossSectionHeight("{32D39381-35A7-4298-9458-201E762FCC39}", Self::classInfo,
                                             Geometry());
const XQUtil::Field Self::CrossSectionShape("{71B92146-EF3E-4A96-9536-CBAD1B09A8C9}", Self::classInfo,
                                            Geometry());

// Registered in classInfo above, so that a mask of the right type can be made from the class
// description alone.
QZ::Owner<XQUtil::FieldMask> Self::FieldMaskFunction(const XQUtil::FieldMask* source) {
    return XQUtil::MakeFieldMask<Self>(source);
}

// Life cycle

Self::RoutingSegmentDefault(const QZ::ClassInfo& ownClass, QZ::Owner<RigidSegmentDefault> rigidSegment)
    : ModelElementDefault(ownClass), rigidSegmentDefault(std::move(rigidSegment)) {
    // The straight part may be missing, so every later use has to allow for null. When there is
    // one, it is initialised before it is attached, so the values that Init sets are in place by
    // then.
    if (rigidSegmentDefault != nullptr) {
        rigidSegmentDefault->Init();
    }
    AttachToDirectSubDefaults();
}

Self::RoutingSegmentDefault(const RoutingSegmentDefault& other) : ModelElementDefault(other) {
    if (other.rigidSegmentDefault == nullptr) {
        return;
    }
    // The copy gets a straight part of its own, so later changes to one object do not reach the
    // other. Attaching has to wait until this clone exists.
    rigidSegmentDefault = RoutingDefaults::CloneOwned(*other.rigidSegmentDefault);
    preferenceTableId = other.preferenceTableId;
    crossSectionDN = other.crossSectionDN;
    crossSectionSelectedDN = other.crossSectionSelectedDN;
    anchor = other.anchor;
    referenceOffsetX = other.referenceOffsetX;
    referenceOffsetY = other.referenceOffsetY;
    connectionType = other.connectionType;
    flangeWidth = other.flangeWidth;
    wallThickness = other.wallThickness;
    AttachToDirectSubDefaults();
}

Self& Self::operator=(const RoutingSegmentDefault& other) {
    if (this == &other) {
        return *this;
    }
    // Opened before the base class is assigned, so that notifications from the base, the straight
    // part and NotifyAll fall within one guarded span.
    const NotificationGuard guard(*this);
    ModelElementDefault::operator=(other);
    // Values are assigned into the existing straight part instead of replacing the object, so
    // references to it stay valid. If either side has none, this side's straight part is left as
    // it is.
    if (rigidSegmentDefault != nullptr && other.rigidSegmentDefault != nullptr) {
        RoutingDefaults::AssignValues(*rigidSegmentDefault, *other.rigidSegmentDefault);
    }
    preferenceTableId = other.preferenceTableId;
    crossSectionDN = other.crossSectionDN;
    crossSectionSelectedDN = other.crossSectionSelectedDN;
    anchor = other.anchor;
    referenceOffsetX = other.referenceOffsetX;
    referenceOffsetY = other.referenceOffsetY;
    connectionType = other.connectionType;
    flangeWidth = other.flangeWidth;
    wallThickness = other.wallThickness;
    // The members above were assigned without their setters, so nothing has been reported for them
    // yet. This reports them together, whether or not a value really changed.
    NotifyAll();
    return *this;
}

Self::~RoutingSegmentDefault() = default;

// Touches only the straight part; table, DNs, anchor, offsets and the other members of this class
// keep their values.
void Self::Init() {
    if (rigidSegmentDefault != nullptr) {
        rigidSegmentDefault->Init();
    }
}

// The state is handed on whole to the straight part, and its status is the result. The members of
// this class are not taken from it.
QZ::ErrorStatus Self::RestoreValidated(const QZ::ObjectState& os) {
    if (!QZ::Precondition(rigidSegmentDefault != nullptr, "rigidSegmentDefault != nullptr")) {
        return {QZ::ErrorCode::BadParameter,
                "The segment settings have no straight-part settings to restore."};
    }
    return rigidSegmentDefault->Restore(os);
}

// Values

void Self::SetPreferenceTable(const ODB::Id& id) {
    // The pattern of the setters here: an equal value is ignored, and the new value is stored
    // before the notification goes out, so an observer that reads back sees the new one.
    if (id != preferenceTableId) {
        preferenceTableId = id;
        NotifyField(PreferenceTable);
    }
}

// Going from a DN to none, or back, is a change too, as the optionals are compared and not only
// the numbers in them.
void Self::SetCrossSectionDN(const QZ::Optional<UInt32>& dn) {
    if (dn != crossSectionDN) {
        crossSectionDN = dn;
        NotifyField(CrossSectionDN);
    }
}

void Self::SetCrossSectionSelectedDN(const QZ::Optional<UInt32>& dn) {
    if (dn != crossSectionSelectedDN) {
        crossSectionSelectedDN = dn;
        NotifyField(CrossSectionRequiredDN);
    }
}

void Self::SetAnchor(XQElem::Anchor value) {
    if (value != anchor) {
        anchor = value;
        NotifyField(AnchorField);
    }
}

// The comparison is with the stored value, not with the last one offered. From 0.1, a call with
// 0.100005 is dropped, and a following call with 0.10002 is still measured against 0.1 and is
// taken.
void Self::SetReferenceOffsetX(double offset) {
    if (Differ(offset, referenceOffsetX)) {
        referenceOffsetX = offset;
        NotifyField(ReferenceOffsetXField);
    }
}

void Self::SetReferenceOffsetY(double offset) {
    if (Differ(offset, referenceOffsetY)) {
        referenceOffsetY = offset;
        NotifyField(ReferenceOffsetYField);
    }
}

// Written as a negated == because that is the comparison the type is used with here;
// CompareInternal does the same.
void Self::SetConnectionType(const ConnectionType& type) {
    if (!(type == connectionType)) {
        connectionType = type;
        NotifyField(ConnectionTypeField);
    }
}

// Compared exactly, unlike the offsets, so even a tiny change is stored and reported.
void Self::SetFlangeWidth(double width) {
    if (width != flangeWidth) {
        flangeWidth = width;
        NotifyField(FlangeWidthField);
    }
}

// Exact here, but CompareInternal allows the length tolerance. A change of 0.000001 is therefore
// stored and notified, while the two settings still compare equal in this field.
void Self::SetWallThickness(double thickness) {
    if (thickness != wallThickness) {
        wallThickness = thickness;
        NotifyField(WallThicknessField);
    }
}

// A table entry describes a round size, so its diameter serves as both width and height: an entry
// with DN 100 and diameter 0.11 gives 0.11 by 0.11. The DN is set last, so an observer of the DN
// change finds the sizes already in place. Shape, table id and selected DN are not touched and
// remain the caller's concern.
void Self::ApplyPreferenceTableEntry(const MEPPreferences::SegmentDNTableEntry& entry) {
    SetWallThickness(entry.GetWallThickness());
    SetCrossSectionWidth(entry.GetDiameter());
    SetCrossSectionHeight(entry.GetDiameter());
    SetCrossSectionDN(entry.GetDN());
}

// Copies just the masked fields into the existing straight part. Without one the call does
// nothing, and no straight part is created.
void Self::SetRigidSegmentDefault(const RigidSegmentDefault& settings, const XQUtil::FieldMask& mask) {
    if (rigidSegmentDefault != nullptr) {
        rigidSegmentDefault->Copy(settings, mask);
    }
}

void Self::SetLayer(QZ::Friend<RoutingElementDefault> /*token*/, const ADB::AttributeIndex& layer) {
    if (rigidSegmentDefault != nullptr) {
        rigidSegmentDefault->SetLayer(layer);
    }
}

// Masks

XQUtil::FieldMask& Self::GetRigidSegmentDefaultFieldMask(XQUtil::FieldMaskT<Self>& mask) {
    // Returns a reference into the given mask, and the set and clear helpers below rely on that:
    // what they change in the sub-mask is changed in the caller's mask.
    return mask.GetSubMask(RigidSegmentDefaultSubFieldMaskId);
}

const XQUtil::FieldMask& Self::GetRigidSegmentDefaultFieldMask(const XQUtil::FieldMaskT<Self>& mask) {
    return mask.GetSubMask(RigidSegmentDefaultSubFieldMaskId);
}

void Self::SetRigidSegmentDefaultField(XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    GetRigidSegmentDefaultFieldMask(mask).SetField(field);
}

void Self::ClearRigidSegmentDefaultField(XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    GetRigidSegmentDefaultFieldMask(mask).ClearField(field);
}

// Drops the straight part's whole sub-mask at once; the fields of this class in the same mask stay
// set.
void Self::ClearRigidSegmentDefaultFields(XQUtil::FieldMaskT<Self>& mask) {
    mask.ClearSubMask(RigidSegmentDefaultSubFieldMaskId);
}

bool Self::IsRigidSegmentDefaultFieldSet(const XQUtil::FieldMaskT<Self>& mask, const XQUtil::Field& field) {
    return GetRigidSegmentDefaultFieldMask(mask).IsFieldSet(field);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetFieldMask() const {
    return RoutingDefaults::EmptyMask(&classInfo);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetFullFieldMask() const {
    return RoutingDefaults::FullMask(&classInfo);
}

QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetComparisonMask() const {
    return GetFullFieldMask();
}

// Follows the comparison mask, which is the full mask. Narrowing what is compared would therefore
// narrow what is reset as well.
QZ::Ref<XQUtil::FieldMask, QZ::Counter> Self::GetResetMask() const {
    return GetComparisonMask();
}

// Sub-defaults

void Self::EnumerateDirectSubDefaults(const std::function<void(EDB::DefaultElem&)>& function) {
    RoutingDefaults::ForEachOwned(function, rigidSegmentDefault.get());
}

void Self::EnumerateDirectSubDefaultsConst(
    const std::function<void(const EDB::DefaultElem&)>& function) const {
    RoutingDefaults::ForEachOwned(function, rigidSegmentDefault.get());
}

// Finds the sub-mask id by the address of the sub-default. A further owned sub-default would need
// an entry here and in both enumerations above, as well as its own step in copying, comparing and
// picking up.
bool Self::GetSubDefaultFieldMaskId(const EDB::DefaultElem& subDefault, XQUtil::SubFieldMaskId& id) const {
    return RoutingDefaults::FindSubMaskId(subDefault, id,
                                          {{rigidSegmentDefault.get(), &RigidSegmentDefaultSubFieldMaskId}});
}

// There are no sub-defaults that come and go at run time, so the answer is false and the id is
// left unset.
bool Self::GetDynamicSubDefaultFieldMaskId(const EDB::DefaultElem& /*subDefault*/,
                                           XQUtil::SubFieldMaskId& /*id*/) const {
    return false;
}

void Self::Notify(EDB::IDefaultObserver* observer, const XQUtil::FieldMask* changed,
                  const XQUtil::FieldMask* further) {
    if (observer == nullptr || changed == nullptr) {
        return;
    }
    // The base class is served first, and also for observers that do not implement the segment
    // interface; those are done after this call.
    ModelElementDefault::Notify(observer, changed, further);
    auto* segmentObserver = dynamic_cast<IRoutingSegmentDefaultObserver*>(observer);
    if (segmentObserver == nullptr) {
        return;
    }
    // Changes inside the straight part arrive in the sub-mask. They are passed on in one callback
    // with that mask, ahead of the callbacks for single fields.
    const XQUtil::FieldMask& rigidChanges = changed->GetSubMask(RigidSegmentDefaultSubFieldMaskId);
    if (!rigidChanges.IsEmpty()) {
        segmentObserver->RigidSegmentDefaultChanged(*this,
                                                    XQUtil::FieldMaskT<RigidSegmentDefault>(rigidChanges));
    }
    using Callback = void (IRoutingSegmentDefaultObserver::*)(const RoutingSegmentDefault&);
    // Pairs a field with its callback. The order of the rows is the order in which observers are
    // called, and a new field without a row here would change without a callback of its own.
    const std::initializer_list<QZ::Pair<const XQUtil::Field*, Callback>> callbacks{
        {&PreferenceTable, &IRoutingSegmentDefaultObserver::PreferenceTableChanged},
        {&CrossSectionDN, &IRoutingSegmentDefaultObserver::CrossSectionDNChanged},
        {&CrossSectionRequiredDN, &IRoutingSegmentDefaultObserver::CrossSectionSelectedDNChanged},
        {&CrossSectionWidth, &IRoutingSegmentDefaultObserver::CrossSectionWidthChanged},
        {&CrossSectionHeight, &IRoutingSegmentDefaultObserver::CrossSectionHeightChanged},
        {&CrossSectionShape, &IRoutingSegmentDefaultObserver::CrossSectionShapeChanged},
        {&ConnectionTypeField, &IRoutingSegmentDefaultObserver::ConnectionTypeChanged},
        {&FlangeWidthField, &IRoutingSegmentDefaultObserver::FlangeWidthChanged},
        {&WallThicknessField, &IRoutingSegmentDefaultObserver::WallThicknessChanged},
        {&AnchorField, &IRoutingSegmentDefaultObserver::AnchorChanged},
        {&ReferenceOffsetXField, &IRoutingSegmentDefaultObserver::ReferenceOffsetXChanged},
        {&ReferenceOffsetYField, &IRoutingSegmentDefaultObserver::ReferenceOffsetYChanged},
    };
    // Several fields may be set in one mask, so one call can lead to several callbacks: a full
    // mask gives all twelve, a mask with only the anchor gives one.
    for (const auto& [field, callback] : callbacks) {
        if (changed->IsFieldSet(*field)) {
            (segmentObserver->*callback)(*this);
        }
    }
}

// Comparing, copying and picking up

EDB::DefaultElem::CompareResult Self::CompareInternal(const EDB::DefaultElem& other,
                                                      const XQUtil::FieldMask& mask,
                                                      XQUtil::FieldMask* differences) const {
    const auto* theirs = dynamic_cast<const RoutingSegmentDefault*>(&other);
    if (theirs == nullptr) {
        return Equal;
    }
    RoutingDefaults::Comparison comparison(differences);
    // The chain ends at the first step that returns false, and the base class is then not compared
    // at all. A straight part missing on either side skips that step and counts as no difference.
    // Lengths are compared with the tolerance, except the flange width, which must match exactly.
    const bool compared =
        (rigidSegmentDefault == nullptr || theirs->rigidSegmentDefault == nullptr ||
         comparison.Owned(*rigidSegmentDefault, *theirs->rigidSegmentDefault, mask,
                          RigidSegmentDefaultSubFieldMaskId)) &&
        comparison.Field(mask, PreferenceTable, preferenceTableId != theirs->preferenceTableId) &&
        comparison.Field(mask, CrossSectionDN, crossSectionDN != theirs->crossSectionDN) &&
        comparison.Field(mask, CrossSectionRequiredDN,
                         crossSectionSelectedDN != theirs->crossSectionSelectedDN) &&
        comparison.Field(mask, CrossSectionWidth,
                         Differ(GetCrossSectionWidth(), theirs->GetCrossSectionWidth())) &&
        comparison.Field(mask, CrossSectionHeight,
                         Differ(GetCrossSectionHeight(), theirs->GetCrossSectionHeight())) &&
        comparison.Field(mask, CrossSectionShape, GetCrossSectionShape() != theirs->GetCrossSectionShape()) &&
        comparison.Field(mask, ConnectionTypeField, !(connectionType == theirs->connectionType)) &&
        comparison.Field(mask, FlangeWidthField, flangeWidth != theirs->flangeWidth) &&
        comparison.Field(mask, WallThicknessField, Differ(wallThickness, theirs->wallThickness)) &&
        comparison.Field(mask, AnchorField, anchor != theirs->anchor) &&
        comparison.Field(mask, ReferenceOffsetXField, Differ(referenceOffsetX, theirs->referenceOffsetX)) &&
        comparison.Field(mask, ReferenceOffsetYField, Differ(referenceOffsetY, theirs->referenceOffsetY));
    if (!compared) {
        return Different;
    }
    // The base class comes last and receives the same mask and the same set of differences; Finish
    // joins its result with what was found above.
    return comparison.Finish(ModelElementDefault::CompareInternal(other, mask, differences));
}

void Self::CopyInternal(const EDB::DefaultElem& source, const XQUtil::FieldMask& mask) {
    const auto* from = dynamic_cast<const RoutingSegmentDefault*>(&source);
    // Settings of another type have nothing to take over, and copying an object onto itself would
    // change nothing.
    if (from == nullptr || from == this) {
        return;
    }
    // An empty sub-mask means that nothing of the straight part was asked for, so its Copy is not
    // called.
    const XQUtil::FieldMask& rigidMask = mask.GetSubMask(RigidSegmentDefaultSubFieldMaskId);
    if (rigidSegmentDefault != nullptr && from->rigidSegmentDefault != nullptr && !rigidMask.IsEmpty()) {
        rigidSegmentDefault->Copy(*from->rigidSegmentDefault, rigidMask);
    }
    // Runs the setter only for a field in the mask. As the setters ignore equal values, copying
    // identical settings sends no notification for these fields.
    const auto take = [&](const XQUtil::Field& field, auto apply) {
        if (mask.IsFieldSet(field)) {
            apply();
        }
    };
    take(CrossSectionWidth, [&] { SetCrossSectionWidth(from->GetCrossSectionWidth()); });
    take(CrossSectionHeight, [&] { SetCrossSectionHeight(from->GetCrossSectionHeight()); });
    take(CrossSectionShape, [&] { SetCrossSectionShape(from->GetCrossSectionShape()); });
    take(ConnectionTypeField, [&] { SetConnectionType(from->connectionType); });
    take(FlangeWidthField, [&] { SetFlangeWidth(from->flangeWidth); });
    take(WallThicknessField, [&] { SetWallThickness(from->wallThickness); });
    take(AnchorField, [&] { SetAnchor(from->anchor); });
    take(ReferenceOffsetXField, [&] { SetReferenceOffsetX(from->referenceOffsetX); });
    take(ReferenceOffsetYField, [&] { SetReferenceOffsetY(from->referenceOffsetY); });
    // The table is set before the DNs, so an observer told of a new DN can already look it up in
    // the right table.
    take(PreferenceTable, [&] { SetPreferenceTable(from->preferenceTableId); });
    take(CrossSectionDN, [&] { SetCrossSectionDN(from->crossSectionDN); });
    take(CrossSectionRequiredDN, [&] { SetCrossSectionSelectedDN(from->crossSectionSelectedDN); });
    ModelElementDefault::CopyInternal(source, mask);
}

void Self::PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                  const XQUtil::FieldMask& mask) {
    const ODB::ConstRef<RoutingSegment> segment = AsRoutingSegmentRef(element);
    // An element that is not a routing segment leaves the settings as they are, without a
    // notification.
    if (segment.IsNull()) {
        return;
    }
    ModelElementDefault::PickupDefaultsInternal(element, mask);
    // The straight part's settings come from the segment's rigid generator element, not from the
    // segment itself. If there is no generator, they keep their present values while the segment's
    // own fields are still picked up.
    const ODB::ConstRef<RigidSegment> generator = RoutingSegment::GetRigidSegmentGenerator(segment);
    if (rigidSegmentDefault != nullptr && !generator.IsNull()) {
        rigidSegmentDefault->PickupDefaults(generator, mask.GetSubMask(RigidSegmentDefaultSubFieldMaskId));
    }
    const auto take = [&](const XQUtil::Field& field, auto apply) {
        if (mask.IsFieldSet(field)) {
            apply();
        }
    };
    take(PreferenceTable, [&] {
        // A segment without a table resets the setting to the null id, so a table from an earlier
        // pickup does not linger.
        const auto table = RoutingSegment::GetPreferenceTable(segment);
        SetPreferenceTable(table.IsNull() ? ODB::NullId : table->GetId());
    });
    take(CrossSectionDN, [&] { SetCrossSectionDN(segment->GetCrossSectionDN()); });
    take(CrossSectionRequiredDN, [&] { SetCrossSectionSelectedDN(segment->GetCrossSectionSelectedDN()); });
    take(CrossSectionShape, [&] { SetCrossSectionShape(segment->GetCrossSectionShape()); });
    take(CrossSectionWidth, [&] { SetCrossSectionWidth(segment->GetCrossSectionWidth()); });
    take(CrossSectionHeight, [&] { SetCrossSectionHeight(segment->GetCrossSectionHeight()); });
    take(ConnectionTypeField, [&] { SetConnectionType(segment->GetConnectionType()); });
    take(FlangeWidthField, [&] { SetFlangeWidth(segment->GetFlangeWidth()); });
    take(WallThicknessField, [&] { SetWallThickness(segment->GetWallThickness(false)); });
    take(AnchorField, [&] { SetAnchor(segment->GetAnchor()); });
    take(ReferenceOffsetXField, [&] { SetReferenceOffsetX(segment->GetReferenceOffsetX()); });
    take(ReferenceOffsetYField, [&] { SetReferenceOffsetY(segment->GetReferenceOffsetY()); });
    // Reports the mask as requested, which includes fields whose setters found nothing new.
    NotifyObservers(mask);
}

// Attributes

void Self::ReindAttr(const ADB::IAttributeNewIndexTable& table) {
    ModelElementDefault::ReindAttr(table);
    // The straight part carries attributes of its own. It has to be reached here and in the two
    // collecting methods below, or its attributes would keep old indices or be missing from the
    // used ones.
    if (rigidSegmentDefault != nullptr) {
        rigidSegmentDefault->ReindAttr(table);
    }
}

void Self::CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const {
    ModelElementDefault::CollectUsedAttrs(collection);
    if (rigidSegmentDefault != nullptr) {
        rigidSegmentDefault->CollectUsedAttrs(collection);
    }
}

void Self::CollectUsedPens(ADB::IUsedPenCollection& collection) const {
    ModelElementDefault::CollectUsedPens(collection);
    if (rigidSegmentDefault != nullptr) {
        rigidSegmentDefault->CollectUsedPens(collection);
    }
}

// Stored forms

QZ::ErrorCode Self::Read(QZ::IChannel& ic) {
    // The frame holds the version that was stored and stays open until the method returns, so the
    // version readers below work inside it.
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (rigidSegmentDefault == nullptr) {
        return QZ::ErrorCode::BadParameter;
    }
    // The readers assign members directly. The guard is opened before the first value is taken, so
    // notifications from the base class or the straight part do not go out from a half-read
    // object.
    const NotificationGuard guard(*this);
    // A 2.1 block, for example, goes to ReadVersion2 with minor 1, which takes the connection
    // fields and skips anchor and offsets.
    switch (frame.GetVersion().main) {
        case FirstVersion: return ReadVersion1(ic, frame.GetVersion());
        case LegacyPreferenceDataVersion: return ReadVersion2(ic, frame.GetVersion());
        case CurrentMainVersion: return ReadVersion3(ic, frame.GetVersion());
        default: return QZ::NoError;  // a form of another release: nothing of it is taken
    }
}

// A 1.0 block ends after the straight part; the table id then keeps the value it had. The same
// holds for DNs, connection, anchor and offsets, which version 1 does not store.
QZ::ErrorCode Self::ReadVersion1(QZ::IChannel& ic, QZ::ClassVersion version) {
    return QZ::FirstError(
        [&] { return ModelElementDefault::Read(ic); }, [&] { return rigidSegmentDefault->Read(ic); },
        [&] {
            return version.minor >= V1PreferenceTableSinceMinor ? preferenceTableId.Read(ic) : QZ::NoError;
        },
        [&] { return ic.GetStatus(); });
}

QZ::ErrorCode Self::ReadVersion2(QZ::IChannel& ic, QZ::ClassVersion version) {
    DEPRECATED_PreferenceData legacy;
    Int16 storedAnchor = 0;
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return ModelElementDefault::Read(ic); }, [&] { return rigidSegmentDefault->Read(ic); },
        [&] { return legacy.Read(ic); },
        [&] {
            // The legacy data knows one table entry, so its DN fills both members: an entry with
            // DN 50 gives 50 as current and as selected DN. Without an entry both stay as they
            // were, while the table id is taken in either case.
            preferenceTableId = legacy.GetTableId();
            if (const MEPPreferences::DNTableEntryBase* entry = legacy.GetTableEntry(); entry != nullptr) {
                crossSectionDN = entry->GetDN();
                crossSectionSelectedDN = entry->GetDN();
            }
            return QZ::NoError;
        },
        [&] {
            // Fields newer than the stored minor version are not in the channel. Reading them
            // anyway would consume bytes that belong to whatever follows, so they are skipped and
            // keep their values.
            return version.minor >= V2ConnectionSinceMinor
                       ? QZ::FirstError([&] { return connectionType.Read(ic); },
                                        [&] { return ic.Read(flangeWidth); },
                                        [&] { return ic.Read(wallThickness); })
                       : QZ::NoError;
        },
        [&] {
            if (version.minor < V2AnchorSinceMinor) {
                return QZ::NoError;
            }
            // Read as Int16 first, the width in which the anchor is stored, and turned into the
            // enum only after the read succeeded; a failure leaves the old anchor.
            if (QZ::Failed(ic.Read(storedAnchor))) {
                return ic.GetStatus();
            }
            anchor = static_cast<XQElem::Anchor>(storedAnchor);
            return QZ::NoError;
        },
        [&] {
            return version.minor >= V2OffsetsSinceMinor
                       ? QZ::FirstError([&] { return ic.Read(referenceOffsetX); },
                                        [&] { return ic.Read(referenceOffsetY); })
                       : QZ::NoError;
        });
    // A step may report success although the channel itself has failed, so the channel has the
    // last word.
    return QZ::Failed(code) ? code : ic.GetStatus();
}

QZ::ErrorCode Self::ReadVersion3(QZ::IChannel& ic, QZ::ClassVersion version) {
    Int16 storedAnchor = 0;
    // The steps mirror WriteVersion3 one for one. The order is the format: moving a step on one
    // side only would make it read another field's bytes.
    const QZ::ErrorCode code = QZ::FirstError(
        [&] { return ModelElementDefault::Read(ic); }, [&] { return rigidSegmentDefault->Read(ic); },
        [&] { return preferenceTableId.Read(ic); },
        [&] { return RoutingDefaults::ReadOptionalDN(ic, crossSectionDN); },
        [&] { return RoutingDefaults::ReadOptionalDN(ic, crossSectionSelectedDN); },
        [&] { return connectionType.Read(ic); }, [&] { return ic.Read(flangeWidth); },
        [&] { return ic.Read(wallThickness); },
        [&] {
            if (QZ::Failed(ic.Read(storedAnchor))) {
                return ic.GetStatus();
            }
            anchor = static_cast<XQElem::Anchor>(storedAnchor);
            return QZ::NoError;
        },
        [&] {
            // A 3.0 block ends with the anchor, and the offsets then keep their present values.
            // From 3.1 on both are stored, X before Y.
            return version.minor >= V3OffsetsSinceMinor
                       ? QZ::FirstError([&] { return ic.Read(referenceOffsetX); },
                                        [&] { return ic.Read(referenceOffsetY); })
                       : QZ::NoError;
        });
    return QZ::Failed(code) ? code : ic.GetStatus();
}

QZ::ErrorCode Self::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (rigidSegmentDefault == nullptr) {
        return QZ::ErrorCode::BadParameter;
    }
    // The version comes from the output frame and not from CurrentVersion, so the layout follows
    // what the frame asks for.
    switch (frame.GetVersion().main) {
        case FirstVersion: return WriteVersion1(oc);
        case LegacyPreferenceDataVersion: return WriteVersion2(oc);
        case CurrentMainVersion: return WriteVersion3(oc, frame.GetVersion());
        default: return QZ::NoError;
    }
}

// This form has room only for base, straight part and table id. DNs, connection, flange width,
// wall thickness, anchor and offsets are lost when settings are saved this way.
QZ::ErrorCode Self::WriteVersion1(QZ::OChannel& oc) const {
    return QZ::FirstError([&] { return ModelElementDefault::Write(oc); },
                          [&] { return rigidSegmentDefault->Write(oc); },
                          [&] { return preferenceTableId.Write(oc); }, [&] { return oc.GetStatus(); });
}

QZ::ErrorCode Self::WriteVersion2(QZ::OChannel& /*oc*/) const {
    // The legacy preference data is read only: a version-2 block cannot be made
    // from current settings.
    QZ::Assert(false, "We shouldn't write this version.", "MEPElem::RoutingSegmentDefault::WriteVersion2");
    // Reached where the assertion does not stop the program, so that the caller still learns that
    // nothing was written.
    return QZ::ErrorCode::WriteFailed;
}

QZ::ErrorCode Self::WriteVersion3(QZ::OChannel& oc, QZ::ClassVersion /*version*/) const {
    // New fields belong after the offsets, together with a higher minor version and a matching
    // check in ReadVersion3; otherwise blocks already stored could no longer be read.
    return QZ::FirstError(
        [&] { return ModelElementDefault::Write(oc); }, [&] { return rigidSegmentDefault->Write(oc); },
        [&] { return preferenceTableId.Write(oc); },
        [&] { return RoutingDefaults::WriteOptionalDN(oc, crossSectionDN); },
        [&] { return RoutingDefaults::WriteOptionalDN(oc, crossSectionSelectedDN); },
        [&] { return connectionType.Write(oc); }, [&] { return oc.Write(flangeWidth); },
        [&] { return oc.Write(wallThickness); }, [&] { return oc.Write(static_cast<Int16>(anchor)); },
        [&] { return oc.Write(referenceOffsetX); }, [&] { return oc.Write(referenceOffsetY); },
        [&] { return oc.GetStatus(); });
}

QZ::ErrorCode Self::WriteXML(QZ::XMLOChannel& ox, const QZ::UniString& name, Int32 flags) const {
    // The tag encloses everything written below and closes when the method returns. Its own status
    // is the first step of the chain.
    const QZ::XMLTag tag(ox, "RoutingSegmentDefault");
    if (!QZ::Precondition(rigidSegmentDefault != nullptr, "rigidSegmentDefault != nullptr")) {
        return QZ::ErrorCode::BadParameter;
    }
    // The element names and their order are the format that ReadXML expects. An absent DN is
    // written as 0, so the elements are the same with or without one.
    return QZ::FirstError(
        [&] { return tag.GetStatus(); }, [&] { return ox.WriteVersion(CurrentVersion); },
        [&] { return ModelElementDefault::WriteXML(ox, name, flags); },
        [&] { return rigidSegmentDefault->WriteXML(ox, name, flags); },
        [&] { return ox.WriteXML("PreferenceTableId", preferenceTableId.ToGuid()); },
        [&] { return ox.WriteXML("CrossSectionDN", ToXMLDN(crossSectionDN)); },
        [&] { return ox.WriteXML("CrossSectionRequiredDN", ToXMLDN(crossSectionSelectedDN)); },
        [&] { return connectionType.WriteXML(ox); }, [&] { return ox.WriteXML("FlangeWidth", flangeWidth); },
        [&] { return ox.WriteXML("WallThickness", wallThickness); },
        [&] { return ox.WriteXML("Anchor", static_cast<Int16>(anchor)); },
        [&] { return ox.WriteXML("ReferenceOffsetX", referenceOffsetX); },
        [&] { return ox.WriteXML("ReferenceOffsetY", referenceOffsetY); });
}

QZ::ErrorCode Self::ReadXML(QZ::XMLIChannel& ix) {
    const QZ::XMLITag tag(ix, "RoutingSegmentDefault");
    if (QZ::Failed(tag.GetStatus())) {
        return tag.GetStatus();
    }
    if (!QZ::Precondition(rigidSegmentDefault != nullptr, "rigidSegmentDefault != nullptr")) {
        return QZ::ErrorCode::BadParameter;
    }
    const NotificationGuard guard(*this);
    // Values whose stored type differs from the member's are read into these locals first and
    // converted afterwards.
    QZ::Guid tableGuid;
    UInt32 dn = 0;
    UInt32 selectedDN = 0;
    Int16 storedAnchor = 0;
    // A local is converted at the start of the step after its read, so a failed read leaves the
    // member it was meant for unchanged. Members taken before the failure keep their new values;
    // nothing is rolled back.
    return QZ::FirstError([&] { return ModelElementDefault::ReadXML(ix); },
                          [&] { return rigidSegmentDefault->ReadXML(ix); },
                          [&] { return ix.ReadXML("PreferenceTableId", tableGuid); },
                          [&] {
                              preferenceTableId = ODB::Id(tableGuid);
                              return ix.ReadXML("CrossSectionDN", dn);
                          },
                          [&] {
                              // Runs only after the DN was read: 0 clears the member, 80 sets it
                              // to 80. The selected DN is treated the same way in the next step.
                              crossSectionDN = FromXMLDN(dn);
                              return ix.ReadXML("CrossSectionRequiredDN", selectedDN);
                          },
                          [&] {
                              crossSectionSelectedDN = FromXMLDN(selectedDN);
                              return connectionType.ReadXML(ix);
                          },
                          [&] { return ix.ReadXML("FlangeWidth", flangeWidth); },
                          [&] { return ix.ReadXML("WallThickness", wallThickness); },
                          [&] { return ix.ReadXML("Anchor", storedAnchor); },
                          [&] {
                              anchor = static_cast<XQElem::Anchor>(storedAnchor);
                              return ix.ReadXML("ReferenceOffsetX", referenceOffsetX);
                          },
                          [&] { return ix.ReadXML("ReferenceOffsetY", referenceOffsetY); });
}

// Guard

RoutingSegmentDefaultNotificationGuard::RoutingSegmentDefaultNotificationGuard(
    RoutingSegmentDefault& settings, bool active) {
    // An inactive guard holds nothing, and its destructor then has nothing to close. Callers can
    // thus decide at run time without two code paths.
    if (!active) {
        return;
    }
    // Opened from the outside in: these settings, then the straight part, then the straight part's
    // main symbol settings. That makes three guards, or just one when there is no straight part.
    guards.push_back(std::make_unique<EDB::DefaultElem::NotificationGuard>(settings));
    if (settings.HasRigidSegmentDefault()) {
        RigidSegmentDefault& rigid = settings.GetRigidSegmentDefault();
        guards.push_back(std::make_unique<EDB::DefaultElem::NotificationGuard>(rigid));
        guards.push_back(std::make_unique<EDB::DefaultElem::NotificationGuard>(rigid.GetMainSymbDefault()));
    }
}

RoutingSegmentDefaultNotificationGuard::~RoutingSegmentDefaultNotificationGuard() {
    // Closed explicitly because a vector does not promise the order in which it destroys its
    // elements. Popping from the back closes the symbol settings, then the straight part, then the
    // outer settings, so changes released by an inner guard still find the outer ones open.
    while (!guards.empty()) {
        guards.pop_back();  // the last opened closes first
    }
}

}  // namespace MEPElem
