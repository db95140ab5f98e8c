#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <unordered_map>

#include "Foundation/Containers.hpp"

namespace QZ {

/// A set of unique values that iterates in the order in which they were added, so that what is written from
/// it is the same on every run. Looking up and adding take constant time on average; deleting takes time
/// linear in the size.
template <class T, class Hash = std::hash<T>>
class HashSet {
public:
    using value_type = T;
    using const_iterator = typename Array<T>::const_iterator;

    HashSet() = default;
    HashSet(std::initializer_list<T> values) {
        for (const T& value : values) {
            Add(value);
        }
    }

    bool IsEmpty() const { return values.empty(); }
    UInt32 GetSize() const { return Count(values); }
    bool Contains(const T& value) const { return positions.contains(value); }

    /// False, and no change, when the value is there already.
    bool Add(const T& value) {
        if (Contains(value)) {
            return false;
        }
        positions.emplace(value, values.size());
        values.push_back(value);
        return true;
    }

    /// False when the value is not there.
    bool Delete(const T& value) {
        const auto found = positions.find(value);
        if (found == positions.end()) {
            return false;
        }
        const std::size_t position = found->second;
        positions.erase(found);
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [member, memberPosition] : positions) {
            if (memberPosition > position) {
                --memberPosition;
            }
        }
        return true;
    }

    void Clear() {
        values.clear();
        positions.clear();
    }

    /// The values in the order of their addition.
    const_iterator begin() const { return values.cbegin(); }
    const_iterator end() const { return values.cend(); }

    /// The same values, in any order.
    friend bool operator==(const HashSet& left, const HashSet& right) {
        return left.GetSize() == right.GetSize() &&
               std::all_of(left.begin(), left.end(), [&](const T& value) { return right.Contains(value); });
    }

private:
    Array<T> values;
    std::unordered_map<T, std::size_t, Hash> positions;
};

}  // namespace QZ
