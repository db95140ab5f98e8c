#include "Foundation/UniString.hpp"

#include <ostream>

#include <utf8proc.h>

namespace QZ {

bool UniString::IsValidUtf8(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    auto remaining = static_cast<utf8proc_ssize_t>(utf8.size());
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

UniString UniString::ToUpper() const {
    std::string upper;
    upper.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto remaining = static_cast<utf8proc_ssize_t>(text.size());
    while (remaining > 0) {
        utf8proc_int32_t codePoint = 0;
        utf8proc_ssize_t length = utf8proc_iterate(bytes, remaining, &codePoint);
        if (length <= 0) {
            // A byte that starts no character is kept as it is.
            upper += static_cast<char>(*bytes);
            length = 1;
        } else {
            utf8proc_uint8_t encoded[4];
            const utf8proc_ssize_t size = utf8proc_encode_char(utf8proc_toupper(codePoint), encoded);
            upper.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(size));
        }
        bytes += length;
        remaining -= length;
    }
    return UniString(std::move(upper));
}

std::ostream& operator<<(std::ostream& stream, const UniString& text) {
    return stream << text.ToUtf8();
}

}  // namespace QZ
