#pragma once

#include <string_view>
#include <utility>

#include "Foundation/ClassInfo.hpp"
#include "Foundation/Object.hpp"

/// The forms in which the module registers its value classes: tool settings, construction parameters, and
/// classes with a hand-written binary form. Each form fixes which properties a kind of class carries and in
/// which order; the result is the registration object itself, built in place:
///
///     const QZ::ClassInfo ConnectionType::classInfo = MEPElem::BuildValueClassInfo(
///         "ConnectionType", QZ::Guid("{DECB413B-1801-459D-BE52-BCC22F4BB8EE}"),
///         QZ::ClassVersion::FromPacked(1));
namespace MEPElem {

/// A class's constructor function: a default-constructed object, or null when construction throws.
using ConstructorFunction = QZ::Owner<QZ::Object> (*)();

/// A value class with a hand-written binary form: "ConnectionType", preference-table rows and the like.
inline QZ::ClassInfo BuildValueClassInfo(std::string_view name, const QZ::Guid& guid,
                                         QZ::ClassVersion version) {
    return QZ::ClassInfo(name, {guid, version});
}

/// A class property that carries a value the host reads: an object-state schema (`QZ::ObjectStateSchema`), a
/// field-mask function (`XQUtil::FieldMaskProperty`), a minimum version (`EDB::XQElemAvailableFrom`) or a
/// marker such as `XQElem::IsFavoritableType`.
using ClassValue = QZ::Property;

/// Tool settings: "MEPElementDefault".
inline QZ::ClassInfo BuildElementDefaultClassInfo(std::string_view name, const QZ::Guid& guid,
                                                  QZ::ClassVersion version, QZ::Marker versionMarker,
                                                  const QZ::ClassInfo& base, ClassValue schema,
                                                  ClassValue fieldMask, ClassValue minimumVersion) {
    return QZ::ClassInfo(name, {guid, version, versionMarker, &base, std::move(schema), std::move(fieldMask),
                                std::move(minimumVersion)});
}

/// The tool settings of segments.
inline QZ::ClassInfo BuildSegmentDefaultClassInfo(std::string_view name, const QZ::Guid& guid,
                                                  QZ::ClassVersion version, QZ::Marker versionMarker,
                                                  ClassValue schema, const QZ::ClassInfo& base,
                                                  ClassValue fieldMask) {
    return QZ::ClassInfo(name,
                         {guid, version, versionMarker, std::move(schema), &base, std::move(fieldMask)});
}

/// Abstract tool settings without a schema of their own: fittings, junctions, tees, terminals, take-offs.
inline QZ::ClassInfo BuildAbstractDefaultClassInfo(std::string_view name, const QZ::Guid& guid,
                                                   QZ::ClassVersion version, QZ::Marker versionMarker,
                                                   const QZ::ClassInfo& base, ClassValue fieldMask) {
    return QZ::ClassInfo(name, {guid, version, versionMarker, &base, std::move(fieldMask)});
}

/// Abstract tool settings with a schema of their own: "BendDefault".
inline QZ::ClassInfo BuildAbstractDefaultClassInfoWithSchema(std::string_view name, const QZ::Guid& guid,
                                                             QZ::ClassVersion version,
                                                             QZ::Marker versionMarker,
                                                             const QZ::ClassInfo& base, ClassValue schema,
                                                             ClassValue fieldMask) {
    return QZ::ClassInfo(name,
                         {guid, version, versionMarker, &base, std::move(schema), std::move(fieldMask)});
}

/// Concrete tool settings of a tool: routing elements, tees, terminals, accessories, fittings, take-offs.
/// `further` is the class value they list last, `XQElem::IsFavoritableType`.
inline QZ::ClassInfo BuildDefaultClassInfoWithConstructor(std::string_view name, const QZ::Guid& guid,
                                                          QZ::ClassVersion version, QZ::Marker versionMarker,
                                                          const QZ::ClassInfo& base,
                                                          ConstructorFunction constructor, ClassValue schema,
                                                          ClassValue fieldMask, ClassValue further) {
    return QZ::ClassInfo(name, {guid, version, versionMarker, &base, QZ::Constructor{constructor},
                                std::move(schema), std::move(fieldMask), std::move(further)});
}

/// Tool settings that other tool settings own: those of routing nodes and segments, and of bends.
inline QZ::ClassInfo BuildNestedDefaultClassInfo(std::string_view name, const QZ::Guid& guid,
                                                 QZ::ClassVersion version, QZ::Marker versionMarker,
                                                 const QZ::ClassInfo& base, ClassValue schema,
                                                 ConstructorFunction constructor, ClassValue fieldMask) {
    return QZ::ClassInfo(name, {guid, version, versionMarker, &base, std::move(schema),
                                QZ::Constructor{constructor}, std::move(fieldMask)});
}

/// The tool settings of the rigid segments of one domain.
inline QZ::ClassInfo BuildRigidSegmentVariantDefaultClassInfo(
    std::string_view name, const QZ::Guid& guid, QZ::ClassVersion version, QZ::Marker versionMarker,
    const QZ::ClassInfo& base, ConstructorFunction constructor, ClassValue schema, ClassValue fieldMask) {
    return QZ::ClassInfo(name, {guid, version, versionMarker, &base, QZ::Constructor{constructor},
                                std::move(schema), std::move(fieldMask)});
}

/// The abstract tool settings of routing elements, nodes and segments.
inline QZ::ClassInfo BuildRoutingDefaultClassInfo(std::string_view name, const QZ::Guid& guid,
                                                  QZ::ClassVersion version, QZ::Marker versionMarker,
                                                  const QZ::ClassInfo& base, ClassValue fieldMask,
                                                  ClassValue minimumVersion) {
    return QZ::ClassInfo(
        name, {guid, version, versionMarker, &base, std::move(fieldMask), std::move(minimumVersion)});
}

/// The override parameters of a run's sub-elements: no base and no version marker.
inline QZ::ClassInfo BuildOverrideParametersClassInfo(std::string_view name, const QZ::Guid& guid,
                                                      ClassValue fieldMask, QZ::ClassVersion version) {
    return QZ::ClassInfo(name, {guid, std::move(fieldMask), version});
}

/// The abstract tool settings of flexible segments, which name their version marker last.
inline QZ::ClassInfo BuildFlexibleSegmentDefaultClassInfo(std::string_view name, const QZ::Guid& guid,
                                                          QZ::ClassVersion version, ClassValue schema,
                                                          const QZ::ClassInfo& base, ClassValue fieldMask,
                                                          QZ::Marker versionMarker) {
    return QZ::ClassInfo(name,
                         {guid, version, std::move(schema), &base, std::move(fieldMask), versionMarker});
}

/// The tool settings of the flexible segments of one domain, which name their version marker last.
inline QZ::ClassInfo BuildFlexibleSegmentVariantDefaultClassInfo(
    std::string_view name, const QZ::Guid& guid, QZ::ClassVersion version, const QZ::ClassInfo& base,
    ConstructorFunction constructor, ClassValue schema, ClassValue fieldMask, ClassValue further,
    QZ::Marker versionMarker) {
    return QZ::ClassInfo(name, {guid, version, &base, QZ::Constructor{constructor}, std::move(schema),
                                std::move(fieldMask), std::move(further), versionMarker});
}

/// Construction parameters: "MEP::MEPElementConstructionParameters" and those of the other elements.
inline QZ::ClassInfo BuildConstructionParametersClassInfo(std::string_view name, const QZ::Guid& guid,
                                                          QZ::ClassVersion version, const QZ::ClassInfo& base,
                                                          ConstructorFunction constructor) {
    return QZ::ClassInfo(name, {guid, version, &base, QZ::Constructor{constructor}});
}

}  // namespace MEPElem
