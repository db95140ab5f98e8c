/*
 * Draws duct runs for the tests derived from RunEditingFixture, reads them back and compares the
 * readings. SetUp fills the settings that every later Draw shares. NodePositions, Holes and
 * StateOf read the run's model as it stands, while Refreshed generates the parts anew before it
 * reads them. The comparing functions answer a gtest AssertionResult, so a failing test prints the
 * first difference found.
 */
#include "RoutingElementEditingFixture.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <tuple>

#include "MEPElement/MEPElement.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Support/Elements/RunCheckers.hpp"
#include "Tools/RunTools.hpp"

namespace Testing {

namespace {

using MEPElem::RoutingElement;
using MEPElem::RoutingSegment;
using Vector = Geometry::Vector3<double>;

// Serves both as a distance between points and as a difference between rotations. The merge tests
// join ends 1e-13 apart, so a node taken from either end still counts as the same point.
constexpr double Tolerance = 1e-9;

bool Near(const Vector& a, const Vector& b) {
    return (a - b).GetLength() <= Tolerance;
}

std::string Describe(const Vector& v) {
    std::ostringstream text;
    text << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}

}  // namespace

void RunEditingFixture::SetUp() {
    // A fatal failure here makes gtest skip the test body, so no run is drawn with unfilled
    // settings.
    ASSERT_EQ(Workbench::SetUpRunSettings(settings, project.GetLibrarySet()), QZ::NoError);
}

ODB::Ref<RoutingElement> RunEditingFixture::Draw(const Points& points, Int16 story) {
    // Set on each call because the settings outlive it: a run on story 1 would otherwise pass its
    // story on to the next one.
    settings.SetHomeStory(story);
    Workbench::RunSketch sketch{points, {}};
    // One leg for each pair of neighbouring points: four points give three legs, a single point
    // gives none.
    for (std::size_t i = 1; i < points.size(); ++i) {
        sketch.legs.push_back({{0.4, 0.2, MEPElem::ConnectorShape::Rectangular, std::nullopt}});
    }
    const ODB::Ref<RoutingElement> run = Workbench::DrawRun(settings, sketch, *project.GetProject());
    // A fatal assertion cannot stand in a function that returns a value, so a null run goes back
    // and the caller has to stop before using it.
    EXPECT_FALSE(run.IsNull()) << "the run could not be drawn";
    return run;
}

Points RunEditingFixture::NodePositions(const ODB::ConstRef<RoutingElement>& run) {
    Points positions;
    for (UInt32 i = 0; i < run->GetNodeCount(); ++i) {
        positions.push_back(RoutingElement::GetNode(run, i)->GetPosition());
    }
    return positions;
}

RunGeometry RunEditingFixture::Refreshed(const ODB::Ref<RoutingElement>& run) {
    // The kinds and ports below come from the generated parts, so these have to be renewed before
    // either is read.
    Workbench::RefreshRun(run);
    RunGeometry geometry{KindsAlong(run), {}};
    for (const ODB::ConstRef<MEPElem::MEPElement>& part : Workbench::PartsAlong(run)) {
        for (UInt32 i = 0; i < part->GetPortCount(); ++i) {
            geometry.ports.push_back(MEPElem::MEPElement::GetPort(part, i)->GetPosition());
        }
    }
    return geometry;
}

QZ::Array<HolePlace> RunEditingFixture::Holes(const ODB::ConstRef<RoutingElement>& run) {
    QZ::Array<HolePlace> holes;
    for (UInt32 i = 0; i < run->GetSegmentCount(); ++i) {
        for (const ODB::ConstRef<MEPElem::RoutingHole>& hole :
             RoutingSegment::GetHoles(RoutingElement::GetSegment(run, i))) {
            holes.push_back({hole->GetPosition(), hole->GetRotationAroundMainAxis()});
        }
    }
    // Coordinates are compared exactly and rotation not at all. Two holes at one position would
    // come out in no fixed order, so holes meant for SameHoles need places of their own.
    std::sort(holes.begin(), holes.end(), [](const HolePlace& a, const HolePlace& b) {
        return std::tie(a.position.x, a.position.y, a.position.z) <
               std::tie(b.position.x, b.position.y, b.position.z);
    });
    return holes;
}

// Members are recorded by address and numbers unrounded, so a member replaced by an equal one
// counts as a change. Anchors and reference offsets are not recorded; a test that alters them
// checks them itself.
RunState RunEditingFixture::StateOf(const ODB::ConstRef<RoutingElement>& run) {
    RunState state;
    state.objects.push_back(RoutingElement::GetConnectedPortAtRoutingElementBegin(run).GetPointer());
    state.objects.push_back(RoutingElement::GetConnectedPortAtRoutingElementEnd(run).GetPointer());
    for (const auto& node : RoutingElement::GetNodes(run)) {
        state.objects.push_back(node.GetPointer());
        const Vector position = node->GetPosition();
        state.values.insert(state.values.end(), {position.x, position.y, position.z});
    }
    for (const auto& segment : RoutingElement::GetSegments(run)) {
        state.objects.push_back(segment.GetPointer());
        // With both end nodes recorded, a leg that is turned round shows even if the lists keep
        // their order.
        state.objects.push_back(RoutingElement::GetBeginNodeOfSegment(segment).GetPointer());
        state.objects.push_back(RoutingElement::GetEndNodeOfSegment(segment).GetPointer());
        state.values.push_back(segment->GetSplitPointReferenceDistance());
        for (const auto& splitPoint : RoutingSegment::GetSplitPoints(segment)) {
            state.objects.push_back(splitPoint.GetPointer());
            state.values.push_back(splitPoint->GetDistanceFromBegin());
            state.values.push_back(splitPoint->GetRotationAroundMainAxis());
        }
    }
    return state;
}

ODB::Ref<MEPElem::RoutingHole> RunEditingFixture::AddHole(const ODB::Ref<RoutingElement>& run, UInt32 leg,
                                                          double distance, double rotation) {
    const ODB::Ref<RoutingSegment> segment = RoutingElement::GetSegment(run, leg);
    const ODB::Ref<MEPElem::RoutingHole> hole = RoutingSegment::AddHole(segment);
    hole->SetAssociatedCrossSection(RoutingSegment::GetCrossSectionData(segment));
    hole->SetDistanceFromBegin(distance);
    hole->SetRotationAroundMainAxis(rotation);
    return hole;
}

ODB::Ref<MEPElem::MEPPort> RunEditingFixture::SparePort() {
    // Each call draws another run, so two calls give two distinct ports at the same coordinates.
    // It also leaves the home story of the settings at 0.
    const ODB::Ref<RoutingElement> far = Draw({{100, 100, 0}, {103, 100, 0}});
    const auto parts = Workbench::PartsAlong(far);
    if (parts.empty()) {
        ADD_FAILURE() << "the spare run has no parts";
        return nullptr;
    }
    // Port 1 is the one at the end of the straight in the direction of drawing. PartsAlong hands
    // out const references, hence the cast.
    return MEPElem::MEPElement::GetPort(ODB::ConstCast(parts.front()), 1);
}

testing::AssertionResult SamePoints(const Points& expected, const Points& actual) {
    if (expected.size() != actual.size()) {
        return testing::AssertionFailure()
               << expected.size() << " points expected, " << actual.size() << " found";
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (!Near(expected[i], actual[i])) {
            return testing::AssertionFailure() << "point " << i << " is " << Describe(actual[i])
                                               << ", expected " << Describe(expected[i]);
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult SameGeometry(const RunGeometry& expected, const RunGeometry& actual) {
    if (expected.kinds != actual.kinds) {
        return testing::AssertionFailure()
               << "parts \"" << actual.kinds << "\", expected \"" << expected.kinds << "\"";
    }
    return SamePoints(expected.ports, actual.ports) << " (ports)";
}

testing::AssertionResult SameHoles(const QZ::Array<HolePlace>& expected, const QZ::Array<HolePlace>& actual) {
    if (expected.size() != actual.size()) {
        return testing::AssertionFailure()
               << expected.size() << " holes expected, " << actual.size() << " found";
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Rotations are compared as plain numbers without wrapping: 0 and a full turn count as
        // different.
        if (!Near(expected[i].position, actual[i].position) ||
            std::abs(expected[i].rotation - actual[i].rotation) > Tolerance) {
            return testing::AssertionFailure()
                   << "hole " << i << " is at " << Describe(actual[i].position) << " turned "
                   << actual[i].rotation << ", expected " << Describe(expected[i].position) << " turned "
                   << expected[i].rotation;
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace Testing
