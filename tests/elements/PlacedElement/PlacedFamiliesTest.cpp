/*
 * Checks the MEP element families against one table, whose rows hold the expected identity of a
 * family and the functions that make its elements. Each test walks the table. The fixture turns a
 * row into settings with a stock part, and then into an element through the family's own Create or
 * through the creator extension. Rows of one test share one stock project, so what an earlier row
 * made is still there for a later one; the take-off relies on this to find its run again. Covering
 * another family takes a new row rather than a new test.
 */
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "CableCarrierFitting/CableCarrierFitting.hpp"
#include "CableCarrierFitting/CableCarrierFittingConstructionParameters.hpp"
#include "DuctAccessory/DuctAccessory.hpp"
#include "DuctAccessory/DuctAccessoryConstructionParameters.hpp"
#include "DuctFitting/DuctFitting.hpp"
#include "DuctFitting/DuctFittingConstructionParameters.hpp"
#include "DuctFlexibleSegment/DuctFlexibleSegment.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "DuctTakeOff/DuctTakeOff.hpp"
#include "DuctTerminal/DuctTerminal.hpp"
#include "DuctTerminal/DuctTerminalConstructionParameters.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "ElementSets/ElemSet.hpp"
#include "FlowEquipment/FlowEquipment.hpp"
#include "FlowEquipment/FlowEquipmentConstructionParameters.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "ModelElements/ModelElementCreatorExtension.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PipeAccessory/PipeAccessory.hpp"
#include "PipeAccessory/PipeAccessoryConstructionParameters.hpp"
#include "PipeFitting/PipeFitting.hpp"
#include "PipeFitting/PipeFittingConstructionParameters.hpp"
#include "PipeFlexibleSegment/PipeFlexibleSegment.hpp"
#include "PipeTerminal/PipeTerminal.hpp"
#include "PipeTerminal/PipeTerminalConstructionParameters.hpp"
#include "Port/MEPPort.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Elements/Registered.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "TakeOff/TakeOffConstructionParameters.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"

using MEPElem::MEPElement;
using MEPElem::MEPElementConstructionParameters;
using MEPElem::MEPElementDefault;
using Workbench::StockPart;

namespace {

/// Construction parameters for one family, in the project: most families take the MEP element's.
using ParametersMaker = QZ::Owner<MEPElementConstructionParameters> (*)(Workbench::StockProject& project);

/// The family's own static Create, with parameters and settings of its classes.
using Creator = ODB::Ref<MEPElement> (*)(const MEPElementConstructionParameters& parameters,
                                         const MEPElementDefault& settings,
                                         const ODB::Ref<XQES::ElemSet>& set,
                                         const ODB::Ref<EDB::FloorStructure>& floors, const ODB::Id& id);

// Gives the differently typed static Create functions one signature, so that a row can hold a
// plain function pointer. `Parameters` is the class that the family's Create accepts, which may be
// the common base: the terminals take MEPElementConstructionParameters although they have a
// parameters class of their own.
template <class Element, class Parameters, class Settings>
ODB::Ref<MEPElement> CreateThroughClass(const MEPElementConstructionParameters& parameters,
                                        const MEPElementDefault& settings, const ODB::Ref<XQES::ElemSet>& set,
                                        const ODB::Ref<EDB::FloorStructure>& floors, const ODB::Id& id) {
    // Casting to a reference throws std::bad_cast on a mismatch, so a row that pairs a maker with
    // the wrong parameter class fails here instead of passing on an object of another type.
    return Element::Create(dynamic_cast<const Parameters&>(parameters),
                           dynamic_cast<const Settings&>(settings), set, floors, id);
}

/// Plain parameters: a position and the element's axes.
QZ::Owner<MEPElementConstructionParameters> PlainParameters(Workbench::StockProject& /*project*/) {
    // The two axes are perpendicular unit vectors, what the x and y axes become after a quarter
    // turn about z. They must stay perpendicular if the numbers are changed.
    return std::make_unique<MEPElementConstructionParameters>(Geometry::Vector3<double>{1, 2, 0.5},
                                                              Geometry::Vector3<double>{0, 1, 0},
                                                              Geometry::Vector3<double>{-1, 0, 0});
}

/// A flexible segment along a spline through three points of story 1.
QZ::Owner<MEPElementConstructionParameters> FlexibleParameters(Workbench::StockProject& /*project*/) {
    // The middle point lies 0.5 further along y than the other two, so the curve really bends,
    // while z stays at 0.5. Create returns an optional, so the result has to be checked before it
    // is used.
    const QZ::Optional<MEPElem::FlexibleSegmentSplineGeometry> spline =
        MEPElem::FlexibleSegmentSplineGeometry::Create({{1, 2, 0.5}, {2, 2.5, 0.5}, {3, 2, 0.5}});
    // The fatal ASSERT macros work only in functions that return void, so a missing spline is
    // recorded here and the conditional below falls back to an empty geometry instead of reading
    // an empty optional.
    EXPECT_TRUE(spline.has_value());
    return std::make_unique<MEPElem::FlexibleSegmentConstructionParameters>(
        spline.has_value() ? MEPElem::FlexibleSegmentGeometry(*spline) : MEPElem::FlexibleSegmentGeometry());
}

/// A take-off halfway along the first leg of the project's duct run, which is drawn when there is none yet.
QZ::Owner<MEPElementConstructionParameters> TakeOffParameters(Workbench::StockProject& project) {
    // Searches the main set for a run and takes the first one found. Because of this, a second
    // call in the same test draws nothing new and leaves the element count as it was, which the
    // test without a story depends on.
    ODB::Ref<MEPElem::RoutingElement> run;
    for (const ODB::Ref<EDB::GeneralElem>& element : project.GetProject()->GetMainElemSet()->GetElems()) {
        if (ODB::IsType<MEPElem::RoutingElement>(element)) {
            run = ODB::DynamicCast<MEPElem::RoutingElement>(element);
            break;
        }
    }
    // Reached on the first call in a project without a run. The run settings must get their stock
    // parts from the library set before they can be used to draw.
    if (!run) {
        MEPElem::DuctRoutingElementDefault runSettings;
        EXPECT_EQ(Workbench::SetUpRunSettings(runSettings, project.GetLibrarySet()), QZ::NoError);
        const MEPElem::RouteGeneration::RoutingSegmentCrossSectionData section{
            0.4, 0.2, MEPElem::ConnectorShape::Rectangular, std::nullopt};
        // The route has two points, so one leg from x = 0 to x = 3, and one cross section to go
        // with it. The take-off position below depends on this length.
        run = Workbench::DrawRun(runSettings, {{{0, 0, 0}, {3, 0, 0}}, {{section}}}, *project.GetProject());
    }
    EXPECT_TRUE(run);
    // The take-off sits at 1.5, half of the 3 that the leg measures. If no run could be drawn, the
    // failure is already recorded and a null segment is passed, so that the segment list of a null
    // run is not indexed.
    return std::make_unique<MEPElem::TakeOffConstructionParameters>(
        run ? MEPElem::RoutingElement::GetSegments(run)[0] : nullptr, 1.5, 0.0);
}

/// A class registration and what it names.
struct Registration {
    // Also used as the trace text when it belongs to the element class, so a failure names its
    // family.
    const char* name;
    // Kept as text and turned into a GUID when compared, so the comparison is between GUID values
    // and not between strings.
    const char* guid;
    // Compared for equality: a class registered as {2, 0} does not satisfy a row that says {1, 0}.
    QZ::ClassVersion version;
    // Compared by address, so it must point to the very class object that the base registers, not
    // to one with the same name.
    const QZ::ClassInfo* base;
};

// Rows fill these fields by position, so the order here is the order in the table, and a field
// inserted in the middle shifts everything after it. The last two have defaults and may be left
// out of a row; a new optional field belongs at the end.
struct Family {
    Registration element;
    const char* elemIdName;
    const char* neigInfoName;
    Registration settings;
    // Checked both ways: false demands that the settings class has no schema, as for the flow
    // equipment, and does not merely skip the check.
    bool settingsSchema;
    /// Null where the family is made from the parameters of another class.
    const QZ::ClassInfo* parametersClass;
    // Left as {} where parametersClass is null, and not read in that case.
    Registration parameters;
    // What newly constructed settings return, before a stock part or a story is set on them.
    const char* infoString;
    /// The domain of the element with its stock part, and that of its settings.
    XQAttr::MEPDomain elementDomain;
    // Read from bare settings without a part, so it can differ from the element's: the flow
    // equipment's settings have None, while its element with the air handling unit has Duct.
    XQAttr::MEPDomain settingsDomain;
    // Used for the settings and also to look up how many ports the finished element must have.
    StockPart part;
    const QZ::ClassInfo* elementClass;
    const QZ::ClassInfo* settingsClass;
    // A function rather than a value, because the id is asked for while a test runs, not when the
    // table is filled. The same holds for the tool below.
    Int16 (*elemTypeId)();
    EDB::Tool (*tool)();
    // Decides whether the element is also made through the extension, and is itself checked both
    // ways: where it is false, no extension may be found.
    bool creatorExtension;
    // Has to return an object of the class that `create` casts to, so the two are chosen together:
    // FlexibleParameters goes with a CreateThroughClass on FlexibleSegmentConstructionParameters.
    ParametersMaker makeParameters;
    Creator create;
    /// False where the settings pick up what the MEP settings take from an element of any class.
    bool picksUpFromOwnClassOnly = true;
    /// Where the settings pick up from an element of another family too, the report they give first.
    const char* foreignPickupReport = nullptr;
};

// The first row has a second role: its element is the foreign one in the pick-up test, which
// compares class pointers to tell it from the others. Putting another family first changes what
// that test picks up from. The flexible segments and the take-off have no parameters class of
// their own in the table, so they hold nullptr and {} there. The flexible segments end with false,
// and the take-off ends with the text of the report it is expected to give.
const Family Families[] = {
    {{"MEP::DuctTerminal",
      "{6DF3B12C-98A3-4B9C-AF8A-39D6A621BC50}",
      {1, 0},
      &MEPElem::FlowTerminal::dynamicClass},
     "idDuctTerminal",
     "ductTerminalNeigInfoFunc",
     {"DuctTerminalDefault",
      "{A2BF7EC3-4D6A-4286-8835-C87CBAE568B6}",
      {2, 0},
      &MEPElem::FlowTerminalDefault::classInfo},
     true,
     &MEPElem::DuctTerminalConstructionParameters::classInfo,
     {"MEP::DuctTerminalConstructionParameters",
      "{7991739D-883A-4F01-A0AE-E1B77A9D1240}",
      {1, 0},
      MEPElementConstructionParameters::GetClassInfoStatic()},
     "DUCT TERMINAL - 001",
     XQAttr::MEPDomain::Duct,
     XQAttr::MEPDomain::Duct,
     StockPart::DuctTerminal,
     &MEPElem::DuctTerminal::dynamicClass,
     &MEPElem::DuctTerminalDefault::classInfo,
     &MEPElem::GetDuctTerminalIDElem,
     &MEPElem::GetDuctTerminalTool,
     true,
     &PlainParameters,
     &CreateThroughClass<MEPElem::DuctTerminal, MEPElementConstructionParameters,
                         MEPElem::DuctTerminalDefault>},
    {{"MEP::PipeTerminal",
      "{76B545B5-50AA-40F6-B672-757AAD0ABDA5}",
      {1, 0},
      &MEPElem::FlowTerminal::dynamicClass},
     "idPipeTerminal",
     "pipeTerminalNeigInfoFunc",
     {"PipeTerminalDefault",
      "{A66415B9-2BD3-44B5-A5BC-50F5F591CA14}",
      {2, 0},
      &MEPElem::FlowTerminalDefault::classInfo},
     true,
     &MEPElem::PipeTerminalConstructionParameters::classInfo,
     {"MEP::PipeTerminalConstructionParameters",
      "{01BD24B4-4AD0-4EB7-AEEA-44E7C7BD6E4B}",
      {1, 0},
      MEPElementConstructionParameters::GetClassInfoStatic()},
     "PIPE TERMINAL - 001",
     XQAttr::MEPDomain::Pipe,
     XQAttr::MEPDomain::Pipe,
     StockPart::PipeTerminal,
     &MEPElem::PipeTerminal::dynamicClass,
     &MEPElem::PipeTerminalDefault::classInfo,
     &MEPElem::GetPipeTerminalIDElem,
     &MEPElem::GetPipeTerminalTool,
     true,
     &PlainParameters,
     &CreateThroughClass<MEPElem::PipeTerminal, MEPElementConstructionParameters,
                         MEPElem::PipeTerminalDefault>},
    {{"MEP::DuctFlexibleSegment",
      "{8C6E6A12-A729-433B-9842-74BC24B14AF2}",
      {1, 0},
      &MEPElem::FlexibleSegment::dynamicClass},
     "idDuctFlexibleSegment",
     "DuctFlexibleSegmentNeigInfoFunc",
     {"DuctFlexibleSegmentDefault",
      "{ADA44BBD-E481-4A02-9088-FED0B2ADDB97}",
      {2, 0},
      &MEPElem::FlexibleSegmentDefault::classInfo},
     true,
     nullptr,
     {},
     "FLEXIBLE DUCT SEGMENT - 001",
     XQAttr::MEPDomain::Duct,
     XQAttr::MEPDomain::Duct,
     StockPart::DuctFlexibleSegment,
     &MEPElem::DuctFlexibleSegment::dynamicClass,
     &MEPElem::DuctFlexibleSegmentDefault::classInfo,
     &MEPElem::GetDuctFlexibleSegmentIDElem,
     &MEPElem::GetDuctFlexibleSegmentTool,
     false,
     &FlexibleParameters,
     &CreateThroughClass<MEPElem::DuctFlexibleSegment, MEPElem::FlexibleSegmentConstructionParameters,
                         MEPElem::DuctFlexibleSegmentDefault>,
     false},
    {{"MEP::PipeFlexibleSegment",
      "{69DE86A0-33FA-4151-928D-2F8068BA9569}",
      {1, 0},
      &MEPElem::FlexibleSegment::dynamicClass},
     "idPipeFlexibleSegment",
     "PipeFlexibleSegmentNeigInfoFunc",
     {"PipeFlexibleSegmentDefault",
      "{871BD61B-55A3-48E0-A722-C74B72BCC094}",
      {1, 0},
      &MEPElem::FlexibleSegmentDefault::classInfo},
     true,
     nullptr,
     {},
     "FLEXIBLE PIPE SEGMENT - 001",
     XQAttr::MEPDomain::Pipe,
     XQAttr::MEPDomain::Pipe,
     StockPart::PipeFlexibleSegment,
     &MEPElem::PipeFlexibleSegment::dynamicClass,
     &MEPElem::PipeFlexibleSegmentDefault::classInfo,
     &MEPElem::GetPipeFlexibleSegmentIDElem,
     &MEPElem::GetPipeFlexibleSegmentTool,
     false,
     &FlexibleParameters,
     &CreateThroughClass<MEPElem::PipeFlexibleSegment, MEPElem::FlexibleSegmentConstructionParameters,
                         MEPElem::PipeFlexibleSegmentDefault>,
     false},
    {{"MEPElem::DuctTakeOff",
      "{C728E78A-882E-4E59-88CE-3D19049518A7}",
      {1, 0},
      &MEPElem::TakeOff::dynamicClass},
     "idDuctTakeOff",
     "DuctTakeOffNeigInfoFunc",
     {"DuctTakeOffDefault",
      "{D26A99CE-9CD1-4A86-A47C-7E671D0FD089}",
      {1, 0},
      &MEPElem::TakeOffDefault::classInfo},
     true,
     nullptr,
     {},
     "DUCT TakeOff - 001",
     XQAttr::MEPDomain::Duct,
     XQAttr::MEPDomain::None,
     StockPart::DuctTakeOff,
     &MEPElem::DuctTakeOff::dynamicClass,
     &MEPElem::DuctTakeOffDefault::classInfo,
     &MEPElem::GetDuctTakeOffIDElem,
     &MEPElem::GetDuctTakeOffTool,
     true,
     &TakeOffParameters,
     &CreateThroughClass<MEPElem::DuctTakeOff, MEPElem::TakeOffConstructionParameters,
                         MEPElem::DuctTakeOffDefault>,
     true,
     "ductTakeOff != nullptr"},
    {{"MEPElem::FlowEquipment",
      "{E2F2209C-3082-4710-B5C3-E2E35BC9E6E0}",
      {1, 0},
      &MEPElem::FlowDevice::dynamicClass},
     "idFlowEquipment",
     "FlowEquipmentNeigInfoFunc",
     {"FlowEquipmentDefault",
      "{4CCF762B-C77B-4924-8A22-359231FECD65}",
      {2, 0},
      &MEPElem::FlowDeviceDefault::classInfo},
     false,
     &MEPElem::FlowEquipmentConstructionParameters::classInfo,
     {"MEP::FlowEquipmentConstructionParameters",
      "{F7458538-015A-4EF8-A703-B96AC9263724}",
      {1, 0},
      MEPElementConstructionParameters::GetClassInfoStatic()},
     "FLOW EQUIPMENT - 001",
     XQAttr::MEPDomain::Duct,
     XQAttr::MEPDomain::None,
     StockPart::AirHandlingUnit,
     &MEPElem::FlowEquipment::dynamicClass,
     &MEPElem::FlowEquipmentDefault::classInfo,
     &MEPElem::GetFlowEquipmentIDElem,
     &MEPElem::GetFlowEquipmentTool,
     true,
     &PlainParameters,
     &CreateThroughClass<MEPElem::FlowEquipment, MEPElementConstructionParameters,
                         MEPElem::FlowEquipmentDefault>},
    {{"MEP::DuctAccessory",
      "{088B3F22-95D6-4590-AE2B-035F60B94C34}",
      {1, 0},
      &MEPElem::Accessory::dynamicClass},
     "idDuctAccessory",
     "ductAccessoryNeigInfoFunc",
     {"DuctAccessoryDefault",
      "{875AC4E1-D2F8-4B9E-A540-B27C9DE9083D}",
      {2, 0},
      &MEPElem::AccessoryDefault::classInfo},
     true,
     &MEPElem::DuctAccessoryConstructionParameters::classInfo,
     {"MEP::DuctAccessoryConstructionParameters",
      "{BE9E5B19-64B6-4EFA-BB1E-30856ECFF84B}",
      {1, 0},
      MEPElementConstructionParameters::GetClassInfoStatic()},
     "DUCT Accessory - 001",
     XQAttr::MEPDomain::Duct,
     XQAttr::MEPDomain::Duct,
     StockPart::DuctAccessory,
     &MEPElem::DuctAccessory::dynamicClass,
     &MEPElem::DuctAccessoryDefault::classInfo,
     &MEPElem::GetDuctAccessoryIDElem,
     &MEPElem::GetDuctAccessoryTool,
     true,
     &PlainParameters,
     &CreateThroughClass<MEPElem::DuctAccessory, MEPElementConstructionParameters,
                         MEPElem::DuctAccessoryDefault>},
    {{"MEP::PipeAccessory",
      "{49A54CB6-DB96-4C06-ACB0-09DE86FBEE6D}",
      {1, 0},
      &MEPElem::Accessory::dynamicClass},
     "idPipeAccessory",
     "pipeAccessoryNeigInfoFunc",
     {"PipeAccessoryDefault",
      "{01BCD199-D805-4FEA-A97E-EF2D239DC014}",
      {2, 0},
      &MEPElem::AccessoryDefault::classInfo},
     true,
     &MEPElem::PipeAccessoryConstructionParameters::classInfo,
     {"MEP::PipeAccessoryConstructionParameters",
      "{FFC4E3B1-449C-4ADF-933E-75C179A4ADAB}",
      {1, 0},
      MEPElementConstructionParameters::GetClassInfoStatic()},
     "PIPE Accessory - 001",
     XQAttr::MEPDomain::Pipe,
     XQAttr::MEPDomain::Pipe,
     StockPart::PipeAccessory,
     &MEPElem::PipeAccessory::dynamicClass,
     &MEPElem::PipeAccessoryDefault::classInfo,
     &MEPElem::GetPipeAccessoryIDElem,
     &MEPElem::GetPipeAccessoryTool,
     true,
     &PlainParameters,
     &CreateThroughClass<MEPElem::PipeAccessory, MEPElementConstructionParameters,
                         MEPElem::PipeAccessoryDefault>},
    {{"MEP::DuctFitting",
      "{00BA5C0D-3E12-48D1-932C-869823C6D8D3}",
      {1, 0},
      &MEPElem::GeneralFitting::dynamicClass},
     "idDuctFitting",
     "ductFittingNeigInfoFunc",
     {"DuctFittingDefault",
      "{38041D87-F731-4B6E-BB7D-FE8A9602A375}",
      {2, 0},
      &MEPElem::GeneralFittingDefault::classInfo},
     true,
     &MEPElem::DuctFittingConstructionParameters::classInfo,
     {"MEP::DuctFittingConstructionParameters",
      "{4A7D1C2B-BE0A-4B9F-916D-04F151832475}",
      {1, 0},
      MEPElementConstructionParameters::GetClassInfoStatic()},
     "DUCT FITTING - 001",
     XQAttr::MEPDomain::Duct,
     XQAttr::MEPDomain::Duct,
     StockPart::DuctFitting,
     &MEPElem::DuctFitting::dynamicClass,
     &MEPElem::DuctFittingDefault::classInfo,
     &MEPElem::GetDuctFittingIDElem,
     &MEPElem::GetDuctFittingTool,
     true,
     &PlainParameters,
     &CreateThroughClass<MEPElem::DuctFitting, MEPElementConstructionParameters,
                         MEPElem::DuctFittingDefault>},
    {{"MEP::PipeFitting",
      "{0F09FE24-8667-4112-83E7-40882FE112FF}",
      {1, 0},
      &MEPElem::GeneralFitting::dynamicClass},
     "idPipeFitting",
     "pipeFittingNeigInfoFunc",
     {"PipeFittingDefault",
      "{C671E48C-CC06-44FF-99CF-10F5FD9AC296}",
      {2, 0},
      &MEPElem::GeneralFittingDefault::classInfo},
     true,
     &MEPElem::PipeFittingConstructionParameters::classInfo,
     {"MEP::PipeFittingConstructionParameters",
      "{AC74684E-734D-4F2E-9405-CE3A7A7CA1B2}",
      {1, 0},
      MEPElementConstructionParameters::GetClassInfoStatic()},
     "PIPE FITTING - 001",
     XQAttr::MEPDomain::Pipe,
     XQAttr::MEPDomain::Pipe,
     StockPart::PipeFitting,
     &MEPElem::PipeFitting::dynamicClass,
     &MEPElem::PipeFittingDefault::classInfo,
     &MEPElem::GetPipeFittingIDElem,
     &MEPElem::GetPipeFittingTool,
     true,
     &PlainParameters,
     &CreateThroughClass<MEPElem::PipeFitting, MEPElementConstructionParameters,
                         MEPElem::PipeFittingDefault>},
    {{"MEP::CableCarrierFitting",
      "{128B49E0-D77D-4A00-87EC-CBCC2C26241D}",
      {1, 0},
      &MEPElem::GeneralFitting::dynamicClass},
     "idCableCarrierFitting",
     "cableCarrierFittingNeigInfoFunc",
     {"CableCarrierFittingDefault",
      "{9E97B65C-DA13-46E4-8272-179719FEE8FB}",
      {2, 0},
      &MEPElem::GeneralFittingDefault::classInfo},
     true,
     &MEPElem::CableCarrierFittingConstructionParameters::classInfo,
     {"MEP::CableCarrierFittingConstructionParameters",
      "{F3387FAE-546E-4689-8563-D00A25BD3FA6}",
      {1, 0},
      MEPElementConstructionParameters::GetClassInfoStatic()},
     "CABLE CARRIER FITTING - 001",
     XQAttr::MEPDomain::CableCarrier,
     XQAttr::MEPDomain::CableCarrier,
     StockPart::CableCarrierFitting,
     &MEPElem::CableCarrierFitting::dynamicClass,
     &MEPElem::CableCarrierFittingDefault::classInfo,
     &MEPElem::GetCableCarrierFittingIDElem,
     &MEPElem::GetCableCarrierFittingTool,
     true,
     &PlainParameters,
     &CreateThroughClass<MEPElem::CableCarrierFitting, MEPElementConstructionParameters,
                         MEPElem::CableCarrierFittingDefault>},
};

// Compares name, GUID, version and base in this order and stops at the first difference. Returning
// an AssertionResult lets EXPECT_TRUE print which of them was wrong instead of a bare false.
testing::AssertionResult IsRegisteredAs(const QZ::ClassInfo& actual, const Registration& expected) {
    if (actual.GetName() != expected.name) {
        return testing::AssertionFailure() << "named " << actual.GetName();
    }
    if (!(actual.GetGuid() == QZ::Guid(expected.guid))) {
        return testing::AssertionFailure() << "another GUID";
    }
    if (!(actual.GetVersion() == expected.version)) {
        return testing::AssertionFailure() << "another version";
    }
    // Pointer comparison: the registered base must be the same class object.
    if (actual.GetBase() != expected.base) {
        return testing::AssertionFailure() << "another base";
    }
    return testing::AssertionSuccess();
}

// GoogleTest constructs the fixture anew for each test, so a test starts with its own stock
// project, while the families inside one test add their elements to the same one.
class PlacedFamiliesTest : public testing::Test {
protected:
    /// Settings of the family with its stock part, on story 1.
    QZ::Owner<MEPElementDefault> SettingsOf(const Family& family) const {
        // The settings come from the constructor registered with the class, so one function serves
        // all rows without naming their types.
        QZ::Owner<MEPElementDefault> settings =
            Testing::ConstructRegistered<MEPElementDefault>(*family.settingsClass);
        // This function returns a value, so it can't use ASSERT. It records the failure and
        // returns null, and callers assert on the result before using it.
        EXPECT_TRUE(settings);
        if (settings) {
            EXPECT_EQ(Workbench::SetUpToolSettings(*settings, family.part, stock.GetLibrarySet()),
                      QZ::NoError);
            // The tests that expect story 1 on elements and on picked-up settings get it from
            // here; the test without a story overwrites it.
            settings->SetHomeStory(1);
        }
        return settings;
    }

    // Makes an element through the family's static Create, with new parameters for each call. It
    // is not const because making the parameters may change the project. With the default null id,
    // the database chooses one.
    ODB::Ref<MEPElement> Create(const Family& family, const MEPElementDefault& settings,
                                const ODB::Id& id = ODB::NullId) {
        // For a take-off this may draw the run it stands on, so the main set can grow by more than
        // the element itself.
        const QZ::Owner<MEPElementConstructionParameters> parameters = family.makeParameters(stock);
        return family.create(*parameters, settings, Project()->GetMainElemSet(),
                             Project()->GetFloorStructure(), id);
    }

    // The second way to an element: the extension is found by element class and receives
    // parameters and settings through their general base classes, so it has to recognise the
    // family's own classes itself.
    ODB::Ref<EDB::GeneralElem> CreateThroughExtension(
        const Family& family, const XQElem::ModelElementConstructionParameters& parameters,
        const EDB::DefaultElem& settings) const {
        const XQElem::ModelElementCreatorExtension* extension =
            XQElem::ModelElementCreatorExtension::Find(family.elementClass);
        // Records a failure and returns an empty reference, since ASSERT isn't possible in a
        // function with a result.
        if (extension == nullptr) {
            ADD_FAILURE() << "no creator extension";
            return {};
        }
        return extension->Create(parameters, settings, Project()->GetFloorStructure(),
                                 Project()->GetMainElemSet().Get(), ODB::NullId);
    }

    const ODB::Ref<EDB::Project>& Project() const { return stock.GetProject(); }

    // Holds the project and the library set that the helpers above work on, so references to its
    // elements are used within the life of the fixture.
    Workbench::StockProject stock;
};

}  // namespace

// Reads class properties and registries and constructs bare objects; no element is put into the
// project. The assertions go from the element class to the settings, the construction parameters
// and the tool, and end with what new objects say about themselves.
TEST_F(PlacedFamiliesTest, EachFamilyIsRegisteredWithItsIdentity) {
    for (const Family& family : Families) {
        // Adds the family's name to failures in this pass of the loop; without it, a message would
        // not tell which row it came from.
        SCOPED_TRACE(family.element.name);
        EXPECT_TRUE(IsRegisteredAs(*family.elementClass, family.element));
        // The registered constructor is what ConstructRegistered needs further down.
        EXPECT_NE(family.elementClass->GetProperties().Find<QZ::Constructor>(), nullptr);
        const auto* elemId = family.elementClass->GetProperties().Find(EDB::GetXQElemIDProperty());
        // Fatal because the pointer is read next. A fatal failure leaves the whole test, so the
        // families after this one are not checked in that run.
        ASSERT_NE(elemId, nullptr);
        EXPECT_EQ(elemId->name, family.elemIdName);
        const auto* neigInfo = family.elementClass->GetProperties().Find(EDB::XQElemNeigInfoFuncProperty);
        ASSERT_NE(neigInfo, nullptr);
        EXPECT_EQ(neigInfo->name, family.neigInfoName);
        // `value` is itself called here: what must not be null is its result, not just the
        // property.
        EXPECT_NE(neigInfo->value(), nullptr);

        EXPECT_TRUE(IsRegisteredAs(*family.settingsClass, family.settings));
        EXPECT_NE(family.settingsClass->GetProperties().Find<QZ::Constructor>(), nullptr);
        EXPECT_TRUE(family.settingsClass->GetProperties().Has(XQElem::IsFavoritableType));
        // Compares presence with the row's flag, so both a missing schema and an unexpected one
        // fail.
        EXPECT_EQ(family.settingsClass->GetProperties().Find(QZ::ObjectStateSchema) != nullptr,
                  family.settingsSchema);
        if (const auto* schema = family.settingsClass->GetProperties().Find(QZ::ObjectStateSchema)) {
            // The MEP settings' fields are there, and no field twice.
            QZ::Array<QZ::String> keys;
            for (const QZ::ObjectState::Field& field : schema->value->GetFields()) {
                keys.push_back(field.key);
            }
            for (const char* key : {"hasInsulation", "insulationThickness", "libpart"}) {
                // A count of 1 rules out two errors at once: 0 means that the field is missing, 2
                // that it was added twice, for instance by a base and a derived class.
                EXPECT_EQ(std::ranges::count(keys, QZ::String(key)), 1) << key;
            }
            // Sorting brings equal keys together, so one pass over neighbours finds a repeated
            // key: a, b, a becomes a, a, b. This covers the fields that are not named above, and
            // it comes after the counting, which doesn't depend on order.
            std::ranges::sort(keys);
            EXPECT_EQ(std::ranges::adjacent_find(keys), keys.end());
        }
        if (family.parametersClass != nullptr) {
            EXPECT_TRUE(IsRegisteredAs(*family.parametersClass, family.parameters));
            const QZ::Owner<MEPElementConstructionParameters> parameters =
                Testing::ConstructRegistered<MEPElementConstructionParameters>(*family.parametersClass);
            ASSERT_TRUE(parameters);
            // Parameters that were just constructed must already name the element class they are
            // for.
            EXPECT_EQ(parameters->GetElementClassInfo(), family.elementClass);
        }

        // The registry is asked by element class and has to lead to the settings class of the same
        // row, which ties the two registrations together.
        const EDB::ToolRegistration* tool = EDB::ToolRegistry::FindByElementClass(family.elementClass);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->GetSettingsClass(), family.settingsClass);
        // Checked before the comparison below, where an unresolved id of 0 and a tool of {0, 0}
        // would agree with each other.
        EXPECT_NE(family.elemTypeId(), 0) << "the host resolved the tools";
        EXPECT_EQ(family.tool(), (EDB::Tool{family.elemTypeId(), 0}));
        EXPECT_EQ(XQElem::ModelElementCreatorExtension::Find(family.elementClass) != nullptr,
                  family.creatorExtension);

        // Constructed directly and held by an owner, so this element has no project, story or
        // library part. Its type id has to be right even so.
        const QZ::Owner<MEPElement> element = Testing::ConstructRegistered<MEPElement>(*family.elementClass);
        ASSERT_TRUE(element);
        EXPECT_EQ(element->GetIDElem(), family.elemTypeId());
        const QZ::Owner<MEPElementDefault> settings =
            Testing::ConstructRegistered<MEPElementDefault>(*family.settingsClass);
        ASSERT_TRUE(settings);
        // The settings are still as constructed; SettingsOf isn't used here, so the text and the
        // domain are the defaults of the class.
        EXPECT_EQ(settings->GetInfoString(), QZ::UniString(family.infoString));
        EXPECT_EQ(settings->GetDomain(), family.settingsDomain);
    }
}

// The element comes complete: on the settings' story, with the ports of its part, drawn above the runs and in
// the project; the creator extension makes the same from the parameters and settings of its own classes.
TEST_F(PlacedFamiliesTest, EachFamilyIsCreatedFromItsSettings) {
    for (const Family& family : Families) {
        SCOPED_TRACE(family.element.name);
        const QZ::Owner<MEPElementDefault> settings = SettingsOf(family);
        ASSERT_TRUE(settings);
        // Holds one or two elements: the one from the family's Create, then the one from the
        // extension where there is one. Both go through the same checks, which is how the two ways
        // are held to the same result.
        QZ::Array<ODB::Ref<MEPElement>> made{Create(family, *settings)};
        if (family.creatorExtension) {
            // Create made its own parameters and has released them, so the extension gets a second
            // set. For the take-off these refer to the run that the first call drew.
            const QZ::Owner<MEPElementConstructionParameters> parameters = family.makeParameters(stock);
            made.push_back(
                ODB::DynamicCast<MEPElement>(CreateThroughExtension(family, *parameters, *settings)));
        }
        for (const ODB::Ref<MEPElement>& element : made) {
            ASSERT_TRUE(element);
            EXPECT_EQ(element->GetClassInfo(), family.elementClass);
            EXPECT_EQ(element->GetDomain(), family.elementDomain);
            // The expected number comes from the stock part, so a change to that part's ports
            // needs no change in the table.
            EXPECT_EQ(element->GetPortCount(), Workbench::StockPortClasses(family.part).size());
            EXPECT_EQ(element->GetFloorNumberInConnectedFloorStructure(), 1);
            // The number alone is not enough: the home floor must also be the floor object that
            // this project's structure gives for story 1.
            EXPECT_EQ(element->GetHomeFloor(), Project()->GetFloorStructure()->GetFloorRefFromNumber(1));
            EXPECT_EQ(element->GetDrawIndex(), MEPElem::PlacedElementDrawIndex);
            EXPECT_TRUE(Project()->GetMainElemSet()->Contains(element));
        }
    }
}

// Without the settings' story nothing is made, and nothing is left behind: no element in the set, no id
// taken.
TEST_F(PlacedFamiliesTest, NoElementIsMadeWithoutItsStory) {
    for (const Family& family : Families) {
        SCOPED_TRACE(family.element.name);
        const QZ::Owner<MEPElementDefault> settings = SettingsOf(family);
        ASSERT_TRUE(settings);
        // The test needs a story that the stock project doesn't have. Should that project ever get
        // a story 9, another number is needed here.
        settings->SetHomeStory(9);
        // What the parameters stand on (a take-off's run) is in the project before counting.
        family.makeParameters(stock);
        // Taken after the parameters were made once. Create makes them again, but then finds the
        // run already there, so a difference in the count can only come from the element.
        const UInt32 before = Project()->GetMainElemSet()->GetElemCount();
        // Choosing the id beforehand gives the test something to look for afterwards: an element
        // that was made and withdrawn again would show if its id stayed behind.
        const ODB::Id id = ODB::Id::Generate();
        EXPECT_FALSE(Create(family, *settings, id));
        EXPECT_EQ(Project()->GetMainElemSet()->GetElemCount(), before);
        EXPECT_FALSE(Project()->GetIdSpace()->Contains(id));
    }
}

// The id asked for is taken when it is free; a null id or one in use leaves the database's own.
TEST_F(PlacedFamiliesTest, ANewElementTakesTheIdAskedForWhenItIsFree) {
    for (const Family& family : Families) {
        SCOPED_TRACE(family.element.name);
        const QZ::Owner<MEPElementDefault> settings = SettingsOf(family);
        ASSERT_TRUE(settings);
        const ODB::Id wanted = ODB::Id::Generate();
        // Nothing has this newly generated id yet, so the element must get exactly this one.
        const ODB::Ref<MEPElement> first = Create(family, *settings, wanted);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->GetId(), wanted);
        // The first element is still in the project and holds the id. The second request must
        // succeed all the same, with a different id, rather than fail or replace the first.
        const ODB::Ref<MEPElement> second = Create(family, *settings, wanted);
        ASSERT_TRUE(second);
        EXPECT_NE(second->GetId(), wanted);
        // No id is passed, so the null default applies and the database has to supply one.
        const ODB::Ref<MEPElement> third = Create(family, *settings);
        ASSERT_TRUE(third);
        EXPECT_FALSE(third->GetId().IsNull());
    }
}

// Settings picked up from an element of the family are those it was made from; an element of another family
// gives nothing, unless the family's settings take what it has, after a report.
TEST_F(PlacedFamiliesTest, SettingsArePickedUpFromElementsOfTheFamilyOnly) {
    // Made once before the loop and kept: the element is what the other families pick up from, and
    // its settings are the reference for what they should have taken.
    const QZ::Owner<MEPElementDefault> foreignSettings = SettingsOf(Families[0]);
    ASSERT_TRUE(foreignSettings);
    const ODB::Ref<MEPElement> foreign = Create(Families[0], *foreignSettings);
    ASSERT_TRUE(foreign);
    for (const Family& family : Families) {
        SCOPED_TRACE(family.element.name);
        const QZ::Owner<MEPElementDefault> settings = SettingsOf(family);
        ASSERT_TRUE(settings);
        settings->SetInfoString(QZ::UniString("PICKED - 001"));
        const ODB::Ref<MEPElement> element = Create(family, *settings);
        ASSERT_TRUE(element);

        // Nothing has been set up on these settings, so the part and the story compared below have
        // to come from the element.
        const QZ::Owner<MEPElementDefault> picked =
            Testing::ConstructRegistered<MEPElementDefault>(*family.settingsClass);
        ASSERT_TRUE(picked);
        picked->PickupDefaults(element, *picked->GetFullFieldMask());
        EXPECT_EQ(picked->GetMainSymbLibPartId(), settings->GetMainSymbLibPartId());
        // The story that SettingsOf gave the settings the element was made from.
        EXPECT_EQ(picked->GetHomeStory(), 1);

        // Which way a row goes depends on its last two fields. The duct terminal is the foreign
        // element's own family and takes neither branch. The duct take-off has a report text and
        // takes this one. The flexible segments have no text and false for picking up from their
        // own class only, so they take neither. The remaining rows go to the second branch.
        if (foreign->GetClassInfo() != family.elementClass && family.foreignPickupReport != nullptr) {
            // Must exist before PickupDefaults runs, because the report is given during that call.
            const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition,
                                                    family.foreignPickupReport);
            settings->PickupDefaults(foreign, *settings->GetFullFieldMask());
            // The take-off's settings now hold the duct terminal's part: the report doesn't stop
            // the pick-up.
            EXPECT_EQ(settings->GetMainSymbLibPartId(), foreignSettings->GetMainSymbLibPartId());
        } else if (family.picksUpFromOwnClassOnly && foreign->GetClassInfo() != family.elementClass) {
            // The whole written record is compared before and after, so a change to any stored
            // setting is noticed, not just to the part or the story. This works because both
            // writes are of the same object.
            QZ::OChannel before;
            ASSERT_EQ(settings->Write(before), QZ::NoError);
            settings->PickupDefaults(foreign, *settings->GetFullFieldMask());
            QZ::OChannel after;
            ASSERT_EQ(settings->Write(after), QZ::NoError);
            EXPECT_TRUE(std::ranges::equal(after.GetBytes(), before.GetBytes()));
        }
    }
}

// The settings' record reads back equal; saved elements come back with their class and the ports of their
// part.
TEST_F(PlacedFamiliesTest, SettingsAndElementsAreSavedAndReopenedEqual) {
    // Keeps the originals beyond the loop, to compare them with their copies once the project has
    // been reopened.
    QZ::Array<ODB::Ref<MEPElement>> elements;
    for (const Family& family : Families) {
        SCOPED_TRACE(family.element.name);
        const QZ::Owner<MEPElementDefault> settings = SettingsOf(family);
        ASSERT_TRUE(settings);
        // Differs from the default text of each family, such as "DUCT TERMINAL - 001", so a match
        // after reading shows that the text came from the record.
        settings->SetInfoString(QZ::UniString("STORED - 007"));
        QZ::OChannel oc;
        ASSERT_EQ(settings->Write(oc), QZ::NoError);
        // A second object of the same class, built without a part, so equality with the original
        // has to come from Read.
        const QZ::Owner<MEPElementDefault> read =
            Testing::ConstructRegistered<MEPElementDefault>(*family.settingsClass);
        ASSERT_TRUE(read);
        QZ::IChannel ic(oc.GetBytes());
        ASSERT_EQ(read->Read(ic), QZ::NoError);
        EXPECT_EQ(read->Compare(*settings), EDB::DefaultElem::Equal);
        // Checked separately, so that it holds whatever Compare takes into account.
        EXPECT_EQ(read->GetInfoString(), QZ::UniString("STORED - 007"));

        elements.push_back(Create(family, *settings));
        // The element is already in the list, but a null one ends the test here, before the loop
        // below would read through it.
        ASSERT_TRUE(elements.back());
    }
    // The process id in the name keeps test processes that run at the same time from writing to
    // the same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("placed-families-" + std::to_string(getpid()));
    auto reopened = stock.SaveAndReopen(file);
    // Removed before the result is checked, because a failed ASSERT leaves the test at once and
    // the file would stay behind. If saving produced no file, remove simply returns false. The
    // reopened project is used from here on without its file.
    std::filesystem::remove(file);
    // The streamed message is evaluated only when the assertion fails, so UnwrapErr isn't called
    // on a good result.
    ASSERT_TRUE(reopened.IsOk()) << reopened.UnwrapErr().GetMessage();
    const ODB::Ref<EDB::Project> project = reopened.Unwrap();
    for (const ODB::Ref<MEPElement>& element : elements) {
        SCOPED_TRACE(element->GetClassInfo()->GetName());
        // The copy is looked up by the original's id, so this also requires ids to survive saving.
        // The cast requires an MEP element, and the exact class is compared below.
        const ODB::Ref<MEPElement> copy =
            ODB::DynamicCast<MEPElement>(project->GetIdSpace()->Find(element->GetId()));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->GetClassInfo(), element->GetClassInfo());
        EXPECT_EQ(copy->GetFloorNumberInConnectedFloorStructure(),
                  element->GetFloorNumberInConnectedFloorStructure());
        // Fatal because the loop uses one index for both elements; with different counts it could
        // ask the original for a port it doesn't have.
        ASSERT_EQ(copy->GetPortCount(), element->GetPortCount());
        for (UInt32 index = 0; index < copy->GetPortCount(); ++index) {
            // Poses are floating-point values, so they are compared for nearness and not for exact
            // equality. Ports are matched by index, so their order has to be kept as well.
            EXPECT_TRUE(Testing::PosesNear(Testing::PoseOf(copy->GetPort(index)),
                                           Testing::PoseOf(element->GetPort(index))));
        }
    }
    // This project was opened by the test and is separate from the fixture's own, so the test
    // closes it.
    project->Close();
}
