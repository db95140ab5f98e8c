/*
 * Keeps the FieldRegistry in step with the fields and sub-mask ids that are alive: constructing
 * one from a GUID text adds its address, and destroying it removes that address again.
 */
#include "ToolSettings/Field.hpp"

#include "Foundation/Report.hpp"
#include "ToolSettings/FieldRegistry.hpp"

namespace XQUtil {

Field::Field(std::string_view guid, const QZ::ClassInfo& owner, FieldGroup group)
    : guid(guid), owner(&owner), group(group) {
    QZ::Precondition(!this->guid.IsNull(), "!guid.IsNull ()", "A field needs a valid GUID.");
    FieldRegistry::Add(this);
}

Field::~Field() {
    FieldRegistry::Remove(this);
}

SubFieldMaskId::SubFieldMaskId(std::string_view guid, const QZ::ClassInfo& owner,
                               const QZ::ClassInfo& subSettings)
    : guid(guid), owner(&owner), subSettings(&subSettings), registered(true) {
    QZ::Precondition(!this->guid.IsNull(), "!guid.IsNull ()", "A sub-mask id needs a valid GUID.");
    FieldRegistry::Add(this);
}

// `registered` keeps its default of false, so the destructor of a copy leaves the registry alone.
SubFieldMaskId::SubFieldMaskId(const SubFieldMaskId& other)
    : guid(other.guid), owner(other.owner), subSettings(other.subSettings) {}

SubFieldMaskId& SubFieldMaskId::operator=(const SubFieldMaskId& other) {
    // Self-assignment is tested first, so that assigning a registered id to itself is not
    // reported.
    if (this == &other ||
        !QZ::Precondition(!registered, "!registered", "A registered sub-mask id cannot be overwritten.")) {
        return *this;
    }
    // `registered` is not taken over: the target stays an unregistered value.
    guid = other.guid;
    owner = other.owner;
    subSettings = other.subSettings;
    return *this;
}

SubFieldMaskId::~SubFieldMaskId() {
    if (registered) {
        FieldRegistry::Remove(this);
    }
}

}  // namespace XQUtil
