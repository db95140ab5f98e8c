/*
 * Creates random ids and passes the binary form of an id straight to its GUID.
 */
#include "ObjectDatabase/Id.hpp"

#include "Foundation/Channel.hpp"

namespace ODB {

Id Id::Generate() {
    return Id(QZ::Guid::Generate());
}

QZ::ErrorCode Id::Read(QZ::IChannel& ic) {
    return QZ::Read(ic, guid);
}

QZ::ErrorCode Id::Write(QZ::OChannel& oc) const {
    return QZ::Write(oc, guid);
}

}  // namespace ODB
