#include "RouteGenerator/CrossSectionSolver.hpp"

#include "DNTableEntryBase.hpp"
#include "Foundation/Report.hpp"
#include "PreferenceSizeLookup.hpp"
#include "PreferenceTable.hpp"
#include "RouteGenerator/RouteConnection.hpp"

namespace MEPElem::Solver {

namespace {

using Section = RoutingSegmentCrossSectionData;
using Sections = QZ::Array<Section>;

bool IsCircularWithoutKey(const Section& section) {
    return section.GetShape() == ConnectorShape::Circular && !section.GetDNTableEntryKey().has_value();
}

bool Needs(const Section& current, const QZ::Optional<Section>& section) {
    return section.has_value() && *section != current && !IsCircularWithoutKey(*section);
}

bool SameSize(const Section& a, const Section& b) {
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() && a.GetShape() == b.GetShape();
}

bool Compatible(const QZ::Optional<Section>& preferred, const Section& section) {
    return !preferred.has_value() || SameSize(*preferred, section);
}

/// The first index whose section differs from the default; the size when there is none.
std::size_t FirstOffDefault(const RouteSolverSolution& solution) {
    std::size_t i = 0;
    while (i < solution.crossSections.size() && solution.crossSections[i] == solution.defaultCrossSection) {
        ++i;
    }
    return i;
}

/// The begin pass: what `initial` needs at its begin, written into a copy of it. With an end connection the
/// last leg belongs to the end pass unless it is the only one, so that a leg that already fits the end keeps
/// its section.
RouteSolverSolution SolveBegin(const RouteSolverSolution& initial, const SolverContext& context) {
    RouteSolverSolution result = initial;
    if (!context.HasBegConnection()) {
        return result;
    }
    const QZ::Optional<Section> wanted =
        SnapToSegmentPreference(context, context.GetBegConnection()->GetPreferredCrossSection());
    if (!NeedsBegCrossSection(initial, wanted)) {
        return result;
    }
    const Sections& before = initial.crossSections;
    const std::size_t end =
        context.HasEndConnection() && before.size() > 1 ? before.size() - 1 : before.size();
    const std::size_t k = FirstOffDefault(initial);
    if (!AllCrossSectionsEqual(initial) && k < before.size()) {
        // Up to the first leg off the default, then on along the legs that share its section.
        std::size_t i = 0;
        for (; i <= k && i < end; ++i) {
            result.crossSections[i] = *wanted;
        }
        for (; i < end && before[i] == before[k]; ++i) {
            result.crossSections[i] = *wanted;
        }
    } else if (!context.HasEndConnection()) {
        result.defaultCrossSection = *wanted;
        for (Section& section : result.crossSections) {
            section = *wanted;
        }
    } else {
        result.crossSections[0] = *wanted;
    }
    return result;
}

/// The end pass: decided from `initial` like the begin pass, written into `result`. With a begin connection
/// the first leg belongs to the begin pass unless it is the only one.
void SolveEnd(const RouteSolverSolution& initial, const SolverContext& context, RouteSolverSolution& result) {
    if (!context.HasEndConnection()) {
        return;
    }
    const QZ::Optional<Section> wanted =
        SnapToSegmentPreference(context, context.GetEndConnection()->GetPreferredCrossSection());
    if (!NeedsEndCrossSection(initial, wanted)) {
        return;
    }
    const Sections& before = initial.crossSections;
    const std::size_t last = before.size() - 1;
    const std::size_t lowest = context.HasBegConnection() && before.size() > 1 ? 1 : 0;
    std::size_t k = last + 1;
    for (std::size_t i = before.size(); i-- > 0;) {
        if (!(before[i] == initial.defaultCrossSection)) {
            k = i;
            break;
        }
    }
    if (!AllCrossSectionsEqual(initial) && k <= last) {
        // Back to the last leg off the default, then on back along the legs that share its section.
        std::size_t i = last + 1;
        while (i-- > k) {
            if (i >= lowest) {
                result.crossSections[i] = *wanted;
            }
        }
        for (i = k; i-- > lowest && before[i] == before[k];) {
            result.crossSections[i] = *wanted;
        }
    } else if (!context.HasBegConnection()) {
        result.defaultCrossSection = *wanted;
        for (Section& section : result.crossSections) {
            section = *wanted;
        }
    } else {
        result.crossSections[last] = *wanted;
    }
}

}  // namespace

CrossSectionSolver::~CrossSectionSolver() = default;

QZ::Array<RouteSolverSolution> CrossSectionSolver::Solve(const RouteSolverSolution& initial,
                                                         const SolverContext& context) const {
    // A route without a leg, or without a section for each leg, is offered back as it is.
    if (initial.coords.size() < 2 || initial.crossSections.size() + 1 < initial.coords.size()) {
        return {initial};
    }
    RouteSolverSolution result = SolveBegin(initial, context);
    if (initial.crossSections.size() == 1) {
        // A lone leg belongs to both ends: the end pass decides on what the begin pass left in it, so that
        // the leg ends with the end's section.
        const RouteSolverSolution begun = result;
        SolveEnd(begun, context, result);
    } else {
        SolveEnd(initial, context, result);
    }
    return {result};
}

QZ::Optional<RoutingSegmentCrossSectionData> SnapToSegmentPreference(
    const SolverContext& context, const QZ::Optional<RoutingSegmentCrossSectionData>& section) {
    if (!section.has_value() || !IsCircularWithoutKey(*section) ||
        !context.supportedShapes.Contains(ConnectorShape::Circular) ||
        context.GetSegmentPreferenceTable().IsNull()) {
        return section;
    }
    const MEPPreferences::DNTableEntryBase* row = PreferenceUtils::GetClosestPreferenceByDiameter(
        section->GetWidth(), context.GetSegmentPreferenceTable());
    if (row == nullptr) {
        return section;
    }
    RoutingSegmentCrossSectionData snapped = *section;
    snapped.SetDNTableEntryKey(row->GetDN());
    return snapped;
}

bool NeedsBegCrossSection(const RouteSolverSolution& solution,
                          const QZ::Optional<RoutingSegmentCrossSectionData>& section) {
    return !solution.crossSections.empty() && Needs(solution.crossSections.front(), section);
}

bool NeedsEndCrossSection(const RouteSolverSolution& solution,
                          const QZ::Optional<RoutingSegmentCrossSectionData>& section) {
    return !solution.crossSections.empty() && Needs(solution.crossSections.back(), section);
}

bool AllCrossSectionsEqual(const RouteSolverSolution& solution) {
    const Sections& sections = solution.crossSections;
    return std::all_of(sections.begin(), sections.end(),
                       [&](const Section& s) { return s == sections.front(); });
}

bool BegCrossSectionCompatilbeWithBegConnection(const RouteSolverSolution& solution,
                                                const SolverContext& context) {
    if (!QZ::Precondition(!solution.crossSections.empty() && context.HasBegConnection(),
                          "!solution.crossSections.IsEmpty () && context.HasBegConnection ()")) {
        return false;
    }
    return Compatible(context.GetBegConnection()->GetPreferredCrossSection(), solution.crossSections.front());
}

bool EndCrossSectionCompatilbeWithEndConnection(const RouteSolverSolution& solution,
                                                const SolverContext& context) {
    if (!QZ::Precondition(!solution.crossSections.empty() && context.HasEndConnection(),
                          "!solution.crossSections.IsEmpty () && context.HasEndConnection ()")) {
        return false;
    }
    return Compatible(context.GetEndConnection()->GetPreferredCrossSection(), solution.crossSections.back());
}

}  // namespace MEPElem::Solver
