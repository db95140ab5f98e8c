#pragma once

#include <string_view>

#include "Foundation/ErrorCode.hpp"
#include "Foundation/ErrorStatus.hpp"
#include "Foundation/Types.hpp"

namespace QZ {
class IChannel;
class OChannel;
class ObjectState;
class XMLIChannel;
class XMLOChannel;
}  // namespace QZ

namespace XQElem {

namespace Impl {

/// A type of its own that is a Base in every other respect, told apart from other such types by its Tag.
template <class Base, class Tag>
class TypedInherited : public Base {
public:
    using Base::Base;
    TypedInherited() = default;
    explicit TypedInherited(const Base& base) : Base(base) {}
};

}  // namespace Impl

/// On which stories an element is shown: its home story, and stories below and above it, either all of them
/// or a number of them. Without any, the element is shown on its home story only.
class OnStoryVisibilityBase {
public:
    OnStoryVisibilityBase() = default;
    OnStoryVisibilityBase(bool showOnHome, bool showAllBelow, bool showAllAbove, Int16 storiesBelow,
                          Int16 storiesAbove)
        : showOnHome(showOnHome),
          showAllBelow(showAllBelow),
          showAllAbove(showAllAbove),
          storiesBelow(storiesBelow),
          storiesAbove(storiesAbove) {}

    /// Shown on the home story only.
    void Reset() { *this = OnStoryVisibilityBase(); }

    bool GetShowOnHome() const { return showOnHome; }
    bool GetShowAllBelow() const { return showAllBelow; }
    bool GetShowAllAbove() const { return showAllAbove; }
    /// The number of stories below (above) the home story on which the element is shown, unless it is shown
    /// on all of them.
    Int16 GetStoriesBelow() const { return storiesBelow; }
    Int16 GetStoriesAbove() const { return storiesAbove; }

    void SetShowOnHome(bool value) { showOnHome = value; }

    /// The five members in the order of the constructor. A failed read leaves the value as it was.
    QZ::ErrorCode Read(QZ::IChannel& ic);
    QZ::ErrorCode Write(QZ::OChannel& oc) const;
    /// One element of that name with "ShowOnHome", "ShowAllBelow", "ShowAllAbove", "StoriesBelow" and
    /// "StoriesAbove".
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, std::string_view name) const;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix, std::string_view name);

    /// The members under "showOnHome", "showAllBelow", "showAllAbove", "storiesBelow" and "storiesAbove";
    /// restoring takes the keys that are there and leaves the value as it was when one holds a wrong value.
    QZ::ErrorStatus Store(QZ::ObjectState& os) const;
    QZ::ErrorStatus Restore(const QZ::ObjectState& os);

    friend bool operator==(const OnStoryVisibilityBase&, const OnStoryVisibilityBase&) = default;

private:
    bool showOnHome = true;
    bool showAllBelow = false;
    bool showAllAbove = false;
    Int16 storiesBelow = 0;
    Int16 storiesAbove = 0;
};

struct OnStoryVisibilityTag {};

/// The story visibility of an element or of tool settings.
using OnStoryVisibility = Impl::TypedInherited<OnStoryVisibilityBase, OnStoryVisibilityTag>;

}  // namespace XQElem
