#include "ObjectDatabase/DynamicObject.hpp"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "Foundation/Report.hpp"
#include "ObjectDatabase/DynamicAccess.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "ObjectDatabase/Links.hpp"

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

/// The values of deleted fields, by object: only objects read from old data have them. Never destroyed,
/// since objects may be freed while the program ends.
struct KeptValues {
    std::mutex mutex;
    std::unordered_map<const DynamicObject*, std::unique_ptr<Imp::DeletedValues>> values;
};

KeptValues& GetKeptValues() {
    static auto* kept = new KeptValues();
    return *kept;
}

}  // namespace

const Imp::DeletedValues* DynamicObject::GetDeletedValues() const {
    if ((Imp::ObjectAccess::Flags(*this) & Imp::ObjectAccess::KeptValuesFlag) == 0) {
        return nullptr;
    }
    KeptValues& kept = GetKeptValues();
    const std::lock_guard lock(kept.mutex);
    return kept.values.at(this).get();
}

void DynamicObject::SetDeletedValues(const Imp::DeletedValues* values) {
    UInt8& flags = Imp::ObjectAccess::Flags(*this);
    if (values == nullptr && (flags & Imp::ObjectAccess::KeptValuesFlag) == 0) {
        return;
    }
    // A copy first: `values` may be the object's own.
    auto copy = values != nullptr ? std::make_unique<Imp::DeletedValues>(*values) : nullptr;
    KeptValues& kept = GetKeptValues();
    const std::lock_guard lock(kept.mutex);
    if (copy == nullptr) {
        kept.values.erase(this);
        flags &= ~Imp::ObjectAccess::KeptValuesFlag;
    } else {
        kept.values[this] = std::move(copy);
        flags |= Imp::ObjectAccess::KeptValuesFlag;
    }
}

DynamicObject::DynamicObject(const DynamicClass* dynamicClass) : dynamicClass(dynamicClass) {
    if (QZ::Precondition(dynamicClass != nullptr, "dynamicClass != nullptr")) {
        fieldBlock = MakeBlock(dynamicClass->Resolve(), nullptr);
    }
}

DynamicObject::DynamicObject(const DynamicObject& other) : Object(other), dynamicClass(other.dynamicClass) {
    if (dynamicClass != nullptr) {
        fieldBlock = MakeBlock(dynamicClass->Resolve(), other.fieldBlock);
    }
    SetDeletedValues(other.GetDeletedValues());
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
    SetDeletedValues(other.GetDeletedValues());
    return *this;
}

DynamicObject::~DynamicObject() {
    if (fieldBlock != nullptr) {
        for (const Imp::FieldPlace& place : dynamicClass->Resolve().places) {
            place.field->type->Destroy(fieldBlock + place.offset);
        }
        ::operator delete(fieldBlock);
    }
    SetDeletedValues(nullptr);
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
    if (const Imp::DeletedValues* deletedValues = GetDeletedValues()) {
        for (const auto& [deleted, value] : deletedValues->values) {
            if (deleted == historyField) {
                return value;
            }
        }
    }
    return historyField->initialValue;
}

const FieldValue* DynamicClass::GetDeletedField(const DynamicObject& object, std::string_view name) const {
    const Imp::DeletedValues* values = object.GetDeletedValues();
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
    DeletedValues values;
    if (const DeletedValues* kept = object.GetDeletedValues()) {
        values = *kept;
    }
    values.values.emplace_back(field, std::move(value));
    object.SetDeletedValues(&values);
}

}  // namespace Imp

}  // namespace ODB
