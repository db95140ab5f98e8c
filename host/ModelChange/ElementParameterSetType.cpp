/*
 * Maps a parameter set to its tool-settings field group by using the set's id as the group's id.
 */
#include "ModelChange/ElementParameterSetType.hpp"

#include "ElementDatabase/ElementParameterSets.hpp"
#include "ObjectDatabase/Field.hpp"
#include "ToolSettings/Field.hpp"

namespace MCE {

XQUtil::FieldGroup ElementParameterSetType::GetFieldGroup() const {
    return XQUtil::FieldGroup(id);
}

}  // namespace MCE
