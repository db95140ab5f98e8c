/*
 * Places new MEP elements by construction parameters or by snapping to a port, and checks where
 * the element, its ports and their sections end up. The fixture supplies a duct part, a pipe part
 * and a project with two floors, and PlacedDuct gives the target whose port 1 the tests snap to.
 * ApplyConstructionParameters chooses between a clicked port and the given placement, while
 * AdjustPortToPortMain and SetPositionAndRotation are also called directly. Port geometry is
 * derived from the element, so UpdateDerivedDataInSymb has to run after the element's setters and
 * before its ports are read.
 */
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementTestLibrary.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"

namespace ElementTests {
namespace {

using MEPElem::ConnectorClass;
using MEPElem::ConnectorShape;
using MEPElem::MEPElement;
using MEPElem::MEPElementConstructionParameters;
using MEPElem::MEPPort;
using Vector = Geometry::Vector3<double>;

constexpr double Pi = std::numbers::pi;

// Both parts have two ports and differ in connector class, which lets a test provoke a refused
// snap between pipe and duct. The part pointers do not own anything; they refer to what AddPart
// returned.
class MEPElementCreationTest : public ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        ductPart = &AddPart(PartParameters({{}, {}}));
        pipePart = &AddPart(PartParameters({{ConnectorClass::Pipe}, {ConnectorClass::Pipe}}));
        project = EDB::Project::Create();
        project->GetFloorStructure()->AddFloor(0, 0.0, StoryHeight);
        // The level of 2.5 is not zero, so a height above this story and a height above the ground
        // floor are different numbers.
        story = project->GetFloorStructure()->AddFloor(1, StoryLevel, StoryHeight);
    }
    void TearDown() override {
        // The project is closed before the base class is torn down, the reverse of the order in
        // SetUp.
        project->Close();
        ElementTest::TearDown();
    }

    /// A new element of the part on the story above the ground.
    ODB::Ref<TestElement> MakeOnStory(const LM::LibPart& part) {
        const ODB::Ref<TestElement> element = MakeElement(part);
        EDB::Floor::ConnectElementToHome(story, element);
        // The number has to match the index under which SetUp added the story, so that home story
        // and floor number name the same floor.
        element->SetFloorNumber(1);
        return element;
    }

    /// A duct element turned and moved away from the axes, so that its far port faces along (0, 1, 0) with
    /// the width vector (0, 0, 1).
    ODB::Ref<TestElement> PlacedDuct() {
        const ODB::Ref<TestElement> element = MakeOnStory(*ductPart);
        element->SetInnerRotation(Vector(0.0, 1.0, 0.0), Vector(0.0, 0.0, 1.0));
        element->SetPosition(Vector(1.0, 2.0, 3.0));
        // The ports take their place from the rotation and position set above, so this update must
        // follow both setters.
        MEPElement::UpdateDerivedDataInSymb(element);
        // The sides 0.4 and 0.2 differ, so a test can tell whether the section was taken over.
        element->GetPort(1)->SetShape(ConnectorShape::Rectangular);
        element->GetPort(1)->SetWidth(0.4);
        element->GetPort(1)->SetHeight(0.2);
        return element;
    }

    // The expected vectors are passed in unit length, since GetRotation is expected to return unit
    // vectors whatever length was set. The comparison allows for rounding.
    static void ExpectRotation(const MEPElement& element, const Vector& direction, const Vector& width) {
        Vector actualDirection;
        Vector actualWidth;
        element.GetRotation(actualDirection, actualWidth);
        EXPECT_THAT(actualDirection, IsNear3(direction));
        EXPECT_THAT(actualWidth, IsNear3(width));
    }

    const LM::LibPart* ductPart = nullptr;
    const LM::LibPart* pipePart = nullptr;
    static constexpr double StoryLevel = 2.5;
    static constexpr double StoryHeight = 3.0;
    ODB::Ref<EDB::Project> project;
    ODB::Ref<EDB::Floor> story;
};

// The given vectors count only as a pair. With both, (0, 3, 0) is normalised to (0, 1, 0); a zero
// direction becomes the x axis while the width vector is still used; with a direction alone, the
// inner rotation the element had before stays.
TEST_F(MEPElementCreationTest, WithoutAClickTheElementTakesTheGivenPlacement) {
    const struct {
        const char* name;
        QZ::Optional<Vector> direction;
        QZ::Optional<Vector> width;
        Vector expectedDirection;
        Vector expectedWidth;
    } cases[] = {
        {"both vectors", Vector(0, 3, 0), Vector(-2, 0, 0), Vector(0, 1, 0), Vector(-1, 0, 0)},
        {"zero direction", Vector(0, 0, 0), Vector(0, 0, 5), Vector(1, 0, 0), Vector(0, 0, 1)},
        {"direction only", Vector(0, 3, 0), {}, Vector(0, 0, 1), Vector(1, 0, 0)},
    };
    for (const auto& [name, direction, width, expectedDirection, expectedWidth] : cases) {
        SCOPED_TRACE(name);
        const ODB::Ref<TestElement> element = MakeOnStory(*ductPart);
        // Base rotation and reflection must survive the placement. The inner rotation set here is
        // the result the "direction only" case expects.
        element->SetBaseRotation(Pi / 2.0);
        element->SetReflected(true);
        element->SetInnerRotation(Vector(0, 0, 1), Vector(1, 0, 0));

        MEPElementConstructionParameters parameters(Vector(4.0, 5.0, 6.0));
        // A missing vector is left unset instead of being passed as zero, because the two lead to
        // different results, as the last two cases show.
        if (direction.has_value()) {
            parameters.SetDirectionVector(*direction);
        }
        if (width.has_value()) {
            parameters.SetWidthVector(*width);
        }
        element->ApplyConstructionParameters(parameters);

        ExpectRotation(*element, expectedDirection, expectedWidth);
        EXPECT_EQ(element->GetBaseRotation(), Pi / 2.0);
        EXPECT_TRUE(element->GetReflected());
        EXPECT_THAT(element->GetPosition(), IsNear3(Vector(4.0, 5.0, 6.0)));
    }
}

// The clicked port wins over the given position. The new element's port 0 lands on it with
// direction and width vector negated and takes over its shape and width.
TEST_F(MEPElementCreationTest, AClickedPortPutsPortZeroOnItFacingIt) {
    const ODB::Ref<TestElement> target = PlacedDuct();
    const ODB::Ref<MEPPort> clicked = target->GetPort(1);
    const ODB::Ref<TestElement> element = MakeOnStory(*ductPart);
    // The element starts turned and reflected, so the snap has to work from a state other than
    // that of a new element.
    element->SetBaseRotation(0.7);
    element->SetReflected(true);

    // This position must not show up in the result, because a usable clicked port is set as well.
    MEPElementConstructionParameters parameters(Vector(9.0, 9.0, 9.0));
    parameters.SetClickedPort(clicked);
    element->ApplyConstructionParameters(parameters);

    const ODB::Ref<MEPPort> port = element->GetPort(0);
    EXPECT_THAT(port->GetPosition(), IsNear3(clicked->GetPosition()));
    EXPECT_THAT(port->GetDirectionVector(), IsNear3(-clicked->GetDirectionVector()));
    // The clicked port has the width vector (0, 0, 1), so port 0 is expected to have (0, 0, -1).
    EXPECT_THAT(port->GetWidthVector(), IsNear3(-clicked->GetWidthVector()));
    EXPECT_EQ(port->GetShape(), ConnectorShape::Rectangular);
    EXPECT_EQ(port->GetWidth(), 0.4);
    // Snapping only places the element. It does not connect the two ports, and it clears the
    // reflection set above.
    EXPECT_FALSE(port->IsConnected());
    EXPECT_FALSE(element->GetReflected());
}

// A null port, an element that has no port 0 to snap with, and a pipe clicked onto a duct port all
// fall back to the position in the parameters.
TEST_F(MEPElementCreationTest, AClickThatCannotSnapTakesTheGivenPosition) {
    const ODB::Ref<TestElement> target = PlacedDuct();
    const struct {
        const char* name;
        ODB::Ref<TestElement> element;
        ODB::Ref<MEPPort> clicked;
    } cases[] = {
        {"gone port", MakeOnStory(*ductPart), ODB::Ref<MEPPort>()},
        {"element without ports", MakeOnStory(AddPart(PartParameters({}))), target->GetPort(1)},
        {"port of another domain", MakeOnStory(*pipePart), target->GetPort(1)},
    };
    for (const auto& [name, element, clicked] : cases) {
        SCOPED_TRACE(name);
        MEPElementConstructionParameters parameters(Vector(4.0, 5.0, 6.0));
        parameters.SetClickedPort(clicked);
        element->ApplyConstructionParameters(parameters);
        EXPECT_THAT(element->GetPosition(), IsNear3(Vector(4.0, 5.0, 6.0)));
        // No vectors are given here, so the elements are expected to lie along the axes.
        ExpectRotation(*element, Vector(1, 0, 0), Vector(0, 1, 0));
    }
}

// AdjustPortToPortMain must find out that the ports do not fit before it writes anything. If it
// copied the section first, the pipe port would end up with the duct's 0.4 by 0.2 in place of its
// own 0.1 by 0.1.
TEST_F(MEPElementCreationTest, ARefusedSnapLeavesTheParametersAndSectionsAsBefore) {
    const ODB::Ref<TestElement> target = PlacedDuct();
    const ODB::Ref<TestElement> element = MakeOnStory(*pipePart);
    const ODB::Ref<MEPPort> port = element->GetPort(0);
    port->SetShape(ConnectorShape::Circular);
    port->SetWidth(0.1);
    port->SetHeight(0.1);
    // Called before the copy is taken, so that whatever it changes in the parameters is part of
    // the state compared later.
    element->SetProgram();
    const KPS::Parameters before = element->GetAddPar();

    EXPECT_FALSE(element->AdjustPortToPortMain(port, target->GetPort(1), 0.0));
    EXPECT_TRUE(KPS::KPSEqualAddPars(element->GetAddPar(), before));
    EXPECT_EQ(port->GetShape(), ConnectorShape::Circular);
    EXPECT_EQ(port->GetWidth(), 0.1);
    EXPECT_EQ(port->GetHeight(), 0.1);
}

// Width and height change places at a quarter or three-quarter turn, and only for rectangular and
// oval ports. An angle 5e-6 away from the quarter turn still counts as one and 2e-5 away does not,
// so the tolerance lies between the two.
TEST_F(MEPElementCreationTest, AQuarterTurnSwapsTheSidesOfTwoSidedPortsOnly) {
    const ODB::Ref<TestElement> target = PlacedDuct();
    const struct {
        ConnectorShape shape;
        double angle;
        bool swap;
    } cases[] = {
        {ConnectorShape::Rectangular, Pi / 2.0 + 2e-5, false},
        {ConnectorShape::Rectangular, Pi / 2.0 + 5e-6, true},
        {ConnectorShape::Oval, 3.0 * Pi / 2.0, true},
        {ConnectorShape::Circular, Pi / 2.0, false},
        {ConnectorShape::Rectangular, 0.0, false},
    };
    for (const auto& [shape, angle, swap] : cases) {
        SCOPED_TRACE(angle);
        // The target is shared by the cases, so its shape is set anew in each round, before the
        // snap reads it.
        target->GetPort(1)->SetShape(shape);
        const ODB::Ref<TestElement> element = MakeOnStory(*ductPart);
        EXPECT_TRUE(element->AdjustPortToPortMain(element->GetPort(0), target->GetPort(1), angle));
        // The check is fatal because the next line dereferences the optional.
        ASSERT_TRUE(element->lastSwap.has_value());
        EXPECT_EQ(*element->lastSwap, swap);
    }
}

TEST_F(MEPElementCreationTest, FacingAPortTurnsTheWidthVectorByTheAngle) {
    const ODB::Ref<TestElement> target = PlacedDuct();
    const ODB::Ref<MEPPort> other = target->GetPort(1);
    const Vector direction = other->GetDirectionVector();
    const Vector width = other->GetWidthVector();
    // The width vector starts at the negated one of the other port and turns about that port's
    // direction. With direction (0, 1, 0) and width (0, 0, 1) it is (0, 0, -1) at angle 0, (-1, 0,
    // 0) at a quarter turn and (0, 0, 1) at a half turn.
    const struct {
        double angle;
        Vector expectedWidth;
    } cases[] = {{0.0, -width}, {Pi / 2.0, -Geometry::Cross(direction, width)}, {Pi, width}};
    for (const auto& [angle, expectedWidth] : cases) {
        SCOPED_TRACE(angle);
        const ODB::Ref<TestElement> element = MakeOnStory(*ductPart);
        // The offset moves port 0 away from the element's position, so that placing the port and
        // placing the element give different results.
        element->SetInnerPosition(Vector(0.1, 0.2, 0.3));
        MEPElement::UpdateDerivedDataInSymb(element);
        element->SetPositionAndRotation(element->GetPort(0), other, angle);
        // A second update is needed because the placement changes the element, and the port read
        // below has to follow it.
        MEPElement::UpdateDerivedDataInSymb(element);

        const ODB::Ref<MEPPort> port = element->GetPort(0);
        EXPECT_THAT(port->GetPosition(), IsNear3(other->GetPosition()));
        EXPECT_THAT(port->GetDirectionVector(), IsNear3(-direction));
        EXPECT_THAT(port->GetWidthVector(), IsNear3(expectedWidth));
        // Port 0 lies at the inner position, about which the element turns.
        EXPECT_THAT(element->GetPosition(), IsNear3(other->GetPosition() - Vector(0.1, 0.2, 0.3)));
    }
}

// Parallel direction and width vectors span no plane, so the port's own axes cannot be worked out.
// The placement must then still give a defined result.
TEST_F(MEPElementCreationTest, APortWithoutAFrameIsPlacedAsIfItLayAlongTheAxes) {
    // Direction and width along one line: the port's row gives no frame to turn from.
    const ODB::Ref<TestElement> element = MakeOnStory(*ductPart);
    element->SetInnerPosition(Vector(0.1, 0.2, 0.3));
    element->SetInnerRotation(Vector(1, 0, 0), Vector(1, 0, 0));
    MEPElement::UpdateDerivedDataInSymb(element);

    element->SetPositionAndRotation(element->GetPort(0), Vector(4.0, 5.0, 6.0), Vector(0, 1, 0),
                                    Vector(0, 0, 1));
    // The inner x axis goes to the given direction; port 0 lies at the inner position, which stays put.
    EXPECT_THAT(element->GetDirVector(), IsNear3(Vector(0, 1, 0)));
    // The inner width vector equals the inner direction, so it is turned to the same vector; the
    // given width (0, 0, 1) does not appear here.
    EXPECT_THAT(element->GetWidthVector(), IsNear3(Vector(0, 1, 0)));
    // The port goes to (4, 5, 6) and lies (0.1, 0.2, 0.3) away from the element, which leaves
    // (3.9, 4.8, 5.7) for the element.
    EXPECT_THAT(element->GetPosition(), IsNear3(Vector(3.9, 4.8, 5.7)));
}

}  // namespace
}  // namespace ElementTests
