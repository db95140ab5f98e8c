#include "Foundation/UniString.hpp"

#include <ostream>

namespace QZ {

std::ostream& operator<<(std::ostream& stream, const UniString& text) {
    return stream << text.ToUtf8();
}

}  // namespace QZ
