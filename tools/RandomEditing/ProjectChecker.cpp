/*
 * Tests a project against a set of rules and returns one line of text for each fault. Check makes
 * a Checking, which lists the project's objects once and runs four passes, over runs, links, ports
 * and values; the passes add to a shared list and go on after a fault, so one call can report
 * several. ProjectChecker adds the rule that needs a before and an after: Remember notes each
 * take-off with its leg, and Check compares that note with the project as it is now. Remember has
 * to run before the edit and Check after it.
 */
#include "RandomEditing/ProjectChecker.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>

#include "Bend/Bend.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementCasts.hpp"
#include "Routing/RoutingHole.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "TakeOff/TakeOff.hpp"
#include "Tools/RunTools.hpp"
#include "Transition/Transition.hpp"

namespace RandomEditing {

namespace {

using MEPElem::MEPPort;
using MEPElem::RoutingElement;
using Vector = Geometry::Vector3<double>;

std::string Describe(const Vector& vector) {
    std::ostringstream os;
    // Nine significant digits keep a gap near PortMeetTolerance visible: 12.00002 would print as
    // 12 with the default six.
    os.precision(9);
    os << "(" << vector.x << ", " << vector.y << ", " << vector.z << ")";
    return os.str();
}

std::string IdText(const ODB::Id& id) {
    return id.ToGuid().ToUniString().ToUtf8();
}

std::string NameOf(const ODB::Object& object) {
    return std::string(object.GetClassInfo()->GetName()) + " " + IdText(object.GetId());
}

// One NaN component is enough, as a length worked out from the vector would be NaN too.
bool IsNaN(const Vector& vector) {
    return std::isnan(vector.x) || std::isnan(vector.y) || std::isnan(vector.z);
}

bool IsKindOf(const ODB::Object& object, const QZ::ClassInfo* info) {
    return object.GetClassInfo()->IsCompatibleWith(info);
}

/// The take-off's leg: the segment that holds its hole; null when it sits on none.
ODB::Ref<MEPElem::RoutingSegment> LegOf(const ODB::Ref<MEPElem::MEPElement>& takeOff) {
    // Goes up in two steps, from the take-off to its hole and from the hole, seen as a split
    // point, to the segment. A null from either step is handed on to the caller.
    const ODB::Ref<MEPElem::RoutingHole> hole = MEPElem::RoutingHole::GetOwnerHole(takeOff);
    return hole ? MEPElem::RoutingSegment::GetSplitPointOwnerSegment(
                      ODB::Ref<MEPElem::RoutingSplitPoint>(hole))
                : nullptr;
}

// The state of one Check call. It keeps references to the caller's project and to its id space, so
// it must not outlive them.
class Checking {
public:
    // Members are filled in the order of their declaration, so project and idSpace are ready when
    // objects is read from idSpace.
    explicit Checking(const ODB::Ref<EDB::Project>& project)
        : project(project), idSpace(*project->GetIdSpace()), objects(idSpace.GetObjects()) {}

    void Fault(const std::string& text) { faults.push_back(text); }

    void CheckRuns();
    void CheckLinks();
    void CheckPorts();
    void CheckValues();

    const ODB::Ref<EDB::Project>& project;
    const ODB::IdSpace& idSpace;
    // Taken once at construction and shared by CheckLinks, CheckPorts and CheckValues.
    ODB::RefList<ODB::Object> objects;
    // Check moves this list out at its end, after which the Checking is spent.
    QZ::Array<std::string> faults;

private:
    void CheckChain(const ODB::Ref<RoutingElement>& run);
    void CheckPartsJoin(const ODB::Ref<RoutingElement>& run);
    // The null test comes first, so the end of a link can be passed in whatever it leads to.
    bool Live(const ODB::Object* object) const {
        // Generated parts keep some of their objects out of the id space; those must not be of another one.
        return object != nullptr && !object->IsDeleted() &&
               (object->GetIdSpace() == nullptr || object->GetIdSpace() == &idSpace);
    }
};

// Only the main element set is searched for runs. A run whose chain is broken still has its parts
// compared.
void Checking::CheckRuns() {
    for (const ODB::Ref<EDB::GeneralElem>& element : project->GetMainElemSet()->GetElems()) {
        if (const ODB::Ref<RoutingElement> run = MEPElem::AsRoutingElementRef(element); !run.IsNull()) {
            CheckChain(run);
            CheckPartsJoin(run);
        }
    }
}

// A sound run has one node more than segments, with segment i between nodes i and i + 1, so three
// segments need four nodes. That order is read back from the segments, from the nodes and from the
// owner links, since each of them could disagree alone.
void Checking::CheckChain(const ODB::Ref<RoutingElement>& run) {
    const std::string name = NameOf(*run);
    const UInt32 nodes = run->GetNodeCount();
    const UInt32 segments = run->GetSegmentCount();
    if (nodes < 2 || segments + 1 != nodes) {
        Fault(name + " has " + std::to_string(nodes) + " nodes and " + std::to_string(segments) +
              " segments");
        // With the counts off, the indices below could reach past the nodes or segments, so this
        // run's chain is not tested further.
        return;
    }
    for (UInt32 index = 0; index < segments; ++index) {
        const ODB::Ref<MEPElem::RoutingSegment> segment = RoutingElement::GetSegment(run, index);
        const ODB::Ref<MEPElem::RoutingNode> begin = RoutingElement::GetNode(run, index);
        const ODB::Ref<MEPElem::RoutingNode> end = RoutingElement::GetNode(run, index + 1);
        // Reported and skipped, because the comparisons below need all three objects.
        if (segment.IsNull() || begin.IsNull() || end.IsNull()) {
            Fault(name + ": segment " + std::to_string(index) + " or a node beside it is missing");
            continue;
        }
        // This is the segment's view of its ends; the test after it takes the nodes' view of the
        // segment.
        if (RoutingElement::GetBeginNodeOfSegment(segment) != begin ||
            RoutingElement::GetEndNodeOfSegment(segment) != end) {
            Fault(name + ": segment " + std::to_string(index) + " does not run from node " +
                  std::to_string(index) + " to the next");
        }
        if (RoutingElement::GetOutgoingSegmentOfNode(begin) != segment ||
            RoutingElement::GetIncomingSegmentOfNode(end) != segment) {
            Fault(name + ": the nodes beside segment " + std::to_string(index) + " do not lead to it");
        }
        if (RoutingElement::GetOwnerRoutingElement(segment) != run) {
            Fault(name + ": segment " + std::to_string(index) + " belongs to another run");
        }
    }
    // Nodes get a loop of their own, as there is one more of them than there are segments.
    for (UInt32 index = 0; index < nodes; ++index) {
        const ODB::Ref<MEPElem::RoutingNode> node = RoutingElement::GetNode(run, index);
        if (RoutingElement::GetOwnerRoutingElement(node) != run) {
            Fault(name + ": node " + std::to_string(index) + " belongs to another run");
        }
        // Generation keeps one bend and one transition at a node; more are left over from before.
        if (MEPElem::RoutingNode::GetBends(node).size() > 1 ||
            MEPElem::RoutingNode::GetTransitions(node).size() > 1) {
            Fault(name + ": node " + std::to_string(index) + " holds " +
                  std::to_string(MEPElem::RoutingNode::GetBends(node).size()) + " bends and " +
                  std::to_string(MEPElem::RoutingNode::GetTransitions(node).size()) + " transitions");
        }
    }
    // An incoming segment at the first node, or an outgoing one at the last, would mean a chain
    // longer than the counts say.
    if (RoutingElement::HasNodeIncomingSegment(RoutingElement::GetFirstNode(run)) ||
        RoutingElement::HasNodeOutgoingSegment(RoutingElement::GetLastNode(run))) {
        Fault(name + ": a segment leads past an end of the run");
    }
    // Each linked port is paired with the node it must lead back to. An end with nothing linked
    // has a null port and is passed over.
    const std::pair<ODB::Ref<MEPPort>, ODB::Ref<MEPElem::RoutingNode>> ends[] = {
        {RoutingElement::GetConnectedPortAtRoutingElementBegin(run), RoutingElement::GetFirstNode(run)},
        {RoutingElement::GetConnectedPortAtRoutingElementEnd(run), RoutingElement::GetLastNode(run)}};
    for (const auto& [port, node] : ends) {
        if (port && (RoutingElement::GetConnectedRoutingElementAtPort(port) != run ||
                     RoutingElement::GetConnectedNodeAtPort(port) != node)) {
            Fault(name + ": the port at an end of the run does not lead back to that end");
        }
    }
}

/// Two ports meet when they lie together and face each other. At a corner whose bend had no room the parts
/// on either side only lie together.
std::string Meeting(const ODB::ConstRef<MEPPort>& left, const ODB::ConstRef<MEPPort>& right,
                    bool cornerWithoutRoom = false) {
    // Ports that face each other have opposite directions, which add up to zero: (1, 0, 0) and
    // (-1, 0, 0) pass. At a square corner without a bend, (1, 0, 0) and (0, -1, 0) add up to a
    // length of 1.41, which only cornerWithoutRoom lets through.
    const Vector gap = left->GetPosition() - right->GetPosition();
    const Vector facing = left->GetDirectionVector() + right->GetDirectionVector();
    // A comparison with NaN is false, so a port with a NaN position is reported as not meeting.
    if (gap.GetLength() <= PortMeetTolerance &&
        (facing.GetLength() <= PortMeetTolerance || cornerWithoutRoom)) {
        return {};
    }
    return "at " + Describe(left->GetPosition()) + " facing " + Describe(left->GetDirectionVector()) +
           " and at " + Describe(right->GetPosition()) + " facing " + Describe(right->GetDirectionVector());
}

/// Whether the run turns back on itself at a node: its legs there overlap, and no part has room beside it.
bool FoldsBack(const ODB::Ref<RoutingElement>& run) {
    const auto at = [&run](UInt32 index) { return RoutingElement::GetNode(run, index)->GetPosition(); };
    for (UInt32 index = 1; index + 1 < run->GetNodeCount(); ++index) {
        const Vector in = at(index) - at(index - 1);
        const Vector out = at(index + 1) - at(index);
        // Where the run turns straight back, the dot product is minus the product of the lengths.
        // Legs (1, 0, 0) and (-2, 0, 0) give -2, just below the limit of -1.999999998, while a
        // square corner gives 0 and stays above its limit. A leg of length zero gives 0 on both
        // sides and counts as folded too.
        if (Geometry::Dot(in, out) <= -(1.0 - 1e-9) * in.GetLength() * out.GetLength()) {
            return true;
        }
    }
    return false;
}

void Checking::CheckPartsJoin(const ODB::Ref<RoutingElement>& run) {
    // One fold anywhere leaves the whole run out of this test, not only the parts beside the fold.
    if (FoldsBack(run)) {
        return;
    }
    const QZ::Array<ODB::ConstRef<MEPElem::MEPElement>> parts = Workbench::PartsAlong(run);
    QZ::Array<Vector> bendless;
    // Collects the positions of nodes without a bend; a joint that lies on one of them may turn.
    for (const auto& node : RoutingElement::GetNodes(run)) {
        if (MEPElem::RoutingNode::GetBends(node).empty()) {
            bendless.push_back(node->GetPosition());
        }
    }
    // The bound adds 1 on the left because parts.size() - 1 would wrap round for a run without
    // parts.
    for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
        const ODB::ConstRef<MEPElem::MEPElement>& left = parts[index];
        const ODB::ConstRef<MEPElem::MEPElement>& right = parts[index + 1];
        // Along the run a part is entered at port 0 and left at port 1, so the left part needs
        // both and the right one only its port 0.
        if (left->GetPortCount() < 2 || right->GetPortCount() < 1) {
            Fault(NameOf(*run) + ": part " + std::to_string(index) + " lacks its ports");
            continue;
        }
        // The generator leaves out a bend that has no room, and then the parts turn where they meet: two
        // straights, or a straight and the bend of the next corner that took the whole leg between.
        const Vector joint = MEPElem::MEPElement::GetPort(left, 1)->GetPosition();
        // The joint may turn when neither part is a bend or when it lies on a node without one.
        // Any other joint beside a bend must have its ports facing each other as well.
        const bool corner = (!ODB::IsType<MEPElem::Bend>(left) && !ODB::IsType<MEPElem::Bend>(right)) ||
                            std::any_of(bendless.begin(), bendless.end(), [&](const Vector& at) {
                                return (at - joint).GetLength() <= PortMeetTolerance;
                            });
        if (const std::string gap = Meeting(MEPElem::MEPElement::GetPort(left, 1),
                                            MEPElem::MEPElement::GetPort(right, 0), corner);
            !gap.empty()) {
            Fault(NameOf(*run) + ": parts " + std::to_string(index) + " and " + std::to_string(index + 1) +
                  " do not meet: " + gap);
        }
    }
}

/// The associations that objects of a class may stand on the left or on the right of, found once per class.
struct ClassAssociations {
    QZ::Array<const ODB::Association*> asLeft;
    QZ::Array<const ODB::Association*> asRight;
};

// Objects of one class share the same answer, so it is worked out once per class. The returned
// reference stays good while other classes are added, because an unordered_map does not move its
// elements, but not past a change of the registry, which clears the map.
const ClassAssociations& AssociationsOf(const QZ::ClassInfo* info) {
    static std::unordered_map<const QZ::ClassInfo*, ClassAssociations> found;
    static UInt64 registry = 0;
    // The lists hold plain pointers to associations, so they are thrown away as soon as the
    // registry has another version.
    if (registry != ODB::Association::GetRegistryVersion()) {
        found.clear();
        registry = ODB::Association::GetRegistryVersion();
    }
    const auto [at, added] = found.try_emplace(info);
    if (added) {
        for (const ODB::Association* association : ODB::Association::GetAll()) {
            if (info->IsCompatibleWith(association->GetLeftClass())) {
                at->second.asLeft.push_back(association);
            }
            if (info->IsCompatibleWith(association->GetRightClass())) {
                at->second.asRight.push_back(association);
            }
        }
    }
    return at->second;
}

// Links are walked from both sides. From the left, each right object must be live, of the right
// class and name this object as its left; from the right, the left object must be live, of the
// left class and connected to this one.
void Checking::CheckLinks() {
    for (const ODB::Ref<ODB::Object>& ref : objects) {
        const ODB::Object* object = ref.Get();
        const ClassAssociations& associations = AssociationsOf(object->GetClassInfo());
        for (const ODB::Association* association : associations.asLeft) {
            // An object can have many right objects but is asked for a single left one, hence a
            // list here and one pointer below.
            for (ODB::Object* right : association->GetRightObjects(object)) {
                if (!Live(right)) {
                    Fault(NameOf(*object) + " links to " +
                          (right == nullptr ? std::string("nothing")
                                            : std::string(right->GetClassInfo()->GetName()) +
                                                  (right->IsDeleted() ? ", which is deleted"
                                                                      : ", which is of another project")) +
                          " through " + IdText(association->GetId()));
                } else if (!IsKindOf(*right, association->GetRightClass())) {
                    Fault(NameOf(*object) + " links to " + NameOf(*right) + ", of the wrong class");
                } else if (association->GetLeftObject(right) != object) {
                    Fault(NameOf(*object) + " links to " + NameOf(*right) + ", which links elsewhere");
                }
            }
        }
        for (const ODB::Association* association : associations.asRight) {
            const ODB::Object* left = association->GetLeftObject(object);
            // Having no left object is fine. Live is asked before the class and the connection, so
            // these are read only from an object that passed it.
            if (left != nullptr && (!Live(left) || !IsKindOf(*left, association->GetLeftClass()) ||
                                    !association->AreConnected(left, object))) {
                Fault(NameOf(*object) + " is linked from an object that is gone or does not link it");
            }
        }
    }
    // A pending table id that is still set after the edit counts as a size table that was not
    // found.
    for (const ODB::Ref<ODB::Object>& ref : objects) {
        if (const ODB::Ref<MEPElem::RoutingSegment> segment = ODB::DynamicCast<MEPElem::RoutingSegment>(ref);
            segment && !segment->GetPendingPreferenceTableId().IsNull()) {
            Fault(NameOf(*segment) + " names a size table that is not there");
        }
    }
}

// Covers links from port to port; a port linked to the end of a run is tested from the run in
// CheckChain.
void Checking::CheckPorts() {
    for (const ODB::Ref<ODB::Object>& ref : objects) {
        const ODB::Ref<MEPPort> port = ODB::DynamicCast<MEPPort>(ref);
        if (port.IsNull()) {
            continue;
        }
        const ODB::Ref<MEPPort> other = MEPPort::GetConnectedPort(port);
        if (other.IsNull()) {
            continue;
        }
        // Comes before the test that halves the pairs, as a one-sided link shows only from the
        // port that holds it.
        if (MEPPort::GetConnectedPort(other) != port) {
            Fault(NameOf(*port) + " is connected to " + NameOf(*other) + ", which is not connected back");
            continue;
        }
        if (port->GetId() < other->GetId()) {
            continue;  // each pair once
        }
        if (const std::string gap = Meeting(port, other); !gap.empty()) {
            const ODB::Ref<MEPElem::MEPElement> owner = port->GetMEPElement();
            const ODB::Ref<MEPElem::MEPElement> otherOwner = other->GetMEPElement();
            Fault("linked ports of " + (owner ? NameOf(*owner) : std::string("nothing")) + " and " +
                  (otherOwner ? NameOf(*otherOwner) : std::string("nothing")) + " do not meet: " + gap);
        }
    }
}

// The kinds are tried in turn and the first that fits decides, so an object is tested as one kind
// only.
void Checking::CheckValues() {
    for (const ODB::Ref<ODB::Object>& ref : objects) {
        if (const auto node = ODB::DynamicCast<MEPElem::RoutingNode>(ref); node) {
            if (IsNaN(node->GetPosition())) {
                Fault(NameOf(*node) + " lies at NaN");
            }
        } else if (const auto segment = ODB::DynamicCast<MEPElem::RoutingSegment>(ref); segment) {
            if (std::isnan(segment->GetCrossSectionWidth()) || std::isnan(segment->GetCrossSectionHeight()) ||
                std::isnan(segment->GetReferenceOffsetX()) || std::isnan(segment->GetReferenceOffsetY())) {
                Fault(NameOf(*segment) + " has a NaN size or offset");
            }
        } else if (const auto port = ODB::DynamicCast<MEPPort>(ref); port) {
            if (IsNaN(port->GetPosition()) || IsNaN(port->GetDirectionVector()) ||
                IsNaN(port->GetWidthVector()) || std::isnan(port->GetWidth()) ||
                std::isnan(port->GetHeight())) {
                Fault(NameOf(*port) + " has a NaN position, vector or size");
            }
        } else if (const auto element = ODB::DynamicCast<MEPElem::MEPElement>(ref); element) {
            const KPS::Parameters& parameters = element->GetAddPar();
            for (Int32 index = 0; index < parameters.GetVarNumber(); ++index) {
                bool isArray = false;
                Int32 rows = 0;
                Int32 columns = 0;
                if (parameters.GetVarType(index, &isArray, &rows, &columns, nullptr) !=
                    static_cast<Int16>(KPS::VarType::Number)) {
                    continue;
                }
                bool nan = false;
                if (isArray) {
                    // Rows and columns count from 1 while the parameter index counts from 0, so a
                    // 2 by 3 array is read from (1, 1) to (2, 3). Both loops stop at the first
                    // NaN, and an array gives one fault at most.
                    for (Int32 row = 1; row <= rows && !nan; ++row) {
                        for (Int32 column = 1; column <= columns && !nan; ++column) {
                            nan = std::isnan(parameters.GetNumArrayVal(index, row, column));
                        }
                    }
                } else {
                    nan = std::isnan(parameters.GetNumVar(index));
                }
                if (nan) {
                    Fault(NameOf(*element) + ": parameter " + parameters.GetVarName(index) + " is NaN");
                }
            }
        }
    }
}

}  // namespace

// Keeps ids and not references, so that Check can look a take-off up afterwards and find it
// missing. Notes from an earlier call are dropped first.
void ProjectChecker::Remember(const ODB::Ref<EDB::Project>& project) {
    takeOffs.clear();
    for (const ODB::Ref<ODB::Object>& ref : project->GetIdSpace()->GetObjects()) {
        if (const auto takeOff = ODB::DynamicCast<MEPElem::TakeOff>(ref); takeOff) {
            const ODB::Ref<MEPElem::RoutingSegment> leg = LegOf(takeOff);
            // A take-off that sits on no leg is noted with a null segment, and Check passes it
            // over.
            takeOffs.push_back({takeOff->GetId(), leg ? leg->GetId() : ODB::NullId});
        }
    }
}

QZ::Array<std::string> ProjectChecker::Check(const ODB::Ref<EDB::Project>& project,
                                             const QZ::Array<ODB::Id>& deleted) const {
    Checking checking(project);
    checking.CheckRuns();
    checking.CheckLinks();
    checking.CheckPorts();
    checking.CheckValues();
    for (const TakeOffPlace& place : takeOffs) {
        // The rule binds only while the old leg is still in the project and the take-off was not
        // deleted on purpose.
        if (place.segment.IsNull() || checking.idSpace.Find(place.segment).IsNull() ||
            std::find(deleted.begin(), deleted.end(), place.takeOff) != deleted.end()) {
            continue;  // its leg went, and the take-off may go with it
        }
        // Null when the id is gone, and also when it belongs to an object that is no take-off.
        const auto takeOff = ODB::DynamicCast<MEPElem::TakeOff>(checking.idSpace.Find(place.takeOff));
        if (takeOff.IsNull()) {
            checking.Fault("take-off " + IdText(place.takeOff) + " went while its leg " +
                           IdText(place.segment) + " stayed");
        } else if (LegOf(takeOff).IsNull()) {
            // Any leg will do, not just the one remembered, since an edit can cut a leg in two and
            // leave the take-off on the other piece.
            checking.Fault(NameOf(*takeOff) + " no longer sits on a leg, while its leg stayed");
        }
    }
    // The list is a member of a local object, which a plain return would copy.
    return std::move(checking.faults);
}

}  // namespace RandomEditing
