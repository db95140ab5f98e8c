#pragma once

#include "Export.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"

namespace MEPElem {

/// Where to place one bend: the MEP element's placement (position, direction and width vector) and the
/// angle (radians) that the bend takes on. With both vectors the position is the bend's corner point.
class MEP_API BendConstructionParameters : public MEPElementConstructionParameters {
public:
    /// "MEP::BendConstructionParameters", version 1.0.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// At the origin, without vectors, a right angle.
    BendConstructionParameters();
    BendConstructionParameters(const Geometry::Vector3<double>& position,
                               const Geometry::Vector3<double>& directionVector,
                               const Geometry::Vector3<double>& widthVector, double bendAngle);
    BendConstructionParameters(const BendConstructionParameters& other);
    BendConstructionParameters(BendConstructionParameters&& other) noexcept;
    BendConstructionParameters& operator=(const BendConstructionParameters& other);
    BendConstructionParameters& operator=(BendConstructionParameters&& other) noexcept;
    ~BendConstructionParameters() override;

    QZ::Owner<QZ::Object> Clone() const override;
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    double GetBendAngle() const { return bendAngle; }
    void SetBendAngle(double angle) { bendAngle = angle; }

    /// The placements equal and the angles exactly equal.
    bool operator==(const BendConstructionParameters& other) const;

    /// Another main version gives BadParameter (-7003) and changes nothing; a damaged body gives its first
    /// error and changes nothing either.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    /// The first error of the frame or of the body.
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    /// The body of version 1, inside a frame that the caller opened: the element's parameters, then the
    /// angle. Reading gives the first error and then changes nothing.
    QZ::ErrorCode ReadVersion1(QZ::IChannel& ic);
    QZ::ErrorCode WriteVersion1(QZ::OChannel& oc) const;

private:
    double bendAngle;
};

}  // namespace MEPElem
