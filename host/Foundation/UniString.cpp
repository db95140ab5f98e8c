#include "Foundation/UniString.hpp"

#include <ostream>

#include <utf8proc.h>

namespace QZ {

bool UniString::IsValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto remaining = static_cast<utf8proc_ssize_t>(text.size());
    while (remaining > 0) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, remaining, &codePoint);
        if (length <= 0) {
            return false;
        }
        bytes += length;
        remaining -= length;
    }
    return true;
}

std::ostream& operator<<(std::ostream& stream, const UniString& text) {
    return stream << text.ToUtf8();
}

}  // namespace QZ
