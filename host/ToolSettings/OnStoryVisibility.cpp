#include "ToolSettings/OnStoryVisibility.hpp"

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"

namespace XQElem {

namespace {

constexpr std::string_view ShowOnHomeKey = "showOnHome";
constexpr std::string_view ShowAllBelowKey = "showAllBelow";
constexpr std::string_view ShowAllAboveKey = "showAllAbove";
constexpr std::string_view StoriesBelowKey = "storiesBelow";
constexpr std::string_view StoriesAboveKey = "storiesAbove";

/// Reads the key when it is there; false when it is there with a value of another kind.
template <class T>
bool GetIfPresent(const QZ::ObjectState& os, std::string_view key, T& value) {
    return !os.Contains(key) || !QZ::Failed(os.Get(key, value));
}

}  // namespace

QZ::ErrorCode OnStoryVisibilityBase::Read(QZ::IChannel& ic) {
    OnStoryVisibilityBase read;
    if (QZ::Failed(QZ::ReadAll(ic, read.showOnHome, read.showAllBelow, read.showAllAbove, read.storiesBelow,
                               read.storiesAbove))) {
        return ic.GetStatus();
    }
    *this = read;
    return QZ::NoError;
}

QZ::ErrorCode OnStoryVisibilityBase::Write(QZ::OChannel& oc) const {
    return QZ::WriteAll(oc, showOnHome, showAllBelow, showAllAbove, storiesBelow, storiesAbove);
}

QZ::ErrorStatus OnStoryVisibilityBase::Store(QZ::ObjectState& os) const {
    const QZ::ErrorCode code = QZ::FirstError([&] { return os.Add(ShowOnHomeKey, showOnHome); },
                                              [&] { return os.Add(ShowAllBelowKey, showAllBelow); },
                                              [&] { return os.Add(ShowAllAboveKey, showAllAbove); },
                                              [&] { return os.Add(StoriesBelowKey, Int32{storiesBelow}); },
                                              [&] { return os.Add(StoriesAboveKey, Int32{storiesAbove}); });
    if (QZ::Failed(code)) {
        return {code, "The object state holds a story visibility already."};
    }
    return {};
}

QZ::ErrorStatus OnStoryVisibilityBase::Restore(const QZ::ObjectState& os) {
    OnStoryVisibilityBase restored = *this;
    if (!GetIfPresent(os, ShowOnHomeKey, restored.showOnHome) ||
        !GetIfPresent(os, ShowAllBelowKey, restored.showAllBelow) ||
        !GetIfPresent(os, ShowAllAboveKey, restored.showAllAbove) ||
        !GetIfPresent(os, StoriesBelowKey, restored.storiesBelow) ||
        !GetIfPresent(os, StoriesAboveKey, restored.storiesAbove)) {
        return {QZ::ErrorCode::BadParameter,
                "A story visibility holds a value of the wrong kind, or a number of stories out of range."};
    }
    *this = restored;
    return {};
}

}  // namespace XQElem
