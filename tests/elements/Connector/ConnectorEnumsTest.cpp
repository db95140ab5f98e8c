/*
 * Pins the names, numbers and stored form of the connector enums, and the mapping between
 * connector classes and the host's domains in both directions. Values without an enumerator are
 * tried as well, since a cast or a channel can bring them in.
 */
#include <gtest/gtest.h>

#include "Connector/ConnectorEnums.hpp"
#include "Support/Host/ExpectedReports.hpp"

using MEPElem::ConnectorClass;
using MEPElem::ConnectorShape;
using XQAttr::MEPDomain;

TEST(ConnectorEnumsTest, ShapesHaveTheirNames) {
    const std::pair<ConnectorShape, const char*> names[] = {
        {ConnectorShape::Rectangular, "Rectangular"},
        {ConnectorShape::Circular, "Circular"},
        {ConnectorShape::Oval, "Oval"},
        {ConnectorShape::UShape, "UShape"},
    };
    for (const auto& [shape, name] : names) {
        EXPECT_EQ(MEPElem::ShapeToString(shape), QZ::UniString(name));
    }
}

TEST(ConnectorEnumsTest, ConnectorClassesMapToTheHostsDomainsAndBack) {
    const std::pair<ConnectorClass, MEPDomain> pairs[] = {
        {ConnectorClass::Duct, MEPDomain::Duct},
        {ConnectorClass::Pipe, MEPDomain::Pipe},
        {ConnectorClass::CableCarrier, MEPDomain::CableCarrier},
    };
    for (const auto& [connectorClass, domain] : pairs) {
        EXPECT_EQ(MEPElem::ClassToDomain(connectorClass), domain);
        EXPECT_EQ(MEPElem::DomainToClass(domain), connectorClass);
    }
    // The pairs above would still pass if the domains were renumbered; this line holds the number
    // itself.
    EXPECT_EQ(static_cast<int>(MEPElem::ClassToDomain(ConnectorClass::CableCarrier)), 4);
    // A class outside the three gives None with no report expected, while the way back from None,
    // below, reports a precondition.
    EXPECT_EQ(MEPElem::ClassToDomain(static_cast<ConnectorClass>(0)), MEPDomain::None);

    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, "MEP domains");
    MEPElem::DomainToClass(MEPDomain::None);
}

TEST(ConnectorEnumsTest, AShapeIsOneSignedByteOnAChannel) {
    QZ::OChannel oc;
    ASSERT_EQ(QZ::Write(oc, ConnectorShape::UShape), QZ::NoError);
    ASSERT_EQ(oc.GetBytes().size(), 1u);
    EXPECT_EQ(oc.GetBytes()[0], 4);

    const UInt8 outOfRange[] = {0xFF};  // read as it stands, widened with its sign
    QZ::IChannel ic(outOfRange);
    ConnectorShape shape = ConnectorShape::Circular;
    // Reading does not check the range: the call succeeds with -1, so code that switches on a
    // shape read from a channel can meet a value that has no enumerator.
    EXPECT_EQ(QZ::Read(ic, shape), QZ::NoError);
    EXPECT_EQ(static_cast<int>(shape), -1);
}
