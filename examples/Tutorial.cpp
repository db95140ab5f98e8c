// A walk through the module: a two-story project, its size tables, three runs drawn as the routing tool
// draws them, a branch that ends on the duct and forms a tee there, a run sketched roughly between the ports
// of two duct stubs that the route solver joins to both, an air handling unit whose supply duct feeds a
// terminal through a take-off and a flexible duct, the parts generated along each, and the same parts found
// again after saving and reopening.
//
//     MEPTutorial [TABLES_FOLDER] [PROJECT_FILE]
//
// It exits with 1 when anything differs or the module reports a broken assertion.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "Bend/Bend.hpp"
#include "Bend/BendDefault.hpp"
#include "CableCarrierRouting/CableCarrierRoutingElementDefault.hpp"
#include "DuctFlexibleSegment/DuctFlexibleSegment.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "DuctTakeOff/DuctTakeOff.hpp"
#include "DuctTerminal/DuctTerminal.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "FlowEquipment/FlowEquipment.hpp"
#include "Foundation/Report.hpp"
#include "PipeRouting/PipeRoutingElementDefault.hpp"
#include "Port/MEPPort.hpp"
#include "PreferenceTable.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegmentDefault.hpp"
#include "Tee/Tee.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/LinkedModule.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/SolverTools.hpp"
#include "Tools/StockProject.hpp"
#include "Tools/TableTools.hpp"
#include "Transition/Transition.hpp"

namespace {

using Vector = Geometry::Vector3<double>;
using MEPElem::ConnectorShape;
using Workbench::RunLeg;
using Workbench::RunSketch;

// Every report of the module counts as a failure of the tutorial.
int reportCount = 0;

void PrintReport(const QZ::Report& report) {
    ++reportCount;
    std::fprintf(stderr, "report: %s %s (%s, %s:%u)\n", report.text.c_str(), report.description.c_str(),
                 report.function.c_str(), report.file.c_str(), report.line);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

RunLeg Rectangle(double width, double height) {
    return {{width, height, ConnectorShape::Rectangular, std::nullopt}, XQElem::Anchor::Center, {}};
}

RunLeg Pipe(UInt32 dn, double diameter) {
    return {{diameter, diameter, ConnectorShape::Circular, dn}, XQElem::Anchor::Center, {}};
}

// One line per part: its kind, its size, its length or angle, and where its port 0 lies.
std::string Describe(const ODB::ConstRef<MEPElem::MEPElement>& part) {
    char line[200];
    const Vector at = MEPElem::MEPElement::GetPort(part, 0)->GetPosition();
    const auto port = MEPElem::MEPElement::GetPort(part, 0);
    const char* kind = "part";
    double measure = 0.0;
    const char* unit = "m";
    if (const auto takeOff = ODB::DynamicCast<const MEPElem::TakeOff>(part); !takeOff.IsNull()) {
        kind = "take-off";
        measure = takeOff->GetLength();
    } else if (const auto flexible = ODB::DynamicCast<const MEPElem::FlexibleSegment>(part);
               !flexible.IsNull()) {
        kind = "flexible";
        measure = flexible->GetLength();
    } else if (ODB::IsType<MEPElem::FlowTerminal>(part)) {
        kind = "terminal";
    } else if (ODB::IsType<MEPElem::FlowEquipment>(part)) {
        kind = "equipment";
    } else if (const auto tee = MEPElem::AsTeeRef(part); !tee.IsNull()) {
        kind = "tee";
        measure = tee->GetBranchAngle() * 180.0 / std::numbers::pi;
        unit = "deg";
    } else if (const auto bend = MEPElem::AsBendRef(part); !bend.IsNull()) {
        kind = "bend";
        measure = bend->GetAngle() * 180.0 / std::numbers::pi;
        unit = "deg";
    } else if (const auto transition = MEPElem::AsTransitionRef(part); !transition.IsNull()) {
        kind = "transition";
        measure = transition->GetLength();
    } else if (const auto straight = MEPElem::AsRigidSegmentRef(part); !straight.IsNull()) {
        kind = "straight";
        measure = straight->GetLength();
    }
    std::snprintf(line, sizeof line, "  %-10s %6.3f x %6.3f  %8.4f %-3s at (%.4f, %.4f, %.4f)", kind,
                  port->GetWidth(), port->GetHeight(), measure, unit, at.x, at.y, at.z);
    return line;
}

std::string DescribeRun(const ODB::ConstRef<MEPElem::RoutingElement>& run) {
    std::string text;
    for (const auto& part : Workbench::PartsAlong(run)) {
        text += Describe(part) + "\n";
    }
    return text;
}

// The runs and the elements placed between them, in the order of the project's element set.
std::string DescribeRuns(const ODB::Ref<EDB::Project>& project) {
    std::string text;
    for (const auto& element : project->GetMainElemSet()->GetElems()) {
        if (const auto run = MEPElem::AsRoutingElementRef(element); !run.IsNull()) {
            text += "run with " + std::to_string(run->GetNodeCount()) + " nodes\n" + DescribeRun(run);
        } else if (const auto placed = ODB::DynamicCast<const MEPElem::MEPElement>(element);
                   !placed.IsNull()) {
            text += "placed\n" + Describe(placed) + "\n";
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    QZ::SetReportSink(PrintReport);
    const std::filesystem::path tables = argc > 1 ? argv[1] : MEP_TUTORIAL_TABLES;
    const std::filesystem::path file =
        argc > 2 ? argv[2] : std::filesystem::temp_directory_path() / "MEPTutorial.project";

    // The module is linked into this program; attaching it gives its element tools their type ids.
    const Workbench::LinkedModule module;
    if (!module.IsAttached()) {
        return 1;
    }

    // A project with two stories of 3 m, the stock library and an empty preferences tree.
    Workbench::StockProject stock({{0, 0.0, 3.0}, {1, 3.0, 3.0}});
    const ODB::Ref<EDB::Project>& project = stock.GetProject();

    // The size tables come from the preferences dialog's documents.
    for (const auto& [domain, name] : {std::pair{XQAttr::MEPDomain::Duct, "DuctTables.xml"},
                                       std::pair{XQAttr::MEPDomain::Pipe, "PipeTables.xml"}}) {
        if (QZ::Failed(Workbench::ImportTables(project, domain, ReadFile(tables / name)))) {
            std::fprintf(stderr, "cannot import %s\n", (tables / name).c_str());
            return 1;
        }
    }

    // A rectangular duct on story 0: along x, round a corner, narrowing, and up a riser to story 1.
    MEPElem::DuctRoutingElementDefault duct;
    // A steel pipe sized by its tables: DN 50 reduced to DN 32 after the second corner.
    MEPElem::PipeRoutingElementDefault pipe;
    // A cable tray on story 1 with two corners and a change of width.
    MEPElem::CableCarrierRoutingElementDefault tray;
    for (MEPElem::RoutingElementDefault* settings : {static_cast<MEPElem::RoutingElementDefault*>(&duct),
                                                     static_cast<MEPElem::RoutingElementDefault*>(&pipe),
                                                     static_cast<MEPElem::RoutingElementDefault*>(&tray)}) {
        if (QZ::Failed(Workbench::SetUpRunSettings(*settings, stock.GetLibrarySet()))) {
            return 1;
        }
    }
    using Workbench::TableKind;
    const auto pipeTable =
        Workbench::FindTable(project, XQAttr::MEPDomain::Pipe, TableKind::Segment, "Steel pipe");
    const auto elbowTable =
        Workbench::FindTable(project, XQAttr::MEPDomain::Pipe, TableKind::Elbow, "Steel elbows 3D");
    if (pipeTable.IsNull() || elbowTable.IsNull()) {
        std::fprintf(stderr, "the pipe tables are missing\n");
        return 1;
    }
    pipe.GetRoutingSegmentDefault().SetPreferenceTable(pipeTable->GetId());
    pipe.GetRoutingNodeDefault().GetBendDefault().SetPreferenceTable(elbowTable->GetId());

    const RunSketch ductRun{
        {{0, 0, 2.5}, {6, 0, 2.5}, {6, 4, 2.5}, {6, 4, 5.5}, {9, 4, 5.5}},
        {Rectangle(0.4, 0.2), Rectangle(0.4, 0.2), Rectangle(0.3, 0.2), Rectangle(0.3, 0.2)}};
    const RunSketch pipeRun{{{0, 2, 0.3}, {5, 2, 0.3}, {5, 5, 0.3}, {8, 5, 0.3}},
                            {Pipe(50, 0.0603), Pipe(50, 0.0603), Pipe(32, 0.0424)}};
    const RunSketch trayRun{{{1, 8, 5.8}, {7, 8, 5.8}, {7, 12, 5.8}, {3, 12, 5.8}},
                            {Rectangle(0.3, 0.1), Rectangle(0.3, 0.1), Rectangle(0.2, 0.1)}};
    const std::pair<const MEPElem::RoutingElementDefault*, const RunSketch*> runs[] = {
        {&duct, &ductRun}, {&pipe, &pipeRun}, {&tray, &trayRun}};
    ODB::Ref<MEPElem::RoutingElement> main;
    for (const auto& [settings, sketch] : runs) {
        const ODB::Ref<MEPElem::RoutingElement> run = Workbench::DrawRun(*settings, *sketch, *project);
        if (run.IsNull()) {
            std::fprintf(stderr, "a run could not be drawn\n");
            return 1;
        }
        if (main.IsNull()) {
            main = run;
        }
    }

    // A narrower branch drawn from the side onto the duct's first leg: the duct is split there and a tee
    // joins the three runs.
    const ODB::Ref<MEPElem::RoutingElement> branch =
        Workbench::DrawRun(duct, {{{3, 3, 2.5}, {3, 0, 2.5}}, {Rectangle(0.3, 0.2)}}, *project);
    if (branch.IsNull() || Workbench::ConnectRunToSegment(MEPElem::RoutingElement::GetLastNode(branch),
                                                          MEPElem::RoutingElement::GetFirstSegment(main))
                               .IsErr()) {
        std::fprintf(stderr, "the branch could not be connected\n");
        return 1;
    }

    // Two duct stubs, and a narrower run sketched from the first one's outlet to the second one's inlet with
    // an oblique last leg. The route solver proposes ways to join it to both ports: the sketch itself, then
    // each method's proposals from the shortest. The shortest one with both ends bent onto the ports is
    // applied, and the run is joined to the ports and generated.
    const ODB::Ref<MEPElem::RoutingElement> outletStub =
        Workbench::DrawRun(duct, {{{0, 20, 2.5}, {2, 20, 2.5}}, {Rectangle(0.4, 0.2)}}, *project);
    const ODB::Ref<MEPElem::RoutingElement> inletStub =
        Workbench::DrawRun(duct, {{{8, 23, 2.5}, {10, 23, 2.5}}, {Rectangle(0.4, 0.2)}}, *project);
    const ODB::Ref<MEPElem::RoutingElement> sketched =
        Workbench::DrawRun(duct,
                           {{{2, 20, 2.5}, {4, 20, 2.5}, {4, 22, 2.5}, {8, 23, 2.5}},
                            {Rectangle(0.3, 0.2), Rectangle(0.3, 0.2), Rectangle(0.3, 0.2)}},
                           *project);
    if (outletStub.IsNull() || inletStub.IsNull() || sketched.IsNull()) {
        std::fprintf(stderr, "the runs to solve could not be drawn\n");
        return 1;
    }
    const auto outlet =
        MEPElem::MEPElement::GetPort(ODB::ConstCast(Workbench::PartsAlong(outletStub).back()), 1);
    const auto inlet =
        MEPElem::MEPElement::GetPort(ODB::ConstCast(Workbench::PartsAlong(inletStub).front()), 0);
    const auto proposals = Workbench::SolveRunBetweenPorts(sketched, outlet, inlet);
    const auto chosen = std::find_if(proposals.begin(), proposals.end(), [&](const auto& proposal) {
        return proposal.coords.size() > 4 && proposal.coords.back() == inlet->GetPosition();
    });
    if (chosen == proposals.end() ||
        Workbench::ApplySolutionBetweenPorts(*chosen, sketched, outlet, inlet).IsErr()) {
        std::fprintf(stderr, "the sketched run could not be solved between the stubs\n");
        return 1;
    }
    std::printf("solved between two ports: %zu proposals, the chosen one %.3f m long\n", proposals.size(),
                chosen->CalcTotalLength());

    // An air handling unit with its supply duct on its outlet; a take-off on the duct's wall feeds an air
    // terminal through a flexible duct that bends round to it. Each is placed as its tool places it, and the
    // workbench links the ports that meet.
    MEPElem::FlowEquipmentDefault unitSettings;
    MEPElem::DuctTakeOffDefault takeOffSettings;
    MEPElem::DuctFlexibleSegmentDefault flexibleSettings;
    MEPElem::DuctTerminalDefault terminalSettings;
    for (const auto& [settings, part] : {std::pair<MEPElem::MEPElementDefault*, Workbench::StockPart>{
                                             &unitSettings, Workbench::StockPart::AirHandlingUnit},
                                         {&takeOffSettings, Workbench::StockPart::DuctTakeOff},
                                         {&flexibleSettings, Workbench::StockPart::DuctFlexibleSegment},
                                         {&terminalSettings, Workbench::StockPart::DuctTerminal}}) {
        if (QZ::Failed(Workbench::SetUpToolSettings(*settings, part, stock.GetLibrarySet()))) {
            return 1;
        }
    }
    // The unit's outlet lies 1.5 m along its axis, at the supply duct's start.
    const ODB::Ref<MEPElem::FlowEquipment> unit = MEPElem::FlowEquipment::Create(
        MEPElem::MEPElementConstructionParameters({-1.5, 30, 2.5}, {1, 0, 0}, {0, 1, 0}), unitSettings,
        project->GetMainElemSet(), project->GetFloorStructure(), ODB::NullId);
    const ODB::Ref<MEPElem::RoutingElement> supply =
        Workbench::DrawRun(duct, {{{0, 30, 2.5}, {6, 30, 2.5}}, {Rectangle(0.4, 0.2)}}, *project);
    if (unit.IsNull() || supply.IsNull() ||
        Workbench::ConnectRunToPort(MEPElem::RoutingElement::GetFirstNode(supply), unit->GetPort(1))
            .IsErr()) {
        std::fprintf(stderr, "the supply duct could not be joined to the unit\n");
        return 1;
    }
    // Halfway along the supply duct, turned to face away from the unit's side.
    const ODB::Ref<MEPElem::DuctTakeOff> takeOff = MEPElem::DuctTakeOff::Create(
        {MEPElem::RoutingElement::GetFirstSegment(supply), 3.0, std::numbers::pi}, takeOffSettings,
        project->GetMainElemSet(), project->GetFloorStructure(), ODB::NullId);
    if (takeOff.IsNull()) {
        std::fprintf(stderr, "the take-off could not be placed\n");
        return 1;
    }
    Workbench::RefreshRun(supply);
    const ODB::Ref<MEPElem::MEPPort> branchOutlet = takeOff->GetPort(1);
    const Vector from = branchOutlet->GetPosition();
    const Vector out = branchOutlet->GetDirectionVector();
    const auto centreLine = MEPElem::FlexibleSegmentSplineGeometry::Create(
        {from, from + 0.8 * out, from + 1.6 * out + Vector{1.0, 0, 0}, from + 1.8 * out + Vector{2.5, 0, 0}});
    if (!centreLine.has_value()) {
        return 1;
    }
    MEPElem::FlexibleSegmentConstructionParameters flexibleParameters{
        MEPElem::FlexibleSegmentGeometry(*centreLine)};
    flexibleParameters.SetClickedPort(branchOutlet);
    flexibleParameters.SetShape(branchOutlet->GetShape());
    flexibleParameters.SetWidth(branchOutlet->GetWidth());
    flexibleParameters.SetHeight(branchOutlet->GetHeight());
    const ODB::Ref<MEPElem::DuctFlexibleSegment> flexible =
        MEPElem::DuctFlexibleSegment::Create(flexibleParameters, flexibleSettings, project->GetMainElemSet(),
                                             project->GetFloorStructure(), ODB::NullId);
    if (flexible.IsNull() || !Workbench::ConnectPorts(branchOutlet, flexible->GetPort(0))) {
        std::fprintf(stderr, "the flexible duct could not be joined to the take-off\n");
        return 1;
    }
    MEPElem::MEPElementConstructionParameters terminalParameters(flexible->GetPort(1)->GetPosition());
    terminalParameters.SetClickedPort(flexible->GetPort(1));
    const ODB::Ref<MEPElem::DuctTerminal> terminal =
        MEPElem::DuctTerminal::Create(terminalParameters, terminalSettings, project->GetMainElemSet(),
                                      project->GetFloorStructure(), ODB::NullId);
    if (terminal.IsNull() || !Workbench::ConnectPorts(flexible->GetPort(1), terminal->GetPort(0))) {
        std::fprintf(stderr, "the terminal could not be joined to the flexible duct\n");
        return 1;
    }
    std::printf("equipment, supply duct, take-off, flexible duct and terminal joined\n");

    const std::string drawn = DescribeRuns(project);
    std::printf("%s", drawn.c_str());

    // Saving writes the project file; reopening it must give the same parts.
    auto reopened = stock.SaveAndReopen(file);
    if (!reopened.IsOk()) {
        std::fprintf(stderr, "cannot save and reopen %s\n", file.c_str());
        return 1;
    }
    const std::string found = DescribeRuns(reopened.Unwrap());
    reopened.Unwrap()->Close();
    std::filesystem::remove(file);
    if (found != drawn) {
        std::fprintf(stderr, "the reopened project holds other parts:\n%s", found.c_str());
        return 1;
    }
    std::printf("saved, reopened and found the same parts\n");
    return reportCount == 0 ? 0 : 1;
}
