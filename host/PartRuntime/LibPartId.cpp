#include "PartRuntime/LibPartId.hpp"

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"

namespace LM {

namespace {

constexpr const char* MainGuidKey = "mainGuid";
constexpr const char* RevisionGuidKey = "revisionGuid";
constexpr const char* NameKey = "name";

}  // namespace

QZ::ErrorCode LibPartId::Read(QZ::IChannel& ic) {
    LibPartId read;
    if (QZ::Failed(QZ::ReadAll(ic, read.mainGuid, read.revisionGuid, read.name))) {
        return ic.GetStatus();
    }
    *this = std::move(read);
    return QZ::NoError;
}

QZ::ErrorCode LibPartId::Write(QZ::OChannel& oc) const {
    return QZ::WriteAll(oc, mainGuid, revisionGuid, name);
}

QZ::ErrorCode LibPartId::Store(QZ::ObjectState& os) const {
    if (os.Contains(MainGuidKey) || os.Contains(RevisionGuidKey) || os.Contains(NameKey)) {
        return QZ::ErrorCode::BadParameter;
    }
    return QZ::FirstError([&] { return os.Add(MainGuidKey, mainGuid); },
                          [&] { return os.Add(RevisionGuidKey, revisionGuid); },
                          [&] { return os.Add(NameKey, name); });
}

QZ::ErrorCode LibPartId::Restore(const QZ::ObjectState& os) {
    LibPartId restored;
    const QZ::ErrorCode code = QZ::FirstError([&] { return os.Get(MainGuidKey, restored.mainGuid); },
                                              [&] { return os.Get(RevisionGuidKey, restored.revisionGuid); },
                                              [&] { return os.Get(NameKey, restored.name); });
    if (!QZ::Failed(code)) {
        *this = std::move(restored);
    }
    return code;
}

}  // namespace LM
