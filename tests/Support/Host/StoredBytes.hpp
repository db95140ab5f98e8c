#pragma once

#include <cstring>
#include <initializer_list>
#include <iterator>

#include <gtest/gtest.h>

#include "Foundation/Channel.hpp"
#include "Foundation/Object.hpp"

// Byte-level views of stored records, for tests that pin a stored form.
namespace Testing {

/// The object's binary record as Write gives it; a write that fails fails the test.
inline QZ::Array<UInt8> Written(const QZ::Object& object) {
    QZ::OChannel oc;
    EXPECT_EQ(object.Write(oc), QZ::NoError);
    return {oc.GetBytes().begin(), oc.GetBytes().end()};
}

/// Appends the doubles as a channel writes them: each one's bytes in the machine's order.
inline void AppendDoubles(QZ::Array<UInt8>& bytes, std::initializer_list<double> values) {
    for (const double value : values) {
        UInt8 raw[sizeof(double)];
        std::memcpy(raw, &value, sizeof value);
        bytes.insert(bytes.end(), std::begin(raw), std::end(raw));
    }
}

/// A framed record of version main.0: the two version bytes, the body's length (UInt32, low byte first),
/// then the body.
inline QZ::Array<UInt8> FramedRecord(UInt8 main, const QZ::Array<UInt8>& body) {
    QZ::Array<UInt8> record{main, 0};
    const auto length = static_cast<UInt32>(body.size());
    for (int shift = 0; shift < 32; shift += 8) {
        record.push_back(static_cast<UInt8>(length >> shift));
    }
    record.insert(record.end(), body.begin(), body.end());
    return record;
}

}  // namespace Testing
