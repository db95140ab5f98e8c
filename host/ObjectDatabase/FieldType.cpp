#include "ObjectDatabase/FieldType.hpp"

#include <algorithm>
#include <cstring>
#include <new>

#include "Foundation/Channel.hpp"
#include "ObjectDatabase/ReferenceTable.hpp"

namespace ODB {

namespace {

struct RegisteredType {
    const std::type_info* valueType;
    const FieldType* type;
};

struct NamedType {
    const FieldType* type;
    QZ::String name;
    QZ::Guid guid;
    QZ::String moduleName;
};

struct Registry {
    QZ::Array<RegisteredType> types;
    QZ::Array<NamedType> names;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

const NamedType* FindNames(const FieldType* type) {
    const auto& names = GetRegistry().names;
    const auto found = std::ranges::find(names, type, &NamedType::type);
    return found != names.end() ? &*found : nullptr;
}

void* Allocate(const FieldType* type) {
    return ::operator new(type->GetSize(), std::align_val_t(type->GetAlignment()));
}

void Free(const FieldType* type, void* data) {
    ::operator delete(data, std::align_val_t(type->GetAlignment()));
}

}  // namespace

FieldType::FieldType(std::size_t size, std::size_t alignment, const std::type_info& valueType)
    : size(size), alignment(alignment), valueType(&valueType) {}

FieldType::~FieldType() {
    StaticFieldValueContainer::FieldTypeDeleted(this);
}

QZ::String FieldType::GetName() const {
    const NamedType* names = FindNames(this);
    return names != nullptr ? names->name : QZ::String();
}

QZ::Guid FieldType::GetGuid() const {
    const NamedType* names = FindNames(this);
    return names != nullptr ? names->guid : QZ::Guid();
}

FieldValue::FieldValue(const FieldType* type) : type(type) {
    if (type != nullptr) {
        data = Allocate(type);
        try {
            type->Construct(data);
        } catch (...) {
            Free(type, data);
            throw;
        }
    }
}

FieldValue::FieldValue(const FieldType* type, const void* source) : type(type) {
    if (type != nullptr) {
        data = Allocate(type);
        try {
            type->CopyConstruct(data, source);
        } catch (...) {
            Free(type, data);
            throw;
        }
    }
}

FieldValue::FieldValue(const FieldValue& other) : FieldValue(other.type, other.data) {}

FieldValue::FieldValue(FieldValue&& other) noexcept
    : type(std::exchange(other.type, nullptr)), data(std::exchange(other.data, nullptr)) {}

FieldValue& FieldValue::operator=(const FieldValue& other) {
    if (this != &other) {
        *this = FieldValue(other);
    }
    return *this;
}

FieldValue& FieldValue::operator=(FieldValue&& other) noexcept {
    std::swap(type, other.type);
    std::swap(data, other.data);
    return *this;
}

FieldValue::~FieldValue() {
    if (type != nullptr) {
        type->Destroy(data);
        Free(type, data);
    }
}

bool operator==(const FieldValue& left, const FieldValue& right) {
    if (left.type == nullptr || right.type == nullptr) {
        return left.type == right.type;
    }
    return left.type == right.type && left.type->HasEquality() && left.type->Equal(left.data, right.data);
}

const FieldType* RegisterFieldType(const std::type_info& valueType, const FieldType* type) {
    if (const FieldType* found = FindFieldType(valueType)) {
        return found;
    }
    GetRegistry().types.push_back({&valueType, type});
    return type;
}

const FieldType* FindFieldType(const std::type_info& valueType) {
    for (const RegisteredType& registered : GetRegistry().types) {
        if (*registered.valueType == valueType) {
            return registered.type;
        }
    }
    return nullptr;
}

const FieldType* FindFieldType(const QZ::Guid& guid) {
    const auto& names = GetRegistry().names;
    const auto found = std::ranges::find(names, guid, &NamedType::guid);
    return found != names.end() && !guid.IsNull() ? found->type : nullptr;
}

void StaticFieldValueContainer::Init() {
    GetRegistry();
}

void StaticFieldValueContainer::FieldTypeDeleted(const FieldType* type) {
    Registry& registry = GetRegistry();
    std::erase_if(registry.types, [&](const RegisteredType& registered) { return registered.type == type; });
    std::erase_if(registry.names, [&](const NamedType& named) { return named.type == type; });
}

namespace Imp {

QZ::ErrorCode RegisterSimpleFieldType(const FieldType::Names& names, const char* guidText,
                                      const FieldType* type, const char* moduleName, bool /*isInternal*/) {
    const QZ::Guid guid(guidText != nullptr ? std::string_view(guidText) : std::string_view());
    if (type == nullptr || guid.IsNull() || names.name.empty()) {
        return QZ::ErrorCode::BadParameter;
    }
    Registry& registry = GetRegistry();
    for (const NamedType& named : registry.names) {
        if (named.type == type && named.guid == guid && named.name == names.name) {
            return QZ::NoError;
        }
        if (named.type == type || named.guid == guid || named.name == names.name) {
            return QZ::ErrorCode::BadParameter;
        }
    }
    registry.names.push_back({type, names.name, guid, moduleName != nullptr ? moduleName : ""});
    return QZ::NoError;
}

QZ::ErrorCode ReadCount(QZ::IChannel& ic, UInt32& count) {
    return ic.Read(count);
}

QZ::ErrorCode WriteCount(QZ::OChannel& oc, std::size_t count) {
    if (count > std::numeric_limits<UInt32>::max()) {
        return oc.Fail(QZ::ErrorCode::WriteFailed, "A list is too long to be stored.");
    }
    return oc.Write(static_cast<UInt32>(count));
}

QZ::ErrorCode ReadObjectReference(QZ::IChannel& ic, Object*& object) {
    UInt32 place = NoObject;
    if (Failed(ic.Read(place))) {
        return ic.GetStatus();
    }
    const QZ::Array<Object*>* objects = ic.GetContext<LoadTable>().objects;
    if (place == NoObject) {
        object = nullptr;
        return QZ::NoError;
    }
    if (objects == nullptr || place >= objects->size()) {
        return ic.Fail(QZ::ErrorCode::ReadFailed,
                       "A stored reference names an object that is not in the data.");
    }
    object = (*objects)[place];
    return QZ::NoError;
}

QZ::ErrorCode WriteObjectReference(QZ::OChannel& oc, const Object* object) {
    const SaveTable& table = oc.GetContext<SaveTable>();
    const UInt32 place = object != nullptr && table.placeOf ? table.placeOf(object) : NoObject;
    return oc.Write(place);
}

}  // namespace Imp

}  // namespace ODB
