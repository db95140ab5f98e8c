/*
 * Places a tee where three runs meet, connects it to them and takes a split back when the tee
 * cannot be made. Both ways of joining a run end to another run, at a segment and at an inner
 * node, split the main run first and then end in FormTeeAtSplit. That calls
 * CreateTeeAtRoutingElements, which computes the parameters, creates the element and attaches its
 * ports. The record of the three runs and their common position is passed through all steps, and
 * it has to be built after the split, when the split-off run exists.
 */
#include "RouteGenerator/TeeForming.hpp"

#include <numbers>

#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Foundation/Report.hpp"
#include "Kernel/KernelInterface.hpp"
#include "ModelElements/ModelElementCreatorExtension.hpp"
#include "Port/MEPPort.hpp"
#include "RouteGenerator/RefLineAdapter.hpp"
#include "RouteGenerator/RouteTolerances.hpp"
#include "RouteGenerator/RoutingElementsAroundTee.hpp"
#include "RouteGenerator/RoutingNodeConnection.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Tee/Tee.hpp"
#include "Tee/TeeConstructionParameters.hpp"

namespace MEPElem::RouteGeneration {

using Vector = Geometry::Vector3<double>;

namespace {

constexpr double RightAngle = std::numbers::pi / 2.0;

// Port indices on the tee. The enum is unscoped so that its values convert to the index that
// GetPort takes.
enum TeePort : UInt32 {
    FirstMainPort = 0,
    SecondMainPort = 1,
    BranchPort = 2,
};

/// The node of the run at the record's position, and the node at the other end of that run's end segment.
struct EndAtTee {
    ODB::ConstRef<RoutingNode> atTee;
    ODB::ConstRef<RoutingNode> far;
};

EndAtTee GetEndAtTee(const ODB::ConstRef<RoutingElement>& run, const ODB::ConstRef<RoutingSegment>& segment,
                     const Vector& position) {
    const ODB::ConstRef<RoutingNode> atTee = GetEndNodeAtPosition(run, position);
    return {atTee, RoutingElement::GetOppositeNodeOnSegment(atTee, segment)};
}

/// Links the port to the node, first letting go of whatever run end the port held.
void ConnectPortToNode(const ODB::Ref<MEPPort>& port, const ODB::Ref<RoutingNode>& node) {
    if (!port || !node) {
        return;
    }
    // A port that already holds this node is not disconnected first; only another connection, or
    // none, leads to the disconnect call.
    if (RoutingElement::GetConnectedNodeAtPort(port) != node) {
        RoutingElement::DisconnectConnectedPort(port);
    }
    RoutingElement::ConnectEndNodeToPort(node, port);
}

/// Merges the split-off run back; a node that the split added on a leg goes again.
void UndoSplit(const ODB::Ref<RoutingElement>& main, const ODB::Ref<RoutingElement>& splitOff,
               const Vector& position, bool splitNodeAdded) {
    // A merge that fails ends the undo, as there is then no rejoined run to look through. A node
    // that was there before the split has to stay, because it belongs to the run's own shape.
    if (main->MergeWith(splitOff) != 0 || !splitNodeAdded) {
        return;
    }
    for (const ODB::Ref<RoutingNode>& node : RoutingElement::GetNodes(main)) {
        // The squared distance is compared with a squared tolerance, which saves the root. End
        // nodes are passed over, so the node found has a next node to be merged with.
        if (!node->IsEndNode() && (node->GetPosition() - position).GetLengthSqr() < ZeroLengthSqrTolerance) {
            main->MergeNodes(RoutingNode::GetNextNode(node), node);
            // Merging changes the run's nodes, so the loop stops here and does not go on over the
            // list fetched before.
            return;
        }
    }
}

}  // namespace

TeeConstructionParameters CalculateTeeConstructionParameters(const RoutingElementsAroundTee& record) {
    const ODB::ConstRef<RoutingSegment> firstMainSegment = record.GetFirstMainSegment();
    const ODB::ConstRef<RoutingSegment> branchSegment = record.GetBranchSegment();
    // The second main segment is not used in the calculation below, but without it there is no
    // through run for a tee.
    if (!firstMainSegment || !record.GetSecondMainSegment() || !branchSegment) {
        return {};
    }
    const EndAtTee main = GetEndAtTee(record.GetFirstMain(), firstMainSegment, record.GetPosition());
    const EndAtTee branch = GetEndAtTee(record.GetBranch(), branchSegment, record.GetPosition());
    // Points from the far node to the tee, that is, along the first main in the direction of
    // arrival.
    const Vector direction = main.atTee->GetPosition() - main.far->GetPosition();
    const Vector width = RouteCalculation::CalculateBendWidthVector(main.atTee->GetPosition(), direction,
                                                                    branch.far->GetPosition());
    double angle = GetAngleBetweenSegments(firstMainSegment, branchSegment);
    // An obtuse angle is mirrored at the right angle: 120 degrees is 30 over 90 and becomes 60. An
    // angle that exceeds 90 degrees by no more than the tolerance is kept as it is.
    if (angle - RightAngle > Geometry::DefaultAngleTolerance) {
        angle = RightAngle - (angle - RightAngle);
    }
    return {record.GetPosition(), direction, width, angle, true};
}

void AttachTeeToRoutingElements(const RoutingElementsAroundTee& record, const ODB::Ref<Tee>& tee) {
    if (!record.IsValid() || !tee) {
        return;
    }
    const Vector& position = record.GetPosition();
    // The record holds const references, while connecting a port needs a node that can be changed,
    // hence the cast.
    const auto nodeOf = [&position](const ODB::ConstRef<RoutingElement>& run) {
        return GetEndNodeAtPosition(ODB::ConstCast(run), position);
    };
    ConnectPortToNode(tee->GetPort(FirstMainPort), nodeOf(record.GetFirstMain()));
    ConnectPortToNode(tee->GetPort(SecondMainPort), nodeOf(record.GetSecondMain()));
    ConnectPortToNode(tee->GetPort(BranchPort), nodeOf(record.GetBranch()));
    // The updates follow the three connections because they work from what the ports are connected
    // to.
    Tee::UpdateAssociativePorts(tee);
    MEPElement::UpdateDerivedDataInSymb(tee);
}

ODB::Ref<Tee> CreateTeeAtRoutingElements(const RoutingElementsAroundTee& record) {
    if (!record.IsValid()) {
        return nullptr;
    }
    const ODB::Ref<RoutingElement> branch = ODB::ConstCast(record.GetBranch());
    // The branch run, not the main run, decides the class of the tee, and below also its floor
    // structure, story, layer and visibility.
    const QZ::ClassInfo* teeClass = branch->GetBranchElemClassInfo();
    const XQElem::ModelElementCreatorExtension* creator =
        XQElem::ModelElementCreatorExtension::Find(teeClass);
    const EDB::DefaultElem* settings =
        DeprecatedDontUse::GetInterface()->GetCurrentDefault(EDB::Deprecated::GetIDElem(teeClass));
    // Both lookups are tested before anything is created, so this way out leaves no element
    // behind.
    if (creator == nullptr || settings == nullptr) {
        return nullptr;
    }
    const ODB::Ref<XQES::ElemSet> elemSet = XQES::ElemSet::GetConnectedElemSet(branch);
    const ODB::Ref<EDB::GeneralElem> created =
        creator->Create(CalculateTeeConstructionParameters(record), *settings, branch->GetFloorStructure(),
                        elemSet.GetPointer(), ODB::NullId);
    ODB::Ref<Tee> tee = AsTeeRef(created);
    // The creator returns a general element. One that is no tee is deleted again, so that a failed
    // creation leaves nothing in the model.
    if (!tee) {
        created.Delete();
        return nullptr;
    }
    AttachTeeToRoutingElements(record, tee);
    tee->TrHomeStory(false, branch->GetFloorNumberInConnectedFloorStructure(), false);
    tee->SetLayer(branch->GetGeneralElemLayer());
    tee->SetOnStoryVisibility(branch->GetOnStoryVisibility());
    tee->SetAutoOnStoryVisibility(branch->GetAutoOnStoryVisibility());
    return tee;
}

ConnectResult FormTeeAtSplit(const RoutingElementsAroundTee& record, const ODB::Ref<RoutingElement>& main,
                             const ODB::Ref<RoutingElement>& splitOff, bool splitNodeAdded) {
    // Has to come first: both the undo and the returned id need the split-off run.
    if (!splitOff) {
        return QZ::ErrorCode::BadParameter;
    }
    // Three outcomes meet here. An invalid record skips the creation and succeeds with the split
    // alone, a valid record with a tee succeeds as well, and a valid record without one is undone
    // and refused. The returned reference is only tested, since the tee is already attached to the
    // runs.
    if (record.IsValid() && !CreateTeeAtRoutingElements(record)) {
        UndoSplit(main, splitOff, record.GetPosition(), splitNodeAdded);
        return QZ::ErrorCode::BadParameter;
    }
    return QZ::Optional<ODB::Id>{splitOff->GetId()};
}

ConnectResult RoutingNodeConnection::ConnectRoutingElementEndNodeWithInBetweenNode(
    const ODB::Ref<RoutingNode>& nodeToConnect) const {
    // Exactly one of the two nodes must be an end node. Two ends or two inner nodes are reported
    // and refused.
    if (!QZ::Precondition(
            routingNode->IsEndNode() != nodeToConnect->IsEndNode(),
            "routingNode->IsEndNode () != nodeToConnect->IsEndNode ()",
            "One end node should be an endpoint, while the other should be an in-between node")) {
        return QZ::ErrorCode::BadParameter;
    }
    const bool givenIsEnd = nodeToConnect->IsEndNode();
    const ODB::Ref<RoutingNode>& endNode = givenIsEnd ? nodeToConnect : routingNode;
    const ODB::Ref<RoutingNode>& innerNode = givenIsEnd ? routingNode : nodeToConnect;
    const Vector position = endNode->GetPosition();
    // Tested before the split, so that a refusal here needs no undo.
    if (!RoutingElementsAroundTee::CanFormTeeAtNodes(nodeToConnect, routingNode, position)) {
        return QZ::ErrorCode::BadParameter;
    }
    const ODB::Ref<RoutingElement> arriving = RoutingElement::GetOwnerRoutingElement(endNode);
    const ODB::Ref<RoutingElement> main = RoutingElement::GetOwnerRoutingElement(innerNode);
    const ODB::Ref<RoutingElement> splitOff = RoutingElement::SplitRoutingElementAtNode(main, innerNode);
    if (!splitOff) {
        return QZ::ErrorCode::BadParameter;
    }
    // The split happens at a node the run already had, so an undo must merge the runs but leave
    // that node in place.
    constexpr bool splitNodeAdded = false;
    return FormTeeAtSplit(RoutingElementsAroundTee(arriving, main, splitOff, position), main, splitOff,
                          splitNodeAdded);
}

}  // namespace MEPElem::RouteGeneration
