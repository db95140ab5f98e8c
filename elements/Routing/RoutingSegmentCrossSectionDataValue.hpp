#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/Object.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPElem {

class MEPCrossSectionData;
class MEPPort;
class RoutingSegment;

namespace RouteGeneration {

/// The cross section of one leg of a run as a plain value: width and height in metres (for a circular
/// section the width is the diameter and the height is not consulted), the shape, and the DN of the
/// preference-table entry that the size came from, absent when the size is free.
class MEP_API RoutingSegmentCrossSectionData : public QZ::Object {
public:
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    RoutingSegmentCrossSectionData() = default;
    /// The port's size and shape; no DN.
    explicit RoutingSegmentCrossSectionData(const ODB::ConstRef<MEPPort>& port);
    /// The segment's sizes as the route sees them, with the resolved table DN.
    explicit RoutingSegmentCrossSectionData(const ODB::ConstRef<RoutingSegment>& segment);
    /// The section's size and shape; no DN.
    explicit RoutingSegmentCrossSectionData(const MEPCrossSectionData& section);
    /// Only a DN: circular, of no size yet.
    explicit RoutingSegmentCrossSectionData(UInt32 dnKey);
    RoutingSegmentCrossSectionData(double width, double height, ConnectorShape shape,
                                   const QZ::Optional<UInt32>& dnKey);
    RoutingSegmentCrossSectionData(const RoutingSegmentCrossSectionData& other) = default;
    RoutingSegmentCrossSectionData& operator=(const RoutingSegmentCrossSectionData& other) = default;
    ~RoutingSegmentCrossSectionData() override;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    QZ::Owner<QZ::Object> Clone() const override;

    double GetWidth() const { return width; }
    /// The width for a circular section.
    double GetHeight() const;
    ConnectorShape GetShape() const { return shape; }
    const QZ::Optional<UInt32>& GetDNTableEntryKey() const { return dnKey; }

    void SetWidth(double value) { width = value; }
    void SetHeight(double value) { height = value; }
    void SetShape(ConnectorShape value) { shape = value; }
    void SetDNTableEntryKey(UInt32 key) { dnKey = key; }

    /// Stored widths and heights within 1e-5, the same shape and the same DN key (or none on both sides).
    bool operator==(const RoutingSegmentCrossSectionData& other) const;

    /// "width", "height", "dn" (a nested state holding "value" when there is a key) and "shape".
    QZ::ErrorStatus Store(QZ::ObjectState& os) const override;
    /// "shape" first; a circular section takes its key from "dn", plain or nested, and its width and height
    /// when that holds none; other shapes take "width" and "height". BadParameter for a missing value.
    QZ::ErrorStatus Restore(const QZ::ObjectState& os) override;

private:
    double width = 0.0;
    double height = 0.0;
    ConnectorShape shape = ConnectorShape::Rectangular;
    QZ::Optional<UInt32> dnKey;
};

}  // namespace RouteGeneration

}  // namespace MEPElem
