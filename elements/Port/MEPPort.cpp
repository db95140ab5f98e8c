/*
 * Implements the connection point of an MEP element: its links to a partner port and to its cross
 * section, the test of whether two ports fit, and access to its data. Most of that data is not in
 * the port but in one row of the owner element's parameters, found through the port's index;
 * shape, width and height are in the linked cross section. Row vectors and positions are local to
 * the element, and the getters turn them into model space. A connected port also keeps a copy of
 * partner data in its row, which UpdateDerivedDataInSymb writes and NeedDerivedDataUpdate compares
 * with the partner.
 */
#include "Port/MEPPort.hpp"

#include <cmath>

#include "AddParWrapper.hpp"
#include "Connector/CableCarrierConnector.hpp"
#include "Connector/DuctConnector.hpp"
#include "Connector/PipeConnector.hpp"
#include "Foundation/Report.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPortData.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem {

namespace {

/// Sizes compare with this tolerance, in metres.
constexpr double SizeTolerance = 1e-5;

/// The run whose node or segment owns the port's element: the ports of its generated parts take its MEP
/// system. Null for an element that no run generated.
ODB::ConstRef<RoutingElement> GetRunOfGeneratedElement(const ODB::ConstRef<MEPElement>& element) {
    if (element.IsNull()) {
        return ODB::NullRef;
    }
    const ODB::ConstRef<EDB::GeneralElem> owner = element->GetConstOwnerElem();
    // The node is tried before the segment; an owner that is neither gives null, and the port then
    // uses the MEP system of its own row.
    if (const ODB::ConstRef<RoutingNode> node = ODB::DynamicCast<RoutingNode>(owner); !node.IsNull()) {
        return RoutingElement::GetOwnerRoutingElement(node);
    }
    if (const ODB::ConstRef<RoutingSegment> segment = ODB::DynamicCast<RoutingSegment>(owner);
        !segment.IsNull()) {
        return RoutingElement::GetOwnerRoutingElement(segment);
    }
    return ODB::NullRef;
}
/// Points and unit directions agree when their squared distance is below this (1e-5 squared).
constexpr double SquaredPointTolerance = 1.0000000000000002e-10;
/// Local positions are the same for route updating below this squared distance.
constexpr double SquaredRouteUpdaterTolerance = 1e-24;
/// Below this a 3 x 3 determinant counts as zero.
constexpr double SingularDeterminant = 1e-12;

// The bound is included: sizes that differ by exactly the tolerance still match, while the squared
// distance tests in IsConnectable reject a value equal to theirs.
bool WithinSize(double a, double b) {
    return std::abs(a - b) <= SizeTolerance;
}

enum class Comparison { Straight, Crosswise };

// Only the first port is asked for its shape, so the caller must have found both shapes equal.
// Circular ports compare by width alone, and their height may differ. Crosswise holds one port's
// width against the other's height: 0.4 x 0.2 matches 0.2 x 0.4 crosswise, but not straight.
bool SizesMatch(const MEPPort& port, const MEPPort& other, Comparison comparison) {
    const bool circular = port.GetShape() == ConnectorShape::Circular;
    if (comparison == Comparison::Straight) {
        return WithinSize(port.GetWidth(), other.GetWidth()) &&
               (circular || WithinSize(port.GetHeight(), other.GetHeight()));
    }
    if (circular) {
        return WithinSize(port.GetWidth(), other.GetWidth());
    }
    return WithinSize(port.GetWidth(), other.GetHeight()) && WithinSize(port.GetHeight(), other.GetWidth());
}

// The cross product vanishes for vectors of the same and of opposite sense, so both count as
// parallel. The length test is tighter than the three component tests: components of 0.9e-5 each
// pass one by one, but their squares add up to 2.43e-10 and fail.
bool AreParallelWidths(const Geometry::Vector3<double>& w1, const Geometry::Vector3<double>& w2) {
    const Geometry::Vector3<double> cross = Geometry::Cross(w1, w2);
    return std::abs(cross.x) <= SizeTolerance && std::abs(cross.y) <= SizeTolerance &&
           std::abs(cross.z) <= SizeTolerance && cross.GetLengthSqr() <= SquaredPointTolerance;
}

}  // namespace

const QZ::FixArray<const char*, 6> MEPPort::mParams = {PortParameter::NumConnectionData,
                                                       PortParameter::StrConnectionData,
                                                       PortParameter::NumConnectedConnectionData,
                                                       "qz_Connections",
                                                       "MEP_ConInfo",
                                                       "qz_AddConnections"};

MEPPort::MEPPort(const ODB::DynamicClass* dynamicClass) : JZ::Object(dynamicClass) {}
MEPPort::MEPPort(const MEPPort& other) = default;
MEPPort& MEPPort::operator=(const MEPPort& other) = default;
MEPPort::~MEPPort() = default;

// Owner and row.

ODB::Ref<MEPElement> MEPPort::GetMEPElement() {
    return MEPElement::GetMEPElement(ODB::Ref<MEPPort>(this));
}

ODB::ConstRef<MEPElement> MEPPort::GetMEPElement() const {
    return MEPElement::GetMEPElement(ODB::ConstRef<MEPPort>(this));
}

unsigned int MEPPort::GetIndex() const {
    return MEPElement::GetIndexOfPort(ODB::ConstRef<MEPPort>(this));
}

// Indexes count from 0 and parameter rows from 1, so the port with index 0 uses row 1. The row is
// worked out at each call and follows the port when its index changes.
int MEPPort::GetRow() const {
    return static_cast<int>(GetIndex()) + 1;
}

// The common path of the row writers: take the owner's parameters, let the callback change them,
// and hand them back with UpdateAddPar. The callback runs before this returns, which is why the
// writers may capture their arguments by reference. A port without an element ignores the write.
// The const cast is needed because the data changed belongs to the element, not to the port.
void MEPPort::WriteOwnerParameters(QZ::FunctionRef<void(KPS::Parameters&)> write) const {
    const ODB::Ref<MEPElement> element = ODB::ConstCast(GetMEPElement());
    if (element.IsNull()) {
        return;
    }
    KPS::Parameters parameters = element->GetAddPar();
    write(parameters);
    element->UpdateAddPar(parameters);
}

// Marks the row in the caller's accessor and does not store it; handing the parameters back to the
// element is up to the caller.
void MEPPort::SetAsDirty(KPS::ParameterAccessor& parameters, DirtyFlagType flag) const {
    MEPPortParamAccessor(parameters).SetAsDirty(GetRow(), flag);
}

// Links.

void MEPPort::Connect(const ODB::Ref<MEPPort>& port1, const ODB::Ref<MEPPort>& port2) {
    if (port1.IsNull() || port2.IsNull()) {
        return;
    }
    if (!port1->IsConnectable(port2, false, true, true)) {
        return;
    }
    if (port1->IsConnected() || port2->IsConnected()) {
        return;
    }
    if (connectedPort.IsConnected(port1, port2) || connectedPort.IsConnected(port2, port1)) {
        return;
    }
    connectedPort.Connect(port1, port2);
}

// The caller need not know which side the port was linked on: the partner is looked up in both
// directions, and the link is removed in the order in which it is found.
void MEPPort::Disconnect(const ODB::Ref<MEPPort>& port) {
    const ODB::Ref<MEPPort> partner = GetConnectedPort(port);
    if (partner.IsNull()) {
        return;
    }
    if (connectedPort.IsConnected(port, partner)) {
        connectedPort.Disconnect(port, partner);
    }
    if (connectedPort.IsConnected(partner, port)) {
        connectedPort.Disconnect(partner, port);
    }
}

void MEPPort::ConnectCrossSectionToPort(const ODB::Ref<MEPCrossSectionData>& crossSection,
                                        const ODB::Ref<MEPPort>& port) {
    // Read before relinking, since afterwards the relation answers with the new cross section. The
    // tests below keep the former one when it is passed in again or when another port still holds
    // it.
    const ODB::Ref<MEPCrossSectionData> former = crossSectionOfPort.GetRight(port);
    if (!former.IsNull()) {
        crossSectionOfPort.Reconnect(port, crossSection);
    }
    crossSectionOfPort.Connect(port, crossSection);
    // The port owned its former cross section: once replaced, nothing owns it, and it would stay in the
    // project and in its file.
    if (!former.IsNull() && former != crossSection && crossSectionOfPort.GetLeft(former).IsNull()) {
        former->Delete();
    }
}

// Repeats this port's link between the copies that carry the same ids in another id space. Without
// a partner there is nothing to repeat, and that counts as success. Both ports need ids that the
// space contains. One call serves a pair: after it has linked the copies of A and B, the same call
// on B finds them connected and returns BadParameter.
int MEPPort::ConnectInIdSpace(ODB::IdSpace* idSpace) const {
    if (idSpace == nullptr) {
        return static_cast<int>(QZ::ErrorCode::InvalidArgument);
    }
    const ODB::ConstRef<MEPPort> partner = GetConnectedPort();
    if (partner.IsNull()) {
        return static_cast<int>(QZ::NoError);
    }
    if (!HasId() || !partner.HasId() || !idSpace->Contains(GetId()) || !idSpace->Contains(partner.GetId())) {
        return static_cast<int>(QZ::ErrorCode::BadParameter);
    }
    const ODB::Ref<MEPPort> copy = ODB::DynamicCast<MEPPort>(idSpace->Find(GetId()));
    const ODB::Ref<MEPPort> partnerCopy = ODB::DynamicCast<MEPPort>(idSpace->Find(partner.GetId()));
    if (!QZ::Precondition(!copy.IsNull() && !partnerCopy.IsNull(), "copies of both ports are ports")) {
        return static_cast<int>(QZ::ErrorCode::BadParameter);
    }
    if (copy->IsConnected() || partnerCopy->IsConnected()) {
        return static_cast<int>(QZ::ErrorCode::BadParameter);
    }
    // Keeps the sides: a port that is left in its own link has a copy that is left as well, so
    // IsConnectedAsLeft gives the same answer for both.
    const QZ::ErrorCode linked = IsConnectedAsLeft() ? connectedPort.Connect(copy, partnerCopy)
                                                     : connectedPort.Connect(partnerCopy, copy);
    return static_cast<int>(linked);
}

// A link is stored once, with a left and a right port, but either may ask. The right side is tried
// first and then the left, so both ends find each other.
ODB::Ref<MEPPort> MEPPort::GetConnectedPort(const ODB::Ref<MEPPort>& port) {
    if (port.IsNull()) {
        return {};
    }
    ODB::Ref<MEPPort> partner = connectedPort.GetRight(port);
    return partner.IsNull() ? connectedPort.GetLeft(port) : partner;
}

ODB::ConstRef<MEPPort> MEPPort::GetConnectedPort(const ODB::ConstRef<MEPPort>& port) {
    if (port.IsNull()) {
        return {};
    }
    ODB::ConstRef<MEPPort> partner = connectedPort.GetRight(port);
    return partner.IsNull() ? connectedPort.GetLeft(port) : partner;
}

ODB::Ref<MEPPort> MEPPort::GetConnectedPort() {
    return GetConnectedPort(ODB::Ref<MEPPort>(this));
}

ODB::ConstRef<MEPPort> MEPPort::GetConnectedPort() const {
    return GetConnectedPort(ODB::ConstRef<MEPPort>(this));
}

ODB::ConstRef<MEPElement> MEPPort::GetConnectedMEPElement(const ODB::ConstRef<MEPPort>& port) {
    const ODB::ConstRef<MEPPort> partner = GetConnectedPort(port);
    return partner.IsNull() ? ODB::ConstRef<MEPElement>() : MEPElement::GetMEPElement(partner);
}

ODB::Ref<MEPElement> MEPPort::GetConnectedMEPElement() {
    const ODB::Ref<MEPPort> partner = GetConnectedPort();
    return partner.IsNull() ? ODB::Ref<MEPElement>() : MEPElement::GetMEPElement(partner);
}

ODB::ConstRef<MEPElement> MEPPort::GetConnectedMEPElement() const {
    return GetConnectedMEPElement(ODB::ConstRef<MEPPort>(this));
}

ODB::Ref<MEPCrossSectionData> MEPPort::GetCrossSetionData(const ODB::Ref<MEPPort>& port) {
    return port.IsNull() ? ODB::Ref<MEPCrossSectionData>() : crossSectionOfPort.GetRight(port);
}

ODB::ConstRef<MEPCrossSectionData> MEPPort::GetCrossSetionData(const ODB::ConstRef<MEPPort>& port) {
    return port.IsNull() ? ODB::ConstRef<MEPCrossSectionData>() : crossSectionOfPort.GetRight(port);
}

ODB::Ref<MEPPort> MEPPort::GetPort(const ODB::Ref<MEPCrossSectionData>& crossSection) {
    return crossSection.IsNull() ? ODB::Ref<MEPPort>() : crossSectionOfPort.GetLeft(crossSection);
}

ODB::ConstRef<MEPPort> MEPPort::GetPort(const ODB::ConstRef<MEPCrossSectionData>& crossSection) {
    return crossSection.IsNull() ? ODB::ConstRef<MEPPort>() : crossSectionOfPort.GetLeft(crossSection);
}

bool MEPPort::IsConnected() const {
    return IsConnected(ODB::ConstRef<MEPPort>(this));
}

bool MEPPort::IsConnected(const ODB::ConstRef<MEPPort>& port) const {
    return !GetConnectedPort(port).IsNull();
}

bool MEPPort::IsConnectedAsLeft() const {
    return !connectedPort.GetRight(ODB::ConstRef<MEPPort>(this)).IsNull();
}

bool MEPPort::IsConnectedAsRight() const {
    return !connectedPort.GetLeft(ODB::ConstRef<MEPPort>(this)).IsNull();
}

// Needs a port and not null, and a cross section on this port, as neither is tested. The position
// is compared in the element's own frame, so moving the whole element does not make its ports
// differ. The squared limit of 1e-24 means a distance of 1e-12, far stricter than the 1e-5 used
// for connecting.
bool MEPPort::IsEqualForRouteUpdater(const ODB::ConstRef<MEPPort>& other) const {
    if (GetMEPDomain() != other->GetMEPDomain() || GetMEPSystem(false) != other->GetMEPSystem(false) ||
        GetConnectionType().GetGuid() != other->GetConnectionType().GetGuid()) {
        return false;
    }
    if ((GetLocalPosition() - other->GetLocalPosition()).GetLengthSqr() >= SquaredRouteUpdaterTolerance) {
        return false;
    }
    return GetCrossSetionData(ODB::ConstRef<MEPPort>(this))
        ->IsEqualForRouteUpdater(GetCrossSetionData(other));
}

// Connectability.

Geometry::Vector3<double> MEPPort::GetConnectedPosition() const {
    return GetPosition();
}

Geometry::Vector3<double> MEPPort::GetCoincidencePosition() const {
    return GetPosition();
}

// Takes over shape, connection type and size only. The MEP domain and system stay as they are, so
// IsConnectable can still refuse the pair afterwards. With swapped set, a 0.4 x 0.2 partner makes
// this port 0.2 x 0.4.
void MEPPort::SetToConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped) {
    if (other.IsNull()) {
        return;
    }
    SetShape(other->GetShape());
    SetConnectionType(other->GetConnectionType());
    SetWidth(swapped ? other->GetHeight() : other->GetWidth());
    SetHeight(swapped ? other->GetWidth() : other->GetHeight());
}

// Domain, system, shape and connection type must agree in each case; position and directions are
// checked on request. The swapped flag counts only when directions are not checked, because
// otherwise the width vectors decide how the sizes are compared.
bool MEPPort::IsConnectable(const ODB::ConstRef<MEPPort>& other, bool swapped, bool checkDirections,
                            bool checkPosition) const {
    if (other.IsNull()) {
        return false;
    }
    if (GetMEPDomain() != other->GetMEPDomain() || GetMEPSystem(false) != other->GetMEPSystem(false) ||
        GetShape() != other->GetShape() ||
        GetConnectionType().GetGuid() != other->GetConnectionType().GetGuid()) {
        return false;
    }
    if (checkPosition && (GetCoincidencePosition() - other->GetCoincidencePosition()).GetLengthSqr() >=
                             SquaredPointTolerance) {
        return false;
    }
    if (!checkDirections) {
        return SizesMatch(*this, *other, swapped ? Comparison::Crosswise : Comparison::Straight);
    }
    Geometry::Vector3<double> d1;
    Geometry::Vector3<double> w1;
    Geometry::Vector3<double> d2;
    Geometry::Vector3<double> w2;
    GetDirection(d1, w1, false);
    other->GetDirection(d2, w2, false);
    // Connected ports face each other, so their unit directions cancel out: (1, 0, 0) and (-1, 0,
    // 0) add up to zero, while two equal directions give a squared length of 4 and fail.
    if ((d1 + d2).GetLengthSqr() >= SquaredPointTolerance) {
        return false;
    }
    // Turning a circular port about its axis changes nothing, so the width vectors are not
    // compared.
    if (GetShape() == ConnectorShape::Circular) {
        return SizesMatch(*this, *other, Comparison::Straight);
    }
    const bool parallel = AreParallelWidths(w1, w2);
    const bool perpendicular = std::abs(Geometry::Dot(w1, w2)) <= SizeTolerance;
    if (!parallel && !perpendicular) {
        return false;
    }
    // At a quarter turn the width of one port lies along the height of the other. For a port with
    // equal width and height both comparisons ask the same, so the straight one is used.
    const bool crosswise = perpendicular && !WithinSize(GetWidth(), GetHeight());
    return SizesMatch(*this, *other, crosswise ? Comparison::Crosswise : Comparison::Straight);
}

// Checks the port by itself first, then its partner, then the copied data. Direction and width
// vector must be of unit length and perpendicular to each other, each within 1e-5.
bool MEPPort::IsConsistent(bool /*unused*/, bool checkDerivedData, bool checkPartner) const {
    Geometry::Vector3<double> d;
    Geometry::Vector3<double> w;
    GetDirection(d, w, false);
    if (std::abs(Geometry::Dot(d, w)) > SizeTolerance || std::abs(d.GetLength() - 1.0) > SizeTolerance ||
        std::abs(w.GetLength() - 1.0) > SizeTolerance) {
        return false;
    }
    // The second term is the vertical part of d x w, the height axis. A port that is not circular
    // passes when its width or its height axis is horizontal. With d = (1, 0, 0), w = (0, 0, 1)
    // passes, since the height axis is level; w = (0, 0.707, 0.707) fails, since both values are
    // 0.707.
    if (GetShape() != ConnectorShape::Circular && std::abs(w.z) > SizeTolerance &&
        std::abs(d.x * w.y - d.y * w.x) > SizeTolerance) {
        return false;
    }
    if (IsConnected()) {
        const ODB::ConstRef<MEPPort> partner = GetConnectedPort();
        if (partner.IsNull() || (checkPartner && !IsConnectable(partner, false, true, true))) {
            return false;
        }
    }
    return !checkDerivedData || !NeedDerivedDataUpdate();
}

// Derived data.

void MEPPort::UpdateDerivedDataInSymb(KPS::Parameters& parameters) const {
    const int row = GetRow();
    const ODB::ConstRef<MEPPort> partner = GetConnectedPort();
    MEPPortParamAccessor(parameters).SetConnectedFlag(!partner.IsNull(), row);
    if (partner.IsNull()) {
        return;
    }
    // The partner's copy, written unmarked as derived data. Its vectors are the partner's model directions
    // in this element's frame, so that the part script draws them where the partner lies and
    // GetDirectionVector (true) gives them back in the model.
    Geometry::Vector3<double> direction;
    Geometry::Vector3<double> width;
    partner->GetDirection(direction, width, false);
    if (const ODB::ConstRef<MEPElement> element = GetMEPElement()) {
        element->TransformVectorToLocal(direction);
        element->TransformVectorToLocal(width);
    }
    const char* copy = PortParameter::NumConnectedConnectionData;
    AddParWrapper::SetVectorInMatrix(parameters, copy, row, PortColumn::DirectionVector, direction);
    AddParWrapper::SetVectorInMatrix(parameters, copy, row, PortColumn::WidthVector, width);
    AddParWrapper::SetDoubleArrayOneValue(parameters, copy, row, PortColumn::Width, partner->GetWidth());
    AddParWrapper::SetDoubleArrayOneValue(parameters, copy, row, PortColumn::Height, partner->GetHeight());
    AddParWrapper::SetIntArrayOneValue(parameters, copy, row, PortColumn::Shape,
                                       static_cast<int>(partner->GetShape()));
}

// Looks at the flag alone, so it notices a link made or removed but not a partner that has turned
// or changed shape; NeedDerivedDataUpdate covers those too.
bool MEPPort::HasChangedDerivedData() const {
    return IsConnected() != GetConnectedFlag();
}

bool MEPPort::NeedDerivedDataUpdate() const {
    if (GetConnectedFlag() != IsConnected()) {
        return true;
    }
    // Flag and link agree at this point, so an unconnected port has no copy to compare.
    if (!IsConnected()) {
        return false;
    }
    // Both sides in model orientation: the elements may be turned differently.
    const ODB::ConstRef<MEPPort> partner = GetConnectedPort();
    // The argument true reads the partner's copy from this port's row, and false reads the
    // partner's own data. Both are turned to the model through their own element before they are
    // compared.
    const bool upToDate =
        partner->GetShape() == MEPPortParamGetter(*this).GetShape(GetRow(), true) &&
        MEPUtils::AreSameSense(partner->GetDirectionVector(false), GetDirectionVector(true)) &&
        MEPUtils::AreSameSense(partner->GetWidthVector(false), GetWidthVector(true));
    return !upToDate;
}

// Geometry.

Geometry::Vector3<double> MEPPort::GetLocalPosition() const {
    return MEPPortParamGetter(*this).GetPosition(GetRow());
}

Geometry::Vector3<double> MEPPort::GetPosition() const {
    Geometry::Vector3<double> position = GetLocalPosition();
    if (const ODB::ConstRef<MEPElement> element = GetMEPElement()) {
        element->TransformPointToGlobal(position);
    }
    return position;
}

// Uses the vector transform where GetPosition uses the point transform, so the result is an offset
// in model orientation and not a place in the model.
Geometry::Vector3<double> MEPPort::GetRelativePosition() const {
    Geometry::Vector3<double> offset = GetLocalPosition();
    if (const ODB::ConstRef<MEPElement> element = GetMEPElement()) {
        element->TransformVectorToGlobal(offset);
    }
    return offset;
}

// With connected set, the partner's direction is read from the copy in this row, otherwise the
// port's own. Either is stored in the frame of this element and is turned by it. Without an
// element the local value is returned.
Geometry::Vector3<double> MEPPort::GetDirectionVector(bool connected) const {
    Geometry::Vector3<double> direction = MEPPortParamGetter(*this).GetDirectionVector(GetRow(), connected);
    if (const ODB::ConstRef<MEPElement> element = GetMEPElement()) {
        element->TransformVectorToGlobal(direction);
    }
    return direction;
}

Geometry::Vector3<double> MEPPort::GetWidthVector(bool connected) const {
    Geometry::Vector3<double> width = MEPPortParamGetter(*this).GetWidthVector(GetRow(), connected);
    if (const ODB::ConstRef<MEPElement> element = GetMEPElement()) {
        element->TransformVectorToGlobal(width);
    }
    return width;
}

void MEPPort::GetDirection(Geometry::Vector3<double>& direction, Geometry::Vector3<double>& width,
                           bool connected) const {
    direction = GetDirectionVector(connected);
    width = GetWidthVector(connected);
}

// Takes the element's inner placement out of the local position: first the inner offset is
// subtracted, then the inner rotation is undone. Without an element the local position is returned
// as it is.
Geometry::Vector3<double> MEPPort::GetDefaultLocalPosition() const {
    const ODB::ConstRef<MEPElement> element = GetMEPElement();
    if (element.IsNull()) {
        return GetLocalPosition();
    }
    const Geometry::Vector3<double> p = GetLocalPosition() - element->GetInnerPosition();
    Geometry::Vector3<double> d;
    Geometry::Vector3<double> w;
    element->GetInnerRotation(d, w);
    // transpose(inverse(M)) for M with rows d, w and d x w: the rows of the cofactor matrix over det(M).
    const Geometry::Vector3<double> n = Geometry::Cross(d, w);
    // As n is d x w, this equals the squared length of n, which is 0 when d and w are parallel or
    // one of them is zero. The rotation is then skipped, though the offset is still subtracted.
    const double determinant = Geometry::Dot(d, Geometry::Cross(w, n));
    if (std::abs(determinant) <= SingularDeterminant) {
        return p;
    }
    // For perpendicular unit vectors this comes down to the parts of p along d, w and n. With d =
    // (0, 1, 0) and w = (-1, 0, 0), n is (0, 0, 1), and p = (0, 2, 0) becomes (2, 0, 0).
    return Geometry::Vector3<double>{Geometry::Dot(Geometry::Cross(w, n), p),
                                     Geometry::Dot(Geometry::Cross(n, d), p),
                                     Geometry::Dot(Geometry::Cross(d, w), p)} /
           determinant;
}

// The row.

int MEPPort::GetArrayID() const {
    return MEPPortParamGetter(*this).GetArrayID(GetRow());
}

bool MEPPort::GetConnectedFlag() const {
    return MEPPortParamGetter(*this).GetConnectedFlag(GetRow());
}

ConnectorClass MEPPort::GetConnectorClass() const {
    return MEPPortParamGetter(*this).GetConnectorClass(GetRow());
}

FlowDirection MEPPort::GetFlowDirection() const {
    return MEPPortParamGetter(*this).GetFlowDirection(GetRow());
}

double MEPPort::GetLength() const {
    return MEPPortParamGetter(*this).GetLength(GetRow());
}

QZ::UniString MEPPort::GetName() const {
    return MEPPortParamGetter(*this).GetName(GetRow());
}

bool MEPPort::IsRepresentative() const {
    return MEPPortParamGetter(*this).IsRepresentative(GetRow());
}

bool MEPPort::IsVisible() const {
    return MEPPortParamGetter(*this).IsVisible(GetRow());
}

// A row may hold no connection type of its own; the fallback type then stands in, so callers get a
// value in both cases.
ConnectionType MEPPort::GetConnectionType() const {
    const MEPPortParamGetter row(*this);
    const QZ::Optional<ConnectionType> type = row.GetConnectionType(GetRow());
    return type.has_value() ? *type : row.GetFallbackConnectionType();
}

ConnectionType MEPPort::GetFallbackConnectionType() const {
    return MEPPortParamGetter(*this).GetFallbackConnectionType();
}

// For a part that a run generated, the run's system is returned whatever connected says, and the
// row is not read. IsConnectable therefore compares the systems of the runs for such parts.
ADB::AttributeIndex MEPPort::GetMEPSystem(bool connected) const {
    if (const ODB::ConstRef<RoutingElement> run = GetRunOfGeneratedElement(GetMEPElement()); !run.IsNull()) {
        return run->GetMEPSystemIndex();
    }
    return MEPPortParamGetter(*this).GetMEPSystem(GetRow(), connected);
}

// The status belongs to the element; a port without one reports Undefined.
Phasing::RenovationStatusType MEPPort::GetRenovationStatus() const {
    const ODB::ConstRef<MEPElement> element = GetMEPElement();
    return element.IsNull() ? Phasing::RenovationStatusType::Undefined : element->GetRenovationStatus();
}

// The cross section.

double MEPPort::GetWidth() const {
    return GetCrossSetionData(ODB::ConstRef<MEPPort>(this))->GetWidth();
}

double MEPPort::GetHeight() const {
    return GetCrossSetionData(ODB::ConstRef<MEPPort>(this))->GetHeight();
}

ConnectorShape MEPPort::GetShape() const {
    return GetCrossSetionData(ODB::ConstRef<MEPPort>(this))->GetShape();
}

QZ::UniString MEPPort::GetShapeString() const {
    return ShapeToString(GetShape());
}

// Changes the cross section only; the owner's parameters are not written here, unlike in the row
// writers below.
void MEPPort::SetWidth(double width) {
    GetCrossSetionData(ODB::Ref<MEPPort>(this))->SetWidth(width);
}

void MEPPort::SetHeight(double height) {
    GetCrossSetionData(ODB::Ref<MEPPort>(this))->SetHeight(height);
}

void MEPPort::SetShape(ConnectorShape shape) {
    GetCrossSetionData(ODB::Ref<MEPPort>(this))->SetShape(shape);
}

// Writers of the row.

void MEPPort::SetArrayID(int id) {
    WriteOwnerParameters(
        [&](KPS::Parameters& parameters) { MEPPortParamAccessor(parameters).SetArrayID(id, GetRow()); });
}

void MEPPort::SetConnectedFlag(bool connected) {
    WriteOwnerParameters([&](KPS::Parameters& parameters) {
        MEPPortParamAccessor(parameters).SetConnectedFlag(connected, GetRow());
    });
}

void MEPPort::SetConnectionType(const ConnectionType& type) {
    WriteOwnerParameters([&](KPS::Parameters& parameters) {
        MEPPortParamAccessor(parameters).SetConnectionType(type, GetRow());
    });
}

void MEPPort::SetFlangeSize(double size) {
    WriteOwnerParameters(
        [&](KPS::Parameters& parameters) { MEPPortParamAccessor(parameters).SetFlangeSize(size, GetRow()); });
}

void MEPPort::SetFlowDirection(FlowDirection direction) {
    WriteOwnerParameters([&](KPS::Parameters& parameters) {
        MEPPortParamAccessor(parameters).SetFlowDirection(static_cast<unsigned int>(GetRow()), direction);
    });
}

void MEPPort::SetLength(double length) {
    WriteOwnerParameters(
        [&](KPS::Parameters& parameters) { MEPPortParamAccessor(parameters).SetLength(length, GetRow()); });
}

void MEPPort::SetVisible(bool visible) {
    WriteOwnerParameters(
        [&](KPS::Parameters& parameters) { MEPPortParamAccessor(parameters).SetVisible(visible, GetRow()); });
}

void MEPPort::SetMEPSystem(const ADB::AttributeIndex& system) {
    // A generated part follows its run's MEP system.
    if (!GetRunOfGeneratedElement(GetMEPElement()).IsNull()) {
        return;
    }
    WriteOwnerParameters([&](KPS::Parameters& parameters) {
        MEPPortParamAccessor(parameters).SetMEPSystem(static_cast<unsigned int>(GetRow()), system);
    });
}

// Expects model directions, and turns them into the element's frame before they are stored, the
// reverse of GetDirection with connected false. Both vectors go into the row in one update. They
// are stored without being normalised, while IsConsistent accepts only perpendicular unit vectors.
void MEPPort::SetDirection(const Geometry::Vector3<double>& direction,
                           const Geometry::Vector3<double>& width) {
    Geometry::Vector3<double> localDirection = direction;
    Geometry::Vector3<double> localWidth = width;
    if (const ODB::ConstRef<MEPElement> element = GetMEPElement()) {
        element->TransformVectorToLocal(localDirection);
        element->TransformVectorToLocal(localWidth);
    }
    WriteOwnerParameters([&](KPS::Parameters& parameters) {
        MEPPortParamAccessor accessor(parameters);
        accessor.SetDirectionVector(localDirection, false, GetRow());
        accessor.SetWidthVector(localWidth, false, GetRow());
    });
}

// Free functions.

ODB::Ref<MEPPort> CreatePortForConnectorClass(ConnectorClass connectorClass) {
    ODB::Ref<MEPPort> port;
    ODB::Ref<MEPCrossSectionData> crossSection;
    switch (connectorClass) {
        case ConnectorClass::Duct:
            port = ODB::New<DuctConnector>();
            crossSection = ODB::New<DuctCrossSectionData>();
            break;
        case ConnectorClass::Pipe:
            port = ODB::New<PipeConnector>();
            crossSection = ODB::New<PipeCrossSectionData>();
            break;
        case ConnectorClass::CableCarrier:
            port = ODB::New<CableCarrierConnector>();
            crossSection = ODB::New<CableCarrierCrossSectionData>();
            break;
        default: return {};
    }
    MEPPort::ConnectCrossSectionToPort(crossSection, port);
    return port;
}

// Chooses by the port's domain and returns the new cross section unlinked;
// ConnectCrossSectionToPort has to join it to the port. A null port or another domain gives null.
ODB::Ref<MEPCrossSectionData> CreateCrossSectionDataForDomain(const ODB::ConstRef<MEPPort>& port) {
    if (port.IsNull()) {
        return {};
    }
    switch (port->GetMEPDomain()) {
        case XQAttr::MEPDomain::Duct: return ODB::New<DuctCrossSectionData>();
        case XQAttr::MEPDomain::Pipe: return ODB::New<PipeCrossSectionData>();
        case XQAttr::MEPDomain::CableCarrier: return ODB::New<CableCarrierCrossSectionData>();
        default: return {};
    }
}

}  // namespace MEPElem
