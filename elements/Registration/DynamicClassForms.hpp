#pragma once

#include <string_view>

#include "ObjectDatabase/ClassHistory.hpp"
#include "ObjectDatabase/DynamicClass.hpp"
#include "Registration/ValueClassForms.hpp"

/// The forms in which the module registers its classes of database objects. Each form fixes which
/// properties a kind of class carries and in which order; classes whose lists have the same kinds in the same
/// order share a form. The result is the registration object itself, built in place:
///
///     ODB::DynamicClass DuctConnector::dynamicClass = MEPElem::BuildVersionedDynamicClass(
///         "MEPElem::DuctConnector", QZ::Guid("{...}"), QZ::ClassVersion::FromPacked(257),
///         XQUtil::ClassSinceVQ27, MEPPort::dynamicClass, ConstructorFunction, {JZ::JZClass}, history);
namespace MEPElem {

/// The shared-project marker of a class; two markers may be joined, as `{JZ::JZClass,
/// JZ::ClientCreatableObject}`.
using SharedProjectMarker = QZ::PropertyList;

/// A concrete class with a binary version: the three connectors.
inline ODB::DynamicClass BuildVersionedDynamicClass(std::string_view name, const QZ::Guid& guid,
                                                    QZ::ClassVersion version, QZ::Marker versionMarker,
                                                    const ODB::DynamicClass& base,
                                                    ConstructorFunction constructor,
                                                    const SharedProjectMarker& sharedProject,
                                                    ODB::ClassHistory history) {
    return ODB::DynamicClass(
        name, QZ::PropertyList{guid, version, versionMarker, &base, QZ::Constructor{constructor}} +
                  sharedProject + QZ::PropertyList{std::move(history)});
}

/// An abstract class: "MEP::MEPPort".
inline ODB::DynamicClass BuildAbstractDynamicClass(std::string_view name, const QZ::Guid& guid,
                                                   const ODB::DynamicClass& base, QZ::Marker versionMarker,
                                                   const SharedProjectMarker& sharedProject,
                                                   ODB::ClassHistory history) {
    return ODB::DynamicClass(name, QZ::PropertyList{guid, &base, versionMarker} + sharedProject +
                                       QZ::PropertyList{std::move(history)});
}

/// The abstract base of the cross sections.
inline ODB::DynamicClass BuildAbstractCrossSectionDynamicClass(std::string_view name, const QZ::Guid& guid,
                                                               const ODB::DynamicClass& base,
                                                               const SharedProjectMarker& sharedProject,
                                                               QZ::Marker versionMarker,
                                                               ODB::ClassHistory history) {
    return ODB::DynamicClass(name, QZ::PropertyList{guid, &base} + sharedProject +
                                       QZ::PropertyList{versionMarker, std::move(history)});
}

/// A concrete cross section.
inline ODB::DynamicClass BuildCrossSectionDynamicClass(
    std::string_view name, const QZ::Guid& guid, QZ::Marker versionMarker, const ODB::DynamicClass& base,
    ConstructorFunction constructor, const SharedProjectMarker& sharedProject, ODB::ClassHistory history) {
    return ODB::DynamicClass(
        name, QZ::PropertyList{guid, versionMarker, &base, QZ::Constructor{constructor}} + sharedProject +
                  QZ::PropertyList{std::move(history)});
}

/// The abstract base of all MEP elements; `permission` and `drawIndex` are the class-property values that
/// the class lists, as `JZ::ObjectPermissionProperty(1102u)` and `EDB::DefaultDrawIndexValue(8)`.
template <class Permission, class DrawIndex>
ODB::DynamicClass BuildMEPElementDynamicClass(std::string_view name, const QZ::Guid& guid,
                                              const ODB::DynamicClass& base, QZ::Marker versionMarker,
                                              const SharedProjectMarker& sharedProject,
                                              const Permission& permission, const DrawIndex& drawIndex,
                                              ODB::ClassHistory history) {
    return ODB::DynamicClass(name, QZ::PropertyList{guid, &base, versionMarker} + sharedProject +
                                       QZ::PropertyList{permission, drawIndex, std::move(history)});
}

/// An abstract base of generated elements and placed equipment, with a binary version.
inline ODB::DynamicClass BuildAbstractVersionedDynamicClass(std::string_view name, const QZ::Guid& guid,
                                                            QZ::ClassVersion version,
                                                            QZ::Marker versionMarker,
                                                            const ODB::DynamicClass& base,
                                                            const SharedProjectMarker& sharedProject) {
    return ODB::DynamicClass(name, QZ::PropertyList{guid, version, versionMarker, &base} + sharedProject);
}

/// The same with a class history.
inline ODB::DynamicClass BuildAbstractVersionedDynamicClassWithHistory(
    std::string_view name, const QZ::Guid& guid, QZ::ClassVersion version, QZ::Marker versionMarker,
    const ODB::DynamicClass& base, const SharedProjectMarker& sharedProject, ODB::ClassHistory history) {
    return ODB::DynamicClass(name, QZ::PropertyList{guid, version, versionMarker, &base} + sharedProject +
                                       QZ::PropertyList{std::move(history)});
}

/// A client-only class whose objects take their defaults from a derived source: the associative cross
/// sections of generated elements. `clientOnly` is `JZ::ClientOnlyClass`.
inline ODB::DynamicClass BuildClientOnlyDynamicClass(std::string_view name, const QZ::Guid& guid,
                                                     QZ::Marker versionMarker, const ODB::DynamicClass& base,
                                                     ConstructorFunction constructor, QZ::Marker clientOnly,
                                                     ODB::ClassHistory history) {
    return ODB::DynamicClass(name, {guid, versionMarker, &base, QZ::Constructor{constructor},
                                    ODB::DerivedClass, clientOnly, std::move(history)});
}

/// A concrete element class with a binary version and an element tool: tees, terminals, equipment,
/// accessories, take-offs. `elementId` and `neigInfo` are the values of `EDB::GetXQElemIDProperty()` and
/// `EDB::XQElemNeigInfoFuncProperty`.
inline ODB::DynamicClass BuildConcreteVersionedDynamicClass(
    std::string_view name, const QZ::Guid& guid, QZ::ClassVersion version, QZ::Marker versionMarker,
    const ODB::DynamicClass& base, ConstructorFunction constructor, ClassValue elementId, ClassValue neigInfo,
    const SharedProjectMarker& sharedProject) {
    return ODB::DynamicClass(
        name, QZ::PropertyList{guid, version, versionMarker, &base, QZ::Constructor{constructor},
                               std::move(elementId), std::move(neigInfo)} +
                  sharedProject);
}

/// A flexible duct or pipe: a concrete element that names its version marker after its neighbour information.
inline ODB::DynamicClass BuildFlexibleSegmentVariantDynamicClass(
    std::string_view name, const QZ::Guid& guid, QZ::ClassVersion version, const ODB::DynamicClass& base,
    ConstructorFunction constructor, ClassValue elementId, ClassValue neigInfo, QZ::Marker versionMarker,
    const SharedProjectMarker& sharedProject) {
    return ODB::DynamicClass(
        name, QZ::PropertyList{guid, version, &base, QZ::Constructor{constructor}, std::move(elementId),
                               std::move(neigInfo), versionMarker} +
                  sharedProject);
}

/// The same with a class history: the general fittings.
inline ODB::DynamicClass BuildConcreteVersionedDynamicClassWithHistory(
    std::string_view name, const QZ::Guid& guid, QZ::ClassVersion version, QZ::Marker versionMarker,
    const ODB::DynamicClass& base, ConstructorFunction constructor, ClassValue elementId, ClassValue neigInfo,
    const SharedProjectMarker& sharedProject, ODB::ClassHistory history) {
    return ODB::DynamicClass(
        name, QZ::PropertyList{guid, version, versionMarker, &base, QZ::Constructor{constructor},
                               std::move(elementId), std::move(neigInfo)} +
                  sharedProject + QZ::PropertyList{std::move(history)});
}

/// An element that a run generates: rigid segments, bends, transitions. `hierarchy` is
/// `EDB::HierarchicalSubElem` and `owner` the value of `XQElem::HierarchicalMainElemProperty`.
inline ODB::DynamicClass BuildSubElementDynamicClass(std::string_view name, const QZ::Guid& guid,
                                                     QZ::ClassVersion version, QZ::Marker versionMarker,
                                                     const ODB::DynamicClass& base, QZ::Marker hierarchy,
                                                     ConstructorFunction constructor, ClassValue elementId,
                                                     ClassValue neigInfo, ClassValue owner,
                                                     const SharedProjectMarker& sharedProject) {
    return ODB::DynamicClass(
        name, QZ::PropertyList{guid, version, versionMarker, &base, hierarchy, QZ::Constructor{constructor},
                               std::move(elementId), std::move(neigInfo), std::move(owner)} +
                  sharedProject);
}

/// The abstract base of the routing elements. `hierarchy` is `EDB::HierarchicalMainElem`, `derivableOwner`
/// `XQUtil::DerivableElemOwner`; `permission` and `drawIndex` are class-property values as for the MEP
/// elements.
template <class Permission, class DrawIndex>
ODB::DynamicClass BuildAbstractRoutingElementDynamicClass(
    std::string_view name, const QZ::Guid& guid, const ODB::DynamicClass& base, QZ::Marker hierarchy,
    QZ::Marker versionMarker, QZ::Marker derivableOwner, const SharedProjectMarker& sharedProject,
    const Permission& permission, const DrawIndex& drawIndex, ODB::ClassHistory history) {
    return ODB::DynamicClass(name, QZ::PropertyList{guid, &base, hierarchy, versionMarker, derivableOwner} +
                                       sharedProject +
                                       QZ::PropertyList{permission, drawIndex, std::move(history)});
}

/// The routing element of one domain. `hierarchy` is `EDB::HierarchicalMainElem` and `derivableOwner`
/// `XQUtil::DerivableElemOwner`.
inline ODB::DynamicClass BuildRoutingElementDynamicClass(
    std::string_view name, const QZ::Guid& guid, QZ::ClassVersion version, const ODB::DynamicClass& base,
    QZ::Marker hierarchy, ConstructorFunction constructor, ClassValue elementId, ClassValue neigInfo,
    QZ::Marker versionMarker, QZ::Marker derivableOwner, const SharedProjectMarker& sharedProject,
    ODB::ClassHistory history) {
    return ODB::DynamicClass(
        name, QZ::PropertyList{guid, version, &base, hierarchy, QZ::Constructor{constructor},
                               std::move(elementId), std::move(neigInfo), versionMarker, derivableOwner} +
                  sharedProject + QZ::PropertyList{std::move(history)});
}

/// The routing node of one domain. `hierarchy` is `EDB::HierarchicalLogicalSubElem`.
inline ODB::DynamicClass BuildRoutingNodeVariantDynamicClass(
    std::string_view name, const QZ::Guid& guid, QZ::ClassVersion version, const ODB::DynamicClass& base,
    ClassValue elementId, ClassValue neigInfo, ConstructorFunction constructor, QZ::Marker hierarchy,
    QZ::Marker versionMarker, const SharedProjectMarker& sharedProject, ODB::ClassHistory history) {
    return ODB::DynamicClass(name,
                             QZ::PropertyList{guid, version, &base, std::move(elementId), std::move(neigInfo),
                                              QZ::Constructor{constructor}, hierarchy, versionMarker} +
                                 sharedProject + QZ::PropertyList{std::move(history)});
}

/// The routing segment of one domain: like a node, without a class version.
inline ODB::DynamicClass BuildRoutingSegmentVariantDynamicClass(
    std::string_view name, const QZ::Guid& guid, const ODB::DynamicClass& base, ClassValue elementId,
    ClassValue neigInfo, ConstructorFunction constructor, QZ::Marker hierarchy, QZ::Marker versionMarker,
    const SharedProjectMarker& sharedProject, ODB::ClassHistory history) {
    return ODB::DynamicClass(name, QZ::PropertyList{guid, &base, std::move(elementId), std::move(neigInfo),
                                                    QZ::Constructor{constructor}, hierarchy, versionMarker} +
                                       sharedProject + QZ::PropertyList{std::move(history)});
}

}  // namespace MEPElem
