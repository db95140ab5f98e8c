#include "Connector/ConnectionType.hpp"
#include "FieldTypes.hpp"
#include "Foundation/Debug.hpp"
#include "ObjectDatabase/FieldType.hpp"

namespace MEPElem {

namespace {

template <class T>
bool RegisterNamedFieldType(const char* name, const char* guidText) {
    const QZ::String moduleName = QZ::Debug::Imp::GetModuleName(&RegisterNamedFieldType<T>);
    constexpr bool isInternal = false;
    return !QZ::Failed(ODB::Imp::RegisterSimpleFieldType(ODB::FieldType::Names(name), guidText,
                                                         ODB::FieldTypeFactory<T>::Get(), moduleName.c_str(),
                                                         isInternal));
}

/// The field types that stored data names, registered before any class uses them.
[[maybe_unused]] const bool namedFieldTypesRegistered =
    RegisterNamedFieldType<Geometry::Vector3<double>>("Point3D", "{529F6E0D-5064-451B-8814-4FC80BB42887}") &&
    RegisterNamedFieldType<ConnectionType>("MEPElem::ConnectionType",
                                           "{83889206-28A1-4CDE-A29E-AE155C5EE38C}");

}  // namespace

}  // namespace MEPElem
