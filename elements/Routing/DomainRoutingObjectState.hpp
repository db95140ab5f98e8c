#pragma once

#include <initializer_list>

#include "Export.hpp"
#include "Foundation/ClassInfo.hpp"
#include "Foundation/ObjectState.hpp"

namespace EDB {
class DefaultElem;
}

/// The object-state forms that the tool settings of the routing domains share: each passes nested states on
/// to the settings that it owns.
namespace MEPElem::DomainRoutingObjectState {

inline constexpr const char* SegmentDefaultKey = "segmentDefault";
inline constexpr const char* NodeDefaultKey = "nodeDefault";
inline constexpr const char* BendDefaultKey = "bendDefault";
inline constexpr const char* TransitionDefaultKey = "transitionDefault";

/// Lets the owned settings restore themselves from the nested state under `key`; success, with nothing
/// changed, when the key is missing.
MEP_API QZ::ErrorStatus RestoreOwned(EDB::DefaultElem& owned, const QZ::ObjectState& os, const char* key);

/// Settings that another owns and the key of their nested state.
struct OwnedState {
    const EDB::DefaultElem& settings;
    const char* key;
};

/// Adds the state of each of the owned settings under its key, in order; the first error of their stores,
/// or an error when a key is taken.
MEP_API QZ::ErrorStatus StoreOwned(QZ::ObjectState& os, std::initializer_list<OwnedState> owned);

/// The schema that a class names (`QZ::ObjectStateSchema`); null when it names none.
MEP_API const QZ::ObjectState::Schema* GetSchema(const QZ::ClassInfo& classInfo);

/// An optional nested state, checked against the schema of the settings class that restores it.
MEP_API QZ::ObjectState::Field OwnedSettingsField(const char* key, const QZ::ClassInfo& settingsClass,
                                                  const char* description);

}  // namespace MEPElem::DomainRoutingObjectState
