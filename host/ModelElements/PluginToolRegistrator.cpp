/*
 * Turns each neighbour-type claim of a module into the element database's own claim type, in the
 * same order, and passes the list to the base registration; the variables themselves are neither
 * read nor written here, only pointed to.
 */
#include "ModelElements/PluginToolRegistrator.hpp"

namespace XQElem {

namespace {

QZ::Array<EDB::NeigClaim> ToNeigClaims(const QZ::Array<NeigTypeClaim>& claims) {
    QZ::Array<EDB::NeigClaim> neigClaims;
    neigClaims.reserve(claims.size());
    for (const NeigTypeClaim& claim : claims) {
        neigClaims.push_back({claim.neigType, claim.index});
    }
    return neigClaims;
}

}  // namespace

PluginToolRegistrator::PluginToolRegistrator(const QZ::ClassInfo& elementClass,
                                             const QZ::ClassInfo& settingsClass, Int16* elemTypeId,
                                             const QZ::Array<NeigTypeClaim>& claims)
    : EDB::ToolRegistration(elementClass, settingsClass, elemTypeId, ToNeigClaims(claims)) {}

}  // namespace XQElem
