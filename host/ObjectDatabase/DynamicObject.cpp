#include "ObjectDatabase/DynamicObject.hpp"

#include "Foundation/Report.hpp"
#include "ObjectDatabase/DynamicAccess.hpp"
#include "ObjectDatabase/IdSpace.hpp"

namespace ODB {

namespace {

std::byte* MakeBlock(const Imp::ResolvedClass& resolved, const std::byte* source) {
    if (resolved.blockSize == 0) {
        return nullptr;
    }
    auto* block = static_cast<std::byte*>(::operator new(resolved.blockSize));
    std::size_t built = 0;
    try {
        for (; built < resolved.places.size(); ++built) {
            const Imp::FieldPlace& place = resolved.places[built];
            const void* from =
                source != nullptr ? source + place.offset : place.field->GetStartValue().GetData();
            place.field->type->CopyConstruct(block + place.offset, from);
        }
    } catch (...) {
        while (built-- > 0) {
            resolved.places[built].field->type->Destroy(block + resolved.places[built].offset);
        }
        ::operator delete(block);
        throw;
    }
    return block;
}

}  // namespace

DynamicObject::DynamicObject(const DynamicClass* dynamicClass) : dynamicClass(dynamicClass) {
    if (QZ::Precondition(dynamicClass != nullptr, "dynamicClass != nullptr")) {
        fieldBlock = MakeBlock(dynamicClass->Resolve(), nullptr);
    }
}

DynamicObject::DynamicObject(const DynamicObject& other) : Object(other), dynamicClass(other.dynamicClass) {
    if (dynamicClass != nullptr) {
        fieldBlock = MakeBlock(dynamicClass->Resolve(), other.fieldBlock);
    }
    if (other.deletedValues != nullptr) {
        deletedValues = new Imp::DeletedValues(*other.deletedValues);
    }
}

DynamicObject& DynamicObject::operator=(const DynamicObject& other) {
    if (this == &other ||
        !QZ::Precondition(dynamicClass == other.dynamicClass, "dynamicClass == other.dynamicClass")) {
        return *this;
    }
    Object::operator=(other);
    Imp::CountChange();
    if (dynamicClass != nullptr) {
        for (const Imp::FieldPlace& place : dynamicClass->Resolve().places) {
            place.field->type->Assign(fieldBlock + place.offset, other.fieldBlock + place.offset);
        }
    }
    delete deletedValues;
    deletedValues = other.deletedValues != nullptr ? new Imp::DeletedValues(*other.deletedValues) : nullptr;
    return *this;
}

DynamicObject::~DynamicObject() {
    if (fieldBlock != nullptr) {
        for (const Imp::FieldPlace& place : dynamicClass->Resolve().places) {
            place.field->type->Destroy(fieldBlock + place.offset);
        }
        ::operator delete(fieldBlock);
    }
    delete deletedValues;
}

QZ::Owner<QZ::Object> DynamicObject::Clone() const {
    QZ::Owner<QZ::Object> copy = dynamicClass != nullptr ? dynamicClass->CreateInstance() : nullptr;
    auto* dynamicCopy = dynamic_cast<DynamicObject*>(copy.get());
    if (dynamicCopy == nullptr || dynamicCopy->dynamicClass != dynamicClass) {
        return nullptr;
    }
    *dynamicCopy = *this;
    return copy;
}

const void* DynamicObject::FindFieldData(const FieldBase& field) const {
    const UInt32 offset = field.GetOffset();
    if (offset == Imp::UnresolvedOffset || !dynamicClass->IsCompatibleWith(field.GetClass())) {
        QZ::Precondition(false, "object's class has the field", field.GetName());
        return nullptr;
    }
    return fieldBlock + offset;
}

void* DynamicObject::FindFieldData(const FieldBase& field) {
    return const_cast<void*>(static_cast<const DynamicObject&>(*this).FindFieldData(field));
}

FieldValue DynamicObject::GetFieldValue(std::string_view name) const {
    const QZ::Optional<DynamicClass::SchemaField> field = dynamicClass->FindField(name);
    if (!field) {
        return {};
    }
    if (field->kind == DynamicClass::FieldKind::Stored) {
        return FieldValue(field->type, fieldBlock + field->offset);
    }
    return Imp::GetComputedField(field->owner, name, *this);
}

QZ::ErrorCode DynamicObject::SetFieldValue(std::string_view name, const FieldValue& value) {
    const QZ::Optional<DynamicClass::SchemaField> field = dynamicClass->FindField(name);
    if (!field || field->kind != DynamicClass::FieldKind::Stored || field->type != value.GetType()) {
        return QZ::ErrorCode::BadParameter;
    }
    field->type->Assign(fieldBlock + field->offset, value.GetData());
    Imp::CountChange();
    return QZ::NoError;
}

bool DynamicObject::HasEqualFields(const DynamicObject& other) const {
    if (dynamicClass != other.dynamicClass) {
        return false;
    }
    for (const Imp::FieldPlace& place : dynamicClass->Resolve().places) {
        const FieldType* type = place.field->type;
        if (type->HasEquality() && !type->Equal(fieldBlock + place.offset, other.fieldBlock + place.offset)) {
            return false;
        }
    }
    return true;
}

FieldValue DynamicObject::CalculateNewField(const FieldId& field) const {
    const auto* historyField = field.GetHistoryField();
    return historyField != nullptr ? historyField->initialValue : FieldValue();
}

FieldValue DynamicObject::CalculateDeletedField(const FieldId& field) const {
    const auto* historyField = field.GetHistoryField();
    if (historyField == nullptr) {
        return {};
    }
    if (deletedValues != nullptr) {
        for (const auto& [deleted, value] : deletedValues->values) {
            if (deleted == historyField) {
                return value;
            }
        }
    }
    return historyField->initialValue;
}

const FieldValue* DynamicClass::GetDeletedField(const DynamicObject& object, std::string_view name) const {
    const Imp::DeletedValues* values = object.deletedValues;
    if (values == nullptr) {
        return nullptr;
    }
    for (const auto& [field, value] : values->values) {
        if (field->name == name && object.GetDynamicClass()->IsCompatibleWith(field->owner) &&
            IsCompatibleWith(field->owner)) {
            return &value;
        }
    }
    return nullptr;
}

namespace Imp {

void DynamicAccess::KeepDeletedValue(DynamicObject& object, const HistoryField* field, FieldValue value) {
    if (object.deletedValues == nullptr) {
        object.deletedValues = new DeletedValues();
    }
    object.deletedValues->values.emplace_back(field, std::move(value));
}

}  // namespace Imp

}  // namespace ODB
