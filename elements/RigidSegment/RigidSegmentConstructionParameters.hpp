#pragma once

#include "Export.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"

namespace MEPElem {

/// Where route generation puts one straight piece: start point, direction and width vectors, and length.
/// A transient value owned by the caller.
class MEP_API RigidSegmentConstructionParameters : public MEPElementConstructionParameters {
public:
    /// "MEP::RigidSegmentConstructionParameters", version 1.0.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }
    /// A new default-constructed object; null when it cannot be made.
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// At the origin, no vectors, length 1.0.
    RigidSegmentConstructionParameters();
    /// Length in metres.
    RigidSegmentConstructionParameters(const Geometry::Vector3<double>& start,
                                       const Geometry::Vector3<double>& directionVector,
                                       const Geometry::Vector3<double>& widthVector, double length);
    RigidSegmentConstructionParameters(const RigidSegmentConstructionParameters& other);
    RigidSegmentConstructionParameters(RigidSegmentConstructionParameters&& other) noexcept;
    RigidSegmentConstructionParameters& operator=(const RigidSegmentConstructionParameters& other);
    RigidSegmentConstructionParameters& operator=(RigidSegmentConstructionParameters&& other) noexcept;
    ~RigidSegmentConstructionParameters() override;

    QZ::Owner<QZ::Object> Clone() const override;
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }
    /// The class of rigid segments.
    const QZ::ClassInfo* GetElementClassInfo() const override;

    double GetLength() const { return length; }

    /// The base's comparison, then the lengths exactly.
    bool operator==(const RigidSegmentConstructionParameters& other) const;

    /// The base's record, then the length. Another version fails with BadParameter (-7003); a failed or
    /// short record answers its first error. On any failure the object is left as it was.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    /// Answers the first error of the frame, the base's record or the length.
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

private:
    double length = 1.0;
};

}  // namespace MEPElem
