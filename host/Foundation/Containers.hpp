#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Foundation/Types.hpp"

namespace QZ {

template <class T>
using Array = std::vector<T>;

template <class T, std::size_t Size>
using FixArray = std::array<T, Size>;

template <class T>
using Optional = std::optional<T>;

template <class First, class Second>
using Pair = std::pair<First, Second>;

template <class... Types>
using Variant = std::variant<Types...>;

/// Sole ownership of a value that is no database object.
template <class T>
using Owner = std::unique_ptr<T>;

/// The way a Ref counts its owners; the host has this one kind, a counter that is safe across threads.
struct Counter {};

/// Shared ownership of a value that is no database object.
template <class T, class Counting = Counter>
using Ref = std::shared_ptr<T>;

/// A sequence whose elements keep their addresses as it grows at either end.
template <class T, std::size_t PageSize>
using PagedArray = std::deque<T>;

/// An 8-bit text for the program's own use; text for people is a UniString.
using String = std::string;

/// The size of a container as the 32-bit count that interfaces and stored data use.
template <class Container>
constexpr UInt32 Count(const Container& container) {
    return static_cast<UInt32>(std::size(container));
}

}  // namespace QZ
