#pragma once

#include "Foundation/Types.hpp"

namespace QZ {

/// The outcome of an operation. The numbers are shared with callers in other modules and never change.
enum class ErrorCode : Int32 {
    NoError = 0,
    Error = 1,
    InvalidArgument = -50,
    ReadFailed = -7001,    ///< The data ends early or is malformed.
    WriteFailed = -7002,   ///< The channel or file takes no more data.
    BadParameter = -7003,  ///< A missing or bad parameter, or an unsupported version.
};

using ErrorType = ErrorCode;

inline constexpr ErrorCode NoError = ErrorCode::NoError;

constexpr bool Failed(ErrorCode code) {
    return code != NoError;
}

/// Runs the steps in order until one fails, and returns its code.
template <class... Steps>
ErrorCode FirstError(Steps&&... steps) {
    ErrorCode code = NoError;
    static_cast<void>((Failed(code = steps()) || ...));
    return code;
}

}  // namespace QZ
