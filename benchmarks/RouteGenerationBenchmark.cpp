#include <benchmark/benchmark.h>

#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "MEPElement/MEPElement.hpp"
#include "RouteGenerator/Routing.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Tools/LinkedModule.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"

namespace {

using Vector = Geometry::Vector3<double>;

const Workbench::LinkedModule module;

/// A duct run that climbs a staircase in plan: every inner node is a square corner with a bend, and every
/// tenth leg is narrower, so that its ends get transitions.
Workbench::RunSketch Staircase(int nodeCount) {
    constexpr double Step = 3.0;
    Workbench::RunSketch sketch;
    for (int i = 0; i < nodeCount; ++i) {
        sketch.points.push_back(Vector{Step * ((i + 1) / 2), Step * (i / 2), 0.0});
    }
    for (int i = 0; i + 1 < nodeCount; ++i) {
        const double width = i % 10 == 5 ? 0.3 : 0.4;
        sketch.legs.push_back(
            {{width, 0.2, MEPElem::ConnectorShape::Rectangular, std::nullopt}, XQElem::Anchor::Center, {}});
    }
    return sketch;
}

/// Straights, bends and transitions along the run.
double PartCount(const ODB::Ref<MEPElem::RoutingElement>& run) {
    return static_cast<double>(Workbench::PartsAlong(run).size());
}

struct Drawing {
    Drawing() { Workbench::SetUpRunSettings(settings, project.GetLibrarySet()); }

    Workbench::StockProject project;
    MEPElem::DuctRoutingElementDefault settings;
};

/// Creating a run from its points and generating all of its parts.
void DrawRun(benchmark::State& state) {
    Drawing drawing;
    const Workbench::RunSketch sketch = Staircase(static_cast<int>(state.range(0)));
    double parts = 0;
    for (auto _ : state) {
        const ODB::Ref<MEPElem::RoutingElement> run =
            Workbench::DrawRun(drawing.settings, sketch, *drawing.project.GetProject());
        state.PauseTiming();
        parts = PartCount(run);
        run.Delete();
        state.ResumeTiming();
    }
    state.counters["parts"] = parts;
    state.counters["per part"] = benchmark::Counter(
        parts, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// Moving the middle node and bringing every part of the run up to date.
void UpdateRun(benchmark::State& state) {
    Drawing drawing;
    const ODB::Ref<MEPElem::RoutingElement> run = Workbench::DrawRun(
        drawing.settings, Staircase(static_cast<int>(state.range(0))), *drawing.project.GetProject());
    const ODB::Ref<MEPElem::RoutingNode> middle =
        MEPElem::RoutingElement::GetNode(run, run->GetNodeCount() / 2);
    const Vector home = middle->GetPosition();
    bool lifted = false;
    for (auto _ : state) {
        lifted = !lifted;
        middle->SetPosition(home + Vector{0.0, 0.0, lifted ? 0.5 : 0.0});
        MEPElem::RouteGeneration::UpdateRoutingElement(run);
    }
    const double parts = PartCount(run);
    state.counters["parts"] = parts;
    state.counters["per part"] = benchmark::Counter(
        parts, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(DrawRun)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(UpdateRun)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
