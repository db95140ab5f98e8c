#pragma once

#include "Foundation/Containers.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Geometry/Vector2.hpp"
#include "Geometry/Vector3.hpp"
#include "ModelElements/Anchor.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "Routing/RoutingSegmentCrossSectionDataValue.hpp"

namespace EDB {
class Project;
}

namespace MEPElem {
class MEPElement;
class RoutingElement;
class RoutingElementDefault;
}  // namespace MEPElem

/// What the host's routing tool does: set up a run's settings, draw a run from points and refresh it.
namespace Workbench {

/// A leg of a run: its section, and where the section hangs on the run's reference line.
struct RunLeg {
    MEPElem::RouteGeneration::RoutingSegmentCrossSectionData section;
    XQElem::Anchor anchor = XQElem::Anchor::Center;
    Geometry::Vector2<double> offset{};
};

/// A run as the routing tool sketches it: the points of its reference line and one leg per pair of points.
struct RunSketch {
    QZ::Array<Geometry::Vector3<double>> points;
    QZ::Array<RunLeg> legs;
};

/// Gives the nested straight, bend and transition settings of a run's settings the stock parts of the
/// settings' domain with their defaults, the segment settings the domain's first catalogue connection type,
/// and the current settings of the domain's tee tool, from which branches are made, the stock tee.
/// BadParameter for settings of no routing domain or a set without the parts.
QZ::ErrorCode SetUpRunSettings(MEPElem::RoutingElementDefault& settings, const LM::LibrarySet& set);

/// Draws a run in the project: creates it from the sketch with the settings (the settings' domain decides
/// the run's class), hangs each leg's section as the sketch says and generates the run's parts. Null when the
/// run cannot be made; a sketch with fewer legs than pairs of points is refused.
ODB::Ref<MEPElem::RoutingElement> DrawRun(const MEPElem::RoutingElementDefault& settings,
                                          const RunSketch& sketch, EDB::Project& project);

/// Generates the run's parts again after an edit.
void RefreshRun(const ODB::Ref<MEPElem::RoutingElement>& run);

/// The parts generated along the run, in the order in which they follow each other: at each node its
/// transition and bend (the transition first where the bend takes the next leg's section), then the leg's
/// straight.
QZ::Array<ODB::ConstRef<MEPElem::MEPElement>> PartsAlong(const ODB::ConstRef<MEPElem::RoutingElement>& run);

}  // namespace Workbench
