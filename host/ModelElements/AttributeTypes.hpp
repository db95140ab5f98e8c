#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"

// The kinds of attribute under which elements and tool settings report and renumber the attributes they use.
// The numbers are shared with other modules and never change.
namespace XQAttr {

inline constexpr ADB::AttributeTypeId idLayer = 1;
inline constexpr ADB::AttributeTypeId idLineType = 2;
inline constexpr ADB::AttributeTypeId idFill = 3;
/// Surface materials.
inline constexpr ADB::AttributeTypeId idMaterial = 4;
inline constexpr ADB::AttributeTypeId idComposite = 5;
inline constexpr ADB::AttributeTypeId idMEPSystem = 6;

}  // namespace XQAttr
