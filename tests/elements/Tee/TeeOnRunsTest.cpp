#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Connector/ConnectionType.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Port/MEPPortParameters.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Tee/AssociativeTeeCrossSectionData.hpp"
#include "Tee/Tee.hpp"
#include "Tee/TeeGeometryCalculator.hpp"
#include "TeeSupport.hpp"
#include "Tools/RunTools.hpp"

using MEPElem::AssociativeTeeCrossSectionData;
using MEPElem::RoutingElement;
using MEPElem::RoutingSegment;
using MEPElem::Tee;
using MEPElem::RouteGeneration::TeeSizingMethod;
using Vector = Geometry::Vector3<double>;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double SizeTolerance = 1e-9;

/// The stock duct tee: main axis 1 m, branch 0.5 m along it, reaching 0.8 m out.
constexpr double StraightLength = 1.0;
constexpr double BranchOffset = 0.5;
constexpr double BranchReach = 0.8;

Vector Unit(const Vector& v) {
    return v / v.GetLength();
}

class TeeOnRunsTest : public Testing::TeeOnRuns {
protected:
    /// The straight that the run generated next to the tee, and its port that faces the tee.
    static ODB::ConstRef<MEPElem::MEPPort> StraightPortAt(const ODB::Ref<RoutingElement>& run,
                                                          const Vector& point) {
        const bool atBegin = EndAt(run, point) == RoutingElement::GetFirstNode(run);
        const auto parts = Workbench::PartsAlong(run);
        if (parts.empty()) {
            return {};
        }
        return atBegin ? parts.front()->GetPort(0) : parts.back()->GetPort(1);
    }
};

}  // namespace

// The reference tee of the stock library, at (3, 0, 0) on a run along x with its branch along +y, in each
// domain with its stock lengths: the main axis, the branch offset along it and the branch's reach.
TEST_F(TeeOnRunsTest, ASquareTeeSitsOnTheMeetingPointAndTheRunsEndOnItsPorts) {
    const struct {
        const char* name;
        XQAttr::MEPDomain domain;
        Section section;
        double length;
        double offset;
        double reach;
    } cases[] = {
        {"duct", XQAttr::MEPDomain::Duct, Rectangle(0.4, 0.2), StraightLength, BranchOffset, BranchReach},
        {"pipe", XQAttr::MEPDomain::Pipe, Circle(0.1), 0.2, 0.1, 0.1},
        {"cable carrier", XQAttr::MEPDomain::CableCarrier, Rectangle(0.4, 0.1), StraightLength, BranchOffset,
         BranchReach},
    };
    const Vector meeting{3, 0, 0};
    for (const auto& [name, chosen, section, length, offset, reach] : cases) {
        SCOPED_TRACE(name);
        runs.clear();
        UseDomain(chosen);
        const auto tee = Branching({3, 3, 0}, section, section);
        ASSERT_FALSE(tee.IsNull());
        ASSERT_TRUE(tee->AllPortsAreConnectedToRoutingElements());

        EXPECT_TRUE(Testing::VectorsNear(tee->GetZoomOrigin(), meeting));
        EXPECT_TRUE(Testing::VectorsNear(tee->GetDirVector(), {1, 0, 0}));
        EXPECT_TRUE(Testing::VectorsNear(tee->GetWidthVector(), {0, 1, 0}));
        EXPECT_NEAR(tee->GetBranchAngle(), Pi / 2, 1e-12);
        EXPECT_TRUE(Testing::VectorsNear(tee->GetPort(0)->GetPosition(), {3 - offset, 0, 0}));
        EXPECT_TRUE(Testing::VectorsNear(tee->GetPort(1)->GetPosition(), {3 - offset + length, 0, 0}));
        EXPECT_TRUE(Testing::VectorsNear(tee->GetPort(2)->GetPosition(), {3, reach, 0}));
        EXPECT_NEAR(MEPElem::AddParWrapper::GetDouble(tee->GetAddPar(), "MEP_BranchAngle"), 90.0, 1e-9);

        for (UInt32 index = 0; index < 3; ++index) {
            SCOPED_TRACE(index);
            const ODB::ConstRef<MEPElem::MEPPort> straight = StraightPortAt(runs[index], meeting);
            ASSERT_FALSE(straight.IsNull());
            EXPECT_TRUE(Testing::PortsMeet(Testing::PoseOf(tee->GetPort(index)), Testing::PoseOf(straight)));
            EXPECT_TRUE(AssociativeTeeCrossSectionData::GetClassInfoStatic() ==
                        MEPElem::MEPPort::GetCrossSetionData(tee->GetPort(index))->GetClassInfo());
            EXPECT_NEAR(tee->GetPort(index)->GetWidth(), section.GetWidth(), SizeTolerance);
            EXPECT_NEAR(tee->GetPort(index)->GetHeight(), section.GetHeight(), SizeTolerance);
        }
    }
}

// A branch hung off its reference line passes beside and above the main line: the tee's zoom origin is
// the point of the main line nearest to the branch's centre line.
TEST_F(TeeOnRunsTest, ABranchThatPassesBesideTheMainLineMeetsItWhereItComesNearest) {
    const Vector meeting{3, 0, 0};
    const auto west = Run({{0, 0, 0}, meeting}, Rectangle(0.4, 0.2));
    const auto east = Run({meeting, {6, 0, 0}}, Rectangle(0.4, 0.2));
    const auto side = Run({meeting, {3, 3, 0}}, Rectangle(0.2, 0.2));
    const ODB::Ref<RoutingSegment> leg = RoutingElement::GetFirstSegment(side);
    leg->SetReferenceOffsetX(0.1);
    leg->SetAnchor(XQElem::Anchor::CenterBottom);
    const auto tee = Join(meeting, west, east, side);
    ASSERT_FALSE(tee.IsNull());

    const auto branchStraight = Workbench::PartsAlong(side).front();
    // The far end of the branch's straight lies on its centre line, clear of the tee.
    const Vector branchEnd = branchStraight->GetPort(1)->GetPosition();
    ASSERT_NEAR(std::abs(branchEnd.x - 3), 0.1, 1e-9);
    ASSERT_NEAR(std::abs(branchEnd.z), 0.1, 1e-9);
    EXPECT_TRUE(Testing::VectorsNear(tee->GetZoomOrigin(), {branchEnd.x, 0, 0}));
}

// Each port's row takes the connection of the run it joins; the branch node is not a main node, and a node
// of neither side is reported.
TEST_F(TeeOnRunsTest, ThePortsTakeTheirRunsConnectionsAndTheMainNodesPairUp) {
    const Vector meeting{3, 0, 0};
    const auto west = Run({{0, 0, 0}, meeting}, Rectangle(0.4, 0.2));
    const auto east = Run({meeting, {6, 0, 0}}, Rectangle(0.4, 0.2));
    const auto side = Run({meeting, {3, 3, 0}}, Rectangle(0.2, 0.2));
    // The branch joins by another duct connection than the main runs.
    const ODB::Ref<RoutingSegment> sideLeg = RoutingElement::GetFirstSegment(side);
    for (const MEPElem::ConnectionType& type : MEPElem::ConnectionType::GetAvailableConnectionTypes()) {
        if (type.GetConnectorClass() == MEPElem::ConnectorClass::Duct &&
            !(type == sideLeg->GetConnectionType())) {
            sideLeg->SetConnectionType(type);
            break;
        }
    }
    ASSERT_FALSE(sideLeg->GetConnectionType() == RoutingElement::GetFirstSegment(west)->GetConnectionType());
    const auto tee = Join(meeting, west, east, side);
    ASSERT_FALSE(tee.IsNull());
    const MEPElem::MEPPortParamGetter rows(*tee);
    for (UInt32 index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const ODB::ConstRef<RoutingSegment> leg =
            RoutingElement::GetConnectedSegmentAtPort(ODB::ConstRef<MEPElem::MEPPort>(tee->GetPort(index)));
        ASSERT_FALSE(leg.IsNull());
        EXPECT_TRUE(rows.GetConnectionType(static_cast<int>(index) + 1) == leg->GetConnectionType());
        EXPECT_EQ(rows.GetMEPSystem(static_cast<int>(index) + 1, false), runs[index]->GetMEPSystemIndex());
    }
    const ODB::ConstRef<Tee> constTee(tee);
    const auto first = ODB::ConstRef<MEPElem::RoutingNode>(EndAt(runs[0], meeting));
    const auto second = ODB::ConstRef<MEPElem::RoutingNode>(EndAt(runs[1], meeting));
    const auto branch = ODB::ConstRef<MEPElem::RoutingNode>(EndAt(runs[2], meeting));
    EXPECT_TRUE(Tee::GetBranchingRoutingNode(constTee) == branch);
    EXPECT_TRUE(Tee::IsBranchingRoutingNode(constTee, branch));
    EXPECT_TRUE(Tee::GetOtherRoutingNodeOfMainAxis(constTee, first) == second);
    EXPECT_TRUE(Tee::GetOtherRoutingNodeOfMainAxis(constTee, second) == first);
    const auto farNode = ODB::ConstRef<MEPElem::RoutingNode>(RoutingElement::GetFirstNode(runs[0]));
    const Testing::ExpectedReports reported(QZ::Report::Kind::Assertion, "node == mainNode2");
    EXPECT_TRUE(Tee::GetOtherRoutingNodeOfMainAxis(constTee, farNode) == first);
}

// The tee is insulated as its branch run's straights are.
TEST_F(TeeOnRunsTest, TheTeeTakesTheInsulationOfItsBranchRun) {
    const auto tee = Branching({3, 3, 0}, Rectangle(0.4, 0.2), Rectangle(0.2, 0.2));
    ASSERT_FALSE(tee.IsNull());
    ASSERT_FALSE(tee->HasInsulation());
    const ODB::Ref<MEPElem::RigidSegment> branchStraights =
        RoutingSegment::GetRigidSegmentGenerator(RoutingElement::GetFirstSegment(runs.back()));
    ASSERT_FALSE(branchStraights.IsNull());
    branchStraights->SetInsulation(true);
    branchStraights->SetInsulationThickness(0.03);
    MEPElem::MEPElement::UpdateDerivedDataInSymb(tee);
    EXPECT_TRUE(tee->HasInsulation());
    EXPECT_NEAR(tee->GetInsulationThickness(), 0.03, SizeTolerance);
}

// How deep a connector reaches comes from the straight that each run ends with at the tee.
TEST_F(TeeOnRunsTest, EachPortTakesTheConnectorDepthOfItsRunsStraight) {
    const auto tee = Branching({3, 3, 0}, Rectangle(0.4, 0.2), Rectangle(0.2, 0.2));
    ASSERT_FALSE(tee.IsNull());
    const double depths[] = {0.011, 0.022, 0.033};
    for (UInt32 index = 0; index < 3; ++index) {
        const ODB::Ref<MEPElem::RigidSegment> straights =
            RoutingSegment::GetRigidSegmentGenerator(RoutingElement::GetFirstSegment(runs[index]));
        ASSERT_FALSE(straights.IsNull());
        // The first main run ends at the tee, the others begin there.
        const int row = index == 0 ? 2 : 1;
        KPS::Parameters parameters(straights->GetAddPar());
        MEPElem::AddParWrapper::SetDoubleArrayOneValue(parameters, MEPElem::PortParameter::NumConnectionData,
                                                       row, MEPElem::PortColumn::ConnectorDepth,
                                                       depths[index]);
        straights->UpdateAddPar(parameters);
    }
    MEPElem::MEPElement::UpdateDerivedDataInSymb(tee);
    for (UInt32 index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(MEPElem::AddParWrapper::GetDoubleArrayOneValue(
                      tee->GetAddPar(), MEPElem::PortParameter::NumConnectionData,
                      static_cast<int>(index) + 1, MEPElem::PortColumn::ConnectorDepth),
                  depths[index]);
    }
}

// A leaning branch makes the angle it has with the main line, folded to at most a right angle; the branch
// port lies on the branch line, its reach out from the meeting point.
TEST_F(TeeOnRunsTest, ALeaningBranchGivesTheTeeItsAngleAndItsPortLiesOnTheBranch) {
    const double c = std::cos(Pi / 3);
    const double s = std::sin(Pi / 3);
    const struct {
        const char* name;
        Vector branchEnd;
        bool leanBack;
        double angle;
    } cases[] = {
        {"60 degrees forward", {3 + 3 * c, 3 * s, 0}, false, Pi / 3},
        {"60 degrees back", {3 - 3 * c, 3 * s, 0}, true, Pi / 3},
        {"45 degrees down the plan", {6, -3, 0}, false, Pi / 4},
    };
    for (const auto& [name, branchEnd, leanBack, angle] : cases) {
        SCOPED_TRACE(name);
        runs.clear();
        const auto tee = Branching(branchEnd, Rectangle(0.4, 0.2), Rectangle(0.2, 0.2), leanBack);
        ASSERT_FALSE(tee.IsNull());
        const Vector meeting{3, 0, 0};
        const Vector along = leanBack ? Vector{-1, 0, 0} : Vector{1, 0, 0};
        EXPECT_NEAR(tee->GetBranchAngle(), angle, 1e-9);
        EXPECT_NEAR(MEPElem::AddParWrapper::GetDouble(tee->GetAddPar(), "MEP_BranchAngle"), angle * 180 / Pi,
                    1e-7);
        EXPECT_TRUE(Testing::VectorsNear(tee->GetDirVector(), along));
        EXPECT_TRUE(Testing::VectorsNear(tee->GetZoomOrigin(), meeting));
        EXPECT_TRUE(Testing::VectorsNear(tee->GetPort(0)->GetPosition(), meeting - along * BranchOffset));
        EXPECT_TRUE(Testing::VectorsNear(tee->GetPort(1)->GetPosition(),
                                         meeting + along * (StraightLength - BranchOffset)));
        EXPECT_TRUE(Testing::VectorsNear(tee->GetPort(2)->GetPosition(),
                                         meeting + Unit(branchEnd - meeting) * BranchReach, 1e-7));
    }
}

// Each main run's section is its own; the sizing method picks the larger or the smaller for the main ends.
// The branch keeps its section where it fits, and is cut to the straight length across and to the main's
// height.
TEST_F(TeeOnRunsTest, TheSizingMethodPicksTheMainRunAndTheBranchIsCutToFitTheMain) {
    const Vector meeting{3, 0, 0};
    const auto wide = Run({{0, 0, 0}, meeting}, Rectangle(0.4, 0.2));
    const auto narrow = Run({meeting, {6, 0, 0}}, Rectangle(0.3, 0.2));
    const auto branch = Run({meeting, {3, 3, 0}}, Rectangle(1.2, 0.3));
    const auto tee = Join(meeting, wide, narrow, branch);
    ASSERT_FALSE(tee.IsNull());

    EXPECT_EQ(tee->GetSizingMethod(), TeeSizingMethod::LargerMainSegment);
    EXPECT_NEAR(tee->GetWidth(), 0.4, SizeTolerance);
    EXPECT_NEAR(tee->GetPort(1)->GetWidth(), 0.4, SizeTolerance);
    EXPECT_NEAR(tee->GetBranchWidth(), StraightLength, SizeTolerance);
    EXPECT_NEAR(tee->GetBranchHeight(), 0.2, SizeTolerance);

    tee->SetSizingMethod(TeeSizingMethod::SmallerMainSegment);
    Refresh(tee);
    EXPECT_NEAR(tee->GetWidth(), 0.3, SizeTolerance);
    EXPECT_NEAR(tee->GetPort(1)->GetWidth(), 0.3, SizeTolerance);
    EXPECT_TRUE(tee->GetDominantRoutingSegmentOfMainAxis() == RoutingElement::GetFirstSegment(narrow));
}

// A branch no wider than the tee's straight length and no taller than the main; a round branch fits
// within the smaller of both, either way.
TEST_F(TeeOnRunsTest, ABranchIsLimitedByTheStraightLengthAndTheMainHeight) {
    const struct {
        const char* name;
        Section branch;
        double straightLength;
        double width;
        double height;
    } cases[] = {
        {"a 1200 x 300 branch on a 1 m tee", Rectangle(1.2, 0.3), 1.0, 1.0, 0.2},
        {"a 400 x 300 branch on a 0.3 m tee", Rectangle(0.4, 0.3), 0.3, 0.3, 0.2},
        {"a round 250 branch on a 1 m tee", Circle(0.25), 1.0, 0.2, 0.2},
        {"a round 250 branch on a 0.15 m tee", Circle(0.25), 0.15, 0.15, 0.15},
    };
    for (const auto& [name, branch, straightLength, width, height] : cases) {
        SCOPED_TRACE(name);
        runs.clear();
        const auto tee = Branching({3, 3, 0}, Rectangle(0.4, 0.2), branch);
        ASSERT_FALSE(tee.IsNull());
        tee->SetLength(straightLength);
        EXPECT_NEAR(tee->GetBranchWidth(), width, SizeTolerance);
        EXPECT_NEAR(tee->GetBranchHeight(), height, SizeTolerance);
        EXPECT_NEAR(tee->GetWidth(), 0.4, SizeTolerance) << "the main is never limited";
    }
}

TEST_F(TeeOnRunsTest, TheDominantSegmentIsTheLargerOrTheSmallerOfTheMainRuns) {
    const auto small = Run({{0, 0, 0}, {3, 0, 0}}, Rectangle(0.3, 0.2));
    const auto equal = Run({{0, 1, 0}, {3, 1, 0}}, Rectangle(0.3, 0.2));
    const auto round = Run({{0, 2, 0}, {3, 2, 0}}, Circle(0.2));
    const auto flat = Run({{0, 3, 0}, {3, 3, 0}}, Rectangle(0.3, 0.1));
    const auto segment = [](const ODB::Ref<RoutingElement>& run) {
        return ODB::ConstRef<RoutingSegment>(RoutingElement::GetFirstSegment(run));
    };
    const struct {
        const char* name;
        ODB::ConstRef<RoutingSegment> first;
        ODB::ConstRef<RoutingSegment> second;
        ODB::ConstRef<RoutingSegment> larger;
        ODB::ConstRef<RoutingSegment> smaller;
    } cases[] = {
        {"equal runs", segment(small), segment(equal), segment(small), segment(equal)},
        {"a 300 x 100 rectangle beats a circle of 200", segment(round), segment(flat), segment(flat),
         segment(round)},
        {"no second run", segment(small), {}, {}, {}},
    };
    for (const auto& [name, first, second, larger, smaller] : cases) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Tee::GetDominantSegment(first, second, TeeSizingMethod::LargerMainSegment) == larger);
        EXPECT_TRUE(Tee::GetDominantSegment(first, second, TeeSizingMethod::SmallerMainSegment) == smaller);
    }
}

// A branch that leaves upwards from a flat duct meets it across the duct's height: the tee's main section
// lies turned against the run. A square duct has no turned form.
TEST_F(TeeOnRunsTest, AnUpwardBranchTurnsAFlatMainSectionButNotASquareOne) {
    const struct {
        const char* name;
        Section main;
        bool swapped;
        double width;
        double height;
    } cases[] = {
        {"300 x 200", Rectangle(0.3, 0.2), true, 0.2, 0.3},
        {"300 x 300", Rectangle(0.3, 0.3), false, 0.3, 0.3},
    };
    for (const auto& [name, main, swapped, width, height] : cases) {
        SCOPED_TRACE(name);
        runs.clear();
        const auto tee = Branching({3, 0, 3}, main, Rectangle(0.2, 0.2));
        ASSERT_FALSE(tee.IsNull());
        EXPECT_TRUE(Testing::VectorsNear(tee->GetWidthVector(), {0, 0, 1}));
        EXPECT_EQ(AssociativeTeeCrossSectionData::DimensionsAreSwapped(tee), swapped);
        EXPECT_NEAR(tee->GetWidth(), width, SizeTolerance);
        EXPECT_NEAR(tee->GetHeight(), height, SizeTolerance);
    }
    runs.clear();
    const auto level = Branching({3, 3, 0}, Rectangle(0.3, 0.2), Rectangle(0.2, 0.2));
    EXPECT_FALSE(AssociativeTeeCrossSectionData::DimensionsAreSwapped(level));
}

// Cut off from a run, the tee keeps the sizes it had, on plain sections, and stands where it was stored:
// reading one port's size asks the others, so every size is read before any section is replaced.
TEST_F(TeeOnRunsTest, ATeeThatLosesARunKeepsItsSizesOnPlainSections) {
    for (const UInt32 lost : {2u, 0u}) {
        SCOPED_TRACE(lost);
        runs.clear();
        const auto tee = Branching({3, 3, 0}, Rectangle(0.4, 0.2), Rectangle(0.3, 0.1));
        ASSERT_FALSE(tee.IsNull());
        RoutingElement::DisconnectConnectedPort(tee->GetPort(lost));
        Tee::UpdateAssociativePorts(tee);

        EXPECT_FALSE(tee->AllPortsAreConnectedToRoutingElements());
        const double sizes[][2] = {{0.4, 0.2}, {0.4, 0.2}, {0.3, 0.1}};
        for (UInt32 index = 0; index < 3; ++index) {
            SCOPED_TRACE(index);
            const auto section = MEPElem::MEPPort::GetCrossSetionData(tee->GetPort(index));
            EXPECT_FALSE(MEPElem::IsAssociativeCrossSectionData(section));
            EXPECT_NEAR(section->GetWidth(), sizes[index][0], SizeTolerance);
            EXPECT_NEAR(section->GetHeight(), sizes[index][1], SizeTolerance);
        }
        EXPECT_EQ(tee->GetBranchAngle(), Pi / 2);
        EXPECT_EQ(tee->GetDirVector(), (Vector{1, 0, 0}));
        EXPECT_EQ(tee->GetWidthVector(), (Vector{0, 1, 0}));
        tee->SetPosition2D({7, 8});
        tee->SetRelativeLevel(0.5);
        EXPECT_EQ(tee->GetPosition(), (Vector{7, 8, 0.5}));
    }
}

// A section kept from data that predates the branch flag reads as a main section; updating the tee gives it
// the role of its port again, and with it the branch run's size.
TEST_F(TeeOnRunsTest, AnUpdateGivesEachKeptSectionTheRoleOfItsPort) {
    const auto tee = Branching({3, 3, 0}, Rectangle(0.4, 0.2), Rectangle(0.3, 0.1));
    ASSERT_FALSE(tee.IsNull());
    const auto branch =
        MEPElem::AsAssociativeTeeCrossSectionDataRef(MEPElem::MEPPort::GetCrossSetionData(tee->GetPort(2)));
    ASSERT_FALSE(branch.IsNull());
    branch->SetField(AssociativeTeeCrossSectionData::mIsBranchCrossSection, false);

    Tee::UpdateAssociativePorts(tee);
    EXPECT_TRUE(MEPElem::MEPPort::GetCrossSetionData(tee->GetPort(2)) == branch) << "kept in place";
    EXPECT_TRUE(branch->IsBranchCrossSection());
    EXPECT_NEAR(tee->GetBranchWidth(), 0.3, SizeTolerance);
    EXPECT_NEAR(tee->GetBranchHeight(), 0.1, SizeTolerance);
}

// A zero-length leg makes no angle: it is reported and counts as square.
TEST_F(TeeOnRunsTest, TheAngleToASegmentWithoutLengthIsReportedAndSquare) {
    const auto main = Run({{0, 0, 0}, {3, 0, 0}}, Rectangle(0.4, 0.2));
    const auto stub = Run({{3, 0, 0}, {3, 2, 0}}, Rectangle(0.4, 0.2));
    const auto leg = [](const ODB::Ref<RoutingElement>& run) {
        return ODB::ConstRef<RoutingSegment>(RoutingElement::GetFirstSegment(run));
    };
    const auto lean = Run({{3, 0, 0}, {6, 3, 0}}, Rectangle(0.4, 0.2));
    EXPECT_NEAR(MEPElem::GetAngleOfSegments(leg(main), leg(lean)), Pi - Pi / 4, 1e-12);
    RoutingElement::GetLastNode(stub)->SetPosition({3, 0, 0});
    ASSERT_TRUE(MEPElem::IsZeroLengthSegment(leg(stub)));
    const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition, "IsZeroLengthSegment (segment1)");
    EXPECT_EQ(MEPElem::GetAngleOfSegments(leg(main), leg(stub)), Pi / 2);
}

// Dragging the branch's far end onto the main run leaves the branch without length: the tee stays square at
// the meeting node, with no report.
TEST_F(TeeOnRunsTest, ABranchWithoutLengthLeavesTheTeeSquareAtTheMeetingNode) {
    const Vector meeting{3, 0, 0};
    const auto tee = Branching({3, 3, 0}, Rectangle(0.4, 0.2), Rectangle(0.3, 0.1));
    ASSERT_FALSE(tee.IsNull());
    const ODB::Ref<MEPElem::RoutingNode> far = RoutingElement::GetOppositeNodeOnSegment(
        EndAt(runs[2], meeting), RoutingElement::GetFirstSegment(runs[2]));
    ASSERT_FALSE(far.IsNull());
    far->SetPosition(meeting);
    Refresh(tee);
    ASSERT_TRUE(tee->AllPortsAreConnectedToRoutingElements());
    EXPECT_EQ(tee->GetBranchAngle(), Pi / 2);
    EXPECT_TRUE(Testing::VectorsNear(tee->GetPosition(), meeting));
}

// A riser whose legs give no width vector of their own: the branch decides. A branch along x has its width
// across, so the riser's width (along y) lies square to the tee's width axis (along x, towards the branch).
// A branch that is vertical too has nothing to offer, and the tee's section is taken as it lies.
TEST_F(TeeOnRunsTest, OnARiserTheBranchTellsWhetherTheMainSectionIsTurned) {
    const Vector meeting{3, 0, 3};
    const struct {
        const char* name;
        Section main;
        Vector branchEnd;
        bool swapped;
        double width;
        double height;
    } cases[] = {
        {"300 x 200, branch along x", Rectangle(0.3, 0.2), {6, 0, 3}, true, 0.2, 0.3},
        {"300 x 300, branch along x", Rectangle(0.3, 0.3), {6, 0, 3}, false, 0.3, 0.3},
        {"300 x 200, branch downwards", Rectangle(0.3, 0.2), {3, 0, 1}, false, 0.3, 0.2},
    };
    for (const auto& [name, main, branchEnd, swapped, width, height] : cases) {
        SCOPED_TRACE(name);
        runs.clear();
        const auto low = Run({{3, 0, 0}, meeting}, main);
        const auto high = Run({meeting, {3, 0, 6}}, main);
        const auto side = Run({meeting, branchEnd}, Rectangle(0.2, 0.2));
        const auto tee = Join(meeting, low, high, side);
        ASSERT_FALSE(tee.IsNull());
        EXPECT_EQ(AssociativeTeeCrossSectionData::DimensionsAreSwapped(tee), swapped);
        EXPECT_NEAR(tee->GetWidth(), width, SizeTolerance);
        EXPECT_NEAR(tee->GetHeight(), height, SizeTolerance);
    }
}
