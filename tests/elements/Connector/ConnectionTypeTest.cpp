/*
 * Checks connection types against a table written out by hand, then sends a pipe flange through
 * the three stored forms: binary channel, XML and object state. ExpectSameFields compares field by
 * field, because equality looks at the GUID alone and would let a lost name or style pass. The
 * round trips read into objects that begin with other values, so that a field skipped by the
 * reading shows up as a difference. The failing reads pin both the error code and the text of the
 * report.
 */
#include <gtest/gtest.h>

#include "Connector/ConnectionType.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "Support/Host/ExpectedReports.hpp"

using MEPElem::ConnectionStyle;
using MEPElem::ConnectionType;
using MEPElem::ConnectorClass;

namespace {

struct CatalogueEntry {
    const char* guid;
    const char* name;  ///< From the module's strings file.
    ConnectionStyle style;
    ConnectorClass connectorClass;
};

// The order counts, since the tests reach the entries by index. A name is no key: "Flange" and
// "Slip joint" both occur twice, for different connector classes, and the GUID tells them apart.
const CatalogueEntry Catalogue[] = {
    {"{51E5E5B4-48F3-4E61-958F-DF9D168056B0}", "Flange", ConnectionStyle::WithConnector,
     ConnectorClass::Duct},
    {"{179FC42C-A611-4465-9DF4-9926B7C64A8E}", "Slip joint", ConnectionStyle::Plain, ConnectorClass::Duct},
    {"{6673ACFC-285D-4CE0-8F7B-07AF1318B092}", "Flange", ConnectionStyle::WithConnector,
     ConnectorClass::Pipe},
    {"{B58525F9-A8D8-454D-A768-BF66DE95BC32}", "Push-fit joint", ConnectionStyle::Plain,
     ConnectorClass::Pipe},
    {"{81BB1508-D83E-4135-B070-0A5A77E5D5B3}", "Slip joint", ConnectionStyle::Plain,
     ConnectorClass::CableCarrier},
};

const ConnectionType PipeFlange(QZ::Guid("{6673ACFC-285D-4CE0-8F7B-07AF1318B092}"), "Flange",
                                ConnectionStyle::WithConnector, ConnectorClass::Pipe);

void ExpectSameFields(const ConnectionType& actual, const ConnectionType& expected) {
    EXPECT_EQ(actual.GetGuid(), expected.GetGuid());
    EXPECT_EQ(actual.GetName(), expected.GetName());
    EXPECT_EQ(actual.GetStyle(), expected.GetStyle());
    EXPECT_EQ(actual.GetConnectorClass(), expected.GetConnectorClass());
}

}  // namespace

TEST(ConnectionTypeTest, TheCatalogueHoldsTheFiveTypesInOrder) {
    const QZ::Array<ConnectionType>& catalogue = ConnectionType::GetAvailableConnectionTypes();
    // Has to stop the test on a mismatch, because the loop indexes Catalogue up to
    // catalogue.size() and a longer list would run past its end.
    ASSERT_EQ(catalogue.size(), std::size(Catalogue));
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        SCOPED_TRACE(i);
        const CatalogueEntry& entry = Catalogue[i];
        ExpectSameFields(catalogue[i],
                         ConnectionType(QZ::Guid(entry.guid), entry.name, entry.style, entry.connectorClass));
    }
    // Comparing addresses shows that a second call returns the same array, so a reference to one
    // of its elements can be kept, as the next test does.
    EXPECT_EQ(&catalogue, &ConnectionType::GetAvailableConnectionTypes());
    EXPECT_EQ(ConnectionType::Find(QZ::Guid(Catalogue[3].guid))->GetName(), QZ::UniString("Push-fit joint"));
    // An unknown GUID gives an empty optional, so the result may be dereferenced only for a GUID
    // known to be in the catalogue.
    EXPECT_FALSE(ConnectionType::Find(QZ::Guid::Generate()).has_value());
}

TEST(ConnectionTypeTest, EqualityComparesTheGuidAlone) {
    const ConnectionType& ductSlip = ConnectionType::GetAvailableConnectionTypes()[1];
    // Shares nothing but the GUID with the duct slip joint. With PipeFlange it shares style and
    // class but not the GUID, and is unequal to it.
    const ConnectionType renamed(ductSlip.GetGuid(), "other", ConnectionStyle::WithConnector,
                                 ConnectorClass::Pipe);
    EXPECT_EQ(renamed, ductSlip);
    EXPECT_NE(renamed, PipeFlange);
}

TEST(ConnectionTypeTest, TheBinaryFormRoundTrips) {
    for (const ConnectionType& original : {PipeFlange, ConnectionType()}) {
        QZ::OChannel oc;
        ASSERT_EQ(original.Write(oc), QZ::NoError);
        QZ::IChannel ic(oc.GetBytes());
        // The stale style is the same as PipeFlange's, so it is the pass with the default type,
        // whose style is Plain, that proves the style is read.
        ConnectionType read(QZ::Guid::Generate(), "stale", ConnectionStyle::WithConnector,
                            ConnectorClass::CableCarrier);
        ASSERT_EQ(read.Read(ic), QZ::NoError);
        ExpectSameFields(read, original);
    }
    const ConnectionType defaults;
    EXPECT_TRUE(defaults.GetGuid().IsNull());
    EXPECT_EQ(defaults.GetStyle(), ConnectionStyle::Plain);
    EXPECT_EQ(defaults.GetConnectorClass(), ConnectorClass::Duct);
}

TEST(ConnectionTypeTest, ATruncatedRecordNamesTheValueThatIsMissingAndKeepsWhatWasRead) {
    QZ::OChannel oc;
    {
        // A frame that ends after the GUID.
        const QZ::OutputFrame frame(oc, &ConnectionType::classInfo);
        oc.Write(PipeFlange.GetGuid());
    }
    // The inner scope has ended here, so the frame's destructor has run before the bytes are
    // taken.
    QZ::IChannel ic(oc.GetBytes());
    ConnectionType read;
    // The report quotes the expression that failed, which shows that the GUID was read and that
    // the name was the first value missing.
    const Testing::ExpectedReports expected(QZ::Report::Kind::Warning, "name.Read (ic)");
    EXPECT_EQ(read.Read(ic), QZ::ErrorCode::ReadFailed);
    EXPECT_EQ(read.GetGuid(), PipeFlange.GetGuid());
}

TEST(ConnectionTypeTest, TheXmlFormRoundTrips) {
    QZ::XMLOChannel outXML;
    ASSERT_EQ(PipeFlange.WriteXML(outXML), QZ::NoError);
    const std::string document(outXML.GetText());
    EXPECT_NE(document.find("<ConnectorGUID>"), std::string::npos) << document;

    QZ::XMLIChannel inXML(document);
    ConnectionType read;
    ASSERT_EQ(read.ReadXML(inXML), QZ::NoError) << inXML.GetErrorStatus().GetMessage();
    ExpectSameFields(read, PipeFlange);
}

TEST(ConnectionTypeTest, TheObjectStateFormRoundTripsAndRefusesASecondType) {
    QZ::ObjectState os;
    ASSERT_EQ(PipeFlange.Store(os), QZ::NoError);
    EXPECT_EQ(PipeFlange.Store(os), QZ::ErrorCode::BadParameter);
    // The refused second call has added nothing: the state still has the four keys of the first.
    EXPECT_EQ(os.GetKeys(), (QZ::Array<QZ::String>{"guid", "name", "style", "connectorClass"}));

    ConnectionType restored;
    ASSERT_EQ(restored.Restore(os), QZ::NoError);
    ExpectSameFields(restored, PipeFlange);

    // Restoring from an empty state stops at the first key, so the report is about the GUID.
    const Testing::ExpectedReports expected(QZ::Report::Kind::Warning, "os.Get (\"guid\", guid)");
    EXPECT_EQ(restored.Restore(QZ::ObjectState()), QZ::ErrorCode::Error);
}
