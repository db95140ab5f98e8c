/*
 * Checks that the global change stamp grows with each kind of change to an object or link and
 * stays put while values are read. Each change runs on a fresh set of objects, so no case depends
 * on an earlier one.
 */
#include <functional>

#include <gtest/gtest.h>

#include "ObjectDatabase/ChangeStamp.hpp"
#include "host/ObjectDatabase/TestClasses.hpp"

using Testing::Node;
using Testing::Part;

namespace {

/// Two nodes, the first owning a part of length 1.
struct Objects {
    // The members below are initialised before this body runs, so the objects already exist when
    // they are linked.
    Objects() {
        part->SetField(Part::length, 1.0);
        Testing::ownedParts.Connect(first, part);
    }
    const ODB::Ref<Node> first = ODB::New<Node>();
    const ODB::Ref<Node> second = ODB::New<Node>();
    const ODB::Ref<Part> part = ODB::New<Part>();
};

struct Change {
    const char* what;
    std::function<void(Objects&)> make;
};

TEST(ChangeStampTest, EveryChangeOfAnObjectMovesTheStamp) {
    // Writing the value already held, 1.0 over 1.0, must count as well: the stamp records writes,
    // not differences.
    const Change changes[] = {
        {"a field written", [](Objects& o) { o.part->SetField(Part::length, 2.0); }},
        {"a field written with the value it holds", [](Objects& o) { o.part->SetField(Part::length, 1.0); }},
        {"a field written by name",
         [](Objects& o) { o.second->SetFieldValue("label", o.first->GetFieldValue("label")); }},
        {"the fields assigned", [](Objects& o) { *o.first = *o.second; }},
        {"a link made", [](Objects& o) { Testing::ownedParts.Connect(o.second, ODB::New<Part>()); }},
        {"a link removed", [](Objects& o) { Testing::ownedParts.Disconnect(o.first, o.part); }},
        {"a link moved", [](Objects& o) { Testing::ownedParts.Reconnect(o.second, o.part); }},
        {"a change signalled", [](Objects& o) { o.part->SignalChange(); }},
        {"an unlinked object deleted", [](Objects& o) { o.second->Delete(); }},
    };
    for (const Change& change : changes) {
        Objects objects;
        // Read after the objects are built, since making and linking them may move the stamp too.
        const UInt64 before = ODB::GetChangeStamp();
        change.make(objects);
        EXPECT_GT(ODB::GetChangeStamp(), before) << change.what;
    }
}

TEST(ChangeStampTest, ReadingMovesNothing) {
    Objects objects;
    // Any write after this point would spoil the final comparison, so the checks between use
    // getters only.
    const UInt64 before = ODB::GetChangeStamp();
    EXPECT_EQ(objects.part->GetLength(), 1.0);
    EXPECT_TRUE(Testing::ownedParts.GetLeft(objects.part) == objects.first);
    EXPECT_EQ(objects.first->GetFieldValue("label").GetType(),
              objects.second->GetFieldValue("label").GetType());
    EXPECT_EQ(ODB::GetChangeStamp(), before);
}

}  // namespace
