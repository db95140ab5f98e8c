/*
 * Decides on which stories an element is drawn and on which it exists. For drawing, IsShownOnStory
 * lets the element's own visibility data decide first, then its calculated extent, and falls back
 * to the home story; IsVisibleOnStory finds the story's range and hands over to it. IsExistOnStory
 * leaves out the visibility data and the extra stories and tests the extent alone. Story numbers
 * mean something only within one floor structure, so the home story is taken from the provider's
 * structure, or from the connected one when the provider gives none.
 */
#include "ModelElements/ElemVisibilityExtension.hpp"

#include <cmath>

#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/GeneralElem.hpp"
#include "Geometry/Tolerance.hpp"
#include "ModelElements/ModelElement.hpp"
#include "ModelElements/OnStoryVisibilityObject.hpp"

namespace XQElem::Extensions {

namespace {

/// Extents thinner than this are flat: they lie on one level.
constexpr double FlatExtent = 2 * Geometry::DefaultDistanceTolerance;

// Dereferences the element, so callers must rule out null first.
Int16 HomeStoryIn(const ODB::ConstRef<EDB::GeneralElem>& element,
                  const ODB::ConstRef<EDB::FloorStructure>& structure) {
    return structure.IsNull() ? element->GetFloorNumberInConnectedFloorStructure()
                              : element->GetFloorNumberInArbitraryFloorStructure(structure);
}

/// Whether an extent reaches into the story, as the automatic visibility decides it.
bool ReachesInto(const OnStoryVisibilityObject::CalculatedData& extent, const EDB::StoryWithRange& story,
                 const ODB::ConstRef<EDB::FloorStructure>& structure) {
    constexpr double t = Geometry::DefaultDistanceTolerance;
    const double bottom = extent.bottomLevel;
    const double top = extent.unlimitedTop ? INFINITY : extent.topLevel;
    // These two edge rules apply only when a structure is passed. IsExistOnStory passes null to
    // turn them off, so an element below the lowest story can be drawn on that story without
    // existing there.
    if (!structure.IsNull() && structure->GetFloorCount() > 0) {
        const Int16 first = structure->GetFirstFloor();
        const Int16 last = structure->GetLastFloor();
        if (story.number == first && structure->GetFloorLevel(first) > top - t) {
            return true;  // below the lowest story: drawn on it
        }
        // The level of floor last + 1 serves as the top of the last story. If it is 6.0, an
        // element whose bottom is at 6.0 is still drawn on the last story.
        if (story.number == last && bottom + t > structure->GetFloorLevel(static_cast<Int16>(last + 1))) {
            return true;  // above the highest story: drawn on it
        }
    }
    // A flat extent on a story boundary would fail the overlap test for both neighbours. With
    // bottom and top at 3.0 and stories 0 to 3 and 3 to 6, this rule assigns it to the upper one,
    // which starts at its level.
    if (std::abs(top - bottom) < FlatExtent && std::abs(story.lowerLevel - bottom) < t) {
        return true;
    }
    // The overlap must exceed the tolerance, so touching is not enough: a wall from 0 to 3.0 does
    // not reach into the story that starts at 3.0.
    return story.lowerLevel <= top - t && bottom + t <= story.upperLevel;
}

}  // namespace

bool GeneralElemVisibilityExtension::IsShownOnStory(const EDB::StoryWithRange& story,
                                                    const ODB::ConstRef<EDB::GeneralElem>& element,
                                                    const StoryViewContext* /*context*/,
                                                    const FloorStructureProvider& structure) const {
    if (element.IsNull()) {
        return false;
    }
    const ODB::ConstRef<EDB::FloorStructure> floors = structure ? structure() : nullptr;
    const Int16 home = HomeStoryIn(element, floors);
    const ODB::ConstRef<ModelElement> modelElement = ODB::DynamicCast<ModelElement>(element);
    if (modelElement.IsNull()) {
        return story.number == home;
    }
    // Visibility data on the element settles the answer here; the calculated extent is then not
    // consulted.
    if (OnStoryVisibilityObject::HasCoreDataForModelElement(modelElement, false)) {
        return XQElem::IsShownOnStory(OnStoryVisibilityObject::GetOnStoryVisibility(modelElement, false),
                                      story.number, home);
    }
    if (const auto extent = OnStoryVisibilityObject::GetCalculatedData(modelElement)) {
        // Extra stories count from the home story, whatever the extent's levels are. With home 2
        // and one extra story below, story 1 has offset -1 and is shown at once, while story 0 has
        // offset -2 and is left to the level test.
        const Int32 offset = story.number - home;
        if ((offset < 0 && -offset <= extent->extraStoriesBelow) ||
            (offset > 0 && offset <= extent->extraStoriesAbove)) {
            return true;
        }
        return ReachesInto(*extent, story, floors);
    }
    return story.number == home;
}

bool GeneralElemVisibilityExtension::IsVisibleOnStory(const ODB::ConstRef<EDB::GeneralElem>& element,
                                                      Int16 story,
                                                      const FloorStructureProvider& structure) const {
    const ODB::ConstRef<EDB::FloorStructure> floors = structure ? structure() : nullptr;
    // Without a structure there is no story range to test, so only the home story counts, and the
    // element's visibility data is not read.
    if (floors.IsNull()) {
        return !element.IsNull() && story == element->GetFloorNumberInConnectedFloorStructure();
    }
    const auto range = floors->GetStoryWithRange(story);
    // A story for which the structure has no range is never visible. The lambda passes on the
    // structure already fetched, so the provider is not called again; it refers to the local
    // floors, which outlives the call.
    return range.has_value() && IsShownOnStory(*range, element, nullptr, [&floors] {
               return ODB::ConstRef<EDB::FloorStructure>(floors);
           });
}

bool GeneralElemVisibilityExtension::IsCoverFillVisibleOnStory(
    const ODB::ConstRef<EDB::GeneralElem>& element, Int16 story,
    const FloorStructureProvider& structure) const {
    return !element.IsNull() && story == GetShowStory(element, structure);
}

bool GeneralElemVisibilityExtension::IsExistOnStory(const ODB::ConstRef<EDB::GeneralElem>& element,
                                                    Int16 story,
                                                    const FloorStructureProvider& structure) const {
    if (element.IsNull()) {
        return false;
    }
    const ODB::ConstRef<EDB::FloorStructure> floors = structure ? structure() : nullptr;
    const ODB::ConstRef<ModelElement> modelElement = ODB::DynamicCast<ModelElement>(element);
    const auto extent =
        modelElement.IsNull() ? std::nullopt : OnStoryVisibilityObject::GetCalculatedData(modelElement);
    // Levels can be compared only with both an extent and a structure; otherwise the element
    // exists on its home story alone.
    if (!extent.has_value() || floors.IsNull()) {
        return story == HomeStoryIn(element, floors);
    }
    const auto range = floors->GetStoryWithRange(story);
    return range.has_value() && ReachesInto(*extent, *range, nullptr);
}

bool GeneralElemVisibilityExtension::IsExistInStoryInterval(const ODB::ConstRef<EDB::GeneralElem>& element,
                                                            Int16 first, Int16 last,
                                                            const FloorStructureProvider& structure) const {
    // The counter is wider than Int16 so that the loop ends even when last is 32767, where an
    // Int16 would wrap. An interval with first above last gives false.
    for (Int32 story = first; story <= last; ++story) {
        if (IsExistOnStory(element, static_cast<Int16>(story), structure)) {
            return true;
        }
    }
    return false;
}

Int16 GeneralElemVisibilityExtension::GetShowStory(const ODB::ConstRef<EDB::GeneralElem>& element,
                                                   const FloorStructureProvider& structure) const {
    if (element.IsNull()) {
        // 0 can also be a real story number, so a caller that must tell the two apart tests for
        // null itself, as IsCoverFillVisibleOnStory does.
        return 0;
    }
    return HomeStoryIn(element, structure ? structure() : nullptr);
}

}  // namespace XQElem::Extensions
