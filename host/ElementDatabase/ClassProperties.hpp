#pragma once

#include "Foundation/ClassInfo.hpp"
#include "Foundation/Property.hpp"

// What the element database reads from the registrations of element classes and of their associations.
namespace EDB {

/// The draw index that new elements of the class get: `EDB::DefaultDrawIndexValue(8)`.
inline constexpr QZ::PropertyKey<Int32> DefaultDrawIndexValue{"EDB::DefaultDrawIndexValue"};

/// The place of a class in a hierarchy of elements: a main element owns sub-elements; a logical
/// sub-element (the node of a run) is one whose owner edits it as a part of itself.
inline constexpr QZ::Marker HierarchicalMainElem{"EDB::HierarchicalMainElem"};
inline constexpr QZ::Marker HierarchicalSubElem{"EDB::HierarchicalSubElem"};
inline constexpr QZ::Marker HierarchicalLogicalSubElem{"EDB::HierarchicalLogicalSubElem"};

/// How copying by dragging treats the links of an association: the left or the right end stays with the
/// original as an outside link; or the link of the copy is left open.
inline constexpr QZ::Marker CopyLeftBoundaryAsExternalInDragACopy{
    "EDB::CopyLeftBoundaryAsExternalInDragACopy"};
inline constexpr QZ::Marker CopyRightBoundaryAsExternalInDragACopy{
    "EDB::CopyRightBoundaryAsExternalInDragACopy"};
inline constexpr QZ::Marker CopyOpenLink{"EDB::CopyOpenLink"};

/// The draw index that the class or its nearest base gives; none when no class of the chain gives one.
QZ::Optional<Int32> GetDefaultDrawIndex(const QZ::ClassInfo& classInfo);

}  // namespace EDB
