// The registrations of the connectors, the port and the cross sections, built at load in this order:
// the connector classes, the port's two associations and its class, the association of sources to
// associative cross sections, the cross-section field descriptors and the cross-section classes. The
// descriptors come before the classes whose histories read them; associations and classes keep only the
// addresses of the classes they name.

#include "Connector/CableCarrierConnector.hpp"
#include "Connector/DuctConnector.hpp"
#include "Connector/PipeConnector.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {
/// Version 1.1 of the connectors' binary form.
constexpr UInt16 ConnectorVersion = 257;
}  // namespace

ODB::DynamicClass DuctConnector::dynamicClass = BuildVersionedDynamicClass(
    "MEPElem::DuctConnector", QZ::Guid("{F64B32E6-94BA-48D5-89CB-142128F44689}"),
    QZ::ClassVersion::FromPacked(ConnectorVersion), XQUtil::ClassSinceVQ27, MEPPort::dynamicClass,
    DuctConnector::ConstructorFunction, {JZ::JZClass}, RegisterEmptyClassHistory());

ODB::DynamicClass PipeConnector::dynamicClass = BuildVersionedDynamicClass(
    "MEPElem::PipeConnector", QZ::Guid("{BF5FC016-750E-48F0-BFBD-E2BE4E5A33F3}"),
    QZ::ClassVersion::FromPacked(ConnectorVersion), XQUtil::ClassSinceVQ27, MEPPort::dynamicClass,
    PipeConnector::ConstructorFunction, {JZ::JZClass}, RegisterEmptyClassHistory());

ODB::DynamicClass CableCarrierConnector::dynamicClass = BuildVersionedDynamicClass(
    "MEPElem::CableCarrierConnector", QZ::Guid("{BD615D20-0FB9-4F4C-BE8C-442C9BBE99FC}"),
    QZ::ClassVersion::FromPacked(ConnectorVersion), XQUtil::ClassSinceVQ27, MEPPort::dynamicClass,
    CableCarrierConnector::ConstructorFunction, {JZ::JZClass}, RegisterEmptyClassHistory());

const ODB::Association11<MEPPort, MEPPort> MEPPort::connectedPort(
    QZ::Guid("{62E6B16D-EBAA-4727-8F61-90E8FEFACC90}"), MEPPort::dynamicClass, MEPPort::dynamicClass,
    {ODB::Persistency::Persistent, JZ::ClientOnlyAssociation, XQUtil::SinceVQ27});

const ODB::Association11<MEPPort, MEPCrossSectionData> MEPPort::crossSectionOfPort(
    QZ::Guid("{A44B8C45-DBE6-4E61-8A3D-37F22FCDD697}"), MEPPort::dynamicClass,
    MEPCrossSectionData::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Persistency::Persistent, ODB::OwnerUserPropagation(2),
     ODB::Dependency::LeftIsTold, ODB::MinRightMultiplicity::One, XQUtil::RawModelOfLeftDependsOnRight,
     XQUtil::SinceVQ27});

ODB::DynamicClass MEPPort::dynamicClass = BuildAbstractDynamicClass(
    "MEP::MEPPort", QZ::Guid("{4F81DBBD-629C-4B92-B9F0-131896D664D6}"), JZ::Object::dynamicClass,
    XQUtil::ClassSinceVQ27, {JZ::JZClass}, RegisterEmptyClassHistory());

const ODB::Association1N<MEPCrossSectionData, AssociativeCrossSectionData>
    AssociativeCrossSectionData::followsSource(
        QZ::Guid("{645F865B-DAFF-4325-8985-649763BE0F83}"), MEPCrossSectionData::dynamicClass,
        AssociativeCrossSectionData::dynamicClass,
        {ODB::Ownership::NoOwnership, ODB::Persistency::Persistent, ODB::Dependency::RightIsTold,
         ODB::MinLeftMultiplicity::One, XQUtil::ProxyNotProxyLinkPropertyByClientOnly, XQUtil::SinceVQ27,
         EDB::CopyLeftBoundaryAsExternalInDragACopy});

const ODB::InternalField<double, 0> DuctCrossSectionData::mDuctWidth("mDuctWidth", 0.8);
const ODB::InternalField<double, 0> DuctCrossSectionData::mDuctHeight("mDuctHeight", 0.5);
const ODB::InternalField<ConnectorShape, 0> DuctCrossSectionData::mDuctShape("mDuctShape",
                                                                             ConnectorShape::Rectangular);
const ODB::InternalField<QZ::Optional<UInt32>, 0> DuctCrossSectionData::mDuctDN("mDuctDN", std::nullopt);
const ODB::InternalField<double, 0> PipeCrossSectionData::mPipeDiameter("mPipeDiameter", 0.025);
const ODB::InternalField<QZ::Optional<UInt32>, 0> PipeCrossSectionData::mPipeDN("mPipeDN", std::nullopt);
const ODB::InternalField<double, 0> CableCarrierCrossSectionData::mCableCarrierWidth("mCableCarrierWidth",
                                                                                     0.8);
const ODB::InternalField<double, 0> CableCarrierCrossSectionData::mCableCarrierHeight("mCableCarrierHeight",
                                                                                      0.4);

ODB::DynamicClass MEPCrossSectionData::dynamicClass = BuildAbstractCrossSectionDynamicClass(
    "MEP::MEPCrossSectionData", QZ::Guid("{FEE11A08-ECFC-4889-BF2F-5E8FFFC5EC5B}"), JZ::Object::dynamicClass,
    {JZ::JZClass}, XQUtil::ClassSinceVQ27, RegisterEmptyClassHistory());

ODB::DynamicClass DuctCrossSectionData::dynamicClass = BuildCrossSectionDynamicClass(
    "MEPElem::DuctCrossSectionData", QZ::Guid("{622E89DA-1776-499B-899E-002CC40ED323}"),
    XQUtil::ClassSinceVQ27, MEPCrossSectionData::dynamicClass, DuctCrossSectionData::ConstructorFunction,
    {JZ::JZClass}, [] {
        ODB::ClassHistory history = RegisterEmptyClassHistory() + MEPCrossSectionData::dynamicClass;
        AddFieldToClassHistory(history, mDuctWidth);
        AddFieldToClassHistory(history, mDuctHeight);
        AddFieldToClassHistory(history, mDuctShape);
        AddFieldToClassHistory(history, mDuctDN);
        return history;
    }());

ODB::DynamicClass PipeCrossSectionData::dynamicClass = BuildCrossSectionDynamicClass(
    "MEPElem::PipeCrossSectionData", QZ::Guid("{DAB6AA3D-8F2B-4C35-9A1E-CCF0C0E5B566}"),
    XQUtil::ClassSinceVQ27, MEPCrossSectionData::dynamicClass, PipeCrossSectionData::ConstructorFunction,
    {JZ::JZClass}, [] {
        ODB::ClassHistory history = RegisterEmptyClassHistory() + MEPCrossSectionData::dynamicClass;
        AddFieldToClassHistory(history, mPipeDiameter);
        AddFieldToClassHistory(history, mPipeDN);
        return history;
    }());

ODB::DynamicClass CableCarrierCrossSectionData::dynamicClass = BuildCrossSectionDynamicClass(
    "MEPElem::CableCarrierCrossSectionData", QZ::Guid("{A69E71A0-A77A-4A47-A321-602C216583F6}"),
    XQUtil::ClassSinceVQ27, MEPCrossSectionData::dynamicClass,
    CableCarrierCrossSectionData::ConstructorFunction, {JZ::JZClass}, [] {
        ODB::ClassHistory history = RegisterEmptyClassHistory() + MEPCrossSectionData::dynamicClass;
        AddFieldToClassHistory(history, mCableCarrierWidth);
        AddFieldToClassHistory(history, mCableCarrierHeight);
        return history;
    }());

ODB::DynamicClass AssociativeCrossSectionData::dynamicClass = BuildCrossSectionDynamicClass(
    "MEPElem::AssociativeCrossSectionData", QZ::Guid("{F6D33F08-1B66-457A-8A69-CA39C54A19B3}"),
    XQUtil::ClassSinceVQ27, MEPCrossSectionData::dynamicClass,
    AssociativeCrossSectionData::ConstructorFunction, {JZ::JZClass},
    RegisterEmptyClassHistory() + MEPCrossSectionData::dynamicClass);

}  // namespace MEPElem
