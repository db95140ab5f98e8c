/*
 * Runs whole element scenarios on stock parts: creating, resizing, placing at a port, saving and
 * reopening, transforming, and reading data stored at an earlier step. SettingsOf gives settings
 * for a part with the upper story as home; Create uses them with a free placement, and PlaceAt
 * with a clicked port that decides the position. Both work in the fixture's project, so elements
 * made in one test can be linked to each other. The tests then compare port poses with poses
 * worked out separately or read beforehand, and check links from both sides. The stored-step test
 * stays outside the project and uses databases of its own.
 */
#include <cmath>
#include <filesystem>
#include <numbers>

#include <gtest/gtest.h>
#include <unistd.h>

#include "AddParWrapper.hpp"
#include "Connector/CableCarrierConnector.hpp"
#include "Connector/DuctConnector.hpp"
#include "Connector/PipeConnector.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Geometry/Matrix33.hpp"
#include "Geometry/TRANMAT.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "ObjectDatabase/Database.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Elements/TestElement.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/StockProject.hpp"
#include "VectorUtilities.hpp"

using MEPElem::MEPElement;
using MEPElem::MEPPort;
using Testing::PortPose;
using Testing::TestElement;
using Testing::TestElementDefault;
using Vector = Geometry::Vector3<double>;
using Workbench::StockPart;

namespace {

// About 0.7071, not 0.5: {Half, Half, 0} has length 1 because 0.5 + 0.5 = 1, so it is a unit
// vector at 45 degrees.
const double Half = std::sqrt(0.5);

/// Where a tool puts a new element: a model point with an absolute level, and the element's direction and
/// width vectors.
struct Placement {
    Vector position;
    // With these defaults an element is not turned at all. Whoever sets them must keep both at
    // unit length and at right angles to each other.
    Vector direction{1, 0, 0};
    Vector width{0, 1, 0};
};

class ElementScenariosTest : public testing::Test {
protected:
    static constexpr Int16 UpperStory = 1;

    TestElementDefault SettingsOf(StockPart part) const {
        TestElementDefault settings;
        EXPECT_EQ(Workbench::SetUpToolSettings(settings, part, stock.GetLibrarySet()), QZ::NoError);
        // The tests that check the story rely on this. Model heights are absolute, and this story
        // lies at 3, so a placement at 3.5 gives a relative level of 0.5.
        settings.SetHomeStory(UpperStory);
        return settings;
    }

    // Settings are built afresh on each call, so changes a test makes to its own settings do not
    // reach elements made here. Tests that need changed settings call Workbench::CreateElement
    // themselves.
    ODB::Ref<TestElement> Create(StockPart part, const Placement& placement) {
        const MEPElem::MEPElementConstructionParameters parameters(placement.position, placement.direction,
                                                                   placement.width);
        return ODB::DynamicCast<TestElement>(Workbench::CreateElement(
            ODB::New<TestElement>(), SettingsOf(part), parameters, stock.GetProject().Get()));
    }

    // No placement is passed: position and orientation follow from the clicked port. The new
    // element is attached by its port 0.
    ODB::Ref<TestElement> PlaceAt(StockPart part, const ODB::Ref<MEPPort>& clicked) {
        return ODB::DynamicCast<TestElement>(Workbench::PlaceAtPort(ODB::New<TestElement>(), SettingsOf(part),
                                                                    clicked, stock.GetProject().Get()));
    }

    std::filesystem::path ScratchFile(const char* name) const {
        // The process id keeps test processes that run at the same time from sharing a file.
        return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
    }

    Workbench::StockProject stock;
};

/// The connector class that a port's object has, whatever its row says.
QZ::Optional<MEPElem::ConnectorClass> ClassOfObject(const ODB::Ref<MEPPort>& port) {
    // The class is found by casting the object itself, so a port whose row and object disagree is
    // noticed.
    if (ODB::DynamicCast<MEPElem::DuctConnector>(port)) {
        return MEPElem::ConnectorClass::Duct;
    }
    if (ODB::DynamicCast<MEPElem::PipeConnector>(port)) {
        return MEPElem::ConnectorClass::Pipe;
    }
    if (ODB::DynamicCast<MEPElem::CableCarrierConnector>(port)) {
        return MEPElem::ConnectorClass::CableCarrier;
    }
    // An empty result equals none of the expected classes, so a port of some other kind fails the
    // comparison.
    return {};
}

// Both references must be non-null, since they are used without a check. The link is stored on
// objects and flagged in rows, so both are examined; a right link with a stale flag fails with its
// own message.
testing::AssertionResult LinkedTo(const ODB::Ref<MEPPort>& port, const ODB::Ref<MEPPort>& other) {
    if (!port->IsConnected(other) || port->GetConnectedPort() != other || other->GetConnectedPort() != port) {
        return testing::AssertionFailure() << "the ports are not linked to each other";
    }
    if (!port->GetConnectedFlag() || !other->GetConnectedFlag()) {
        return testing::AssertionFailure() << "a row does not say that its port is connected";
    }
    return testing::AssertionSuccess();
}

}  // namespace

TEST_F(ElementScenariosTest, AnElementFilledFromToolSettingsHasThePortsOfItsPart) {
    // Only the position is given, so the ports should be shifted by it but not turned. Its height
    // of 3.5 is 0.5 above the upper story.
    const Placement placement{{1.0, 2.0, 3.5}};
    for (const StockPart part : Workbench::AllStockParts()) {
        SCOPED_TRACE(Workbench::StockPartId(part).GetName().ToUtf8());
        // Create sets up equal settings of its own; these serve as the reference for shapes and
        // sizes.
        const TestElementDefault settings = SettingsOf(part);
        const ODB::Ref<TestElement> element = Create(part, placement);
        ASSERT_TRUE(element);
        EXPECT_EQ(element->GetFloorNumber(), UpperStory);
        EXPECT_NEAR(element->GetRelativeLevel(), 0.5, 1e-9);

        const auto classes = Workbench::StockPortClasses(part);
        // This stops the test on a mismatch, because the loop below runs to the element's port
        // count and would index past the end of classes.
        ASSERT_EQ(element->GetPortCount(), QZ::Count(classes));
        const KPS::Parameters& partRows =
            Workbench::FindStockPart(stock.GetLibrarySet(), part)->GetDefaultParameters();
        for (UInt32 index = 0; index < element->GetPortCount(); ++index) {
            SCOPED_TRACE(index);
            const ODB::Ref<MEPPort> port = element->GetPort(index);
            EXPECT_EQ(ClassOfObject(port), classes[index]);
            EXPECT_EQ(port->GetMEPDomain(), MEPElem::ClassToDomain(classes[index]));
            EXPECT_EQ(port->GetShape(), settings.GetShapeOfPort(index));
            EXPECT_NEAR(port->GetWidth(), settings.GetWidthOfPort(index), 1e-9);
            if (classes[index] != MEPElem::ConnectorClass::Pipe) {
                EXPECT_NEAR(port->GetHeight(), settings.GetHeightOfPort(index), 1e-9);
            }
            // Unturned, the ports lie where the part's rows put them, moved by the element's position.
            const PortPose row = Testing::RowPose(partRows, static_cast<int>(index) + 1);
            // Rows count from 1 and ports from 0, hence index + 1 above: port 0 is compared with
            // row 1.
            EXPECT_TRUE(Testing::PosesNear(
                Testing::PoseOf(port), {placement.position + row.position, row.direction, row.width}, 1e-7));
        }
    }
}

TEST_F(ElementScenariosTest, PortsTakeTheSizesOfTheirToolSettings) {
    TestElementDefault settings = SettingsOf(StockPart::DuctStraight);
    // This is a copy, so the edits below reach neither the settings nor the part until
    // SetMainSymbParameters hands them back.
    KPS::Parameters parameters = settings.GetMainSymbParameters();
    namespace Column = MEPElem::PortColumn;
    // Rows 1 and 2 belong to ports 0 and 1, the two ends of the straight. Width and height get
    // different values so that mixing up the two would show.
    for (const int row : {1, 2}) {
        MEPElem::AddParWrapper::SetDoubleArrayOneValue(parameters, MEPElem::PortParameter::NumConnectionData,
                                                       row, Column::Width, 0.5);
        MEPElem::AddParWrapper::SetDoubleArrayOneValue(parameters, MEPElem::PortParameter::NumConnectionData,
                                                       row, Column::Height, 0.25);
    }
    ASSERT_TRUE(settings.SetMainSymbParameters(parameters));
    // Created directly rather than through Create, which would build new settings without the
    // changed sizes.
    const ODB::Ref<MEPElement> element = Workbench::CreateElement(
        ODB::New<TestElement>(), settings, MEPElem::MEPElementConstructionParameters({0, 0, 3}),
        stock.GetProject().Get());
    ASSERT_TRUE(element);
    for (const ODB::Ref<MEPPort>& port : element->GetPorts()) {
        EXPECT_NEAR(port->GetWidth(), 0.5, 1e-9);
        EXPECT_NEAR(port->GetHeight(), 0.25, 1e-9);
    }
    // The script saw them: the straight reaches half its height above and below its axis.
    EXPECT_NEAR(MEPElem::AddParWrapper::GetDouble(element->GetAddPar(), "vq_toplevel"), 0.125, 1e-9);
}

// The first element lies on the upper story in many orientations; the second is placed at one of its ports.
TEST_F(ElementScenariosTest, AnElementPlacedAtAPortLiesOnItFacesItAndIsConnected) {
    // Directions and widths are unit vectors at right angles, as for the pipe: (0.6,-0.8,0) and
    // (0.8,0.6,0) give 0.48 - 0.48 = 0. The clicked index counts from 0, so 1 is the far end of a
    // straight and 2 the third port of a unit or fitting. The cases cover level, turned, upright
    // and sloped ports, since each needs a different rotation of the second element.
    const struct {
        const char* name;
        StockPart first;
        Placement placement;
        UInt32 clicked;
        StockPart second;
    } cases[] = {
        {"duct along x, at its end", StockPart::DuctStraight, {{1, 2, 3.4}}, 1, StockPart::DuctStraight},
        {"duct along x, at its start", StockPart::DuctStraight, {{1, 2, 3.4}}, 0, StockPart::DuctAccessory},
        {"duct along -y",
         StockPart::DuctStraight,
         {{0, 0, 4}, {0, -1, 0}, {1, 0, 0}},
         1,
         StockPart::DuctStraight},
        {"duct turned in plan",
         StockPart::DuctStraight,
         {{-2, 1, 3.2}, {Half, Half, 0}, {-Half, Half, 0}},
         1,
         StockPart::DuctAccessory},
        {"duct rising",
         StockPart::DuctStraight,
         {{1, 1, 3.5}, {0, 0, 1}, {1, 0, 0}},
         1,
         StockPart::DuctStraight},
        {"duct falling",
         StockPart::DuctStraight,
         {{1, 1, 5}, {0, 0, -1}, {0, 1, 0}},
         1,
         StockPart::DuctStraight},
        {"duct sloped",
         StockPart::DuctStraight,
         {{0, 0, 3}, {Half, 0, Half}, {0, 1, 0}},
         1,
         StockPart::DuctStraight},
        {"pipe turned, valve on it",
         StockPart::PipeStraight,
         {{3, 3, 3.3}, {0.6, -0.8, 0}, {0.8, 0.6, 0}},
         1,
         StockPart::PipeAccessory},
        {"pipe on a pump's outlet",
         StockPart::Pump,
         {{0, 2, 3.1}, {0, 1, 0}, {-1, 0, 0}},
         1,
         StockPart::PipeStraight},
        {"pipe from a unit's pipe port, downward",
         StockPart::AirHandlingUnit,
         {{0, 0, 4}},
         2,
         StockPart::PipeStraight},
        {"tray from a fitting's branch",
         StockPart::CableCarrierFitting,
         {{1, 0, 3.6}},
         2,
         StockPart::CableCarrierStraight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ODB::Ref<TestElement> first = Create(c.first, c.placement);
        ASSERT_TRUE(first);
        const ODB::Ref<MEPPort> clicked = first->GetPort(c.clicked);
        ASSERT_TRUE(clicked);
        // Read before the placement, so that the later comparison shows whether the clicked port
        // stayed put. The new element has to come to the port, not the other way round.
        const PortPose clickedBefore = Testing::PoseOf(clicked);

        const ODB::Ref<TestElement> second = PlaceAt(c.second, clicked);
        ASSERT_TRUE(second);
        ASSERT_GT(second->GetPortCount(), 0u);
        // The second element is attached by its first port whichever port was clicked, so this is
        // the one that must meet it.
        const ODB::Ref<MEPPort> own = second->GetPort(0);
        EXPECT_TRUE(Testing::PortsMeet(Testing::PoseOf(own), Testing::PoseOf(clicked)));
        EXPECT_TRUE(Testing::PosesNear(Testing::PoseOf(clicked), clickedBefore));
        EXPECT_TRUE(LinkedTo(own, clicked));
        // The link has to be visible at the level of elements as well as ports.
        EXPECT_TRUE(second->IsConnected(first));
        EXPECT_EQ(second->GetFloorNumber(), UpperStory);
        // All ports are checked, the free ones too: a rotation that scales or skews could still
        // bring port 0 to the right place.
        for (const ODB::Ref<MEPPort>& port : second->GetPorts()) {
            EXPECT_TRUE(Testing::PoseIsOrthonormal(Testing::PoseOf(port)));
        }
    }
}

TEST_F(ElementScenariosTest, ConnectedElementsStayConnectedThroughSavingAndReopening) {
    // A duct, a damper at its end, and a second duct after the damper.
    const ODB::Ref<TestElement> duct =
        Create(StockPart::DuctStraight, {{0, 0, 3.5}, {Half, Half, 0}, {-Half, Half, 0}});
    ASSERT_TRUE(duct);
    // Port 1 is the free end in both steps. Port 0 of the damper is taken by the link to the duct,
    // so the next duct goes on port 1.
    const ODB::Ref<TestElement> damper = PlaceAt(StockPart::DuctAccessory, duct->GetPort(1));
    ASSERT_TRUE(damper);
    const ODB::Ref<TestElement> next = PlaceAt(StockPart::DuctStraight, damper->GetPort(1));
    ASSERT_TRUE(next);
    // The order counts: the links are checked later between neighbours in this array.
    const ODB::Ref<TestElement> chain[] = {duct, damper, next};

    const std::filesystem::path file = ScratchFile("connected-elements");
    auto reopened = stock.SaveAndReopen(file);
    // Removed before the result is asserted, so that a failed reopening does not leave the file
    // behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(reopened.IsOk()) << reopened.UnwrapErr().GetMessage();
    const ODB::Ref<EDB::Project> project = reopened.Unwrap();

    QZ::Array<ODB::Ref<TestElement>> copies;
    for (const ODB::Ref<TestElement>& element : chain) {
        // Saving keeps the ids, so each original finds its counterpart in the reopened project.
        // The originals stay alive in the stock project for comparison.
        copies.push_back(ODB::DynamicCast<TestElement>(project->GetIdSpace()->Find(element->GetId())));
        ASSERT_TRUE(copies.back());
        ASSERT_EQ(copies.back()->GetPortCount(), element->GetPortCount());
        for (UInt32 index = 0; index < element->GetPortCount(); ++index) {
            EXPECT_TRUE(Testing::PosesNear(Testing::PoseOf(copies.back()->GetPort(index)),
                                           Testing::PoseOf(element->GetPort(index))));
        }
    }
    // Written as at + 1 < size because size - 1 would wrap around for an empty unsigned count.
    // Three elements give the pairs 0-1 and 1-2, each joined from port 1 to port 0.
    for (std::size_t at = 0; at + 1 < copies.size(); ++at) {
        SCOPED_TRACE(at);
        const ODB::Ref<MEPPort> left = copies[at]->GetPort(1);
        const ODB::Ref<MEPPort> right = copies[at + 1]->GetPort(0);
        EXPECT_TRUE(LinkedTo(left, right));
        EXPECT_TRUE(Testing::PortsMeet(Testing::PoseOf(left), Testing::PoseOf(right)));
    }
    // The start of the first duct was never connected, so reopening must not invent a link there.
    EXPECT_FALSE(copies[0]->GetPort(0)->IsConnected());
    // The reopened project is separate from the fixture's stock project, so the test closes it
    // itself.
    project->Close();
}

TEST_F(ElementScenariosTest, MovingTurningAndMirroringCarryThePortsAlong) {
    // Flipping one axis gives determinant -1, so a right-handed port frame becomes left-handed,
    // which no rotation can do.
    const Geometry::Matrix33 mirrorInY(Geometry::Matrix33::Rows{{{1, 0, 0}, {0, -1, 0}, {0, 0, 1}}});
    const Geometry::Matrix33 turn = Geometry::Matrix33::RotationMatrix(MEPElem::VerticalAxis, 2.2);
    // Turning about p = (1,2,0) uses the translation p - turn * p, so p maps to turn * p + p -
    // turn * p = p and stays fixed. The plain mirror maps y to 1 - y, taking the unit from y = 1
    // to y = 0. In turn * mirrorInY the mirroring acts first, then the turn.
    const struct {
        const char* name;
        Geometry::Matrix34 matrix;
    } cases[] = {
        {"move and lift", {Geometry::Matrix33(), {2.0, -3.0, 0.5}}},
        {"turn about a point", {turn, Vector{1, 2, 0} - turn * Vector{1, 2, 0}}},
        {"mirror", {mirrorInY, {0.0, 1.0, 0.0}}},
        {"mirror and turn", {turn * mirrorInY, {0.3, 0.1, 0.0}}},
    };
    for (const auto& [name, matrix] : cases) {
        SCOPED_TRACE(name);
        // Both elements are made anew for each case, because Transform changes them in place and
        // the effects would add up.
        const ODB::Ref<TestElement> unit =
            Create(StockPart::AirHandlingUnit, {{1, 1, 4}, {0, 1, 0}, {-1, 0, 0}});
        ASSERT_TRUE(unit);
        const ODB::Ref<TestElement> pipe = PlaceAt(StockPart::PipeStraight, unit->GetPort(2));
        ASSERT_TRUE(pipe);
        // The poses are copied out here, as the ports themselves will have moved by the time they
        // are compared.
        QZ::Array<PortPose> before;
        for (const ODB::Ref<MEPPort>& port : unit->GetPorts()) {
            before.push_back(Testing::PoseOf(port));
        }

        const TRANMAT tm = TRANMAT::FromMatrix(matrix);
        unit->Transform(tm, nullptr, nullptr);
        // The pipe gets the same transformation by its own call. The two ports can still meet
        // afterwards only if both elements moved alike.
        pipe->Transform(tm, nullptr, nullptr);

        for (UInt32 index = 0; index < unit->GetPortCount(); ++index) {
            SCOPED_TRACE(index);
            const PortPose& was = before[index];
            // Positions take the translation, while direction and width take only the linear part.
            // After mirroring, the width must be the mirrored vector itself, not one rebuilt to
            // make the frame right-handed.
            EXPECT_TRUE(
                Testing::PosesNear(Testing::PoseOf(unit->GetPort(index)),
                                   {matrix.TransformPoint(was.position),
                                    matrix.TransformVector(was.direction), matrix.TransformVector(was.width)},
                                   1e-7));
        }
        EXPECT_TRUE(Testing::PortsMeet(Testing::PoseOf(unit->GetPort(2)), Testing::PoseOf(pipe->GetPort(0))));
        // Transforming each element separately must not break the link between them.
        EXPECT_TRUE(LinkedTo(unit->GetPort(2), pipe->GetPort(0)));
    }
}

// Data written before a field joined the class reads that field as its default; the fields before it keep
// their values, and the ports and their rows are there as before.
TEST_F(ElementScenariosTest, AnElementStoredAtAnEarlierStepOpensWithTheRightDefaults) {
    // The index of the step that adds a field equals the number of steps before it. If step 4 adds
    // it, steps 0 to 3 are the 4 that do not know the field, so saving with 4 steps leaves it out.
    const auto stepOf = [](const char* field) {
        const auto& steps = MEPElement::dynamicClass.GetHistory().GetSteps();
        for (UInt32 step = 0; step < QZ::Count(steps); ++step) {
            const auto* add = std::get_if<ODB::AddFieldOperation>(&steps[step]);
            // A step that is no AddFieldOperation yields null here and is passed over.
            if (add != nullptr && add->GetName() == field) {
                return step;
            }
        }
        ADD_FAILURE() << "no step adds " << field;
        // The type is spelled out because both returns of the lambda must deduce to the same type,
        // UInt32.
        return UInt32{0};
    };
    // Neither vector equals its default, so values read from the data cannot be confused with
    // defaults.
    const Vector direction{0, Half, Half};
    const Vector width{-1, 0, 0};
    // The rows go back step by step, and each loses the fields of the rows above as well: before
    // the sizes, the position and info string are also at their defaults. Empty steps mean saving
    // at the current step.
    const struct {
        const char* name;
        QZ::Optional<UInt32> steps;
        Vector direction;
        Vector width;
        double xSize;
        Vector position;
        QZ::UniString infoString;
    } cases[] = {
        {"the current step", {}, direction, width, 2.5, {1, 2, 0}, "AHU-1"},
        {"before the info string", stepOf("mInfoString2"), direction, width, 2.5, {1, 2, 0}, ""},
        {"before the placement", stepOf("mLibPartPosition"), direction, width, 2.5, {0, 0, 0}, ""},
        {"before the sizes", stepOf("mXSize"), direction, width, 0.0, {0, 0, 0}, ""},
        {"before the inner frame", stepOf("mDirVector"), {1, 0, 0}, {0, 1, 0}, 0.0, {0, 0, 0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Null is passed for the project, so the element is made outside one and can be added to
        // the test's own database below.
        const ODB::Ref<TestElement> element = ODB::DynamicCast<TestElement>(Workbench::CreateElement(
            ODB::New<TestElement>(), SettingsOf(StockPart::AirHandlingUnit),
            MEPElem::MEPElementConstructionParameters({1, 2, 0}, direction, width), nullptr));
        ASSERT_TRUE(element);
        // Size and info string get values other than their defaults of 0 and empty, so each case
        // can tell whether they were read or defaulted.
        element->SetXSize(2.5);
        element->SetOwnInfoString("AHU-1");

        ODB::Database written;
        ASSERT_EQ(written.Add(element), QZ::NoError);
        ODB::SaveOptions options;
        if (c.steps) {
            // Only the history of MEPElement is set back; no earlier step is requested for other
            // classes.
            options.historySteps.push_back({&MEPElement::dynamicClass, *c.steps});
        }
        QZ::Bytes bytes;
        ASSERT_TRUE(written.SaveToBytes(bytes, options).IsOk());
        ODB::Database read;
        const QZ::ErrorStatus status = read.LoadFromBytes(bytes);
        ASSERT_TRUE(status.IsOk()) << status.GetMessage();

        // The copy comes from a second database filled from the bytes alone, so nothing can pass
        // from the original by a shared object.
        const ODB::Ref<TestElement> copy =
            ODB::DynamicCast<TestElement>(read.GetIdSpace().Find(element->GetId()));
        ASSERT_TRUE(copy);
        Vector readDirection;
        Vector readWidth;
        copy->GetInnerRotation(readDirection, readWidth);
        EXPECT_TRUE(Testing::VectorsNear(readDirection, c.direction));
        EXPECT_TRUE(Testing::VectorsNear(readWidth, c.width));
        // Exact equality is fine here: the number is stored and read back, or takes its default,
        // without any arithmetic.
        EXPECT_EQ(copy->GetXSize(), c.xSize);
        EXPECT_EQ(copy->GetOwnInfoString(), c.infoString);
        EXPECT_TRUE(Testing::VectorsNear(copy->GetPosition(), c.position));
        ASSERT_EQ(copy->GetPortCount(), 3u);
        EXPECT_EQ(ClassOfObject(copy->GetPort(2)), MEPElem::ConnectorClass::Pipe);
        // The parameters must come through unchanged at each of the steps, including the one
        // before the inner frame.
        EXPECT_EQ(copy->GetAddPar(), element->GetAddPar());
    }
}
