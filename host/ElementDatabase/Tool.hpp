#pragma once

#include <compare>

#include "Foundation/Types.hpp"

namespace EDB {

/// An element tool: the element type that it places and a variation of it.
struct Tool {
    Int16 elemType = 0;
    Int16 variation = 0;

    constexpr Tool() = default;
    constexpr Tool(Int16 elemType, Int16 variation) : elemType(elemType), variation(variation) {}

    friend constexpr bool operator==(const Tool&, const Tool&) = default;
};

}  // namespace EDB
