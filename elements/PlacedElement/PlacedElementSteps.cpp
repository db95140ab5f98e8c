/*
 * Creates a placed element step by step, from a bare new object to a member of the element set.
 * Create runs the steps and passes one element reference through them; the other functions each do
 * one step and keep no state of their own. The story comes first, since without it the element is
 * given up before the costlier filling. The given order decides whether the set is joined before
 * or after the filling, and with it what a failure leaves behind.
 */
#include "PlacedElement/PlacedElementSteps.hpp"

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementSets/ElemSet.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "MEPElement/MEPElementDefault.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace MEPElem::PlacedElementSteps {

ODB::Ref<MEPElement> Start(QZ::Owner<MEPElement> element, const ODB::Ref<XQES::ElemSet>& elemSet,
                           const ODB::Id& id) {
    // The reference takes over from the owner here; an empty owner ends as a null result, which
    // Create passes on.
    ODB::Ref<MEPElement> placed = ODB::Adopt(element.release());
    if (placed.IsNull()) {
        return {};
    }
    MEPElement::ConnectNewLibPart(placed);
    ODB::IdSpace* idSpace = elemSet.IsNull() ? nullptr : elemSet->GetIdSpace();
    if (!id.IsNull() && idSpace != nullptr && !idSpace->Contains(id)) {
        idSpace->SetId(*placed, id);
    }
    return placed;
}

bool PutOnHomeStory(const ODB::Ref<MEPElement>& element, const MEPElementDefault& settings,
                    const ODB::Ref<EDB::FloorStructure>& floorStructure, StoryNumber number) {
    const ODB::Ref<EDB::Floor> story = floorStructure.IsNull()
                                           ? ODB::Ref<EDB::Floor>()
                                           : floorStructure->GetFloorRefFromNumber(settings.GetHomeStory());
    if (story.IsNull()) {
        return false;
    }
    // The link comes before the number, because RefreshFloorNumber reads the home story that this
    // line sets.
    EDB::Floor::ConnectElementToHome(story, element);
    if (number == StoryNumber::Refreshed) {
        element->RefreshFloorNumber();
    } else {
        element->SetFloorNumber(story->GetNumber());
    }
    return true;
}

void AddToSet(const ODB::Ref<MEPElement>& element, const ODB::Ref<XQES::ElemSet>& elemSet) {
    if (elemSet.IsNull()) {
        return;
    }
    constexpr bool addToProject = true;
    constexpr bool atFront = false;
    elemSet->Add(element, addToProject, atFront);
}

Int32 Fill(const ODB::Ref<MEPElement>& element, const MEPElementDefault& settings,
           const QZ::ClassInfo& settingsClass) {
    return element->FillWithDefaults(settings, XQUtil::FieldMask::Full(&settingsClass));
}

void Discard(const ODB::Ref<MEPElement>& element) {
    // Deleted rather than dropped: the id space holds it by its id, and it would keep the id taken.
    element->Delete();
}

ODB::Ref<MEPElement> Create(QZ::Owner<MEPElement> element, const MEPElementConstructionParameters& parameters,
                            const MEPElementDefault& settings, const QZ::ClassInfo& settingsClass,
                            const ODB::Ref<XQES::ElemSet>& elemSet,
                            const ODB::Ref<EDB::FloorStructure>& floorStructure, const ODB::Id& id,
                            CreationOrder order) {
    ODB::Ref<MEPElement> placed = Start(std::move(element), elemSet, id);
    if (placed.IsNull()) {
        return {};
    }
    if (!PutOnHomeStory(placed, settings, floorStructure, order.storyNumber)) {
        // The set has not been joined yet in either order, so deleting the element is enough here.
        Discard(placed);
        return {};
    }
    const bool joinsFirst = order.membership == SetMembership::BeforeFilling;
    if (joinsFirst) {
        AddToSet(placed, elemSet);
    }
    // The filling reports success as 0; another value ends the creation with a null result, even
    // when the element stays in the set.
    if (Fill(placed, settings, settingsClass) != 0) {
        if (!joinsFirst) {
            Discard(placed);
        }
        return {};
    }
    // Parameters and draw index follow the filling, so their values stand where the settings wrote
    // the same ones.
    placed->ApplyConstructionParameters(parameters);
    placed->SetDrawIndex(PlacedElementDrawIndex);
    if (!joinsFirst) {
        AddToSet(placed, elemSet);
    }
    return placed;
}

}  // namespace MEPElem::PlacedElementSteps
