#include "ObjectDatabase/Field.hpp"

#include "ObjectDatabase/DynamicClass.hpp"
#include "ObjectDatabase/ResolvedClass.hpp"

namespace ODB {

std::string_view FieldId::GetName() const {
    return field != nullptr ? std::string_view(field->name) : std::string_view();
}

const FieldType* FieldId::GetType() const {
    return field != nullptr ? field->type : nullptr;
}

const DynamicClass* FieldId::GetClass() const {
    return field != nullptr ? field->owner : nullptr;
}

bool FieldId::Is(const FieldBase& descriptor) const {
    return field != nullptr && field->descriptor == &descriptor;
}

FieldBase::FieldBase(QZ::String name, FieldValue defaultValue, FieldProperty property)
    : name(std::move(name)), defaultValue(std::move(defaultValue)), property(std::move(property)) {}

FieldBase::~FieldBase() = default;

UInt32 FieldBase::ResolveOffset() const {
    if (owner != nullptr) {
        owner->Resolve();
    }
    return offset;
}

}  // namespace ODB
