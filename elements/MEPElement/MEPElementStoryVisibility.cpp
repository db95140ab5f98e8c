/*
 * Derives the height and absolute levels of an element from its story, its library part parameters
 * and its ports, and manages its visibility on stories. GetAbsoluteLevel supplies the top and
 * bottom from which CalcStoryVisibilityInternal produces calculated visibility data. Core data,
 * written by SetOnStoryVisibility, is kept apart from that calculated data, and its absence is
 * what counts as automatic visibility.
 */
#include <algorithm>

#include "AddParWrapper.hpp"
#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/OnStoryVisibilityObject.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"

namespace MEPElem {

namespace {

/// Offsets of the element's bottom and top from its level, and the part's height; metres.
constexpr const char* BottomOffsetParameter = "vq_bottomlevel";
constexpr const char* TopOffsetParameter = "vq_toplevel";
constexpr const char* HeightParameter = "ZZYZX";

using Visibility = XQElem::OnStoryVisibilityObject;

/// The level of the element's story in its story structure; a missing story counts as level 0.
double StoryLevel(const MEPElement& element) {
    const ODB::ConstRef<EDB::FloorStructure> structure = element.GetFloorStructure();
    if (structure.IsNull()) {
        return 0.0;
    }
    const ODB::ConstRef<EDB::Floor> story =
        structure->GetFloorRefFromNumber(element.GetFloorNumberInConnectedFloorStructure());
    return story.IsNull() ? 0.0 : story->GetLevel();
}

}  // namespace

double MEPElement::GetHeight() const {
    const KPS::Parameters& parameters = XQElem::LibPartConnections::GetParameters(ThisMEPElement());
    return AddParWrapper::IsParamAvailable(parameters, HeightParameter)
               ? AddParWrapper::GetDouble(parameters, HeightParameter)
               : 0.0;
}

double MEPElement::GetAbsoluteLevel(LevelType type) const {
    // An element 0.5 above a story at level 3.0 starts from 3.5, and this is the whole answer for
    // Placement; offsets and ports matter only to the other types.
    double level = GetRelativeLevel() + StoryLevel(*this);
    if (type == LevelType::Placement) {
        return level;
    }
    const KPS::Parameters& parameters = GetAddPar();
    const bool hasTop = AddParWrapper::IsParamAvailable(parameters, TopOffsetParameter);
    double bottom = AddParWrapper::IsParamAvailable(parameters, BottomOffsetParameter)
                        ? AddParWrapper::GetDouble(parameters, BottomOffsetParameter)
                        : 0.0;
    const double top = hasTop ? AddParWrapper::GetDouble(parameters, TopOffsetParameter) : 0.0;
    // A bottom offset above the top one is dropped. This also happens when the top offset is
    // missing and so counts as 0: a bottom of 0.2 then becomes 0.
    if (bottom > top) {
        bottom = 0.0;
    }
    if (type == LevelType::Bottom) {
        level += bottom;
    } else if (type == LevelType::Top) {
        // The height stands in only for a missing top offset; one that is present with the value 0
        // is used as it is.
        level += hasTop ? top : GetHeight();
    }
    // The ports may reach beyond the part's own extent.
    for (const ODB::ConstRef<MEPPort>& port : GetPorts()) {
        // Port heights are compared directly with the absolute level. From 3.5 with a top offset
        // of 0.3 the top is 3.8, and a port at z 4.0 raises it to 4.0.
        const double portLevel = port->GetPosition().z;
        if (type == LevelType::Bottom) {
            level = std::min(level, portLevel);
        } else if (type == LevelType::Top) {
            level = std::max(level, portLevel);
        }
    }
    return level;
}

XQElem::OnStoryVisibility MEPElement::GetOnStoryVisibility() const {
    return Visibility::GetOnStoryVisibility(ThisMEPElement(), false);
}

void MEPElement::SetOnStoryVisibility(const XQElem::OnStoryVisibility& visibility) {
    Visibility::AddCoreDataToModelElement(ThisMEPElement(), visibility.GetShowAllBelow(),
                                          visibility.GetShowAllAbove(), visibility.GetStoriesBelow(),
                                          visibility.GetStoriesAbove(), visibility.GetShowOnHome(), false);
}

bool MEPElement::GetAutoOnStoryVisibility() const {
    return !Visibility::HasCoreDataForModelElement(ThisMEPElement(), false);
}

// Turning automatic off removes the calculated data. Turning it on calculates only when no such
// data exists, so existing data is not refreshed after a change of level.
void MEPElement::SetAutoOnStoryVisibility(bool automatic) {
    if (!automatic) {
        Visibility::RemoveCalculatedDataFromModelElement(ThisMEPElement(), false);
    } else if (!Visibility::HasCalculatedDataForModelElement(ThisMEPElement(), false)) {
        CalcStoryVisibilityInternal();
    }
}

void MEPElement::CalcStoryVisibilityInternal() {
    const ODB::ConstRef<EDB::Floor> home = GetHomeFloor();
    // Without a home story no data is added, so a later SetAutoOnStoryVisibility(true) tries
    // again.
    if (home.IsNull()) {
        return;
    }
    const double top = GetAbsoluteLevel(LevelType::Top);
    Visibility::AddCalculatedDataToModelElement(ThisMEPElement(), home, top, top, false,
                                                GetAbsoluteLevel(LevelType::Bottom), nullptr, false, 0, 0);
}

}  // namespace MEPElem
