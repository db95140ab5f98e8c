#pragma once

#include "ModelElements/OnStoryVisibility.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "SharedProjects/Object.hpp"

namespace EDB {
class Floor;
class FloorStructure;
}  // namespace EDB

namespace XQElem {

class ModelElement;

/// The story visibility that the host keeps beside a model element, in an object that the element owns and
/// that is made on first use. An element has manual (core) data, a visibility that the user chose, or
/// calculated data, the extent of the element from which the stories it spans follow, or neither.
///
/// Adding manual data makes the element manual. Adding calculated data makes it automatic and keeps the
/// manual record aside; removing the calculated data makes the element manual again with that record, when
/// it ever had one. Levels may be infinite, as for an element that spans nothing yet. The flag that each
/// operation takes last, `signalChange`, tells the element of the change (`ODB::Object::SignalChange`).
class OnStoryVisibilityObject : public JZ::Object {
public:
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }

    /// The extent from which automatic visibility follows, in metres from the project zero.
    struct CalculatedData {
        /// The story number of the home story the extent was calculated for.
        Int16 homeStory = 0;
        double bottomLevel = 0.0;
        double topLevel = 0.0;
        /// The top up to which the element covers what lies below it; mostly its top.
        double coverTopLevel = 0.0;
        /// The element reaches up without end.
        bool unlimitedTop = false;
        /// Stories beyond the extent on which the element is shown all the same.
        Int16 extraStoriesBelow = 0;
        Int16 extraStoriesAbove = 0;

        friend bool operator==(const CalculatedData&, const CalculatedData&) = default;
    };

    OnStoryVisibilityObject();
    OnStoryVisibilityObject(const OnStoryVisibilityObject& other);
    ~OnStoryVisibilityObject() override;

    /// Stores the manual visibility and makes the element manual. Nothing for a null element.
    static void AddCoreDataToModelElement(const ODB::Ref<ModelElement>& element, bool showOnAllStoriesBelow,
                                          bool showOnAllStoriesAbove, Int16 storiesBelow, Int16 storiesAbove,
                                          bool showOnHomeStory, bool signalChange);
    /// True while the element is manual.
    static bool HasCoreDataForModelElement(const ODB::ConstRef<ModelElement>& element, bool signalChange);

    /// The manual visibility, also while it is kept aside; a new value (home story only) for an element that
    /// never had one.
    static OnStoryVisibility GetOnStoryVisibility(const ODB::ConstRef<ModelElement>& element,
                                                  bool signalChange);

    /// Stores the extent and makes the element automatic. The home story gives the story number (0 without
    /// one); `structure` names the floor structure that the levels refer to and may be null, for the home
    /// story's. Nothing for a null element.
    static void AddCalculatedDataToModelElement(const ODB::Ref<ModelElement>& element,
                                                const ODB::ConstRef<EDB::Floor>& homeStory, double topLevel,
                                                double coverTopLevel, bool unlimitedTop, double bottomLevel,
                                                const EDB::FloorStructure* structure, bool signalChange,
                                                Int16 extraStoriesBelow, Int16 extraStoriesAbove);
    static bool HasCalculatedDataForModelElement(const ODB::ConstRef<ModelElement>& element,
                                                 bool signalChange);
    /// Nothing when the element has no calculated data.
    static QZ::Optional<CalculatedData> GetCalculatedData(const ODB::ConstRef<ModelElement>& element);
    static void RemoveCalculatedDataFromModelElement(const ODB::Ref<ModelElement>& element,
                                                     bool signalChange);

    /// The object of an element; null until data was added.
    static ODB::Ref<OnStoryVisibilityObject> Get(const ODB::Ref<ModelElement>& element);
    static ODB::ConstRef<OnStoryVisibilityObject> Get(const ODB::ConstRef<ModelElement>& element);

private:
    static ODB::Ref<OnStoryVisibilityObject> GetOrCreate(const ODB::Ref<ModelElement>& element);
};

}  // namespace XQElem
