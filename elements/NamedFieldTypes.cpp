#include "Connector/ConnectionType.hpp"
#include "FieldTypes.hpp"
#include "Foundation/Debug.hpp"
#include "Foundation/Report.hpp"
#include "ModelElements/Anchor.hpp"
#include "ObjectDatabase/FieldType.hpp"
#include "Routing/RoutingElementSubElemOverrideParameters.hpp"
#include "Routing/RoutingNodeTransitionPlacement.hpp"

namespace MEPElem {

namespace {

/// Registers one field type under its stored name; a failure is reported and the next type is still tried.
template <class T>
bool RegisterNamedFieldType(const char* name, const char* guidText) {
    const QZ::String moduleName = QZ::Debug::Imp::GetModuleName(&RegisterNamedFieldType<T>);
    constexpr bool isInternal = false;
    const QZ::ErrorCode registered =
        ODB::Imp::RegisterSimpleFieldType(ODB::FieldType::Names(name), guidText,
                                          ODB::FieldTypeFactory<T>::Get(), moduleName.c_str(), isInternal);
    return QZ::Assert(!QZ::Failed(registered), "field type registered", name);
}

/// The field types that stored data names, registered before any class uses them. Each is registered
/// whatever became of the ones before it.
[[maybe_unused]] const bool namedFieldTypesRegistered[] = {
    RegisterNamedFieldType<Geometry::Vector3<double>>("Point3D", "{529F6E0D-5064-451B-8814-4FC80BB42887}"),
    RegisterNamedFieldType<RouteGeneration::PreferredTransitionPlacement>(
        "MEPElem::RouteGeneration::PreferredTransitionPlacement", "{2D385196-0798-4AFF-9BCA-48180EDC8992}"),
    RegisterNamedFieldType<RoutingElementSubElemOverrideParameters>(
        "MEPElem::RoutingElementSubElemOverrideParameters", "{1601CBF7-1DB6-4738-9860-4A5919266412}"),
    RegisterNamedFieldType<XQElem::Anchor>("XQElem::Anchor", "{DA05FEA2-1AC7-4F4D-8B3B-43B689DA83F8}"),
    RegisterNamedFieldType<ConnectionType>("MEPElem::ConnectionType",
                                           "{83889206-28A1-4CDE-A29E-AE155C5EE38C}"),
};

}  // namespace

}  // namespace MEPElem
