#pragma once

#include <functional>

#include "ObjectDatabase/Object.hpp"

namespace ODB::Imp {

/// Stored references name objects by their place in the file. Written: MaxUInt32 for none.
inline constexpr UInt32 NoObject = MaxUInt32;

/// The objects of the file being read, as channel context.
struct LoadTable {
    const QZ::Array<Object*>* objects = nullptr;
};

/// The place of an object in the file being written; NoObject for one that is not written.
struct SaveTable {
    std::function<UInt32(const Object*)> placeOf;
};

}  // namespace ODB::Imp
