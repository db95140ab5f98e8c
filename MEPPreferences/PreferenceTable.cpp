/*
 * Implements the named table that owns the shaped tables, and its XML form. The name and the
 * client-created flag are stored fields, while the shaped tables hang on a one-to-many association
 * that the look-up, connect and disconnect methods go through. WriteXML writes the name, the GUID
 * and then each shaped table. ReadXML expects the same order and picks the class of each shaped
 * table from its element name, using a fixed list of kinds. The static definitions depend on their
 * order: fields first, then the class record, then the association.
 */
#include "PreferenceTable.hpp"

#include <functional>

#include "Diagnostics.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "ShapedPreferenceTableT.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "SharedProjects/IsolatedState.hpp"

namespace MEPPreferences {

namespace {

// Shared by WriteXML and ReadXML, which must agree on them for a written table to be readable.
constexpr std::string_view XMLTag_PreferenceTable = "PreferenceTable";
constexpr std::string_view XMLTag_Name = "Name";
constexpr std::string_view XMLTag_Guid = "Guid";

// Called while dynamicClass is being initialized and reads both fields, so their definitions have
// to stay above that of the class.
ODB::ClassHistory PreferenceTableHistory() {
    ODB::ClassHistory history = MEPElem::RegisterEmptyClassHistory();
    MEPElem::AddFieldToClassHistory(history, PreferenceTable::mName);
    MEPElem::AddFieldToClassHistory(history, PreferenceTable::mIsClientCreated);
    return history;
}

/// A shaped table that reads the element of that name; the classes in the order the reader tries them. The
/// deprecated rows are not among them: their tables are never read.
struct ShapedTableKind {
    // Compared with the element name exactly; the first kind that matches is taken, so two kinds
    // with one tag would hide the later one.
    std::string_view (*tag)();
    // Creates a new, unconnected table on each call; nothing is created for kinds that do not
    // match.
    ODB::Ref<IShapedPreferenceTable> (*make)();
};

// Takes the tag and the factory from the same row type, so an element name cannot be paired with a
// table of another kind. The lambda captures nothing, which is what lets it convert to a plain
// function pointer.
template <class Entry>
ShapedTableKind KindOf() {
    return {&ShapedPreferenceTable<Entry>::GetXMLTag,
            [] { return ODB::Ref<IShapedPreferenceTable>(ODB::New<ShapedPreferenceTable<Entry>>()); }};
}

// Built on the first call and then kept. A new row type becomes readable only once it is added
// here; without that, ReadXML rejects its element.
const QZ::Array<ShapedTableKind>& ReadableKinds() {
    static const QZ::Array<ShapedTableKind> kinds = {
        KindOf<SimpleTableEntry>(),           KindOf<DuctCircularSegmentDNTableEntry>(),
        KindOf<DuctElbowDNTableEntry>(),      KindOf<DuctBranchDNTableEntry>(),
        KindOf<DuctTransitionDNTableEntry>(), KindOf<PipeSegmentDNTableEntry>(),
        KindOf<PipeElbowDNTableEntry>(),      KindOf<PipeBranchDNTableEntry>(),
        KindOf<PipeTransitionDNTableEntry>(),
    };
    return kinds;
}

ODB::Ref<IShapedPreferenceTable> MakeShapedTable(const QZ::UniString& elementName) {
    for (const ShapedTableKind& kind : ReadableKinds()) {
        if (elementName.ToUtf8() == kind.tag()) {
            return kind.make();
        }
    }
    // A null reference stands for an unknown element name; ReadXML turns it into an error.
    return {};
}

}  // namespace

const ODB::InternalField<QZ::UniString, 0> PreferenceTable::mName("preferenceTableName", QZ::UniString());
const ODB::InternalField<bool, 0> PreferenceTable::mIsClientCreated("preferenceTableIsClientCreated", false);

ODB::DynamicClass PreferenceTable::dynamicClass("MEPPreferences::PreferenceTable",
                                                {QZ::Guid("{C3008667-0DA6-4E90-B563-ECBCEED4F812}"),
                                                 QZ::Constructor{ConstructorFunction},
                                                 &JZ::Object::dynamicClass,
                                                 QZ::PropertyList{JZ::JZClass, JZ::ClientCreatableObject},
                                                 XQUtil::ClassSinceVQ27, PreferenceTableHistory()});

namespace {

// The table is the left side and the shaped table the right one, which is why the methods below
// ask GetLeft for the owner and DisconnectRight to free a single shaped table.
const ODB::Association1N<PreferenceTable, IShapedPreferenceTable> shapedTablesAssoc(
    QZ::Guid("{87EEC529-C015-4563-9947-D9DB0DBE701A}"), PreferenceTable::dynamicClass,
    IShapedPreferenceTable::dynamicClass,
    {ODB::Ownership::LeftOwnsRight, ODB::Dependency::LeftIsTold, ODB::PersistentNavigation(2),
     ODB::OwnerUserPropagation(2), JZ::RightLockPropagation, JZ::RightResolvableObjectSetPropagation,
     XQUtil::SinceVQ28});

}  // namespace

PreferenceTable::PreferenceTable() : JZ::Object(&dynamicClass) {}

// Delegates first, so that the base object is complete before the name field is set.
PreferenceTable::PreferenceTable(const QZ::UniString& name) : PreferenceTable() {
    SetName(name);
}

PreferenceTable::PreferenceTable(const PreferenceTable& other) = default;
PreferenceTable& PreferenceTable::operator=(const PreferenceTable& other) = default;
PreferenceTable::~PreferenceTable() = default;

// Handed to the class record above, which lets the database create a table from its class alone.
QZ::Owner<QZ::Object> PreferenceTable::ConstructorFunction() {
    return QZ::Construct<PreferenceTable>();
}

const QZ::UniString& PreferenceTable::GetName() const {
    return GetField(mName);
}

void PreferenceTable::SetName(const QZ::UniString& name) {
    SetField(mName, name);
}

bool PreferenceTable::IsClientCreated() const {
    return GetField(mIsClientCreated);
}

void PreferenceTable::SetClientCreated(bool clientCreated) {
    SetField(mIsClientCreated, clientCreated);
}

QZ::ErrorCode PreferenceTable::ReadJZIsolatedState(QZ::IChannel& ic) {
    // The result is held back so that the flag is cleared whether or not the read succeeded.
    // Clearing comes second because the state read may contain the flag itself.
    const QZ::ErrorCode result = JZ::ReadIsolatedState(*this, ic);
    SetClientCreated(false);
    return result;
}

bool PreferenceTable::operator==(const PreferenceTable& other) const {
    if (GetName() != other.GetName()) {
        return false;
    }
    // The look-up is static and takes references, so both objects are wrapped.
    const ODB::ConstRef<PreferenceTable> self(this);
    const ODB::ConstRef<PreferenceTable> that(&other);
    for (const PreferenceTableShape shape :
         {PreferenceTableShape::Circular, PreferenceTableShape::Rectangular}) {
        const ODB::ConstRef<IShapedPreferenceTable> mine = GetShapedPreferenceTable(self, shape);
        const ODB::ConstRef<IShapedPreferenceTable> theirs = GetShapedPreferenceTable(that, shape);
        // One missing side makes the tables unequal, and two missing sides skip the comparison, so
        // no null reference is dereferenced. With both present, the comparison ends in the virtual
        // IsEqual, where the shaped tables also compare their rows.
        if (mine.IsNull() != theirs.IsNull() || (!mine.IsNull() && *mine != *theirs)) {
            return false;
        }
    }
    return true;
}

ODB::ConstRef<IShapedPreferenceTable> PreferenceTable::GetShapedPreferenceTable(
    const ODB::ConstRef<PreferenceTable>& table, PreferenceTableShape shape) {
    // Walks the links in association order, so with two tables of one shape the later one is not
    // found here.
    for (const ODB::ConstRef<IShapedPreferenceTable>& shaped : shapedTablesAssoc(table)) {
        if (shaped->GetShape() == shape) {
            return shaped;
        }
    }
    return {};
}

ODB::Ref<IShapedPreferenceTable> PreferenceTable::GetShapedPreferenceTable(
    const ODB::Ref<PreferenceTable>& table, PreferenceTableShape shape) {
    // The explicit ConstRef selects the const overload; passing the table as it is would call this
    // method again without end. The cast only gives back the write access that the caller's own
    // reference had.
    return ODB::ConstCast(GetShapedPreferenceTable(ODB::ConstRef<PreferenceTable>(table), shape));
}

ODB::ConstRefList<IShapedPreferenceTable> PreferenceTable::GetShapedPreferenceTables(
    const ODB::ConstRef<PreferenceTable>& table) {
    return shapedTablesAssoc(table);
}

ODB::RefList<IShapedPreferenceTable> PreferenceTable::GetShapedPreferenceTables(
    const ODB::Ref<PreferenceTable>& table) {
    return shapedTablesAssoc(table);
}

ODB::Ref<PreferenceTable> PreferenceTable::GetPreferenceTable(
    const ODB::Ref<IShapedPreferenceTable>& shapedTable) {
    return shapedTablesAssoc.GetLeft(shapedTable);
}

ODB::ConstRef<PreferenceTable> PreferenceTable::GetPreferenceTable(
    const ODB::ConstRef<IShapedPreferenceTable>& shapedTable) {
    return shapedTablesAssoc.GetLeft(shapedTable);
}

// The shape is not compared with that of tables already connected; callers keep to one table per
// shape.
QZ::ErrorCode PreferenceTable::Connect(const ODB::Ref<PreferenceTable>& table,
                                       const ODB::Ref<IShapedPreferenceTable>& shapedTable) {
    return shapedTablesAssoc.Connect(table, shapedTable);
}

QZ::ErrorCode PreferenceTable::Disconnect(const ODB::Ref<IShapedPreferenceTable>& shapedTable) {
    return shapedTablesAssoc.DisconnectRight(shapedTable);
}

QZ::ErrorCode PreferenceTable::Disconnect(const ODB::Ref<PreferenceTable>& table) {
    return shapedTablesAssoc.DisconnectLeft(table);
}

QZ::Guid PreferenceTable::GetShapedPreferenceTableContainerAssociationGuid() {
    return shapedTablesAssoc.GetId().ToGuid();
}

const ODB::Association1N<PreferenceTable, IShapedPreferenceTable>&
PreferenceTable::GetShapedTablesAssociation() {
    return shapedTablesAssoc;
}

QZ::ErrorCode PreferenceTable::WriteXML(QZ::XMLOChannel& ox) const {
    QZ::ErrorCode code = QZ::NoError;
    {
        const QZ::XMLTag tag(ox, XMLTag_PreferenceTable);
        code = [&] {
            if (QZ::Failed(tag.GetStatus())) {
                return MEPElem::Warned(tag.GetStatus(), "ox.WriteStartElement (\"PreferenceTable\")");
            }
            // Name comes before Guid because ReadXML asks for them in this order.
            if (const QZ::ErrorCode failed = ox.WriteXML(XMLTag_Name, GetName()); QZ::Failed(failed)) {
                return MEPElem::Warned(failed, "ox.WriteXML (\"Name\", GetName ())");
            }
            if (const QZ::ErrorCode failed = ox.WriteXML(XMLTag_Guid, GetId().ToGuid()); QZ::Failed(failed)) {
                return MEPElem::Warned(failed, "ox.WriteXML (\"Guid\", GetRef ().GetId ().ToGuid ())");
            }
            // A shaped table that cannot be written fails the table: an export without it would lose its
            // rows.
            for (const ODB::ConstRef<IShapedPreferenceTable>& shaped :
                 GetShapedPreferenceTables(ODB::ConstRef<PreferenceTable>(this))) {
                if (const QZ::ErrorCode failed = shaped->WriteXML(ox); QZ::Failed(failed)) {
                    return MEPElem::Warned(failed, "shapedPreferenceTableRef->WriteXML (ox)");
                }
            }
            return QZ::NoError;
        }();
    }
    // Closing the element may be what fails.
    return QZ::Failed(code) ? code : ox.GetStatus();
}

QZ::ErrorCode PreferenceTable::ReadXML(QZ::XMLIChannel& ix, ODB::IdSpace* idSpace) {
    QZ::UniString elementName;
    // Only looks ahead: the element itself is read below. If the caller has already opened it, the
    // next element is "Name", `enclosed` is false, and the closing tag is left to the caller.
    const bool enclosed = ix.GetNextToken(elementName) == QZ::XMLToken::StartElement &&
                          elementName.ToUtf8() == XMLTag_PreferenceTable;
    if (enclosed) {
        if (const QZ::ErrorCode code = ix.ReadStartElement(XMLTag_PreferenceTable); QZ::Failed(code)) {
            return MEPElem::Warned(code, "ix.ReadStartElement (\"PreferenceTable\")");
        }
    }
    // Read into a local, so that a failed read leaves the old name in place.
    QZ::UniString tableName;
    if (const QZ::ErrorCode code = ix.ReadXML(XMLTag_Name, tableName); QZ::Failed(code)) {
        return MEPElem::Warned(code, "ix.ReadXML (\"Name\", tableName)");
    }
    SetName(tableName);
    QZ::Guid guid;
    if (const QZ::ErrorCode code = ix.ReadXML(XMLTag_Guid, guid); QZ::Failed(code)) {
        return MEPElem::Warned(code, "ix.ReadXML (\"Guid\", guid)");
    }
    const ODB::Ref<PreferenceTable> self(this);
    // The stored GUID is taken only by a table that has no id yet, and only if it is free in the
    // space. If the same file is read twice into one space, the second table finds the GUID in use
    // and does not take it.
    if (!guid.IsNull() && idSpace != nullptr && !idSpace->Contains(guid) && !HasId()) {
        self.SetId(idSpace, guid);
    }
    // Stops at the first token that opens no element, normally the closing tag, so a table without
    // shaped tables is accepted. Each shaped table has to consume its whole element for the next
    // turn to start at its sibling.
    while (ix.GetNextToken(elementName) == QZ::XMLToken::StartElement) {
        const ODB::Ref<IShapedPreferenceTable> shaped = MakeShapedTable(elementName);
        if (!QZ::Assert(!shaped.IsNull(), "!shapedPreferenceTableRef.IsNull ()")) {
            return ix.Fail(QZ::ErrorCode::BadParameter, "The preference table \"" + tableName +
                                                            "\" holds an element \"" + elementName +
                                                            "\" that is no known size table.");
        }
        // Holds until the server's state arrives: ReadJZIsolatedState of the shaped table clears
        // the flag.
        shaped->SetClientCreated(true);
        // Comes before Connect, so a shaped table that fails to read never becomes part of this
        // table.
        if (const QZ::ErrorCode code = shaped->ReadXML(ix); QZ::Failed(code)) {
            return MEPElem::Warned(code, "shapedPreferenceTableRef()->ReadXML (ix)");
        }
        // Shaped tables get a new id here, unlike the table itself, which takes over the stored
        // one.
        if (idSpace != nullptr) {
            shaped.GenerateId(idSpace);
        }
        Connect(self, shaped);
    }
    if (enclosed) {
        if (const QZ::ErrorCode code = ix.ReadEndElement(XMLTag_PreferenceTable); QZ::Failed(code)) {
            return MEPElem::Warned(code, "ix.ReadEndElement (\"PreferenceTable\")");
        }
    }
    // A channel error may have ended the loop without a message of its own; the status passes it
    // on to the caller.
    return ix.GetStatus();
}

}  // namespace MEPPreferences
