/*
 * Swaps an attribute index for its replacement when attributes are renumbered. The public
 * functions differ only in the attribute type they pass to one shared helper, which asks the table
 * and settles what happens when it has no answer.
 */
#include "ElementDatabase/UtilityFunctions.hpp"

#include "AttributeDatabase/IAttributeNewIndexTable.hpp"
#include "ToolSettings/AttributeTypes.hpp"

namespace EDB::UtilityFunctions {

namespace {

// An invalid index from the table counts as no replacement, and the old index is then returned
// unchanged. With 12 mapped to 40 the result is 40; with nothing for 12 it stays 12.
ADB::AttributeIndex Exchange(ADB::AttributeTypeId type, const ADB::AttributeIndex& index,
                             const ADB::IAttributeNewIndexTable& table) {
    const ADB::AttributeIndex replacement = table.GetNewIndex(type, index);
    return replacement.IsValid() ? replacement : index;
}

}  // namespace

ADB::AttributeIndex XchLayerIndex(const ADB::AttributeIndex& index,
                                  const ADB::IAttributeNewIndexTable& table) {
    return Exchange(XQAttr::idLayer, index, table);
}

ADB::AttributeIndex XchFillIndex(const ADB::AttributeIndex& index,
                                 const ADB::IAttributeNewIndexTable& table) {
    return Exchange(XQAttr::idFill, index, table);
}

ADB::AttributeIndex XchLtypIndex(const ADB::AttributeIndex& index,
                                 const ADB::IAttributeNewIndexTable& table) {
    return Exchange(XQAttr::idLineType, index, table);
}

ADB::AttributeIndex XchMatIndex(const ADB::AttributeIndex& index, const ADB::IAttributeNewIndexTable& table) {
    return Exchange(XQAttr::idMaterial, index, table);
}

ADB::AttributeIndex XchMEPSystemIndex(const ADB::AttributeIndex& index,
                                      const ADB::IAttributeNewIndexTable& table) {
    return Exchange(XQAttr::idMEPSystem, index, table);
}

}  // namespace EDB::UtilityFunctions
