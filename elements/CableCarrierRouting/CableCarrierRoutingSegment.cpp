/*
 * Registers the leg of a cable-carrier run, which is sized by width and height and built from
 * rigid segments. Besides the usual template instantiation, type id and tool, it carries a class
 * history that describes earlier stored forms of the class. Two cross-section fields exist only
 * for that history, so they must be constructed before the class registration that runs it.
 */
#include "CableCarrierRouting/CableCarrierRoutingSegment.hpp"

#include "CableCarrierRigidSegment/CableCarrierRigidSegment.hpp"
#include "CableCarrierRigidSegment/CableCarrierRigidSegmentDefault.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "MEPElement/ElementToolRegistrator.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "Routing/DomainRoutingSegmentImpl.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

template class DomainRoutingSegment<CableCarrierRoutingSegment, CableCarrierCrossSectionData,
                                    CableCarrierRigidSegment, CableCarrierRoutingSegmentDefault,
                                    SegmentSizes::WidthAndHeight>;

Int16 CableCarrierRoutingSegment::elemTypeId = 0;
UInt32 CableCarrierRoutingSegment::neig = 0;
UInt32 CableCarrierRoutingSegment::onNeig = 0;

// Both fields are used by MakeClassHistory, which runs while dynamicClass is initialised further
// down, so their definitions must stay above it.
const ODB::InternalField<double, 0> CableCarrierRoutingSegment::mCrossSectionWidth("mCrossSectionWidth", 0.8);
const ODB::InternalField<double, 0> CableCarrierRoutingSegment::mCrossSectionHeight("mCrossSectionHeight",
                                                                                    0.4);

namespace {

// Builds the history in the order in which the class changed: parent ModelElement, width and
// height added, both deleted, then parent RoutingSegment. The result ends with neither field and
// with the present parent, so the order of the steps must not be altered.
ODB::ClassHistory MakeClassHistory() {
    // The class once derived from the model element directly.
    ODB::ClassHistory history = RegisterEmptyClassHistory() + XQElem::ModelElement::dynamicClass;
    AddFieldToClassHistory(history, CableCarrierRoutingSegment::mCrossSectionWidth);
    AddFieldToClassHistory(history, CableCarrierRoutingSegment::mCrossSectionHeight);
    // A field can only be deleted after the step that added it; both steps stay so that data
    // stored in between can still be described.
    DeleteFieldFromClassHistory(history, CableCarrierRoutingSegment::mCrossSectionWidth);
    DeleteFieldFromClassHistory(history, CableCarrierRoutingSegment::mCrossSectionHeight);
    return history + RoutingSegment::dynamicClass;
}

}  // namespace

ODB::DynamicClass CableCarrierRoutingSegment::dynamicClass = BuildRoutingSegmentVariantDynamicClass(
    "MEP:::CableCarrierRoutingSegment", QZ::Guid("{B72932EF-5C4C-42B5-A981-8FB7E3B215E5}"),
    RoutingSegment::dynamicClass, EDB::GetXQElemIDProperty()(&elemTypeId, "idCableCarrierRoutingSegment"),
    EDB::XQElemNeigInfoFuncProperty(&CableCarrierRoutingSegmentNeigInfo::Get,
                                    "CableCarrierRoutingSegmentNeigInfoFunc"),
    ConstructorFunction, EDB::HierarchicalLogicalSubElem, XQUtil::ClassSinceVQ27, {JZ::JZClass},
    MakeClassHistory());

namespace {

// Pairs the element with its settings class, whose class info is defined in another source file.
const ElementToolRegistrator<CableCarrierRoutingSegment> tool(CableCarrierRoutingSegmentDefault::classInfo);

}  // namespace

CableCarrierRoutingSegment::CableCarrierRoutingSegment() = default;
CableCarrierRoutingSegment::CableCarrierRoutingSegment(const CableCarrierRoutingSegment& other) = default;
CableCarrierRoutingSegment::~CableCarrierRoutingSegment() = default;

Int16 GetCableCarrierRoutingSegmentIDElem() {
    return CableCarrierRoutingSegment::GetStaticIDElem();
}

EDB::Tool GetCableCarrierRoutingSegmentTool() {
    return {CableCarrierRoutingSegment::elemTypeId, 0};
}

}  // namespace MEPElem
