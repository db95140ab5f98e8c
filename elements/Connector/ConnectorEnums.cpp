/*
 * Converts connector shapes to text, connector classes to MEP domains and back, and writes and
 * reads a shape as one byte.
 */
#include "Connector/ConnectorEnums.hpp"

#include "Foundation/Report.hpp"

namespace MEPElem {

QZ::UniString ShapeToString(ConnectorShape shape) {
    switch (shape) {
        case ConnectorShape::Rectangular: return "Rectangular";
        case ConnectorShape::Circular: return "Circular";
        case ConnectorShape::Oval: return "Oval";
        case ConnectorShape::UShape: return "UShape";
    }
    // Reached by a value outside the enum, which can occur because reading a shape does not check
    // its range.
    return {};
}

XQAttr::MEPDomain ClassToDomain(ConnectorClass connectorClass) {
    switch (connectorClass) {
        case ConnectorClass::Duct: return XQAttr::MEPDomain::Duct;
        case ConnectorClass::Pipe: return XQAttr::MEPDomain::Pipe;
        case ConnectorClass::CableCarrier: return XQAttr::MEPDomain::CableCarrier;
    }
    return XQAttr::MEPDomain::None;
}

// ClassToDomain maps unknown classes to None, but None has no class to go back to, so callers have
// to rule it out first.
ConnectorClass DomainToClass(XQAttr::MEPDomain domain) {
    switch (domain) {
        case XQAttr::MEPDomain::Duct: return ConnectorClass::Duct;
        case XQAttr::MEPDomain::Pipe: return ConnectorClass::Pipe;
        case XQAttr::MEPDomain::CableCarrier: return ConnectorClass::CableCarrier;
        case XQAttr::MEPDomain::None: break;
    }
    // None and values outside the enum end here and break the precondition; the Duct below is the
    // result if execution continues past it.
    QZ::Precondition(false, "domain is one of the MEP domains");
    return ConnectorClass::Duct;
}

}  // namespace MEPElem

namespace QZ {

// The width must match the Int8 in Read: UShape goes out as the single byte 4 and comes back from
// it.
ErrorCode Write(OChannel& oc, const MEPElem::ConnectorShape& shape) {
    return oc.Write(static_cast<Int8>(shape));
}

ErrorCode Read(IChannel& ic, MEPElem::ConnectorShape& shape) {
    return ic.ReadEnum<Int8>(shape);
}

}  // namespace QZ
