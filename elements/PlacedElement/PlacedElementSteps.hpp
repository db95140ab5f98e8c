#pragma once

#include "Export.hpp"
#include "Foundation/ClassInfo.hpp"
#include "Foundation/Containers.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ObjectDatabase/Id.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace EDB {
class FloorStructure;
}

namespace XQES {
class ElemSet;
}

namespace MEPElem {

class MEPElementConstructionParameters;
class MEPElementDefault;

/// When a new placed element joins its element set.
enum class SetMembership : UInt8 {
    /// Once it is complete; a failed creation leaves nothing behind.
    Last,
    /// As soon as it stands on its story, before it is filled; it stays there when the filling fails.
    BeforeFilling,
};

/// How a new placed element takes its story's number.
enum class StoryNumber : UInt8 {
    /// The number of the story (`EDB::Floor::GetNumber`).
    FromStory,
    /// The element refreshes it from its home story (`EDB::GeneralElem::RefreshFloorNumber`).
    Refreshed,
};

/// How the creation of one family orders its steps.
struct CreationOrder {
    SetMembership membership = SetMembership::Last;
    StoryNumber storyNumber = StoryNumber::FromStory;
};

/// Placed elements are drawn above the runs that they join.
inline constexpr Int16 PlacedElementDrawIndex = 8;

/// The steps of creating an element that a user places: equipment, terminals, accessories, fittings, tees,
/// take-offs and flexible segments.
namespace PlacedElementSteps {

/// Adopts the new element, gives it a new library-part reference and the id in the element set's id space,
/// unless the id is null or the space holds it already (the element then keeps the id the database gave it).
MEP_API ODB::Ref<MEPElement> Start(QZ::Owner<MEPElement> element, const ODB::Ref<XQES::ElemSet>& elemSet,
                                   const ODB::Id& id);

/// Puts the element on the story whose number the settings hold. False, with nothing linked, when the floor
/// structure has no such story.
MEP_API bool PutOnHomeStory(const ODB::Ref<MEPElement>& element, const MEPElementDefault& settings,
                            const ODB::Ref<EDB::FloorStructure>& floorStructure, StoryNumber number);

/// Adds the element to the set (a top-level element of the project); nothing without a set.
MEP_API void AddToSet(const ODB::Ref<MEPElement>& element, const ODB::Ref<XQES::ElemSet>& elemSet);

/// Fills the element from the settings with the full mask of `settingsClass`; the element's result.
MEP_API Int32 Fill(const ODB::Ref<MEPElement>& element, const MEPElementDefault& settings,
                   const QZ::ClassInfo& settingsClass);

/// Undoes a creation that failed: deletes the element, and with it its id and its story link.
MEP_API void Discard(const ODB::Ref<MEPElement>& element);

/// The whole creation: Start, PutOnHomeStory, Fill, ApplyConstructionParameters, draw index 8, and AddToSet
/// where the order puts it. Null when there is no such story or the filling fails; the element is then
/// discarded, unless it joined the set before its filling, where it stays.
MEP_API ODB::Ref<MEPElement> Create(QZ::Owner<MEPElement> element,
                                    const MEPElementConstructionParameters& parameters,
                                    const MEPElementDefault& settings, const QZ::ClassInfo& settingsClass,
                                    const ODB::Ref<XQES::ElemSet>& elemSet,
                                    const ODB::Ref<EDB::FloorStructure>& floorStructure, const ODB::Id& id,
                                    CreationOrder order);

}  // namespace PlacedElementSteps

}  // namespace MEPElem
