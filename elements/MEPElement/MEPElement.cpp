/*
 * Registers the common base of the MEP elements with the object database and implements its access
 * to ports, library-part parameters and main symbol. The load-time objects come first:
 * associations, stored fields, class history, dynamic class, then the computed fields added to
 * that class. Most methods keep no state of their own but ask an association or the library-part
 * connections about the element. Parameter changes go through UpdateAddPar, which also gives ids
 * to the objects that the new parameters connected. The definitions depend on their order in
 * places, so move them with care.
 */
#include "MEPElement/MEPElement.hpp"

#include "AddParWrapper.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ElementParameterSets.hpp"
#include "FieldTypes.hpp"
#include "Foundation/Report.hpp"
#include "Kernel/KernelInterface.hpp"
#include "ModelChange/ElementParameterSetType.hpp"
#include "ModelElements/AddParAdjuster.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "ModelElements/Markers.hpp"
#include "ModelElements/Symb.hpp"
#include "Port/MEPPort.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

constexpr const char* NumberConnectionsParam = PortParameter::NumberConnections;
constexpr const char* SetProgramParam = "SetProgram";
constexpr int ProgramSet = 1;

// These groups are functions, not constants, so the field definitions below can call them at load
// without needing another object of this file to be built first.
MCE::FieldParameterSetType GeometryAndPositioningGroup() {
    return MCE::FieldParameterSetType(EDB::GeometryAndPositioning);
}
MCE::FieldParameterSetType FloorPlanAndSectionGroup() {
    return MCE::FieldParameterSetType(EDB::FloorPlanAndSection);
}
MCE::FieldParameterSetType ModelGroup() {
    return MCE::FieldParameterSetType(EDB::Model);
}

/// The host's adjuster for an element's library-part parameters: the element's derived data, for MEP
/// elements only.
XQElem::AdjustAddParResult AdjustMEPObjectAddPars(const ODB::ConstRef<EDB::GeneralElem>& element,
                                                  const XQElem::ElemParameterQueryFactory& /*factory*/,
                                                  KPS::Parameters& parameters) {
    // An element of another class casts to null here and leaves the parameters untouched. The
    // query factory is not needed, since the derived data comes from the element itself.
    const ODB::ConstRef<MEPElement> mepElement = ODB::DynamicCast<MEPElement>(element);
    if (mepElement.IsNull()) {
        return XQElem::AdjustAddParResult::NotAdjusted;
    }
    return MEPElement::SetDerivedDataToAddPars(mepElement, parameters);
}

// The registration objects, in the order in which they are built at load and taken away at unload.

const QZ::CustomPropertyValue<XQElem::AddParHdlDerivedDataAdjusterFunc> adjusterValue =
    XQElem::CreateAddParHdlDerivedDataAdjusterFuncPropertyValue(&AdjustMEPObjectAddPars,
                                                                "MepObjectAddParHdlAdjusterFunc");

// The element owns its symbol. Unlike the two associations below, this one lists no owner-user
// propagation, which is why MainSymbRole::Connect sets the owner user by hand.
const ODB::Association11<MEPElement, XQElem::Symb> mainSymbAssociation(
    QZ::Guid("{92BAA98F-9D50-4EC9-BB56-C6FCD7DEECBA}"), MEPElement::dynamicClass, XQElem::Symb::dynamicClass,
    {ODB::Persistency::Persistent, ODB::Ownership::LeftOwnsRight, ODB::PersistentNavigation(2),
     XQUtil::RawModelOfLeftDependsOnRight, XQUtil::SinceVQ27});

// Takes adjusterValue as one of its properties, so that value has to be defined above. The right
// side has a minimum of one: a complete element has a library-part reference, though the readers
// in this file still cope with a null one.
const ODB::Association11<MEPElement, XQElem::LibPartReference> libPartAssociation(
    QZ::Guid("{87834044-FDA4-4CEA-ABFD-E40998C35976}"), MEPElement::dynamicClass,
    XQElem::LibPartReference::dynamicClass,
    {ODB::Persistency::Persistent, ODB::Ownership::LeftOwnsRight, ODB::OwnerUserPropagation(2),
     ODB::MinRightMultiplicity::One, XQUtil::LeftRightKPSElementMigrationRelation,
     XQUtil::RawModelOfLeftDependsOnRight, XQUtil::SinceVQ28, adjusterValue});

// Ports are ordered by connection, so the port connected first has index 0 and the third has index
// 2. GetPort and GetIndexOfPort count in this order. The element owns its ports and is told of
// their changes.
const ODB::OrderedAssociation1N<MEPElement, MEPPort> portsAssociation(
    QZ::Guid("{D016362C-005D-4856-B282-E83906E7093F}"), MEPElement::dynamicClass, MEPPort::dynamicClass,
    {ODB::Persistency::Persistent, ODB::Dependency::LeftIsTold, ODB::Ownership::LeftOwnsRight,
     ODB::Ordering::ByConnection, ODB::OwnerUserPropagation(2), ODB::EventSending(1),
     XQUtil::RawModelOfLeftDependsOnRight, XQUtil::SinceVQ27});

constexpr UInt32 ObjectPermission = 1102;
constexpr Int32 DefaultDrawIndex = 8;
// Both property values are passed to the dynamic class further down and so must be built before
// it.
const QZ::CustomPropertyValue<UInt32> permissionValue = JZ::ObjectPermissionProperty(ObjectPermission);
const QZ::CustomPropertyValue<Int32> drawIndexValue = EDB::DefaultDrawIndexValue(DefaultDrawIndex);

}  // namespace

// Left out of the current fields: the class history adds this one and deletes it again. The
// definition has to stay, because both history steps name it. The info string in use is
// mInfoString2.
const ODB::InternalField<QZ::UniString, 0> MEPElement::mInfoString("mInfoString", QZ::UniString());
const ODB::InternalField<Geometry::Vector3<double>, 0> MEPElement::mMEPPosition(
    "mMEPPosition", Geometry::Vector3<double>(0.0, 0.0, 0.0), GeometryAndPositioningGroup());
// The default direction (1, 0, 0) and width (0, 1, 0) are perpendicular unit vectors, so even an
// element that was never placed has a usable frame, with (0, 0, 1) as their cross product. Keep
// that property if a default is changed.
const ODB::InternalField<Geometry::Vector3<double>, 0> MEPElement::mDirVector(
    "mDirVector", Geometry::Vector3<double>(1.0, 0.0, 0.0), GeometryAndPositioningGroup());
const ODB::InternalField<Geometry::Vector3<double>, 0> MEPElement::mWidthVector(
    "mWidthVector", Geometry::Vector3<double>(0.0, 1.0, 0.0), GeometryAndPositioningGroup());
const ODB::InternalField<double, 0> MEPElement::mXSize("mXSize", 0.0, GeometryAndPositioningGroup());
const ODB::InternalField<double, 0> MEPElement::mYSize("mYSize", 0.0, GeometryAndPositioningGroup());
// The invalid index means that no fill is chosen, so code that reads the field has to expect it.
// The library-part line type and material below start the same way.
const ODB::InternalField<ADB::AttributeIndex, 0> MEPElement::mCutFill("mCutFill", ADB::InvalidAttributeIndex,
                                                                      FloorPlanAndSectionGroup());
const ODB::InternalField<Int16, 0> MEPElement::mCutLinePen("mCutLinePen", Int16{0},
                                                           FloorPlanAndSectionGroup());
const ODB::InternalField<Int16, 0> MEPElement::mCutFillForegroundPen("mCutFillForegroundPen", Int16{0},
                                                                     FloorPlanAndSectionGroup());
const ODB::InternalField<Int16, 0> MEPElement::mCutFillBackgroundPen("mCutFillBackgroundPen", Int16{0},
                                                                     FloorPlanAndSectionGroup());
const ODB::InternalField<bool, 0> MEPElement::mOverrideCutFillAttributes("mOverrideCutFillAttributes", false,
                                                                         FloorPlanAndSectionGroup());
const ODB::InternalField<Int16, 0> MEPElement::mLibPartFixPoint("mLibPartFixPoint", Int16{0},
                                                                GeometryAndPositioningGroup());
const ODB::InternalField<bool, 0> MEPElement::mIsLibPartOnePen("mIsLibPartOnePen", false,
                                                               FloorPlanAndSectionGroup());
const ODB::InternalField<Int16, 0> MEPElement::mLibPartMainPen("mLibPartMainPen", Int16{0},
                                                               FloorPlanAndSectionGroup());
const ODB::InternalField<bool, 0> MEPElement::mIsLibPartUseLineType("mIsLibPartUseLineType", false,
                                                                    FloorPlanAndSectionGroup());
const ODB::InternalField<ADB::AttributeIndex, 0> MEPElement::mLibPartLineType("mLibPartLineType",
                                                                              ADB::InvalidAttributeIndex,
                                                                              FloorPlanAndSectionGroup());
// The two material fields are the only ones here in the model group. The line type and pen fields
// belong to floor plan and section, and the placement fields to geometry and positioning. The
// group tells which parameter set a field counts to, so a new field needs the one that fits its
// use.
const ODB::InternalField<bool, 0> MEPElement::mIsLibPartUseMaterial("mIsLibPartUseMaterial", false,
                                                                    ModelGroup());
const ODB::InternalField<ADB::AttributeIndex, 0> MEPElement::mLibPartMaterial("mLibPartMaterial",
                                                                              ADB::InvalidAttributeIndex,
                                                                              ModelGroup());
const ODB::InternalField<bool, 0> MEPElement::mLibPartReflected("mLibPartReflected", false,
                                                                GeometryAndPositioningGroup());
const ODB::InternalField<double, 0> MEPElement::mLibPartAngle("mLibPartAngle", 0.0,
                                                              GeometryAndPositioningGroup());
const ODB::InternalField<Geometry::Point2<double>, 0> MEPElement::mLibPartPosition(
    "mLibPartPosition", Geometry::Point2<double>(0.0, 0.0), GeometryAndPositioningGroup());
const ODB::InternalField<double, 0> MEPElement::mLibPartLevel("mLibPartLevel", 0.0,
                                                              GeometryAndPositioningGroup());
// Given without a parameter-set group, like mInfoString, so it counts to none of the three groups
// above.
const ODB::InternalField<QZ::UniString, 0> MEPElement::mInfoString2("mInfoString2", QZ::UniString());
// This field and the next are added and deleted again in the class history, and are kept for those
// steps. Their registered names carry a FlexibleSegment prefix that the member names spell
// differently; a rename of the member must leave the string alone.
const ODB::InternalField<QZ::Array<Geometry::Vector3<double>>, 0> MEPElement::mFlexibleSegmentControlPoints(
    "FlexibleSegment_mControlPoints", QZ::Array<Geometry::Vector3<double>>());
const ODB::InternalField<bool, 0> MEPElement::mFlexibleSegmentNeedsParamScriptUpdate(
    "FlexibleSegment_mNeedsParamScriptUpdate", false);

namespace {

ODB::ClassHistory MEPElementHistory() {
    // Starts from an empty history joined with that of the base class, so the base's steps come
    // before the element's own.
    ODB::ClassHistory history = RegisterEmptyClassHistory() + *XQElem::ModelElement::GetDynamicClassStatic();
    AddFieldToClassHistory(history, MEPElement::mInfoString);
    // A delete step needs its add step before it. The pair leaves no field in the current class
    // but keeps the trace that the field once existed, so neither line can be dropped alone.
    DeleteFieldFromClassHistory(history, MEPElement::mInfoString);
    AddFieldToClassHistory(history, MEPElement::mMEPPosition);
    AddFieldToClassHistory(history, MEPElement::mDirVector);
    AddFieldToClassHistory(history, MEPElement::mWidthVector);
    AddFieldToClassHistory(history, MEPElement::mFlexibleSegmentControlPoints);
    AddFieldToClassHistory(history, MEPElement::mFlexibleSegmentNeedsParamScriptUpdate);
    // The two flexible-segment fields go here, before the sizes and the library-part fields are
    // added. Keep the steps in this sequence and put a new one at the end, since a history tells
    // the order of changes and not just the final set.
    DeleteFieldFromClassHistory(history, MEPElement::mFlexibleSegmentControlPoints);
    DeleteFieldFromClassHistory(history, MEPElement::mFlexibleSegmentNeedsParamScriptUpdate);
    AddFieldToClassHistory(history, MEPElement::mXSize);
    AddFieldToClassHistory(history, MEPElement::mYSize);
    AddFieldToClassHistory(history, MEPElement::mCutFill);
    AddFieldToClassHistory(history, MEPElement::mCutLinePen);
    AddFieldToClassHistory(history, MEPElement::mCutFillForegroundPen);
    AddFieldToClassHistory(history, MEPElement::mCutFillBackgroundPen);
    AddFieldToClassHistory(history, MEPElement::mOverrideCutFillAttributes);
    AddFieldToClassHistory(history, MEPElement::mLibPartFixPoint);
    AddFieldToClassHistory(history, MEPElement::mIsLibPartOnePen);
    AddFieldToClassHistory(history, MEPElement::mLibPartMainPen);
    AddFieldToClassHistory(history, MEPElement::mIsLibPartUseLineType);
    AddFieldToClassHistory(history, MEPElement::mLibPartLineType);
    AddFieldToClassHistory(history, MEPElement::mIsLibPartUseMaterial);
    AddFieldToClassHistory(history, MEPElement::mLibPartMaterial);
    AddFieldToClassHistory(history, MEPElement::mLibPartReflected);
    AddFieldToClassHistory(history, MEPElement::mLibPartAngle);
    AddFieldToClassHistory(history, MEPElement::mLibPartPosition);
    AddFieldToClassHistory(history, MEPElement::mLibPartLevel);
    AddFieldToClassHistory(history, MEPElement::mInfoString2);
    return history;
}

// Returned by value, because without a library-part reference there is no stored set to refer to
// and an empty one is made. GetAddPar, in contrast, hands out a reference.
KPS::Parameters KPSParametersOf(const MEPElement& element) {
    const ODB::ConstRef<XQElem::LibPartReference> reference =
        XQElem::LibPartConnections::GetLibPartReference(element.ThisMEPElement());
    return reference.IsNull() ? KPS::Parameters() : reference->GetParameters();
}

// Empty means that the visibility is automatic. Only when it is set by hand does the result hold
// the story visibility, so a reader can tell the two cases apart, which the plain showContour
// field cannot do.
QZ::Optional<XQElem::OnStoryVisibility> ShowContourOptOf(const MEPElement& element) {
    if (element.GetAutoOnStoryVisibility()) {
        return {};
    }
    return element.GetOnStoryVisibility();
}

}  // namespace

// Built from the history, which names the fields, and from the permission and draw-index values.
// All of them are defined above in this file, and objects of one file are built from top to
// bottom, so this definition must stay below them.
ODB::DynamicClass MEPElement::dynamicClass = BuildMEPElementDynamicClass(
    "MEP::MEPElement", QZ::Guid("{902E9931-44F7-42FC-A8F4-D34A8911295C}"),
    *XQElem::ModelElement::GetDynamicClassStatic(), XQUtil::ClassSinceVQ27, SharedProjectMarker{JZ::JZClass},
    permissionValue, drawIndexValue, MEPElementHistory());

// External fields have no stored value behind them in this file: they are bound to the getters.
const ODB::ExternalField<bool, 0> MEPElement::isAutoOnStoryVisibility("isAutoOnStoryVisibility",
                                                                      &MEPElement::GetAutoOnStoryVisibility,
                                                                      FloorPlanAndSectionGroup());
const ODB::ExternalField<XQElem::OnStoryVisibility, 0> MEPElement::showContour(
    "showContour", &MEPElement::GetOnStoryVisibility);
// AddNewField is called on dynamicClass while the program loads, so this field and showContourOpt
// must stay below the definition of the class. Moved above it, they would call a member of an
// object not yet built.
const ODB::ExpressionFieldStatic MEPElement::kpsParameters(
    MEPElement::dynamicClass.AddNewField<MEPElement, KPS::Parameters>("kpsParameters", &KPSParametersOf,
                                                                      GeometryAndPositioningGroup()),
    "kpsParameters");
const ODB::ExpressionFieldStatic MEPElement::showContourOpt(
    MEPElement::dynamicClass.AddNewField<MEPElement, QZ::Optional<XQElem::OnStoryVisibility>>(
        "showContourOpt", &ShowContourOptOf, FloorPlanAndSectionGroup()),
    "showContourOpt");

// The length is fixed by ParamCount, so a name added here needs that constant raised as well. Add
// it at the end, or the index of each later name shifts.
const QZ::FixArray<const char*, MEPElement::ParamCount> MEPElement::mParams = {
    "MEP_NumberConnections", "MEP_Position",          "SetProgram",
    "ui_current_con",        "qz_ui_current_page",    "ui_page_idx",
    "qz_detlevel_3D",        "qz_detlevel_3D_m",      "useSysMat",
    "MEP_InsShow",           "MEP_InsThickness",      "MEP_version",
    "vq_toplevel",           "vq_bottomlevel",        "vq_mep_connectionpage_active",
    "qz_Connections",        "MEP_NumConnectionData", "same_con"};

// The association objects sit in an unnamed namespace, so code in other files reaches them through
// this getter and the two that follow.
const ODB::OrderedAssociation1N<MEPElement, MEPPort>& MEPElement::GetPortsAssociation() {
    return portsAssociation;
}

const ODB::Association11<MEPElement, XQElem::Symb>& MEPElement::GetMainSymbAssociation() {
    return mainSymbAssociation;
}

const ODB::Association11<MEPElement, XQElem::LibPartReference>& MEPElement::GetLibPartAssociation() {
    return libPartAssociation;
}

// The parameter hides the static member of the same name. A concrete class passes its own dynamic
// class, as ElementIdentity does, and the base must forward that one and not MEPElement's.
MEPElement::MEPElement(const ODB::DynamicClass* dynamicClass) : XQElem::ModelElement(dynamicClass) {}

MEPElement::MEPElement(const MEPElement& other) = default;

MEPElement& MEPElement::operator=(const MEPElement& other) = default;

MEPElement::~MEPElement() = default;

MEPElement::MainSymbRole::~MainSymbRole() = default;

// The associations work on references and not on plain pointers. The const overload gives a const
// reference, so const methods can hand out only const ports.
ODB::Ref<MEPElement> MEPElement::ThisMEPElement() {
    return ODB::Ref<MEPElement>(this);
}

ODB::ConstRef<MEPElement> MEPElement::ThisMEPElement() const {
    return ODB::ConstRef<MEPElement>(this);
}

// Parameters and ports.

Int32 MEPElement::ConnectPort(const ODB::Ref<MEPPort>& port) {
    // Once connected, the port is owned by the element and takes the last place in the order. No
    // id is generated here; that is the work of GenerateIdsOfNewConnectedObjects. The
    // association's error code is passed on as a number, so the caller has to look at it.
    return static_cast<Int32>(portsAssociation.Connect(ThisMEPElement(), port));
}

Int32 MEPElement::DisconnectPort(const ODB::Ref<MEPPort>& port) {
    return static_cast<Int32>(portsAssociation.Disconnect(ThisMEPElement(), port));
}

UInt32 MEPElement::GetPortCount() const {
    return portsAssociation.GetRightCount(ThisMEPElement());
}

// The number of connections that the library part declares, which need not equal GetPortCount, the
// number of ports really connected. A set without the parameter counts as 0.
UInt32 MEPElement::GetKPSPortCount() const {
    const KPS::Parameters& parameters = GetAddPar();
    if (!AddParWrapper::IsParamAvailable(parameters, NumberConnectionsParam)) {
        return 0;
    }
    const int declared = AddParWrapper::GetInt(parameters, NumberConnectionsParam);
    // Negative values are caught before the cast, where -1 would turn into 4294967295. So 4 gives
    // 4, while 0 and -1 both give 0.
    return declared > 0 ? static_cast<UInt32>(declared) : 0;
}

ODB::RefList<MEPPort> MEPElement::GetPorts() {
    return portsAssociation.GetRights(ThisMEPElement());
}

ODB::ConstRefList<MEPPort> MEPElement::GetPorts() const {
    return portsAssociation.GetRights(ThisMEPElement());
}

ODB::RefList<MEPPort> MEPElement::GetPorts(const ODB::Ref<MEPElement>& element) {
    // A null element simply has no ports here and nothing is reported, unlike the static GetPort
    // below, which treats null as a failed precondition.
    return element.IsNull() ? ODB::RefList<MEPPort>() : element->GetPorts();
}

ODB::ConstRefList<MEPPort> MEPElement::GetPorts(const ODB::ConstRef<MEPElement>& element) {
    return element.IsNull() ? ODB::ConstRefList<MEPPort>() : element->GetPorts();
}

ODB::Ref<MEPPort> MEPElement::GetPort(UInt32 index) {
    // The index counts from 0 and is unsigned, so one comparison covers the whole range: with 3
    // ports, 2 is the last valid index, while 3 is reported and gives a null reference. Callers
    // must be ready for that null.
    if (!QZ::Precondition(GetPortCount() > index, "mepElem->GetPortCount () > index")) {
        return {};
    }
    return portsAssociation.GetRightAt(ThisMEPElement(), index);
}

ODB::ConstRef<MEPPort> MEPElement::GetPort(UInt32 index) const {
    if (!QZ::Precondition(GetPortCount() > index, "mepElem->GetPortCount () > index")) {
        return {};
    }
    return portsAssociation.GetRightAt(ThisMEPElement(), index);
}

ODB::Ref<MEPPort> MEPElement::GetPort(const ODB::Ref<MEPElement>& element, UInt32 index) {
    if (!QZ::Precondition(!element.IsNull(), "mepElem != nullptr")) {
        return {};
    }
    return element->GetPort(index);
}

ODB::ConstRef<MEPPort> MEPElement::GetPort(const ODB::ConstRef<MEPElement>& element, UInt32 index) {
    if (!QZ::Precondition(!element.IsNull(), "mepElem != nullptr")) {
        return {};
    }
    return element->GetPort(index);
}

// Needs no element, because the association finds the owner from the port. The result is the
// position in connection order, the same index that GetPort takes.
UInt32 MEPElement::GetIndexOfPort(const ODB::ConstRef<MEPPort>& port) {
    return portsAssociation.GetIndexOfRight(port);
}

ODB::Ref<MEPElement> MEPElement::GetMEPElement(const ODB::Ref<MEPPort>& port) {
    return portsAssociation.GetLeft(port);
}

ODB::ConstRef<MEPElement> MEPElement::GetMEPElement(const ODB::ConstRef<MEPPort>& port) {
    return portsAssociation.GetLeft(port);
}

// Asks whether the port belongs to this element, not whether it is joined to a partner port.
bool MEPElement::IsConnectedPort(const ODB::ConstRef<MEPPort>& port) const {
    return portsAssociation.IsConnected(ThisMEPElement(), port);
}

// Returns a reference to the set held elsewhere, so copy it before changing anything, as
// SetProgram does.
const KPS::Parameters& MEPElement::GetAddPar() const {
    return XQElem::LibPartConnections::GetParameters(ThisMEPElement());
}

void MEPElement::UpdateAddPar(const KPS::Parameters& parameters) {
    const ODB::Ref<MEPElement> element = ThisMEPElement();
    // A refused set leaves the stored one; the objects that it brought get their ids all the same.
    XQElem::LibPartConnections::SetParameters(element, parameters, nullptr);
    // Must follow the set, because it looks for objects that are connected by now and still lack
    // an id.
    GenerateIdsOfNewConnectedObjects(element);
}

void MEPElement::SetProgram() {
    // Works on a copy, so the stored set changes only through UpdateAddPar and the id step is not
    // skipped.
    KPS::Parameters parameters = GetAddPar();
    AddParWrapper::SetInt(parameters, SetProgramParam, ProgramSet);
    UpdateAddPar(parameters);
}

// Asked from the host interface on each call; the element keeps no copy that could become stale.
Phasing::RenovationStatusType MEPElement::GetRenovationStatus() const {
    return DeprecatedDontUse::GetInterface()->GetRenovationStatus(ThisMEPElement());
}

bool MEPElement::IsConnectableByRenovationStatus(const ODB::ConstRef<MEPElement>& other) const {
    // A missing partner is never connectable. The test comes first because the partner's status is
    // read next.
    if (other.IsNull()) {
        return false;
    }
    return MEPUtils::IsConnectableRenovationStatus(GetRenovationStatus(), other->GetRenovationStatus());
}

namespace {

void GenerateIdsOfRightObjects(const ODB::ConstRef<ODB::Object>& left, ODB::IdSpace* idSpace) {
    // Covers the objects connected on the right side, one level deep. Those that have an id keep
    // it, so a repeated call changes nothing for them and callers need not track what is new.
    for (const ODB::Ref<ODB::Object>& right : ODB::GetConnectionsOnRight(left)) {
        if (!right.IsNull() && !right->HasId()) {
            right.GenerateId(idSpace);
        }
    }
}

}  // namespace

void GenerateIdsOfNewConnectedObjects(const ODB::Ref<MEPElement>& element) {
    // Null is tested first, as the other two tests use the element. Without an id or an id space
    // of its own, the element gives none to its objects either, and the library-part objects are
    // skipped with them.
    if (element.IsNull() || !element->HasId() || element.GetIdSpace() == nullptr) {
        return;
    }
    GenerateIdsOfRightObjects(element, element.GetIdSpace());
    // The first pass stops at the element's direct objects. What hangs on the library-part
    // reference lies one level deeper and needs this second pass.
    GenerateIdsOfNewLibPartConnectedObjects(
        XQElem::LibPartConnections::GetLibPartReference(ODB::Ref<EDB::GeneralElem>(element)));
}

void GenerateIdsOfNewLibPartConnectedObjects(const ODB::Ref<XQElem::LibPartReference>& reference) {
    if (reference.IsNull() || reference.GetIdSpace() == nullptr) {
        return;
    }
    // Uses the reference's own id space, not one handed over from the element, so the function
    // also works when called alone.
    GenerateIdsOfRightObjects(reference, reference.GetIdSpace());
}

// Main symbol.

void MEPElement::MainSymbRole::Connect(ODB::Ref<EDB::GeneralElem> owner,
                                       ODB::Ref<EDB::GeneralElem> subElement) const {
    // The role receives general elements, so both are cast. A wrong class ends as null and is
    // caught by the assertion below, which leaves owner and symbol unconnected.
    const ODB::Ref<MEPElement> mepElem = ODB::DynamicCast<MEPElement>(owner);
    const ODB::Ref<XQElem::Symb> symb = ODB::DynamicCast<XQElem::Symb>(subElement);
    if (!QZ::Assert(!mepElem.IsNull() && !symb.IsNull(), "mepElem != nullptr && symb != nullptr")) {
        return;
    }
    // Set before the connection is made, so the symbol already has the element's owner user when
    // it becomes part of it.
    symb->SetOwnerUser(mepElem->GetOwnerUser());
    mainSymbAssociation.Connect(mepElem, symb);
}

}  // namespace MEPElem
