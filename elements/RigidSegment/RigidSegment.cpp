/*
 * Keeps a straight piece in step with the routing segment that owns it and manages the holes in
 * its side walls. Ownership is looked up through RoutingSegment on each call instead of being
 * stored here, so most methods first test for an owner and for both end ports. Size, connection
 * type and wall thickness flow from the routing segment into the end ports and into rows 1 and 2
 * of the connection arrays. Holes use the ports and rows after those, and their methods edit a
 * parameter list passed in by the caller. The port list and the connection count in that list must
 * change together, since port k is described by row k + 1.
 */
#include "RigidSegment/RigidSegment.hpp"

#include "AddParWrapper.hpp"
#include "ElementSets/ReferenceElemCache.hpp"
#include "Foundation/Report.hpp"
#include "MEPUtils.hpp"
#include "ModelElements/Markers.hpp"
#include "ModuleFrame.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Registration/ClassHistorySteps.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "RigidSegment/AssociativeRigidSegmentCrossSectionData.hpp"
#include "RigidSegment/RigidSegmentConstructionParameters.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Routing/RoutingSegmentSubElemRoles.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem {

namespace {

// Port indices count from 0 while array rows count from 1. The end ports 0 and 1 therefore use
// rows 1 and 2, and the first hole, port 2, uses row 3.
constexpr UInt32 BeginPort = 0;
constexpr UInt32 EndPort = 1;
constexpr UInt32 EndPortCount = 2;
/// Port k owns row k + 1; hole i is port i + 2 and so row i + 3.
constexpr int FirstHoleRow = 3;
// These must stay equal to BeginPort + 1 and EndPort + 1.
constexpr int BeginRow = 1;
constexpr int EndRow = 2;

/// Insulation thicknesses within this are the same; also the length of w x s below which a side runs along
/// the width vector.
constexpr double LengthTolerance = 1e-5;

// Names under which values are read from and written to the library part's parameters; they must
// match the part's own spelling exactly.
constexpr const char* StraightLength = "MEP_StraightLength";
constexpr const char* FloorPlanDisplayOptionName = "qz_symb_display_option_id";

/// The connection name of a hole.
constexpr int HoleNameResource = 50001;
constexpr int HoleNameIndex = 1;

// Starts from the base class's history and appends the one field this class stores. A further
// stored field has to be added here as well.
ODB::ClassHistory RigidSegmentHistory() {
    ODB::ClassHistory history = RegisterEmptyClassHistory() + Segment::dynamicClass;
    AddFieldToClassHistory(history, RigidSegment::mLength);
    return history;
}

// The connection type cell of the text array holds the identifier as text in braces, which is the
// form AddNewHole writes.
QZ::UniString BracedGuid(const QZ::Guid& guid) {
    return QZ::UniString("{") + guid.ToUniString() + QZ::UniString("}");
}

}  // namespace

// Must stay above dynamicClass: statics of one source file are initialised in order of definition,
// and the initialiser of dynamicClass reads this field through RigidSegmentHistory.
const ODB::InternalField<double, 0> RigidSegment::mLength("mLength", 1.0);

ODB::DynamicClass RigidSegment::dynamicClass = BuildAbstractVersionedDynamicClassWithHistory(
    "MEP::RigidSegment", QZ::Guid("{13DEEB5E-ABCC-4CBD-8E7D-8B29DF892317}"), QZ::ClassVersion{1, 1},
    XQUtil::ClassSinceVQ27, Segment::dynamicClass, SharedProjectMarker{JZ::JZClass}, RigidSegmentHistory());

// The family

const XQElem::SubElementRole& RigidSegment::GeneratedFamily::GeneratorRole() {
    // A local static is built on the first call and lives until the program ends, so the returned
    // reference stays valid and is the same object every time.
    static const GeneratorRigidSegmentSubElemRole role;
    return role;
}

const XQElem::SubElementRole& RigidSegment::GeneratedFamily::DerivedRole() {
    static const RigidSegmentSubElemRole role;
    return role;
}

ODB::ConstRef<EDB::GeneralElem> RigidSegment::GeneratedFamily::GetGenerator(
    const ODB::ConstRef<RoutingSegment>& segment) {
    return RoutingSegment::GetRigidSegmentGenerator(segment);
}

ODB::Ref<RoutingSegment> RigidSegment::GeneratedFamily::GetOwner(
    const ODB::Ref<EDB::GeneralElem>& rigidSegment) {
    // The family interface speaks of general elements, so the piece is cast back to RigidSegment
    // before its owner is looked up.
    return RoutingSegment::GetOwnerSegment(ODB::DynamicCast<RigidSegment>(rigidSegment));
}

bool RigidSegment::GeneratedFamily::IsGenerator(const ODB::ConstRef<EDB::GeneralElem>& rigidSegment) {
    return RoutingSegment::IsGeneratorElem(ODB::DynamicCast<RigidSegment>(rigidSegment));
}

// Life cycle

RigidSegment::RigidSegment(const ODB::DynamicClass* dynamicClass) : Segment(dynamicClass) {}
RigidSegment::RigidSegment(const RigidSegment& other) = default;
RigidSegment& RigidSegment::operator=(const RigidSegment& other) = default;
RigidSegment::~RigidSegment() = default;

void RigidSegment::ObjectDeleted(const ODB::Association& association, const ODB::Object& deletedPartner) {
    // The parameters count a hole until route generation writes them anew, so the element's port check would
    // take a piece that lost a hole for one that lost an end port. Only a lost end port deletes it.
    if (&association == &GetPortsAssociation() && GetPortCount() >= EndPortCount) {
        // Past the element's own override on purpose: its port check is the one step left out.
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        XQElem::ModelElement::ObjectDeleted(association, deletedPartner);
        return;
    }
    // Reached for every other association, and for the ports association once fewer than two ports
    // remain.
    MEPElement::ObjectDeleted(association, deletedPartner);
}

void RigidSegment::Transform(const TRANMAT& /*tm*/, const SelType* /*selection*/,
                             const TransformEnv* /*environment*/) {}

// Owner

ODB::ConstRef<RoutingSegment> RigidSegment::GetOwnerRoutingSegment() const {
    return RoutingSegment::GetOwnerSegmentConst(ODB::ConstRef<RigidSegment>(this));
}

// Needs both levels of ownership: a routing segment that itself belongs to no routing element
// counts as not owned. A true result also means that GetOwnerRoutingSegment is not null, which the
// callers rely on when they use the segment without another test.
bool RigidSegment::HasOwningRoutingElement() const {
    const ODB::ConstRef<RoutingSegment> segment = GetOwnerRoutingSegment();
    return !segment.IsNull() && !RoutingElement::GetOwnerRoutingElement(segment).IsNull();
}

ODB::Ref<EDB::GeneralElem> RigidSegment::GetDerivationSource() {
    // Tested before the owner, so a default sub-element gets null even when a routing segment owns
    // it.
    if (IsDefaultSubElement()) {
        return {};
    }
    const ODB::Ref<RoutingSegment> segment = RoutingSegment::GetOwnerSegment(ODB::Ref<RigidSegment>(this));
    return segment.IsNull() ? ODB::Ref<EDB::GeneralElem>()
                            : ODB::Ref<EDB::GeneralElem>(RoutingSegment::GetRigidSegmentGenerator(segment));
}

bool RigidSegment::IsEqualForRouteUpdater(const ODB::ConstRef<MEPElement>& other) const {
    const ODB::ConstRef<RigidSegment> rigid = ODB::DynamicCast<RigidSegment>(other);
    // A null or foreign element is reported as a broken precondition and then treated as
    // different.
    if (!QZ::Precondition(!rigid.IsNull(), "ODB::IsType<RigidSegment> (mepElementRef)")) {
        return false;
    }
    // Port counts include holes, so a piece with one hole (3 ports) never equals one without (2
    // ports). Insulation support must match before the insulation values are compared.
    if (GetKPSPortCount() != rigid->GetKPSPortCount() ||
        SupportsInsulation() != rigid->SupportsInsulation()) {
        return false;
    }
    if (!SupportsInsulation()) {
        return true;
    }
    // The thickness limit is inclusive and absolute: 0.05 and 0.050005 differ by 0.000005 and
    // count as equal, while 0.05 and 0.0501 do not.
    return HasInsulation() == rigid->HasInsulation() &&
           std::abs(GetInsulationThickness() - rigid->GetInsulationThickness()) <= LengthTolerance;
}

// Ports

void RigidSegment::UpdateAssociativePorts() {
    if (!HasOwningRoutingElement() || IsDefaultSubElement() || GetPortCount() < EndPortCount) {
        return;
    }
    // The owner getter is read-only, but the new cross section objects are built from a writable
    // reference.
    const ODB::Ref<RoutingSegment> segment = ODB::ConstCast(GetOwnerRoutingSegment());
    for (const UInt32 index : {BeginPort, EndPort}) {
        const ODB::Ref<MEPPort> port = GetPort(index);
        // A port that already has an associative cross section keeps it, so repeated calls do not
        // replace existing links. Hole ports are not visited; their cross sections are set through
        // SetHoleCrossSection.
        if (IsAssociativeCrossSectionData(MEPPort::GetCrossSetionData(port))) {
            continue;
        }
        // Each port gets its own follower object; the two are not shared.
        MEPPort::ConnectCrossSectionToPort(ODB::New<AssociativeRigidSegmentCrossSectionData>(segment), port);
    }
}

void RigidSegment::UpdateDerivedDataInSymb(KPS::Parameters& parameters) const {
    if (!HasOwningRoutingElement() || GetPortCount() < EndPortCount) {
        return;
    }
    const ODB::ConstRef<RoutingSegment> segment = GetOwnerRoutingSegment();
    // The base and the override parameters are written first, so the values below, taken from the
    // routing segment, are the ones that remain where both write the same cell.
    MEPElement::UpdateDerivedDataInSymb(parameters);
    MEPUtils::UpdateOverrideParametersInSymb(ThisMEPElement(), parameters);
    AddParWrapper::SetDouble(parameters, StraightLength, GetLength());
    // A leg that has no catalogue type yet (while it is being filled) leaves the rows' own types in place:
    // an unknown one would replace a valid type and leave the flange size unreadable.
    const ConnectionType type = segment->GetConnectionType();
    // Looks the type up in the catalogue by its identifier; the segment can hold one that the
    // catalogue does not list.
    const bool knownType = ConnectionType::Find(type.GetGuid()).has_value();
    MEPPortParamAccessor accessor(parameters);
    // Only the end rows are written; hole rows from 3 on keep their own type, flange size and wall
    // thickness.
    for (const int row : {BeginRow, EndRow}) {
        if (knownType) {
            accessor.SetConnectionType(type, row);
        }
        // Flange size and wall thickness are written even when the type is unknown.
        accessor.SetFlangeSize(segment->GetFlangeWidth(), row);
        accessor.SetWallThickness(static_cast<unsigned int>(row), segment->GetWallThickness(false));
    }
}

UInt32 RigidSegment::GetExtraPortCount() const {
    const UInt32 count = GetPortCount();
    // The test keeps the unsigned subtraction from wrapping: with 1 port, 1 - 2 would give a huge
    // count instead of 0.
    return count > EndPortCount ? count - EndPortCount : 0;
}

double RigidSegment::GetEndConnectorDepths() const {
    const ODB::ConstRef<RoutingSegment> segment = GetOwnerRoutingSegment();
    if (segment.IsNull() || GetPortCount() < EndPortCount) {
        return 0.0;
    }
    // Both depths are measured for the segment's type, not for the types stored in the piece's own
    // rows. With depths of 0.03 and 0.02 the result is 0.05.
    const ConnectionType type = segment->GetConnectionType();
    return GetPort(BeginPort)->GetDepth(type) + GetPort(EndPort)->GetDepth(type);
}

// The neutral answer for the general case; DomainRigidSegment overrides it with
// GetEndConnectorDepths.
double RigidSegment::GetMinimumLength(bool /*unused*/) const {
    return 0.0;
}

void RigidSegment::ApplyConstructionParameters(const MEPElementConstructionParameters& parameters) {
    // Parameters of another kind leave the length unchanged, but the base still applies what it
    // knows.
    if (const auto* rigid = dynamic_cast<const RigidSegmentConstructionParameters*>(&parameters)) {
        SetLength(rigid->GetLength());
    }
    MEPElement::ApplyConstructionParameters(parameters);
}

// Holes

void RigidSegment::AddNewHole(KPS::Parameters& parameters) {
    // Port 0 is the model for the new hole, giving its connector class and MEP system, so it must
    // exist.
    if (!QZ::Precondition(GetPortCount() > BeginPort, "GetPortCount () > 0")) {
        return;
    }
    const ODB::ConstRef<RoutingSegment> segment = GetOwnerRoutingSegment();
    const double wallThickness = segment.IsNull() ? 0.0 : segment->GetWallThickness(false);
    const QZ::UniString name = GetResStr(HoleNameResource, HoleNameIndex);
    const ODB::ConstRef<MEPPort> beginPort = GetPort(BeginPort);
    const ConnectorClass connectorClass = beginPort->GetConnectorClass();
    // Only plain types of port 0's class qualify, and the first one in catalogue order is used
    // below. A catalogue without such a type stops the method.
    const QZ::Array<ConnectionType> types =
        GetConnectionTypesOfStyleAndClass(ConnectionStyle::Plain, connectorClass);
    const ODB::Ref<MEPPort> port = CreatePortForConnectorClass(connectorClass);
    // Both checks come before the first write, so a failure leaves the parameters and the port
    // list as they were.
    if (!QZ::Precondition(!port.IsNull() && !types.empty(),
                          "port != nullptr && !connectionTypes.IsEmpty ()")) {
        return;
    }
    // Raises the stored count by one instead of copying the port count, so the two stay in step
    // only if they agreed before the call.
    AddParWrapper::SetInt(parameters, PortParameter::NumberConnections,
                          AddParWrapper::GetInt(parameters, PortParameter::NumberConnections) + 1);
    ConnectPort(port);
    // Read after ConnectPort on purpose: the count now includes the new port and equals its row. A
    // piece with two end ports and one hole goes from 3 to 4 ports, and the new hole, port 3, uses
    // row 4.
    const int row = static_cast<int>(GetPortCount());
    // Both arrays must reach the new row before single cells in it are written. Place, direction
    // and width vector are not set here; UpdateHolePosition fills them.
    EnsureArrayParameterSize(parameters, PortParameter::NumConnectionData, row, PortColumn::Count);
    EnsureArrayParameterSize(parameters, PortParameter::StrConnectionData, row, PortColumn::TextCount);
    AddParWrapper::SetStringArrayOneValue(parameters, PortParameter::StrConnectionData, row, PortColumn::Name,
                                          name);
    AddParWrapper::SetStringArrayOneValue(parameters, PortParameter::StrConnectionData, row,
                                          PortColumn::ConnectionType, BracedGuid(types.front().GetGuid()));
    AddParWrapper::SetDoubleArrayOneValue(parameters, PortParameter::NumConnectionData, row,
                                          PortColumn::ConnectorClass, static_cast<double>(connectorClass));
    AddParWrapper::SetDoubleArrayOneValue(parameters, PortParameter::NumConnectionData, row,
                                          PortColumn::WallThickness, wallThickness);
    MEPPortParamAccessor(parameters)
        .SetMEPSystem(static_cast<unsigned int>(row), beginPort->GetMEPSystem(false));
}

void RigidSegment::DeleteLastHole(KPS::Parameters& parameters) {
    // The count in the parameters decides, not the number of connected ports.
    const int count = AddParWrapper::GetInt(parameters, PortParameter::NumberConnections);
    if (count <= static_cast<int>(EndPortCount)) {
        return;  // the end ports are never removed
    }
    AddParWrapper::SetInt(parameters, PortParameter::NumberConnections, count - 1);
    // The port list may already be shorter, for instance after a hole port was deleted. With a
    // count of 4 lowered to 3, a port is detached only if more than 3 are still connected.
    if (GetPortCount() <= static_cast<UInt32>(count - 1)) {
        return;
    }
    // Taking the last port keeps the indices and rows of the remaining holes unchanged.
    DisconnectPort(GetPort(GetPortCount() - 1));
}

ODB::ConstRef<MEPCrossSectionData> RigidSegment::GetHoleCrossSection(UInt32 holeIndex) const {
    if (!QZ::Precondition(holeIndex < GetExtraPortCount(), "holeIndex < GetExtraPortCount ()")) {
        return {};
    }
    // Skips the two end ports: hole 0 is port 2, hole 1 is port 3.
    return MEPPort::GetCrossSetionData(GetPort(holeIndex + EndPortCount));
}

void RigidSegment::SetHoleCrossSection(UInt32 holeIndex, const ODB::Ref<MEPCrossSectionData>& crossSection) {
    if (!QZ::Precondition(holeIndex < GetExtraPortCount(), "holeIndex < GetExtraPortCount ()")) {
        return;
    }
    // Replaces the cross section of this hole's port only; the parameter rows are not touched.
    MEPPort::ConnectCrossSectionToPort(crossSection, GetPort(holeIndex + EndPortCount));
}

Geometry::Vector3<double> RigidSegment::ProjectRefLineCoordToSide(
    const Geometry::Vector3<double>& refLinePoint, const Geometry::Vector3<double>& side) const {
    // For unit vectors the cross product's length is the sine of the angle between them, so it is
    // near 0 for the same and for the opposite direction. Any other side, slanted ones included,
    // is taken as running along the height.
    const bool alongWidth = Geometry::Cross(GetWidthVector(), side).GetLength() <= LengthTolerance;
    const double size = alongWidth ? GetWidth() : GetHeight();
    const ODB::ConstRef<RoutingSegment> segment = GetOwnerRoutingSegment();
    const double wallThickness = segment.IsNull() ? 0.0 : segment->GetWallThickness(false);
    // The side vector is scaled directly and must have length 1. For a width of 0.4 and a wall of
    // 0.001, a side along the width moves the point by 0.2 + 0.001 = 0.201. Without an owning
    // routing segment the wall counts as 0.
    return refLinePoint + side * (size * 0.5 + wallThickness);
}

void RigidSegment::UpdateHolePosition(KPS::Parameters& parameters, UInt32 holeIndex,
                                      const Geometry::Vector3<double>& refLinePoint,
                                      const Geometry::Vector3<double>& direction,
                                      const Geometry::Vector3<double>& width) const {
    if (!QZ::Precondition(holeIndex < GetExtraPortCount(), "holeIndex < GetExtraPortCount ()")) {
        return;
    }
    // The result is relative to the element's position, so that position must be up to date before
    // this is called. With the projected point at x = 5.2 and the element at x = 5.0, the stored x
    // is 0.2.
    const Geometry::Vector3<double> offset =
        ProjectRefLineCoordToSide(refLinePoint, direction) - GetPosition();
    // Hole 0 goes to row 3 and hole 1 to row 4. The row must already exist in the array; unlike
    // AddNewHole, this method does not enlarge it.
    const int row = static_cast<int>(holeIndex) + FirstHoleRow;
    AddParWrapper::SetVectorInMatrix(parameters, PortParameter::NumConnectionData, row, PortColumn::Position,
                                     offset);
    AddParWrapper::SetVectorInMatrix(parameters, PortParameter::NumConnectionData, row,
                                     PortColumn::DirectionVector, direction);
    AddParWrapper::SetVectorInMatrix(parameters, PortParameter::NumConnectionData, row,
                                     PortColumn::WidthVector, width);
    // Written again with each new position, so the hole picks up a change of port 0's system since
    // it was added.
    MEPPortParamAccessor(parameters)
        .SetMEPSystem(static_cast<unsigned int>(row), GetPort(BeginPort)->GetMEPSystem(false));
}

// Length and display

double RigidSegment::GetLength() const {
    return GetField(mLength);
}

void RigidSegment::SetLength(double length) {
    SetField(mLength, length);
}

RigidSegment::FloorPlanDisplayOption RigidSegment::GetFloorPlanDisplayOption() const {
    return AddParWrapper::GetInt(GetAddPar(), FloorPlanDisplayOptionName) != 0
               ? FloorPlanDisplayOption::Detailed
               : FloorPlanDisplayOption::Symbolic;
}

void RigidSegment::SetFloorPlanDisplayOption(FloorPlanDisplayOption option) {
    KPS::Parameters parameters = GetAddPar();
    // Stores the enumerator's number, 0 or 1, which the getter turns back by testing for 0.
    // Changing the numbers would change the meaning of stored elements.
    AddParWrapper::SetInt(parameters, FloorPlanDisplayOptionName, static_cast<int>(option));
    // The edited list takes effect on the element only through this call.
    UpdateAddPar(parameters);
}

// Free functions

bool IsReferenceElemCache(const ODB::ConstRef<ODB::Object>& object) {
    return ODB::IsType<XQES::ReferenceElemCache>(object);
}

QZ::Array<ConnectionType> GetConnectionTypesOfStyleAndClass(ConnectionStyle style,
                                                            ConnectorClass connectorClass) {
    // Stays empty when nothing matches, so callers must test before taking the first entry, as
    // AddNewHole does.
    QZ::Array<ConnectionType> types;
    for (const ConnectionType& type : ConnectionType::GetAvailableConnectionTypes()) {
        if (type.GetStyle() == style && type.GetConnectorClass() == connectorClass) {
            types.push_back(type);
        }
    }
    return types;
}

}  // namespace MEPElem
