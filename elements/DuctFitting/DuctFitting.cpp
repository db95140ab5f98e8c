/*
 * Makes the duct fitting known to the host: the element class, its tool settings, its construction
 * parameters, the creator extension and the tool. All of this happens while static objects are
 * initialised, in the order they are written here. Later objects use earlier ones, so moving a
 * definition can make one read another that is not yet constructed. The element's behaviour comes
 * from GeneralFitting and the placed element templates.
 */
#include "DuctFitting/DuctFitting.hpp"

#include "DuctFitting/DuctFittingConstructionParameters.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "PlacedElement/PlacedElementCreatorExtension.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Registration/ValueClassForms.hpp"
#include "Segment/SettingsSchema.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

// Lists the class infos whose settings make up the schema, from the duct fitting's to those shared
// by MEP elements. It is read by schema.Get() in the class info below and so must come first.
const SettingsSchema schema({}, {&DuctFittingDefault::classInfo, &GeneralFittingDefault::classInfo,
                                 &FittingDefault::classInfo, MEPElementDefault::GetClassInfoStatic()});

}  // namespace

// Zero from constant initialisation, so the ID has a defined value even before registration
// starts.
Int16 DuctFitting::elemTypeId = 0;
UInt32 DuctFitting::neig = 0;
UInt32 DuctFitting::onNeig = 0;

// The history starts empty and adds the general fitting's class. The neighbour and ID properties
// refer to a function and a variable by address, so neither is evaluated at this point.
ODB::DynamicClass DuctFitting::dynamicClass = BuildConcreteVersionedDynamicClassWithHistory(
    "MEP::DuctFitting", QZ::Guid("{00BA5C0D-3E12-48D1-932C-869823C6D8D3}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, GeneralFitting::dynamicClass, &DuctFitting::ConstructorFunction,
    EDB::GetXQElemIDProperty()(&DuctFitting::elemTypeId, "idDuctFitting"),
    EDB::XQElemNeigInfoFuncProperty(&DuctFittingNeigInfo::Get, "ductFittingNeigInfoFunc"),
    SharedProjectMarker{JZ::JZClass}, RegisterEmptyClassHistory() + GeneralFitting::dynamicClass);

QZ::ClassInfo DuctFittingDefault::classInfo = BuildDefaultClassInfoWithConstructor(
    "DuctFittingDefault", QZ::Guid("{38041D87-F731-4B6E-BB7D-FE8A9602A375}"), QZ::ClassVersion{2, 0},
    XQUtil::ClassSinceVQ27, GeneralFittingDefault::classInfo, &DuctFittingDefault::ConstructorFunction,
    QZ::ObjectStateSchema(schema.Get()),
    XQUtil::FieldMaskProperty(&DuctFittingDefault::FieldMaskFunction, "FieldMaskFunction"),
    XQElem::IsFavoritableType);

// The parent description is fetched through a function and dereferenced at once, so that function
// must not return null during static initialisation.
QZ::ClassInfo DuctFittingConstructionParameters::classInfo = BuildConstructionParametersClassInfo(
    "MEP::DuctFittingConstructionParameters", QZ::Guid("{4A7D1C2B-BE0A-4B9F-916D-04F151832475}"),
    QZ::ClassVersion{1, 0}, *MEPElementConstructionParameters::GetClassInfoStatic(),
    &DuctFittingConstructionParameters::ConstructorFunction);

namespace {

// Kept only for what its constructor does; it has no other use in this file.
const PlacedElementCreatorExtension<DuctFitting, MEPElementConstructionParameters, DuctFittingDefault,
                                    ForeignInputPolicy::Refuse>
    creatorExtension;

// Placed after DuctFittingDefault::classInfo because it is given a reference to that object.
const ElementToolRegistrator<DuctFitting> tool(DuctFittingDefault::classInfo);

}  // namespace

DuctFitting::DuctFitting() = default;
DuctFitting::DuctFitting(const DuctFitting& other) = default;
DuctFitting::DuctFitting(DuctFitting&& other) noexcept = default;
// Also serves assignment from a temporary, since the class declares a move constructor but no move
// assignment.
DuctFitting& DuctFitting::operator=(const DuctFitting& other) = default;
DuctFitting::~DuctFitting() = default;

DuctFittingDefault::DuctFittingDefault() = default;
DuctFittingDefault::DuctFittingDefault(const DuctFittingDefault& other) = default;
DuctFittingDefault& DuctFittingDefault::operator=(const DuctFittingDefault& other) = default;
DuctFittingDefault::~DuctFittingDefault() = default;

Int16 GetDuctFittingIDElem() {
    return DuctFitting::GetStaticIDElem();
}

EDB::Tool GetDuctFittingTool() {
    return DuctFitting::GetTool();
}

}  // namespace MEPElem
