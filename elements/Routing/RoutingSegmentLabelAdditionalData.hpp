#pragma once

#include "Export.hpp"
#include "Foundation/Types.hpp"
#include "ModelElements/LabelAdditionalData.hpp"
#include "ObjectDatabase/Field.hpp"

namespace MEPElem {

class RigidSegment;

/// What a label on a rigid segment keeps to name it again after the run regenerates its parts: the rigid
/// segment's place among those of its routing segment.
class MEP_API RoutingSegmentLabelAdditionalData : public XQElem::LabelAdditionalData {
public:
    /// The index of the routing segment's generator rigid segment.
    static constexpr UInt32 GeneratorIndex = 0xFFFFFFFF;

    /// "MEPElem::RoutingSegmentLabelAdditionalData".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    static const ODB::InternalField<UInt32, 0> mRoutingSegmentSubelemIndex;

    /// Index 0.
    RoutingSegmentLabelAdditionalData();
    RoutingSegmentLabelAdditionalData(const RoutingSegmentLabelAdditionalData& other);
    /// The index of the rigid segment at its routing segment, or GeneratorIndex for the generator.
    explicit RoutingSegmentLabelAdditionalData(const ODB::ConstRef<RigidSegment>& rigidSegment);
    ~RoutingSegmentLabelAdditionalData() override;

    const QZ::ClassInfo* GetClassInfo() const override { return &dynamicClass; }
    /// Both are segment label data with the same index; false for null and for any other class.
    bool IsEqual(const ODB::ConstRef<XQElem::LabelAdditionalData>& other) const override;

    UInt32 GetSubelemIndex() const;
};

}  // namespace MEPElem
