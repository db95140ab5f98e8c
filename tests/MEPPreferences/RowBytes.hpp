#pragma once

#include <initializer_list>

#include "Foundation/Channel.hpp"

namespace Testing {

/// Bytes as a stored record lays them out: values in the channel's forms, records in versioned frames
/// (main version, minor version, UInt32 length of the body, body).
class RowBytes {
public:
    template <class... Items>
    static QZ::Bytes Values(const Items&... values) {
        QZ::OChannel oc;
        (oc.Write(values), ...);
        return {oc.GetBytes().begin(), oc.GetBytes().end()};
    }

    static QZ::Bytes Frame(UInt8 mainVersion, std::initializer_list<QZ::Bytes> parts) {
        QZ::Bytes body;
        for (const QZ::Bytes& part : parts) {
            body.insert(body.end(), part.begin(), part.end());
        }
        QZ::Bytes framed = Values(mainVersion, UInt8{0}, static_cast<UInt32>(body.size()));
        framed.insert(framed.end(), body.begin(), body.end());
        return framed;
    }
};

}  // namespace Testing
