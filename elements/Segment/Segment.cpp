/*
 * Answers a segment's shape, width and height from its port at index 0 and passes a partner's
 * cross section on to its end ports. The three queries go through GetBeginPort, which turns a
 * missing port into a null reference that they map to a default. No size is stored here, so a
 * change to port 0 shows in the next query.
 */
#include "Segment/Segment.hpp"

#include "AddParWrapper.hpp"
#include "ModelElements/Markers.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

constexpr const char* SameConnector = "same_con";
constexpr UInt32 BeginPort = 0;
constexpr UInt32 EndPort = 1;

}  // namespace

ODB::DynamicClass Segment::dynamicClass = BuildAbstractVersionedDynamicClass(
    "MEP::Segment", QZ::Guid("{FF012751-6760-40AE-953E-FD91E6DAB69F}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, MEPElement::dynamicClass, SharedProjectMarker{JZ::JZClass});

Segment::Segment(const ODB::DynamicClass* dynamicClass) : MEPElement(dynamicClass) {}
Segment::Segment(const Segment& other) = default;
Segment& Segment::operator=(const Segment& other) = default;
Segment::~Segment() = default;

// Each port is set from otherPort directly, not from its neighbour, so `swap` acts once per port:
// a partner of 0.4 by 0.2 gives 0.2 by 0.4 at both ends.
void Segment::AdjustPortToPort(const ODB::Ref<MEPPort>& /*ownPort*/, const ODB::ConstRef<MEPPort>& otherPort,
                               bool swap) {
    for (const UInt32 index : {BeginPort, EndPort}) {
        if (const ODB::Ref<MEPPort> port = GetPort(index); !port.IsNull()) {
            port->SetToConnectable(otherPort, swap);
        }
    }
}

ODB::ConstRef<MEPPort> Segment::GetBeginPort() const {
    // The count is checked first, so GetPort is not asked for index 0 on a segment without ports.
    return GetPortCount() > BeginPort ? GetPort(BeginPort) : ODB::ConstRef<MEPPort>();
}

ConnectorShape Segment::GetShape() const {
    const ODB::ConstRef<MEPPort> port = GetBeginPort();
    return port.IsNull() ? ConnectorShape::Rectangular : port->GetShape();
}

double Segment::GetWidth() const {
    const ODB::ConstRef<MEPPort> port = GetBeginPort();
    return port.IsNull() ? 0.0 : port->GetWidth();
}

double Segment::GetHeight() const {
    const ODB::ConstRef<MEPPort> port = GetBeginPort();
    return port.IsNull() ? 0.0 : port->GetHeight();
}

bool Segment::HasSameConnector() const {
    return AddParWrapper::GetBool_Ptr(GetAddPar(), SameConnector);
}

}  // namespace MEPElem
