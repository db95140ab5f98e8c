#include "Foundation/Guid.hpp"

#include <ostream>
#include <random>

namespace QZ {

Guid Guid::Generate() {
    thread_local std::mt19937_64 engine{std::random_device{}() ^ (UInt64{std::random_device{}()} << 32)};
    // A random (version 4, variant 1) identity.
    const UInt64 high = (engine() & ~UInt64{0xF000}) | 0x4000;
    const UInt64 low = (engine() & ~(UInt64{0x3} << 62)) | (UInt64{0x2} << 62);
    return {high, low};
}

UniString Guid::ToUniString() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text(36, '-');
    std::size_t position = 0;
    for (int nibble = 31; nibble >= 0; --nibble) {
        if (position == 8 || position == 13 || position == 18 || position == 23) {
            ++position;
        }
        const UInt64 word = nibble >= 16 ? high : low;
        text[position++] = digits[(word >> ((nibble % 16) * 4)) & 0xF];
    }
    return UniString(std::move(text));
}

std::ostream& operator<<(std::ostream& stream, const Guid& guid) {
    return stream << '{' << guid.ToUniString() << '}';
}

}  // namespace QZ
