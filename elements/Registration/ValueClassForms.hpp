#pragma once

#include <string_view>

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

/// Tool settings: "MEPElementDefault". `schema`, `fieldMask` and `minimumVersion` are the class-property
/// values that the class lists.
template <class Schema, class FieldMask, class MinimumVersion>
QZ::ClassInfo BuildElementDefaultClassInfo(std::string_view name, const QZ::Guid& guid,
                                           QZ::ClassVersion version, QZ::Marker versionMarker,
                                           const QZ::ClassInfo& base, const Schema& schema,
                                           const FieldMask& fieldMask, const MinimumVersion& minimumVersion) {
    return QZ::ClassInfo(name, {guid, version, versionMarker, &base, schema, fieldMask, minimumVersion});
}

/// The tool settings of segments.
template <class Schema, class FieldMask>
QZ::ClassInfo BuildSegmentDefaultClassInfo(std::string_view name, const QZ::Guid& guid,
                                           QZ::ClassVersion version, QZ::Marker versionMarker,
                                           const Schema& schema, const QZ::ClassInfo& base,
                                           const FieldMask& fieldMask) {
    return QZ::ClassInfo(name, {guid, version, versionMarker, schema, &base, fieldMask});
}

/// Construction parameters: "MEP::MEPElementConstructionParameters" and those of the other elements.
inline QZ::ClassInfo BuildConstructionParametersClassInfo(std::string_view name, const QZ::Guid& guid,
                                                          QZ::ClassVersion version, const QZ::ClassInfo& base,
                                                          ConstructorFunction constructor) {
    return QZ::ClassInfo(name, {guid, version, &base, QZ::Constructor{constructor}});
}

}  // namespace MEPElem
