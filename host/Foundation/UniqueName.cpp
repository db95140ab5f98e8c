#include "Foundation/UniqueName.hpp"

#include <string>
#include <string_view>

namespace QZUtils {

namespace {

/// The length of the UTF-8 character that starts at `text[0]`: its lead byte and the continuation bytes after
/// it.
std::size_t CharacterLength(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

std::string WithoutCharacters(std::string_view text, std::string_view forbidden) {
    std::string kept;
    while (!text.empty()) {
        const std::string_view character = text.substr(0, CharacterLength(text));
        bool isForbidden = false;
        for (std::string_view rest = forbidden; !rest.empty() && !isForbidden;) {
            const std::size_t length = CharacterLength(rest);
            isForbidden = rest.substr(0, length) == character;
            rest.remove_prefix(length);
        }
        if (!isForbidden) {
            kept += character;
        }
        text.remove_prefix(character.size());
    }
    return kept;
}

}  // namespace

QZ::Result<QZ::UniString, QZ::ErrorStatus> GenerateValidAndUniqueName(
    const QZ::UniString& base, QZ::FunctionRef<bool(const QZ::UniString&)> isAccepted,
    const QZ::UniString* forbidden, UInt32 maxNumber) {
    std::string valid = base.ToUtf8();
    if (forbidden != nullptr) {
        valid = WithoutCharacters(valid, forbidden->ToUtf8());
        if (valid.empty() && !base.IsEmpty()) {
            return QZ::ErrorStatus(QZ::ErrorCode::BadParameter,
                                   "No valid name can be made from \"" + base.ToUtf8() +
                                       "\": it consists of characters that names may not hold.");
        }
    }
    const QZ::UniString stem(valid);
    if (isAccepted(stem)) {
        return stem;
    }
    for (UInt32 number = 1; number <= maxNumber && number != 0; ++number) {
        const QZ::UniString candidate(valid + (valid.empty() ? "(" : " (") + std::to_string(number) + ")");
        if (isAccepted(candidate)) {
            return candidate;
        }
    }
    return QZ::ErrorStatus(QZ::ErrorCode::Error, "No free name was found for \"" + valid +
                                                     "\" up to number " + std::to_string(maxNumber) +
                                                     "; choose another name.");
}

}  // namespace QZUtils
