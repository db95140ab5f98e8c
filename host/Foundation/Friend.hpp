#pragma once

namespace QZ {

/// A token that only `T` can make: an operation that takes one can be called by `T` alone, without making `T`
/// a friend of the whole class.
template <class T>
class Friend {
    friend T;
    Friend() = default;
};

}  // namespace QZ
