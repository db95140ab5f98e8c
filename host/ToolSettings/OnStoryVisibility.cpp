/*
 * Moves the five visibility members to and from three forms: a binary channel, an XML element and
 * an object state. Every reading path fills a local object first and assigns it to *this only
 * after the last member succeeded, so a failure never leaves a half-read mix. The channel form
 * carries no names and relies on order, while XML and the object state name each member.
 */
#include "ToolSettings/OnStoryVisibility.hpp"

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"

namespace XQElem {

namespace {

// Store and Restore share these strings. Data stored under a key that is later renamed would look
// absent to Restore, which then keeps the present value without an error.
constexpr std::string_view ShowOnHomeKey = "showOnHome";
constexpr std::string_view ShowAllBelowKey = "showAllBelow";
constexpr std::string_view ShowAllAboveKey = "showAllAbove";
constexpr std::string_view StoriesBelowKey = "storiesBelow";
constexpr std::string_view StoriesAboveKey = "storiesAbove";

/// Reads the key when it is there; false when it is there with a value of another kind.
template <class T>
bool GetIfPresent(const QZ::ObjectState& os, std::string_view key, T& value) {
    // An absent key counts as success and leaves value alone; false comes only from a failed Get.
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
    // Must keep the order of Read: the channel has no keys to tell members apart, and two bools or
    // two counts exchanged would go unnoticed.
    return QZ::WriteAll(oc, showOnHome, showAllBelow, showAllAbove, storiesBelow, storiesAbove);
}

QZ::ErrorCode OnStoryVisibilityBase::WriteXML(QZ::XMLOChannel& ox, std::string_view name) const {
    const QZ::XMLTag tag(ox, name);
    return QZ::FirstError([&] { return tag.GetStatus(); },
                          [&] { return ox.WriteXML("ShowOnHome", showOnHome); },
                          [&] { return ox.WriteXML("ShowAllBelow", showAllBelow); },
                          [&] { return ox.WriteXML("ShowAllAbove", showAllAbove); },
                          [&] { return ox.WriteXML("StoriesBelow", storiesBelow); },
                          [&] { return ox.WriteXML("StoriesAbove", storiesAbove); });
}

QZ::ErrorCode OnStoryVisibilityBase::ReadXML(QZ::XMLIChannel& ix, std::string_view name) {
    // The caller has to pass the same name that WriteXML was given.
    const QZ::XMLITag tag(ix, name);
    OnStoryVisibilityBase read;
    const QZ::ErrorCode code = QZ::FirstError([&] { return tag.GetStatus(); },
                                              [&] { return ix.ReadXML("ShowOnHome", read.showOnHome); },
                                              [&] { return ix.ReadXML("ShowAllBelow", read.showAllBelow); },
                                              [&] { return ix.ReadXML("ShowAllAbove", read.showAllAbove); },
                                              [&] { return ix.ReadXML("StoriesBelow", read.storiesBelow); },
                                              [&] { return ix.ReadXML("StoriesAbove", read.storiesAbove); });
    if (!QZ::Failed(code)) {
        *this = read;
    }
    return code;
}

QZ::ErrorStatus OnStoryVisibilityBase::Store(QZ::ObjectState& os) const {
    // The counts are widened to Int32 here and narrowed again in Restore, which reads them into
    // Int16 members.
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
    // Starts from the current value, not from the defaults: with storiesBelow at 2 and a state
    // that holds only storiesAbove with 3, the result has 2 below and 3 above.
    OnStoryVisibilityBase restored = *this;
    if (!GetIfPresent(os, ShowOnHomeKey, restored.showOnHome) ||
        !GetIfPresent(os, ShowAllBelowKey, restored.showAllBelow) ||
        !GetIfPresent(os, ShowAllAboveKey, restored.showAllAbove) ||
        !GetIfPresent(os, StoriesBelowKey, restored.storiesBelow) ||
        !GetIfPresent(os, StoriesAboveKey, restored.storiesAbove)) {
        // A stored count of 40000, for instance, does not fit an Int16.
        return {QZ::ErrorCode::BadParameter,
                "A story visibility holds a value of the wrong kind, or a number of stories out of range."};
    }
    *this = restored;
    return {};
}

}  // namespace XQElem
