/*
 * Stores, as one object-database field, which rigid segment of a routing segment a label belongs
 * to. The constructor taking a rigid segment works out the index and writes it; GetSubelemIndex
 * reads it back, and IsEqual compares through that getter.
 */
#include "Routing/RoutingSegmentLabelAdditionalData.hpp"

#include "ModelElements/Markers.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingSegment.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

ODB::ClassHistory BuildHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory() + XQElem::LabelAdditionalData::dynamicClass;
    AddFieldToClassHistory(history, RoutingSegmentLabelAdditionalData::mRoutingSegmentSubelemIndex);
    return history;
}

}  // namespace

// Keep this above dynamicClass: statics in one source file are initialised in order of definition,
// and BuildHistory uses this field while dynamicClass is being constructed.
const ODB::InternalField<UInt32, 0> RoutingSegmentLabelAdditionalData::mRoutingSegmentSubelemIndex(
    "mRoutingSegmentSubelemIndex", 0u);

ODB::DynamicClass RoutingSegmentLabelAdditionalData::dynamicClass(
    "MEPElem::RoutingSegmentLabelAdditionalData",
    {QZ::Guid("{38c7137d-5396-4a54-beb4-eb76aa5b34f7}"),
     // The history names the base too; the property makes the class compatible with it.
     &XQElem::LabelAdditionalData::dynamicClass,
     QZ::Constructor{RoutingSegmentLabelAdditionalData::ConstructorFunction}, JZ::JZClass,
     XQUtil::ClassSinceVQ28, BuildHistory()});

QZ::Owner<QZ::Object> RoutingSegmentLabelAdditionalData::ConstructorFunction() {
    return QZ::Construct<RoutingSegmentLabelAdditionalData>();
}

RoutingSegmentLabelAdditionalData::RoutingSegmentLabelAdditionalData() : LabelAdditionalData(&dynamicClass) {}

RoutingSegmentLabelAdditionalData::RoutingSegmentLabelAdditionalData(
    const RoutingSegmentLabelAdditionalData& other) = default;

RoutingSegmentLabelAdditionalData::RoutingSegmentLabelAdditionalData(
    const ODB::ConstRef<RigidSegment>& rigidSegment)
    : RoutingSegmentLabelAdditionalData() {
    // The generator is tested first, so it is stored as 0xFFFFFFFF and GetRigidSegmentIndex is
    // called for the other parts only.
    SetField(mRoutingSegmentSubelemIndex, RoutingSegment::IsGeneratorElem(rigidSegment)
                                              ? GeneratorIndex
                                              : RoutingSegment::GetRigidSegmentIndex(rigidSegment));
}

RoutingSegmentLabelAdditionalData::~RoutingSegmentLabelAdditionalData() = default;

bool RoutingSegmentLabelAdditionalData::IsEqual(
    const ODB::ConstRef<XQElem::LabelAdditionalData>& other) const {
    // A null pointer stays null through dynamic_cast, so the check below covers it before the
    // index is read. Only the index counts: parts with index 2 in two different routing segments
    // compare equal.
    const auto* data = dynamic_cast<const RoutingSegmentLabelAdditionalData*>(other.Get());
    return data != nullptr && data->GetSubelemIndex() == GetSubelemIndex();
}

UInt32 RoutingSegmentLabelAdditionalData::GetSubelemIndex() const {
    return GetField(mRoutingSegmentSubelemIndex);
}

}  // namespace MEPElem
