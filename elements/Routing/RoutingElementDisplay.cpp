/*
 * Answers what the display of a run needs: the record of attributes for library parts, whether the
 * run is shown on a story, and its pen. The record draws on either the run's MEP system or its
 * override parameters, and a tee takes the record of the run that owns its branch. For visibility
 * the extension chooses between a test by height and a manual test by story numbers. The
 * extensions are constants at the end of the file that work on the run they are given and keep no
 * state of their own here.
 */
#include "Routing/RoutingElementDisplay.hpp"

#include <cmath>
#include <cstdlib>

#include "AttributeDatabase/MEPSystem.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ModelElements/OnStoryVisibility.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Tee/Tee.hpp"

namespace MEPElem {

namespace {

/// An extent that reaches less than this into a story does not count; metres.
constexpr double LevelTolerance = 1e-5;
/// An element lower than this is flat; metres.
constexpr double FlatElementHeight = 2e-5;
/// What the library parts get for a value they have no number for.
constexpr Int32 NoKPSValue = 0;

// One matching condition is enough. With home story 2, one story below and two above, the counts
// give stories 1, 3 and 4; story 2 itself needs GetShowOnHome.
bool IsShownManually(const XQElem::OnStoryVisibility& visibility, Int16 story, Int16 home) {
    // Only the size of the count matters, so -2 and 2 both reach two stories.
    const int below = std::abs(static_cast<int>(visibility.GetStoriesBelow()));
    const int above = std::abs(static_cast<int>(visibility.GetStoriesAbove()));
    return (visibility.GetShowOnHome() && story == home) || (visibility.GetShowAllBelow() && home > story) ||
           (visibility.GetShowAllAbove() && story > home) || (home > story && story >= home - below) ||
           (story > home && story <= home + above);
}

}  // namespace

Int32 GetCutPlanePositionKPSValue(CutPlanePosition position) {
    switch (position) {
        case CutPlanePosition::Story: return 1;
        case CutPlanePosition::Element: return 2;
    }
    // Reached by a value that is none of the enumerators, which an enumeration cast from a stored
    // number can hold.
    return NoKPSValue;
}

Int32 GetElemDisplayOptionsKPSValue(XQElem::ElemDisplayOptions option) {
    switch (option) {
        case XQElem::ElemDisplayOptions::Projected: return 1;
        case XQElem::ElemDisplayOptions::ProjectedWithOverhead: return 2;
        case XQElem::ElemDisplayOptions::OverheadAll: return 3;
        // Also takes in any option that has no case above.
        default: return NoKPSValue;
    }
}

Int32 GetElemViewDepthLimitationsKPSValue(XQElem::ElemViewDepthLimitations limitation) {
    switch (limitation) {
        case XQElem::ElemViewDepthLimitations::ToFloorPlanRange: return 1;
        case XQElem::ElemViewDepthLimitations::ToAbsoluteDisplayLimit: return 2;
        case XQElem::ElemViewDepthLimitations::Entire: return 3;
    }
    return NoKPSValue;
}

// A null element gives the record with its initial values.
KPS::MEPRoutingElementAttributesDictParameters GetMEPRoutingElementAttributesDictParameters(
    const ODB::ConstRef<RoutingElement>& element) {
    KPS::MEPRoutingElementAttributesDictParameters record;
    if (element.IsNull()) {
        return record;
    }
    const RoutingElementSubElemOverrideParameters& overrides = element->GetOverrideParameters();
    const ADB::AttributeIndex systemIndex = element->GetMEPSystemIndex();
    const XQAttr::MEPSystem* system =
        XQAttr::GetConstMEPSystem(EDB::Project::GetAttributeSetOf(*element), systemIndex);

    // Missing means that the run names a system which its attribute set does not have. A run
    // without a system is not reported.
    record.mepSystemMissing = system == nullptr && systemIndex != ADB::InvalidAttributeIndex;
    record.overheadLineType = element->GetOverheadLines();
    record.overheadLinePen = element->GetOverheadLinePen();
    record.viewDepthLimitationValue = GetElemViewDepthLimitationsKPSValue(element->GetViewDepthLimitation());
    record.displayOptionValue = GetElemDisplayOptionsKPSValue(element->GetDisplayOption());
    record.cutPlanePositionValue = GetCutPlanePositionKPSValue(element->GetCutPlanePosition());
    // Falls back to the override parameters when the system cannot be found, even if the run is
    // set to use it. This choice and the one for surfaces below are independent, so pens may come
    // from the system while surfaces come from the overrides.
    if (overrides.GetUseSystemAttributes() && system != nullptr) {
        record.fillType = system->fillType;
        record.fillPen = system->fillPen;
        record.fillBackgroundPen = system->fillBackgroundPen;
        record.centerLineType = system->centerLineType;
        record.centerLinePen = system->centerLinePen;
        record.contourPen = system->contourPen;
        // With the system's attributes the center line is shown whatever the override parameters
        // say.
        record.showCenterLine = true;
    } else {
        record.fillType = overrides.GetFillType();
        record.fillPen = overrides.GetFillPen();
        record.fillBackgroundPen = overrides.GetFillBackgroundPen();
        record.centerLineType = overrides.GetCenterLineType();
        record.centerLinePen = overrides.GetCenterLinePen();
        record.showCenterLine = overrides.GetShowCenterLine();
        record.contourPen = overrides.GetContourPen();
    }
    if (overrides.GetUseSystemSurface() && system != nullptr) {
        record.insulationSurfaceMaterial = system->insulationSurfaceMaterial;
        record.surfaceMaterial = system->surfaceMaterial;
    } else {
        record.insulationSurfaceMaterial = overrides.GetInsulationSurfaceMaterial();
        record.surfaceMaterial = overrides.GetSurfaceMaterial();
    }
    return record;
}

KPS::MEPRoutingElementAttributesDictParameters GetMEPRoutingElementAttributesDictParameters(
    const ODB::ConstRef<Tee>& tee) {
    // Until every port is connected to a routing element, the tee gets the record with its initial
    // values, as it does when it has no branching segment.
    if (tee.IsNull() || !tee->AllPortsAreConnectedToRoutingElements()) {
        return {};
    }
    const ODB::ConstRef<RoutingSegment> branch = tee->GetBranchingRoutingSegment();
    if (branch.IsNull()) {
        return {};
    }
    return GetMEPRoutingElementAttributesDictParameters(RoutingElement::GetOwnerRoutingElement(branch));
}

bool IsRoutingElementInStoryRange(
    const ODB::ConstRef<RoutingElement>& element, const EDB::StoryWithRange& story,
    const XQElem::Extensions::IElemVisibilityExtension::FloorStructureProvider& structureProvider) {
    if (element.IsNull()) {
        return false;
    }
    const double bottom = element->GetAbsoluteBottom();
    const double top = element->GetAbsoluteTop();
    // The provider may be empty. Then there is no structure, the rules for the lowest and highest
    // story are skipped, and only the levels of the story decide.
    const ODB::ConstRef<EDB::FloorStructure> structure = structureProvider ? structureProvider() : nullptr;
    if (!structure.IsNull() && structure->GetFloorCount() > 0) {
        const Int16 first = structure->GetFirstFloor();
        const Int16 last = structure->GetLastFloor();
        // A run below the lowest story is shown on it, one above the top of the highest story on that one.
        if (story.number == first && structure->GetFloorLevel(first) > top - LevelTolerance) {
            return true;
        }
        // The top of the highest story is the level of the floor number after it. With stories 0
        // to 2 and level 9.0 for number 3, a run whose bottom is at 9.5 is shown on story 2.
        if (story.number == last &&
            bottom + LevelTolerance > structure->GetFloorLevel(static_cast<Int16>(last + 1))) {
            return true;
        }
    }
    // A flat run lying exactly on a boundary would fail the overlap test for both stories. At 3.0,
    // the upper story needs 3.0 <= 2.99999 and the lower one 3.00001 <= 3.0. This rule gives it to
    // the story whose lower level it lies on.
    if (std::abs(top - bottom) < FlatElementHeight && std::abs(story.lowerLevel - bottom) < LevelTolerance) {
        return true;
    }
    // The run must reach into the story by at least the tolerance. For a story from 3.0 to 6.0, a
    // run from 2.0 to 3.0 only touches it and does not count, while one from 2.0 to 3.1 does.
    return story.lowerLevel <= top - LevelTolerance && bottom + LevelTolerance <= story.upperLevel;
}

// Runs while the constants at the end of the file are initialised, so the class info must already
// be available at that time.
RoutingElementVisibilityExtension::RoutingElementVisibilityExtension()
    : XQElem::Extensions::GeneralElemVisibilityExtension(RoutingElement::GetClassInfoStatic()) {}

RoutingElementVisibilityExtension::~RoutingElementVisibilityExtension() = default;

bool RoutingElementVisibilityExtension::IsShownOnStory(const EDB::StoryWithRange& story,
                                                       const ODB::ConstRef<EDB::GeneralElem>& element,
                                                       const StoryViewContext* /*context*/,
                                                       const FloorStructureProvider& structure) const {
    const ODB::ConstRef<RoutingElement> run = AsRoutingElementRef(element);
    if (run.IsNull()) {
        return false;
    }
    // The home story is taken in the floor structure of the view, so that it can be compared with
    // the story number there. Only the manual test uses it.
    const Int16 home = run->GetFloorNumberInArbitraryFloorStructure(structure ? structure() : nullptr);
    // In automatic mode the manual story settings are ignored.
    if (run->GetAutoOnStoryVisibility()) {
        return IsRoutingElementInStoryRange(run, story, structure);
    }
    return IsShownManually(run->GetOnStoryVisibility(), story.number, home);
}

RoutingElementPenProviderExtension::RoutingElementPenProviderExtension()
    : XQElem::Extensions::IElemPenProviderExtension(RoutingElement::GetClassInfoStatic()) {}

RoutingElementPenProviderExtension::~RoutingElementPenProviderExtension() = default;

// Gives pen 0 when the element reference converts to no run.
Int16 RoutingElementPenProviderExtension::GetPen(const ODB::ConstRef<EDB::GeneralElem>& element) const {
    const ODB::ConstRef<RoutingElement> run = AsRoutingElementRef(element);
    return run.IsNull() ? Int16{0} : run->GetMainPenForSectionDisplay();
}

// Does nothing when the element reference converts to no run.
void RoutingElementPenProviderExtension::SetPen(const ODB::Ref<EDB::GeneralElem>& element, Int16 pen) const {
    const ODB::Ref<RoutingElement> run = AsRoutingElementRef(element);
    if (!run.IsNull()) {
        run->SetMainPen(pen);
    }
}

namespace {

// Registered for every routing element from load to unload.
const RoutingElementVisibilityExtension visibilityExtension;
// Constants of one source file are constructed in the order they are defined and destroyed in
// reverse, so this one goes before the visibility extension at unload.
const RoutingElementPenProviderExtension penProviderExtension;

}  // namespace

}  // namespace MEPElem
