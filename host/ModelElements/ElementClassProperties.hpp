#pragma once

#include "Foundation/ClassInfo.hpp"
#include "Foundation/Property.hpp"

namespace XQElem {

/// A class property of tool settings: the user may keep settings of the class as favourites.
inline constexpr QZ::Marker IsFavoritableType{"XQElem::IsFavoritableType"};

/// A class property of a sub-element class: the class of the main element of the hierarchy that its elements
/// belong to, `XQElem::HierarchicalMainElemProperty(&DuctRoutingElement::dynamicClass,
/// "DuctRigidSegmentOwner")`.
inline constexpr QZ::PropertyKey<const QZ::ClassInfo*> HierarchicalMainElemProperty{
    "XQElem::HierarchicalMainElemProperty"};

/// The main-element class that the class or its nearest base names; null when none does.
inline const QZ::ClassInfo* GetHierarchicalMainElemClass(const QZ::ClassInfo& classInfo) {
    const QZ::ClassInfo* const* mainClass = classInfo.FindInherited(HierarchicalMainElemProperty);
    return mainClass != nullptr ? *mainClass : nullptr;
}

}  // namespace XQElem
