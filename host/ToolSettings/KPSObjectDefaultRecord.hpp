#pragma once

#include "Foundation/ClassInfo.hpp"
#include "Foundation/ObjectState.hpp"

// The stored record of KPSObjectDefault, shared by its class registration and its readers and writers.
namespace XQElem::KPSObjectDefaultRecord {

inline constexpr UInt8 CurrentMainVersion = 1;
inline constexpr QZ::ClassVersion Version{CurrentMainVersion, 1};
/// The minor version that added AutoOnStoryVisibility and UseXYFixSize.
inline constexpr UInt8 StoryAutomationSinceMinor = 1;

/// The keys of the object-state form; every one may be missing.
const QZ::ObjectState::Schema& GetSchema();

}  // namespace XQElem::KPSObjectDefaultRecord
