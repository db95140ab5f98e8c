/*
 * Places duct take-offs on drawn runs and checks that three things stay in step: the run's
 * segment, the hole that a placement adds to it, and the take-off hanging in that hole. The
 * distance of the hole and the rotation given at creation fix where the take-off sits, while the
 * take-off gives the hole its size. After an edit Refresh brings the run's parts and the take-offs
 * up to date, so the tests call it before they ask for hole ports or follow a resized duct.
 * Creation that fails, settings of other classes and take-offs without a hole are covered with the
 * reports they raise.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "AttributeDatabase/AttributeIndex.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "DuctTakeOff/DuctTakeOff.hpp"
#include "DuctTerminal/DuctTerminalDefault.hpp"
#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Geometry/TRANMAT.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "ModelElements/ModelElementCreatorExtension.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "RouteGenerator/PortConnection.hpp"
#include "RouteGenerator/Routing.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"

using MEPElem::DuctTakeOff;
using MEPElem::RoutingElement;
using MEPElem::RoutingHole;
using MEPElem::RoutingSegment;
using MEPElem::TakeOffConstructionParameters;
using Vector = Geometry::Vector3<double>;
using Kind = QZ::Report::Kind;

namespace {

constexpr double Pi = std::numbers::pi;
// The sine and cosine of 45 degrees, about 0.7071, for the slanting case.
constexpr double Half = std::numbers::sqrt2 / 2;

/// The stock duct, 0.4 wide and 0.2 deep, drawn with a wall of 0.002; the stock take-off reaches 0.15 beyond
/// the duct's surface.
constexpr double DuctWidth = 0.4;
constexpr double DuctDepth = 0.2;
constexpr double Wall = 0.002;
constexpr double Outlet = 0.15;

// GoogleTest makes a new fixture for each test, so a test may change the settings or the project
// without touching the others. A test draws with Run, places with Place and, after an edit, calls
// Refresh.
class DuctTakeOffTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test starts with
        // half-filled settings.
        ASSERT_EQ(Workbench::SetUpRunSettings(runSettings, project.GetLibrarySet()), QZ::NoError);
        ASSERT_EQ(Workbench::SetUpToolSettings(settings, Workbench::StockPart::DuctTakeOff,
                                               project.GetLibrarySet()),
                  QZ::NoError);
    }

    ODB::Ref<RoutingElement> Run(const QZ::Array<Vector>& points, double width = DuctWidth,
                                 double depth = DuctDepth,
                                 MEPElem::ConnectorShape shape = MEPElem::ConnectorShape::Rectangular) {
        Workbench::RunSketch sketch{points, {}};
        // A leg joins two neighbouring points, so n points give n - 1 legs; the loop starts at 1
        // for that reason.
        for (size_t index = 1; index < points.size(); ++index) {
            sketch.legs.push_back({{width, depth, shape, std::nullopt}});
        }
        ODB::Ref<RoutingElement> run = Workbench::DrawRun(runSettings, sketch, *project.GetProject());
        // EXPECT rather than ASSERT, because a fatal assertion can stand only in a function that
        // returns void.
        EXPECT_FALSE(run.IsNull());
        // The wall has to be set before a take-off is placed, because it counts in the distance
        // from the duct's axis: 0.4 / 2 + 0.002 = 0.202 through the side.
        for (const ODB::Ref<RoutingSegment>& segment : RoutingElement::GetSegments(run)) {
            segment->SetWallThickness(Wall);
        }
        return run;
    }

    // Looks the segment up anew at each call, so a test can ask again after a refresh. The run
    // must have at least one segment.
    static ODB::Ref<RoutingSegment> FirstSegment(const ODB::Ref<RoutingElement>& run) {
        return RoutingElement::GetSegments(run)[0];
    }

    // A failed creation comes back as a null reference, which the callers assert against before
    // they use the result. With foreign settings the call goes through CreateFrom, otherwise
    // through Create with the fixture's own settings.
    ODB::Ref<DuctTakeOff> Place(const ODB::Ref<RoutingSegment>& segment, double distance, double rotation,
                                const MEPElem::MEPElementDefault* foreign = nullptr) {
        const TakeOffConstructionParameters parameters(segment, distance, rotation);
        if (foreign != nullptr) {
            return DuctTakeOff::CreateFrom(parameters, *foreign, ElementSet(), Stories(), ODB::NullId);
        }
        return DuctTakeOff::Create(parameters, settings, ElementSet(), Stories(), ODB::NullId);
    }

    /// What the host's tools do after an edit of the run.
    void Refresh(const ODB::Ref<RoutingElement>& run) {
        Workbench::RefreshAfterEdit({{}, {run}}, *project.GetProject()->GetIdSpace());
    }

    ODB::Ref<XQES::ElemSet> ElementSet() const { return project.GetProject()->GetMainElemSet(); }
    ODB::Ref<EDB::FloorStructure> Stories() const { return project.GetProject()->GetFloorStructure(); }

    /// The port that the run's straight has for the hole.
    static ODB::ConstRef<MEPElem::MEPPort> HolePort(const ODB::Ref<DuctTakeOff>& takeOff) {
        // Leads from the take-off to its hole and from there to the port, which belongs to the
        // straight and not to the take-off. The callers refresh the run first, so that the
        // straight's ports match the holes.
        return MEPElem::RouteGeneration::GetHolePort(
            RoutingHole::GetOwnerHole(ODB::Ref<MEPElem::MEPElement>(takeOff)));
    }

    Workbench::StockProject project;
    MEPElem::DuctRoutingElementDefault runSettings;
    MEPElem::DuctTakeOffDefault settings;
};

// The hole faces the duct's width vector (0, 1, 0) turned about the duct's axis x; the take-off's direction
// lies along the duct, turned so that direction x width does not point down.
TEST_F(DuctTakeOffTest, ATakeOffSitsOnItsDuctsWallAtAnyRotation) {
    // The surface value is the distance from the duct's axis to the inlet: 0.202 through a side,
    // 0.2 / 2 + 0.002 = 0.102 through the top. The direction turns round in the last two cases to
    // keep the cross product from pointing down: at Pi, (-1, 0, 0) x (0, -1, 0) is (0, 0, 1),
    // where (1, 0, 0) would give (0, 0, -1).
    const struct {
        const char* name;
        double rotation;
        Vector out;
        Vector along;
        double surface;
    } cases[] = {
        {"through the side", 0.0, {0, 1, 0}, {1, 0, 0}, DuctWidth / 2 + Wall},
        {"through the top", Pi / 2, {0, 0, 1}, {1, 0, 0}, DuctDepth / 2 + Wall},
        {"through the other side", Pi, {0, -1, 0}, {-1, 0, 0}, DuctWidth / 2 + Wall},
        // Not through the side: the script measures from the duct's depth.
        {"slanting down the other side", 5 * Pi / 4, {0, -Half, -Half}, {-1, 0, 0}, DuctDepth / 2 + Wall},
    };
    const auto run = Run({{0, 0, 0}, {3, 0, 0}});
    for (const auto& [name, rotation, out, along, surface] : cases) {
        SCOPED_TRACE(name);
        const auto takeOff = Place(FirstSegment(run), 1.5, rotation);
        ASSERT_FALSE(takeOff.IsNull());
        ASSERT_EQ(takeOff->GetPortCount(), 2u);
        EXPECT_TRUE(Testing::VectorsNear(takeOff->GetWidthVector(), out));
        EXPECT_TRUE(Testing::VectorsNear(takeOff->GetDirVector(), along));
        const Vector h = Geometry::Cross(along, out);
        const Vector origin{1.5, 0, 0};
        // The inlet looks back into the duct and the outlet away from it, so the third vector of
        // the pose flips as well. Through the side h is (0, 0, 1): the inlet sits at (1.5, 0.202,
        // 0) with (1, 0, 0) as its third vector, the outlet at (1.5, 0.352, 0) with (-1, 0, 0).
        EXPECT_TRUE(Testing::PosesNear(Testing::PoseOf(takeOff->GetPort(0)),
                                       {origin + surface * out, -1.0 * out, Geometry::Cross(h, -1.0 * out)}));
        EXPECT_TRUE(Testing::PosesNear(Testing::PoseOf(takeOff->GetPort(1)),
                                       {origin + (surface + Outlet) * out, out, Geometry::Cross(h, out)}));
        // Frees the place for the next case, which uses the same segment and distance.
        takeOff->Delete();
    }
}

TEST_F(DuctTakeOffTest, ATakeOffOnAVerticalDuctPointsAlongItWhateverItsRotation) {
    const auto run = Run({{0, 0, 0}, {0, 0, 3}});
    // Includes Pi, the rotation at which the direction on a horizontal duct turns round; here it
    // stays on +z.
    for (const double rotation : {0.0, Pi / 2, Pi}) {
        SCOPED_TRACE(rotation);
        const auto takeOff = Place(FirstSegment(run), 1.0, rotation);
        ASSERT_FALSE(takeOff.IsNull());
        EXPECT_TRUE(Testing::VectorsNear(takeOff->GetDirVector(), {0, 0, 1}));
        // The take-off's own position is on the duct's axis, 1.0 from its start; its ports are
        // what sits off the axis.
        EXPECT_TRUE(Testing::VectorsNear(takeOff->GetPosition(), {0, 0, 1}));
        takeOff->Delete();
    }
}

TEST_F(DuctTakeOffTest, CreationHangsTheTakeOffInANewHoleThatFollowsItsPort) {
    const auto run = Run({{0, 0, 0}, {3, 0, 0}});
    const auto segment = FirstSegment(run);
    const auto takeOff = Place(segment, 1.5, 0.0);
    ASSERT_FALSE(takeOff.IsNull());
    EXPECT_TRUE(ElementSet()->Contains(ODB::ConstRef<EDB::GeneralElem>(takeOff)));
    EXPECT_EQ(takeOff->GetDrawIndex(), MEPElem::PlacedElementDrawIndex);
    // Guards the index 0 in the next line.
    ASSERT_EQ(RoutingSegment::GetHoleCount(segment), 1u);
    const auto hole = RoutingSegment::GetHoles(segment)[0];
    EXPECT_EQ(RoutingHole::GetOwnerHole(ODB::Ref<MEPElem::MEPElement>(takeOff)), hole);
    EXPECT_DOUBLE_EQ(hole->GetDistanceFromBegin(), 1.5);
    ASSERT_FALSE(hole->GetCrossSectionData().IsNull());

    // The hole, and through it the straight's hole port, take the size given to the take-off.
    takeOff->SetWidth(0.3);
    takeOff->SetHeight(0.15);
    // The outlet and the hole show the new size at once. The straight's port is looked up after
    // the refresh below.
    EXPECT_DOUBLE_EQ(takeOff->GetPort(1)->GetWidth(), 0.3);
    EXPECT_DOUBLE_EQ(hole->GetWidth(), 0.3);
    EXPECT_DOUBLE_EQ(hole->GetHeight(), 0.15);
    Refresh(run);
    const auto holePort = HolePort(takeOff);
    ASSERT_FALSE(holePort.IsNull());
    EXPECT_DOUBLE_EQ(holePort->GetWidth(), 0.3);
    EXPECT_DOUBLE_EQ(holePort->GetHeight(), 0.15);
}

TEST_F(DuctTakeOffTest, AMovedTakeOffSlidesAlongItsLeg) {
    const auto run = Run({{0, 0, 0}, {3, 0, 0}});
    const auto takeOff = Place(FirstSegment(run), 1.5, 0.0);
    ASSERT_FALSE(takeOff.IsNull());
    // Off the leg's axis and beside it: only the part along the leg counts.
    takeOff->Transform(TRANMAT::FromMatrix(Geometry::Matrix34(Geometry::Matrix33(), {0.5, 2.0, 1.0})),
                       nullptr, nullptr);
    Refresh(run);
    const auto hole = RoutingHole::GetOwnerHole(ODB::Ref<MEPElem::MEPElement>(takeOff));
    // The hole moves from 1.5 to 1.5 + 0.5 = 2.0. The shift of 2.0 sideways and 1.0 upwards is
    // dropped, so the inlet below is still at y = 0.202 and z = 0.
    EXPECT_NEAR(hole->GetDistanceFromBegin(), 2.0, 1e-9);
    EXPECT_TRUE(Testing::VectorsNear(takeOff->GetPort(0)->GetPosition(), {2.0, DuctWidth / 2 + Wall, 0}));
    const auto holePort = HolePort(takeOff);
    ASSERT_FALSE(holePort.IsNull());
    EXPECT_NEAR(holePort->GetPosition().x, 2.0, 1e-9);
}

TEST_F(DuctTakeOffTest, DeletingOneTakeOffLeavesTheOthersAndDeletingTheRunTakesThemAll) {
    const auto run = Run({{0, 0, 0}, {3, 0, 0}});
    const auto first = Place(FirstSegment(run), 1.0, 0.0);
    // The rotation Pi puts the second take-off on the opposite side, so its inlet has a negative
    // y, -0.202.
    const auto second = Place(FirstSegment(run), 2.0, Pi);
    ASSERT_FALSE(first.IsNull());
    ASSERT_FALSE(second.IsNull());
    // A width of its own marks the second take-off's hole, so that after the first is gone the
    // port found can be told from that of another hole.
    second->SetWidth(0.25);
    Refresh(run);

    first->Delete();
    Refresh(run);
    // One hole is left, and the second take-off must still lead to that one and not to a place in
    // a list that has shifted.
    EXPECT_EQ(RoutingSegment::GetHoleCount(FirstSegment(run)), 1u);
    const auto holePort = HolePort(second);
    ASSERT_FALSE(holePort.IsNull());
    EXPECT_NEAR(holePort->GetPosition().x, 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(holePort->GetWidth(), 0.25);
    EXPECT_TRUE(Testing::VectorsNear(second->GetPort(0)->GetPosition(), {2.0, -(DuctWidth / 2 + Wall), 0}));

    // Nothing deletes the second take-off directly. Its reference turns null because its element
    // goes with the run.
    run.Delete();
    EXPECT_TRUE(second.IsNull());
}

// A failed creation leaves the segment without a new hole, the set without a new element, the id asked for
// free and the story without a new element.
TEST_F(DuctTakeOffTest, AFailedCreationLeavesNothingBehind) {
    const auto run = Run({{0, 0, 0}, {3, 0, 0}});
    const auto segment = FirstSegment(run);
    // The story on which a successful creation would put the element, so its list of elements is
    // where a leftover would show.
    const auto story = Stories()->GetFloorRefFromNumber(settings.GetHomeStory());
    ASSERT_FALSE(story.IsNull());

    MEPElem::DuctTakeOffDefault onNoStory(settings);
    onNoStory.SetHomeStory(99);
    // Parameters that do not fit the settings' library part make the filling fail.
    MEPElem::DuctTakeOffDefault unfit(settings);
    ASSERT_TRUE(unfit.SetMainSymbParameters(
        Workbench::MakeStockPart(Workbench::StockPart::DuctTerminal).GetDefaultParameters()));

    // A null report means that the creation fails without one. Only the missing segment breaks a
    // precondition.
    const struct {
        const char* name;
        ODB::Ref<RoutingSegment> segment;
        const MEPElem::DuctTakeOffDefault* settings;
        const char* report;
    } cases[] = {
        {"no segment", nullptr, &settings, "GetAssociatedSegment () != nullptr"},
        {"no such story", segment, &onNoStory, nullptr},
        {"a failed filling", segment, &unfit, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = ElementSet()->GetElemCount();
        const auto onStory = story->GetHomeElements().size();
        // The expectation has to live until the end of the pass but is wanted in one case only, so
        // it is an optional that is filled when needed.
        QZ::Optional<Testing::ExpectedReports> expected;
        if (c.report != nullptr) {
            expected.emplace(Kind::Precondition, c.report);
        }
        const TakeOffConstructionParameters parameters(c.segment, 1.5, 0.0);
        // A new id for each case: finding it in the id space afterwards could only mean that the
        // failed creation left it there.
        const ODB::Id id = ODB::Id::Generate();
        EXPECT_TRUE(DuctTakeOff::Create(parameters, *c.settings, ElementSet(), Stories(), id).IsNull());
        // Looks at the real segment in all three cases, also in the one that passes none. Split
        // points are counted apart from holes, so neither kind may remain.
        EXPECT_EQ(RoutingSegment::GetHoleCount(segment), 0u);
        EXPECT_EQ(RoutingSegment::GetSplitPointCount(segment), 0u);
        EXPECT_EQ(ElementSet()->GetElemCount(), before);
        EXPECT_FALSE(project.GetProject()->GetIdSpace()->Contains(id));
        EXPECT_EQ(story->GetHomeElements().size(), onStory);
    }
    // The run still updates.
    Refresh(run);
    // A single leg without holes comes out as one undivided part.
    EXPECT_EQ(Workbench::PartsAlong(run).size(), 1u);
}

TEST_F(DuctTakeOffTest, TheCreatorExtensionRefusesForeignParametersAndReportsForeignSettings) {
    const auto run = Run({{0, 0, 0}, {3, 0, 0}});
    const auto* extension = XQElem::ModelElementCreatorExtension::Find(DuctTakeOff::GetClassInfoStatic());
    ASSERT_NE(extension, nullptr);
    const TakeOffConstructionParameters parameters(FirstSegment(run), 1.5, 0.0);
    {
        const Testing::ExpectedReports expected(Kind::Precondition, DuctTakeOff::OwnParametersExpression);
        // An object of the parameters' base class, which carries neither segment nor distance.
        const MEPElem::MEPElementConstructionParameters foreign;
        EXPECT_TRUE(
            extension->Create(foreign, settings, Stories(), ElementSet().Get(), ODB::NullId).IsNull());
    }
    // The refused call has made no hole, so the 2 at the end of the test stands for the two calls
    // that succeed.
    EXPECT_EQ(RoutingSegment::GetHoleCount(FirstSegment(run)), 0u);
    EXPECT_FALSE(
        extension->Create(parameters, settings, Stories(), ElementSet().Get(), ODB::NullId).IsNull());

    // Settings of another part make a take-off all the same, with the ports of that part.
    MEPElem::DuctTerminalDefault terminal;
    ASSERT_EQ(
        Workbench::SetUpToolSettings(terminal, Workbench::StockPart::DuctTerminal, project.GetLibrarySet()),
        QZ::NoError);
    const Testing::ExpectedReports expected(Kind::Precondition, DuctTakeOff::OwnSettingsExpression);
    // The cast confirms that the result is a take-off although its settings are those of a
    // terminal.
    const auto made = ODB::DynamicCast<DuctTakeOff>(
        extension->Create(parameters, terminal, Stories(), ElementSet().Get(), ODB::NullId));
    ASSERT_FALSE(made.IsNull());
    // One port, as the terminal's part declares, where the take-off's own part gives two.
    EXPECT_EQ(made->GetPortCount(), 1u);
    EXPECT_EQ(RoutingSegment::GetHoleCount(FirstSegment(run)), 2u);
}

// Run settings and a run are no MEP settings and no MEP element: after the report, a take-off is neither made
// nor filled from them, and take-off settings take nothing from them.
TEST_F(DuctTakeOffTest, SettingsAndElementsOfNoMEPClassAreReportedAndLeftAlone) {
    const auto run = Run({{0, 0, 0}, {3, 0, 0}});
    const auto* extension = XQElem::ModelElementCreatorExtension::Find(DuctTakeOff::GetClassInfoStatic());
    ASSERT_NE(extension, nullptr);
    const TakeOffConstructionParameters parameters(FirstSegment(run), 1.5, 0.0);
    const auto before = ElementSet()->GetElemCount();
    {
        // The report is the same as for a terminal's settings, but the outcome is not: here
        // nothing is made, neither hole nor element.
        const Testing::ExpectedReports expected(Kind::Precondition, DuctTakeOff::OwnSettingsExpression);
        EXPECT_TRUE(
            extension->Create(parameters, runSettings, Stories(), ElementSet().Get(), ODB::NullId).IsNull());
    }
    EXPECT_EQ(RoutingSegment::GetHoleCount(FirstSegment(run)), 0u);
    EXPECT_EQ(ElementSet()->GetElemCount(), before);

    const auto takeOff = Place(FirstSegment(run), 1.5, 0.0);
    ASSERT_FALSE(takeOff.IsNull());
    {
        const Testing::ExpectedReports expected(Kind::Precondition, "IsCompatibleWith (MEPElementDefault");
        // The result is an error code passed as a plain integer, with 0 for success, hence the
        // cast of the expected value.
        EXPECT_EQ(takeOff->FillWithDefaults(runSettings, *settings.GetFullFieldMask()),
                  static_cast<Int32>(QZ::ErrorCode::InvalidArgument));
    }
    // The refused filling has left the ports from the creation in place.
    EXPECT_EQ(takeOff->GetPortCount(), 2u);

    MEPElem::DuctTakeOffDefault untouched(settings);
    // A marker that differs from the source settings, so that a pickup or copy that went through
    // in part would be noticed.
    untouched.SetInfoString(QZ::UniString("KEPT"));
    {
        const Testing::ExpectedReports expected(Kind::Precondition, "ductTakeOff != nullptr");
        untouched.PickupDefaults(run, *untouched.GetFullFieldMask());
    }
    {
        const Testing::ExpectedReports expected(Kind::Precondition, "source != nullptr", 2);
        untouched.Copy(runSettings, *untouched.GetFullFieldMask());
    }
    EXPECT_EQ(untouched.GetInfoString(), QZ::UniString("KEPT"));
    EXPECT_EQ(untouched.GetMainSymbLibPartId(), settings.GetMainSymbLibPartId());
}

// Its place is the hole's: moving it otherwise, lifting it or turning it changes nothing, and tool settings
// with an angle leave it unturned.
TEST_F(DuctTakeOffTest, TheHoleFixesPositionLevelAndRotation) {
    const auto run = Run({{0, 0, 1}, {3, 0, 1}});
    // Set before the placement, because the settings are read when the take-off is created.
    settings.GetMainSymbDefault().SetAngle(0.7);
    const auto takeOff = Place(FirstSegment(run), 1.5, 0.0);
    ASSERT_FALSE(takeOff.IsNull());
    EXPECT_DOUBLE_EQ(takeOff->GetBaseRotation(), 0.0);
    // The relative level is the height of the duct's axis, 1.0 here, less the level of the story.
    const double storyLevel = project.GetStoryLevel(takeOff->GetFloorNumber());
    // These three calls are made for their lack of effect: the position stays at (1.5, 0), the
    // point of the hole on the duct's axis, and not one of the values given here comes back below.
    takeOff->SetPosition2D({9, 9});
    takeOff->SetRelativeLevel(5);
    takeOff->SetBaseRotation(1.0);
    EXPECT_DOUBLE_EQ(takeOff->GetPosition2D().x, 1.5);
    EXPECT_DOUBLE_EQ(takeOff->GetPosition2D().y, 0.0);
    EXPECT_DOUBLE_EQ(takeOff->GetRelativeLevel(), 1.0 - storyLevel);
    EXPECT_DOUBLE_EQ(takeOff->GetBaseRotation(), 0.0);
}

// A take-off that no hole holds answers as every element does; one without a story measures its level
// from 0.
TEST_F(DuctTakeOffTest, WithoutAHoleOrAStoryATakeOffStillAnswers) {
    const auto loose = ODB::New<DuctTakeOff>();
    EXPECT_DOUBLE_EQ(loose->GetPosition2D().x, 0.0);
    EXPECT_DOUBLE_EQ(loose->GetRelativeLevel(), 0.0);
    // The qualified call runs the base class's version, which shows that without a hole to take
    // the direction from the take-off falls back on the inherited one.
    EXPECT_TRUE(Testing::VectorsNear(loose->GetDirVector(), loose->MEPElement::GetDirVector()));

    const auto run = Run({{0, 0, 1}, {3, 0, 1}});
    const auto hole = RoutingSegment::AddHole(FirstSegment(run));
    hole->SetDistanceFromBegin(1.0);
    // Hangs the take-off in a hole by hand, without the creation that would also put it on a
    // story. That gives the state wanted next: a hole but no story.
    MEPElem::RoutingSplitPoint::Connect(hole, ODB::Ref<MEPElem::MEPElement>(loose));
    {
        // With a hole there is a height to measure, so the missing story is reported and the level
        // comes out as 1.0 - 0. The loose take-off above answered 0 with no report expected.
        const Testing::ExpectedReports expected(Kind::Precondition, "floor != nullptr");
        EXPECT_DOUBLE_EQ(loose->GetRelativeLevel(), 1.0);
    }
    EXPECT_DOUBLE_EQ(loose->GetPosition2D().x, 1.0);
    loose.Delete();
}

TEST_F(DuctTakeOffTest, KindChamferAndLengthComeFromTheLibraryPart) {
    const auto run = Run({{0, 0, 0}, {3, 0, 0}});
    const auto plain = Place(FirstSegment(run), 1.0, 0.0);
    ASSERT_FALSE(plain.IsNull());
    EXPECT_EQ(plain->GetType(), MEPElem::TakeOffType::NoChamfer);
    {
        // The chamfer's length may be asked for only after the type has been checked. Without a
        // chamfer the call reports and returns 0.
        const Testing::ExpectedReports expected(Kind::Precondition, "GetType () != TakeOffType::NoChamfer");
        EXPECT_DOUBLE_EQ(plain->GetChamferLength(), 0.0);
    }
    EXPECT_DOUBLE_EQ(plain->GetLength(), Outlet);
    plain->SetLength(0.3);
    EXPECT_DOUBLE_EQ(plain->GetLength(), 0.3);

    // The changed parameters have to go back into the settings before the second placement,
    // because a take-off gets its parameters when it is created.
    KPS::Parameters chamfered = settings.GetMainSymbParameters();
    chamfered.AddNumber("MEP_StraightLength", 2.0);
    chamfered.AddNumber("InclPartLength", 0.05);
    ASSERT_TRUE(settings.SetMainSymbParameters(chamfered));
    const auto takeOff = Place(FirstSegment(run), 2.0, 0.0);
    ASSERT_FALSE(takeOff.IsNull());
    // The type follows the number in MEP_StraightLength, whatever that name suggests: 2.0 there
    // gives type 2. The chamfer's length comes from InclPartLength.
    EXPECT_EQ(static_cast<int>(takeOff->GetType()), 2);
    EXPECT_DOUBLE_EQ(takeOff->GetChamferLength(), 0.05);
}

// The shape is handed on as its number: 1 rectangular, 2 circular.
TEST_F(DuctTakeOffTest, TheLibraryPartHearsOfTheHostDuct) {
    const struct {
        const char* name;
        double width;
        double depth;
        MEPElem::ConnectorShape shape;
        int shapeType;
    } cases[] = {
        {"rectangular", DuctWidth, DuctDepth, MEPElem::ConnectorShape::Rectangular, 1},
        {"circular", 0.3, 0.3, MEPElem::ConnectorShape::Circular, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs along y, unlike most other runs here, so that the direction handed on cannot be
        // mistaken for a fixed x axis.
        const auto run = Run({{0, 0, 0}, {0, 3, 0}}, c.width, c.depth, c.shape);
        const auto takeOff = Place(FirstSegment(run), 1.0, 0.0);
        ASSERT_FALSE(takeOff.IsNull());
        const KPS::Parameters& parameters = takeOff->GetAddPar();
        EXPECT_DOUBLE_EQ(MEPElem::AddParWrapper::GetDouble(parameters, "DuctWidth"), c.width);
        EXPECT_DOUBLE_EQ(MEPElem::AddParWrapper::GetDouble(parameters, "DuctDepth"), c.depth);
        EXPECT_DOUBLE_EQ(MEPElem::AddParWrapper::GetDouble(parameters, "DuctWallThickness"), Wall);
        EXPECT_EQ(MEPElem::AddParWrapper::GetInt(parameters, "DuctShapeType"), c.shapeType);
        // The zero vector, the duct's direction (0, 1, 0), its width vector.
        const Vector rows[] = {{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
        // Matrix rows count from 1 and the array from 0, hence row - 1. The width vector lies a
        // quarter turn to the left of the direction: a duct along (1, 0, 0) has (0, 1, 0), and
        // this one along (0, 1, 0) has (-1, 0, 0).
        for (int row = 1; row <= 3; ++row) {
            SCOPED_TRACE(row);
            // Starts with a value that no row holds. From a zero vector, a read that stored
            // nothing would pass for row 1.
            Vector stored{9, 9, 9};
            ASSERT_TRUE(MEPElem::AddParWrapper::GetVectorFromMatrix(parameters, "Duct_Straight_Position", row,
                                                                    1, stored));
            EXPECT_TRUE(Testing::VectorsNear(stored, rows[row - 1]));
        }
    }
}

TEST_F(DuctTakeOffTest, TheOutletCarriesTheInletsSystem) {
    const auto run = Run({{0, 0, 0}, {3, 0, 0}});
    const auto takeOff = Place(FirstSegment(run), 1.0, 0.0);
    ASSERT_FALSE(takeOff.IsNull());
    takeOff->GetPort(0)->SetMEPSystem(ADB::CreateAttributeIndex(7));
    // The system is set on the inlet alone; the update of the derived data carries it over to the
    // outlet.
    MEPElem::MEPElement::UpdateDerivedDataInSymb(ODB::Ref<MEPElem::MEPElement>(takeOff));
    EXPECT_EQ(takeOff->GetPort(1)->GetMEPSystem(), ADB::CreateAttributeIndex(7));
}

// A take-off keeps the ports that it has when its part changes.
TEST_F(DuctTakeOffTest, PortsAreMadeOnce) {
    const auto run = Run({{0, 0, 0}, {3, 0, 0}});
    const auto takeOff = Place(FirstSegment(run), 1.0, 0.0);
    ASSERT_FALSE(takeOff.IsNull());
    const auto inlet = takeOff->GetPort(0);
    // The placement has already made the ports, so this second call must find them and leave them.
    takeOff->CreatePorts();
    EXPECT_EQ(takeOff->GetPortCount(), 2u);
    // Compares the port itself, since two new ports in place of the old ones would pass the count.
    EXPECT_EQ(takeOff->GetPort(0), inlet);
}

// A run may end anywhere on the line along which the outlet faces, on either side of the outlet, as long as
// it comes from outside.
TEST_F(DuctTakeOffTest, ARunJoinsTheOutletFromAlongItsDirection) {
    const auto main = Run({{0, 0, 0}, {3, 0, 0}});
    const auto takeOff = Place(FirstSegment(main), 1.5, 0.0);
    ASSERT_FALSE(takeOff.IsNull());
    // 0.2 + 0.002 + 0.15 = 0.352. The end at y = 0.3 therefore lies between the duct's surface at
    // 0.202 and the outlet.
    const double outlet = DuctWidth / 2 + Wall + Outlet;
    const struct {
        const char* name;
        Vector end;
        bool joins;
    } cases[] = {
        {"at the outlet", {1.5, outlet, 0}, true},
        {"further out along it", {1.5, 1.0, 0}, true},
        {"short of it, between duct and outlet", {1.5, 0.3, 0}, true},
        {"beside the line", {1.6, 1.0, 0}, false},
    };
    const MEPElem::RouteGeneration::PortConnection outletConnection(takeOff->GetPort(1));
    for (const auto& [name, end, joins] : cases) {
        SCOPED_TRACE(name);
        // The branch starts 1.0 further out and ends at the given point, so it arrives from
        // outside, heading for the duct, and its last node is the end to be joined.
        const auto branch = Run({end + Vector{0, 1, 0}, end});
        EXPECT_EQ(outletConnection.IsConnectableToNode(RoutingElement::GetLastNode(branch)), joins);
    }
}

// Refreshing the run after an edit hands the take-off the duct's new size.
TEST_F(DuctTakeOffTest, ATakeOffFollowsAResizedDuct) {
    const auto run = Run({{0, 0, 0}, {3, 0, 0}});
    const auto takeOff = Place(FirstSegment(run), 1.5, 0.0);
    ASSERT_FALSE(takeOff.IsNull());
    // Changes only the duct's cross-section; the take-off itself is not touched before the
    // refresh.
    RoutingSegment::GetCrossSectionData(FirstSegment(run))->SetWidth(0.6);
    Refresh(run);
    // Half the new width is 0.3, so the inlet moves from 0.202 to 0.302 and the outlet from 0.352
    // to 0.452. The reach between them stays 0.15.
    EXPECT_TRUE(Testing::VectorsNear(takeOff->GetPort(0)->GetPosition(), {1.5, 0.3 + Wall, 0}));
    EXPECT_TRUE(Testing::VectorsNear(takeOff->GetPort(1)->GetPosition(), {1.5, 0.3 + Wall + Outlet, 0}));
}

// A part that declares no connections gives the hole a fresh duct section; filling again from a part with
// connections then makes the ports.
TEST_F(DuctTakeOffTest, WithoutPortsTheHoleTakesAFreshDuctSection) {
    const auto run = Run({{0, 0, 0}, {3, 0, 0}});
    MEPElem::DuctTakeOffDefault portless(settings);
    KPS::Parameters parameters = settings.GetMainSymbParameters();
    // The number of connections in the part decides how many ports are made, so 0 gives a take-off
    // without an outlet to take the hole's size from.
    MEPElem::AddParWrapper::SetInt(parameters, "MEP_NumberConnections", 0);
    ASSERT_TRUE(portless.SetMainSymbParameters(parameters));
    const auto takeOff = Place(FirstSegment(run), 1.5, 0.0, &portless);
    ASSERT_FALSE(takeOff.IsNull());
    EXPECT_EQ(takeOff->GetPortCount(), 0u);
    const auto hole = RoutingHole::GetOwnerHole(ODB::Ref<MEPElem::MEPElement>(takeOff));
    ASSERT_FALSE(hole->GetCrossSectionData().IsNull());
    // A new section serves as the measure, so the test holds whatever size such a section starts
    // with.
    const auto fresh = ODB::New<MEPElem::DuctCrossSectionData>();
    EXPECT_EQ(hole->GetWidth(), fresh->GetWidth());
    EXPECT_EQ(hole->GetHeight(), fresh->GetHeight());
    Refresh(run);
    // The straight gets a port for the hole even though the take-off has none to meet it.
    EXPECT_FALSE(HolePort(takeOff).IsNull());

    // Filling again makes ports here because there are none yet. A take-off that already has ports
    // keeps them, as PortsAreMadeOnce shows.
    EXPECT_EQ(takeOff->FillWithDefaults(settings, *settings.GetFullFieldMask()), 0);
    EXPECT_EQ(takeOff->GetPortCount(), 2u);
}

}  // namespace
