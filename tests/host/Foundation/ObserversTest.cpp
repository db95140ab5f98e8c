/*
 * Checks that a list of observers stays consistent when its callbacks change it or start a further
 * delivery, and that copying a list leaves its observers behind. Each observer appends its name to
 * a shared array and then runs an optional callback, so the array holds the exact order of
 * delivery.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Foundation/Observers.hpp"

namespace {

struct Observer {
    std::string name;
    // Not owned; the array has to outlive the observer.
    QZ::Array<std::string>* heard;
    std::function<void()> onChange;

    // Records the name before running the callback, so that a nested delivery appears after the
    // one that caused it.
    void Changed() {
        heard->push_back(name);
        if (onChange) {
            onChange();
        }
    }
};

}  // namespace

TEST(ObserversTest, ObserversMayAttachAndDetachWhileTheyAreTold) {
    QZ::Array<std::string> heard;
    QZ::ObserverList<Observer> list;
    Observer a{"a", &heard}, b{"b", &heard}, c{"c", &heard}, late{"late", &heard};
    a.onChange = [&] {
        list.Detach(b);     // not yet told: it is not told at all
        list.Attach(late);  // told from the next delivery on
        list.Detach(a);     // itself, while being told
    };
    for (Observer* observer : {&a, &b, &c}) {
        EXPECT_TRUE(list.Attach(*observer));
    }
    EXPECT_FALSE(list.Attach(c));

    // Observer a removes b and itself and adds late. This round therefore reaches a and c, and two
    // observers remain: c and late.
    list.Notify([](Observer& observer) { observer.Changed(); });
    EXPECT_THAT(heard, testing::ElementsAre("a", "c"));
    EXPECT_EQ(list.GetCount(), 2u);

    heard.clear();
    list.Notify([](Observer& observer) { observer.Changed(); });
    EXPECT_THAT(heard, testing::ElementsAre("c", "late"));
    EXPECT_FALSE(list.Detach(a));
}

TEST(ObserversTest, ADeliveryMayStartAnother) {
    QZ::Array<std::string> heard;
    QZ::ObserverList<Observer> list;
    Observer first{"first", &heard}, second{"second", &heard};
    int depth = 0;
    first.onChange = [&] {
        // The nested delivery tells first again; the depth test stops it there, as it would
        // otherwise recurse without end. Second is detached before that, so neither the inner nor
        // the outer delivery reaches it.
        if (++depth == 1) {
            list.Detach(second);
            list.Notify([](Observer& observer) { observer.Changed(); });
        }
    };
    list.Attach(first);
    list.Attach(second);
    list.Notify([](Observer& observer) { observer.Changed(); });
    EXPECT_THAT(heard, testing::ElementsAre("first", "first"));
    EXPECT_EQ(list.GetCount(), 1u);
}

TEST(ObserversTest, CopiesTakeNoObservers) {
    QZ::Array<std::string> heard;
    Observer observer{"o", &heard};
    QZ::ObserverList<Observer> observed;
    observed.Attach(observer);

    const QZ::ObserverList<Observer> copy(observed);
    EXPECT_EQ(copy.GetCount(), 0u);

    QZ::ObserverList<Observer> other;
    Observer own{"own", &heard};
    other.Attach(own);
    // Assignment leaves the target's own observers attached and brings none over from the source.
    other = observed;
    EXPECT_TRUE(other.IsAttached(own));
    EXPECT_FALSE(other.IsAttached(observer));
}
