#include "ModelElements/OnStoryVisibility.hpp"

#include <cstdlib>

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"

namespace XQElem {

namespace {

constexpr UInt8 CurrentVersion = 1;

constexpr const char* HomeKey = "showOnHomeStory";
constexpr const char* AllBelowKey = "showOnAllStoriesBelow";
constexpr const char* AllAboveKey = "showOnAllStoriesAbove";
constexpr const char* BelowKey = "storiesBelow";
constexpr const char* AboveKey = "storiesAbove";

}  // namespace

QZ::ClassInfo OnStoryVisibilityBase::classInfo("XQElem::OnStoryVisibilityBase",
                                               {QZ::Guid("{3F0C6A52-8B1E-4C77-9D0A-6E2B5A41C9D3}"),
                                                QZ::ClassVersion{CurrentVersion, 0}});

bool OnStoryVisibilityBase::IsShownOn(Int32 story, Int32 homeStory) const {
    const Int32 below = std::abs(Int32{storiesBelow});
    const Int32 above = std::abs(Int32{storiesAbove});
    return (showOnHomeStory && story == homeStory) || (showOnAllStoriesBelow && story < homeStory) ||
           (showOnAllStoriesAbove && story > homeStory) ||
           (homeStory - below <= story && story < homeStory) ||
           (homeStory < story && story <= homeStory + above);
}

QZ::ErrorCode OnStoryVisibilityBase::Read(QZ::IChannel& ic) {
    const QZ::InputFrame frame(ic, &classInfo);
    if (Failed(frame.GetStatus())) {
        return frame.GetStatus();
    }
    if (frame.GetVersion().main != CurrentVersion) {
        return ic.Fail(QZ::ErrorCode::BadParameter, "The story visibility was written by a newer version.");
    }
    OnStoryVisibilityBase read;
    if (Failed(QZ::ReadAll(ic, read.showOnHomeStory, read.showOnAllStoriesBelow, read.showOnAllStoriesAbove,
                           read.storiesBelow, read.storiesAbove))) {
        return ic.GetStatus();
    }
    *this = read;
    return QZ::NoError;
}

QZ::ErrorCode OnStoryVisibilityBase::Write(QZ::OChannel& oc) const {
    const QZ::OutputFrame frame(oc, &classInfo);
    return QZ::WriteAll(oc, showOnHomeStory, showOnAllStoriesBelow, showOnAllStoriesAbove, storiesBelow,
                        storiesAbove);
}

QZ::ErrorStatus OnStoryVisibilityBase::Store(QZ::ObjectState& os) const {
    for (const char* key : {HomeKey, AllBelowKey, AllAboveKey, BelowKey, AboveKey}) {
        if (os.Contains(key)) {
            return {QZ::ErrorCode::BadParameter,
                    QZ::UniString("The story visibility cannot be stored: the state already holds \"") + key +
                        "\"."};
        }
    }
    os.Add(HomeKey, showOnHomeStory);
    os.Add(AllBelowKey, showOnAllStoriesBelow);
    os.Add(AllAboveKey, showOnAllStoriesAbove);
    os.Add(BelowKey, Int32{storiesBelow});
    os.Add(AboveKey, Int32{storiesAbove});
    return {};
}

QZ::ErrorStatus OnStoryVisibilityBase::Restore(const QZ::ObjectState& os) {
    OnStoryVisibilityBase restored;
    const bool complete =
        !Failed(QZ::FirstError([&] { return os.Get(HomeKey, restored.showOnHomeStory); },
                               [&] { return os.Get(AllBelowKey, restored.showOnAllStoriesBelow); },
                               [&] { return os.Get(AllAboveKey, restored.showOnAllStoriesAbove); },
                               [&] { return os.Get(BelowKey, restored.storiesBelow); },
                               [&] { return os.Get(AboveKey, restored.storiesAbove); }));
    if (!complete) {
        return {
            QZ::ErrorCode::BadParameter,
            "The story visibility cannot be restored: a flag or a story count is missing or not a number."};
    }
    *this = restored;
    return {};
}

}  // namespace XQElem
