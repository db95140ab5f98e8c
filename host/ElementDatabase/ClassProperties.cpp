#include "ElementDatabase/ClassProperties.hpp"

namespace EDB {

QZ::Optional<Int32> GetDefaultDrawIndex(const QZ::ClassInfo& classInfo) {
    if (const Int32* drawIndex = classInfo.FindInherited(DefaultDrawIndexValue)) {
        return *drawIndex;
    }
    return std::nullopt;
}

Hierarchy GetHierarchy(const QZ::ClassInfo& classInfo) {
    for (const QZ::ClassInfo* info = &classInfo; info != nullptr; info = info->GetBase()) {
        const QZ::PropertyList& properties = info->GetProperties();
        if (properties.Has(HierarchicalMainElem)) {
            return Hierarchy::MainElem;
        }
        if (properties.Has(HierarchicalSubElem)) {
            return Hierarchy::SubElem;
        }
        if (properties.Has(HierarchicalLogicalSubElem)) {
            return Hierarchy::LogicalSubElem;
        }
    }
    return Hierarchy::None;
}

}  // namespace EDB
