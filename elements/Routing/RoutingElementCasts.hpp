#pragma once

#include "Export.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPElem {

class RigidSegment;
class RoutingElement;
class RoutingNode;
class RoutingSegment;
class Transition;

/// Each answers the reference when its object is of the class (a null reference gives a null reference),
/// else a null reference.
MEP_API ODB::Ref<RoutingElement> AsRoutingElementRef(const ODB::Ref<ODB::Object>& object);
MEP_API ODB::ConstRef<RoutingElement> AsRoutingElementRef(const ODB::ConstRef<ODB::Object>& object);
MEP_API ODB::Ref<RoutingNode> AsRoutingNodeRef(const ODB::Ref<ODB::Object>& object);
MEP_API ODB::ConstRef<RoutingNode> AsRoutingNodeRef(const ODB::ConstRef<ODB::Object>& object);
MEP_API ODB::Ref<RoutingSegment> AsRoutingSegmentRef(const ODB::Ref<ODB::Object>& object);
MEP_API ODB::ConstRef<RoutingSegment> AsRoutingSegmentRef(const ODB::ConstRef<ODB::Object>& object);
MEP_API ODB::Ref<RigidSegment> AsRigidSegmentRef(const ODB::Ref<ODB::Object>& object);
MEP_API ODB::ConstRef<RigidSegment> AsRigidSegmentRef(const ODB::ConstRef<ODB::Object>& object);
MEP_API ODB::Ref<Transition> AsTransitionRef(const ODB::Ref<ODB::Object>& object);
MEP_API ODB::ConstRef<Transition> AsTransitionRef(const ODB::ConstRef<ODB::Object>& object);
MEP_API bool IsSegment(const ODB::ConstRef<ODB::Object>& object);
MEP_API bool IsTransition(const ODB::ConstRef<ODB::Object>& object);

}  // namespace MEPElem
