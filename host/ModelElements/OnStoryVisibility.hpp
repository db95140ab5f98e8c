#pragma once

#include "Foundation/ClassInfo.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Foundation/ErrorStatus.hpp"
#include "Foundation/Types.hpp"

namespace QZ {
class IChannel;
class OChannel;
class ObjectState;
}  // namespace QZ

namespace XQElem {

/// On which stories of the building an element is drawn, relative to its home story: on the home story, on
/// every story below or above it, and on a number of stories just below or above it. A count is taken by its
/// magnitude, so -2 stories below is the same as 2. A new value shows the element on its home story only.
class OnStoryVisibilityBase {
public:
    /// The class of the binary form, version 1.0.
    static QZ::ClassInfo classInfo;

    bool showOnHomeStory = true;
    bool showOnAllStoriesBelow = false;
    bool showOnAllStoriesAbove = false;
    Int16 storiesBelow = 0;
    Int16 storiesAbove = 0;

    /// Back to the value of a new object.
    void Reset() { *this = OnStoryVisibilityBase(); }

    /// Whether an element whose home story is `homeStory` is drawn on `story`.
    bool IsShownOn(Int32 story, Int32 homeStory) const;

    /// Binary form: a frame of this class holding the three flags, then the two counts. A failed read leaves
    /// the value as it was.
    QZ::ErrorCode Read(QZ::IChannel& ic);
    QZ::ErrorCode Write(QZ::OChannel& oc) const;

    /// Object-state form: the flags "showOnHomeStory", "showOnAllStoriesBelow", "showOnAllStoriesAbove" and
    /// the integers "storiesBelow", "storiesAbove". A failed store or restore changes nothing.
    QZ::ErrorStatus Store(QZ::ObjectState& os) const;
    QZ::ErrorStatus Restore(const QZ::ObjectState& os);

    friend bool operator==(const OnStoryVisibilityBase&, const OnStoryVisibilityBase&) = default;
};

/// The tag that tells the on-story visibility apart from other values built on the same base.
struct OnStoryVisibilityTag {};

namespace Impl {

/// A value of the base class that is a type of its own, so that fields and overloads can tell values of the
/// same layout apart by their tag.
template <class Base, class Tag>
class TypedInherited : public Base {
public:
    TypedInherited() = default;
    TypedInherited(const Base& base) : Base(base) {}
};

}  // namespace Impl

/// The on-story visibility as elements and tool settings hold it.
using OnStoryVisibility = Impl::TypedInherited<OnStoryVisibilityBase, OnStoryVisibilityTag>;

}  // namespace XQElem
