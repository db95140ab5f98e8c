#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Connector/ConnectionType.hpp"
#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/HashTable.hpp"
#include "Geometry/Vector2.hpp"
#include "Geometry/Vector3.hpp"
#include "ModelElements/ModelElementConstructionParameters.hpp"
#include "Routing/RoutingSegmentCrossSectionDataValue.hpp"

namespace MEPElem {

/// What the routing tool gives to build a run: the node coordinates in run order (metres), one cross section
/// per segment (segment i runs from node i to node i + 1), optionally an MEP system and a connection type
/// for the caller to apply, and reference-line offsets by segment index.
///
/// Only coordinates and cross sections make two values equal. The binary form holds the coordinates, the
/// offsets, the MEP system and the connection type; reading leaves the cross sections as they were.
class MEP_API RoutingElementConstructionParameters : public XQElem::ModelElementConstructionParameters {
public:
    using CrossSections = QZ::Array<RouteGeneration::RoutingSegmentCrossSectionData>;
    using ReferenceLineOffsets = QZ::HashTable<UInt32, Geometry::Vector2<double>>;

    static const QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    RoutingElementConstructionParameters();
    RoutingElementConstructionParameters(const QZ::Array<Geometry::Vector3<double>>& nodeCoords,
                                         const CrossSections& crossSections,
                                         const QZ::Optional<ADB::AttributeIndex>& customMEPSystemIndex,
                                         const QZ::Optional<ConnectionType>& customMEPConnectionType,
                                         const ReferenceLineOffsets& referenceLineOffsets);
    RoutingElementConstructionParameters(const RoutingElementConstructionParameters& other);
    RoutingElementConstructionParameters(RoutingElementConstructionParameters&& other) noexcept;
    RoutingElementConstructionParameters& operator=(const RoutingElementConstructionParameters& other);
    RoutingElementConstructionParameters& operator=(RoutingElementConstructionParameters&& other) noexcept;
    ~RoutingElementConstructionParameters() override;

    const QZ::ClassInfo* GetClassInfo() const override;
    QZ::Owner<QZ::Object> Clone() const override = 0;
    /// 0; a frame error as it came; BadParameter (-7003) for another version; else the first failing item's
    /// error, and the value stays as it was.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    /// 0; BadParameter for a version other than 1; the first failing item's error.
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

    /// Replaces coordinates and cross sections; the rest stays.
    void SetNodes(const QZ::Array<Geometry::Vector3<double>>& nodeCoords, const CrossSections& crossSections);
    const QZ::Array<Geometry::Vector3<double>>& GetNodeCoords() const;
    const CrossSections& GetCrossSectionData() const;
    const QZ::Optional<ADB::AttributeIndex>& GetCustomMEPSystemIndex() const;
    const QZ::Optional<ConnectionType>& GetCustomMEPConnectionType() const;
    const ReferenceLineOffsets& GetReferenceLineOffsets() const;

    /// Exact comparison of the coordinates (NaN is unequal) and of the cross sections.
    bool operator==(const RoutingElementConstructionParameters& other) const;

private:
    QZ::Array<Geometry::Vector3<double>> nodeCoords;
    CrossSections crossSections;
    QZ::Optional<ADB::AttributeIndex> customMEPSystemIndex;
    QZ::Optional<ConnectionType> customMEPConnectionType;
    ReferenceLineOffsets referenceLineOffsets;
};

}  // namespace MEPElem
