#include "TableEntryBase.hpp"

namespace MEPPreferences {

TableEntryBase::~TableEntryBase() = default;

}  // namespace MEPPreferences
