/*
 * Supplies the cross section object that an end port of a rigid segment holds in order to follow
 * its routing segment. Construction does the work: it asks the routing segment for its cross
 * section data and connects this object to it as the follower. After that the associative base
 * carries the behaviour, and this code adds only the class identity, the factory and the copy.
 */
#include "RigidSegment/AssociativeRigidSegmentCrossSectionData.hpp"

#include "ModelElements/Markers.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/RoutingSegment.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

// The history is the empty step plus the base's, because the class stores no field of its own. A
// field added here would need its own history step, as RigidSegment does for mLength.
ODB::DynamicClass AssociativeRigidSegmentCrossSectionData::dynamicClass = BuildClientOnlyDynamicClass(
    "MEPElem::AssociativeRigidSegmentCrossSectionData", QZ::Guid("{A66BF2DD-B6E9-4618-B2CA-90C971472446}"),
    XQUtil::ClassSinceVQ27, AssociativeCrossSectionData::dynamicClass,
    &AssociativeRigidSegmentCrossSectionData::ConstructorFunction, JZ::ClientOnlyClass,
    RegisterEmptyClassHistory() + AssociativeCrossSectionData::dynamicClass);

QZ::Owner<QZ::Object> AssociativeRigidSegmentCrossSectionData::ConstructorFunction() {
    return QZ::Construct<AssociativeRigidSegmentCrossSectionData>();
}

AssociativeRigidSegmentCrossSectionData::AssociativeRigidSegmentCrossSectionData()
    : AssociativeCrossSectionData(&dynamicClass) {}

// Casts constness away and delegates, so both forms link in the same way; nothing here writes to
// the segment.
AssociativeRigidSegmentCrossSectionData::AssociativeRigidSegmentCrossSectionData(
    const ODB::ConstRef<RoutingSegment>& routingSegment)
    : AssociativeRigidSegmentCrossSectionData(ODB::ConstCast(routingSegment)) {}

AssociativeRigidSegmentCrossSectionData::AssociativeRigidSegmentCrossSectionData(
    const ODB::Ref<RoutingSegment>& routingSegment)
    : AssociativeCrossSectionData(&dynamicClass) {
    // A null segment and a segment without a cross section both end as a null source, and the
    // object then stays unlinked.
    const ODB::Ref<MEPCrossSectionData> source = routingSegment.IsNull()
                                                     ? ODB::Ref<MEPCrossSectionData>()
                                                     : RoutingSegment::GetCrossSectionData(routingSegment);
    if (!source.IsNull()) {
        // The follower comes first and the source second.
        ConnectCrossSection(ODB::Ref<AssociativeCrossSectionData>(this), source);
    }
}

AssociativeRigidSegmentCrossSectionData::AssociativeRigidSegmentCrossSectionData(
    const AssociativeRigidSegmentCrossSectionData& other) = default;
AssociativeRigidSegmentCrossSectionData& AssociativeRigidSegmentCrossSectionData::operator=(
    const AssociativeRigidSegmentCrossSectionData& other) = default;
AssociativeRigidSegmentCrossSectionData::~AssociativeRigidSegmentCrossSectionData() = default;

QZ::Owner<QZ::Object> AssociativeRigidSegmentCrossSectionData::Clone() const {
    return std::make_unique<AssociativeRigidSegmentCrossSectionData>(*this);
}

}  // namespace MEPElem
