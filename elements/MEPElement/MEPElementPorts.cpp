/*
 * Replaces, searches and watches the ports of an element, and manages its links to a library part
 * and a main symbol. CreatePorts drops the present ports and connects one new port per parameter
 * row, while ObjectDeleted deletes the whole element once too few ports are left; both measure
 * against the port count that GetKPSPortCount declares. The two coordinate searches share one
 * template and differ only in their position test. Most of the non-const getters defer to their
 * const overloads and cast the result back.
 */
#include "AddParWrapper.hpp"
#include "Connector/ConnectionMEPSystem.hpp"
#include "Foundation/Report.hpp"
#include "MEPElement/MEPElement.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "ModelElements/Symb.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"

namespace MEPElem {

namespace {

/// Two ports lie at one model point when their squared distance is below this.
constexpr double SamePointSquaredDistance = 1e-24;

constexpr const char* SameConnectorParam = "same_con";

using PortSearchResult = QZ::Result<ODB::Ref<MEPPort>, MEPUtils::MEPPortFindingError>;

/// The first free port, of the domain when one is given, among the ports that `liesAtPoint` selects.
template <class LiesAtPoint>
PortSearchResult FindNotConnectedPort(const ODB::Ref<MEPElement>& element,
                                      const QZ::Optional<XQAttr::MEPDomain>& domain,
                                      LiesAtPoint liesAtPoint) {
    // The two flags record how far the search got, so that a failure can be explained. With two
    // ports at the point, one connected and one free but of another domain, both flags are set and
    // the result is NoPortOfDomain.
    bool anyAtPoint = false;
    bool anyFree = false;
    // A null element skips the loop and is reported as NoPortAtPosition.
    if (!element.IsNull()) {
        for (const ODB::Ref<MEPPort>& port : element->GetPorts()) {
            if (port.IsNull() || !liesAtPoint(*port)) {
                continue;
            }
            anyAtPoint = true;
            // The connection is tested before the domain, so connected ports give
            // AllPortsConnected even when none of them is of the requested domain.
            if (port->IsConnected()) {
                continue;
            }
            anyFree = true;
            // Without a domain the first free port is taken, so NoPortOfDomain can only result
            // when a domain was given.
            if (!domain.has_value() || port->GetMEPDomain() == *domain) {
                return port;
            }
        }
    }
    if (!anyAtPoint) {
        return MEPUtils::MEPPortFindingError::NoPortAtPosition;
    }
    return anyFree ? MEPUtils::MEPPortFindingError::NoPortOfDomain
                   : MEPUtils::MEPPortFindingError::AllPortsConnected;
}

}  // namespace

// The association is recognised by its address; the loss of a partner in another association is
// left to the base class.
void MEPElement::ObjectDeleted(const ODB::Association& association, const ODB::Object& deletedPartner) {
    XQElem::ModelElement::ObjectDeleted(association, deletedPartner);
    if (&association != &GetPortsAssociation()) {
        return;
    }
    // Compared by adding, so that more extra ports than declared ones cannot wrap the threshold.
    if (GetPortCount() + GetExtraPortCount() < GetKPSPortCount()) {
        Delete();
    }
}

// Does nothing here. CreatePorts calls it last, when every declared port is connected.
void MEPElement::UpdateAssociativePorts() {}

bool MEPElement::IsAsymmetrical() const {
    return false;
}

// With 0 extra ports, ObjectDeleted tolerates no count below the declared one.
UInt32 MEPElement::GetExtraPortCount() const {
    return 0;
}

void MEPElement::CreatePorts() {
    const ODB::Ref<MEPElement> element = ThisMEPElement();
    {
        // The lock covers only the removal of the old ports; it ends with this block, before new
        // ports are connected.
        const ODB::EventReceptionLock lock(element);
        for (const ODB::Ref<MEPPort>& port : GetPorts()) {
            if (!port.IsNull()) {
                DisconnectPort(port);
            }
        }
    }

    const UInt32 declared = GetKPSPortCount();
    // The old ports are already dropped here, so an element that declares none ends up without
    // them.
    if (declared == 0) {
        return;
    }
    const MEPPortParamGetter rows(GetAddPar());
    for (UInt32 index = 0; index < declared; ++index) {
        // Rows count from 1 and the index from 0: with 3 declared ports, indices 0, 1 and 2 read
        // rows 1, 2 and 3.
        const ODB::Ref<MEPPort> port = CreatePortForConnectorClass(rows.GetConnectorClass(int(index) + 1));
        if (!QZ::Assert(!port.IsNull(), "port != nullptr")) {
            // Each later row belongs to the port of its index: a port here would take the wrong row. The
            // element stays short of ports, and its associative ports are not updated for missing ones.
            return;
        }
        ConnectPort(port);
    }
    UpdateAssociativePorts();
}

ODB::Ref<MEPPort> MEPElement::GetRepresentativePort() {
    // The as_const picks the const overload; without it this function would call itself without
    // end.
    return ODB::ConstCast(std::as_const(*this).GetRepresentativePort());
}

ODB::ConstRef<MEPPort> MEPElement::GetRepresentativePort() const {
    // If several ports are representative, the first in port order wins; if none is, the result is
    // null.
    for (const ODB::ConstRef<MEPPort>& port : GetPorts()) {
        if (!port.IsNull() && port->IsRepresentative()) {
            return port;
        }
    }
    return {};
}

ADB::AttributeIndex MEPElement::GetMEPSystemByRepresentationPort(bool connected) const {
    const ODB::ConstRef<MEPPort> port = GetRepresentativePort();
    return port.IsNull() ? ConnectionMEPSystem::MissingMEPSystem : port->GetMEPSystem(connected);
}

ODB::RefList<MEPElement> MEPElement::GetConnectedMEPElements() {
    ODB::RefList<MEPElement> elements;
    for (const ODB::ConstRef<MEPElement>& element : std::as_const(*this).GetConnectedMEPElements()) {
        elements.push_back(ODB::ConstCast(element));
    }
    return elements;
}

// Gives one entry per connected port, in port order, so an element joined through two ports
// appears twice.
ODB::ConstRefList<MEPElement> MEPElement::GetConnectedMEPElements() const {
    ODB::ConstRefList<MEPElement> elements;
    for (const ODB::ConstRef<MEPPort>& port : GetPorts()) {
        if (port.IsNull()) {
            continue;
        }
        const ODB::ConstRef<MEPElement> connected = port->GetConnectedMEPElement();
        if (!connected.IsNull()) {
            elements.push_back(connected);
        }
    }
    return elements;
}

bool MEPElement::IsConnected(const ODB::ConstRef<MEPElement>& other) const {
    for (const ODB::ConstRef<MEPPort>& port : GetPorts()) {
        // The test of `other` keeps a null argument from matching a port that has no connected
        // element.
        if (!port.IsNull() && !other.IsNull() && port->GetConnectedMEPElement() == other) {
            return true;
        }
    }
    return false;
}

PortSearchResult MEPElement::GetNotConnectedPortBy2DCoord(const ODB::Ref<MEPElement>& element,
                                                          const Geometry::Point2<double>& point,
                                                          const QZ::Optional<XQAttr::MEPDomain>& domain) {
    // Height is ignored, so ports above one another all lie at the point and the first suitable
    // one in port order is returned. The tolerance is that of IsNear, not
    // SamePointSquaredDistance.
    return FindNotConnectedPort(element, domain, [&point](const MEPPort& port) {
        const Geometry::Vector3<double> position = port.GetPosition();
        return Geometry::Point2<double>(position.x, position.y).IsNear(point);
    });
}

PortSearchResult MEPElement::GetNotConnectedPortBy3DCoord(const ODB::Ref<MEPElement>& element,
                                                          const Geometry::Vector3<double>& point,
                                                          const QZ::Optional<XQAttr::MEPDomain>& domain) {
    return FindNotConnectedPort(element, domain, [&point](const MEPPort& port) {
        const Geometry::Vector3<double> offset = port.GetPosition() - point;
        // The limit amounts to a distance of 1e-12: an offset of 1e-13 along x squares to 1e-26
        // and matches, while 1e-11 squares to 1e-22 and does not.
        return offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < SamePointSquaredDistance;
    });
}

// Library part and main symbol.

void MEPElement::ConnectNewLibPart(const ODB::Ref<MEPElement>& element) {
    if (!QZ::Precondition(!element.IsNull(), "mepElem != nullptr")) {
        return;
    }
    GetLibPartAssociation().Connect(element, ODB::New<XQElem::LibPartReference>());
}

void MEPElement::ConnectLibPart(const ODB::Ref<MEPElement>& element,
                                const ODB::Ref<XQElem::LibPartReference>& reference) {
    GetLibPartAssociation().Reconnect(element, reference);
}

ODB::Ref<XQElem::LibPartReference> MEPElement::ReleaseLibPart(const ODB::Ref<MEPElement>& element) {
    if (element.IsNull()) {
        return {};
    }
    // Read before the release, because afterwards the association no longer leads from the element
    // to its reference. The caller receives it and can pass it to ConnectLibPart.
    ODB::Ref<XQElem::LibPartReference> reference = GetLibPartAssociation().GetRight(element);
    GetLibPartAssociation().ReleaseAsLeft(element);
    return reference;
}

ODB::Ref<XQElem::LibPartReference> MEPElement::GetLibPartReference(const ODB::Ref<MEPElement>& element) {
    // The explicit ConstRef selects the const overload, which does the lookup and the assertion.
    return ODB::ConstCast(GetLibPartReference(ODB::ConstRef<MEPElement>(element)));
}

ODB::ConstRef<XQElem::LibPartReference> MEPElement::GetLibPartReference(
    const ODB::ConstRef<MEPElement>& element) {
    ODB::ConstRef<XQElem::LibPartReference> libPart = element.IsNull()
                                                          ? ODB::ConstRef<XQElem::LibPartReference>()
                                                          : GetLibPartAssociation().GetRight(element);
    // A null element and an element without a library part both fail this assertion; the null
    // reference is still returned, so callers need their own test.
    QZ::Assert(!libPart.IsNull(), "libPart != nullptr");
    return libPart;
}

// Unlike GetLibPartReference, a missing symbol is returned as null without an assertion.
ODB::Ref<XQElem::Symb> MEPElement::GetSymbDoNotUse(const ODB::Ref<MEPElement>& element) {
    return element.IsNull() ? ODB::Ref<XQElem::Symb>() : GetMainSymbAssociation().GetRight(element);
}

ODB::ConstRef<XQElem::Symb> MEPElement::GetSymbDoNotUse(const ODB::ConstRef<MEPElement>& element) {
    return element.IsNull() ? ODB::ConstRef<XQElem::Symb>() : GetMainSymbAssociation().GetRight(element);
}

void MEPElement::SetSameConnector(bool sameConnector) {
    // The change is made on a local object and reaches the element only through UpdateAddPar.
    KPS::Parameters parameters = GetAddPar();
    AddParWrapper::SetBool(parameters, SameConnectorParam, sameConnector);
    UpdateAddPar(parameters);
}

}  // namespace MEPElem
