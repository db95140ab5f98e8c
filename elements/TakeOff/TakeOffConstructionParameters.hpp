#pragma once

#include "Export.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"

namespace MEPElem {

class RoutingSegment;

/// Where a new take-off goes: the segment that receives its hole, the hole's distance from the segment's
/// begin node (metres) and its rotation about the segment's axis (radians). These three are transient: the
/// stored record holds the MEP element's parameters only.
class MEP_API TakeOffConstructionParameters : public MEPElementConstructionParameters {
public:
    /// "MEP::TakeOffConstructionParameters", version 1.0.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// No segment, at distance 0 and rotation 0.
    TakeOffConstructionParameters();
    TakeOffConstructionParameters(const ODB::Ref<RoutingSegment>& segment, double distanceFromSegmentBegin,
                                  double rotationAroundMainAxis);
    /// Shares the segment reference.
    TakeOffConstructionParameters(const TakeOffConstructionParameters& other);
    /// Takes the segment reference over; the source's becomes null.
    TakeOffConstructionParameters(TakeOffConstructionParameters&& other) noexcept;
    TakeOffConstructionParameters& operator=(const TakeOffConstructionParameters& other);
    /// Exchanges the segment references.
    TakeOffConstructionParameters& operator=(TakeOffConstructionParameters&& other) noexcept;
    ~TakeOffConstructionParameters() override;

    QZ::Owner<QZ::Object> Clone() const override;
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    /// The class of take-offs.
    const QZ::ClassInfo* GetElementClassInfo() const override;

    const ODB::Ref<RoutingSegment>& GetAssociatedSegment() const { return associatedSegment; }
    void SetAssociatedSegment(const ODB::Ref<RoutingSegment>& segment);
    double GetDistanceFromSegmentBegin() const { return distanceFromSegmentBegin; }
    void SetDistanceFromSegmentBegin(double distance) { distanceFromSegmentBegin = distance; }
    double GetRotationAroundMainAxis() const { return rotationAroundMainAxis; }
    void SetRotationAroundMainAxis(double rotation) { rotationAroundMainAxis = rotation; }

    /// The MEP element's parameters; the segment, distance and rotation keep their values. Another main
    /// version is warned of and gives BadParameter (-7003); a frame error is returned unchanged.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    /// The MEP element's parameters only.
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

private:
    ODB::Ref<RoutingSegment> associatedSegment;
    double distanceFromSegmentBegin = 0.0;
    double rotationAroundMainAxis = 0.0;
};

}  // namespace MEPElem
