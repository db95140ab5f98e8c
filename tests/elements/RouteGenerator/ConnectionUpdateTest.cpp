#include <algorithm>

#include <gtest/gtest.h>

#include "FeatureToggle/ReleaseToggle.hpp"
#include "Kernel/KernelInterface.hpp"
#include "MEPElement/MEPElement.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/ConnectionUpdate.hpp"
#include "RouteGenerator/PortConnection.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Support/Elements/RunCheckers.hpp"
#include "Support/Elements/TestElement.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/ElementTools.hpp"
#include "elements/RouteGenerator/TeeFormingFixture.hpp"

namespace {

using Vector = Geometry::Vector3<double>;
using MEPElem::RoutingElement;
using MEPElem::RoutingNode;
using Testing::Rect;
using XQAttr::MEPDomain;

constexpr std::string_view Toggle = "DRN_VQ28_Update1_FeatureToggle";
const Vector Meeting{3, 0, 0};

/// A straight duct main along x with a square branch from (3, 3) joined to it by a tee at (3, 0).
class ConnectionUpdateTest : public Testing::TeeFormingFixture {
protected:
    void SetUp() override {
        TeeFormingFixture::SetUp();
        main = Draw(MEPDomain::Duct, {{0, 0, 0}, {6, 0, 0}}, {Rect(0.4, 0.2)});
        branch = Draw(MEPDomain::Duct, {{3, 3, 0}, Meeting}, {Rect(0.4, 0.2)});
        ASSERT_TRUE(Workbench::ConnectRunToSegment(RoutingElement::GetLastNode(branch),
                                                   RoutingElement::GetFirstSegment(main))
                        .IsOk());
        ASSERT_EQ(Tees().size(), 1u);
        tee = Tees().front();
    }

    void TearDown() override {
        FeatureToggle::ResetToggle(Toggle);
        DeprecatedDontUse::SetModifiableQuery({});
    }

    /// The nodes of the two main runs at the tee.
    QZ::Array<ODB::Ref<RoutingNode>> MainNodesAtTee() const {
        return {RoutingElement::GetConnectedNodeAtPort(tee->GetPort(0)),
                RoutingElement::GetConnectedNodeAtPort(tee->GetPort(1))};
    }

    void Refresh(const QZ::Array<ODB::Ref<RoutingNode>>& nodes) {
        Workbench::RefreshAfterEdit({nodes, {}}, *project.GetProject()->GetIdSpace());
    }

    /// The main's runs, in the element set's order, without the branch.
    QZ::Array<ODB::Ref<RoutingElement>> MainRuns() const {
        QZ::Array<ODB::Ref<RoutingElement>> runs;
        for (const auto& run : Runs()) {
            if (run != branch) {
                runs.push_back(run);
            }
        }
        return runs;
    }

    /// The run whose node is at the tee's port.
    ODB::Ref<RoutingElement> RunAtPort(UInt32 index) const {
        return RoutingElement::GetConnectedRoutingElementAtPort(tee->GetPort(index));
    }

    ODB::Ref<RoutingElement> main;
    ODB::Ref<RoutingElement> branch;
    ODB::Ref<MEPElem::Tee> tee;
};

/// The run's node positions along it, read from the end that lies at `from`.
QZ::Array<Vector> NodesFrom(const ODB::Ref<RoutingElement>& run, const Vector& from) {
    QZ::Array<Vector> positions;
    for (UInt32 index = 0; index < run->GetNodeCount(); ++index) {
        positions.push_back(RoutingElement::GetNode(run, index)->GetPosition());
    }
    if (!positions.empty() && positions.front() != from) {
        std::reverse(positions.begin(), positions.end());
    }
    return positions;
}

/// The position of the run's end away from the meeting point.
Vector FarEnd(const ODB::Ref<RoutingElement>& run) {
    const Vector first = RoutingElement::GetFirstNode(run)->GetPosition();
    return first == Meeting ? RoutingElement::GetLastNode(run)->GetPosition() : first;
}

/// The same with the feature toggle on and off.
class ConnectionUpdateToggleTest : public ConnectionUpdateTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        FeatureToggle::SetToggleEnabled(Toggle, GetParam());
        ConnectionUpdateTest::SetUp();
    }

    /// The main is one run again, from (0, 0, 0) to (6, 0, 0) in either sense, and joins up.
    void ExpectMainRejoined() const {
        const auto runs = MainRuns();
        ASSERT_EQ(runs.size(), 1u);
        const Vector first = RoutingElement::GetFirstNode(runs.front())->GetPosition();
        const Vector last = RoutingElement::GetLastNode(runs.front())->GetPosition();
        EXPECT_EQ(std::min(first.x, last.x), 0.0);
        EXPECT_EQ(std::max(first.x, last.x), 6.0);
        // With the toggle the straight node left by the join is merged away; without it the node stays.
        EXPECT_EQ(runs.front()->GetNodeCount(), GetParam() ? 2u : 3u);
        EXPECT_TRUE(Testing::ChainJoinsUp(Workbench::PartsAlong(runs.front())));
    }
};

INSTANTIATE_TEST_SUITE_P(Toggle, ConnectionUpdateToggleTest, testing::Bool());

TEST_P(ConnectionUpdateToggleTest, DeletingTheBranchDissolvesTheTeeAndRejoinsTheMain) {
    Workbench::DeleteRun(branch, *project.GetProject()->GetIdSpace());
    EXPECT_TRUE(tee.IsNull());
    EXPECT_TRUE(Tees().empty());
    ExpectMainRejoined();
}

TEST_P(ConnectionUpdateToggleTest, MovingTheBranchAwayRejoinsTheMainAndFreesTheBranch) {
    const auto end = RoutingElement::GetLastNode(branch);
    end->SetPosition({3, 1, 0});
    Refresh({end});
    EXPECT_TRUE(Tees().empty());
    EXPECT_TRUE(RoutingElement::GetConnectedPortAtNode(end).IsNull());
    ExpectMainRejoined();
}

// The nodes a tee leaves are joined in the pairs (0, 1), (1, 2), (2, 0), and only the first pair that meets.
// With the first main moved away, the second main takes the branch.
TEST_P(ConnectionUpdateToggleTest, WithoutTheFirstMainTheSecondMainTakesTheBranch) {
    const auto firstMain = RunAtPort(0);
    const Vector secondFar = FarEnd(RunAtPort(1));
    const Vector branchFar = FarEnd(branch);
    const auto firstEnd = RoutingElement::GetConnectedNodeAtPort(tee->GetPort(0));
    firstEnd->SetPosition(Meeting + Vector{0, -1, 0});
    Refresh({firstEnd});
    EXPECT_TRUE(Tees().empty());
    ASSERT_EQ(Runs().size(), 2u);
    EXPECT_TRUE(RoutingElement::GetConnectedPortAtNode(firstEnd).IsNull());
    const auto joined = Runs().front() == firstMain ? Runs().back() : Runs().front();
    EXPECT_EQ(NodesFrom(joined, branchFar), (QZ::Array<Vector>{branchFar, Meeting, secondFar}));
    EXPECT_TRUE(Testing::ChainJoinsUp(Workbench::PartsAlong(joined)));
}

// With the second main turned off the line, the two mains join first and the branch is left free.
TEST_P(ConnectionUpdateToggleTest, ABentMainJoinsBeforeTheBranch) {
    const Vector firstFar = FarEnd(RunAtPort(0));
    const auto turned = RunAtPort(1);
    const auto turnedFar = RoutingElement::GetFirstNode(turned)->GetPosition() == Meeting
                               ? RoutingElement::GetLastNode(turned)
                               : RoutingElement::GetFirstNode(turned);
    const Vector bent{5, -2, 0};
    turnedFar->SetPosition(bent);
    Refresh({RoutingElement::GetFirstNode(turned), RoutingElement::GetLastNode(turned)});
    EXPECT_TRUE(Tees().empty());
    ASSERT_EQ(MainRuns().size(), 1u);
    EXPECT_TRUE(RoutingElement::GetConnectedPortAtNode(RoutingElement::GetLastNode(branch)).IsNull());
    EXPECT_EQ(NodesFrom(MainRuns().front(), firstFar), (QZ::Array<Vector>{firstFar, Meeting, bent}));
    EXPECT_TRUE(Testing::ChainJoinsUp(Workbench::PartsAlong(MainRuns().front())));
}

// A tee whose three runs still meet is attached again, not made anew.
TEST_F(ConnectionUpdateTest, ATeeThatStillJoinsThreeRunsStays) {
    const auto nodes = MainNodesAtTee();
    Refresh(nodes);
    ASSERT_FALSE(tee.IsNull());
    EXPECT_EQ(Tees().size(), 1u);
    EXPECT_TRUE(Testing::TeeJoinsItsRuns(tee));
}

// The tee goes even when the host forbids changing the main, and the runs then stay apart: with the toggle
// the nodes are not collected, without it the join itself asks the host.
TEST_P(ConnectionUpdateToggleTest, ARunThatMayNotChangeKeepsItsPieces) {
    DeprecatedDontUse::SetModifiableQuery([this](const ODB::ConstRef<EDB::GeneralElem>& element) {
        return element.GetPointer() != main.GetPointer();
    });
    Workbench::DeleteRun(branch, *project.GetProject()->GetIdSpace());
    EXPECT_TRUE(Tees().empty());
    EXPECT_EQ(MainRuns().size(), 2u);
}

TEST_F(ConnectionUpdateTest, FewerThanThreeNodesJoinNothing) {
    const auto nodes = MainNodesAtTee();
    tee.Delete();
    MEPElem::RouteGeneration::JoinThreeNodes(nodes);
    EXPECT_EQ(MainRuns().size(), 2u);
    MEPElem::RouteGeneration::JoinThreeNodes({nodes[0], nodes[1], nullptr});
    EXPECT_EQ(MainRuns().size(), 1u);
}

// A run end at an ordinary element's port keeps the port while it still fits and loses it once moved off.
TEST_F(ConnectionUpdateTest, APortThatNoLongerFitsIsLetGo) {
    const ODB::Ref<MEPElem::MEPElement> damper = PlaceDamper({0, 10, 0});
    ASSERT_FALSE(damper.IsNull());
    const ODB::Ref<MEPElem::MEPPort> outlet = MEPElem::MEPElement::GetPort(damper, 1);
    const Vector start = outlet->GetPosition();
    const auto run = Draw(MEPDomain::Duct, {start, start + Vector{3, 0, 0}}, {Rect(0.4, 0.2)});
    const auto first = RoutingElement::GetFirstNode(run);
    ASSERT_TRUE(Workbench::ConnectRunToPort(first, outlet).IsOk());
    Refresh({first});
    EXPECT_EQ(RoutingElement::GetConnectedPortAtNode(first), outlet);
    first->SetPosition(start + Vector{0, 0.5, 0});
    Refresh({first});
    EXPECT_TRUE(RoutingElement::GetConnectedPortAtNode(first).IsNull());
}

}  // namespace
