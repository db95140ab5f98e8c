#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <unordered_map>

#include "Foundation/Channel.hpp"

namespace QZ {

namespace HashTablePrivate {
/// The class whose frame encloses the binary form of every hash table.
extern const ClassInfo classInfo;
}  // namespace HashTablePrivate

/// A map from unique keys to values that iterates in the order in which the keys were added, so that what is
/// written from it is the same on every run. Looking up, adding and replacing take constant time on average;
/// deleting takes time linear in the size.
template <class Key, class Value, class Hash = std::hash<Key>>
class HashTable {
public:
    using Entry = Pair<Key, Value>;
    using value_type = Entry;
    using const_iterator = typename Array<Entry>::const_iterator;

    HashTable() = default;
    HashTable(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            Put(entry.first, entry.second);
        }
    }

    bool IsEmpty() const { return entries.empty(); }
    UInt32 GetSize() const { return Count(entries); }
    bool ContainsKey(const Key& key) const { return positions.contains(key); }

    /// Null when the key is not there.
    const Value* Find(const Key& key) const {
        const auto found = positions.find(key);
        return found != positions.end() ? &entries[found->second].second : nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Adds an entry under a new key; false, and no change, when the key is there already.
    bool Add(const Key& key, Value value) {
        if (ContainsKey(key)) {
            return false;
        }
        positions.emplace(key, entries.size());
        entries.emplace_back(key, std::move(value));
        return true;
    }

    /// Adds the entry, or replaces the value of the key in its place.
    void Put(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    /// False when the key is not there.
    bool Delete(const Key& key) {
        const auto found = positions.find(key);
        if (found == positions.end()) {
            return false;
        }
        const std::size_t position = found->second;
        positions.erase(found);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [entryKey, entryPosition] : positions) {
            if (entryPosition > position) {
                --entryPosition;
            }
        }
        return true;
    }

    void Clear() {
        entries.clear();
        positions.clear();
    }

    /// The entries in the order of their keys' addition.
    const_iterator begin() const { return entries.cbegin(); }
    const_iterator end() const { return entries.cend(); }

    /// The same keys with equal values, in any order.
    friend bool operator==(const HashTable& left, const HashTable& right) {
        return left.GetSize() == right.GetSize() &&
               std::all_of(left.begin(), left.end(), [&](const Entry& entry) {
                   const Value* other = right.Find(entry.first);
                   return other != nullptr && *other == entry.second;
               });
    }

    /// A frame of the hash-table class around the UInt32 count and then each key and value, in entry order.
    ErrorCode Write(OChannel& oc) const {
        OutputFrame frame(oc, &HashTablePrivate::classInfo);
        ErrorCode code = oc.Write(GetSize());
        for (auto entry = begin(); entry != end() && !Failed(code); ++entry) {
            code = WriteAll(oc, entry->first, entry->second);
        }
        return code;
    }

    /// Replaces the content. A key stored twice makes the data malformed; the table keeps what was read
    /// before.
    ErrorCode Read(IChannel& ic) {
        Clear();
        InputFrame frame(ic, &HashTablePrivate::classInfo);
        UInt32 count = 0;
        if (Failed(frame.GetStatus()) || Failed(ic.Read(count))) {
            return ic.GetStatus();
        }
        for (UInt32 i = 0; i < count; ++i) {
            Key key{};
            Value value{};
            if (Failed(ReadAll(ic, key, value))) {
                return ic.GetStatus();
            }
            if (!Add(key, std::move(value))) {
                return ic.Fail(ErrorCode::ReadFailed, "A stored table holds a key twice.");
            }
        }
        return NoError;
    }

private:
    Array<Entry> entries;
    std::unordered_map<Key, std::size_t, Hash> positions;
};

}  // namespace QZ
