/*
 * Holds the attribute side of an MEPElement: pens, fills, line type, material, insulation and IFC
 * values, plus the checks used for attribute management and route updates. Plain attributes go
 * through GetField and SetField. Insulation, system material and IFC values live in the parameter
 * list instead: a setter takes the list from GetAddPar, changes it and hands it back through
 * UpdateAddPar. CollectUsedAttrs, CollectUsedPens and ReindAttr build on the plain getters and
 * setters, so a newly added attribute needs a place there too.
 */
#include <cmath>

#include "AddParWrapper.hpp"
#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "AttributeDatabase/IUsedPenCollection.hpp"
#include "ElementDatabase/UtilityFunctions.hpp"
#include "Foundation/Report.hpp"
#include "Geometry/TRANMAT.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ModelElements/AttributeTypes.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingSegment.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem {

namespace {

// Keys looked up in the list from GetAddPar. A part whose list has no MEP_InsShow counts as one
// that cannot be insulated; the thickness key is not tested on its own.
constexpr const char* InsulationShownParameter = "MEP_InsShow";
constexpr const char* InsulationThicknessParameter = "MEP_InsThickness";
constexpr const char* UseSystemMaterialParameter = "useSysMat";
/// The IFC mapping transformation: 4 rows by 3 columns, a column per row of the 3 × 4 matrix.
constexpr const char* IFCTransformationParameter = "map_xform";
// Four by three gives the twelve values that SetIFCParameters copies. MatrixNumber and the index
// arithmetic there use a literal 4, so these two constants cannot be changed alone.
constexpr int IFCTransformationRows = 4;
constexpr int IFCTransformationColumns = 3;

/// Inner positions of elements that a route update may keep agree within this squared distance (m²).
constexpr double RouteUpdaterPositionToleranceSqr = 1e-24;
/// A section counts as tilted when its width vector leaves the plan and d × w leaves the vertical by more.
constexpr double TiltTolerance = 1e-5;

/// The twelve numbers of the transformation's matrix in their stored order: row by row, offset last.
double MatrixNumber(const TRANMAT& tm, int k) {
    // k runs from 0 to 11. k = 6 gives row 1, column 2, the z of the second row vector; k = 7
    // gives row 1, column 3, the y of the offset.
    const int row = k / 4;
    const int column = k % 4;
    const Geometry::Vector3<double> values =
        column < 3 ? tm.matrix.GetMatrix33().GetRowVectors3d()[static_cast<std::size_t>(row)]
                   : tm.matrix.GetOffsetVector3d();
    const int component = column < 3 ? column : row;
    return component == 0 ? values.x : (component == 1 ? values.y : values.z);
}

bool IsTilted(const MEPPort& port) {
    const ConnectorShape shape = port.GetShape();
    // Only rectangular and oval sections can count as tilted; for other shapes the width vector is
    // not examined.
    if (shape != ConnectorShape::Rectangular && shape != ConnectorShape::Oval) {
        return false;
    }
    Geometry::Vector3<double> direction;
    Geometry::Vector3<double> width;
    port.GetDirection(direction, width, false);
    // The z component of direction × width. For direction (1, 0, 0) and width (0, 0.6, 0.8) it is
    // 0.6 while width.z is 0.8, so the section is tilted. Width (0, 0, 1) gives 0 here and width
    // (0, 1, 0) has no z, so neither of those is.
    const double verticalOfCross = width.y * direction.x - width.x * direction.y;
    return std::abs(width.z) > TiltTolerance && std::abs(verticalOfCross) > TiltTolerance;
}

}  // namespace

ADB::AttributeIndex MEPElement::GetCutFill() const {
    return GetField(mCutFill);
}

void MEPElement::SetCutFill(const ADB::AttributeIndex& fill) {
    SetField(mCutFill, fill);
}

Int16 MEPElement::GetCutLinePen() const {
    return GetField(mCutLinePen);
}

void MEPElement::SetCutLinePen(Int16 pen) {
    SetField(mCutLinePen, pen);
}

Int16 MEPElement::GetCutFillForegroundPen() const {
    return GetField(mCutFillForegroundPen);
}

void MEPElement::SetCutFillForegroundPen(Int16 pen) {
    SetField(mCutFillForegroundPen, pen);
}

Int16 MEPElement::GetCutFillBackgroundPen() const {
    return GetField(mCutFillBackgroundPen);
}

void MEPElement::SetCutFillBackgroundPen(Int16 pen) {
    SetField(mCutFillBackgroundPen, pen);
}

bool MEPElement::GetOverrideCutFillAttributes() const {
    return GetField(mOverrideCutFillAttributes);
}

// The cut fill and cut pen setters leave this flag alone, so a caller that changes them and wants
// the override sets it separately.
void MEPElement::SetOverrideCutFillAttributes(bool overrideAttributes) {
    SetField(mOverrideCutFillAttributes, overrideAttributes);
}

Int16 MEPElement::GetMainPen() const {
    return GetField(mLibPartMainPen);
}

// Section display has no pen of its own here: it follows SetMainPen.
Int16 MEPElement::GetMainPenForSectionDisplay() const {
    return GetMainPen();
}

void MEPElement::SetMainPen(Int16 pen) {
    SetField(mLibPartMainPen, pen);
}

bool MEPElement::IsOnePen() const {
    return GetField(mIsLibPartOnePen);
}

void MEPElement::SetOnePen(bool onePen) {
    SetField(mIsLibPartOnePen, onePen);
}

ADB::AttributeIndex MEPElement::GetLineType() const {
    return GetField(mLibPartLineType);
}

void MEPElement::SetLineType(const ADB::AttributeIndex& lineType) {
    SetField(mLibPartLineType, lineType);
}

bool MEPElement::IsUseLineType() const {
    return GetField(mIsLibPartUseLineType);
}

void MEPElement::SetUseLineType(bool useLineType) {
    SetField(mIsLibPartUseLineType, useLineType);
}

ADB::AttributeIndex MEPElement::GetMaterial() const {
    return GetField(mLibPartMaterial);
}

void MEPElement::SetMaterial(const ADB::AttributeIndex& material) {
    SetField(mLibPartMaterial, material);
}

// Independent of the stored index: GetMaterial still returns the material while this flag is off.
bool MEPElement::IsUseMaterial() const {
    return GetField(mIsLibPartUseMaterial);
}

void MEPElement::SetUseMaterial(bool useMaterial) {
    SetField(mIsLibPartUseMaterial, useMaterial);
}

void MEPElement::SetMaterialAndForceUseMaterialOff(const ADB::AttributeIndex& material) {
    SetUseMaterial(false);
    SetMaterial(material);
}

void MEPElement::GetOwnInfoString(QZ::UniString& infoString) const {
    infoString = GetField(mInfoString2);
}

// Each call refills the same string, whichever element it is made on. A reference taken from
// element A therefore reads as B's text once B has been asked. Copy the text to keep it, or use
// the overload that fills the caller's own string.
const QZ::UniString& MEPElement::GetOwnInfoString() const {
    // One string for the whole module, released when the module unloads.
    static QZ::UniString infoString;
    GetOwnInfoString(infoString);
    return infoString;
}

void MEPElement::SetOwnInfoString(const QZ::UniString& infoString) {
    SetField(mInfoString2, infoString);
}

// Decided by the presence of the parameter, not by its value. The four insulation accessors that
// follow have this as their precondition, so callers test it first.
bool MEPElement::SupportsInsulation() const {
    return AddParWrapper::IsParamAvailable(GetAddPar(), InsulationShownParameter);
}

bool MEPElement::HasInsulation() const {
    QZ::Precondition(SupportsInsulation(), "SupportsInsulation ()");
    return AddParWrapper::GetBool(GetAddPar(), InsulationShownParameter);
}

// Reads the stored thickness whether or not the insulation is switched on; a caller that wants the
// effective value checks HasInsulation as well.
double MEPElement::GetInsulationThickness() const {
    QZ::Precondition(SupportsInsulation(), "SupportsInsulation ()");
    return AddParWrapper::GetDouble(GetAddPar(), InsulationThicknessParameter);
}

void MEPElement::SetInsulation(bool insulation) {
    QZ::Precondition(SupportsInsulation(), "SupportsInsulation ()");
    KPS::Parameters parameters = GetAddPar();
    AddParWrapper::SetBool(parameters, InsulationShownParameter, insulation);
    UpdateAddPar(parameters);
}

// A positive thickness also switches the insulation on. Zero or less is passed on unchanged and
// leaves the switch as it was, so it does not turn the insulation off.
void MEPElement::SetInsulationThickness(double thickness) {
    QZ::Precondition(SupportsInsulation(), "SupportsInsulation ()");
    if (!HasInsulation() && thickness > 0.0) {
        SetInsulation(true);
    }
    // Fetched only after SetInsulation has written its change: a list taken earlier could still
    // carry the old switch and put it back in UpdateAddPar.
    KPS::Parameters parameters = GetAddPar();
    AddParWrapper::SetDouble(parameters, InsulationThicknessParameter, thickness);
    UpdateAddPar(parameters);
}

bool MEPElement::GetUseSystemMaterial() const {
    return AddParWrapper::GetBool(GetAddPar(), UseSystemMaterialParameter);
}

void MEPElement::SetUseSystemMaterial(bool useSystemMaterial) {
    KPS::Parameters parameters = GetAddPar();
    AddParWrapper::SetBool(parameters, UseSystemMaterialParameter, useSystemMaterial);
    UpdateAddPar(parameters);
}

void MEPElement::SetIFCParameters(const QZ::HashTable<ADB::AttributeIndex, QZ::UniString>& attributes,
                                  const TRANMAT& transformation) {
    KPS::Parameters parameters = GetAddPar();
    // The attribute is the key and the parameter name the value, so one attribute can fill only
    // one parameter per call.
    for (const auto& [attribute, name] : attributes) {
        AddParWrapper::SetAttr(parameters, name.ToUtf8().c_str(), attribute);
    }
    // Array indices start at 1, and k % 4 selects the array row: k = 7, the y offset, lands in row
    // 4, column 2. The list is written back once, after all twelve values are in.
    for (int k = 0; k < IFCTransformationRows * IFCTransformationColumns; ++k) {
        AddParWrapper::SetDoubleArrayOneValue(parameters, IFCTransformationParameter, k % 4 + 1, k / 4 + 1,
                                              MatrixNumber(transformation, k));
    }
    UpdateAddPar(parameters);
}

// The name belongs to the library part, so elements that use the same part share it.
QZ::UniString MEPElement::GetName() const {
    return XQElem::LibPartConnections::GetLibPartId(ThisMEPElement()).GetName();
}

// The first port in list order that has a domain decides, and later ports are not compared with
// it. An element without ports, or whose ports all answer None, has no domain.
XQAttr::MEPDomain MEPElement::GetDomain() const {
    for (const ODB::ConstRef<MEPPort>& port : GetPorts()) {
        if (const XQAttr::MEPDomain domain = port->GetMEPDomain(); domain != XQAttr::MEPDomain::None) {
            return domain;
        }
    }
    return XQAttr::MEPDomain::None;
}

UInt32 MEPElement::GetNeigType() const {
    return GetNeig();
}

UInt32 MEPElement::GetNeigLineType() const {
    return GetOnNeig();
}

void MEPElement::CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const {
    XQElem::ModelElement::CollectUsedAttrs(collection);
    XQElem::LibPartConnections::CollectUsedAttrs(ThisMEPElement(), collection);
    const auto addValid = [&collection](ADB::AttributeTypeId type, const ADB::AttributeIndex& index) {
        if (index.IsValid()) {
            collection.Add(type, index);
        }
    };
    // Indices are reported even while IsUseLineType or IsUseMaterial is off, so an attribute held
    // by a switched-off setting still counts as used.
    addValid(XQAttr::idFill, GetCutFill());
    addValid(XQAttr::idLineType, GetLineType());
    addValid(XQAttr::idMaterial, GetMaterial());
    for (const ODB::ConstRef<MEPPort>& port : GetPorts()) {
        addValid(XQAttr::idMEPSystem, port->GetMEPSystem(true));
    }
}

void MEPElement::CollectUsedPens(ADB::IUsedPenCollection& collection) const {
    XQElem::ModelElement::CollectUsedPens(collection);
    XQElem::LibPartConnections::CollectUsedPens(ThisMEPElement(), collection);
    // A setting that holds 0 is not reported. Two settings with the same pen add it twice.
    for (const Int16 pen :
         {GetCutLinePen(), GetCutFillForegroundPen(), GetCutFillBackgroundPen(), GetMainPen()}) {
        if (pen != 0) {
            collection.Add(pen);
        }
    }
}

// Replaces stored indices after a renumbering. Each index may pass through the table only once: if
// the table maps 3 to 5 and 5 to 8, a second pass would turn the old 3 into 8.
void MEPElement::ReindAttr(const ADB::IAttributeNewIndexTable& table) {
    XQElem::ModelElement::ReindAttr(table);
    XQElem::LibPartConnections::ReindAttr(ThisMEPElement(), table);
    SetCutFill(EDB::UtilityFunctions::XchFillIndex(GetCutFill(), table));
    SetLineType(EDB::UtilityFunctions::XchLtypIndex(GetLineType(), table));
    SetMaterial(EDB::UtilityFunctions::XchMatIndex(GetMaterial(), table));
    // The ports of a sub-element follow the system of their run, which renumbers them itself.
    if (IsSubElem()) {
        return;
    }
    for (const ODB::Ref<MEPPort>& port : GetPorts()) {
        port->SetMEPSystem(EDB::UtilityFunctions::XchMEPSystemIndex(port->GetMEPSystem(false), table));
    }
}

bool MEPElement::IsEqualForRouteUpdater(const ODB::ConstRef<MEPElement>& other) const {
    // Equal port counts also keep otherPorts[i] within range in the loop below.
    if (other.IsNull() || GetPortCount() != other->GetPortCount()) {
        return false;
    }
    // The limit is squared and stands for 1e-12 m: an offset of 1e-13 m gives 1e-26 and passes,
    // one of 1e-11 m gives 1e-22 and fails.
    if ((GetInnerPosition() - other->GetInnerPosition()).GetLengthSqr() >= RouteUpdaterPositionToleranceSqr) {
        return false;
    }
    if (!MEPUtils::AreSameSense(GetDirVector(), other->GetDirVector()) ||
        !MEPUtils::AreSameSense(GetWidthVector(), other->GetWidthVector())) {
        return false;
    }
    const ODB::ConstRefList<MEPPort> ports = GetPorts();
    const ODB::ConstRefList<MEPPort> otherPorts = other->GetPorts();
    // Ports are paired by their place in the list, so the same ports in another order make the
    // elements different.
    for (std::size_t i = 0; i < ports.size(); ++i) {
        if (!ports[i]->IsEqualForRouteUpdater(otherPorts[i])) {
            return false;
        }
        const ODB::ConstRef<RoutingSegment> segment = RoutingElement::GetConnectedSegmentAtPort(ports[i]);
        const ODB::ConstRef<RoutingSegment> otherSegment =
            RoutingElement::GetConnectedSegmentAtPort(otherPorts[i]);
        // When either segment is missing, the pair matches only if both are. Segments are compared
        // only when both exist, so no null reference is followed.
        if (segment.IsNull() || otherSegment.IsNull() ? segment.IsNull() != otherSegment.IsNull()
                                                      : !segment->IsEqualForRouteUpdater(otherSegment)) {
            return false;
        }
    }
    return true;
}

bool MEPElement::AreEqualForRouteUpdater(const ODB::ConstRef<MEPElement>& first,
                                         const ODB::ConstRef<MEPElement>& second) {
    // Tested before the member call, which needs a non-null first. Two nulls are equal; a null and
    // an element are not.
    if (first.IsNull() || second.IsNull()) {
        return first.IsNull() && second.IsNull();
    }
    return first->IsEqualForRouteUpdater(second);
}

// One tilted port makes the element invalid; an element without ports is valid.
bool MEPElement::IsValid() const {
    for (const ODB::ConstRef<MEPPort>& port : GetPorts()) {
        if (IsTilted(*port)) {
            return false;
        }
    }
    return true;
}

}  // namespace MEPElem
