#include "Foundation/HashTable.hpp"

namespace QZ::HashTablePrivate {

const ClassInfo classInfo("QZ::HashTable",
                          {Guid("{3F6A2D81-5C4B-4E97-8A10-7B2E9C4D6F35}"), ClassVersion{1, 0}});

}  // namespace QZ::HashTablePrivate
