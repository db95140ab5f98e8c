#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"

namespace ADB {
class IAttributeNewIndexTable;
}

// The new index of an attribute of one kind when attributes are renumbered: the table's index for it, or
// the index itself when the table has none for it.
namespace EDB::UtilityFunctions {

ADB::AttributeIndex XchLayerIndex(const ADB::AttributeIndex& index,
                                  const ADB::IAttributeNewIndexTable& table);
ADB::AttributeIndex XchFillIndex(const ADB::AttributeIndex& index, const ADB::IAttributeNewIndexTable& table);
ADB::AttributeIndex XchLtypIndex(const ADB::AttributeIndex& index, const ADB::IAttributeNewIndexTable& table);
/// Surface materials.
ADB::AttributeIndex XchMatIndex(const ADB::AttributeIndex& index, const ADB::IAttributeNewIndexTable& table);
ADB::AttributeIndex XchMEPSystemIndex(const ADB::AttributeIndex& index,
                                      const ADB::IAttributeNewIndexTable& table);

}  // namespace EDB::UtilityFunctions
