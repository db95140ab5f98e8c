/*
 * Follows the ports of an MEP element from the parameter rows of its library part through
 * creation, search, connection and deletion, and then covers the library part reference and the
 * symbol made for backward conversion. Most tests add a part with one row per port and make an
 * element from it, which already has its ports when it is returned. Links between ports are made
 * through MEPPort::connectedPort, and the port search and the list of connected elements both
 * depend on them. Calls that must report a failure run while an ExpectedReports object is in
 * scope.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Connector/CableCarrierConnector.hpp"
#include "Connector/DuctConnector.hpp"
#include "Connector/PipeConnector.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementTestLibrary.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "ModelElements/Symb.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "ToolSettings/SymbDefault.hpp"

namespace ElementTests {
namespace {

using MEPElem::ConnectorClass;
using MEPElem::MEPElement;
using MEPElem::MEPPort;
using MEPUtils::MEPPortFindingError;
using Vector = Geometry::Vector3<double>;

class MEPElementPortsTest : public ElementTest {
protected:
    /// Three duct rows: ports 0 and 2 lie at the origin, port 1 two metres along x.
    ODB::Ref<TestElement> ThreePortElement() { return MakeElement(AddPart(PartParameters({{}, {}, {}}))); }
};

TEST_F(MEPElementPortsTest, TheLibraryPartDeclaresItsPortCount) {
    // The part has three rows in all cases, and the declared number decides how many become ports.
    // A missing or negative number counts as 0, so -1 with three rows makes none.
    const struct {
        const char* name;
        QZ::Optional<Int32> declared;
        UInt32 ports;
    } cases[] = {{"absent", {}, 0}, {"negative", -1, 0}, {"three", 3, 3}};
    for (const auto& [name, declared, ports] : cases) {
        SCOPED_TRACE(name);
        const ODB::Ref<TestElement> element = MakeElement(AddPart(PartParameters({{}, {}, {}}, declared)));
        EXPECT_EQ(element->GetKPSPortCount(), ports);
        EXPECT_EQ(element->GetPortCount(), ports);
    }
}

TEST_F(MEPElementPortsTest, PortsAreMadeRowByRowOfTheirConnectorClass) {
    // The rows differ in their class alone, so the type of a port can only come from its own row,
    // and its index from the row's place.
    const ODB::Ref<TestElement> element = MakeElement(AddPart(
        PartParameters({{ConnectorClass::Duct}, {ConnectorClass::Pipe}, {ConnectorClass::CableCarrier}})));
    const ODB::RefList<MEPPort> ports = element->GetPorts();
    ASSERT_EQ(ports.size(), 3u);
    EXPECT_TRUE(ODB::IsType<MEPElem::DuctConnector>(ports[0]));
    EXPECT_TRUE(ODB::IsType<MEPElem::PipeConnector>(ports[1]));
    EXPECT_TRUE(ODB::IsType<MEPElem::CableCarrierConnector>(ports[2]));
    EXPECT_TRUE(ODB::IsType<MEPElem::DuctCrossSectionData>(MEPPort::GetCrossSetionData(ports[0])));
    EXPECT_TRUE(ODB::IsType<MEPElem::PipeCrossSectionData>(MEPPort::GetCrossSetionData(ports[1])));
    EXPECT_TRUE(ODB::IsType<MEPElem::CableCarrierCrossSectionData>(MEPPort::GetCrossSetionData(ports[2])));
    for (UInt32 index = 0; index < 3; ++index) {
        EXPECT_EQ(MEPElement::GetIndexOfPort(ports[index]), index);
        EXPECT_EQ(MEPElement::GetMEPElement(ports[index]), element);
    }
    // The first port stands for the whole element.
    EXPECT_EQ(element->GetRepresentativePort(), ports[0]);
    // Creating three ports triggers one associative update, not one per port.
    EXPECT_EQ(element->associativeUpdates, 1);
}

TEST_F(MEPElementPortsTest, AnUnknownConnectorClassStopsThePortsAtItsRow) {
    // Set up step by step, library part first and parameters second, so that CreatePorts runs only
    // once the report is expected.
    const ODB::Ref<TestElement> element = ODB::New<TestElement>();
    MEPElement::ConnectNewLibPart(element);
    element->UpdateAddPar(
        PartParameters({{ConnectorClass::Duct}, {ConnectorClass(7)}, {ConnectorClass::Pipe}}));
    {
        // No port is made for class 7. The block ends the expectation before the checks, which
        // must not report anything.
        const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion, "port != nullptr");
        element->CreatePorts();
    }
    // The duct made before the bad row stays, and the valid pipe row after it is not reached. No
    // associative update is counted when creation breaks off.
    ASSERT_EQ(element->GetPortCount(), 1u);
    EXPECT_TRUE(ODB::IsType<MEPElem::DuctConnector>(element->GetPort(0)));
    EXPECT_EQ(element->associativeUpdates, 0);
}

TEST_F(MEPElementPortsTest, APartWithoutPortsDetachesThemAll) {
    const ODB::Ref<TestElement> element = ThreePortElement();
    // Held on to because the element no longer leads to this port once it is detached.
    const ODB::Ref<MEPPort> former = element->GetPort(0);
    const LM::LibPart& withoutPorts = AddPart(PartParameters({}, {}));
    // The order matters: the new part is set, its parameters are copied to the element, and
    // CreatePorts then works from those parameters. Without the copy the three old rows would
    // still be there.
    XQElem::LibPartConnections::SetLibPartId(ODB::Ref<EDB::GeneralElem>(element), withoutPorts.GetId(),
                                             nullptr);
    element->UpdateAddPar(withoutPorts.GetDefaultParameters());
    element->CreatePorts();
    EXPECT_EQ(element->GetPortCount(), 0u);
    EXPECT_TRUE(MEPElement::GetMEPElement(former).IsNull());
    // The one update dates from the first creation; taking the ports away adds none.
    EXPECT_EQ(element->associativeUpdates, 1);
}

TEST_F(MEPElementPortsTest, TheMEPSystemIsTheRepresentativePortsOrTheMissingOne) {
    const ODB::Ref<TestElement> element = ThreePortElement();
    // Ports 0 and 2 get different systems, so the answer 3 shows that the first port is the one
    // asked.
    element->GetPort(0)->SetMEPSystem(ADB::CreateAttributeIndex(3));
    element->GetPort(2)->SetMEPSystem(ADB::CreateAttributeIndex(4));
    EXPECT_EQ(element->GetMEPSystemByRepresentationPort(false), ADB::CreateAttributeIndex(3));

    const ODB::Ref<TestElement> withoutPorts = MakeElement(AddPart(PartParameters({})));
    // With no port to ask, a fixed index is returned instead.
    EXPECT_EQ(withoutPorts->GetMEPSystemByRepresentationPort(false), ADB::CreateCompositeIndex_Deprecated(1));
}

TEST_F(MEPElementPortsTest, AnIndexPastTheLastPortIsReported) {
    const ODB::Ref<TestElement> element = ThreePortElement();
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition,
                                            "mepElem->GetPortCount () > index");
    // Three ports have the indices 0 to 2, so 3 is the first one past the end. The call reports it
    // and still returns a null reference.
    EXPECT_TRUE(element->GetPort(3).IsNull());
}

TEST_F(MEPElementPortsTest, ThePortSearchFindsTheFirstFreePortAtThePoint) {
    const ODB::Ref<TestElement> element = ThreePortElement();
    using Result = QZ::Result<ODB::Ref<MEPPort>, MEPPortFindingError>;
    // ASSERT leaves only the lambda when it fails, which is enough to keep Unwrap from running on
    // an error.
    const auto expectPort = [](const Result& result, const ODB::Ref<MEPPort>& port) {
        ASSERT_TRUE(result.IsOk());
        EXPECT_EQ(result.Unwrap(), port);
    };
    const auto expectError = [](const Result& result, MEPPortFindingError error) {
        ASSERT_TRUE(result.IsErr());
        EXPECT_EQ(result.UnwrapErr(), error);
    };
    // Left empty, which lets ports of any domain match.
    const QZ::Optional<XQAttr::MEPDomain> anyDomain;
    // Ports 0 and 2 both lie at the origin; the one with the lower index wins.
    expectPort(MEPElement::GetNotConnectedPortBy3DCoord(element, Vector(0, 0, 0), anyDomain),
               element->GetPort(0));
    // A distance of 1e-13 still counts as the same point, while 1e-11 below does not, so the limit
    // lies between the two.
    expectPort(MEPElement::GetNotConnectedPortBy3DCoord(element, Vector(0, 0, 1e-13), anyDomain),
               element->GetPort(0));
    expectPort(MEPElement::GetNotConnectedPortBy2DCoord(element, {2.0, 0.0}, XQAttr::MEPDomain::Duct),
               element->GetPort(1));
    expectError(MEPElement::GetNotConnectedPortBy3DCoord(element, Vector(0, 0, 1e-11), anyDomain),
                MEPPortFindingError::NoPortAtPosition);
    // There are free ports at this point, but they are ducts, so the error names the domain and
    // not the position.
    expectError(MEPElement::GetNotConnectedPortBy3DCoord(element, Vector(0, 0, 0), XQAttr::MEPDomain::Pipe),
                MEPPortFindingError::NoPortOfDomain);

    const ODB::Ref<TestElement> partner = ThreePortElement();
    // Once port 0 is taken, the search passes over it and finds port 2 at the same point.
    MEPPort::connectedPort.Connect(element->GetPort(0), partner->GetPort(0));
    expectPort(MEPElement::GetNotConnectedPortBy3DCoord(element, Vector(0, 0, 0), anyDomain),
               element->GetPort(2));
    MEPPort::connectedPort.Connect(element->GetPort(2), partner->GetPort(2));
    // Pipe would not match these ducts either, yet the error says that all ports are connected:
    // the check for free ports comes before the one for the domain.
    expectError(MEPElement::GetNotConnectedPortBy3DCoord(element, Vector(0, 0, 0), XQAttr::MEPDomain::Pipe),
                MEPPortFindingError::AllPortsConnected);
}

TEST_F(MEPElementPortsTest, ConnectedElementsAreListedOncePerPort) {
    const ODB::Ref<TestElement> element = ThreePortElement();
    const ODB::Ref<TestElement> partner = ThreePortElement();
    const ODB::Ref<TestElement> loose = MakeElement(AddPart(PartParameters({})));
    MEPPort::connectedPort.Connect(element->GetPort(0), partner->GetPort(0));
    // Connected from the partner's side this time; the link must be found from either end.
    MEPPort::connectedPort.Connect(partner->GetPort(2), element->GetPort(2));

    // The partner appears twice, once for each of the two connected ports, and the unconnected
    // port 1 adds no entry.
    EXPECT_THAT(element->GetConnectedMEPElements(),
                testing::ElementsAre(ODB::Ref<MEPElement>(partner), ODB::Ref<MEPElement>(partner)));
    EXPECT_TRUE(element->IsConnected(partner));
    EXPECT_FALSE(element->IsConnected(loose));
    EXPECT_FALSE(loose->IsConnected(element));
}

TEST_F(MEPElementPortsTest, AnElementShortOfItsDeclaredPortsDeletesItself) {
    // One port is deleted in each case, and what is left is compared with the declared number. Two
    // declared leaves 1, which is too few; three and one extra leaves 3; one and two extra leaves
    // 2. The last two are enough, so the element stays.
    const struct {
        const char* name;
        Int32 declared;
        UInt32 extra;
        bool deleted;
    } cases[] = {
        {"two declared", 2, 0, true},
        {"three declared and one extra", 3, 1, false},
        {"more extra ports than declared ones", 1, 2, false},
    };
    for (const auto& [name, declared, extra, deleted] : cases) {
        SCOPED_TRACE(name);
        const ODB::Ref<TestElement> element = MakeElement(AddPart(PartParameters({{}, {}, {}}, declared)));
        element->extraPorts = extra;
        for (UInt32 added = 0; added < extra; ++added) {
            element->ConnectPort(MEPElem::CreatePortForConnectorClass(ConnectorClass::Duct));
        }
        element->GetPort(0).Delete();
        // The reference turns null by itself when the element it refers to is deleted.
        EXPECT_EQ(element.IsNull(), deleted);
    }
}

TEST_F(MEPElementPortsTest, SettingTheProgramFlagGivesIdsToNewObjects) {
    const ODB::Ref<EDB::Project> project = EDB::Project::Create();
    const ODB::Ref<TestElement> element = ThreePortElement();
    ASSERT_EQ(project->Add(element), QZ::NoError);
    // This port joins after the element went into the project, so it has no id yet. The ASSERT
    // below makes sure of that, as the later check would otherwise prove nothing.
    const ODB::Ref<MEPPort> added = MEPElem::CreatePortForConnectorClass(ConnectorClass::Duct);
    element->ConnectPort(added);
    ASSERT_FALSE(added->HasId());

    element->SetProgram();
    EXPECT_EQ(MEPElem::AddParWrapper::GetInt(element->GetAddPar(), "SetProgram"), 1);
    EXPECT_TRUE(added->HasId());
    // A null element is answered with false.
    EXPECT_FALSE(element->IsConnectableByRenovationStatus(ODB::ConstRef<MEPElement>()));
    project->Close();
}

TEST_F(MEPElementPortsTest, TheLibraryPartReferenceCanBeReleasedAndReplaced) {
    const ODB::Ref<TestElement> element = ThreePortElement();
    // Releasing hands the reference to the caller and leaves the element without one, so asking
    // the element for it reports an assertion and gives null until it is connected again.
    const ODB::Ref<XQElem::LibPartReference> reference = MEPElement::ReleaseLibPart(element);
    ASSERT_FALSE(reference.IsNull());
    {
        const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion, "libPart != nullptr");
        EXPECT_TRUE(MEPElement::GetLibPartReference(ODB::Ref<MEPElement>(element)).IsNull());
    }
    MEPElement::ConnectLibPart(element, reference);
    EXPECT_EQ(MEPElement::GetLibPartReference(ODB::Ref<MEPElement>(element)), reference);
    // The ports stay through release and reconnection; they are not made anew or dropped with the
    // reference.
    EXPECT_EQ(element->GetPortCount(), 3u);
}

TEST_F(MEPElementPortsTest, TheBackwardConversionSymbolTakesTheElementsDrawingValues) {
    const ODB::Ref<TestElement> element = ThreePortElement();
    // These values are set on the element alone and not on symbolDefault, so finding them on the
    // symbol shows where they were taken from. The position comes from the call's own argument.
    element->SetOwnInfoString("return air");
    element->SetLayer(ADB::CreateAttributeIndex(4));
    element->SetOwnerUser(17);
    XQElem::SymbDefault symbolDefault;
    symbolDefault.SetCreatorToolUnID(QZ::UnID(QZ::Guid(5, 6), QZ::Guid(7, 8)));

    EXPECT_EQ(element->CreateMainSymbForBackwardConversion(symbolDefault, {1.0, 2.0}, 0.5), 0);
    const ODB::Ref<XQElem::Symb> symbol = MEPElement::GetSymbDoNotUse(ODB::Ref<MEPElement>(element));
    ASSERT_FALSE(symbol.IsNull());
    QZ::UniString infoString;
    symbol->GetOwnInfoString(infoString);
    EXPECT_EQ(infoString, QZ::UniString("return air"));
    EXPECT_EQ(symbol->GetGeneralElemLayer(), ADB::CreateAttributeIndex(4));
    EXPECT_EQ(symbol->GetDrawIndex(), element->GetDrawIndex());
    EXPECT_EQ(symbol->GetOwnerUser(), 17u);
    EXPECT_EQ(symbol->GetPosition(), Geometry::Point2<double>(1.0, 2.0));
}

TEST_F(MEPElementPortsTest, TheMainSymbolRoleLinksOnlyASymbolToAnMEPElement) {
    const ODB::Ref<TestElement> element = ThreePortElement();
    const ODB::Ref<TestElement> notASymbol = ThreePortElement();
    {
        // The element itself is a valid first side, so it is the second one, which is not a
        // symbol, that fails the condition. No link may remain afterwards.
        const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion,
                                                "mepElem != nullptr && symb != nullptr");
        MEPElement::MainSymbRole().Connect(element, notASymbol);
    }
    EXPECT_TRUE(MEPElement::GetSymbDoNotUse(ODB::Ref<MEPElement>(element)).IsNull());
}

}  // namespace
}  // namespace ElementTests
