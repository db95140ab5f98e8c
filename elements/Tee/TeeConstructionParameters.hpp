#pragma once

#include "Export.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"

namespace MEPElem {

/// Where to place one tee: the MEP element's placement (position, direction and width vector), the branch
/// angle (radians) and whether the position is forced to the tee's centre. The tee applies the placement
/// only; the angle and the flag are carried for callers that read them back.
class MEP_API TeeConstructionParameters : public MEPElementConstructionParameters {
public:
    /// "MEP::TeeConstructionParameters", version 1.0.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// At the origin, without vectors, a right angle, not forced to the centre.
    TeeConstructionParameters();
    TeeConstructionParameters(const Geometry::Vector3<double>& position,
                              const Geometry::Vector3<double>& directionVector,
                              const Geometry::Vector3<double>& widthVector, double branchAngle);
    TeeConstructionParameters(const Geometry::Vector3<double>& position,
                              const Geometry::Vector3<double>& directionVector,
                              const Geometry::Vector3<double>& widthVector, double branchAngle,
                              bool positionForcedToCenter);
    TeeConstructionParameters(const TeeConstructionParameters& other);
    TeeConstructionParameters(TeeConstructionParameters&& other) noexcept;
    TeeConstructionParameters& operator=(const TeeConstructionParameters& other);
    TeeConstructionParameters& operator=(TeeConstructionParameters&& other) noexcept;
    ~TeeConstructionParameters() override;

    QZ::Owner<QZ::Object> Clone() const override;
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    double GetBranchAngle() const { return branchAngle; }
    bool IsPositionForcedToCenter() const { return positionForcedToCenter; }

    /// The placements equal, the flags equal and the angles exactly equal.
    bool operator==(const TeeConstructionParameters& other) const;

    /// The element's parameters, the flag and the angle. Another main version gives BadParameter (-7003);
    /// a damaged record gives its first error. Either way the parameters stay as they were.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    /// The first error of the frame or of the record; BadParameter for another main version.
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

private:
    bool positionForcedToCenter;
    double branchAngle;
};

}  // namespace MEPElem
