/*
 * Keeps the two stored fields that the shaped tables share, the shape and the client-created flag,
 * and carries the shape through XML and the stored fields through shared-project state. The values
 * are reached through static field descriptors, from which the class history is also built.
 * Shared-project state is read into a clone, and the fields are copied back only once that read
 * has succeeded.
 */
#include "IShapedPreferenceTable.hpp"

#include "Diagnostics.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "ModelElements/Markers.hpp"
#include "ObjectDatabase/DynamicObject.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "SharedProjects/IsolatedState.hpp"

namespace MEPPreferences {

using MEPElem::Warned;

namespace {

// WriteXML and ReadXML share these texts. With another text for the rectangular shape, files
// already written would read back as circular.
constexpr std::string_view XMLTag_Shape = "Shape";
constexpr std::string_view XMLValue_RectangularShape = "Rectangular";
constexpr std::string_view XMLValue_CircularShape = "Circular";

// Runs while dynamicClass is being initialized, so both fields must be constructed by then.
// Statics of one source file are initialized in the order of their definitions, and the fields
// stand above the class.
ODB::ClassHistory BuildHistory() {
    ODB::ClassHistory history = MEPElem::RegisterEmptyClassHistory();
    MEPElem::AddFieldToClassHistory(history, IShapedPreferenceTable::mShape);
    MEPElem::AddFieldToClassHistory(history, IShapedPreferenceTable::mIsClientCreated);
    return history;
}

}  // namespace

const ODB::InternalField<PreferenceTableShape, 0> IShapedPreferenceTable::mShape(
    ODB::Field<PreferenceTableShape, 0>("shape", PreferenceTableShape::Rectangular));
const ODB::InternalField<bool, 0> IShapedPreferenceTable::mIsClientCreated(
    ODB::Field<bool, 0>("isClientCreated", false));

ODB::DynamicClass IShapedPreferenceTable::dynamicClass(
    "MEPPreferences::IShapedPreferenceTable",
    {QZ::Guid("{A4628212-BFCF-4ED6-B182-D141228A670D}"), JZ::Object::GetClassInfoStatic(),
     QZ::PropertyList{JZ::JZClass, JZ::ClientCreatableObject}, XQUtil::ClassSinceVQ28, BuildHistory()});

IShapedPreferenceTable::IShapedPreferenceTable(const ODB::DynamicClass* dynamicClass)
    : JZ::Object(dynamicClass) {}

IShapedPreferenceTable::IShapedPreferenceTable(const ODB::DynamicClass* dynamicClass,
                                               PreferenceTableShape shape)
    : JZ::Object(dynamicClass) {
    SetShape(shape);
}

IShapedPreferenceTable::IShapedPreferenceTable(const IShapedPreferenceTable& other) = default;
IShapedPreferenceTable& IShapedPreferenceTable::operator=(const IShapedPreferenceTable& other) = default;
IShapedPreferenceTable::~IShapedPreferenceTable() = default;

PreferenceTableShape IShapedPreferenceTable::GetShape() const {
    return GetField(mShape);
}

void IShapedPreferenceTable::SetShape(PreferenceTableShape shape) {
    SetField(mShape, shape);
}

bool IShapedPreferenceTable::IsClientCreated() const {
    return GetField(mIsClientCreated);
}

void IShapedPreferenceTable::SetClientCreated(bool clientCreated) {
    SetField(mIsClientCreated, clientCreated);
}

// Tables that differ only in the client-created flag are equal here.
bool IShapedPreferenceTable::IsEqual(const IShapedPreferenceTable& other) const {
    return GetShape() == other.GetShape();
}

QZ::ErrorCode IShapedPreferenceTable::WriteXML(QZ::XMLOChannel& ox) const {
    // Anything but Rectangular is written as Circular, the same split that ReadXML makes, so both
    // shapes survive a round trip.
    const std::string_view text =
        GetShape() == PreferenceTableShape::Rectangular ? XMLValue_RectangularShape : XMLValue_CircularShape;
    return Warned(ox.WriteXML(XMLTag_Shape, QZ::UniString(text)),
                  "ox.WriteXML (XMLTag_Shape, GetShape () == PreferenceTableShape::Rectangular ? "
                  "XMLValue_RectangularShape : XMLValue_CircularShape)");
}

QZ::ErrorCode IShapedPreferenceTable::ReadXML(QZ::XMLIChannel& ix) {
    QZ::UniString shape;
    const QZ::ErrorCode code = Warned(ix.ReadXML(XMLTag_Shape, shape), "ix.ReadXML (XMLTag_Shape, shape)");
    // The shape is set only after a good read; on failure the table keeps the one it had.
    if (QZ::Failed(code)) {
        return code;
    }
    // Only the exact text names the rectangular shape: files of other writers spell the circular one freely.
    SetShape(shape == QZ::UniString(XMLValue_RectangularShape) ? PreferenceTableShape::Rectangular
                                                               : PreferenceTableShape::Circular);
    return QZ::NoError;
}

QZ::ErrorCode IShapedPreferenceTable::ReadJZIsolatedState(QZ::IChannel& ic) {
    // The state is read into a copy first, in the shared-project layer's own form, so that a state cut short
    // changes nothing here.
    QZ::Owner<QZ::Object> made = Clone();
    // Tested before release(): after that call the owner no longer holds the clone, and a failed
    // cast would leave an object that nobody deletes.
    if (!QZ::Assert(dynamic_cast<ODB::DynamicObject*>(made.get()) != nullptr, "copy != nullptr")) {
        return QZ::ErrorCode::Error;
    }
    // The reference takes over the hold.
    const ODB::Ref<ODB::DynamicObject> received =
        ODB::Adopt(dynamic_cast<ODB::DynamicObject*>(made.release()));
    ODB::DynamicObject* copy = received.Get();
    if (QZ::Failed(Warned(JZ::ReadIsolatedState(*copy, ic), "JZ::ReadIsolatedState (*copy, ic)"))) {
        return ic.GetStatus();
    }
    for (const ODB::DynamicClass::SchemaField& field : GetDynamicClass()->GetSchema()) {
        // Fields of other kinds keep the values they have in this table.
        if (field.kind == ODB::DynamicClass::FieldKind::Stored) {
            SetFieldValue(field.name, received->GetFieldValue(field.name));
        }
    }
    // Comes after the loop, which may copy the flag as one of the stored fields and would then
    // overwrite this value.
    SetClientCreated(false);
    return ic.GetStatus();
}

}  // namespace MEPPreferences
