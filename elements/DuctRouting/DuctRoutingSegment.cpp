#include "DuctRouting/DuctRoutingSegment.hpp"

#include "DuctRigidSegment/DuctRigidSegment.hpp"
#include "DuctRigidSegment/DuctRigidSegmentDefault.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/DomainRoutingSegmentImpl.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

template class DomainRoutingSegment<DuctRoutingSegment, DuctCrossSectionData, DuctRigidSegment,
                                    DuctRoutingSegmentDefault, SegmentSizes::WidthHeightAndShape>;

Int16 DuctRoutingSegment::elemTypeId = 0;
UInt32 DuctRoutingSegment::neig = 0;
UInt32 DuctRoutingSegment::onNeig = 0;

const ODB::InternalField<double, 0> DuctRoutingSegment::mCrossSectionWidth("mCrossSectionWidth", 0.8);
const ODB::InternalField<double, 0> DuctRoutingSegment::mCrossSectionHeight("mCrossSectionHeight", 0.5);
const ODB::InternalField<ConnectorShape, 0> DuctRoutingSegment::mCrossSectionShape(
    "mCrossSectionShape", ConnectorShape::Rectangular);

namespace {

ODB::ClassHistory MakeClassHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory();
    AddFieldToClassHistory(history, DuctRoutingSegment::mCrossSectionWidth);
    AddFieldToClassHistory(history, DuctRoutingSegment::mCrossSectionHeight);
    AddFieldToClassHistory(history, DuctRoutingSegment::mCrossSectionShape);
    DeleteFieldFromClassHistory(history, DuctRoutingSegment::mCrossSectionWidth);
    DeleteFieldFromClassHistory(history, DuctRoutingSegment::mCrossSectionHeight);
    DeleteFieldFromClassHistory(history, DuctRoutingSegment::mCrossSectionShape);
    return history;
}

}  // namespace

ODB::DynamicClass DuctRoutingSegment::dynamicClass = BuildRoutingSegmentVariantDynamicClass(
    "MEP:::DuctRoutingSegment", QZ::Guid("{CD2FCA27-AD2F-4518-BA23-1EFC7055536A}"),
    RoutingSegment::dynamicClass, EDB::GetXQElemIDProperty()(&elemTypeId, "idDuctRoutingSegment"),
    EDB::XQElemNeigInfoFuncProperty(&DuctRoutingSegmentNeigInfo::Get, "ductRoutingSegmentNeigInfoFunc"),
    ConstructorFunction, EDB::HierarchicalLogicalSubElem, XQUtil::ClassSinceVQ27, {JZ::JZClass},
    MakeClassHistory());

namespace {

const ElementToolRegistrator<DuctRoutingSegment> tool(DuctRoutingSegmentDefault::classInfo);

}  // namespace

DuctRoutingSegment::DuctRoutingSegment() = default;
DuctRoutingSegment::DuctRoutingSegment(const DuctRoutingSegment& other) = default;
DuctRoutingSegment::~DuctRoutingSegment() = default;

Int16 GetDuctRoutingSegmentIDElem() {
    return DuctRoutingSegment::GetStaticIDElem();
}

EDB::Tool GetDuctRoutingSegmentTool() {
    return {DuctRoutingSegment::elemTypeId, 0};
}

}  // namespace MEPElem
