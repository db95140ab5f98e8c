#pragma once

#include <gtest/gtest.h>

#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "Foundation/Containers.hpp"
#include "Geometry/Vector3.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "Tools/StockProject.hpp"

namespace MEPElem {
class MEPPort;
class RoutingElement;
class RoutingHole;
class RoutingSegment;
}  // namespace MEPElem

namespace Testing {

using Points = QZ::Array<Geometry::Vector3<double>>;

/// What the parts generated along a run look like: their kinds and every port's position, in order.
struct RunGeometry {
    std::string kinds;
    Points ports;
};

/// Where a hole is: its position and its rotation about its leg.
struct HolePlace {
    Geometry::Vector3<double> position;
    double rotation;
};

/// A run as the model holds it: its members in list order, every segment-to-node link, the end ports and
/// every split point with its owner, distance and rotation. Two states compare equal only when nothing of
/// this changed.
struct RunState {
    QZ::Array<const void*> objects;
    QZ::Array<double> values;
    friend bool operator==(const RunState&, const RunState&) = default;
};

/// A stock project in which duct runs of 0.4 x 0.2 are drawn, edited and refreshed.
class RunEditingFixture : public testing::Test {
protected:
    void SetUp() override;

    /// A run through the points on the story (levels absolute), its parts generated.
    ODB::Ref<MEPElem::RoutingElement> Draw(const Points& points, Int16 story = 0);

    static Points NodePositions(const ODB::ConstRef<MEPElem::RoutingElement>& run);
    /// Generates the run's parts again and describes them.
    static RunGeometry Refreshed(const ODB::Ref<MEPElem::RoutingElement>& run);
    /// Sorted by position, so that the order of a leg's list does not count.
    static QZ::Array<HolePlace> Holes(const ODB::ConstRef<MEPElem::RoutingElement>& run);
    static RunState StateOf(const ODB::ConstRef<MEPElem::RoutingElement>& run);
    /// A hole on the run's leg at a distance from the leg's begin, turned about the leg, sized as the leg.
    static ODB::Ref<MEPElem::RoutingHole> AddHole(const ODB::Ref<MEPElem::RoutingElement>& run, UInt32 leg,
                                                  double distance, double rotation = 0.0);
    /// A port to connect runs to: the far port of a straight of a run drawn far away.
    ODB::Ref<MEPElem::MEPPort> SparePort();

    Workbench::StockProject project;
    MEPElem::DuctRoutingElementDefault settings;
};

/// Equal within 1e-9: kinds exactly, ports in order.
testing::AssertionResult SameGeometry(const RunGeometry& expected, const RunGeometry& actual);
testing::AssertionResult SamePoints(const Points& expected, const Points& actual);
testing::AssertionResult SameHoles(const QZ::Array<HolePlace>& expected, const QZ::Array<HolePlace>& actual);

}  // namespace Testing
