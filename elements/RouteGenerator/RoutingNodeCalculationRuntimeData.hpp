#pragma once

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/Types.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "RouteGenerator/BendCalculationRuntimeData.hpp"
#include "RouteGenerator/RoutingElementRefLineAdapter.hpp"
#include "RouteGenerator/TransitionCalculationRuntimeData.hpp"

namespace MEPElem {
class RoutingNode;
}

namespace MEPElem::RouteGeneration {

class RoutingElementCalculationRuntimeData;

/// One node of a run during one generation pass: where the run's centre line has its corner there, and the
/// bend and the transition that the node needs, if any. Each is filled at most once per pass.
class MEP_API RoutingNodeCalculationRuntimeData {
public:
    /// The answer of comparing the geometry on the two sides of a place; kept as a plain integer.
    enum CrossSectionValidationResult : Int32 {
        /// The sides match; no transition.
        Identical = 0,
        /// Size, shape or centre offset differ; a transition is wanted.
        NeedsTransition = 1,
        /// Rectangular-type sections whose width vectors are neither parallel nor at a right angle; no
        /// transition is generated.
        NotAligned = 2,
    };

    /// Starts at the node's position, with neither bend nor transition.
    explicit RoutingNodeCalculationRuntimeData(const ODB::ConstRef<RoutingNode>& node);
    /// Copies each optional only when it holds a value.
    RoutingNodeCalculationRuntimeData(const RoutingNodeCalculationRuntimeData& other);
    RoutingNodeCalculationRuntimeData& operator=(const RoutingNodeCalculationRuntimeData& other);
    ~RoutingNodeCalculationRuntimeData();

    const ODB::ConstRef<RoutingNode>& GetNode() const { return node; }
    Geometry::Vector3<double> GetAlignedNodeCoord() const { return alignedNodeCoord; }
    bool HasBend() const { return bendCalculation.has_value(); }
    bool HasTransition() const { return transitionCalculation.has_value(); }
    /// Ask HasBend or HasTransition first: without a value the precondition is reported and
    /// std::logic_error thrown.
    const BendCalculationRuntimeData& GetBendCalculation() const;
    const TransitionCalculationRuntimeData& GetTransitionCalculation() const;

    /// Sets the aligned coordinate to the end of the previous straight part, and computes the bend where the
    /// run turns and both straight parts have room for it; the straight parts then end at the bend.
    void CalculateNodeData(RoutingElementCalculationRuntimeData& elementData);
    /// Decides whether the node needs a transition, where it lies and how long it is, and shortens the
    /// straight part that it sits on.
    void CalculateTransitionData(RoutingElementCalculationRuntimeData& elementData);

private:
    void CalculateBendData(RoutingElementCalculationRuntimeData& elementData);
    Geometry::Vector3<double> CalculateBendCenterPoint(
        const RoutingElementCalculationRuntimeData& elementData, double width, double height) const;
    void StoreBendCalculationRuntimeData(const Geometry::Vector3<double>& begCoord,
                                         const Geometry::Vector3<double>& endCoord, double angle,
                                         const RoutingElementPartGeometryDescriptor& begGeometry,
                                         const RoutingElementPartGeometryDescriptor& endGeometry);

    void CalculateTransitionDataAfterNode(RoutingElementCalculationRuntimeData& elementData,
                                          const Geometry::Vector3<double>& start,
                                          const RoutingElementPartGeometryDescriptor& before,
                                          double minimumRemainingLength);
    void CalculateTransitionDataBeforeNode(RoutingElementCalculationRuntimeData& elementData,
                                           const Geometry::Vector3<double>& end,
                                           const RoutingElementPartGeometryDescriptor& after,
                                           double minimumRemainingLength);
    void CalculateTransitionDataOnNode(RoutingElementCalculationRuntimeData& elementData,
                                       double minimumRemainingLength);
    CrossSectionValidationResult ValidateConnection(const RoutingElementPartGeometryDescriptor& a,
                                                    const RoutingElementPartGeometryDescriptor& b) const;
    /// The sizes of the end that does not belong to the segment the transition sits on are exchanged when
    /// the two ends are turned by a right angle, so that the sizes compared run along the same directions.
    double CalculateTransitionLength(const RoutingElementPartGeometryDescriptor& a,
                                     const RoutingElementPartGeometryDescriptor& b, double offsetY,
                                     double offsetZ,
                                     TransitionCalculationRuntimeData::NodeRelativePosition position) const;
    double CalculateOffsetY(const RoutingElementPartGeometryDescriptor& a,
                            const RoutingElementPartGeometryDescriptor& b) const;
    double CalculateOffsetZ(const RoutingElementPartGeometryDescriptor& a,
                            const RoutingElementPartGeometryDescriptor& b) const;
    void StoreTransitionCalculationRuntimeData(
        const Geometry::Vector3<double>& begin, const Geometry::Vector3<double>& end,
        const RoutingElementPartGeometryDescriptor& begGeometry,
        const RoutingElementPartGeometryDescriptor& endGeometry, double offsetY, double offsetZ,
        TransitionCalculationRuntimeData::NodeRelativePosition position);

    ODB::ConstRef<RoutingNode> node;
    RouteCalculation::RoutingElementRefLineAdapter refLine;
    Geometry::Vector3<double> alignedNodeCoord;
    QZ::Optional<BendCalculationRuntimeData> bendCalculation;
    QZ::Optional<TransitionCalculationRuntimeData> transitionCalculation;
};

/// Compares the geometry on the two sides of a place, each size and offset within 1e-5. Circular sections
/// match whatever their orientation; other sections match when turned by a right angle with width and height
/// exchanged, and are not aligned when turned by any other angle.
MEP_API RoutingNodeCalculationRuntimeData::CrossSectionValidationResult ValidateCrossSectionConnection(
    const RoutingElementPartGeometryDescriptor& a, const RoutingElementPartGeometryDescriptor& b);

}  // namespace MEPElem::RouteGeneration
