#pragma once

#include <source_location>
#include <string_view>

#include "Foundation/Channel.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Foundation/Report.hpp"

namespace MEPElem {

/// Passes a step's result on, and warns with the step's expression when it failed. Readers and writers chain
/// their steps through it, so that a damaged record names the value that could not be read.
inline QZ::ErrorCode Warned(QZ::ErrorCode code, std::string_view expression,
                            const std::source_location& where = std::source_location::current()) {
    if (QZ::Failed(code)) {
        QZ::Warn(expression, where);
    }
    return code;
}

/// BadParameter, with the warning "Unsupported object version", when a record was written in a main version
/// that the reader does not know.
inline QZ::ErrorCode CheckVersion(const QZ::InputFrame& frame, UInt8 knownMainVersion,
                                  const std::source_location& where = std::source_location::current()) {
    if (frame.GetVersion().main != knownMainVersion) {
        QZ::Warn("Unsupported object version", where);
        return QZ::ErrorCode::BadParameter;
    }
    return QZ::NoError;
}

}  // namespace MEPElem
