#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "FlexibleSegment/FlexibleSegmentGeometry.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"

namespace MEPElem {

class MEPPort;
class RoutingElement;

/// What the flexible duct and pipe tools hand to the creation of a flexible segment: the MEP element's
/// placement at the start (position, direction, width vector, clicked port), the centre line, and optional
/// data for the end and for the runs that either end is to join. Only the placement, the shape, the sizes
/// and the centre line have a binary form; the rest lives as long as the tool's value.
class MEP_API FlexibleSegmentConstructionParameters : public MEPElementConstructionParameters {
public:
    /// "MEP::FlexibleSegmentConstructionParameters", version 1.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// The empty centre line, nothing optional, at the origin.
    FlexibleSegmentConstructionParameters();
    /// Positioned at the first point of the centre line, which must not be empty.
    explicit FlexibleSegmentConstructionParameters(const FlexibleSegmentGeometry& geometry);
    /// As above; the start vectors, when given, become the element's direction and width vector.
    FlexibleSegmentConstructionParameters(const QZ::Optional<Geometry::Vector3<double>>& startDirectionVector,
                                          const QZ::Optional<Geometry::Vector3<double>>& startWidthVector,
                                          const QZ::Optional<Geometry::Vector3<double>>& endDirectionVector,
                                          const QZ::Optional<Geometry::Vector3<double>>& endWidthVector,
                                          const FlexibleSegmentGeometry& geometry);
    FlexibleSegmentConstructionParameters(const FlexibleSegmentConstructionParameters& other);
    FlexibleSegmentConstructionParameters(FlexibleSegmentConstructionParameters&& other) noexcept;
    FlexibleSegmentConstructionParameters& operator=(const FlexibleSegmentConstructionParameters& other);
    FlexibleSegmentConstructionParameters& operator=(FlexibleSegmentConstructionParameters&& other) noexcept;
    ~FlexibleSegmentConstructionParameters() override;

    QZ::Owner<QZ::Object> Clone() const override;
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    /// Null: these parameters name no element class.
    const QZ::ClassInfo* GetElementClassInfo() const override;

    /// For both ports.
    QZ::Optional<ConnectorShape> GetShape() const { return shape; }
    void SetShape(ConnectorShape newShape) { shape = newShape; }
    /// For both ports, metres.
    QZ::Optional<double> GetWidth() const { return width; }
    void SetWidth(double newWidth) { width = newWidth; }
    QZ::Optional<double> GetHeight() const { return height; }
    void SetHeight(double newHeight) { height = newHeight; }
    /// The port that the end of the segment is to join.
    QZ::Optional<ODB::Ref<MEPPort>> GetEndPort() const;
    void SetEndPort(const ODB::Ref<MEPPort>& port);
    /// Outward direction of port 1.
    QZ::Optional<Geometry::Vector3<double>> GetEndDirectionVector() const { return endDirectionVector; }
    void SetEndDirectionVector(const Geometry::Vector3<double>& vector) { endDirectionVector = vector; }
    QZ::Optional<Geometry::Vector3<double>> GetEndWidthVector() const { return endWidthVector; }
    void SetEndWidthVector(const Geometry::Vector3<double>& vector) { endWidthVector = vector; }
    /// The runs whose begin or end the start and the end of the segment are to join.
    QZ::Optional<ODB::Ref<RoutingElement>> GetRoutingElementAtStart() const;
    void SetRoutingElementAtStart(const ODB::Ref<RoutingElement>& element);
    QZ::Optional<ODB::Ref<RoutingElement>> GetRoutingElementAtEnd() const;
    void SetRoutingElementAtEnd(const ODB::Ref<RoutingElement>& element);
    /// The MEP system of both ports.
    QZ::Optional<ADB::AttributeIndex> GetMEPSystem() const { return mepSystem; }
    void SetMEPSystem(const ADB::AttributeIndex& system) { mepSystem = system; }

    /// The placements, the centre lines, the shapes and the sizes equal (sizes exactly, so a NaN differs).
    /// The end port, the end vectors, the runs and the system do not count.
    bool operator==(const FlexibleSegmentConstructionParameters& other) const;

    /// Another main version gives BadParameter (-7003); a damaged record gives its first error, the base
    /// record's included. Either way the parameters stay as they were. Fields that have no binary form are
    /// kept.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    /// The first error of the frame or of the record; BadParameter for another main version.
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

    FlexibleSegmentGeometry geometry;

private:
    QZ::ErrorCode ReadVersion1(QZ::IChannel& ic);
    QZ::ErrorCode WriteVersion1(QZ::OChannel& oc) const;

    QZ::Optional<ConnectorShape> shape;
    QZ::Optional<double> width;
    QZ::Optional<double> height;
    QZ::Optional<ODB::Ref<MEPPort>> endPort;
    QZ::Optional<Geometry::Vector3<double>> endDirectionVector;
    QZ::Optional<Geometry::Vector3<double>> endWidthVector;
    QZ::Optional<ODB::Ref<RoutingElement>> routingElementAtStart;
    QZ::Optional<ODB::Ref<RoutingElement>> routingElementAtEnd;
    QZ::Optional<ADB::AttributeIndex> mepSystem;
};

}  // namespace MEPElem
