#pragma once

#include <compare>
#include <string_view>

#include "Foundation/ClassInfo.hpp"
#include "Foundation/Guid.hpp"

namespace XQUtil {

/// The group of element parameters that a field belongs to, as the evaluation of model changes sees it. The
/// number is given by whoever defines the group and is only passed along here.
class FieldGroup {
public:
    constexpr FieldGroup() = default;
    constexpr explicit FieldGroup(UInt32 id) : id(id) {}

    constexpr UInt32 GetId() const { return id; }

    friend constexpr bool operator==(const FieldGroup&, const FieldGroup&) = default;

private:
    UInt32 id = 0;
};

/// The group of fields that make up an object's own data rather than a kind of element parameter.
inline constexpr FieldGroup CoreFieldGroup{0};

/// The identity of one field of a class of settings or of field-based data. Each is one static object beside
/// its class: constructing it registers it with the FieldRegistry, destroying it removes it. Only the address
/// of the owner's registration is kept, so fields may be constructed before their class's ClassInfo.
///
/// Field masks hold the GUID, so two fields are the same field when their GUIDs are equal.
class Field {
public:
    /// A GUID text that does not parse gives the null GUID and is reported.
    Field(std::string_view guid, const QZ::ClassInfo& owner, FieldGroup group = CoreFieldGroup);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;
    ~Field();

    const QZ::Guid& GetGuid() const { return guid; }
    const QZ::ClassInfo* GetOwner() const { return owner; }
    FieldGroup GetGroup() const { return group; }

    friend bool operator==(const Field& left, const Field& right) { return left.guid == right.guid; }

private:
    QZ::Guid guid;
    const QZ::ClassInfo* owner;
    FieldGroup group;
};

/// The identity of the sub-mask that a field mask of the owner's class carries for settings that the owner
/// holds (its sub-defaults, or field-based data). A mask of the owner keeps the fields of those settings
/// under this id.
///
/// The id is a value: an output parameter or a copy is an unregistered value, while an id constructed from a
/// GUID text is a registration like a Field.
class SubFieldMaskId {
public:
    SubFieldMaskId() = default;
    SubFieldMaskId(std::string_view guid, const QZ::ClassInfo& owner, const QZ::ClassInfo& subSettings);
    SubFieldMaskId(const SubFieldMaskId& other);
    /// Assigning to a registered id would change what the registry holds: it is refused and reported.
    SubFieldMaskId& operator=(const SubFieldMaskId& other);
    ~SubFieldMaskId();

    bool IsNull() const { return guid.IsNull(); }
    const QZ::Guid& GetGuid() const { return guid; }
    const QZ::ClassInfo* GetOwner() const { return owner; }
    /// The class of the settings whose fields the sub-mask holds.
    const QZ::ClassInfo* GetSubSettingsClass() const { return subSettings; }

    friend bool operator==(const SubFieldMaskId& left, const SubFieldMaskId& right) {
        return left.guid == right.guid;
    }

private:
    QZ::Guid guid;
    const QZ::ClassInfo* owner = nullptr;
    const QZ::ClassInfo* subSettings = nullptr;
    bool registered = false;
};

}  // namespace XQUtil
