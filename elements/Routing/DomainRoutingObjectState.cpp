#include "Routing/DomainRoutingObjectState.hpp"

#include "ToolSettings/DefaultElem.hpp"

namespace MEPElem::DomainRoutingObjectState {

QZ::ErrorStatus RestoreOwned(EDB::DefaultElem& owned, const QZ::ObjectState& os, const char* key) {
    if (!os.Contains(key)) {
        return {};
    }
    QZ::ObjectState nested;
    if (const QZ::ErrorCode code = os.Get(key, nested); QZ::Failed(code)) {
        return {code,
                QZ::UniString("\"") + QZ::UniString(key) + QZ::UniString("\" must hold an object state.")};
    }
    return owned.Restore(nested);
}

const QZ::ObjectState::Schema* GetSchema(const QZ::ClassInfo& classInfo) {
    const auto* named = classInfo.GetProperties().Find(QZ::ObjectStateSchema);
    return named != nullptr ? named->value : nullptr;
}

QZ::ObjectState::Field OwnedSettingsField(const char* key, const QZ::ClassInfo& settingsClass,
                                          const char* description) {
    return {key, QZ::ObjectState::Type::State, QZ::ObjectState::Optionality::Optional,
            QZ::UniString(description), GetSchema(settingsClass)};
}

}  // namespace MEPElem::DomainRoutingObjectState
