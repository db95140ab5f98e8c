#include "Foundation/Object.hpp"

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"

namespace QZ {

namespace {

String ClassName(const Object& object) {
    const ClassInfo* classInfo = object.GetClassInfo();
    return classInfo != nullptr ? String(classInfo->GetName()) : String("(unregistered)");
}

}  // namespace

Object::~Object() = default;

ErrorCode Object::Read(IChannel& ic) {
    return ic.Fail(ErrorCode::BadParameter,
                   "Objects of class " + ClassName(*this) + " have no binary form and cannot be read.");
}

ErrorCode Object::Write(OChannel& oc) const {
    return oc.Fail(ErrorCode::BadParameter,
                   "Objects of class " + ClassName(*this) + " have no binary form and cannot be written.");
}

ErrorStatus Object::Store(ObjectState& /*os*/) const {
    return {ErrorCode::BadParameter,
            "Objects of class " + ClassName(*this) + " have no object-state form and cannot be stored."};
}

ErrorStatus Object::Restore(const ObjectState& os) {
    const ClassInfo* classInfo = GetClassInfo();
    const ObjectState::Schema* const* schema =
        classInfo != nullptr ? classInfo->FindInherited(ObjectStateSchema) : nullptr;
    if (schema != nullptr && *schema != nullptr) {
        if (ErrorStatus status = (*schema)->Validate(os); !status.IsOk()) {
            return {status.GetCode(), "The object state does not fit class " + ClassName(*this) + ": " +
                                          status.GetMessage().ToUtf8()};
        }
    }
    return RestoreValidated(os);
}

ErrorStatus Object::RestoreValidated(const ObjectState& /*os*/) {
    return {ErrorCode::BadParameter,
            "Objects of class " + ClassName(*this) + " have no object-state form and cannot be restored."};
}

}  // namespace QZ
