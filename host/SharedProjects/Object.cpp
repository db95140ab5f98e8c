/*
 * Defines the dynamic class of the shared-object base under a fixed GUID; construction, copying
 * and destruction are left to the database's own object class.
 */
#include "SharedProjects/Object.hpp"

#include "SharedProjects/ClassProperties.hpp"

namespace JZ {

ODB::DynamicClass Object::dynamicClass("JZ::Object", {QZ::Guid("{6B0D2A4E-3C1F-4E8A-9D57-1F2B8C4A7E10}"),
                                                      JZClass, ODB::ClassHistory()});

Object::Object(const ODB::DynamicClass* dynamicClass) : ODB::DynamicObject(dynamicClass) {}

Object::Object(const Object& other) = default;

Object& Object::operator=(const Object& other) = default;

Object::~Object() = default;

}  // namespace JZ
