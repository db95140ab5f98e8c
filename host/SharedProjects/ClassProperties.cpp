/*
 * Answers whether a class or an association lists a given marker, through one search shared by
 * both, and reads the permission number of a class.
 */
#include "SharedProjects/ClassProperties.hpp"

namespace JZ {

namespace {

/// Two markers joined with the foundation's `+` form one nested list of properties.
bool ListsMarker(const QZ::PropertyList& properties, QZ::Marker marker) {
    if (properties.Has(marker)) {
        return true;
    }
    // The search goes one level down and no further.
    const QZ::PropertyList* joined = properties.Find<QZ::PropertyList>();
    return joined != nullptr && joined->Has(marker);
}

}  // namespace

bool HasClassProperty(const QZ::ClassInfo& classInfo, QZ::Marker marker) {
    return ListsMarker(classInfo.GetProperties(), marker);
}

bool HasAssociationProperty(const ODB::Association& association, QZ::Marker marker) {
    return ListsMarker(association.GetProperties(), marker);
}

QZ::Optional<UInt32> GetObjectPermission(const QZ::ClassInfo& classInfo) {
    // An empty result means that no permission was found, which keeps it distinct from a
    // permission of 0.
    if (const UInt32* permission = classInfo.FindInherited(ObjectPermissionProperty)) {
        return *permission;
    }
    return std::nullopt;
}

}  // namespace JZ
