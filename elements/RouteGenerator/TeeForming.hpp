#pragma once

#include "Export.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPElem {
class Tee;
class TeeConstructionParameters;
}  // namespace MEPElem

namespace MEPElem::RouteGeneration {

class RoutingElementsAroundTee;

/// Where the tee of a valid record goes: at the record's position, along the first main towards it, its
/// width vector towards the branch's far end square to that, its branch angle at most a right angle, forced
/// to the tee's centre. The default parameters when one of the three end segments is missing.
MEP_API TeeConstructionParameters CalculateTeeConstructionParameters(const RoutingElementsAroundTee& record);

/// Makes the branch run's domain tee from the current tee settings, attaches it to the three runs and gives
/// it the branch run's story, layer and story visibility. Null, making nothing, for an invalid record, a
/// class without creator or settings, or a creation that fails.
MEP_API ODB::Ref<Tee> CreateTeeAtRoutingElements(const RoutingElementsAroundTee& record);

/// Connects the runs' nodes at the position to the tee's ports (first main 0, second main 1, branch 2), then
/// updates the tee's associative ports and its library-part data. Nothing for an invalid record.
MEP_API void AttachTeeToRoutingElements(const RoutingElementsAroundTee& record, const ODB::Ref<Tee>& tee);

}  // namespace MEPElem::RouteGeneration
