/*
 * Measures the time per object of creating, saving and opening a database of 100,000 elements in
 * one container, with heap or file bytes per object beside it. Fill builds the same content for
 * all three benchmarks, and PerObject turns the measured time into a figure per element. The
 * classes and their association are namespace-scope or static objects whose initializers build on
 * one another, so their order of definition matters.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/ClassHistory.hpp"
#include "ObjectDatabase/Database.hpp"
#include "ObjectDatabase/DynamicObject.hpp"

namespace {

constexpr int ObjectCount = 100'000;
constexpr int FieldCount = 25;

/// An element with 25 numeric fields, owned by its container.
class Element : public ODB::DynamicObject {
public:
    Element() : ODB::DynamicObject(&dynamicClass) {}

    static QZ::FixArray<ODB::InternalField<double, 0>, FieldCount> values;
    static ODB::DynamicClass dynamicClass;
};

// Expands to one initializer per index, named value0 to value24, so the names follow FieldCount.
// This must stay above Element::dynamicClass, whose initializer reads the array through
// ElementHistory: within one source file such objects are initialized in order of definition.
QZ::FixArray<ODB::InternalField<double, 0>, FieldCount> Element::values = [] {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return QZ::FixArray<ODB::InternalField<double, 0>, FieldCount>{
            ODB::InternalField<double, 0>("value" + std::to_string(I), 0.0)...};
    }(std::make_index_sequence<FieldCount>());
}();

// Records one add-field operation per entry of Element::values, in array order.
ODB::ClassHistory ElementHistory() {
    ODB::ClassHistory history;
    for (const auto& field : Element::values) {
        history.Add(ODB::MakeAddFieldOperation(field));
    }
    return history;
}

ODB::DynamicClass Element::dynamicClass("Benchmark::Element",
                                        {QZ::Guid("{3C1D2E4F-5A6B-4C7D-8E9F-0A1B2C3D4E01}"),
                                         QZ::Constructor{&QZ::Construct<Element>}, ElementHistory()});

class Container : public ODB::DynamicObject {
public:
    Container() : ODB::DynamicObject(&dynamicClass) {}
    static ODB::DynamicClass dynamicClass;
};
ODB::DynamicClass Container::dynamicClass("Benchmark::Container",
                                          {QZ::Guid("{3C1D2E4F-5A6B-4C7D-8E9F-0A1B2C3D4E02}"),
                                           QZ::Constructor{&QZ::Construct<Container>}});

// Container is the left side and Element the right, which is what LeftOwnsRight refers to and the
// order in which Connect takes its arguments.
const ODB::Association1N<Container, Element> elements(QZ::Guid("{3C1D2E4F-5A6B-4C7D-8E9F-0A1B2C3D4E03}"),
                                                      Container::dynamicClass, Element::dynamicClass,
                                                      {ODB::Ownership::LeftOwnsRight});

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// Touches the database only through its id space, from which the container and then each element
// get an id. The local references are gone when it returns, so callers measure the heap without
// them.
void Fill(ODB::Database& database) {
    const ODB::Ref<Container> container = ODB::New<Container>();
    database.GetIdSpace().GenerateId(*container);
    for (int i = 0; i < ObjectCount; ++i) {
        const ODB::Ref<Element> element = ODB::New<Element>();
        for (int f = 0; f < FieldCount; ++f) {
            // Object 3 gets 3 + 0.5 * 4 = 5.0 in field 4. Only field 0 of object 0 is set to its
            // default, 0.0.
            element->SetField(Element::values[f], i + 0.5 * f);
        }
        elements.Connect(container, element);
        database.GetIdSpace().GenerateId(*element);
    }
}

// The rate is objects times iterations over time, and kInvert makes it seconds per object: 10
// iterations in 2 s give 500,000 objects per second, shown as 2 µs.
void PerObject(benchmark::State& state) {
    state.counters["time_per_object"] = benchmark::Counter(
        ObjectCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void CreateObjects(benchmark::State& state) {
    double bytesPerObject = 0;
    for (auto _ : state) {
        ODB::Database database;
        // Taken after the database is constructed, so its empty state is not charged to the
        // objects.
        const std::size_t before = HeapInUse();
        Fill(database);
        bytesPerObject = static_cast<double>(HeapInUse() - before) / ObjectCount;
        state.PauseTiming();
        // Clearing while the timer is paused keeps that work out of the result; the destructor at
        // the end of the iteration runs timed.
        database.Clear();
        state.ResumeTiming();
    }
    state.counters["heap_bytes_per_object"] = bytesPerObject;
    PerObject(state);
}

void SaveObjects(benchmark::State& state) {
    ODB::Database database;
    Fill(database);
    QZ::Bytes bytes;
    for (auto _ : state) {
        if (!database.SaveToBytes(bytes).IsOk()) {
            state.SkipWithError("saving failed");
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["file_bytes_per_object"] = static_cast<double>(bytes.size()) / ObjectCount;
    PerObject(state);
}

void OpenObjects(benchmark::State& state) {
    QZ::Bytes bytes;
    {
        // The source database is destroyed at the end of this block, leaving just the bytes for
        // the timed loop.
        ODB::Database database;
        Fill(database);
        database.SaveToBytes(bytes);
    }
    double bytesPerObject = 0;
    for (auto _ : state) {
        ODB::Database database;
        const std::size_t before = HeapInUse();
        if (!database.LoadFromBytes(bytes).IsOk()) {
            state.SkipWithError("opening failed");
        }
        bytesPerObject = static_cast<double>(HeapInUse() - before) / ObjectCount;
        state.PauseTiming();
        database.Clear();
        state.ResumeTiming();
    }
    state.counters["heap_bytes_per_object"] = bytesPerObject;
    PerObject(state);
}

}  // namespace

BENCHMARK(CreateObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenObjects)->Unit(benchmark::kMillisecond);
