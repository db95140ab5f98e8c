#pragma once

// The story visibility value (XQElem::OnStoryVisibilityBase, OnStoryVisibilityTag, Impl::TypedInherited and
// OnStoryVisibility) is defined once, with the tool settings that hold it too.
#include "ToolSettings/OnStoryVisibility.hpp"

namespace XQElem {

/// Whether an element with this visibility and the home story `homeStory` is shown on `story`: on the home
/// story with its flag, below or above it with the flags for all stories, and on as many stories just below
/// and above it as the numbers say, each taken by its size (-2 below is 2 below).
bool IsShownOnStory(const OnStoryVisibilityBase& visibility, Int32 story, Int32 homeStory);

}  // namespace XQElem
