#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"

// The kinds of attribute that building elements use, as they are passed to attribute collections and
// re-indexing tables. The numbers are shared with other modules and never change.
namespace XQAttr {

inline constexpr ADB::AttributeTypeId idLayer = 1;
inline constexpr ADB::AttributeTypeId idFill = 2;
inline constexpr ADB::AttributeTypeId idLineType = 3;
/// Surface materials.
inline constexpr ADB::AttributeTypeId idMaterial = 4;
inline constexpr ADB::AttributeTypeId idComposite = 5;
inline constexpr ADB::AttributeTypeId idProfile = 6;
inline constexpr ADB::AttributeTypeId idMEPSystem = 7;

}  // namespace XQAttr
