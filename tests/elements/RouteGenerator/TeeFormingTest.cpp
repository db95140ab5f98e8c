/*
 * Draws duct, pipe and cable-carrier runs in a stock project, brings the end of one run onto
 * another and checks the tee, or the refusal, that comes of it. The joining tests connect a run's
 * end to a segment, which has to be split, or to a node, and then reach the tee through the port
 * linked to that end. Other tests build the record of three runs around a meeting point directly,
 * to check which runs it accepts and which branch angle follows. Where a join must fail, a text
 * snapshot of runs and tees taken beforehand is compared with one taken afterwards, so all drawing
 * has to come before the snapshot.
 */
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "DuctTee/DuctTee.hpp"
#include "DuctTee/DuctTeeDefault.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "MEPElement/MEPElement.hpp"
#include "Port/MEPPort.hpp"
#include "PreferenceTable.hpp"
#include "RouteGenerator/RoutingElementsAroundTee.hpp"
#include "RouteGenerator/RoutingNodeConnection.hpp"
#include "RouteGenerator/RoutingSegmentConnection.hpp"
#include "RouteGenerator/TeeForming.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Tee/TeeConstructionParameters.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/TableTools.hpp"
#include "elements/RouteGenerator/TeeFormingFixture.hpp"

namespace {

using Vector = Geometry::Vector3<double>;
using MEPElem::RoutingElement;
using MEPElem::RouteGeneration::RoutingElementsAroundTee;
using Testing::Rect;
using Testing::Round;
using Workbench::RunLeg;
using XQAttr::MEPDomain;

// Midpoint of the mains drawn from x = 0 to x = 6, so a split here leaves two halves of length 3.
// Tests compare positions with it by exact equality, which works because 3 has an exact binary
// value and their shifts change y alone.
const Vector Meeting{3, 0, 0};

/// A pipe branch table of one equal and one reducing size; lengths in millimetres.
constexpr std::string_view BranchTable = R"(<PreferenceTables>
  <BranchTables><PreferenceTable><Name>Tees</Name><Guid>2C7D9E41-5A63-4B1F-8D20-3E4F5A6B7C01</Guid>
    <ShapedTable_PipeBranchDNTableEntry><Shape>Circular</Shape>
      <PipeBranchDNTableEntry><DN>50</DN><DN2>50</DN2><Diameter>60.3</Diameter><Diameter2>60.3</Diameter2>
        <Length>130</Length><BranchOffset>65</BranchOffset><ConnectionLength>32</ConnectionLength>
        <Description></Description></PipeBranchDNTableEntry>
      <PipeBranchDNTableEntry><DN>50</DN><DN2>32</DN2><Diameter>60.3</Diameter><Diameter2>42.4</Diameter2>
        <Length>130</Length><BranchOffset>65</BranchOffset><ConnectionLength>30</ConnectionLength>
        <Description></Description></PipeBranchDNTableEntry>
    </ShapedTable_PipeBranchDNTableEntry></PreferenceTable></BranchTables>
</PreferenceTables>)";

// Where the branch arrives: part-way along a segment, which must be split first, or at a node that
// the main already has between two segments.
enum class Target { Leg, InnerNode };

// One way for a branch to approach the main. The branch is drawn from the point given here to the
// meeting point, so its last node is the end that joins.
struct BranchKind {
    std::string name;
    Vector from;
    // Selects the smaller section of the domain for the branch, while the main keeps its full one.
    bool reducing;
    /// The angle between the branch and the second main, from the geometry of the drawing.
    double angle;
    /// The side (sign of x - 3) of the main run that joins port 1.
    double secondMainSide;
};

// The sections used in one domain, and for pipes whether the run settings refer to the imported
// branch table.
struct DomainSizes {
    MEPDomain domain;
    RunLeg main;
    RunLeg reduced;
    bool branchTable;
};

// The expected angles come from the offsets to the meeting point at x = 3. From (5, 3) the offset
// is (2, 3), so the branch stands atan2(3, 2), about 56.3 degrees, from the half that runs to x =
// 6. From (1, 3) the offset is (-2, 3): the angle is the same, but it is measured from the half
// that runs to x = 0, hence the side -1.
const QZ::Array<BranchKind> BranchKinds = {
    {"square", {3, 3, 0}, false, std::numbers::pi / 2, 1.0},
    {"leaning forwards", {5, 3, 0}, false, std::atan2(3.0, 2.0), 1.0},
    {"leaning backwards", {1, 3, 0}, false, std::atan2(3.0, 2.0), -1.0},
    {"upward", {3, 0, 3}, false, std::numbers::pi / 2, 1.0},
    {"reducing", {3, 3, 0}, true, std::numbers::pi / 2, 1.0},
};

// Pipes stand here twice so that the same sizes are tried without and with the branch table. Their
// diameters 0.0603 and 0.0424 are the table's 60.3 and 42.4 mm; a change on one side needs the
// same change on the other. The reduced cable carrier is narrower but keeps its height of 0.1.
const QZ::Array<DomainSizes> Domains = {
    {MEPDomain::Duct, Rect(0.4, 0.2), Rect(0.2, 0.1), false},
    {MEPDomain::Pipe, Round(0.0603), Round(0.0424), false},
    {MEPDomain::Pipe, Round(0.0603), Round(0.0424), true},
    {MEPDomain::CableCarrier, Rect(0.3, 0.1), Rect(0.2, 0.1), false},
};

// Adds the pipe branch table to the fixture, for the cases that want one.
class TeeFormingTest : public Testing::TeeFormingFixture {
protected:
    // Imports the table at the first request and remembers its id, so that later calls just switch
    // the pipe settings over. It returns void because the ASSERT macros need that; a failed one
    // leaves this function alone, and the calling test carries on with the failure recorded.
    void UseBranchTable(bool use) {
        if (use && branchTableId.IsNull()) {
            ASSERT_EQ(Workbench::ImportTables(project.GetProject(), MEPDomain::Pipe, BranchTable),
                      QZ::NoError);
            const auto table = Workbench::FindTable(project.GetProject(), MEPDomain::Pipe,
                                                    Workbench::TableKind::Branch, "Tees");
            ASSERT_FALSE(table.IsNull());
            branchTableId = table->GetId();
        }
        // Set on both paths, since the pipe settings live as long as the fixture: without the null
        // id, a case without a table would still use the one chosen by a case before it.
        pipe.SetBranchPreferenceTableId(use ? branchTableId : ODB::Id());
    }

    // Null until the table has been imported; this is what keeps the import from being repeated.
    ODB::Id branchTableId;
};

// Goes through 4 domain rows, 5 branch kinds and 2 targets, 40 joins in a single project. The
// trace names the combination, because a failing line number alone would not tell which one it
// was.
TEST_F(TeeFormingTest, ARunEndingOnAnotherFormsATeeThatJoinsAllThree) {
    // Each case is drawn apart from the others, along its own line y = offset.
    double offset = 0.0;
    for (const DomainSizes& sizes : Domains) {
        for (const BranchKind& kind : BranchKinds) {
            for (const Target target : {Target::Leg, Target::InnerNode}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(sizes.domain)) +
                             (sizes.branchTable ? " with table " : " ") + kind.name +
                             (target == Target::Leg ? " on a leg" : " on an inner node"));
                // The branches reach at most 3 to the side of their main, so a spacing of 20 keeps
                // a case clear of its neighbours.
                offset += 20.0;
                const Vector shift{0, offset, 0};
                const Vector meeting = Meeting + shift;
                UseBranchTable(sizes.branchTable);
                // For the inner node the main gets a third point at the meeting point and thus two
                // segments, which makes that node number 1. For the leg it has a single segment
                // that passes through the point.
                const auto main = target == Target::Leg
                                      ? Draw(sizes.domain, {shift, Vector{6, 0, 0} + shift}, {sizes.main})
                                      : Draw(sizes.domain, {shift, meeting, Vector{6, 0, 0} + shift},
                                             {sizes.main, sizes.main});
                const auto branch = Draw(sizes.domain, {kind.from + shift, meeting},
                                         {kind.reducing ? sizes.reduced : sizes.main});
                ASSERT_FALSE(main.IsNull() || branch.IsNull());
                const auto branchEnd = RoutingElement::GetLastNode(branch);
                // Both calls hand over the same end of the branch; just the thing it is joined to
                // differs.
                const auto result =
                    target == Target::Leg
                        ? Workbench::ConnectRunToSegment(branchEnd, RoutingElement::GetFirstSegment(main))
                        : Workbench::ConnectRunToNode(branchEnd, RoutingElement::GetNode(main, 1));
                ASSERT_TRUE(result.IsOk());

                // The tee is found from the branch's side: the port linked to its end belongs to
                // the new element. A null port here means that the join reported success without
                // linking the branch.
                const auto port = RoutingElement::GetConnectedPortAtNode(branchEnd);
                ASSERT_FALSE(port.IsNull());
                const ODB::Ref<MEPElem::Tee> tee =
                    MEPElem::AsTeeRef(ODB::Ref<EDB::GeneralElem>(port->GetMEPElement()));
                ASSERT_FALSE(tee.IsNull());
                EXPECT_EQ(tee->GetDomain(), sizes.domain);
                EXPECT_TRUE(Testing::TeeJoinsItsRuns(tee));
                // The branch sits on port 2, which leaves ports 0 and 1 to the two halves of the
                // main.
                EXPECT_EQ(port->GetIndex(), 2u);
                const auto secondMain = RoutingElement::GetConnectedRoutingElementAtPort(tee->GetPort(1));
                const auto firstNode = RoutingElement::GetFirstNode(secondMain);
                // The second main may begin or end at the tee, so its far end is whichever node
                // does not lie at x = 3. For a branch that leans backwards this is x = 0, and (0 -
                // 3) * -1 = 3 passes the check below; for the others x = 6 gives (6 - 3) * 1 = 3.
                const Vector farEnd = firstNode->GetPosition().x == Meeting.x
                                          ? RoutingElement::GetLastNode(secondMain)->GetPosition()
                                          : firstNode->GetPosition();
                EXPECT_GT((farEnd.x - Meeting.x) * kind.secondMainSide, 0.0);

                // Built anew from the finished tee and the shifted meeting point, so the angle is
                // worked out from the runs as the join left them.
                const RoutingElementsAroundTee record(tee, meeting);
                ASSERT_TRUE(record.IsValid());
                EXPECT_NEAR(
                    MEPElem::RouteGeneration::CalculateTeeConstructionParameters(record).GetBranchAngle(),
                    kind.angle, 1e-9);
            }
        }
    }
}

// The split node's level is stored against its story's level 2.9 m and read back as 6.940000000000001, while
// the branch on story 0 ends at 6.94: the two still count as one point.
class TeeFormingAcrossStoriesTest : public Testing::TeeFormingFixture {
protected:
    // Replaces the stock project's default stories, so that the runs can be given home stories
    // whose levels do not round alike.
    TeeFormingAcrossStoriesTest() : TeeFormingFixture({{0, 0.0, 2.9}, {1, 2.9, 2.9}, {2, 5.8, 2.9}}) {}
};

// The main belongs to story 1 and the branch to story 0, though both are drawn at the same height.
// The join has to bridge the difference of about 1e-15 between the split node and the branch's
// end.
TEST_F(TeeFormingAcrossStoriesTest, ARunOnAnotherStoryFormsATeeDespiteRounding) {
    constexpr double Level = 6.94;
    duct.SetHomeStory(1);
    const auto main = Draw(MEPDomain::Duct, {{0, 0, Level}, {6, 0, Level}}, {Rect(0.4, 0.2)});
    // Has to come between the two draws: the settings are shared, and with one home story for both
    // runs the levels would go through the same arithmetic and agree exactly.
    duct.SetHomeStory(0);
    const auto branch = Draw(MEPDomain::Duct, {{3, 3, Level}, {3, 0, Level}}, {Rect(0.4, 0.2)});
    ASSERT_FALSE(main.IsNull() || branch.IsNull());
    ASSERT_TRUE(Workbench::ConnectRunToSegment(RoutingElement::GetLastNode(branch),
                                               RoutingElement::GetFirstSegment(main))
                    .IsOk());
    ASSERT_EQ(Tees().size(), 1u);
    EXPECT_TRUE(Testing::TeeJoinsItsRuns(Tees().front()));
}

// The three runs are not joined here; the record gets them directly and has to work out their
// roles. The branch ends near (1.5, 2.6), so it stands 120 degrees from the direction towards x =
// 6 and 60 degrees from the one towards x = 0.
TEST_F(TeeFormingTest, ABranchPastARightAngleGetsItsSupplement) {
    const auto first = Draw(MEPDomain::Duct, {{0, 0, 0}, Meeting}, {Rect(0.4, 0.2)});
    const auto second = Draw(MEPDomain::Duct, {Meeting, {6, 0, 0}}, {Rect(0.4, 0.2)});
    // From the meeting point the branch leaves at 120 degrees to the first main's direction.
    const Vector far =
        Meeting + Vector{std::cos(2 * std::numbers::pi / 3), std::sin(2 * std::numbers::pi / 3), 0} * 3.0;
    const auto branch = Draw(MEPDomain::Duct, {Meeting, far}, {Rect(0.4, 0.2)});
    const RoutingElementsAroundTee record(first, second, branch, Meeting);
    ASSERT_TRUE(record.IsValid());
    EXPECT_EQ(record.GetBranch(), branch);
    // The run passed first comes back as the second main, because the branch leans towards it. The
    // roles follow the geometry, not the order of the arguments.
    EXPECT_EQ(record.GetSecondMain(), first);
    EXPECT_NEAR(MEPElem::RouteGeneration::CalculateTeeConstructionParameters(record).GetBranchAngle(),
                std::numbers::pi / 3, 1e-9);
}

// A branch whose last leg has no length has no direction to measure: it is reported and taken as square.
TEST_F(TeeFormingTest, ABranchEndingInALegWithoutLengthStandsSquare) {
    const auto first = Draw(MEPDomain::Duct, {{0, 0, 0}, Meeting}, {Rect(0.4, 0.2)});
    const auto second = Draw(MEPDomain::Duct, {Meeting, {6, 0, 0}}, {Rect(0.4, 0.2)});
    // The last two points coincide, which gives the branch a second leg of length zero at the
    // meeting point. The leg before it has a direction, from (5, 3), but that one must not be used
    // for the angle.
    const auto branch =
        Draw(MEPDomain::Duct, {{5, 3, 0}, Meeting, Meeting}, {Rect(0.4, 0.2), Rect(0.4, 0.2)});
    const RoutingElementsAroundTee record(first, second, branch, Meeting);
    ASSERT_TRUE(record.IsValid());
    // Stands after the record has been built, so the report is tied to the calculation of the
    // angle. The result is compared exactly, since a right angle is put in rather than measured.
    const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition, "IsZeroLengthSegment");
    EXPECT_EQ(MEPElem::RouteGeneration::CalculateTeeConstructionParameters(record).GetBranchAngle(),
              std::numbers::pi / 2);
}

// Seen from the meeting point, the first three runs leave along (-3, 0), (0, 3) and (2, -2), and
// no two of these are opposite. The pipe is in line with the first run but belongs to another
// domain. Naming one run twice does not make up a pair either.
TEST_F(TeeFormingTest, RunsThatAreNotTwoInLineFormNoTee) {
    const auto a = Draw(MEPDomain::Duct, {{0, 0, 0}, Meeting}, {Rect(0.4, 0.2)});
    const auto b = Draw(MEPDomain::Duct, {Meeting, {3, 3, 0}}, {Rect(0.4, 0.2)});
    const auto c = Draw(MEPDomain::Duct, {Meeting, {5, -2, 0}}, {Rect(0.4, 0.2)});
    const auto pipeRun = Draw(MEPDomain::Pipe, {Meeting, {6, 0, 0}}, {Round(0.0603)});
    const auto inLine = Draw(MEPDomain::Duct, {Meeting, {6, 0, 0}}, {Rect(0.4, 0.2)});
    EXPECT_FALSE(RoutingElementsAroundTee(a, b, c, Meeting).IsValid());
    EXPECT_FALSE(RoutingElementsAroundTee(a, pipeRun, b, Meeting).IsValid());
    EXPECT_FALSE(RoutingElementsAroundTee(a, a, b, Meeting).IsValid());
    // The runs of the valid case below with the point moved by 1e-6, which is already too far from
    // their ends. Together with the test across stories this brackets the tolerance: a rounding
    // error near 1e-15 passes, 1e-6 does not.
    EXPECT_FALSE(RoutingElementsAroundTee(a, inLine, b, Vector{3, 1e-6, 0}).IsValid());
    // The counterpart to the refusals: these runs do form a record at the right point, so the line
    // above fails for the point alone.
    EXPECT_TRUE(RoutingElementsAroundTee(a, inLine, b, Meeting).IsValid());
    // A run left with a single node at the meeting point (a damaged file) has no leg there to branch off.
    const auto point = Draw(MEPDomain::Duct, {Meeting}, {});
    // The run without a leg is tried as the third and as the second argument, because its place
    // must not decide whether it is noticed.
    for (const auto& runs : {QZ::Array<ODB::Ref<RoutingElement>>{a, inLine, point},
                             QZ::Array<ODB::Ref<RoutingElement>>{a, point, inLine}}) {
        EXPECT_FALSE(RoutingElementsAroundTee(runs[0], runs[1], runs[2], Meeting).IsValid());
    }
}

// A refused join leaves every run, node and tee as it was.
TEST_F(TeeFormingTest, ARefusalLeavesTheModelAsItWas) {
    const auto main = Draw(MEPDomain::Duct, {{0, 0, 0}, {6, 0, 0}}, {Rect(0.4, 0.2)});
    // Turns by a right angle at its node 1, (3, 5), so its own two segments are not in line there.
    const auto corner =
        Draw(MEPDomain::Duct, {{0, 5, 0}, {3, 5, 0}, {3, 8, 0}}, {Rect(0.4, 0.2), Rect(0.4, 0.2)});
    // Ends at y = 0.5, half a unit short of the main's axis.
    const auto aside = Draw(MEPDomain::Duct, {{3, 3, 0}, {3, 0.5, 0}}, {Rect(0.4, 0.2)});
    const auto pipeBranch = Draw(MEPDomain::Pipe, {{3, 3, 0}, Meeting}, {Round(0.0603)});
    // Reaches the corner along (2, -2), which is opposite to neither of the corner's segments, so
    // no pair for a straight main arises.
    const auto atCorner = Draw(MEPDomain::Duct, {{5, 3, 0}, {3, 5, 0}}, {Rect(0.4, 0.2)});
    // Ends on the last node of the main. A split of the segment there would leave a half without
    // length.
    const auto atEnd = Draw(MEPDomain::Duct, {{6, 3, 0}, {6, 0, 0}}, {Rect(0.4, 0.2)});
    // This run and the next have one node and no segment, so they bring no direction to a join.
    // One lies on the main's end, the other on the corner.
    const auto lone = Draw(MEPDomain::Duct, {{6, 0, 0}}, {});
    const auto loneAtCorner = Draw(MEPDomain::Duct, {{3, 5, 0}}, {});
    const std::string before = Snapshot();

    // One join to refuse. The way of connecting is a plain function pointer, to which just lambdas
    // without captures convert; that is why both target runs are passed in, and a lambda ignores
    // the one it does not need.
    struct Refusal {
        std::string name;
        ODB::Ref<MEPElem::RoutingNode> node;
        MEPElem::RouteGeneration::ConnectResult (*connect)(const ODB::Ref<MEPElem::RoutingNode>&,
                                                           const ODB::Ref<RoutingElement>&,
                                                           const ODB::Ref<RoutingElement>&);
    };
    const auto toLeg = [](const ODB::Ref<MEPElem::RoutingNode>& node, const ODB::Ref<RoutingElement>& run,
                          const ODB::Ref<RoutingElement>&) {
        return MEPElem::RouteGeneration::RoutingSegmentConnection(RoutingElement::GetFirstSegment(run))
            .TryConnectToNode(node);
    };
    // Node 1 of the run with the corner is the corner itself.
    const auto toInner = [](const ODB::Ref<MEPElem::RoutingNode>& node, const ODB::Ref<RoutingElement>&,
                            const ODB::Ref<RoutingElement>& run) {
        return MEPElem::RouteGeneration::RoutingNodeConnection(RoutingElement::GetNode(run, 1))
            .TryConnectToNode(node);
    };
    const auto toEnd = [](const ODB::Ref<MEPElem::RoutingNode>& node, const ODB::Ref<RoutingElement>& run,
                          const ODB::Ref<RoutingElement>&) {
        return MEPElem::RouteGeneration::RoutingNodeConnection(RoutingElement::GetLastNode(run))
            .TryConnectToNode(node);
    };
    const QZ::Array<Refusal> refusals = {
        {"an end beside the leg", RoutingElement::GetLastNode(aside), toLeg},
        {"another domain", RoutingElement::GetLastNode(pipeBranch), toLeg},
        {"an end at the leg's end", RoutingElement::GetLastNode(atEnd), toLeg},
        {"no two segments in line at a corner", RoutingElement::GetLastNode(atCorner), toInner},
        {"a run without a segment merged at an end", RoutingElement::GetFirstNode(lone), toEnd},
        {"a run without a segment at an inner node", RoutingElement::GetFirstNode(loneAtCorner), toInner},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // The order of the two runs is fixed, the straight main first and the cornered run second,
        // and the lambdas above rely on it.
        const auto result = refusal.connect(refusal.node, main, corner);
        ASSERT_TRUE(result.IsErr());
        EXPECT_EQ(result.UnwrapErr(), QZ::ErrorCode::BadParameter);
        EXPECT_EQ(Snapshot(), before);
    }
}

// A run that arrives along the main's own line forms no tee; the split stays, and the split-off run is named.
TEST_F(TeeFormingTest, AnInLineArrivalKeepsTheSplitWithoutATee) {
    const auto main = Draw(MEPDomain::Duct, {{0, 0, 0}, {6, 0, 0}}, {Rect(0.4, 0.2)});
    // Comes down from z = 2, slants to (1, 0, 0) and then follows the x axis to the meeting point,
    // so its last leg lies on the main's first half. A tee needs a branch that leaves the main's
    // line.
    const auto along = Draw(MEPDomain::Duct, {{3, 0, 2}, {3, 0, 1}, {1, 0, 0}, Meeting},
                            {Rect(0.4, 0.2), Rect(0.4, 0.2), Rect(0.4, 0.2)});
    const auto result =
        MEPElem::RouteGeneration::RoutingSegmentConnection(RoutingElement::GetFirstSegment(main))
            .TryConnectToNode(RoutingElement::GetLastNode(along));
    ASSERT_TRUE(result.IsOk());
    // The success value is optional; here it must hold the run that the split made.
    ASSERT_TRUE(result.Unwrap().has_value());
    EXPECT_TRUE(Tees().empty());
    // The two halves of the main and the arriving run.
    EXPECT_EQ(Runs().size(), 3u);
    // The original run keeps the part from its first node up to the split, and the new run takes
    // the rest.
    EXPECT_EQ(RoutingElement::GetLastNode(main)->GetPosition(), Meeting);
}

// When the tee cannot be made (its tool's story does not exist), the split is taken back.
TEST_F(TeeFormingTest, ATeeThatCannotBeMadeIsRefusedAndTheSplitUndone) {
    const auto onLeg = Draw(MEPDomain::Duct, {{0, 0, 0}, {6, 0, 0}}, {Rect(0.4, 0.2)});
    const auto toLeg = Draw(MEPDomain::Duct, {{3, 3, 0}, Meeting}, {Rect(0.4, 0.2)});
    const auto withNode =
        Draw(MEPDomain::Duct, {{0, 9, 0}, {3, 9, 0}, {6, 9, 0}}, {Rect(0.4, 0.2), Rect(0.4, 0.2)});
    const auto toNode = Draw(MEPDomain::Duct, {{3, 6, 0}, {3, 9, 0}}, {Rect(0.4, 0.2)});
    const std::string before = Snapshot();
    // Given its stock part like any working tool, so that the home story set below is the one
    // thing that prevents the tee.
    MEPElem::DuctTeeDefault unplaceable;
    ASSERT_EQ(
        Workbench::SetUpToolSettings(unplaceable, Workbench::StockPart::DuctTee, project.GetLibrarySet()),
        QZ::NoError);
    unplaceable.SetHomeStory(40);
    ASSERT_TRUE(EDB::ToolRegistry::SetCurrentDefault(MEPElem::GetDuctTeeTool(), unplaceable));
    // Both joins run while the unusable settings are current: the first has to split a segment,
    // the second meets a node that is already there. The results are kept and checked later.
    const MEPElem::RouteGeneration::ConnectResult results[] = {
        MEPElem::RouteGeneration::RoutingSegmentConnection(RoutingElement::GetFirstSegment(onLeg))
            .TryConnectToNode(RoutingElement::GetLastNode(toLeg)),
        MEPElem::RouteGeneration::RoutingNodeConnection(RoutingElement::GetNode(withNode, 1))
            .TryConnectToNode(RoutingElement::GetLastNode(toNode)),
    };
    // A usable story is put back before the results are asserted. The tool's current settings are
    // reached through a static registry, and an ASSERT that failed earlier would leave story 40 in
    // them for later tests.
    unplaceable.SetHomeStory(0);
    ASSERT_TRUE(EDB::ToolRegistry::SetCurrentDefault(MEPElem::GetDuctTeeTool(), unplaceable));
    for (const auto& result : results) {
        ASSERT_TRUE(result.IsErr());
        EXPECT_EQ(result.UnwrapErr(), QZ::ErrorCode::BadParameter);
    }
    EXPECT_EQ(Snapshot(), before);
}

// A main that runs round a ring through several tees: every run's parts are generated and join up, so no walk
// along the ring goes round for ever.
TEST_F(TeeFormingTest, ARingMainWithSeveralTeesEndsEveryWalk) {
    // The ring is closed in three steps. The loop's first node splits the main at x = 2, its last
    // node splits the remainder at x = 8, and the spur then meets the loop's top leg at (5, 4).
    const auto main = Draw(MEPDomain::Duct, {{0, 0, 0}, {10, 0, 0}}, {Rect(0.4, 0.2)});
    const auto loop = Draw(MEPDomain::Duct, {{2, 0, 0}, {2, 4, 0}, {8, 4, 0}, {8, 0, 0}},
                           {Rect(0.4, 0.2), Rect(0.4, 0.2), Rect(0.4, 0.2)});
    const auto spur = Draw(MEPDomain::Duct, {{5, 7, 0}, {5, 4, 0}}, {Rect(0.4, 0.2)});
    ASSERT_TRUE(Workbench::ConnectRunToSegment(RoutingElement::GetFirstNode(loop),
                                               RoutingElement::GetFirstSegment(main))
                    .IsOk());
    // Fetched again after the first join, because the split has added a run that the test holds no
    // reference to.
    const auto rest = Runs();
    ODB::Ref<MEPElem::RoutingSegment> middle;
    for (const auto& run : rest) {
        const auto segment = RoutingElement::GetFirstSegment(run);
        // The wanted half begins at x = 2 and runs on to x = 10. The loop begins at x = 2 as well,
        // so it has to be left out by name.
        if (run != loop && run != spur &&
            RoutingElement::GetBeginNodeOfSegment(segment)->GetPosition().x == 2.0) {
            middle = segment;
        }
    }
    ASSERT_FALSE(middle.IsNull());
    ASSERT_TRUE(Workbench::ConnectRunToSegment(RoutingElement::GetLastNode(loop), middle).IsOk());
    // Segment 1 of the loop is the leg from (2, 4) to (8, 4); the number still holds because the
    // loop itself has not been split so far.
    ASSERT_TRUE(
        Workbench::ConnectRunToSegment(RoutingElement::GetLastNode(spur), RoutingElement::GetSegment(loop, 1))
            .IsOk());
    ASSERT_EQ(Tees().size(), 3u);
    // Generating the parts again follows the connections round the closed ring; a walk without an
    // end would hang the test here.
    for (const auto& run : Runs()) {
        Workbench::RefreshRun(run);
    }
    for (const auto& tee : Tees()) {
        EXPECT_TRUE(Testing::TeeJoinsItsRuns(tee));
    }
}

}  // namespace
