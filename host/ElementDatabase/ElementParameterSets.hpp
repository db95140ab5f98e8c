#pragma once

#include "ModelChange/ElementParameterSetType.hpp"

// The groups of element parameters that the element database tells apart. The numbers are shared with the
// tool-settings field groups (0 there is the group of an object's own data) and never change.
namespace EDB {

inline constexpr MCE::ElementParameterSetType GeometryAndPositioning{1};
inline constexpr MCE::ElementParameterSetType FloorPlanAndSection{2};
inline constexpr MCE::ElementParameterSetType Model{3};

}  // namespace EDB
