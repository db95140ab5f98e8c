#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "ElementSets/ElemSet.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "RouteGenerator/Routing.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Tee/Tee.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/LinkedModule.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"

namespace {

using Vector = Geometry::Vector3<double>;
using MEPElem::RoutingElement;

const Workbench::LinkedModule module;

/// Heap bytes in use: the main arena's allocated chunks and the blocks that malloc maps on its own. The
/// benchmarks allocate on one thread, so the main arena holds everything.
double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

constexpr double Step = 3.0;         // metres along a horizontal leg
constexpr double Rise = 1.5;         // metres up or down a riser of a wandering run
constexpr double StackRise = 3.0;    // metres up a leg of a stack of risers
constexpr double DuctWidth = 0.4;    // metres
constexpr double NarrowWidth = 0.3;  // every tenth leg, so that both of its ends get transitions
constexpr double DuctHeight = 0.2;
constexpr double BaseLevel = 0.5;

Workbench::RunLeg Leg(double width) {
    return {
        {width, DuctHeight, MEPElem::ConnectorShape::Rectangular, std::nullopt}, XQElem::Anchor::Center, {}};
}

/// Legs along x, along y, up, along x, along y, down, again and again: every inner node is a square corner
/// in plan or at a riser, and every tenth leg is narrower.
const Vector WanderSteps[] = {{Step, 0, 0}, {0, Step, 0}, {0, 0, Rise},
                              {Step, 0, 0}, {0, Step, 0}, {0, 0, -Rise}};

Workbench::RunSketch Wandering(int nodeCount, const Vector& start) {
    Workbench::RunSketch sketch;
    Vector point = start;
    for (int i = 0; i < nodeCount; ++i) {
        sketch.points.push_back(point);
        point = point + WanderSteps[i % 6];
    }
    for (int i = 0; i + 1 < nodeCount; ++i) {
        sketch.legs.push_back(Leg(i % 10 == 5 ? NarrowWidth : DuctWidth));
    }
    return sketch;
}

/// A straight stack of risers: every inner node lies on the line.
Workbench::RunSketch Stack(int nodeCount) {
    Workbench::RunSketch sketch;
    for (int i = 0; i < nodeCount; ++i) {
        sketch.points.push_back(Vector{0, 0, BaseLevel + StackRise * i});
    }
    sketch.legs.assign(static_cast<std::size_t>(nodeCount - 1), Leg(DuctWidth));
    return sketch;
}

/// The floor: the plain arithmetic of a run's parts without any objects. Per inner node the bend's cutback
/// from the corner (radius times the tangent of half the turn) and a transition where the width changes,
/// per leg the straight between the cutbacks. Each part writes a record of 92 doubles (its placement and
/// axes, both ends, its size and turn, repeated to fill the record) into a buffer that was touched before.
class Floor {
public:
    static constexpr std::size_t ValuesPerPart = 92;
    static constexpr double TransitionLength = 0.3;  // metres
    static constexpr double MinTurn = 1e-9;          // radians

    void Add(const Workbench::RunSketch& sketch) { sketches.push_back(&sketch); }

    /// Computes every part once; the number of parts.
    std::size_t Run() {
        std::size_t part = 0;
        for (const Workbench::RunSketch* sketch : sketches) {
            part = RunOne(*sketch, part);
        }
        return part;
    }

    /// Grows the buffer to hold every part and touches it.
    std::size_t Prepare() {
        values.assign(ValuesPerPart * 4 * (CountNodes() + 1), 0.0);
        return Run();
    }

private:
    std::size_t CountNodes() const {
        std::size_t nodes = 0;
        for (const Workbench::RunSketch* sketch : sketches) {
            nodes += sketch->points.size();
        }
        return nodes;
    }

    double* Fill(std::size_t part, const Vector& origin, const Vector& axis, double length, double width,
                 double turn) {
        double* out = &values[part * ValuesPerPart];
        const Vector across = std::abs(axis.z) > 0.9 ? Vector{1, 0, 0} : Vector{0, 0, 1};
        const Vector side =
            Vector{axis.y * across.z - axis.z * across.y, axis.z * across.x - axis.x * across.z,
                   axis.x * across.y - axis.y * across.x};
        const Vector up = Vector{side.y * axis.z - side.z * axis.y, side.z * axis.x - side.x * axis.z,
                                 side.x * axis.y - side.y * axis.x};
        const Vector end = origin + axis * length;
        const double core[] = {origin.x,
                               origin.y,
                               origin.z,
                               axis.x,
                               axis.y,
                               axis.z,
                               side.x,
                               side.y,
                               side.z,
                               up.x,
                               up.y,
                               up.z,
                               end.x,
                               end.y,
                               end.z,
                               -axis.x,
                               -axis.y,
                               -axis.z,
                               width,
                               DuctHeight,
                               length,
                               turn,
                               std::tan(turn / 2)};
        constexpr std::size_t CoreCount = std::size(core);
        for (std::size_t k = 0; k < ValuesPerPart; k += CoreCount) {
            const std::size_t count = std::min(CoreCount, ValuesPerPart - k);
            for (std::size_t c = 0; c < count; ++c) {
                out[k + c] = core[c];
            }
        }
        return out;
    }

    std::size_t RunOne(const Workbench::RunSketch& sketch, std::size_t part) {
        const std::size_t count = sketch.points.size();
        double cutBefore = 0.0;
        for (std::size_t i = 0; i + 1 < count; ++i) {
            const Vector leg = sketch.points[i + 1] - sketch.points[i];
            const double legLength = std::sqrt(leg.x * leg.x + leg.y * leg.y + leg.z * leg.z);
            const Vector axis = leg * (1.0 / legLength);
            const double width = sketch.legs[i].section.GetWidth();
            double cutAfter = 0.0;  // the bend's cutback and a transition before the next node
            double bendCut = 0.0;   // the bend's cutback, which the next leg's straight starts after
            if (i + 2 < count) {
                const Vector next = sketch.points[i + 2] - sketch.points[i + 1];
                const double nextLength = std::sqrt(next.x * next.x + next.y * next.y + next.z * next.z);
                const double cosine = (axis.x * next.x + axis.y * next.y + axis.z * next.z) / nextLength;
                const double turn = std::acos(std::clamp(cosine, -1.0, 1.0));
                if (turn > MinTurn) {
                    bendCut = width * std::tan(turn / 2);
                    cutAfter = bendCut;
                    Fill(part++, sketch.points[i + 1] - axis * bendCut, axis, bendCut, width, turn);
                }
                if (sketch.legs[i + 1].section.GetWidth() != width) {
                    cutAfter += TransitionLength;
                    Fill(part++, sketch.points[i + 1] - axis * cutAfter, axis, TransitionLength, width, 0.0);
                }
            }
            Fill(part++, sketch.points[i] + axis * cutBefore, axis, legLength - cutBefore - cutAfter, width,
                 0.0);
            cutBefore = bendCut;
        }
        return part;
    }

    QZ::Array<const Workbench::RunSketch*> sketches;
    QZ::Array<double> values;
};

/// Reports seconds per part under the counter "per part".
void PerPart(benchmark::State& state, double parts) {
    state.counters["parts"] = parts;
    state.counters["per part"] = benchmark::Counter(
        parts, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// A stock project with duct run settings and tee tools, as the routing tool has them.
struct Drawing {
    Drawing() {
        Workbench::SetUpRunSettings(settings, project.GetLibrarySet());
        Workbench::SetUpTeeTools(project.GetLibrarySet());
    }

    EDB::Project& Project() { return *project.GetProject(); }
    const ODB::IdSpace& Ids() { return *project.GetProject()->GetIdSpace(); }

    QZ::Array<ODB::Ref<RoutingElement>> Runs() {
        QZ::Array<ODB::Ref<RoutingElement>> runs;
        for (const auto& element : project.GetProject()->GetMainElemSet()->GetElems()) {
            if (const auto run = MEPElem::AsRoutingElementRef(element); !run.IsNull()) {
                runs.push_back(run);
            }
        }
        return runs;
    }

    /// Straights, bends and transitions of every run, and every tee.
    double Parts() {
        double parts = 0;
        for (const auto& element : project.GetProject()->GetMainElemSet()->GetElems()) {
            if (const auto run = MEPElem::AsRoutingElementRef(element); !run.IsNull()) {
                parts += static_cast<double>(Workbench::PartsAlong(run).size());
            } else if (!MEPElem::AsTeeRef(element).IsNull()) {
                parts += 1;
            }
        }
        return parts;
    }

    double Nodes() {
        double nodes = 0;
        for (const auto& run : Runs()) {
            nodes += run->GetNodeCount();
        }
        return nodes;
    }

    Workbench::StockProject project;
    MEPElem::DuctRoutingElementDefault settings;
};

/// What a benchmark draws: one run, or a project of many runs joined by tees.
struct Scenario {
    std::string name;
    QZ::Array<Workbench::RunSketch> runs;
    QZ::Array<std::pair<std::size_t, std::size_t>> joins;  // the last node of run first onto the middle of
                                                           // segment second of the run drawn before it
};

/// Draws the scenario's runs and joins them; false when one cannot be drawn or joined.
bool DrawScenario(Drawing& drawing, const Scenario& scenario) {
    QZ::Array<ODB::Ref<RoutingElement>> drawn;
    for (const Workbench::RunSketch& sketch : scenario.runs) {
        drawn.push_back(Workbench::DrawRun(drawing.settings, sketch, drawing.Project()));
        if (drawn.back().IsNull()) {
            return false;
        }
    }
    for (const auto& [branch, segment] : scenario.joins) {
        const ODB::Ref<RoutingElement>& main = drawn[branch - 1];
        const ODB::Ref<MEPElem::RoutingSegment> onto =
            RoutingElement::GetSegment(main, static_cast<UInt32>(segment));
        if (Workbench::ConnectRunToSegment(RoutingElement::GetLastNode(drawn[branch]), onto).IsErr()) {
            return false;
        }
    }
    return true;
}

Scenario SingleRun(const std::string& shape, int nodes) {
    Scenario scenario{shape + " " + std::to_string(nodes), {}, {}};
    scenario.runs.push_back(shape == "stack" ? Stack(nodes) : Wandering(nodes, {0, 0, BaseLevel}));
    return scenario;
}

constexpr int GroupCount = 334;  // three runs each, after the join
constexpr int GroupColumns = 18;
constexpr double GroupSpacing = 60;  // metres
constexpr int MainNodes = 39;
constexpr int BranchNodes = 20;
constexpr std::size_t JoinSegment = 19;  // a leg along y

/// 1,002 runs of 20 nodes: per group a wandering main of 39 nodes and a branch of 20 nodes that comes in
/// along x onto the middle of the main's leg 19, where a tee splits the main into two runs.
Scenario Project() {
    Scenario scenario{"project 1002 x 20", {}, {}};
    // The branch, from its far end: back along x from the tee, then up, along y, along x, down, along y.
    const Vector backSteps[] = {{Step / 2, 0, 0}, {0, 0, Rise},  {0, Step, 0},
                                {Step, 0, 0},     {0, 0, -Rise}, {0, Step, 0}};
    for (int group = 0; group < GroupCount; ++group) {
        const Vector origin{GroupSpacing * (group % GroupColumns), GroupSpacing * (group / GroupColumns),
                            BaseLevel};
        Workbench::RunSketch main = Wandering(MainNodes, origin);
        const Vector tee = (main.points[JoinSegment] + main.points[JoinSegment + 1]) * 0.5;
        Workbench::RunSketch branch;
        Vector point = tee;
        for (int i = 0; i < BranchNodes; ++i) {
            branch.points.push_back(point);
            point = point + backSteps[i % 6];
        }
        std::reverse(branch.points.begin(), branch.points.end());
        for (int i = 0; i + 1 < BranchNodes; ++i) {
            branch.legs.push_back(Leg(i % 10 == 5 ? 0.2 : NarrowWidth));
        }
        scenario.runs.push_back(std::move(main));
        scenario.runs.push_back(std::move(branch));
        scenario.joins.push_back({scenario.runs.size() - 1, JoinSegment});
    }
    return scenario;
}

void Fail(benchmark::State& state, const char* what) {
    state.SkipWithError(what);
}

/// Times drawing from nothing, each time in a new project; measures the heap that the drawn runs hold.
void DrawBench(benchmark::State& state, const Scenario& scenario) {
    double parts = 0;
    double bytes = 0;
    double nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = std::make_unique<Drawing>();
        const double before = HeapInUse();
        state.ResumeTiming();
        if (!DrawScenario(*drawing, scenario)) {
            Fail(state, "drawing failed");
            break;
        }
        state.PauseTiming();
        bytes = HeapInUse() - before;
        parts = drawing->Parts();
        nodes = drawing->Nodes();
        drawing.reset();
        state.ResumeTiming();
    }
    state.counters["nodes"] = nodes;
    state.counters["bytes per node"] = nodes > 0 ? bytes / nodes : 0;
    PerPart(state, parts);
}

/// Generates every run again, unchanged.
void UpdateBench(benchmark::State& state, const Scenario& scenario) {
    Drawing drawing;
    if (!DrawScenario(drawing, scenario)) {
        return Fail(state, "drawing failed");
    }
    const QZ::Array<ODB::Ref<RoutingElement>> runs = drawing.Runs();
    for (auto _ : state) {
        for (const ODB::Ref<RoutingElement>& run : runs) {
            MEPElem::RouteGeneration::UpdateRoutingElement(run);
        }
    }
    PerPart(state, drawing.Parts());
}

/// Lifts a node in the middle of the middle run and back, and generates that run again: per part of that
/// run, so that a project's figure compares with a lone run's.
void MoveBench(benchmark::State& state, const Scenario& scenario) {
    Drawing drawing;
    if (!DrawScenario(drawing, scenario)) {
        return Fail(state, "drawing failed");
    }
    const QZ::Array<ODB::Ref<RoutingElement>> runs = drawing.Runs();
    const ODB::Ref<RoutingElement> run = runs[runs.size() / 2];
    const ODB::Ref<MEPElem::RoutingNode> middle = RoutingElement::GetNode(run, run->GetNodeCount() / 2);
    const Vector home = middle->GetPosition();
    bool lifted = false;
    for (auto _ : state) {
        lifted = !lifted;
        middle->SetPosition(home + Vector{0.0, 0.0, lifted ? 0.5 : 0.0});
        Workbench::RefreshRun(run);
    }
    PerPart(state, static_cast<double>(Workbench::PartsAlong(run).size()));
}

/// One file per process: two benchmark runs on one machine must not read each other's half-written file.
std::filesystem::path BenchFile() {
    return std::filesystem::temp_directory_path() /
           ("MEPBenchmarks-" + std::to_string(getpid()) + ".project");
}

void SaveBench(benchmark::State& state, const Scenario& scenario) {
    Drawing drawing;
    if (!DrawScenario(drawing, scenario)) {
        return Fail(state, "drawing failed");
    }
    for (auto _ : state) {
        if (!drawing.Project().Save(BenchFile()).IsOk()) {
            return Fail(state, "saving failed");
        }
    }
    state.counters["file bytes per node"] =
        static_cast<double>(std::filesystem::file_size(BenchFile())) / drawing.Nodes();
    PerPart(state, drawing.Parts());
}

/// Opens the saved project, each time as a second project beside the first.
void OpenBench(benchmark::State& state, const Scenario& scenario) {
    Drawing drawing;
    if (!DrawScenario(drawing, scenario) || !drawing.Project().Save(BenchFile()).IsOk()) {
        return Fail(state, "drawing or saving failed");
    }
    for (auto _ : state) {
        auto opened = EDB::Project::Open(BenchFile());
        state.PauseTiming();
        if (opened.IsErr()) {
            return Fail(state, "opening failed");
        }
        opened.Unwrap()->Close();
        state.ResumeTiming();
    }
    PerPart(state, drawing.Parts());
}

/// Deletes every run with the delete tool, which also lets go of the tees.
void DeleteBench(benchmark::State& state, const Scenario& scenario) {
    double parts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = std::make_unique<Drawing>();
        if (!DrawScenario(*drawing, scenario)) {
            return Fail(state, "drawing failed");
        }
        parts = drawing->Parts();
        const QZ::Array<ODB::Ref<RoutingElement>> runs = drawing->Runs();
        state.ResumeTiming();
        for (const ODB::Ref<RoutingElement>& run : runs) {
            Workbench::DeleteRun(run, drawing->Ids());
        }
        state.PauseTiming();
        if (!drawing->Runs().empty()) {
            return Fail(state, "a run was left");
        }
        drawing.reset();
        state.ResumeTiming();
    }
    PerPart(state, parts);
}

void FloorBench(benchmark::State& state, const Scenario& scenario) {
    Floor floor;
    for (const Workbench::RunSketch& sketch : scenario.runs) {
        floor.Add(sketch);
    }
    const std::size_t parts = floor.Prepare();
    for (auto _ : state) {
        benchmark::DoNotOptimize(floor.Run());
        benchmark::ClobberMemory();
    }
    PerPart(state, static_cast<double>(parts));
}

using Bench = void (*)(benchmark::State&, const Scenario&);

const std::pair<const char*, Bench> Benches[] = {
    {"floor", FloorBench}, {"draw", DrawBench}, {"update", UpdateBench}, {"move", MoveBench},
    {"save", SaveBench},   {"open", OpenBench}, {"delete", DeleteBench}};

/// What the run found, by scenario and then by benchmark.
struct Row {
    double nodes = 0;
    double parts = 0;
    double bytesPerNode = 0;
    std::map<std::string, double> perPart;  // seconds
};

/// Prints Google Benchmark's lines as usual and keeps the figures for the table at the end.
class TableReporter : public benchmark::ConsoleReporter {
public:
    TableReporter() : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            const std::size_t slash = name.rfind('/');
            if (run.error_occurred || slash == std::string::npos || run.counters.count("per part") == 0) {
                continue;
            }
            Row& row = rows[name.substr(0, slash)];
            const std::string bench = name.substr(slash + 1);
            row.perPart[bench] = run.counters.at("per part").value;
            if (bench == "draw") {
                row.nodes = run.counters.at("nodes").value;
                row.parts = run.counters.at("parts").value;
                row.bytesPerNode = run.counters.at("bytes per node").value;
            }
        }
    }

    void Print(const QZ::Array<std::string>& order) const {
        std::printf(
            "\n| run | nodes | parts | floor | draw | update | move one node | save | open | delete | "
            "heap per node |\n|---|---|---|---|---|---|---|---|---|---|---|\n");
        for (const std::string& scenario : order) {
            const auto found = rows.find(scenario);
            if (found == rows.end()) {
                continue;
            }
            const Row& row = found->second;
            const double floor = row.perPart.count("floor") != 0 ? row.perPart.at("floor") : 0.0;
            std::printf("| %s | %.0f | %.0f | %s |", scenario.c_str(), row.nodes, row.parts,
                        Time(floor).c_str());
            for (const char* bench : {"draw", "update", "move", "save", "open", "delete"}) {
                const auto time = row.perPart.find(bench);
                if (time == row.perPart.end()) {
                    std::printf(" |");
                } else if (floor > 0) {
                    std::printf(" %s (%.0f×) |", Time(time->second).c_str(), time->second / floor);
                } else {
                    std::printf(" %s |", Time(time->second).c_str());
                }
            }
            std::printf(" %.0f B |\n", row.bytesPerNode);
        }
        std::printf(
            "\nTimes are per generated part (straights, bends, transitions, tees); (n×) is n times the "
            "floor. Move one node is per part of the run moved. Heap per node: mallinfo2, in use after "
            "drawing less before, over the nodes drawn.\n");
    }

private:
    static std::string Time(double seconds) {
        char text[32];
        if (seconds >= 1e-3) {
            std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
        } else if (seconds >= 1e-6) {
            std::snprintf(text, sizeof text, "%.1f µs", seconds * 1e6);
        } else {
            std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
        }
        return text;
    }

    std::map<std::string, Row> rows;
};

/// Few iterations for the large runs: each one draws thousands of parts, and some draw again untimed.
int Iterations(std::size_t parts) {
    return static_cast<int>(std::clamp<std::size_t>(40'000 / std::max<std::size_t>(parts, 1), 2, 50));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    static QZ::Array<Scenario> scenarios;
    for (const int nodes : {20, 100, 1'000, 10'000}) {
        scenarios.push_back(SingleRun("wander", nodes));
    }
    for (const int nodes : {100, 1'000, 10'000}) {
        scenarios.push_back(SingleRun("stack", nodes));
    }
    scenarios.push_back(Project());
    QZ::Array<std::string> order;
    for (const Scenario& scenario : scenarios) {
        order.push_back(scenario.name);
        std::size_t nodes = 0;
        for (const auto& sketch : scenario.runs) {
            nodes += sketch.points.size();
        }
        for (const auto& [name, bench] : Benches) {
            auto* registered =
                benchmark::RegisterBenchmark((scenario.name + "/" + name).c_str(), bench, scenario);
            registered->Unit(benchmark::kMillisecond);
            if (std::string(name) != "floor") {
                registered->Iterations(Iterations(2 * nodes));
            }
        }
    }
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Print(order);
    benchmark::Shutdown();
    std::filesystem::remove(BenchFile());
    return 0;
}
