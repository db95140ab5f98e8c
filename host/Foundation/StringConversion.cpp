#include "Foundation/StringConversion.hpp"

#include <charconv>
#include <string_view>

namespace QZ {

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";

template <class Number>
ErrorCode Convert(const UniString& text, Number& value, ConversionMode mode, WhiteSpaceMode whiteSpace) {
    std::string_view digits = text.ToUtf8();
    if (whiteSpace == WhiteSpaceMode::Skipped) {
        digits.remove_prefix(std::min(digits.find_first_not_of(WhiteSpace), digits.size()));
        if (mode == ConversionMode::WholeText) {
            digits.remove_suffix(digits.size() - (digits.find_last_not_of(WhiteSpace) + 1));
        }
    }
    Number parsed{};
    const char* end = digits.data() + digits.size();
    const std::from_chars_result result = std::from_chars(digits.data(), end, parsed);
    if (result.ec != std::errc() || (mode == ConversionMode::WholeText && result.ptr != end)) {
        return ErrorCode::BadParameter;
    }
    value = parsed;
    return NoError;
}

}  // namespace

ErrorCode strtovalue(const UniString& text, Int16& value, ConversionMode mode, WhiteSpaceMode whiteSpace) {
    return Convert(text, value, mode, whiteSpace);
}

ErrorCode strtovalue(const UniString& text, UInt16& value, ConversionMode mode, WhiteSpaceMode whiteSpace) {
    return Convert(text, value, mode, whiteSpace);
}

ErrorCode strtovalue(const UniString& text, Int32& value, ConversionMode mode, WhiteSpaceMode whiteSpace) {
    return Convert(text, value, mode, whiteSpace);
}

ErrorCode strtovalue(const UniString& text, UInt32& value, ConversionMode mode, WhiteSpaceMode whiteSpace) {
    return Convert(text, value, mode, whiteSpace);
}

ErrorCode strtovalue(const UniString& text, Int64& value, ConversionMode mode, WhiteSpaceMode whiteSpace) {
    return Convert(text, value, mode, whiteSpace);
}

ErrorCode strtovalue(const UniString& text, UInt64& value, ConversionMode mode, WhiteSpaceMode whiteSpace) {
    return Convert(text, value, mode, whiteSpace);
}

ErrorCode strtovalue(const UniString& text, double& value, ConversionMode mode, WhiteSpaceMode whiteSpace) {
    return Convert(text, value, mode, whiteSpace);
}

}  // namespace QZ
