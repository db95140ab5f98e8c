#include "DuctTakeOff/DuctTakeOff.hpp"

#include <memory>

#include "AddParWrapper.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Foundation/Report.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "PartRuntime/Parameters.hpp"
#include "PlacedElement/PlacedElementCreatorExtension.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingSegment.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

constexpr const char* DuctWidth = "DuctWidth";
constexpr const char* DuctDepth = "DuctDepth";
constexpr const char* DuctWallThickness = "DuctWallThickness";
constexpr const char* DuctShapeType = "DuctShapeType";
/// Rows: the zero vector, the duct's direction vector, its width vector; x y z from column 1.
constexpr const char* DuctPosition = "Duct_Straight_Position";
constexpr int OriginRow = 1;
constexpr int DirectionRow = 2;
constexpr int WidthRow = 3;
constexpr int FirstColumn = 1;

constexpr bool EffectiveWallThickness = false;

}  // namespace

Int16 DuctTakeOff::elemTypeId = 0;
UInt32 DuctTakeOff::neig = 0;
UInt32 DuctTakeOff::onNeig = 0;

ODB::DynamicClass DuctTakeOff::dynamicClass = BuildConcreteVersionedDynamicClass(
    "MEPElem::DuctTakeOff", QZ::Guid("{C728E78A-882E-4E59-88CE-3D19049518A7}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ28, TakeOff::dynamicClass, &DuctTakeOff::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&DuctTakeOff::elemTypeId, "idDuctTakeOff"),
    EDB::XQElemNeigInfoFuncProperty(&DuctTakeOffNeigInfo::Get, "DuctTakeOffNeigInfoFunc"),
    SharedProjectMarker{JZ::JZClass});

namespace {

// Parameters of another class are reported and make nothing; settings of another class are reported, and a
// take-off is made from them as far as they are MEP settings.
const PlacedElementCreatorExtension<DuctTakeOff, TakeOffConstructionParameters, DuctTakeOffDefault,
                                    ForeignInputPolicy::ReportAndRefuse,
                                    ForeignInputPolicy::ReportAndUseWhatFits, MEPElementDefault>
    creatorExtension;

const ElementToolRegistrator<DuctTakeOff> tool(DuctTakeOffDefault::classInfo);

}  // namespace

DuctTakeOff::DuctTakeOff() = default;
DuctTakeOff::DuctTakeOff(const DuctTakeOff& other) = default;
DuctTakeOff::DuctTakeOff(DuctTakeOff&& other) noexcept = default;
DuctTakeOff& DuctTakeOff::operator=(const DuctTakeOff& other) = default;
DuctTakeOff::~DuctTakeOff() = default;

ODB::Ref<DuctTakeOff> DuctTakeOff::Create(const TakeOffConstructionParameters& parameters,
                                          const DuctTakeOffDefault& settings,
                                          const ODB::Ref<XQES::ElemSet>& elemSet,
                                          const ODB::Ref<EDB::FloorStructure>& floorStructure,
                                          const ODB::Id& id) {
    return CreateFrom(parameters, settings, elemSet, floorStructure, id);
}

ODB::Ref<DuctTakeOff> DuctTakeOff::CreateFrom(const TakeOffConstructionParameters& parameters,
                                              const MEPElementDefault& settings,
                                              const ODB::Ref<XQES::ElemSet>& elemSet,
                                              const ODB::Ref<EDB::FloorStructure>& floorStructure,
                                              const ODB::Id& id) {
    const ODB::Ref<RoutingSegment>& segment = parameters.GetAssociatedSegment();
    if (!QZ::Precondition(!segment.IsNull(), "takeOffParams.GetAssociatedSegment () != nullptr")) {
        return {};
    }
    const ODB::Ref<MEPElement> element =
        PlacedElementSteps::Start(std::make_unique<DuctTakeOff>(), elemSet, id);
    if (element.IsNull()) {
        return {};
    }
    if (!PlacedElementSteps::PutOnHomeStory(element, settings, floorStructure, StoryNumber::FromStory)) {
        PlacedElementSteps::Discard(element);
        return {};
    }
    // The take-off is in its set before it has a hole.
    PlacedElementSteps::AddToSet(element, elemSet);

    const ODB::Ref<RoutingHole> hole = RoutingSegment::AddHole(segment);
    hole->SetDistanceFromBegin(parameters.GetDistanceFromSegmentBegin());
    hole->SetRotationAroundMainAxis(parameters.GetRotationAroundMainAxis());
    RoutingSplitPoint::Connect(hole, element);

    if (PlacedElementSteps::Fill(element, settings, DuctTakeOffDefault::classInfo) != 0) {
        // A hole without a cross section would break every later update of its run: both go.
        PlacedElementSteps::Discard(element);
        if (!hole.IsNull()) {
            hole.Delete();
        }
        return {};
    }

    const ODB::Ref<MEPCrossSectionData> followed =
        element->GetPortCount() > 0 ? MEPPort::GetCrossSetionData(element->GetPort(0))
                                    : ODB::Ref<MEPCrossSectionData>(ODB::New<DuctCrossSectionData>());
    hole->SetAssociatedCrossSection(followed);
    element->ApplyConstructionParameters(parameters);
    element->SetDrawIndex(PlacedElementDrawIndex);
    return ODB::StaticCast<DuctTakeOff>(element);
}

void DuctTakeOff::CreatePorts() {
    if (GetPortCount() == 0) {
        TakeOff::CreatePorts();
    }
}

void DuctTakeOff::UpdateDerivedDataInSymb(KPS::Parameters& parameters) const {
    const ODB::ConstRef<RoutingHole> hole = GetHostingHole();
    const ODB::ConstRef<RoutingSegment> segment =
        hole.IsNull() ? nullptr
                      : RoutingSegment::GetSplitPointOwnerSegment(ODB::ConstRef<RoutingSplitPoint>(hole));
    if (!segment.IsNull()) {
        const RouteCalculation::RoutingElementRefLineAdapter adapter(segment);
        const UInt32 index = RoutingSegment::GetIndex(segment);
        AddParWrapper::SetDouble(parameters, DuctWidth, segment->GetCrossSectionWidth());
        AddParWrapper::SetDouble(parameters, DuctDepth, segment->GetCrossSectionHeight());
        AddParWrapper::SetDouble(parameters, DuctWallThickness,
                                 segment->GetWallThickness(EffectiveWallThickness));
        AddParWrapper::SetInt(parameters, DuctShapeType, static_cast<int>(segment->GetCrossSectionShape()));
        AddParWrapper::SetVectorInMatrix(parameters, DuctPosition, OriginRow, FirstColumn,
                                         Geometry::Vector3<double>(0.0, 0.0, 0.0));
        AddParWrapper::SetVectorInMatrix(parameters, DuctPosition, DirectionRow, FirstColumn,
                                         adapter.GetDirectionVector(index));
        AddParWrapper::SetVectorInMatrix(parameters, DuctPosition, WidthRow, FirstColumn,
                                         adapter.GetWidthVector(index));
    }
    TakeOff::UpdateDerivedDataInSymb(parameters);
}

Int16 GetDuctTakeOffIDElem() {
    return DuctTakeOff::GetStaticIDElem();
}

EDB::Tool GetDuctTakeOffTool() {
    return DuctTakeOff::GetTool();
}

}  // namespace MEPElem
