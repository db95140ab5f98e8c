#pragma once

#include "Export.hpp"
#include "Port/MEPPortData.hpp"

namespace MEPElem {

class RoutingSegment;

/// The cross section of an end port of a rigid segment: it follows the cross section of the routing segment
/// that owns the piece, so a change of the leg's size shows at once through the piece's ports. Client-only;
/// it adds no value to the associative base.
class MEP_API AssociativeRigidSegmentCrossSectionData : public AssociativeCrossSectionData {
public:
    /// "MEPElem::AssociativeRigidSegmentCrossSectionData".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }
    static QZ::Owner<QZ::Object> ConstructorFunction();

    /// Follows nothing yet.
    AssociativeRigidSegmentCrossSectionData();
    /// Follows the routing segment's cross section; follows nothing when the segment has none. Legal on the
    /// stack: route generation makes short-lived ones to read a leg's size.
    explicit AssociativeRigidSegmentCrossSectionData(const ODB::Ref<RoutingSegment>& routingSegment);
    /// The same from a read-only reference, for the short-lived ones that only read the leg's size.
    explicit AssociativeRigidSegmentCrossSectionData(const ODB::ConstRef<RoutingSegment>& routingSegment);
    AssociativeRigidSegmentCrossSectionData(const AssociativeRigidSegmentCrossSectionData& other);
    AssociativeRigidSegmentCrossSectionData& operator=(const AssociativeRigidSegmentCrossSectionData& other);
    ~AssociativeRigidSegmentCrossSectionData() override;

    /// A copy without the link to the source.
    QZ::Owner<QZ::Object> Clone() const override;
};

}  // namespace MEPElem
