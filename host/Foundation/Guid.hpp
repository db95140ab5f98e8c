#pragma once

#include <compare>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "Foundation/Types.hpp"
#include "Foundation/UniString.hpp"

namespace QZ {

/// A 128-bit identity. The default value is the null GUID.
class Guid {
public:
    constexpr Guid() = default;
    constexpr Guid(UInt64 high, UInt64 low) : high(high), low(low) {}

    /// Parses the 8-4-4-4-12 form, with or without braces, in either case. Bad text gives the null GUID.
    constexpr explicit Guid(std::string_view text) : Guid(TryParse(text).value_or(Guid())) {}

    /// The same parse, which tells bad text apart from the null GUID's own text: none for bad text.
    static constexpr std::optional<Guid> TryParse(std::string_view text) {
        constexpr std::string_view pattern = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
        if (text.starts_with('{') && text.ends_with('}')) {
            text = text.substr(1, text.size() - 2);
        }
        if (text.size() != pattern.size()) {
            return std::nullopt;
        }
        Guid parsed;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (pattern[i] == '-' ? text[i] != '-' : !parsed.AppendDigit(text[i])) {
                return std::nullopt;
            }
        }
        return parsed;
    }

    /// A new random GUID.
    static Guid Generate();

    constexpr bool IsNull() const { return high == 0 && low == 0; }
    constexpr UInt64 GetHigh() const { return high; }
    constexpr UInt64 GetLow() const { return low; }

    /// The 8-4-4-4-12 form in upper case, without braces.
    UniString ToUniString() const;

    friend constexpr std::strong_ordering operator<=>(const Guid&, const Guid&) = default;

private:
    constexpr bool AppendDigit(char digit) {
        const int letter = digit | ('a' - 'A');
        const bool isNumber = digit >= '0' && digit <= '9';
        high = high << 4 | low >> 60;
        low = low << 4 | static_cast<UInt64>(isNumber ? digit - '0' : letter - 'a' + 10);
        return isNumber || (letter >= 'a' && letter <= 'f');
    }

    UInt64 high = 0;
    UInt64 low = 0;
};

inline constexpr Guid NULLGuid;

std::ostream& operator<<(std::ostream& stream, const Guid& guid);

}  // namespace QZ

template <>
struct std::hash<QZ::Guid> {
    std::size_t operator()(const QZ::Guid& guid) const noexcept {
        const UInt64 mixed = (guid.GetHigh() ^ guid.GetLow() * 0x9E3779B97F4A7C15) * 0xBF58476D1CE4E5B9;
        return mixed ^ mixed >> 32;
    }
};
