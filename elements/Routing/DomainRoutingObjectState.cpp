/*
 * Moves the states of owned settings into and out of a parent object state, each nested under its
 * own key, and builds the schema fields that describe them. Restoring accepts a missing key, which
 * is why the fields are declared optional.
 */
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

QZ::ErrorStatus StoreOwned(QZ::ObjectState& os, std::initializer_list<OwnedState> owned) {
    for (const OwnedState& item : owned) {
        // A fresh state for each item keeps the keys of different settings apart, and it can be
        // moved into the parent below.
        QZ::ObjectState nested;
        if (QZ::ErrorStatus status = item.settings.Store(nested); !status.IsOk()) {
            return status;
        }
        // Items added before a failure stay in the parent state, so a caller should discard it on
        // error.
        if (const QZ::ErrorCode code = os.Add(item.key, std::move(nested)); QZ::Failed(code)) {
            return {code, QZ::UniString("The object state holds \"") + QZ::UniString(item.key) +
                              QZ::UniString("\" already.")};
        }
    }
    return {};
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
