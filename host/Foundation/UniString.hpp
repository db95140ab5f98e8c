#pragma once

#include <compare>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace QZ {

/// Unicode text, held as UTF-8. Comparison is exact.
class UniString {
public:
    UniString() = default;
    UniString(const char* utf8) : text(utf8) {}
    UniString(std::string utf8) : text(std::move(utf8)) {}
    explicit UniString(std::string_view utf8) : text(utf8) {}

    /// Whether bytes are UTF-8 that a UniString may hold; text from outside is checked before it is taken.
    static bool IsValidUtf8(std::string_view utf8);

    bool IsEmpty() const { return text.empty(); }
    const std::string& ToUtf8() const { return text; }

    /// Each character in its upper-case form, as Unicode defines it for a single character.
    UniString ToUpper() const;
    /// Equality of the upper-case forms: the comparison of names that people type.
    bool IsEqualIgnoringCase(const UniString& other) const { return ToUpper() == other.ToUpper(); }

    UniString& operator+=(const UniString& tail) {
        text += tail.text;
        return *this;
    }
    friend UniString operator+(UniString head, const UniString& tail) { return std::move(head += tail); }
    friend std::strong_ordering operator<=>(const UniString&, const UniString&) = default;

private:
    std::string text;
};

std::ostream& operator<<(std::ostream& stream, const UniString& text);

}  // namespace QZ

template <>
struct std::hash<QZ::UniString> {
    std::size_t operator()(const QZ::UniString& text) const {
        return std::hash<std::string>{}(text.ToUtf8());
    }
};
