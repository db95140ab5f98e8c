#include <gtest/gtest.h>

#include "DNTableEntryBase.hpp"
#include "PreferenceTable.hpp"
#include "RouteGenerator/CombinedRouteSolverMethod.hpp"
#include "RouteGenerator/CrossSectionSolver.hpp"
#include "ShapedPreferenceTableT.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "elements/RouteGenerator/SolverTestConnection.hpp"

namespace {

using MEPElem::ConnectorShape;
using MEPElem::Solver::CombinedRouteSolverMethod;
using MEPElem::Solver::CrossSectionSolver;
using MEPElem::Solver::RouteSolverMethod;
using MEPElem::Solver::RouteSolverSolution;
using MEPElem::Solver::SolverContext;
using MEPElem::Solver::SolverContextData;
using Section = MEPElem::RouteGeneration::RoutingSegmentCrossSectionData;
using Vector = Geometry::Vector3<double>;
using Testing::SolverTestConnection;

Section Rect(double width, double height) {
    return {width, height, ConnectorShape::Rectangular, {}};
}

Section Round(double diameter, QZ::Optional<UInt32> dn = {}) {
    return {diameter, diameter, ConnectorShape::Circular, dn};
}

const Section D = Rect(0.4, 0.2);
const Section A = Rect(0.3, 0.2);
const Section B = Rect(0.2, 0.2);
const Section P = Rect(0.5, 0.3);
const Section Q = Rect(0.6, 0.3);

/// A route along x with one leg per section and the default section D.
RouteSolverSolution Route(const QZ::Array<Section>& sections) {
    RouteSolverSolution route;
    for (std::size_t i = 0; i <= sections.size(); ++i) {
        route.coords.push_back({static_cast<double>(i), 0, 0});
    }
    route.crossSections = sections;
    route.defaultCrossSection = D;
    return route;
}

/// A circular size table of DN rows 20, 25 and 32 (diameters 20, 25 and 32 mm); or of no rows.
class SizeTable {
public:
    explicit SizeTable(bool withRows = true) {
        ODB::Ref<MEPPreferences::PipeElbowTable> circular =
            ODB::New<MEPPreferences::PipeElbowTable>(MEPPreferences::PreferenceTableShape::Circular);
        if (withRows) {
            for (const auto& [dn, diameter] : {std::pair{20U, 0.020}, {25U, 0.025}, {32U, 0.032}}) {
                circular->AddEntry(MEPPreferences::PipeElbowDNTableEntry(dn, diameter, 1.5 * diameter, ""));
            }
        }
        EXPECT_EQ(MEPPreferences::PreferenceTable::Connect(table, circular), QZ::NoError);
    }
    SizeTable(const SizeTable&) = delete;
    SizeTable& operator=(const SizeTable&) = delete;
    ~SizeTable() { table->Delete(); }

    ODB::ConstRef<MEPPreferences::PreferenceTable> Get() const { return table; }

private:
    ODB::Ref<MEPPreferences::PreferenceTable> table =
        ODB::New<MEPPreferences::PreferenceTable>(QZ::UniString("sizes"));
};

SolverContext Context(SolverTestConnection* beg, SolverTestConnection* end,
                      const ODB::ConstRef<MEPPreferences::PreferenceTable>& table = {},
                      QZ::HashSet<ConnectorShape> shapes = {ConnectorShape::Rectangular,
                                                            ConnectorShape::Circular}) {
    SolverContextData data;
    data.begConnection = beg;
    data.endConnection = end;
    data.segmentPreferenceTable = table;
    data.supportedShapes = std::move(shapes);
    return SolverContext(data);
}

TEST(CrossSectionSolver, GivesTheEndLegsTheConnectionsSections) {
    SolverTestConnection atP({{0, 0, 0}}, P);
    SolverTestConnection atQ({{9, 0, 0}}, Q);
    SolverTestConnection wantsD({{0, 0, 0}}, D);
    SolverTestConnection wantsNothing({{0, 0, 0}});
    SolverTestConnection wantsA({{9, 0, 0}}, A);
    struct Case {
        const char* name;
        SolverTestConnection* beg;
        SolverTestConnection* end;
        QZ::Array<Section> sections;
        QZ::Array<Section> expected;
        Section expectedDefault;
    };
    const Case cases[] = {
        {"begin only, all default", &atP, nullptr, {D, D, D}, {P, P, P}, P},
        {"end only, all default", nullptr, &atQ, {D, D, D}, {Q, Q, Q}, Q},
        {"both ends, all default", &atP, &atQ, {D, D, D}, {P, D, Q}, D},
        {"begin up to the first run off the default", &atP, nullptr, {D, D, A, A, B}, {P, P, P, P, B}, D},
        {"end back to the last run off the default", nullptr, &atQ, {B, A, A, D, D}, {B, Q, Q, Q, Q}, D},
        {"the end never takes the begin leg", &atP, &atQ, {D, A, A, D}, {P, Q, Q, Q}, D},
        {"the begin never takes the end leg", &atP, &wantsA, {D, A, A}, {P, P, A}, D},
        {"one leg takes the end's section", &atP, &atQ, {D}, {Q}, D},
        {"one leg of the end's size keeps it", &atP, &atQ, {Q}, {Q}, D},
        {"the begin leg has the size already", &wantsD, nullptr, {D, A}, {D, A}, D},
        {"no preferred section", &wantsNothing, &atQ, {A, D}, {A, Q}, D},
    };
    for (const Case& c : cases) {
        const QZ::Array<RouteSolverSolution> found =
            CrossSectionSolver().Solve(Route(c.sections), Context(c.beg, c.end));
        ASSERT_EQ(found.size(), 1U) << c.name;
        EXPECT_EQ(found[0].crossSections, c.expected) << c.name;
        EXPECT_EQ(found[0].defaultCrossSection, c.expectedDefault) << c.name;
        EXPECT_EQ(found[0].coords, Route(c.sections).coords) << c.name;
    }
}

TEST(CrossSectionSolver, SnapsRoundSectionsToTheSizeTable) {
    const SizeTable table;
    const SizeTable noRows(false);
    SolverTestConnection round({{0, 0, 0}}, Round(0.024));
    struct Case {
        const char* name;
        ODB::ConstRef<MEPPreferences::PreferenceTable> table;
        QZ::HashSet<ConnectorShape> shapes;
        QZ::Array<Section> expected;
    };
    const Case cases[] = {
        {"snapped", table.Get(), {ConnectorShape::Circular}, {Round(0.024, 25U), Round(0.024, 25U)}},
        {"round not supported", table.Get(), {ConnectorShape::Rectangular}, {D, D}},
        {"no table", {}, {ConnectorShape::Circular}, {D, D}},
        {"a table without a valid row", noRows.Get(), {ConnectorShape::Circular}, {D, D}},
    };
    for (const Case& c : cases) {
        const QZ::Array<RouteSolverSolution> found =
            CrossSectionSolver().Solve(Route({D, D}), Context(&round, nullptr, c.table, c.shapes));
        ASSERT_EQ(found.size(), 1U) << c.name;
        EXPECT_EQ(found[0].crossSections, c.expected) << c.name;
    }

    const SolverContext context = Context(nullptr, nullptr, table.Get());
    EXPECT_EQ(SnapToSegmentPreference(context, Round(0.021)), Round(0.021, 25U)) << "the size stays";
    EXPECT_EQ(SnapToSegmentPreference(context, Round(0.021, 40U)), Round(0.021, 40U));
    EXPECT_EQ(SnapToSegmentPreference(context, P), P);
    EXPECT_FALSE(SnapToSegmentPreference(context, {}).has_value());
}

TEST(CrossSectionSolver, RoutesWithoutALegComeBackAsTheyAre) {
    SolverTestConnection atP({{0, 0, 0}}, P);
    SolverTestConnection atQ({{9, 0, 0}}, Q);
    RouteSolverSolution lonely;
    lonely.coords = {{1, 2, 3}};
    RouteSolverSolution unsized = Route({});
    unsized.coords = {{0, 0, 0}, {1, 0, 0}};
    for (const RouteSolverSolution& route : {RouteSolverSolution(), lonely, unsized}) {
        const QZ::Array<RouteSolverSolution> found = CrossSectionSolver().Solve(route, Context(&atP, &atQ));
        ASSERT_EQ(found.size(), 1U);
        EXPECT_EQ(found[0], route);
    }
}

TEST(CrossSectionSolver, EndLegsCompareWithTheConnectionsBySizeAndShape) {
    SolverTestConnection atP({{0, 0, 0}}, P);
    SolverTestConnection keyedP({{9, 0, 0}}, Section(0.5, 0.3, ConnectorShape::Rectangular, 500U));
    SolverTestConnection wantsNothing({{9, 0, 0}});
    EXPECT_TRUE(BegCrossSectionCompatilbeWithBegConnection(Route({P, D}), Context(&atP, nullptr)));
    EXPECT_FALSE(BegCrossSectionCompatilbeWithBegConnection(Route({D, P}), Context(&atP, nullptr)));
    EXPECT_FALSE(
        BegCrossSectionCompatilbeWithBegConnection(Route({Rect(0.5, 0.3 + 1e-9)}), Context(&atP, nullptr)))
        << "exactly";
    EXPECT_TRUE(EndCrossSectionCompatilbeWithEndConnection(Route({D, P}), Context(nullptr, &keyedP)))
        << "the DN key is not compared";
    EXPECT_FALSE(
        EndCrossSectionCompatilbeWithEndConnection(Route({P, Round(0.5)}), Context(nullptr, &keyedP)));
    EXPECT_TRUE(EndCrossSectionCompatilbeWithEndConnection(Route({D}), Context(&atP, &wantsNothing)));

    const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition, "context.HasEndConnection ()");
    EXPECT_FALSE(EndCrossSectionCompatilbeWithEndConnection(Route({D}), Context(&atP, nullptr)));
}

/// Proposes the route lengthened by each step, along x.
class Lengthen final : public RouteSolverMethod {
public:
    explicit Lengthen(QZ::Array<double> steps) : steps(std::move(steps)) {}
    QZ::Array<RouteSolverSolution> Solve(const RouteSolverSolution& initial,
                                         const SolverContext&) const override {
        QZ::Array<RouteSolverSolution> found;
        for (const double step : steps) {
            found.push_back(initial);
            found.back().coords.back().x += step;
        }
        return found;
    }

private:
    QZ::Array<double> steps;
};

QZ::Array<double> Lengths(const QZ::Array<RouteSolverSolution>& solutions) {
    QZ::Array<double> lengths;
    for (const RouteSolverSolution& solution : solutions) {
        lengths.push_back(solution.CalcTotalLength());
    }
    return lengths;
}

TEST(CombinedRouteSolverMethod, FeedsEveryResultToTheNextMethod) {
    const RouteSolverSolution initial = Route({D});
    const SolverContext context = Context(nullptr, nullptr);
    CombinedRouteSolverMethod combined;
    EXPECT_TRUE(combined.Solve(initial, context).empty());

    combined.AddMethod(std::make_unique<Lengthen>(QZ::Array<double>{1, 2}));
    combined.AddMethod(std::make_unique<Lengthen>(QZ::Array<double>{10, 20}));
    EXPECT_EQ(combined.GetMethodCount(), 2U);
    EXPECT_EQ(Lengths(combined.Solve(initial, context)), (QZ::Array<double>{12, 22, 13, 23}));

    {
        const Testing::ExpectedReports passedOver(QZ::Report::Kind::Precondition, "method != nullptr");
        combined.methods.insert(combined.methods.begin() + 1, nullptr);
        EXPECT_EQ(Lengths(combined.Solve(initial, context)), (QZ::Array<double>{12, 22, 13, 23}))
            << "an empty place in the chain is passed over";
        combined.methods.erase(combined.methods.begin() + 1);
    }
    combined.AddMethod(std::make_unique<Lengthen>(QZ::Array<double>{}));
    combined.AddMethod(std::make_unique<Lengthen>(QZ::Array<double>{1}));
    EXPECT_TRUE(combined.Solve(initial, context).empty()) << "a method that finds nothing ends the chain";
}

}  // namespace
