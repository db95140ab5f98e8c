#include "ModelElements/OnStoryVisibilityObject.hpp"

#include <limits>

#include "ElementDatabase/Floor.hpp"
#include "ModelElements/Markers.hpp"
#include "ModelElements/ModelElement.hpp"
#include "ObjectDatabase/Association.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace XQElem {

namespace {

const ODB::InternalField<OnStoryVisibility, 0> manualRecordField("manualRecord", OnStoryVisibility());
/// A manual record was added once; it stays aside while the element is automatic.
const ODB::InternalField<bool, 0> hasManualRecordField("hasManualRecord", false);
const ODB::InternalField<bool, 0> isManualField("isManual", false);
const ODB::InternalField<bool, 0> hasCalculatedField("hasCalculated", false);
const ODB::InternalField<Int16, 0> calculatedHomeStoryField("calculatedHomeStory", 0);
const ODB::InternalField<double, 0> calculatedBottomField("calculatedBottom", 0.0);
const ODB::InternalField<double, 0> calculatedTopField("calculatedTop", 0.0);
const ODB::InternalField<double, 0> calculatedCoverTopField("calculatedCoverTop", 0.0);
const ODB::InternalField<bool, 0> calculatedUnlimitedTopField("calculatedUnlimitedTop", false);
const ODB::InternalField<Int16, 0> calculatedExtraBelowField("calculatedExtraStoriesBelow", 0);
const ODB::InternalField<Int16, 0> calculatedExtraAboveField("calculatedExtraStoriesAbove", 0);

const ODB::Association11<ModelElement, OnStoryVisibilityObject> visibilityOfElement(
    QZ::Guid("{A3D1E7C4-5B20-4F86-8E19-72C4B0D5F6A1}"), ModelElement::dynamicClass,
    OnStoryVisibilityObject::dynamicClass,
    {ODB::Persistency::Persistent, ODB::Ownership::LeftOwnsRight, XQUtil::SinceVQ27});

void Changed(const ODB::Ref<ModelElement>& element, bool signalChange) {
    if (signalChange) {
        element->SignalChange();
    }
}

}  // namespace

ODB::DynamicClass OnStoryVisibilityObject::dynamicClass(
    "XQElem::OnStoryVisibilityObject",
    {QZ::Guid("{5D8B2F61-9C3A-4E07-B1D4-8A6E3C2F0B57}"), JZ::Object::GetDynamicClassStatic(),
     QZ::Constructor{&QZ::Construct<OnStoryVisibilityObject>}, XQUtil::ClassSinceVQ27, JZ::JZClass,
     ODB::ClassHistory() + ODB::MakeAddFieldOperation(manualRecordField) +
         ODB::MakeAddFieldOperation(hasManualRecordField) + ODB::MakeAddFieldOperation(isManualField) +
         ODB::MakeAddFieldOperation(hasCalculatedField) +
         ODB::MakeAddFieldOperation(calculatedHomeStoryField) +
         ODB::MakeAddFieldOperation(calculatedBottomField) + ODB::MakeAddFieldOperation(calculatedTopField) +
         ODB::MakeAddFieldOperation(calculatedCoverTopField) +
         ODB::MakeAddFieldOperation(calculatedUnlimitedTopField) +
         ODB::MakeAddFieldOperation(calculatedExtraBelowField) +
         ODB::MakeAddFieldOperation(calculatedExtraAboveField)});

OnStoryVisibilityObject::OnStoryVisibilityObject() : JZ::Object(&dynamicClass) {}

OnStoryVisibilityObject::OnStoryVisibilityObject(const OnStoryVisibilityObject& other) = default;

OnStoryVisibilityObject::~OnStoryVisibilityObject() = default;

ODB::Ref<OnStoryVisibilityObject> OnStoryVisibilityObject::Get(const ODB::Ref<ModelElement>& element) {
    return element.IsNull() ? ODB::Ref<OnStoryVisibilityObject>() : visibilityOfElement.GetRight(element);
}

ODB::ConstRef<OnStoryVisibilityObject> OnStoryVisibilityObject::Get(
    const ODB::ConstRef<ModelElement>& element) {
    return element.IsNull() ? ODB::ConstRef<OnStoryVisibilityObject>()
                            : visibilityOfElement.GetRight(element);
}

ODB::Ref<OnStoryVisibilityObject> OnStoryVisibilityObject::GetOrCreate(
    const ODB::Ref<ModelElement>& element) {
    ODB::Ref<OnStoryVisibilityObject> object = Get(element);
    if (object.IsNull()) {
        object = ODB::New<OnStoryVisibilityObject>();
        visibilityOfElement.Connect(element, object);
        if (element->GetIdSpace() != nullptr) {
            object.GenerateId(element->GetIdSpace());
        }
    }
    return object;
}

void OnStoryVisibilityObject::AddCoreDataToModelElement(const ODB::Ref<ModelElement>& element,
                                                        bool showOnAllStoriesBelow,
                                                        bool showOnAllStoriesAbove, Int16 storiesBelow,
                                                        Int16 storiesAbove, bool showOnHomeStory,
                                                        bool signalChange) {
    if (element.IsNull()) {
        return;
    }
    const OnStoryVisibility record(showOnHomeStory, showOnAllStoriesBelow, showOnAllStoriesAbove,
                                   storiesBelow, storiesAbove);

    const ODB::Ref<OnStoryVisibilityObject> object = GetOrCreate(element);
    object->SetField(manualRecordField, record);
    object->SetField(hasManualRecordField, true);
    object->SetField(isManualField, true);
    object->SetField(hasCalculatedField, false);
    Changed(element, signalChange);
}

bool OnStoryVisibilityObject::HasCoreDataForModelElement(const ODB::ConstRef<ModelElement>& element,
                                                         bool /*signalChange*/) {
    const ODB::ConstRef<OnStoryVisibilityObject> object = Get(element);
    return !object.IsNull() && object->GetField(isManualField);
}

OnStoryVisibility OnStoryVisibilityObject::GetOnStoryVisibility(const ODB::ConstRef<ModelElement>& element,
                                                                bool /*signalChange*/) {
    const ODB::ConstRef<OnStoryVisibilityObject> object = Get(element);
    return object.IsNull() ? OnStoryVisibility() : object->GetField(manualRecordField);
}

void OnStoryVisibilityObject::AddCalculatedDataToModelElement(
    const ODB::Ref<ModelElement>& element, const ODB::ConstRef<EDB::Floor>& homeStory, double topLevel,
    double coverTopLevel, bool unlimitedTop, double bottomLevel, const EDB::FloorStructure* /*structure*/,
    bool signalChange, Int16 extraStoriesBelow, Int16 extraStoriesAbove) {
    if (element.IsNull()) {
        return;
    }
    const ODB::Ref<OnStoryVisibilityObject> object = GetOrCreate(element);
    object->SetField(hasCalculatedField, true);
    object->SetField(isManualField, false);
    object->SetField(calculatedHomeStoryField, homeStory.IsNull() ? Int16{0} : homeStory->GetNumber());
    object->SetField(calculatedBottomField, bottomLevel);
    object->SetField(calculatedTopField, topLevel);
    object->SetField(calculatedCoverTopField, coverTopLevel);
    object->SetField(calculatedUnlimitedTopField, unlimitedTop);
    object->SetField(calculatedExtraBelowField, extraStoriesBelow);
    object->SetField(calculatedExtraAboveField, extraStoriesAbove);
    Changed(element, signalChange);
}

bool OnStoryVisibilityObject::HasCalculatedDataForModelElement(const ODB::ConstRef<ModelElement>& element,
                                                               bool /*signalChange*/) {
    const ODB::ConstRef<OnStoryVisibilityObject> object = Get(element);
    return !object.IsNull() && object->GetField(hasCalculatedField);
}

QZ::Optional<OnStoryVisibilityObject::CalculatedData> OnStoryVisibilityObject::GetCalculatedData(
    const ODB::ConstRef<ModelElement>& element) {
    const ODB::ConstRef<OnStoryVisibilityObject> object = Get(element);
    if (object.IsNull() || !object->GetField(hasCalculatedField)) {
        return std::nullopt;
    }
    return CalculatedData{
        object->GetField(calculatedHomeStoryField),    object->GetField(calculatedBottomField),
        object->GetField(calculatedTopField),          object->GetField(calculatedCoverTopField),
        object->GetField(calculatedUnlimitedTopField), object->GetField(calculatedExtraBelowField),
        object->GetField(calculatedExtraAboveField)};
}

void OnStoryVisibilityObject::RemoveCalculatedDataFromModelElement(const ODB::Ref<ModelElement>& element,
                                                                   bool signalChange) {
    const ODB::Ref<OnStoryVisibilityObject> object = Get(element);
    if (object.IsNull() || !object->GetField(hasCalculatedField)) {
        return;
    }
    object->SetField(hasCalculatedField, false);
    object->SetField(isManualField, object->GetField(hasManualRecordField));
    Changed(element, signalChange);
}

}  // namespace XQElem
