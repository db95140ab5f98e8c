#pragma once

#include <cstring>

#include "Foundation/Containers.hpp"
#include "Foundation/Types.hpp"

namespace Testing {

/// Bytes laid out by hand as stored data has them: little-endian numbers, one-byte bools, and frames of a
/// main and a minor version byte, the body's length as UInt32 and the body.
class FrozenBytes {
public:
    FrozenBytes& Int16(Int16 value) { return Little(value); }
    FrozenBytes& Int32(Int32 value) { return Little(value); }
    FrozenBytes& UInt32(UInt32 value) { return Little(value); }
    FrozenBytes& Double(double value) { return Little(value); }
    FrozenBytes& Bool(bool value) {
        bytes.push_back(value ? 1 : 0);
        return *this;
    }
    FrozenBytes& Append(const QZ::Array<UInt8>& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    template <class Span>
    FrozenBytes& AppendSpan(const Span& more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    /// A frame of the version around `body`.
    FrozenBytes& Frame(UInt8 main, UInt8 minor, const FrozenBytes& body) {
        bytes.push_back(main);
        bytes.push_back(minor);
        UInt32(static_cast<::UInt32>(body.bytes.size()));
        return Append(body.bytes);
    }

    const QZ::Array<UInt8>& Get() const { return bytes; }

private:
    template <class T>
    FrozenBytes& Little(T value) {
        UInt8 raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));  // the test machines are little-endian, as the stored form
        bytes.insert(bytes.end(), raw, raw + sizeof(T));
        return *this;
    }

    QZ::Array<UInt8> bytes;
};

}  // namespace Testing
