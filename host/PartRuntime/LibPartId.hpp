#pragma once

#include "Foundation/ErrorCode.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/UnID.hpp"
#include "Foundation/UniString.hpp"

namespace QZ {
class IChannel;
class OChannel;
class ObjectState;
}  // namespace QZ

namespace LM {

/// Names a library part: its main GUID, which stays the same through the part's revisions, the GUID of the
/// revision, and the part's name for people. The default id names no part.
class LibPartId {
public:
    LibPartId() = default;
    LibPartId(const QZ::Guid& mainGuid, const QZ::Guid& revisionGuid, QZ::UniString name)
        : mainGuid(mainGuid), revisionGuid(revisionGuid), name(std::move(name)) {}

    bool IsNull() const { return mainGuid.IsNull(); }
    const QZ::Guid& GetMainGuid() const { return mainGuid; }
    const QZ::Guid& GetRevisionGuid() const { return revisionGuid; }
    const QZ::UniString& GetName() const { return name; }
    /// The two GUIDs without the name.
    QZ::UnID GetUnID() const { return QZ::UnID(mainGuid, revisionGuid); }

    /// The main GUID, the revision GUID and the name.
    QZ::ErrorCode Read(QZ::IChannel& ic);
    QZ::ErrorCode Write(QZ::OChannel& oc) const;

    /// "mainGuid", "revisionGuid" and "name" in the given state. Storing fails with BadParameter when the
    /// state holds one of the keys already; restoring fails, leaving the id as it was, when one is missing or
    /// a GUID is not valid text.
    QZ::ErrorCode Store(QZ::ObjectState& os) const;
    QZ::ErrorCode Restore(const QZ::ObjectState& os);

    /// All three parts compare.
    friend bool operator==(const LibPartId&, const LibPartId&) = default;

private:
    QZ::Guid mainGuid;
    QZ::Guid revisionGuid;
    QZ::UniString name;
};

}  // namespace LM
