#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/HashSet.hpp"
#include "Foundation/HashTable.hpp"
#include "Geometry/Vector2.hpp"
#include "Geometry/Vector3.hpp"
#include "ModelElements/Anchor.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "PreferenceTable.hpp"
#include "Routing/RoutingSegmentCrossSectionDataValue.hpp"

namespace MEPElem {
class RoutingElement;
}

namespace MEPElem::RouteGeneration {
class RouteConnection;
}

namespace MEPElem::Solver {

using RouteGeneration::RoutingSegmentCrossSectionData;

/// A proposed route: node coordinates in route order and one cross section per segment (segment i runs from
/// coords[i] to coords[i + 1]), the default section of the run, and per segment index a reference-line
/// offset (x across the width, y across the height).
class MEP_API RouteSolverSolution {
public:
    RouteSolverSolution() = default;
    /// The element's node positions and segment sections; empty for an element without nodes.
    explicit RouteSolverSolution(const ODB::ConstRef<RoutingElement>& element);
    RouteSolverSolution(const RouteSolverSolution&) = default;
    RouteSolverSolution(RouteSolverSolution&&) noexcept = default;
    RouteSolverSolution& operator=(const RouteSolverSolution&) = default;
    RouteSolverSolution& operator=(RouteSolverSolution&&) noexcept = default;
    ~RouteSolverSolution() = default;

    /// Coordinates exactly equal and sections equal, count for count; the default section and the offsets
    /// are not compared.
    bool operator==(const RouteSolverSolution& other) const;

    /// Sum of the distances between consecutive coordinates; 0 below two coordinates.
    double CalcTotalLength() const;

    /// Puts a new node after node i and a new segment i with the given section; the old segment i becomes
    /// segment i + 1. The offsets keep their indices.
    void InsertSegmentAfterNode(unsigned int i, const Geometry::Vector3<double>& coordinate,
                                const RoutingSegmentCrossSectionData& section);

    /// Gives the element as many nodes as there are coordinates (appending or deleting at the end), then the
    /// positions and the sections' width, height and shape. DN keys and offsets are not written. Does nothing
    /// for a solution without coordinates or with fewer sections than segments.
    void ApplyToRoutingElement(const ODB::Ref<RoutingElement>& element) const;

    QZ::Array<Geometry::Vector3<double>> coords;
    QZ::Array<RoutingSegmentCrossSectionData> crossSections;
    RoutingSegmentCrossSectionData defaultCrossSection;
    QZ::HashTable<UInt32, Geometry::Vector2<double>> reflineOffsets;
};

/// What the caller tells the solver about the route's surroundings. The connections are not owned and null
/// while a route end is free.
struct MEP_API SolverContextData {
    SolverContextData() = default;
    SolverContextData(const SolverContextData&) = default;
    SolverContextData(SolverContextData&&) noexcept = default;
    SolverContextData& operator=(const SolverContextData&) = default;
    SolverContextData& operator=(SolverContextData&&) noexcept = default;
    ~SolverContextData() = default;

    QZ::HashSet<ConnectorShape> supportedShapes;
    ODB::ConstRef<MEPPreferences::PreferenceTable> segmentPreferenceTable;
    QZ::Array<XQElem::Anchor> segmentAlignments;
    XQElem::Anchor defaultSegmentAlignment = XQElem::Anchor::Center;
    RouteGeneration::RouteConnection* begConnection = nullptr;
    RouteGeneration::RouteConnection* endConnection = nullptr;
};

/// The context of one solve, with the queries the methods ask.
class MEP_API SolverContext {
public:
    explicit SolverContext(SolverContextData data);
    SolverContext(const SolverContext&) = default;
    SolverContext& operator=(const SolverContext&) = default;
    ~SolverContext();

    bool HasBegConnection() const;
    /// False too when the end lies exactly where the begin lies.
    bool HasEndConnection() const;
    /// Reports when there is none; then null.
    RouteGeneration::RouteConnection* GetBegConnection() const;
    /// Reports when it counts as absent, yet still returns the end connection that is set.
    RouteGeneration::RouteConnection* GetEndConnection() const;
    /// segmentAlignments[i], or defaultSegmentAlignment past its end.
    XQElem::Anchor GetSegmentAlignment(unsigned int i) const;
    const ODB::ConstRef<MEPPreferences::PreferenceTable>& GetSegmentPreferenceTable() const;

    QZ::HashSet<ConnectorShape> supportedShapes;
    ODB::ConstRef<MEPPreferences::PreferenceTable> segmentPreferenceTable;
    QZ::Array<XQElem::Anchor> segmentAlignments;
    XQElem::Anchor defaultSegmentAlignment = XQElem::Anchor::Center;
    RouteGeneration::RouteConnection* begConnection = nullptr;
    RouteGeneration::RouteConnection* endConnection = nullptr;
};

/// One way of proposing routes from an initial one.
class MEP_API RouteSolverMethod {
public:
    virtual ~RouteSolverMethod();
    virtual QZ::Array<RouteSolverSolution> Solve(const RouteSolverSolution& initial,
                                                 const SolverContext& context) const = 0;

protected:
    RouteSolverMethod() = default;
    RouteSolverMethod(const RouteSolverMethod&) = default;
    RouteSolverMethod& operator=(const RouteSolverMethod&) = default;
};

/// Tries its methods in order; the solutions are the initial route followed by one group per method, each
/// from the shortest route to the longest.
class MEP_API RouteSolver {
public:
    RouteSolver() = default;
    RouteSolver(const RouteSolver&) = delete;
    RouteSolver& operator=(const RouteSolver&) = delete;
    ~RouteSolver();

    /// Appends a method; null is refused with a report.
    void AddMethod(QZ::Owner<RouteSolverMethod> method);
    UInt32 GetMethodCount() const;

    void Solve(const RouteSolverSolution& initial, const SolverContext& context);
    UInt32 GetSolutionCount() const;
    /// The caller keeps i below GetSolutionCount(); past it the report is made and an empty route given.
    const RouteSolverSolution& GetSolution(unsigned int i) const;
    /// True only before the first Solve.
    bool HasNoSolution() const;

    QZ::Array<RouteSolverSolution> solutions;
    QZ::Array<QZ::Owner<RouteSolverMethod>> methods;
};

}  // namespace MEPElem::Solver
