#include "ObjectDatabase/RefUntyped.hpp"

namespace ODB {

QZ::ErrorCode CommonRefUntyped::WriteRef(QZ::OChannel& oc, const Ref<Object>& ref) {
    const bool named = ref.HasId();
    return QZ::FirstError([&] { return oc.Write(named); },
                          [&] { return named ? ref.GetId().Write(oc) : QZ::NoError; });
}

QZ::ErrorCode CommonRefUntyped::ReadRef(QZ::IChannel& ic, Ref<Object>& ref, const IdSpace* idSpace) {
    bool named = false;
    Id id;
    if (QZ::Failed(ic.Read(named)) || (named && QZ::Failed(id.Read(ic)))) {
        return ic.GetStatus();
    }
    Ref<Object> found;
    if (named) {
        if (idSpace != nullptr) {
            found = idSpace->Find(id);
        } else {
            for (const IdSpace* space : IdSpace::GetAll()) {
                found = space->Find(id);
                if (found) {
                    break;
                }
            }
        }
    }
    ref = std::move(found);
    return QZ::NoError;
}

}  // namespace ODB
