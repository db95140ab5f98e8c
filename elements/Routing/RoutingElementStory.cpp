/*
 * Places a run vertically and keeps its home story and story visibility in step with that.
 * Story-related levels come from the nodes, while top and bottom come from the real MEP elements.
 * Level changes are written to the nodes under a guard on split-point distances. A change of home
 * story sets the floor number, then shifts the nodes, and recalculates an automatic visibility
 * last, because that calculation reads the home floor and the run's extents.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/StoryAndLevelShift.hpp"
#include "Kernel/SplitPointReferenceDistanceGuard.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ModelElements/OnStoryVisibilityObject.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"

namespace MEPElem {

namespace {

using Visibility = XQElem::OnStoryVisibilityObject;

/// Differences of level within it move nothing; metres.
constexpr double LevelTolerance = 1e-5;
constexpr Int32 FloorSearchMode = 0;

double LowestNodeLevel(const RoutingElement& element) {
    const ODB::ConstRefList<RoutingNode> nodes = RoutingElement::GetNodes(element.ThisRoutingElement());
    // The run must have a first node: a run without one raises the null-reference exception here.
    double lowest = RoutingElement::GetFirstNode(element.ThisRoutingElement())->GetLevel();
    for (const ODB::ConstRef<RoutingNode>& node : nodes) {
        lowest = std::min(lowest, node->GetLevel());
    }
    return lowest;
}

double HomeStoryLevel(const RoutingElement& element) {
    // Without a home floor the story level counts as zero, so relative and absolute levels
    // coincide.
    const ODB::ConstRef<EDB::Floor> home = element.GetHomeFloor();
    return home.IsNull() ? 0.0 : home->GetLevel();
}

}  // namespace

double RoutingElement::GetHomeStoryRelativeLevel() const {
    // The call to front() below needs at least one node. With nodes at 2.7 and 3.1 and the home
    // floor at 3.0 the result is -0.3.
    if (GetNodeCount() == 0) {
        return 0.0;
    }
    const ODB::ConstRefList<RoutingNode> nodes = GetNodes(ThisRoutingElement());
    double lowest = nodes.front()->GetLevel();
    for (const ODB::ConstRef<RoutingNode>& node : nodes) {
        lowest = std::min(lowest, node->GetLevel());
    }
    return lowest - HomeStoryLevel(*this);
}

void RoutingElement::UpdateNodeLevels(double level) {
    // The argument is the wanted height of the lowest node above the home story: with 0.5 now and
    // 2.0 wanted, every node rises by 1.5 and their spacing stays.
    OffsetNodeLevels(level - GetHomeStoryRelativeLevel());
}

void RoutingElement::OffsetNodeLevels(double difference) {
    if (std::abs(difference) <= LevelTolerance) {
        return;
    }
    // The run moves as a whole: no split point may slide along its leg while the nodes move one by one.
    const MEPUtils::SplitPointReferenceDistanceGuard guard;
    for (const ODB::Ref<RoutingNode>& node : GetNodes(ThisRoutingElement())) {
        node->SetLevel(node->GetLevel() + difference);
    }
}

double RoutingElement::GetAbsoluteBottom() const {
    // Starting at infinity lets the first element's level win; a run without real elements returns
    // infinity.
    double bottom = std::numeric_limits<double>::infinity();
    EnumerateRealMEPElements(ThisRoutingElement(), [&](const ODB::ConstRef<MEPElement>& element) {
        bottom = std::min(bottom, element->GetAbsoluteLevel(MEPElement::LevelType::Bottom));
    });
    return bottom;
}

double RoutingElement::GetAbsoluteTop() const {
    // Mirrors GetAbsoluteBottom: a run without real elements returns negative infinity.
    double top = -std::numeric_limits<double>::infinity();
    EnumerateRealMEPElements(ThisRoutingElement(), [&](const ODB::ConstRef<MEPElement>& element) {
        top = std::max(top, element->GetAbsoluteLevel(MEPElement::LevelType::Top));
    });
    return top;
}

Int16 RoutingElement::GetAutomaticHomeStory(double bottomOffset, double topOffset, double* levelShift) const {
    const double lowest = LowestNodeLevel(*this);
    // With the lowest node at 3.2, a bottom offset of 0.1 and a top offset of 0.4, the level
    // looked up is 3.6.
    const double level = std::max(lowest + topOffset, lowest + bottomOffset);
    const Int16 story = GetFloorNumberInConnectedFloorStructure();
    Int16 storyShift = 0;
    double shift = 0.0;
    EDB::CalcStoryAndLevelShift(GetFloorStructure(), story, level, FloorSearchMode, storyShift, shift);
    if (levelShift != nullptr) {
        *levelShift = shift;
    }
    // The shift counts from the current story: story 1 with a shift of 2 gives story 3.
    return static_cast<Int16>(story + storyShift);
}

void RoutingElement::TrHomeStory(bool automatic, Int16 story, bool /*keepLevels*/) {
    const Int16 old = GetFloorNumberInConnectedFloorStructure();
    double difference = 0.0;
    if (automatic) {
        // The caller's story is overwritten and the difference stays zero, so an automatic change
        // leaves the nodes where they are.
        story = GetAutomaticHomeStory(0.0, 0.0, nullptr);
    } else {
        const ODB::ConstRef<EDB::FloorStructure> structure = GetFloorStructure();
        difference = HomeStoryLevel(*this) - (structure.IsNull() ? 0.0 : structure->GetFloorLevel(story));
    }
    // Tested after the automatic search, so a search that lands on the current story changes
    // nothing, visibility included.
    if (story == old) {
        return;
    }
    SetFloorNumber(story);
    OffsetNodeLevels(difference);
    // A run whose visibility the user set keeps it: only an automatic one follows its new story.
    if (GetAutoOnStoryVisibility()) {
        CalcStoryVisibilityInternal();
    }
}

void RoutingElement::Transform(const TRANMAT& tm, const SelType* selection, const TransformEnv* environment) {
    {
        // The inner braces end the guard once the last node has been transformed; the segments
        // follow without it.
        const MEPUtils::SplitPointReferenceDistanceGuard guard;
        for (const ODB::Ref<RoutingNode>& node : GetNodes(ThisRoutingElement())) {
            node->Transform(tm, selection, environment);
        }
    }
    for (const ODB::Ref<RoutingSegment>& segment : GetSegments(ThisRoutingElement())) {
        segment->Transform(tm, selection, environment);
    }
}

bool RoutingElement::GetAutoOnStoryVisibility() const {
    return !Visibility::HasCoreDataForModelElement(ThisRoutingElement(), false);
}

XQElem::OnStoryVisibility RoutingElement::GetOnStoryVisibility() const {
    return Visibility::GetOnStoryVisibility(ThisRoutingElement(), false);
}

void RoutingElement::SetOnStoryVisibility(const XQElem::OnStoryVisibility& visibility) {
    Visibility::AddCoreDataToModelElement(ThisRoutingElement(), visibility.GetShowAllBelow(),
                                          visibility.GetShowAllAbove(), visibility.GetStoriesBelow(),
                                          visibility.GetStoriesAbove(), visibility.GetShowOnHome(), false);
}

void RoutingElement::SetAutoOnStoryVisibility(bool automatic) {
    if (!automatic) {
        Visibility::RemoveCalculatedDataFromModelElement(ThisRoutingElement(), false);
    } else if (!Visibility::HasCalculatedDataForModelElement(ThisRoutingElement(), false)) {
        CalcStoryVisibilityInternal();
    }
}

void RoutingElement::CalcStoryVisibilityInternal() {
    const ODB::ConstRef<EDB::Floor> home = GetHomeFloor();
    // Without a home floor there is nothing to calculate from, and existing calculated data stays
    // as it is.
    if (home.IsNull()) {
        return;
    }
    const double top = GetAbsoluteTop();
    Visibility::AddCalculatedDataToModelElement(ThisRoutingElement(), home, top, top, false,
                                                GetAbsoluteBottom(), nullptr, false, 0, 0);
}

Int16 RoutingElement::GetMainPenForSectionDisplay() const {
    return GetOverrideParameters().GetContourPen();
}

void RoutingElement::SetMainPen(Int16 pen) {
    // Writes the pen that GetMainPenForSectionDisplay reads; the setter announces it only if it
    // differs.
    ModifyOverrideParameters(
        [pen](RoutingElementSubElemOverrideParameters& parameters) { parameters.SetContourPen(pen); });
}

}  // namespace MEPElem
