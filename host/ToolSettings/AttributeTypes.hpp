#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"

namespace XQAttr {

/// The kinds of attribute under which elements and tool settings report and renumber the attributes they use.
/// The numbers are shared with other modules and never change.
inline constexpr ADB::AttributeTypeId idLayer = 1;
inline constexpr ADB::AttributeTypeId idLineType = 2;
inline constexpr ADB::AttributeTypeId idFill = 3;
inline constexpr ADB::AttributeTypeId idMaterial = 4;
inline constexpr ADB::AttributeTypeId idComposite = 5;
inline constexpr ADB::AttributeTypeId idMEPSystem = 6;

}  // namespace XQAttr
