#include "Routing/RoutingElementCasts.hpp"

#include "Connector/ConnectorEnums.hpp"  // Bend.hpp, which Transition.hpp may need, leans on it
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingElement.hpp"
#include "Routing/RoutingNode.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Segment/Segment.hpp"
#include "Transition/Transition.hpp"

namespace MEPElem::Imp {

namespace {

template <class Target>
const Target* CastTo(const ODB::Object* object) {
    if (object == nullptr) {
        return nullptr;
    }
    const QZ::ClassInfo* classInfo = object->GetClassInfo();
    if (classInfo != nullptr && !classInfo->IsCompatibleWith(Target::GetClassInfoStatic())) {
        return nullptr;
    }
    return ODB::Imp::RememberedDynamicCast<const Target>(object);
}

}  // namespace

const RoutingElement* CastToRoutingElement(const ODB::Object* object) {
    return CastTo<RoutingElement>(object);
}

const RoutingNode* CastToRoutingNode(const ODB::Object* object) {
    return CastTo<RoutingNode>(object);
}

const RoutingSegment* CastToRoutingSegment(const ODB::Object* object) {
    return CastTo<RoutingSegment>(object);
}

const RigidSegment* CastToRigidSegment(const ODB::Object* object) {
    return CastTo<RigidSegment>(object);
}

const Transition* CastToTransition(const ODB::Object* object) {
    return CastTo<Transition>(object);
}

const Segment* CastToSegment(const ODB::Object* object) {
    return CastTo<Segment>(object);
}

}  // namespace MEPElem::Imp
