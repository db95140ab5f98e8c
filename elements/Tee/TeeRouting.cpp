/*
 * Keeps a tee in step with the runs connected at its ports. UpdateAssociativePorts decides whether
 * the port cross sections follow the runs or hold plain sizes, and TeeGeometryCalculator reads
 * those sections, so the lengths that UpdateDerivedDataInSymb writes and IsEqualForRouteUpdater
 * compares depend on that state. Connection, system, connector depth and insulation data flow from
 * the runs into the library-part parameters. The run of the branch has a special part: it supplies
 * the insulation, is needed for two tees to compare as equal, and answers for the tee's story
 * visibility.
 */
#include <cmath>
#include <numbers>

#include "AddParWrapper.hpp"
#include "Foundation/Report.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Port/MEPPortParameters.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingElementDisplay.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Tee/AssociativeTeeCrossSectionData.hpp"
#include "Tee/Tee.hpp"
#include "Tee/TeeGeometryCalculator.hpp"
#include "Tee/TeePorts.hpp"
#include "Tee/TeeVisibilityExtension.hpp"

// What a tee does through the runs connected at its ports: its port cross sections, its derived library-part
// data, its comparison and its story visibility.
namespace MEPElem {

namespace {

constexpr double DegreesPerRadian = 57.29577951308232;
constexpr const char* BranchAngleParam = "MEP_BranchAngle";
constexpr const char* InsulationShownParam = "MEP_InsShow";
constexpr const char* InsulationThicknessParam = "MEP_InsThickness";
/// The rigid segment's ports at the begin and the end of its routing segment.
constexpr UInt32 RigidSegmentBeginPort = 0;
constexpr UInt32 RigidSegmentEndPort = 1;

/// The last size of a port whose cross section follows a run, read before any port is given a plain one:
/// a port's associative size asks the tee's other ports.
struct KeptSize {
    // A writable reference, since the second pass connects the new plain section to this same
    // port.
    ODB::Ref<MEPPort> port;
    double width = 0.0;
    double height = 0.0;
    ConnectorShape shape = ConnectorShape::Rectangular;
};

// Can be called repeatedly: it creates a section only when the port has none of the associative
// kind, corrects a wrong role, and in every case refreshes the connections at the end.
void MakeTeePortCrossSectionAssociative(const ODB::Ref<MEPPort>& port, const ODB::Ref<Tee>& tee,
                                        bool isBranch) {
    ODB::Ref<AssociativeTeeCrossSectionData> crossSection =
        AsAssociativeTeeCrossSectionDataRef(MEPPort::GetCrossSetionData(port));
    if (crossSection.IsNull()) {
        crossSection = ODB::New<AssociativeTeeCrossSectionData>(ODB::ConstRef<Tee>(tee), isBranch);
        // Connected to the port before UpdateConnections runs below, so that step already finds
        // the section in its place.
        MEPPort::ConnectCrossSectionToPort(crossSection, port);
    } else if (crossSection->IsBranchCrossSection() != isBranch) {
        // Sections stored before they knew their role read as main sections; the port's role decides.
        crossSection->SetField(AssociativeTeeCrossSectionData::mIsBranchCrossSection, isBranch);
    }
    AssociativeTeeCrossSectionData::UpdateConnections(crossSection, tee);
}

// Copies the connection data of the segment into one row of the port table. Mind the argument
// order: the connection type and flange size setters take the row last, the wall thickness and
// system setters take it first and unsigned.
void WriteRunConnection(MEPPortParamAccessor& accessor, const ODB::ConstRef<RoutingSegment>& segment,
                        int row) {
    accessor.SetConnectionType(segment->GetConnectionType(), row);
    accessor.SetFlangeSize(segment->GetFlangeWidth(), row);
    accessor.SetWallThickness(static_cast<unsigned int>(row), segment->GetWallThickness(false));
    // The system belongs to the whole run, not to the segment; without an owner the row keeps the
    // system it had.
    const ODB::ConstRef<RoutingElement> run = RoutingElement::GetOwnerRoutingElement(segment);
    if (!run.IsNull()) {
        accessor.SetMEPSystem(static_cast<unsigned int>(row), run->GetMEPSystemIndex());
    }
}

/// The connector depth of the rigid segment's end at the tee, copied into the tee port's row.
void CopyConnectorDepth(KPS::Parameters& parameters, const ODB::ConstRef<RoutingSegment>& segment,
                        const ODB::ConstRef<RoutingNode>& node, int row) {
    const ODB::ConstRef<RigidSegment> rigidSegment = RoutingSegment::GetRigidSegmentGenerator(segment);
    if (rigidSegment.IsNull()) {
        return;  // nothing generated along the run yet
    }
    // A node without a predecessor is the start of its run, so the rigid segment's begin port
    // meets the tee; otherwise its end port does. Rows count from 1, so the start reads row 1 and
    // the end row 2.
    const UInt32 end =
        RoutingNode::GetPreviousNode(node).IsNull() ? RigidSegmentBeginPort : RigidSegmentEndPort;
    const int rigidRow = static_cast<int>(end) + 1;
    // Read from the rigid segment's own parameters, but written below into the set the caller
    // passed in, under the tee's row.
    const double depth = AddParWrapper::GetDoubleArrayOneValue(
        rigidSegment->GetAddPar(), PortParameter::NumConnectionData, rigidRow, PortColumn::ConnectorDepth);
    AddParWrapper::SetDoubleArrayOneValue(parameters, PortParameter::NumConnectionData, row,
                                          PortColumn::ConnectorDepth, depth);
}

}  // namespace

namespace TeePorts {

ODB::ConstRef<RoutingNode> NodeAt(const ODB::ConstRef<Tee>& tee, UInt32 port) {
    // The null test has to come first, as the count is read through the reference. Port 2 needs a
    // count of at least 3: a count of 2 gives the null result.
    if (tee.IsNull() || tee->GetPortCount() <= port) {
        return {};
    }
    return RoutingElement::GetConnectedNodeAtPort(tee->GetPort(port));
}

ODB::ConstRef<RoutingSegment> SegmentAt(const ODB::ConstRef<Tee>& tee, UInt32 port) {
    if (tee.IsNull() || tee->GetPortCount() <= port) {
        return {};
    }
    return RoutingElement::GetConnectedSegmentAtPort(tee->GetPort(port));
}

}  // namespace TeePorts

void Tee::UpdateAssociativePorts() {
    UpdateAssociativePorts(ODB::Ref<Tee>(this));
}

void Tee::UpdateAssociativePorts(const ODB::Ref<Tee>& tee) {
    if (tee.IsNull() || tee->GetPortCount() < TeePorts::Count) {
        return;
    }
    // All or nothing: a single port without a run sends all three down the path below, where they
    // get plain sections of their last size.
    if (tee->AllPortsAreConnectedToRoutingElements()) {
        MakeTeePortCrossSectionAssociative(tee->GetPort(TeePorts::FirstMain), tee, false);
        MakeTeePortCrossSectionAssociative(tee->GetPort(TeePorts::SecondMain), tee, false);
        MakeTeePortCrossSectionAssociative(tee->GetPort(TeePorts::Branch), tee, true);
        return;
    }
    QZ::Array<KeptSize> kept;
    for (const UInt32 index : {TeePorts::FirstMain, TeePorts::SecondMain, TeePorts::Branch}) {
        const ODB::Ref<MEPPort> port = tee->GetPort(index);
        const ODB::ConstRef<MEPCrossSectionData> current = MEPPort::GetCrossSetionData(port);
        // Ports that already have a plain section are left out, so a second call on a disconnected
        // tee changes nothing.
        if (IsAssociativeTeeCrossSectionData(current)) {
            kept.push_back({port, current->GetWidth(), current->GetHeight(), current->GetShape()});
        }
    }
    for (const KeptSize& size : kept) {
        const ODB::Ref<MEPCrossSectionData> plain = CreateCrossSectionDataForDomain(size.port);
        if (plain.IsNull()) {
            // The port then simply keeps the associative section it has.
            continue;
        }
        // The section is filled before it is connected, so the port never holds one without its
        // size.
        plain->SetWidth(size.width);
        plain->SetHeight(size.height);
        plain->SetShape(size.shape);
        MEPPort::ConnectCrossSectionToPort(plain, size.port);
    }
}

void Tee::UpdateDerivedDataInSymb(KPS::Parameters& parameters) const {
    if (!DerivedDataCanBeUpdated(parameters)) {
        return;
    }
    // A tee that is not whole skips all of this and gets only the junction's update at the end.
    if (GetPortCount() >= TeePorts::Count) {
        if (AddParWrapper::IsParamAvailable(parameters, BranchAngleParam)) {
            // The tee holds the angle in radians and the parameter takes degrees: a right angle,
            // about 1.5708, is written as 90.
            AddParWrapper::SetDouble(parameters, BranchAngleParam, GetBranchAngle() * DegreesPerRadian);
        }
        MEPPortParamAccessor accessor(parameters);
        for (const ODB::ConstRef<MEPPort>& port : GetPorts()) {
            const ODB::ConstRef<RoutingNode> node = RoutingElement::GetConnectedNodeAtPort(port);
            // A port without a run keeps the values already in its row.
            if (node.IsNull()) {
                continue;
            }
            // A tee sits at an end of each connected run, so the node lacks a predecessor or a
            // successor. CopyConnectorDepth relies on this when it chooses between the begin and
            // the end port.
            QZ::Precondition(
                RoutingNode::GetPreviousNode(node).IsNull() || RoutingNode::GetNextNode(node).IsNull(),
                "isFirstPort || RoutingNode::GetNextNode (connectedNodeRef) == nullptr");
            const ODB::ConstRef<RoutingSegment> segment = RoutingElement::GetConnectedSegmentAtPort(port);
            if (!QZ::Precondition(!segment.IsNull(), "connectedSegmentRef != nullptr")) {
                continue;
            }
            // Port indices count from 0 and table rows from 1, so FirstMain (0) goes to row 1 and
            // Branch (2) to row 3.
            const int row = static_cast<int>(port->GetIndex()) + 1;
            WriteRunConnection(accessor, segment, row);
            CopyConnectorDepth(parameters, segment, node, row);
        }
        // Insulation is taken from the branch run alone. Without a branch, without a generated
        // rigid segment, or with one that does not support insulation, both parameters keep their
        // values.
        if (const ODB::ConstRef<RoutingSegment> branch = GetBranchingRoutingSegment(); !branch.IsNull()) {
            const ODB::ConstRef<RigidSegment> branchPart = RoutingSegment::GetRigidSegmentGenerator(branch);
            if (!branchPart.IsNull() && branchPart->SupportsInsulation()) {
                QZ::Assert(SupportsInsulation(), "SupportsInsulation ()",
                           "Connected route element supports insulation, but the junction does not");
                AddParWrapper::SetBool(parameters, InsulationShownParam, branchPart->HasInsulation());
                AddParWrapper::SetDouble(parameters, InsulationThicknessParam,
                                         branchPart->GetInsulationThickness());
            }
        }
        // For circular runs with a usable row in the branch table these lengths come from that
        // row; otherwise the calculator returns the tee's own length, branch offset and branch
        // length.
        const TeeGeometryCalculator calculator(ThisMEPElement());
        SetLength(parameters, calculator.GetLength());
        SetBranchOffset(parameters, calculator.GetBranchOffset());
        SetBranchLength(parameters, calculator.GetBranchLength());
    }
    Junction::UpdateDerivedDataInSymb(parameters);
}

bool Tee::IsEqualForRouteUpdater(const ODB::ConstRef<MEPElement>& other) const {
    const ODB::ConstRef<Tee> tee = AsTeeRef(other);
    if (!QZ::Assert(!tee.IsNull(), "MEPElem::IsTee (mepElementRef)")) {
        return false;
    }
    // The simple comparison comes first; those that look up runs, dictionaries and geometry follow
    // only while the tees still agree.
    if (GetSizingMethod() != tee->GetSizingMethod()) {
        return false;
    }
    const ODB::ConstRef<RoutingSegment> ownBranch = GetBranchingRoutingSegment();
    const ODB::ConstRef<RoutingSegment> otherBranch = tee->GetBranchingRoutingSegment();
    const ODB::ConstRef<RoutingElement> ownRun = ownBranch.IsNull()
                                                     ? ODB::ConstRef<RoutingElement>()
                                                     : RoutingElement::GetOwnerRoutingElement(ownBranch);
    const ODB::ConstRef<RoutingElement> otherRun = otherBranch.IsNull()
                                                       ? ODB::ConstRef<RoutingElement>()
                                                       : RoutingElement::GetOwnerRoutingElement(otherBranch);
    // Both comparisons below need the branch runs; a tee without one compares as different.
    if (ownRun.IsNull() || otherRun.IsNull()) {
        return false;
    }
    if (GetMEPRoutingElementAttributesDictParameters(ODB::ConstRef<Tee>(this)) !=
        GetMEPRoutingElementAttributesDictParameters(tee)) {
        return false;
    }
    // Each calculator works out its own tee's lengths from its connected runs. Widths, heights and
    // DNs are not compared in this step.
    const TeeGeometryCalculator own(ThisMEPElement());
    const TeeGeometryCalculator theirs(other);
    // Each length is compared on its own, and a difference has to exceed the tolerance to count:
    // 0.100 and 0.100005 are equal, 0.100 and 0.10002 are not.
    if (std::abs(own.GetLength() - theirs.GetLength()) > TeePorts::SizeTolerance ||
        std::abs(own.GetBranchOffset() - theirs.GetBranchOffset()) > TeePorts::SizeTolerance ||
        std::abs(own.GetBranchLength() - theirs.GetBranchLength()) > TeePorts::SizeTolerance) {
        return false;
    }
    // TeeVisibilityExtension below lets the branch run decide where a tee is shown, so tees of
    // equal geometry can still differ in the stories they appear on.
    if (!(ownRun->GetOnStoryVisibility() == otherRun->GetOnStoryVisibility()) ||
        ownRun->GetAutoOnStoryVisibility() != otherRun->GetAutoOnStoryVisibility()) {
        return false;
    }
    return Junction::IsEqualForRouteUpdater(other);
}

// Story visibility

TeeVisibilityExtension::TeeVisibilityExtension() : MEPElementVisibilityExtension(Tee::GetClassInfoStatic()) {}

bool TeeVisibilityExtension::IsShownOnStory(const EDB::StoryWithRange& story,
                                            const ODB::ConstRef<EDB::GeneralElem>& element,
                                            const StoryViewContext* context,
                                            const FloorStructureProvider& structure) const {
    // Null for an element that is no tee; the null then passes through the branch and the run to
    // the default answer at the end.
    const ODB::ConstRef<Tee> tee = AsTeeRef(element);
    const ODB::ConstRef<RoutingSegment> branch =
        tee.IsNull() ? ODB::ConstRef<RoutingSegment>() : tee->GetBranchingRoutingSegment();
    const ODB::ConstRef<RoutingElement> run =
        branch.IsNull() ? ODB::ConstRef<RoutingElement>() : RoutingElement::GetOwnerRoutingElement(branch);
    if (!run.IsNull()) {
        // Looked up by the run's actual class, so each kind of run can bring its own rule.
        if (const auto* runExtension =
                XQElem::Extensions::IElemVisibilityExtension::Find(run->GetClassInfo())) {
            // The run is passed in place of the tee, so the tee is shown on exactly the stories
            // where its branch run is.
            return runExtension->IsShownOnStory(story, run, context, structure);
        }
    }
    // Reached without a branch, without an owner run, or when no extension is found for the run's
    // class; the tee is then judged as an ordinary MEP element.
    return MEPElementVisibilityExtension::IsShownOnStory(story, element, context, structure);
}

namespace {

// Built at load for the tee class, so found for every domain's tee, and taken away again at unload.
const TeeVisibilityExtension teeVisibilityExtension;

}  // namespace

}  // namespace MEPElem
