#pragma once

#include "ObjectDatabase/DynamicObject.hpp"

namespace JZ {

/// The base of every object that a shared project shares between its server and its clients. It adds no
/// field: what the shared-project layer needs to know of a class it reads from the class's markers
/// (SharedProjects/ClassProperties.hpp).
class Object : public ODB::DynamicObject {
public:
    /// Abstract: every shared object is of a class derived from this one.
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ~Object() override;

protected:
    explicit Object(const ODB::DynamicClass* dynamicClass);
    /// Copies the fields, as the database's copy does; no id, no links.
    Object(const Object& other);
    Object& operator=(const Object& other);
};

}  // namespace JZ
