/*
 * Keeps add-on texts in one persistent object per model element, as an array of GUIDs and an array
 * of texts matched by index. Set creates and connects that object on first use, Get only looks it
 * up, and Clear deletes it whole. Because an entry is split over both fields, anything that
 * changes one array must change the other in step.
 */
#include "ModelElements/AddOnData.hpp"

#include <algorithm>

#include "ModelElements/Markers.hpp"
#include "ModelElements/ModelElement.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/Database.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace XQElem {

namespace {

const ODB::InternalField<QZ::Array<QZ::Guid>, 0> addOnsField("addOns", {});
/// Parallel to addOns.
const ODB::InternalField<QZ::Array<QZ::UniString>, 0> textsField("texts", {});

// The element is the left side and so owns the data object.
const ODB::Association11<ModelElement, AddOnData> addOnDataOfElement(
    QZ::Guid("{0F6C3B84-2E9D-4A51-9C73-B5E8D1A4F260}"), ModelElement::dynamicClass, AddOnData::dynamicClass,
    {ODB::Persistency::Persistent, ODB::Ownership::LeftOwnsRight, XQUtil::SinceVQ27});

}  // namespace

ODB::DynamicClass AddOnData::dynamicClass(
    "XQElem::AddOnData",
    {QZ::Guid("{94E2A7D1-0C6B-4F38-8D5A-E1B7C3F92046}"), JZ::Object::GetDynamicClassStatic(),
     QZ::Constructor{&QZ::Construct<AddOnData>}, XQUtil::ClassSinceVQ27, JZ::JZClass,
     ODB::ClassHistory() + ODB::MakeAddFieldOperation(addOnsField) + ODB::MakeAddFieldOperation(textsField)});

AddOnData::AddOnData() : JZ::Object(&dynamicClass) {}

AddOnData::AddOnData(const AddOnData& other) = default;

AddOnData::~AddOnData() = default;

void AddOnData::Set(const ODB::Ref<ModelElement>& element, const QZ::Guid& addOn, const QZ::UniString& data) {
    if (element.IsNull()) {
        return;
    }
    ODB::Ref<AddOnData> object = addOnDataOfElement.GetRight(element);
    if (object.IsNull()) {
        object = ODB::New<AddOnData>();
        addOnDataOfElement.Connect(element, object);
        // The data takes its id from the element's id space; when the element has none, no id is
        // generated here.
        if (element->GetIdSpace() != nullptr) {
            object.GenerateId(element->GetIdSpace());
        }
    }
    QZ::Array<QZ::Guid> addOns = object->GetField(addOnsField);
    QZ::Array<QZ::UniString> texts = object->GetField(textsField);
    // Evens out the lengths before the search, so that an index found in addOns is valid in texts
    // and both push_back calls land on the same index. With 3 GUIDs and 2 texts, an empty third
    // text is added first.
    texts.resize(addOns.size());
    const auto found = std::ranges::find(addOns, addOn);
    if (found == addOns.end()) {
        addOns.push_back(addOn);
        texts.push_back(data);
    } else {
        texts[static_cast<std::size_t>(found - addOns.begin())] = data;
    }
    object->SetField(addOnsField, addOns);
    object->SetField(textsField, texts);
}

QZ::Optional<QZ::UniString> AddOnData::Get(const ODB::ConstRef<ModelElement>& element,
                                           const QZ::Guid& addOn) {
    const ODB::ConstRef<AddOnData> object =
        element.IsNull() ? ODB::ConstRef<AddOnData>() : addOnDataOfElement.GetRight(element);
    if (object.IsNull()) {
        return std::nullopt;
    }
    const QZ::Array<QZ::Guid>& addOns = object->GetField(addOnsField);
    const QZ::Array<QZ::UniString>& texts = object->GetField(textsField);
    // An unknown GUID gives an index equal to addOns.size(), which the first test below rejects.
    // The second test covers a texts array that is shorter than addOns.
    const auto index = static_cast<std::size_t>(std::ranges::find(addOns, addOn) - addOns.begin());
    if (index >= addOns.size() || index >= texts.size()) {
        return std::nullopt;
    }
    return texts[index];
}

void AddOnData::Clear(const ODB::Ref<ModelElement>& element) {
    if (!element.IsNull()) {
        addOnDataOfElement.GetRight(element).Delete();
    }
}

void AddOnData::ClearElemAndSubElemsAddOnData(const ODB::Ref<EDB::GeneralElem>& element) {
    if (element.IsNull()) {
        return;
    }
    // Everything the element owns, itself first: its sub-elements are among what it owns.
    for (const ODB::Ref<ODB::Object>& owned : ODB::Database::GetOwnedObjects(element)) {
        // Owned objects that are not model elements, such as the add-on data itself, become null
        // in the cast, and Clear ignores null.
        Clear(ODB::DynamicCast<ModelElement>(owned));
    }
}

}  // namespace XQElem
