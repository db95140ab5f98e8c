#pragma once

#include <utility>

#include "Foundation/ErrorCode.hpp"
#include "Foundation/UniString.hpp"

namespace QZ {

/// An error code together with a message that a person can act on. The default value is success.
class ErrorStatus {
public:
    ErrorStatus() = default;
    ErrorStatus(ErrorCode code, UniString message) : code(code), message(std::move(message)) {}

    bool IsOk() const { return code == NoError; }
    ErrorCode GetCode() const { return code; }
    const UniString& GetMessage() const { return message; }

private:
    ErrorCode code = NoError;
    UniString message;
};

}  // namespace QZ
