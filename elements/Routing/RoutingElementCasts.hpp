#pragma once

#include <type_traits>

#include "Export.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace MEPElem {

class RigidSegment;
class RoutingElement;
class RoutingNode;
class RoutingSegment;
class Segment;
class Transition;

namespace Imp {

/// The object as that class, tested by its class information when it has one, else by its type; null when
/// it is not one.
MEP_API const RoutingElement* CastToRoutingElement(const ODB::Object* object);
MEP_API const RoutingNode* CastToRoutingNode(const ODB::Object* object);
MEP_API const RoutingSegment* CastToRoutingSegment(const ODB::Object* object);
MEP_API const RigidSegment* CastToRigidSegment(const ODB::Object* object);
MEP_API const Transition* CastToTransition(const ODB::Object* object);
MEP_API const Segment* CastToSegment(const ODB::Object* object);

template <class Target, class Source>
using CastRef = ODB::CommonRef<std::conditional_t<std::is_const_v<Source>, const Target, Target>>;

template <class Target, class Source>
CastRef<Target, Source> Cast(const ODB::CommonRef<Source>& ref, const Target* (*cast)(const ODB::Object*)) {
    using Result = typename CastRef<Target, Source>::ObjectType;
    return const_cast<Result*>(cast(ref.Get()));
}

}  // namespace Imp

/// Each answers the reference when its object is of the class, else (a null reference too) a null reference;
/// a constant reference gives a constant one.
template <class T>
Imp::CastRef<RoutingElement, T> AsRoutingElementRef(const ODB::CommonRef<T>& ref) {
    return Imp::Cast(ref, &Imp::CastToRoutingElement);
}
template <class T>
Imp::CastRef<RoutingNode, T> AsRoutingNodeRef(const ODB::CommonRef<T>& ref) {
    return Imp::Cast(ref, &Imp::CastToRoutingNode);
}
template <class T>
Imp::CastRef<RoutingSegment, T> AsRoutingSegmentRef(const ODB::CommonRef<T>& ref) {
    return Imp::Cast(ref, &Imp::CastToRoutingSegment);
}
template <class T>
Imp::CastRef<RigidSegment, T> AsRigidSegmentRef(const ODB::CommonRef<T>& ref) {
    return Imp::Cast(ref, &Imp::CastToRigidSegment);
}
template <class T>
Imp::CastRef<Transition, T> AsTransitionRef(const ODB::CommonRef<T>& ref) {
    return Imp::Cast(ref, &Imp::CastToTransition);
}
template <class T>
bool IsSegment(const ODB::CommonRef<T>& ref) {
    return Imp::CastToSegment(ref.Get()) != nullptr;
}
template <class T>
bool IsTransition(const ODB::CommonRef<T>& ref) {
    return Imp::CastToTransition(ref.Get()) != nullptr;
}

}  // namespace MEPElem
