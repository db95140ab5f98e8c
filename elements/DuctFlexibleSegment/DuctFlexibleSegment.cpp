/*
 * Registers the flexible duct element and its settings, and keeps the library part's control point
 * matrix in step with the spline. Creation checks for a spline and then follows the placed-element
 * path. Two paths write the matrix through one helper: a geometry update, which fetches the
 * parameters, fills them, stores them and runs the part's script, and the derived data update,
 * which writes into the parameters it is handed. Wall thickness is read and written through the
 * duct connectors.
 */
#include "DuctFlexibleSegment/DuctFlexibleSegment.hpp"

#include <variant>

#include "AddParWrapper.hpp"
#include "Connector/DuctConnector.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "FlexibleSegment/FlexibleSegmentWallThickness.hpp"
#include "Foundation/Report.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem {

namespace {

constexpr const char* ControlPointsParameter = "MEP_ControlPoints";
constexpr int Coordinates = 3;
/// Square metres: a control point closer than 1 mm to the last one written repeats that one.
constexpr double ControlPointSquaredDistance = 1e-6;

// The first two entries are addresses of static objects, which are valid before those objects are
// constructed. That matters here, since the duct settings' class info is defined further down and
// itself takes this schema.
const SettingsSchema schema({},
                            {&DuctFlexibleSegmentDefault::classInfo, &FlexibleSegmentDefault::classInfo,
                             SegmentDefault::GetClassInfoStatic(), MEPElementDefault::GetClassInfoStatic()});

// Tells only which alternative is held: a spline without control points still counts, so
// UpdateControlPoints tests for that case itself.
bool HoldsSpline(const FlexibleSegmentGeometry& geometry) {
    return std::holds_alternative<FlexibleSegmentSplineGeometry>(geometry.geometry);
}

}  // namespace

Int16 DuctFlexibleSegment::elemTypeId = 0;
UInt32 DuctFlexibleSegment::neig = 0;
UInt32 DuctFlexibleSegment::onNeig = 0;

// The host gets the address of elemTypeId, not its value, which is still 0 at this point.
ODB::DynamicClass DuctFlexibleSegment::dynamicClass = BuildFlexibleSegmentVariantDynamicClass(
    "MEP::DuctFlexibleSegment", QZ::Guid("{8C6E6A12-A729-433B-9842-74BC24B14AF2}"), QZ::ClassVersion{1, 0},
    FlexibleSegment::dynamicClass, &DuctFlexibleSegment::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&DuctFlexibleSegment::elemTypeId, "idDuctFlexibleSegment"),
    EDB::XQElemNeigInfoFuncProperty(&DuctFlexibleSegmentNeigInfo::Get, "DuctFlexibleSegmentNeigInfoFunc"),
    XQUtil::ClassSinceVQ27, SharedProjectMarker{JZ::JZClass});

namespace {

const ElementToolRegistrator<DuctFlexibleSegment> tool(DuctFlexibleSegmentDefault::classInfo);

}  // namespace

// Statics of one source file are constructed in order of definition, so schema must stay above
// this for schema.Get() to read a finished object.
QZ::ClassInfo DuctFlexibleSegmentDefault::classInfo = BuildFlexibleSegmentVariantDefaultClassInfo(
    "DuctFlexibleSegmentDefault", QZ::Guid("{ADA44BBD-E481-4A02-9088-FED0B2ADDB97}"), QZ::ClassVersion{2, 0},
    FlexibleSegmentDefault::classInfo, &DuctFlexibleSegmentDefault::ConstructorFunction,
    QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&DuctFlexibleSegmentDefault::FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType, XQUtil::ClassSinceVQ27);

DuctFlexibleSegment::DuctFlexibleSegment() = default;
DuctFlexibleSegment::DuctFlexibleSegment(const DuctFlexibleSegment& other) = default;
DuctFlexibleSegment::DuctFlexibleSegment(DuctFlexibleSegment&& other) noexcept = default;
DuctFlexibleSegment& DuctFlexibleSegment::operator=(const DuctFlexibleSegment& other) = default;
DuctFlexibleSegment::~DuctFlexibleSegment() = default;

DuctFlexibleSegmentDefault::DuctFlexibleSegmentDefault() = default;
DuctFlexibleSegmentDefault::DuctFlexibleSegmentDefault(const DuctFlexibleSegmentDefault& other) = default;
DuctFlexibleSegmentDefault& DuctFlexibleSegmentDefault::operator=(const DuctFlexibleSegmentDefault& other) =
    default;
DuctFlexibleSegmentDefault::~DuctFlexibleSegmentDefault() = default;

ODB::Ref<DuctFlexibleSegment> DuctFlexibleSegment::Create(
    const FlexibleSegmentConstructionParameters& parameters, const DuctFlexibleSegmentDefault& settings,
    const ODB::Ref<XQES::ElemSet>& elemSet, const ODB::Ref<EDB::FloorStructure>& floorStructure,
    const ODB::Id& id) {
    QZ::Precondition(HoldsSpline(parameters.geometry),
                     "std::holds_alternative<FlexibleSegmentSplineGeometry> (params.geometry.geometry)");
    // The qualification is needed: an unqualified call with these arguments would pick this same
    // function and recurse without end.
    return PlacedElement::Create(parameters, settings, elemSet, floorStructure, id);
}

double DuctFlexibleSegment::GetWallThickness() const {
    return FlexibleSegmentWallThickness::Get<DuctConnector>(*this);
}

void DuctFlexibleSegment::SetWallThickness(double thickness) {
    FlexibleSegmentWallThickness::Set<DuctConnector>(*this, thickness);
}

void DuctFlexibleSegment::UpdateDerivedDataInSymb(KPS::Parameters& parameters) const {
    // The base goes first, so the test below sees the parameters as the base left them and the
    // control points are written last.
    MEPElement::UpdateDerivedDataInSymb(parameters);
    if (AddParWrapper::IsParamAvailable(parameters, ControlPointsParameter)) {
        UpdateControlPoints(parameters);
    }
}

void DuctFlexibleSegment::OnGeometryUpdated() {
    // With a centre line that is no spline, the helper below writes nothing; the parameters are
    // then stored as they were fetched and the script still runs.
    QZ::Precondition(HoldsSpline(GetLocalGeometry()),
                     "std::holds_alternative<FlexibleSegmentSplineGeometry> (GetLocalGeometry ().geometry)");
    KPS::Parameters parameters = GetAddPar();
    // No availability test precedes this call, unlike in UpdateDerivedDataInSymb; the helper gives
    // up by itself when resizing the array returns non-zero.
    UpdateControlPoints(parameters);
    UpdateAddPar(parameters);
    // Runs after UpdateAddPar, so that the script works on the stored control points and not on
    // the earlier ones.
    CallElemParamScript(ThisMEPElement());
}

// Changes only the parameters passed in, not the element, so the caller decides whether they are
// stored. Row n always stands for control point n, because a point that is too close still keeps
// its row.
void DuctFlexibleSegment::UpdateControlPoints(KPS::Parameters& parameters) const {
    // get_if gives null for another alternative instead of throwing, and the test for an empty
    // array protects the call of front() further down.
    const auto* spline = std::get_if<FlexibleSegmentSplineGeometry>(&GetLocalGeometry().geometry);
    if (spline == nullptr || spline->GetControlPoints().empty()) {
        return;
    }
    const QZ::Array<Geometry::Vector3<double>>& points = spline->GetControlPoints();
    const int rows = static_cast<int>(QZ::Count(points));
    // The matrix needs its final size before rows are written; on a non-zero result no row is
    // written.
    if (SetArrayParameterSize(parameters, ControlPointsParameter, rows, Coordinates) != 0) {
        return;
    }
    // A point too close to the last one written repeats that one, so that every row lies on the curve.
    Geometry::Vector3<double> written = points.front();
    for (int row = 1; row <= rows; ++row) {
        const Geometry::Vector3<double>& point = points[row - 1];
        // Distances are squared to save the root, and are measured from the last point written,
        // not from the previous point. With points at x = 0, 0.0006 and 0.0012 m, the second gives
        // 3.6e-7, below 1e-6, so row 2 repeats 0; the third gives 1.44e-6 from 0, so row 3 takes
        // 0.0012.
        if (row == 1 || (point - written).GetLengthSqr() >= ControlPointSquaredDistance) {
            written = point;
        }
        // Rows and columns of the parameter count from 1, while the point array counts from 0.
        AddParWrapper::SetVectorInMatrix(parameters, ControlPointsParameter, row, 1, written);
    }
}

Int16 GetDuctFlexibleSegmentIDElem() {
    return DuctFlexibleSegment::GetStaticIDElem();
}

EDB::Tool GetDuctFlexibleSegmentTool() {
    return DuctFlexibleSegment::GetTool();
}

}  // namespace MEPElem
