#pragma once

#include <initializer_list>

#include "Foundation/ClassInfo.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/StaticInstantiable.hpp"

namespace MEPElem {

/// The object-state schema that a class of tool settings names: its own fields until every class of its chain
/// is registered, then its own fields followed by those of its bases. Define it before the class's
/// registration in the same source file; the registration points at Get().
class SettingsSchema {
public:
    /// `classes` are the class itself and then each of its bases in this module, nearest first.
    SettingsSchema(QZ::ObjectState::Schema ownFields, std::initializer_list<const QZ::ClassInfo*> classes);
    SettingsSchema(const SettingsSchema&) = delete;
    SettingsSchema& operator=(const SettingsSchema&) = delete;

    const QZ::ObjectState::Schema* Get() const { return &schema; }

private:
    QZ::ObjectState::Schema own;
    QZ::ObjectState::Schema schema;
    QZ::Array<const QZ::ClassInfo*> chain;
    QZ::StaticInstantiable merge;
};

}  // namespace MEPElem
