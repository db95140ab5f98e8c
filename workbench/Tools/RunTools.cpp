/*
 * Prepares run settings, turns a sketch into a run and lists the parts generated for it. The
 * routing domain stored in the settings steers the work: it selects the stock parts and the tee
 * tool during set-up, and the run class during drawing. Drawing has a fixed order, in which the
 * run is created, its segments are adjusted and the parts are generated last. The listing only
 * reads what that generation left on the nodes and segments. Set-up also writes to the tee tool's
 * current settings, which are shared through the tool registry and not owned by the run's
 * settings.
 */
#include "Tools/RunTools.hpp"

#include "Bend/Bend.hpp"
#include "Bend/BendDefault.hpp"
#include "CableCarrierRouting/CableCarrierRoutingElement.hpp"
#include "CableCarrierRouting/CableCarrierRoutingElementConstructionParameters.hpp"
#include "CableCarrierTee/CableCarrierTee.hpp"
#include "Connector/ConnectionType.hpp"
#include "DuctRouting/DuctRoutingElement.hpp"
#include "DuctRouting/DuctRoutingElementConstructionParameters.hpp"
#include "DuctTee/DuctTee.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "ElementSets/ElemSet.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "PipeRouting/PipeRoutingElement.hpp"
#include "PipeRouting/PipeRoutingElementConstructionParameters.hpp"
#include "PipeTee/PipeTee.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "RigidSegment/RigidSegmentDefault.hpp"
#include "RouteGenerator/Routing.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementDefault.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingNodeDefault.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSegmentDefault.hpp"
#include "Tools/ElementTools.hpp"
#include "Transition/Transition.hpp"
#include "Transition/TransitionDefault.hpp"

namespace Workbench {

namespace {

/// The stock parts and connector class of one routing domain.
struct DomainParts {
    StockPart straight;
    StockPart bend;
    StockPart transition;
    MEPElem::ConnectorClass connectorClass;
    StockPart tee;
    /// The tool whose current settings tee forming makes the domain's tees from.
    EDB::Tool (*teeTool)();
};

// Gives an empty result for None and for a number that matches no domain. The caller casts a plain
// value to the enum, so both cases can arrive here.
QZ::Optional<DomainParts> PartsOfDomain(XQAttr::MEPDomain domain) {
    using MEPElem::ConnectorClass;
    switch (domain) {
        case XQAttr::MEPDomain::Duct:
            return DomainParts{StockPart::DuctStraight, StockPart::DuctBend, StockPart::DuctTransition,
                               ConnectorClass::Duct,    StockPart::DuctTee,  &MEPElem::GetDuctTeeTool};
        case XQAttr::MEPDomain::Pipe:
            return DomainParts{StockPart::PipeStraight, StockPart::PipeBend, StockPart::PipeTransition,
                               ConnectorClass::Pipe,    StockPart::PipeTee,  &MEPElem::GetPipeTeeTool};
        case XQAttr::MEPDomain::CableCarrier:
            return DomainParts{StockPart::CableCarrierStraight,   StockPart::CableCarrierBend,
                               StockPart::CableCarrierTransition, ConnectorClass::CableCarrier,
                               StockPart::CableCarrierTee,        &MEPElem::GetCableCarrierTeeTool};
        case XQAttr::MEPDomain::None: break;
    }
    return std::nullopt;
}

template <class Run, class Parameters>
ODB::Ref<MEPElem::RoutingElement> CreateRun(const RunSketch& sketch,
                                            const MEPElem::RoutingElementDefault& settings,
                                            EDB::Project& project) {
    // Sections are collected in leg order, one for each leg, so section 0 belongs to the stretch
    // between points 0 and 1. Anchors and offsets are not passed on here; DrawRun sets them on the
    // finished segments.
    MEPElem::RoutingElementConstructionParameters::CrossSections sections;
    for (const RunLeg& leg : sketch.legs) {
        sections.push_back(leg.section);
    }
    const Parameters parameters(sketch.points, sections, std::nullopt, std::nullopt, {});
    return Run::Create(parameters, settings, project.GetMainElemSet(), project.GetFloorStructure(),
                       ODB::NullId);
}

}  // namespace

QZ::ErrorCode SetUpRunSettings(MEPElem::RoutingElementDefault& settings, const LM::LibrarySet& set) {
    const QZ::Optional<DomainParts> parts =
        PartsOfDomain(static_cast<XQAttr::MEPDomain>(settings.GetMEPDomain()));
    if (!parts) {
        return QZ::ErrorCode::BadParameter;
    }
    MEPElem::RoutingSegmentDefault& segment = settings.GetRoutingSegmentDefault();
    MEPElem::RoutingNodeDefault& node = settings.GetRoutingNodeDefault();
    // The three nested settings have different classes, so the first pair names the base pointer
    // type and the others convert to it. The first error ends the loop: if the bend part is
    // missing, the straight settings already have their new part and the transition settings are
    // untouched.
    for (const auto& [nested, part] : {std::pair<MEPElem::MEPElementDefault*, StockPart>{
                                           &segment.GetRigidSegmentDefault(), parts->straight},
                                       {&node.GetBendDefault(), parts->bend},
                                       {&node.GetTransitionDefault(), parts->transition}}) {
        if (const QZ::ErrorCode error = SetUpToolSettings(*nested, part, set); error != QZ::NoError) {
            return error;
        }
    }
    // The first type with a matching connector class wins, so the catalogue's order decides. If
    // none matches, the segment settings keep the connection type they had, and this is not an
    // error.
    for (const MEPElem::ConnectionType& type : MEPElem::ConnectionType::GetAvailableConnectionTypes()) {
        if (type.GetConnectorClass() == parts->connectorClass) {
            segment.SetConnectionType(type);
            break;
        }
    }
    // A run's branches are made with the current settings of its domain's tee tool.
    auto* tee =
        dynamic_cast<MEPElem::MEPElementDefault*>(EDB::ToolRegistry::GetCurrentDefault(parts->teeTool()));
    // The cast gives null both when the tool has no current settings and when they are of a class
    // that is not an MEP element default. The run's own settings have been filled by this time.
    if (tee == nullptr) {
        return QZ::ErrorCode::BadParameter;
    }
    return SetUpToolSettings(*tee, parts->tee, set);
}

ODB::Ref<MEPElem::RoutingElement> DrawRun(const MEPElem::RoutingElementDefault& settings,
                                          const RunSketch& sketch, EDB::Project& project) {
    // A sketch with 4 points needs exactly 3 legs, since 3 + 1 = 4; both 2 and 4 legs are refused.
    // An empty list of points passes this check.
    if (!sketch.points.empty() && sketch.legs.size() + 1 != sketch.points.size()) {
        return {};
    }
    ODB::Ref<MEPElem::RoutingElement> run;
    switch (static_cast<XQAttr::MEPDomain>(settings.GetMEPDomain())) {
        case XQAttr::MEPDomain::Duct:
            run = CreateRun<MEPElem::DuctRoutingElement, MEPElem::DuctRoutingElementConstructionParameters>(
                sketch, settings, project);
            break;
        case XQAttr::MEPDomain::Pipe:
            run = CreateRun<MEPElem::PipeRoutingElement, MEPElem::PipeRoutingElementConstructionParameters>(
                sketch, settings, project);
            break;
        case XQAttr::MEPDomain::CableCarrier:
            run = CreateRun<MEPElem::CableCarrierRoutingElement,
                            MEPElem::CableCarrierRoutingElementConstructionParameters>(sketch, settings,
                                                                                       project);
            break;
        case XQAttr::MEPDomain::None: break;
    }
    // Reached with null both when creation failed and when the domain matched no case above.
    if (run.IsNull()) {
        return run;
    }
    // Leg i goes to segment i. This has to come before RefreshRun, so that the parts are generated
    // with the anchors and offsets already in place.
    for (UInt32 index = 0; index < sketch.legs.size(); ++index) {
        const ODB::Ref<MEPElem::RoutingSegment> segment = MEPElem::RoutingElement::GetSegment(run, index);
        const RunLeg& leg = sketch.legs[index];
        segment->SetAnchor(leg.anchor);
        segment->SetReferenceOffsetX(leg.offset.x);
        segment->SetReferenceOffsetY(leg.offset.y);
    }
    RefreshRun(run);
    return run;
}

void RefreshRun(const ODB::Ref<MEPElem::RoutingElement>& run) {
    MEPElem::RouteGeneration::UpdateRoutingElement(run);
}

QZ::Array<ODB::ConstRef<MEPElem::MEPElement>> PartsAlong(const ODB::ConstRef<MEPElem::RoutingElement>& run) {
    QZ::Array<ODB::ConstRef<MEPElem::MEPElement>> parts;
    const UInt32 nodeCount = run->GetNodeCount();
    // Walks node by node and adds the segment that follows each one. A run of 3 nodes with a bend
    // at the middle one and nothing at its ends gives straight, bend, straight.
    for (UInt32 index = 0; index < nodeCount; ++index) {
        const ODB::ConstRef<MEPElem::RoutingNode> node = MEPElem::RoutingElement::GetNode(run, index);
        const ODB::ConstRefList<MEPElem::Bend> bends = MEPElem::RoutingNode::GetBends(node);
        const ODB::ConstRefList<MEPElem::Transition> transitions = MEPElem::RoutingNode::GetTransitions(node);
        // Take a node between a 400 wide and a 300 wide leg that has both parts. With the flag
        // set, the bend is 300 wide, so the transition must come before it; otherwise the bend is
        // 400 wide and the transition follows. Without a bend the flag does not matter, and the
        // transition takes the first branch.
        const bool transitionFirst = node->ShouldUseNextCrossSectionDataForNode() || bends.empty();
        if (transitionFirst && !transitions.empty()) {
            parts.push_back(transitions.front());
        }
        if (!bends.empty()) {
            parts.push_back(bends.front());
        }
        // Excludes the earlier transition branch, so a node's transition is listed at most once.
        if (!transitionFirst && !transitions.empty()) {
            parts.push_back(transitions.front());
        }
        // There is one segment fewer than nodes: with 3 nodes, segments 0 and 1 exist, and the
        // last node must not ask for segment 2.
        if (index + 1 < nodeCount) {
            const ODB::ConstRef<MEPElem::RoutingSegment> segment =
                MEPElem::RoutingElement::GetSegment(run, index);
            const ODB::ConstRefList<MEPElem::RigidSegment> straights =
                MEPElem::RoutingSegment::GetRigidSegments(segment);
            // Only the first straight of a segment is listed, however many it holds. A segment
            // without one adds nothing, so neighbours in the result need not have a straight
            // between them.
            if (!straights.empty()) {
                parts.push_back(straights.front());
            }
        }
    }
    return parts;
}

}  // namespace Workbench
