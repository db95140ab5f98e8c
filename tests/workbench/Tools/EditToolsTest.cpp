/*
 * Draws duct and pipe runs in a test project, joins them with the edit tools and checks the tees
 * and generated parts that result. The fixture supplies the project, the drawing and the list of
 * tees; the tools then take nodes and segments of the drawn runs. One test compares a text
 * description of the network before saving and after reopening, the others look at the run split
 * off by a join and at a run refreshed after its end node was moved.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "ElementSets/ElemSet.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "Port/MEPPort.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingNode.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Tools/EditTools.hpp"
#include "elements/RouteGenerator/TeeFormingFixture.hpp"

namespace {

using Vector = Geometry::Vector3<double>;
using MEPElem::RoutingElement;
using Testing::Rect;
using Testing::Round;
using XQAttr::MEPDomain;

// Adds nothing to the base fixture; the derived class gives these tests a suite name of their own.
class EditToolsTest : public Testing::TeeFormingFixture {};

/// Every run's parts and every tee's ports, in the order of the element set: where each port lies and its
/// size.
std::string Describe(const ODB::Ref<EDB::Project>& project) {
    // Text lets two projects be compared without matching their objects. std::to_string prints six
    // decimals, so sizes that differ by less than that can read as equal. Elements that are
    // neither runs nor tees are passed over, and since the order of the element set goes into the
    // text, a changed order makes the texts differ.
    std::string text;
    const auto describePorts = [&text](const ODB::ConstRef<MEPElem::MEPElement>& element) {
        for (const auto& port : MEPElem::MEPElement::GetPorts(element)) {
            text += " " + Testing::Describe(port->GetPosition()) + " " + std::to_string(port->GetWidth()) +
                    "x" + std::to_string(port->GetHeight());
        }
        text += "\n";
    };
    for (const ODB::Ref<EDB::GeneralElem>& element : project->GetMainElemSet()->GetElems()) {
        if (const auto run = MEPElem::AsRoutingElementRef(element); !run.IsNull()) {
            text += "run\n";
            for (const auto& part : Workbench::PartsAlong(run)) {
                describePorts(part);
            }
        } else if (const auto tee = MEPElem::AsTeeRef(element); !tee.IsNull()) {
            text += "tee";
            describePorts(tee);
        }
    }
    return text;
}

TEST_F(EditToolsTest, ANetworkWithTeesIsSavedAndReopenedEqual) {
    const auto duct =
        Draw(MEPDomain::Duct, {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {Rect(0.4, 0.2), Rect(0.4, 0.2)});
    const auto onLeg = Draw(MEPDomain::Duct, {{2, 3, 0}, {2, 0, 0}}, {Rect(0.2, 0.1)});
    const auto onNode = Draw(MEPDomain::Duct, {{4, -3, 0}, {4, 0, 0}}, {Rect(0.4, 0.2)});
    const auto pipe = Draw(MEPDomain::Pipe, {{0, 5, 1}, {6, 5, 1}}, {Round(0.0603)});
    const auto pipeBranch = Draw(MEPDomain::Pipe, {{3, 5, 3}, {3, 5, 1}}, {Round(0.0424)});
    // The join at node 1, the middle node at x = 4, comes before the join at x = 2. Joining to a
    // leg splits the run, after which node 1 of this run need not be the node at x = 4.
    ASSERT_TRUE(
        Workbench::ConnectRunToNode(RoutingElement::GetLastNode(onNode), RoutingElement::GetNode(duct, 1))
            .IsOk());
    ASSERT_TRUE(Workbench::ConnectRunToSegment(RoutingElement::GetLastNode(onLeg),
                                               RoutingElement::GetFirstSegment(duct))
                    .IsOk());
    ASSERT_TRUE(Workbench::ConnectRunToSegment(RoutingElement::GetLastNode(pipeBranch),
                                               RoutingElement::GetFirstSegment(pipe))
                    .IsOk());
    // One tee for each of the three joins. Without this check, two equal descriptions could both
    // lack a tee.
    ASSERT_EQ(Tees().size(), 3u);
    // Taken before saving, so it describes the network as drawn.
    const std::string drawn = Describe(project.GetProject());

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "EditToolsTest.project";
    auto reopened = project.SaveAndReopen(file);
    ASSERT_TRUE(reopened.IsOk());
    EXPECT_EQ(Describe(reopened.Unwrap()), drawn);
    // The project is closed before its file is deleted.
    reopened.Unwrap()->Close();
    std::filesystem::remove(file);
}

// Joining to a leg reports the run split off, and every run touched is generated again.
TEST_F(EditToolsTest, JoiningToALegGeneratesTheSplitOffRun) {
    const auto main = Draw(MEPDomain::Duct, {{0, 0, 0}, {6, 0, 0}}, {Rect(0.4, 0.2)});
    const auto branch = Draw(MEPDomain::Duct, {{3, 3, 0}, {3, 0, 0}}, {Rect(0.4, 0.2)});
    const auto result = Workbench::ConnectRunToSegment(RoutingElement::GetLastNode(branch),
                                                       RoutingElement::GetFirstSegment(main));
    ASSERT_TRUE(result.IsOk());
    // The result has two layers: whether the join worked, and whether it split off a run. Both are
    // checked before the id is used.
    ASSERT_TRUE(result.Unwrap().has_value());
    // The id space returns a general object. The cast gives a null reference if the id belongs to
    // something other than a run, which the next check catches.
    const auto splitOff =
        ODB::DynamicCast<RoutingElement>(project.GetProject()->GetIdSpace()->Find(*result.Unwrap()));
    ASSERT_FALSE(splitOff.IsNull());
    EXPECT_NE(splitOff, main);
    // The main run went from x = 0 to 6 and was joined at 3. The split-off run holds the far end,
    // so its last node is at 6, while the original run keeps its identity.
    EXPECT_EQ(RoutingElement::GetLastNode(splitOff)->GetPosition(), Vector(6, 0, 0));
    // Parts along the new run show that it was generated too, not just created.
    EXPECT_FALSE(Workbench::PartsAlong(splitOff).empty());
    ASSERT_EQ(Tees().size(), 1u);
    EXPECT_TRUE(Testing::TeeJoinsItsRuns(Tees().front()));
}

// After moving the far end of a main run, refreshing that run regenerates it and keeps the tee joined.
TEST_F(EditToolsTest, RefreshingAfterAnEditRegeneratesTheRunsTouched) {
    const auto main = Draw(MEPDomain::Duct, {{0, 0, 0}, {6, 0, 0}}, {Rect(0.4, 0.2)});
    const auto branch = Draw(MEPDomain::Duct, {{3, 3, 0}, {3, 0, 0}}, {Rect(0.4, 0.2)});
    ASSERT_TRUE(Workbench::ConnectRunToSegment(RoutingElement::GetLastNode(branch),
                                               RoutingElement::GetFirstSegment(main))
                    .IsOk());
    const auto start = RoutingElement::GetFirstNode(main);
    // The node moves outward along the run's own axis, so the leg still passes through the tee at
    // x = 3.
    start->SetPosition({-2, 0, 0});
    // Moving the node doesn't bring the parts along in this test; the refresh is told which node
    // and which run were touched.
    Workbench::RefreshAfterEdit({{start}, {main}}, *project.GetProject()->GetIdSpace());
    const auto parts = Workbench::PartsAlong(main);
    ASSERT_FALSE(parts.empty());
    // Port 0 of the first part is the start of the run, so finding it at x = -2 shows that the
    // parts were made again from the moved node.
    EXPECT_TRUE(Testing::VectorsNear(MEPElem::MEPElement::GetPort(parts.front(), 0)->GetPosition(),
                                     {-2, 0, 0}, 1e-9));
    ASSERT_EQ(Tees().size(), 1u);
    EXPECT_TRUE(Testing::TeeJoinsItsRuns(Tees().front()));
}

}  // namespace
