#include "ModelChange/ElementParameterSetType.hpp"

#include "ElementDatabase/ElementParameterSets.hpp"
#include "ObjectDatabase/Field.hpp"
#include "ToolSettings/Field.hpp"

namespace MCE {

XQUtil::FieldGroup ElementParameterSetType::GetFieldGroup() const {
    return XQUtil::FieldGroup(id);
}

}  // namespace MCE

namespace EDB {

QZ::Optional<MCE::ElementParameterSetType> GetParameterSetType(const ODB::FieldProperty& property) {
    if (const auto* fieldType = property.As<MCE::FieldParameterSetType>()) {
        return fieldType->GetType();
    }
    return std::nullopt;
}

}  // namespace EDB
