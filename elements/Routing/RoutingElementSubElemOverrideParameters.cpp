/*
 * Holds the drawing attributes a run imposes on its generated parts and moves them between memory,
 * library-part parameters, binary channels and XML. Setters, PartialCopy and the import from
 * library-part parameters all pass through one change routine, which stores a value and announces
 * its field only if it differs. Assignment, renumbering and reading write the members directly and
 * stay silent. The observer at the end turns an announced field into a call of the matching
 * virtual callback. A new attribute therefore has to be added to the field definitions, copying,
 * comparison, both stream formats and the callback table alike.
 */
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"

#include "AddParWrapper.hpp"
#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "AttributeDatabase/IUsedPenCollection.hpp"
#include "ElementDatabase/ElementParameterSets.hpp"
#include "ElementDatabase/UtilityFunctions.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "MEPElement/MEPElementDefault.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Registration/ValueClassForms.hpp"
#include "ToolSettings/AttributeTypes.hpp"

namespace MEPElem {

namespace {

using Self = RoutingElementSubElemOverrideParameters;

// Read and Write both refuse a frame with another main version, so raising this number makes every
// block written before it unreadable unless Read learns the old layout.
constexpr UInt8 CurrentMainVersion = 1;
constexpr QZ::ClassVersion CurrentVersion{CurrentMainVersion, 1};
/// Version 1.0 lacked UseSystemAttributes.
constexpr UInt8 UseSystemAttributesSinceMinor = 1;

// These four names are the keys under which parts hold the values. Import, export and the copy
// between defaults share them, so a changed name must match the parameter in the library parts.
constexpr const char* ContourPenName = "qz_cont_pen";
constexpr const char* FillTypeName = "qz_fill_type";
constexpr const char* FillPenName = "qz_fill_pen";
constexpr const char* BackPenName = "qz_back_pen";

// Reading and writing must use the same tag name, or written XML can no longer be read back.
constexpr const char* XMLName = "RoutingElementSubElemOverrideParameters";

XQUtil::FieldGroup GroupOf(const MCE::ElementParameterSetType& type) {
    return type.GetFieldGroup();
}

// Shared by Store and Restore, so that both refuse with the same code and text.
QZ::ErrorStatus NoObjectState() {
    return {QZ::ErrorCode::BadParameter, "The override parameters of a run have no object-state form."};
}

}  // namespace

// Must stay above the field definitions: statics of one source file are initialized in the order
// of their definition, and each field takes this object in its constructor.
QZ::ClassInfo Self::classInfo = BuildOverrideParametersClassInfo(
    "MEPElem::RoutingElementSubElemOverrideParameters", QZ::Guid("{F1F3FC2E-B06C-4A1E-8110-FF7B63C0B144}"),
    XQUtil::FieldMaskProperty(&Self::FieldMaskFunction), CurrentVersion);

// This field and the seven after it, up to CenterLinePen, belong to the floor plan and section
// group.
const XQUtil::Field Self::UseSystemAttributes("{9FE05FBD-B2CD-471A-932F-503C9E648761}", Self::classInfo,
                                              GroupOf(EDB::FloorPlanAndSection));
const XQUtil::Field Self::ContourPen("{B0FF51B6-6021-47F6-AB1B-50750C9C9E06}", Self::classInfo,
                                     GroupOf(EDB::FloorPlanAndSection));
const XQUtil::Field Self::FillType("{5978C32E-06C8-4D0B-8756-7399B4151793}", Self::classInfo,
                                   GroupOf(EDB::FloorPlanAndSection));
const XQUtil::Field Self::FillPen("{FF4F3667-6419-4255-B667-51F5FC6A89E5}", Self::classInfo,
                                  GroupOf(EDB::FloorPlanAndSection));
const XQUtil::Field Self::FillBackgroundPen("{3C6EF622-F819-4399-B928-5A38D0100966}", Self::classInfo,
                                            GroupOf(EDB::FloorPlanAndSection));
const XQUtil::Field Self::ShowCenterLine("{34598E4F-2344-4DFB-B155-3FCC87A78AB1}", Self::classInfo,
                                         GroupOf(EDB::FloorPlanAndSection));
const XQUtil::Field Self::CenterLineType("{26CB57EA-DFB2-4A1F-8DA8-A9B6474B41D7}", Self::classInfo,
                                         GroupOf(EDB::FloorPlanAndSection));
const XQUtil::Field Self::CenterLinePen("{8F5158ED-1A17-487D-8C46-3AD7A0B4C42B}", Self::classInfo,
                                        GroupOf(EDB::FloorPlanAndSection));
// The three surface fields belong to the model group instead, apart from the pens, fill and line
// attributes above.
const XQUtil::Field Self::UseSystemSurface("{3287B1B2-CFD4-4B06-AD9E-52151EA00349}", Self::classInfo,
                                           GroupOf(EDB::Model));
const XQUtil::Field Self::SurfaceMaterial("{248038C3-87A9-40B7-9987-460B557E3AD5}", Self::classInfo,
                                          GroupOf(EDB::Model));
const XQUtil::Field Self::InsulationSurfaceMaterial("{C02CE821-F518-469B-821E-C15B725EE599}", Self::classInfo,
                                                    GroupOf(EDB::Model));

QZ::Owner<XQUtil::FieldMask> Self::FieldMaskFunction(const XQUtil::FieldMask* source) {
    return XQUtil::MakeFieldMask<Self>(source);
}

// Copies the members directly instead of through the setters, so no field is announced. A member
// added to the class has to be added here as well, since this operator is written by hand while
// the copy constructor is defaulted.
Self& Self::operator=(const Self& other) {
    if (this != &other) {
        XQUtil::FieldBasedData::operator=(other);
        useSystemAttributes = other.useSystemAttributes;
        contourPen = other.contourPen;
        fillType = other.fillType;
        fillPen = other.fillPen;
        fillBackgroundPen = other.fillBackgroundPen;
        showCenterLine = other.showCenterLine;
        centerLineType = other.centerLineType;
        centerLinePen = other.centerLinePen;
        useSystemSurface = other.useSystemSurface;
        surfaceMaterial = other.surfaceMaterial;
        insulationSurfaceMaterial = other.insulationSurfaceMaterial;
    }
    return *this;
}

Self::~RoutingElementSubElemOverrideParameters() = default;

// Gives access to the static field list through the virtual interface, for callers that hold only
// the base class.
QZ::Array<const XQUtil::Field*> Self::GetAllFields() const {
    return GetAllFieldsStatic();
}

// The common path of all setters. The value is stored before the field is announced, so whoever
// reacts already reads the new one. With the default contour pen 1, setting 1 does nothing, while
// setting 5 stores 5 and announces ContourPen once.
template <class T>
void Self::Change(T& member, const T& value, const XQUtil::Field& field) {
    if (member != value) {
        member = value;
        ProcessCoreChange(field);
    }
}

// Each setter must pair its member with the field of the same meaning; a mismatch would compile
// wherever the types agree and announce the wrong field.
void Self::SetUseSystemAttributes(bool value) {
    Change(useSystemAttributes, value, UseSystemAttributes);
}
void Self::SetContourPen(Int16 pen) {
    Change(contourPen, pen, ContourPen);
}
void Self::SetFillType(const ADB::AttributeIndex& fill) {
    Change(fillType, fill, FillType);
}
void Self::SetFillPen(Int16 pen) {
    Change(fillPen, pen, FillPen);
}
void Self::SetFillBackgroundPen(Int16 pen) {
    Change(fillBackgroundPen, pen, FillBackgroundPen);
}
void Self::SetShowCenterLine(bool value) {
    Change(showCenterLine, value, ShowCenterLine);
}
void Self::SetCenterLineType(const ADB::AttributeIndex& lineType) {
    Change(centerLineType, lineType, CenterLineType);
}
void Self::SetCenterLinePen(Int16 pen) {
    Change(centerLinePen, pen, CenterLinePen);
}
void Self::SetUseSystemSurface(bool value) {
    Change(useSystemSurface, value, UseSystemSurface);
}
void Self::SetSurfaceMaterial(const ADB::AttributeIndex& material) {
    Change(surfaceMaterial, material, SurfaceMaterial);
}
void Self::SetInsulationSurfaceMaterial(const ADB::AttributeIndex& material) {
    Change(insulationSurfaceMaterial, material, InsulationSurfaceMaterial);
}

// Compares the eleven attribute values only; the state of the base classes plays no part.
bool Self::operator==(const Self& other) const {
    return useSystemAttributes == other.useSystemAttributes && contourPen == other.contourPen &&
           fillType == other.fillType && fillPen == other.fillPen &&
           fillBackgroundPen == other.fillBackgroundPen && showCenterLine == other.showCenterLine &&
           centerLineType == other.centerLineType && centerLinePen == other.centerLinePen &&
           useSystemSurface == other.useSystemSurface && surfaceMaterial == other.surfaceMaterial &&
           insulationSurfaceMaterial == other.insulationSurfaceMaterial;
}

// Fields outside the mask keep their value. A masked field whose value already equals the source's
// is not announced, because the setter finds no difference; with an empty mask nothing happens.
void Self::PartialCopy(const Self& source, const XQUtil::FieldMask& mask) {
    // Tests the mask in one place; each call below passes the field and the setter call that
    // belongs to it.
    const auto take = [&](const XQUtil::Field& field, auto apply) {
        if (mask.IsFieldSet(field)) {
            apply();
        }
    };
    take(UseSystemAttributes, [&] { SetUseSystemAttributes(source.useSystemAttributes); });
    take(ContourPen, [&] { SetContourPen(source.contourPen); });
    take(FillType, [&] { SetFillType(source.fillType); });
    take(FillPen, [&] { SetFillPen(source.fillPen); });
    take(FillBackgroundPen, [&] { SetFillBackgroundPen(source.fillBackgroundPen); });
    take(ShowCenterLine, [&] { SetShowCenterLine(source.showCenterLine); });
    take(CenterLineType, [&] { SetCenterLineType(source.centerLineType); });
    take(CenterLinePen, [&] { SetCenterLinePen(source.centerLinePen); });
    take(UseSystemSurface, [&] { SetUseSystemSurface(source.useSystemSurface); });
    take(SurfaceMaterial, [&] { SetSurfaceMaterial(source.surfaceMaterial); });
    take(InsulationSurfaceMaterial, [&] { SetInsulationSurfaceMaterial(source.insulationSurfaceMaterial); });
}

// Only the four attributes that parts hold as parameters are taken; centre line, surfaces and the
// two system flags keep their values. Each setter announces its own field, so one import can cause
// up to four announcements.
void Self::FillFromKPSParameters(const KPS::ParameterGetter& parameters) {
    // The parameter arrives as a wider integer and is narrowed to the 16 bits in which pens are
    // held.
    SetContourPen(static_cast<Int16>(AddParWrapper::GetInt(parameters, ContourPenName)));
    SetFillType(AddParWrapper::GetAttr(parameters, FillTypeName));
    SetFillPen(static_cast<Int16>(AddParWrapper::GetInt(parameters, FillPenName)));
    SetFillBackgroundPen(static_cast<Int16>(AddParWrapper::GetInt(parameters, BackPenName)));
}

// The counterpart of FillFromKPSParameters, limited by the mask: if only FillPen is set, the other
// three parameters are left as they are. Mask bits of attributes without a part parameter have no
// effect here.
void Self::UpdateDerivedDataInMEPElementSymb(KPS::Parameters& parameters,
                                             const XQUtil::FieldMaskT<Self>& mask) const {
    if (parameters.IsNull()) {
        return;
    }
    if (mask.IsFieldSet(ContourPen)) {
        AddParWrapper::SetInt(parameters, ContourPenName, contourPen);
    }
    if (mask.IsFieldSet(FillType)) {
        AddParWrapper::SetAttr(parameters, FillTypeName, fillType);
    }
    if (mask.IsFieldSet(FillPen)) {
        AddParWrapper::SetInt(parameters, FillPenName, fillPen);
    }
    if (mask.IsFieldSet(FillBackgroundPen)) {
        AddParWrapper::SetInt(parameters, BackPenName, fillBackgroundPen);
    }
}

// Works on the parameters of the two defaults alone; no object of this class is involved, so
// nothing is announced.
void Self::PropagateRelatedAddPars(const MEPElementDefault& source, MEPElementDefault& target) {
    const KPS::Parameters& from = source.GetMainSymbParameters();
    KPS::Parameters to = target.GetMainSymbParameters();
    // If either side has no parameters, the target is left unchanged.
    if (from.IsNull() || to.IsNull()) {
        return;
    }
    // The three pens are integers and share one loop; the fill type is an attribute and needs its
    // own accessor pair below.
    for (const char* name : {ContourPenName, FillPenName, BackPenName}) {
        AddParWrapper::SetInt(to, name, AddParWrapper::GetInt(from, name));
    }
    AddParWrapper::SetAttr(to, FillTypeName, AddParWrapper::GetAttr(from, FillTypeName));
    // The edited set is handed back explicitly, because the changes above were made on a local
    // object.
    target.SetMainSymbParameters(to);
}

// Reports each index under its attribute kind, since the same number can mean a fill, a line type
// or a material. Attributes are reported whether or not the system flags are set.
void Self::CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const {
    collection.Add(XQAttr::idFill, fillType);
    collection.Add(XQAttr::idLineType, centerLineType);
    collection.Add(XQAttr::idMaterial, surfaceMaterial);
    // Both surfaces may name the same material, as the defaults do with index 1; it is then added
    // twice.
    collection.Add(XQAttr::idMaterial, insulationSurfaceMaterial);
}

void Self::CollectUsedPens(ADB::IUsedPenCollection& collection) const {
    // Duplicates are passed on unfiltered: the defaults report 1, 39, 39 and 1.
    for (const Int16 pen : {contourPen, fillPen, fillBackgroundPen, centerLinePen}) {
        collection.Add(pen);
    }
}

// Covers the same four attributes as CollectUsedAttrs, so the two must be extended together. Each
// index goes through the exchange function of its own kind; pens are plain numbers and stay
// untouched. The members are assigned directly because the setters would announce a change.
void Self::ReindAttr(const ADB::IAttributeNewIndexTable& table) {
    fillType = EDB::UtilityFunctions::XchFillIndex(fillType, table);
    centerLineType = EDB::UtilityFunctions::XchLtypIndex(centerLineType, table);
    surfaceMaterial = EDB::UtilityFunctions::XchMatIndex(surfaceMaterial, table);
    insulationSurfaceMaterial = EDB::UtilityFunctions::XchMatIndex(insulationSurfaceMaterial, table);
}

// Fills the members in place: when an error occurs midway, the values read before it remain, so a
// caller must not rely on the old state after a failure.
QZ::ErrorCode Self::Read(QZ::IChannel& ic) {
    // The frame has to be a named local, so that it lives until the last value has been read.
    const QZ::InputFrame frame(ic, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    // Checked before any member is touched, so a block of a foreign main version leaves the object
    // as it was.
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::ErrorCode::BadParameter;
    }
    const bool hasUseSystemAttributes = frame.GetVersion().minor >= UseSystemAttributesSinceMinor;
    // A 1.0 block says nothing about the flag. It is reset here because the object may hold true
    // from earlier use.
    if (!hasUseSystemAttributes) {
        useSystemAttributes = false;
    }
    // The order must equal that in Write, since the values carry no names. The lambdas delay each
    // read until FirstError asks for it. The optional flag comes last, so a 1.0 block has the same
    // layout up to that point: ten values are read from it, eleven from a 1.1 block.
    return QZ::FirstError(
        [&] { return ic.Read(contourPen); }, [&] { return fillType.Read(ic); },
        [&] { return ic.Read(fillPen); }, [&] { return ic.Read(fillBackgroundPen); },
        [&] { return ic.Read(showCenterLine); }, [&] { return centerLineType.Read(ic); },
        [&] { return ic.Read(centerLinePen); }, [&] { return ic.Read(useSystemSurface); },
        [&] { return surfaceMaterial.Read(ic); }, [&] { return insulationSurfaceMaterial.Read(ic); },
        [&] { return hasUseSystemAttributes ? ic.Read(useSystemAttributes) : QZ::NoError; });
}

QZ::ErrorCode Self::Write(QZ::OChannel& oc) const {
    // The frame is opened with the class info, from which it knows the class; its version is
    // checked below before any value goes out.
    const QZ::OutputFrame frame(oc, &classInfo);
    if (QZ::Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentMainVersion) {
        return QZ::ErrorCode::BadParameter;
    }
    // The flag stays at the end although it is the first member, because Read expects it behind
    // the ten values of version 1.0. A further value would have to follow it, under a higher minor
    // version.
    return QZ::FirstError([&] { return oc.Write(contourPen); }, [&] { return fillType.Write(oc); },
                          [&] { return oc.Write(fillPen); }, [&] { return oc.Write(fillBackgroundPen); },
                          [&] { return oc.Write(showCenterLine); }, [&] { return centerLineType.Write(oc); },
                          [&] { return oc.Write(centerLinePen); }, [&] { return oc.Write(useSystemSurface); },
                          [&] { return surfaceMaterial.Write(oc); },
                          [&] { return insulationSurfaceMaterial.Write(oc); },
                          [&] { return oc.Write(useSystemAttributes); });
}

// Values are found under their names here, unlike in the binary form, and there is no version
// test. The names must match those in WriteXML letter for letter.
QZ::ErrorCode Self::ReadXML(QZ::XMLIChannel& ix) {
    // Held in a named local so that the element stays open while its children are read.
    const QZ::XMLITag tag(ix, XMLName);
    // The tag's own status comes first: without the enclosing element its children mean nothing.
    return QZ::FirstError([&] { return tag.GetStatus(); },
                          [&] { return ix.ReadXML("UseSystemAttributes", useSystemAttributes); },
                          [&] { return ix.ReadXML("ContourPen", contourPen); },
                          [&] { return ix.ReadXML("FillType", fillType); },
                          [&] { return ix.ReadXML("FillPen", fillPen); },
                          [&] { return ix.ReadXML("FillBackgroundPen", fillBackgroundPen); },
                          [&] { return ix.ReadXML("ShowCenterLine", showCenterLine); },
                          [&] { return ix.ReadXML("CenterLineType", centerLineType); },
                          [&] { return ix.ReadXML("CenterLinePen", centerLinePen); },
                          [&] { return ix.ReadXML("UseSystemSurface", useSystemSurface); },
                          [&] { return ix.ReadXML("SurfaceMaterial", surfaceMaterial); },
                          [&] { return ix.ReadXML("InsulationSurfaceMaterial", insulationSurfaceMaterial); });
}

// Writes all eleven values whatever the flags say, in the same order as ReadXML asks for them.
QZ::ErrorCode Self::WriteXML(QZ::XMLOChannel& ox) const {
    const QZ::XMLTag tag(ox, XMLName);
    return QZ::FirstError(
        [&] { return tag.GetStatus(); },
        [&] { return ox.WriteXML("UseSystemAttributes", useSystemAttributes); },
        [&] { return ox.WriteXML("ContourPen", contourPen); },
        [&] { return ox.WriteXML("FillType", fillType); }, [&] { return ox.WriteXML("FillPen", fillPen); },
        [&] { return ox.WriteXML("FillBackgroundPen", fillBackgroundPen); },
        [&] { return ox.WriteXML("ShowCenterLine", showCenterLine); },
        [&] { return ox.WriteXML("CenterLineType", centerLineType); },
        [&] { return ox.WriteXML("CenterLinePen", centerLinePen); },
        [&] { return ox.WriteXML("UseSystemSurface", useSystemSurface); },
        [&] { return ox.WriteXML("SurfaceMaterial", surfaceMaterial); },
        [&] { return ox.WriteXML("InsulationSurfaceMaterial", insulationSurfaceMaterial); });
}

// Refuses without touching the state object, so a caller has to check the result to notice that
// nothing was stored.
QZ::ErrorStatus Self::Store(QZ::ObjectState& /*os*/) const {
    return NoObjectState();
}

// Leaves all members unchanged; the same error as from Store comes back.
QZ::ErrorStatus Self::Restore(const QZ::ObjectState& /*os*/) {
    return NoObjectState();
}

// Asks for derived changes as well as core changes; the setters of the parameters announce core
// changes.
RoutingElementSubElemOverrideParametersObserver::RoutingElementSubElemOverrideParametersObserver()
    : FieldBasedEventObserver(Interest::CoreAndDerivedChanges) {}

RoutingElementSubElemOverrideParametersObserver::~RoutingElementSubElemOverrideParametersObserver() = default;

// Translates a field into the callback named after it. A derived observer overrides just the
// callbacks it needs, since the others do nothing by default.
void RoutingElementSubElemOverrideParametersObserver::FieldChanged(const Parameters& parameters,
                                                                   const XQUtil::Field& field) {
    using Callback = void (RoutingElementSubElemOverrideParametersObserver::*)(const Parameters&);
    // Pairs each field with a pointer to a virtual method; a call through such a pointer still
    // reaches the override of the derived class. A field missing from this table would be dropped
    // without a sign.
    const std::initializer_list<QZ::Pair<const XQUtil::Field*, Callback>> callbacks{
        {&Self::UseSystemAttributes,
         &RoutingElementSubElemOverrideParametersObserver::UseSystemAttributesChanged},
        {&Self::ContourPen, &RoutingElementSubElemOverrideParametersObserver::ContourPenChanged},
        {&Self::FillType, &RoutingElementSubElemOverrideParametersObserver::FillTypeChanged},
        {&Self::FillPen, &RoutingElementSubElemOverrideParametersObserver::FillPenChanged},
        {&Self::FillBackgroundPen,
         &RoutingElementSubElemOverrideParametersObserver::FillBackgroundPenChanged},
        {&Self::ShowCenterLine, &RoutingElementSubElemOverrideParametersObserver::ShowCenterLineChanged},
        {&Self::CenterLineType, &RoutingElementSubElemOverrideParametersObserver::CenterLineTypeChanged},
        {&Self::CenterLinePen, &RoutingElementSubElemOverrideParametersObserver::CenterLinePenChanged},
        {&Self::UseSystemSurface, &RoutingElementSubElemOverrideParametersObserver::UseSystemSurfaceChanged},
        {&Self::SurfaceMaterial, &RoutingElementSubElemOverrideParametersObserver::SurfaceMaterialChanged},
        {&Self::InsulationSurfaceMaterial,
         &RoutingElementSubElemOverrideParametersObserver::InsulationSurfaceMaterialChanged},
    };
    for (const auto& [candidate, callback] : callbacks) {
        // Fields are compared by value through the pointer, not by address.
        if (*candidate == field) {
            (this->*callback)(parameters);
            // At most one callback runs for each announcement; a field that matches no entry falls
            // through the loop and is ignored.
            return;
        }
    }
}

}  // namespace MEPElem
