#pragma once

#include "Foundation/ClassInfo.hpp"
#include "Foundation/ObjectState.hpp"

// The stored record of MEPElementDefault, shared by its class registration and its readers and writers.
namespace MEPElem::MEPElementDefaultRecord {

inline constexpr UInt8 CurrentMainVersion = 1;
inline constexpr QZ::ClassVersion CurrentVersion{CurrentMainVersion, 1};

/// The keys of the object-state form, with those of the bases.
const QZ::ObjectState::Schema& GetSchema();

}  // namespace MEPElem::MEPElementDefaultRecord
