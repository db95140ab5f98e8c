#pragma once

#include "Export.hpp"
#include "Geometry/Vector3.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/Field.hpp"
#include "SharedProjects/Object.hpp"

namespace QZ {
class OChannel;
}

namespace MEPElem {

class MEPElement;
class RoutingSegment;

/// A place along a routing segment at which an MEP element sits on the run. It stores a distance and a
/// rotation about the leg's axis; what they mean depends on the owner segment's split-point reference node
/// and distance, which editing adjusts so that split points keep their place.
///
/// Life cycle. A split point always has an owner segment (the segment's association demands one) and is
/// owned by the element placed at it. Its geometric operations need the segment and throw the null-reference
/// exception without one. Lengths in metres, angles in radians.
class MEP_API RoutingSplitPoint : public JZ::Object {
public:
    /// Abstract; "MEP::RoutingSplitPoint".
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    // Stored fields, in the order of their history steps.

    /// Default 0.5; the distance along the leg adds the segment's reference distance to it.
    static const ODB::InternalField<double, 0> mSplitPointDistance;
    /// Mirrored (pi - r) when the segment measures from its end node.
    static const ODB::InternalField<double, 0> mRotationAroundMainAxis;

    /// The element placed at the split point (left) owns it.
    static const ODB::Association11<MEPElement, RoutingSplitPoint>& GetElementAssociation();

    ~RoutingSplitPoint() override;

    /// Releases what other objects derived from the split point.
    virtual void ClearAssociatedData() = 0;
    /// The values that decide the generated parts, for the host's routing checksum: the distance from the
    /// begin and the rotation, as doubles. The channel's results are ignored.
    virtual void WriteRoutingChecksum(QZ::OChannel& oc) const;

    /// Makes the element the owner of the split point, replacing one it owned. The element should be no
    /// sub-element (reported; the link is still made).
    static void Connect(const ODB::Ref<RoutingSplitPoint>& splitPoint, const ODB::Ref<MEPElement>& element);
    static ODB::Ref<MEPElement> GetConnectedMEPElement(const ODB::Ref<RoutingSplitPoint>& splitPoint);
    static ODB::ConstRef<MEPElement> GetConnectedMEPElementConst(
        const ODB::ConstRef<RoutingSplitPoint>& splitPoint);
    static ODB::Ref<RoutingSplitPoint> GetOwnerSplitPoint(const ODB::Ref<MEPElement>& element);
    static ODB::ConstRef<RoutingSplitPoint> GetOwnerSplitPointConst(const ODB::ConstRef<MEPElement>& element);

    /// The distance from the segment's begin node, clamped to [0, L].
    double GetDistanceFromBegin() const;
    /// Stores the distance as measured from the segment's reference node; reading back clamps.
    void SetDistanceFromBegin(double distance);
    /// Stores the distance of the point of the leg nearest to the given point.
    void SetProjectedPosition(const Geometry::Vector3<double>& point);
    /// On the leg's centre line: the begin node moved along the leg and by the leg's alignment vector.
    Geometry::Vector3<double> GetPosition() const;
    double GetRotationAroundMainAxis() const;
    /// Stores the angle normalised to be not below zero.
    void SetRotationAroundMainAxis(double rotation);

    /// Distances from the begin and rotations within 1e-5.
    bool IsEqualForRouteUpdater(const ODB::ConstRef<RoutingSplitPoint>& other) const;

protected:
    explicit RoutingSplitPoint(const ODB::DynamicClass* dynamicClass);
    RoutingSplitPoint(const RoutingSplitPoint& other);
    RoutingSplitPoint& operator=(const RoutingSplitPoint& other);

    /// The segment that holds the split point; throws the null-reference exception when none does.
    const RoutingSegment& GetOwnerSegment() const;
    /// The leg's begin and end positions.
    void GetLeg(Geometry::Vector3<double>& begin, Geometry::Vector3<double>& end) const;
};

}  // namespace MEPElem
