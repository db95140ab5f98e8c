#include "ModelElements/OnStoryVisibility.hpp"

#include <cstdlib>

namespace XQElem {

bool IsShownOnStory(const OnStoryVisibilityBase& visibility, Int32 story, Int32 homeStory) {
    const Int32 below = std::abs(Int32{visibility.GetStoriesBelow()});
    const Int32 above = std::abs(Int32{visibility.GetStoriesAbove()});
    return (visibility.GetShowOnHome() && story == homeStory) ||
           (visibility.GetShowAllBelow() && story < homeStory) ||
           (visibility.GetShowAllAbove() && story > homeStory) ||
           (homeStory - below <= story && story < homeStory) ||
           (homeStory < story && story <= homeStory + above);
}

}  // namespace XQElem
