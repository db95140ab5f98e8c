/*
 * Registers the flexible pipe element and its tool settings during static initialisation, and
 * implements the element's creation and wall thickness. Creation goes through Create, which turns
 * away settings without a library part and leaves the rest to the PlacedElement base. The wall
 * thickness is kept on the connectors at the ports, so its getter and setter delegate to a helper
 * that is told to look for pipe connectors.
 */
#include "PipeFlexibleSegment/PipeFlexibleSegment.hpp"

#include "Connector/PipeConnector.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "FlexibleSegment/FlexibleSegmentWallThickness.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

// Must stay above PipeFlexibleSegmentDefault::classInfo, whose initialiser calls schema.Get(). The
// list names the settings class itself first, then the more general ones up to MEPElementDefault.
const SettingsSchema schema({},
                            {&PipeFlexibleSegmentDefault::classInfo, &FlexibleSegmentDefault::classInfo,
                             SegmentDefault::GetClassInfoStatic(), MEPElementDefault::GetClassInfoStatic()});

}  // namespace

Int16 PipeFlexibleSegment::elemTypeId = 0;
UInt32 PipeFlexibleSegment::neig = 0;
UInt32 PipeFlexibleSegment::onNeig = 0;

ODB::DynamicClass PipeFlexibleSegment::dynamicClass = BuildFlexibleSegmentVariantDynamicClass(
    "MEP::PipeFlexibleSegment", QZ::Guid("{69DE86A0-33FA-4151-928D-2F8068BA9569}"), QZ::ClassVersion{1, 0},
    FlexibleSegment::dynamicClass, &PipeFlexibleSegment::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&PipeFlexibleSegment::elemTypeId, "idPipeFlexibleSegment"),
    EDB::XQElemNeigInfoFuncProperty(&PipeFlexibleSegmentNeigInfo::Get, "PipeFlexibleSegmentNeigInfoFunc"),
    XQUtil::ClassSinceVQ28, SharedProjectMarker{JZ::JZClass});

namespace {

const ElementToolRegistrator<PipeFlexibleSegment> tool(PipeFlexibleSegmentDefault::classInfo);

}  // namespace

QZ::ClassInfo PipeFlexibleSegmentDefault::classInfo = BuildFlexibleSegmentVariantDefaultClassInfo(
    "PipeFlexibleSegmentDefault", QZ::Guid("{871BD61B-55A3-48E0-A722-C74B72BCC094}"), QZ::ClassVersion{1, 0},
    FlexibleSegmentDefault::classInfo, &PipeFlexibleSegmentDefault::ConstructorFunction,
    QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&PipeFlexibleSegmentDefault::FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType, XQUtil::ClassSinceVQ28);

PipeFlexibleSegment::PipeFlexibleSegment() = default;
PipeFlexibleSegment::PipeFlexibleSegment(const PipeFlexibleSegment& other) = default;
PipeFlexibleSegment::PipeFlexibleSegment(PipeFlexibleSegment&& other) noexcept = default;
PipeFlexibleSegment& PipeFlexibleSegment::operator=(const PipeFlexibleSegment& other) = default;
PipeFlexibleSegment::~PipeFlexibleSegment() = default;

PipeFlexibleSegmentDefault::PipeFlexibleSegmentDefault() = default;
PipeFlexibleSegmentDefault::PipeFlexibleSegmentDefault(const PipeFlexibleSegmentDefault& other) = default;
PipeFlexibleSegmentDefault& PipeFlexibleSegmentDefault::operator=(const PipeFlexibleSegmentDefault& other) =
    default;
PipeFlexibleSegmentDefault::~PipeFlexibleSegmentDefault() = default;

ODB::Ref<PipeFlexibleSegment> PipeFlexibleSegment::Create(
    const FlexibleSegmentConstructionParameters& parameters, const PipeFlexibleSegmentDefault& settings,
    const ODB::Ref<XQES::ElemSet>& elemSet, const ODB::Ref<EDB::FloorStructure>& floorStructure,
    const ODB::Id& id) {
    // Tested before anything is made, so a refusal leaves the element set and the floor structure
    // untouched. No error is reported; callers have to test the returned reference for null.
    if (settings.GetMainSymbLibPartId().IsNull()) {
        return {};
    }
    // The base has to be named: this class's Create has the same parameters and hides the
    // inherited one, so an unqualified call would recurse without end.
    return PlacedElement::Create(parameters, settings, elemSet, floorStructure, id);
}

// A result of 0 can also mean that port 0 has no pipe connector, so it does not prove a wall of
// zero thickness.
double PipeFlexibleSegment::GetWallThickness() const {
    return FlexibleSegmentWallThickness::Get<PipeConnector>(*this);
}

// Stricter than the getter, which looks at port 0 alone. With a pipe connector of 0.002 at port 0
// and another kind at port 1, setting 0.003 changes nothing and the getter still answers 0.002.
// Nothing is returned, so a caller who needs to know must read the value back.
void PipeFlexibleSegment::SetWallThickness(double thickness) {
    FlexibleSegmentWallThickness::Set<PipeConnector>(*this, thickness);
}

Int16 GetPipeFlexibleSegmentIDElem() {
    return PipeFlexibleSegment::GetStaticIDElem();
}

EDB::Tool GetPipeFlexibleSegmentTool() {
    return PipeFlexibleSegment::GetTool();
}

}  // namespace MEPElem
