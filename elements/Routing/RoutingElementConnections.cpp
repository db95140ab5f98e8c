#include "Bend/Bend.hpp"
#include "Connector/ConnectorEnums.hpp"  // Bend.hpp leans on it
#include "MEPElement/MEPElement.hpp"
#include "Port/MEPPort.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Transition/Transition.hpp"

namespace MEPElem {

void RoutingElement::ConnectRoutingElementBeginToPort(const ODB::Ref<RoutingElement>& element,
                                                      const ODB::Ref<MEPPort>& port) {
    GetBeginToPortAssociation().Reconnect(element, port);
}

void RoutingElement::ConnectRoutingElementEndToPort(const ODB::Ref<RoutingElement>& element,
                                                    const ODB::Ref<MEPPort>& port) {
    GetEndToPortAssociation().Reconnect(element, port);
}

void RoutingElement::ConnectEndNodeToPort(const ODB::Ref<RoutingNode>& node, const ODB::Ref<MEPPort>& port) {
    if (node.IsNull() || !node->IsEndNode()) {
        return;
    }
    const ODB::Ref<RoutingElement> element = GetOwnerRoutingElement(node);
    if (GetFirstNode(element) == node) {
        ConnectRoutingElementBeginToPort(element, port);
    }
    if (GetLastNode(element) == node) {
        ConnectRoutingElementEndToPort(element, port);
    }
}

void RoutingElement::DisconnectConnectedPort(const ODB::Ref<MEPPort>& port) {
    if (port.IsNull()) {
        return;
    }
    GetEndToPortAssociation().DisconnectRight(port);
    GetBeginToPortAssociation().DisconnectRight(port);
}

ODB::ConstRef<MEPPort> RoutingElement::GetConnectedPortAtRoutingElementBegin(
    const ODB::ConstRef<RoutingElement>& element) {
    return element.IsNull() ? nullptr : GetBeginToPortAssociation().GetRight(element);
}

ODB::Ref<MEPPort> RoutingElement::GetConnectedPortAtRoutingElementBegin(
    const ODB::Ref<RoutingElement>& element) {
    return ODB::ConstCast(GetConnectedPortAtRoutingElementBegin(ODB::ConstRef<RoutingElement>(element)));
}

ODB::ConstRef<MEPPort> RoutingElement::GetConnectedPortAtRoutingElementEnd(
    const ODB::ConstRef<RoutingElement>& element) {
    return element.IsNull() ? nullptr : GetEndToPortAssociation().GetRight(element);
}

ODB::Ref<MEPPort> RoutingElement::GetConnectedPortAtRoutingElementEnd(
    const ODB::Ref<RoutingElement>& element) {
    return ODB::ConstCast(GetConnectedPortAtRoutingElementEnd(ODB::ConstRef<RoutingElement>(element)));
}

ODB::ConstRef<MEPPort> RoutingElement::GetConnectedPortAtNode(const ODB::ConstRef<RoutingNode>& node) {
    if (node.IsNull() || !node->IsEndNode()) {
        return nullptr;
    }
    const ODB::ConstRef<RoutingElement> element = GetOwnerRoutingElement(node);
    if (GetFirstNode(element) == node) {
        return GetConnectedPortAtRoutingElementBegin(element);
    }
    return GetLastNode(element) == node ? GetConnectedPortAtRoutingElementEnd(element) : nullptr;
}

ODB::Ref<MEPPort> RoutingElement::GetConnectedPortAtNode(const ODB::Ref<RoutingNode>& node) {
    return ODB::ConstCast(GetConnectedPortAtNode(ODB::ConstRef<RoutingNode>(node)));
}

ODB::ConstRef<RoutingElement> RoutingElement::GetConnectedRoutingElementAtPort(
    const ODB::ConstRef<MEPPort>& port) {
    if (port.IsNull()) {
        return nullptr;
    }
    const ODB::ConstRef<RoutingElement> atEnd = GetEndToPortAssociation().GetLeft(port);
    return !atEnd.IsNull() ? atEnd : GetBeginToPortAssociation().GetLeft(port);
}

ODB::Ref<RoutingElement> RoutingElement::GetConnectedRoutingElementAtPort(const ODB::Ref<MEPPort>& port) {
    return ODB::ConstCast(GetConnectedRoutingElementAtPort(ODB::ConstRef<MEPPort>(port)));
}

ODB::ConstRef<RoutingNode> RoutingElement::GetConnectedNodeAtPort(const ODB::ConstRef<MEPPort>& port) {
    if (port.IsNull()) {
        return nullptr;
    }
    if (const ODB::ConstRef<RoutingElement> atEnd = GetEndToPortAssociation().GetLeft(port);
        !atEnd.IsNull()) {
        return GetLastNode(atEnd);
    }
    return GetFirstNode(GetBeginToPortAssociation().GetLeft(port));
}

ODB::Ref<RoutingNode> RoutingElement::GetConnectedNodeAtPort(const ODB::Ref<MEPPort>& port) {
    return ODB::ConstCast(GetConnectedNodeAtPort(ODB::ConstRef<MEPPort>(port)));
}

ODB::ConstRef<RoutingSegment> RoutingElement::GetConnectedSegmentAtPort(const ODB::ConstRef<MEPPort>& port) {
    if (port.IsNull()) {
        return nullptr;
    }
    if (const ODB::ConstRef<RoutingElement> atEnd = GetEndToPortAssociation().GetLeft(port);
        !atEnd.IsNull()) {
        return GetLastSegment(atEnd);
    }
    return GetFirstSegment(GetBeginToPortAssociation().GetLeft(port));
}

ODB::Ref<RoutingSegment> RoutingElement::GetConnectedSegmentAtPort(const ODB::Ref<MEPPort>& port) {
    return ODB::ConstCast(GetConnectedSegmentAtPort(ODB::ConstRef<MEPPort>(port)));
}

// Generated elements. One body serves both forms: the modifiable form walks the same run and hands out
// modifiable references.

namespace {

template <class ElementRef, class Callback>
void EnumerateReal(const ElementRef& element, const Callback& callback) {
    for (const auto& segment : RoutingElement::GetSegments(element)) {
        for (const auto& rigidSegment : RoutingSegment::GetRigidSegments(segment)) {
            callback(rigidSegment);
        }
    }
    for (const auto& node : RoutingElement::GetNodes(element)) {
        for (const auto& bend : RoutingNode::GetBends(node)) {
            callback(bend);
        }
        for (const auto& transition : RoutingNode::GetTransitions(node)) {
            callback(transition);
        }
    }
}

template <class ElementRef, class Callback>
void EnumerateDefault(const ElementRef& element, const Callback& callback) {
    const auto node = RoutingElement::GetDefaultRoutingNode(element);
    callback(RoutingSegment::GetDefaultRigidSegment(RoutingElement::GetDefaultRoutingSegment(element)));
    callback(RoutingNode::GetDefaultBend(node));
    callback(RoutingNode::GetDefaultTransition(node));
}

}  // namespace

void RoutingElement::EnumerateRealMEPElements(const ODB::ConstRef<RoutingElement>& element,
                                              const ConstElementCallback& callback) {
    EnumerateReal(element, [&](const ODB::ConstRef<MEPElement>& mepElement) { callback(mepElement); });
}

void RoutingElement::EnumerateRealMEPElements(const ODB::Ref<RoutingElement>& element,
                                              const ElementCallback& callback) {
    EnumerateReal(element, [&](const ODB::Ref<MEPElement>& mepElement) { callback(mepElement); });
}

void RoutingElement::EnumerateDefaultMEPElements(const ODB::ConstRef<RoutingElement>& element,
                                                 const ConstElementCallback& callback) {
    EnumerateDefault(element, [&](const ODB::ConstRef<MEPElement>& mepElement) { callback(mepElement); });
}

void RoutingElement::EnumerateDefaultMEPElements(const ODB::Ref<RoutingElement>& element,
                                                 const ElementCallback& callback) {
    EnumerateDefault(element, [&](const ODB::Ref<MEPElement>& mepElement) { callback(mepElement); });
}

void RoutingElement::EnumerateAllMEPElements(const ODB::ConstRef<RoutingElement>& element,
                                             const ConstElementCallback& callback) {
    EnumerateRealMEPElements(element, callback);
    EnumerateDefaultMEPElements(element, callback);
}

void RoutingElement::EnumerateAllMEPElements(const ODB::Ref<RoutingElement>& element,
                                             const ElementCallback& callback) {
    EnumerateRealMEPElements(element, callback);
    EnumerateDefaultMEPElements(element, callback);
}

bool RoutingElement::HasRealMEPElements(const ODB::ConstRef<RoutingElement>& element) {
    for (const ODB::ConstRef<RoutingSegment>& segment : GetSegments(element)) {
        if (RoutingSegment::GetRigidSegmentCount(segment) > 0) {
            return true;
        }
    }
    return false;
}

}  // namespace MEPElem
