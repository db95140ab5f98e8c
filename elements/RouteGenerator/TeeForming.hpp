#pragma once

#include "Export.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "RouteGenerator/RouteConnection.hpp"

namespace MEPElem {
class RoutingElement;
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

/// The end of a connection that split `main` into `main` and `splitOff` for the record's tee. A failed split
/// (null) is refused. A record that forms no tee keeps the split and gives the split-off run's id. A tee that
/// cannot be made is refused, and the split is merged back (without the node it added on a leg, when
/// `splitNodeAdded`) so that the model is as it was.
ConnectResult FormTeeAtSplit(const RoutingElementsAroundTee& record, const ODB::Ref<RoutingElement>& main,
                             const ODB::Ref<RoutingElement>& splitOff, bool splitNodeAdded);

}  // namespace MEPElem::RouteGeneration
