/*
 * Holds the fixed catalogue of connection types and moves a single type to and from three stored
 * forms: a binary channel, XML and an object state. The catalogue is built once and searched by
 * GUID. Each reader and writer passes its steps as lambdas to FirstError, which reports the first
 * failure, so the order of the lambdas is the order of the stored values. Each reader has to
 * mirror its writer in order, names and integer width. The text given to Warned or get is what the
 * warning shows for a failing step.
 */
#include "Connector/ConnectionType.hpp"

#include <algorithm>

#include "Diagnostics.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ModuleFrame.hpp"
#include "Registration/ValueClassForms.hpp"

namespace MEPElem {

namespace {

/// The string resource with the names of the connection types.
constexpr int ConnectionTypeNames = 50000;

// The values are item numbers within the string resource, so they have to follow its order. Duct
// and pipe share the first name, duct and cable carrier share the second, and the third serves
// plain pipes alone.
enum NameItem { WithConnectorName = 1, PlainName = 2, PlainPipeName = 3 };

// Written into the class info, and its main part is what Read checks the stored version against.
constexpr QZ::ClassVersion CurrentVersion = QZ::ClassVersion::FromPacked(1);

}  // namespace

const QZ::ClassInfo ConnectionType::classInfo =
    BuildValueClassInfo("ConnectionType", QZ::Guid("{DECB413B-1801-459D-BE52-BCC22F4BB8EE}"), CurrentVersion);

ConnectionType::ConnectionType(const QZ::Guid& guid, const QZ::UniString& name, ConnectionStyle style,
                               ConnectorClass connectorClass)
    : guid(guid), name(name), style(style), connectorClass(connectorClass) {}

ConnectionType::~ConnectionType() = default;

// A function-local static is constructed on the first call, and the language makes that safe
// across threads. The names are fetched at that moment and stay the same for later calls, so the
// first call must come when the string resources can be read.
const QZ::Array<ConnectionType>& ConnectionType::GetAvailableConnectionTypes() {
    // Parts and settings refer to these entries by GUID, so a changed GUID would cut them off from
    // their entry. Cable carriers have a plain entry only.
    static const QZ::Array<ConnectionType> catalogue{
        {QZ::Guid("{51E5E5B4-48F3-4E61-958F-DF9D168056B0}"),
         GetResStr(ConnectionTypeNames, WithConnectorName), ConnectionStyle::WithConnector,
         ConnectorClass::Duct},
        {QZ::Guid("{179FC42C-A611-4465-9DF4-9926B7C64A8E}"), GetResStr(ConnectionTypeNames, PlainName),
         ConnectionStyle::Plain, ConnectorClass::Duct},
        {QZ::Guid("{6673ACFC-285D-4CE0-8F7B-07AF1318B092}"),
         GetResStr(ConnectionTypeNames, WithConnectorName), ConnectionStyle::WithConnector,
         ConnectorClass::Pipe},
        {QZ::Guid("{B58525F9-A8D8-454D-A768-BF66DE95BC32}"), GetResStr(ConnectionTypeNames, PlainPipeName),
         ConnectionStyle::Plain, ConnectorClass::Pipe},
        {QZ::Guid("{81BB1508-D83E-4135-B070-0A5A77E5D5B3}"), GetResStr(ConnectionTypeNames, PlainName),
         ConnectionStyle::Plain, ConnectorClass::CableCarrier},
    };
    return catalogue;
}

QZ::Optional<ConnectionType> ConnectionType::Find(const QZ::Guid& guid) {
    const QZ::Array<ConnectionType>& catalogue = GetAvailableConnectionTypes();
    // Compares the guid member of each entry, from front to back. Names would not do as a key,
    // since two of them occur twice.
    const auto found = std::ranges::find(catalogue, guid, &ConnectionType::guid);
    // The result holds a copy, so changing it leaves the shared catalogue as it is.
    return found != catalogue.end() ? QZ::Optional<ConnectionType>(*found) : std::nullopt;
}

// Both enums are written as 16-bit integers here, whereas the XML and object-state forms use 32
// bits.
QZ::ErrorCode ConnectionType::Write(QZ::OChannel& oc) const {
    // Opened before the first value and closed by its destructor on return, so the values lie
    // inside the frame.
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::FirstError(
        [&] { return Warned(oc.Write(guid), "oc.Write (guid)"); },
        [&] { return Warned(oc.Write(name), "name.Write (oc)"); },
        [&] { return Warned(oc.WriteEnum<Int16>(style), "oc.WriteEnum<Int16> (style)"); },
        [&] { return Warned(oc.WriteEnum<Int16>(connectorClass), "oc.WriteEnum<Int16> (connectorClass)"); });
}

QZ::ErrorCode ConnectionType::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    // The frame status and the version come first, so a bad frame or a refused version leaves the
    // members untouched. After that the order is that of Write: GUID, name, style, class.
    return QZ::FirstError(
        [&] { return Warned(frame.GetStatus(), "frame.GetStatus ()"); },
        [&] { return CheckVersion(frame, CurrentVersion.main); },
        [&] { return Warned(ic.Read(guid), "ic.Read (guid)"); },
        [&] { return Warned(ic.Read(name), "name.Read (ic)"); },
        [&] { return Warned(ic.ReadEnum<Int16>(style), "ic.ReadEnum<Int16> (style)"); },
        [&] { return Warned(ic.ReadEnum<Int16>(connectorClass), "ic.ReadEnum<Int16> (connectorClass)"); });
}

QZ::ErrorCode ConnectionType::WriteXML(QZ::XMLOChannel& outXML) const {
    const QZ::XMLTag tag(outXML, "ConnectionType");
    // The enums travel as plain numbers: WithConnector is stored as 2 and CableCarrier as 3.
    // Renumbering an enumerator would therefore change the meaning of stored files.
    const auto styleAsInt = static_cast<Int32>(style);
    const auto connectorClassAsInt = static_cast<Int32>(connectorClass);
    return QZ::FirstError(
        [&] {
            return Warned(outXML.WriteXML("ConnectorGUID", guid),
                          "outXML.WriteXML (\"ConnectorGUID\", guid)");
        },
        [&] {
            return Warned(outXML.WriteXML("ConnectorName", name),
                          "outXML.WriteXML (\"ConnectorName\", name)");
        },
        [&] {
            return Warned(outXML.WriteXML("ConnectorStyle", styleAsInt),
                          "outXML.WriteXML (\"ConnectorStyle\", styleAsInt)");
        },
        [&] {
            return Warned(outXML.WriteXML("ConnectorClass", connectorClassAsInt),
                          "outXML.WriteXML (\"ConnectorClass\", connectorClassAsInt)");
        });
}

QZ::ErrorCode ConnectionType::ReadXML(QZ::XMLIChannel& inXML) {
    const QZ::XMLITag tag(inXML, "ConnectionType");
    // The enums are read through integers of the width that WriteXML uses and are converted only
    // after a successful read.
    Int32 styleAsInt = 0;
    Int32 connectorClassAsInt = 0;
    return QZ::FirstError(
        [&] {
            return Warned(inXML.ReadXML("ConnectorGUID", guid), "inXML.ReadXML (\"ConnectorGUID\", guid)");
        },
        [&] {
            return Warned(inXML.ReadXML("ConnectorName", name), "inXML.ReadXML (\"ConnectorName\", name)");
        },
        [&] {
            const QZ::ErrorCode code = Warned(inXML.ReadXML("ConnectorStyle", styleAsInt),
                                              "inXML.ReadXML (\"ConnectorStyle\", styleAsInt)");
            // On failure the member keeps its earlier value; without this test the 0 from the
            // initialiser would turn it into Unknown.
            style = QZ::Failed(code) ? style : static_cast<ConnectionStyle>(styleAsInt);
            return code;
        },
        [&] {
            const QZ::ErrorCode code = Warned(inXML.ReadXML("ConnectorClass", connectorClassAsInt),
                                              "inXML.ReadXML (\"ConnectorClass\", connectorClassAsInt)");
            // Here a failure must not let the 0 through either, as 0 is no ConnectorClass at all.
            connectorClass =
                QZ::Failed(code) ? connectorClass : static_cast<ConnectorClass>(connectorClassAsInt);
            return code;
        });
}

QZ::ErrorCode ConnectionType::Store(QZ::ObjectState& os) const {
    // The "guid" key stands for the whole type. Testing it before the first Add means a refused
    // call leaves the state unchanged. As the keys carry no prefix, one state has room for one
    // connection type.
    if (os.Contains("guid")) {
        return QZ::ErrorCode::BadParameter;
    }
    return QZ::FirstError(
        [&] { return Warned(os.Add("guid", guid), "os.Add (\"guid\", guid)"); },
        [&] { return Warned(os.Add("name", name), "os.Add (\"name\", name)"); },
        [&] { return Warned(os.Add("style", static_cast<Int32>(style)), "os.Add (\"style\", style)"); },
        [&] {
            return Warned(os.Add("connectorClass", static_cast<Int32>(connectorClass)),
                          "os.Add (\"connectorClass\", connectorClass)");
        });
}

QZ::ErrorCode ConnectionType::Restore(const QZ::ObjectState& os) {
    // Does one lookup with its warning. The default argument for the location is evaluated where
    // get is called, so the warning points at the failing step and not at this helper.
    const auto get = [&](std::string_view key, auto& value, std::string_view expression,
                         const std::source_location& where = std::source_location::current()) {
        if (QZ::Failed(os.Get(key, value))) {
            QZ::Warn(expression, where);
            // Whatever code Get returned, the caller sees the general Error.
            return QZ::ErrorCode::Error;
        }
        return QZ::NoError;
    };
    Int32 styleAsInt = 0;
    Int32 connectorClassAsInt = 0;
    return QZ::FirstError(
        [&] { return get("guid", guid, "os.Get (\"guid\", guid)"); },
        [&] { return get("name", name, "os.Get (\"name\", name)"); },
        [&] {
            const QZ::ErrorCode code = get("style", styleAsInt, "os.Get (\"style\", style)");
            // A missing key leaves the style as it was, as in ReadXML.
            style = QZ::Failed(code) ? style : static_cast<ConnectionStyle>(styleAsInt);
            return code;
        },
        [&] {
            const QZ::ErrorCode code =
                get("connectorClass", connectorClassAsInt, "os.Get (\"connectorClass\", connectorClass)");
            connectorClass =
                QZ::Failed(code) ? connectorClass : static_cast<ConnectorClass>(connectorClassAsInt);
            return code;
        });
}

}  // namespace MEPElem
