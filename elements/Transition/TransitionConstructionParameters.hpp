#pragma once

#include "Export.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"

namespace MEPElem {

/// What route generation hands to the creation or update of a transition: the placement of its begin side
/// and the offsets of its end centre against its begin centre, in the width (Y) and height (Z) directions of
/// the begin side, in metres. A transient value that the caller owns.
class MEP_API TransitionConstructionParameters : public MEPElementConstructionParameters {
public:
    /// "MEP::TransitionConstructionParameters", version 1.0.
    static QZ::ClassInfo classInfo;
    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    /// At the origin, without vectors, both offsets 0.
    TransitionConstructionParameters();
    TransitionConstructionParameters(const Geometry::Vector3<double>& position,
                                     const Geometry::Vector3<double>& directionVector,
                                     const Geometry::Vector3<double>& widthVector, double offsetY,
                                     double offsetZ);
    TransitionConstructionParameters(const TransitionConstructionParameters& other);
    TransitionConstructionParameters(TransitionConstructionParameters&& other) noexcept;
    TransitionConstructionParameters& operator=(const TransitionConstructionParameters& other);
    TransitionConstructionParameters& operator=(TransitionConstructionParameters&& other) noexcept;
    ~TransitionConstructionParameters() override;

    QZ::Owner<QZ::Object> Clone() const override;
    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    double GetOffsetY() const { return offsetY; }
    double GetOffsetZ() const { return offsetZ; }

    /// The base's equality and exactly equal offsets.
    bool operator==(const TransitionConstructionParameters& other) const;

    /// Another main version fails with BadParameter (-7003) and changes nothing; a damaged record gives its
    /// first error and changes nothing.
    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;

private:
    static QZ::Owner<QZ::Object> ConstructorFunction();

    double offsetY = 0.0;
    double offsetZ = 0.0;
};

}  // namespace MEPElem
