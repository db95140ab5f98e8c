#include "PipeRouting/PipeRoutingSegment.hpp"

#include "ElementDatabase/ClassProperties.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/Markers.hpp"
#include "PipeRigidSegment/PipeRigidSegment.hpp"
#include "PipeRigidSegment/PipeRigidSegmentDefault.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/DomainRoutingSegmentImpl.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

template class DomainRoutingSegment<PipeRoutingSegment, PipeCrossSectionData, PipeRigidSegment,
                                    PipeRoutingSegmentDefault, SegmentSizes::Diameter>;

Int16 PipeRoutingSegment::elemTypeId = 0;
UInt32 PipeRoutingSegment::neig = 0;
UInt32 PipeRoutingSegment::onNeig = 0;

const ODB::InternalField<double, 0> PipeRoutingSegment::mCrossSectionDiameter("mCrossSectionDiameter", 0.025);

namespace {

ODB::ClassHistory MakeClassHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory();
    AddFieldToClassHistory(history, PipeRoutingSegment::mCrossSectionDiameter);
    DeleteFieldFromClassHistory(history, PipeRoutingSegment::mCrossSectionDiameter);
    return history;
}

}  // namespace

ODB::DynamicClass PipeRoutingSegment::dynamicClass = BuildRoutingSegmentVariantDynamicClass(
    "MEP:::PipeRoutingSegment", QZ::Guid("{8D353619-A334-4540-8D5F-12AF3987BB76}"),
    RoutingSegment::dynamicClass, EDB::GetXQElemIDProperty()(&elemTypeId, "idPipeRoutingSegment"),
    EDB::XQElemNeigInfoFuncProperty(&PipeRoutingSegmentNeigInfo::Get, "pipeRoutingSegmentNeigInfoFunc"),
    ConstructorFunction, EDB::HierarchicalLogicalSubElem, XQUtil::ClassSinceVQ27, {JZ::JZClass},
    MakeClassHistory());

namespace {

const ElementToolRegistrator<PipeRoutingSegment> tool(PipeRoutingSegmentDefault::classInfo);

}  // namespace

PipeRoutingSegment::PipeRoutingSegment() = default;
PipeRoutingSegment::PipeRoutingSegment(const PipeRoutingSegment& other) = default;
PipeRoutingSegment::~PipeRoutingSegment() = default;

Int16 GetPipeRoutingSegmentIDElem() {
    return PipeRoutingSegment::GetStaticIDElem();
}

EDB::Tool GetPipeRoutingSegmentTool() {
    return {PipeRoutingSegment::elemTypeId, 0};
}

}  // namespace MEPElem
