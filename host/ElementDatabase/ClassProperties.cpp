/*
 * Reads the default draw index from a class's registration, falling back to its base classes.
 */
#include "ElementDatabase/ClassProperties.hpp"

namespace EDB {

QZ::Optional<Int32> GetDefaultDrawIndex(const QZ::ClassInfo& classInfo) {
    if (const Int32* drawIndex = classInfo.FindInherited(DefaultDrawIndexValue)) {
        return *drawIndex;
    }
    return std::nullopt;
}

}  // namespace EDB
