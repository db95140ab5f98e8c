#pragma once

#include "Foundation/ClassInfo.hpp"

// The stored record of RoutingElementDefault, shared by its class registration and its readers and writers.
namespace MEPElem::RoutingElementDefaultRecord {

inline constexpr UInt8 CurrentMainVersion = 5;
inline constexpr QZ::ClassVersion CurrentVersion{CurrentMainVersion, 0};

}  // namespace MEPElem::RoutingElementDefaultRecord
