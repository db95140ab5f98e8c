/*
 * Checks a keyed store of typed values, which may hold lists and further states, and the schema
 * that validates it. Values go in through Add, which refuses a key already present, and come out
 * through Get, which converts where nothing is lost and otherwise reports an error and leaves the
 * target alone. Keys keep their order of addition, though equality ignores it. Most tests
 * therefore preset their targets, so that a failed read that changed them would be noticed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Foundation/ObjectState.hpp"

namespace {

using QZ::ObjectState;
using Type = ObjectState::Type;
using Optionality = ObjectState::Optionality;

}  // namespace

TEST(ObjectStateTest, ValuesComeBackAsStoredAndKeysKeepTheirOrder) {
    ObjectState inner;
    ASSERT_EQ(inner.Add("x", 1.5), QZ::NoError);
    const ObjectState::List list{Int64{1}, "two", inner};
    const QZ::Guid guid("{DECB413B-1801-459D-BE52-BCC22F4BB8EE}");

    ObjectState os;
    // The elements of a braced list are evaluated from left to right, so the keys are added in the
    // order written. The key check below relies on that.
    for (const QZ::ErrorCode code :
         {os.Add("zeta", true), os.Add("alpha", Int32{-4}), os.Add("mid", 0.25), os.Add("name", "Größe"),
          os.Add("guid", guid), os.Add("inner", inner), os.Add("list", list)}) {
        EXPECT_EQ(code, QZ::NoError);
    }
    // The order is not alphabetical, so a store that sorted its keys would fail here.
    EXPECT_THAT(os.GetKeys(), testing::ElementsAre("zeta", "alpha", "mid", "name", "guid", "inner", "list"));

    bool flag = false;
    Int32 number = 0;
    double real = 0;
    QZ::UniString name;
    QZ::Guid readGuid;
    ObjectState readInner;
    ObjectState::List readList;
    EXPECT_EQ(os.Get("zeta", flag), QZ::NoError);
    EXPECT_EQ(os.Get("alpha", number), QZ::NoError);
    EXPECT_EQ(os.Get("mid", real), QZ::NoError);
    EXPECT_EQ(os.Get("name", name), QZ::NoError);
    EXPECT_EQ(os.Get("guid", readGuid), QZ::NoError);
    EXPECT_EQ(os.Get("inner", readInner), QZ::NoError);
    EXPECT_EQ(os.Get("list", readList), QZ::NoError);
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, -4);
    EXPECT_EQ(real, 0.25);
    EXPECT_EQ(name, QZ::UniString("Größe"));
    EXPECT_EQ(readGuid, guid);
    EXPECT_EQ(readInner, inner);
    EXPECT_EQ(readList, list);
    // A GUID is kept as its text, so other modules can read it.
    ASSERT_NE(os.Find("guid"), nullptr);
    EXPECT_EQ(os.Find("guid")->GetType(), Type::Text);
    // Both calls lead to the same stored object, so FindState hands out no copy.
    EXPECT_EQ(os.FindState("inner"), os.Find("inner")->As<ObjectState>());
}

TEST(ObjectStateTest, AKeyIsAddedOnlyOnce) {
    ObjectState os;
    ASSERT_EQ(os.Add("width", 2.0), QZ::NoError);
    // A second Add fails whatever its kind: the same kind, another kind, or an optional that would
    // become a nested state. An empty key is refused as well.
    EXPECT_EQ(os.Add("width", 3.0), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(os.Add("width", "text"), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(os.Add("width", QZ::Optional<UInt32>(5)), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(os.Add("", 1), QZ::ErrorCode::BadParameter);

    EXPECT_THAT(os.GetKeys(), testing::ElementsAre("width"));
    double width = 0;
    EXPECT_EQ(os.Get("width", width), QZ::NoError);
    // The first value survives the refused calls.
    EXPECT_EQ(width, 2.0);
}

TEST(ObjectStateTest, NumbersConvertOnlyWhereNothingIsLost) {
    // Each flag tells whether the stored value can be read into that type.
    struct Case {
        const char* name;
        ObjectState::Value stored;
        bool toInt16, toInt32, toUInt32, toDouble, toBool;
    };
    // A whole real reads as an integer, but 7.5 does not. 40000 exceeds the Int16 limit of 32767
    // yet fits both 32-bit types, and 5000000000 fits neither but is exact as a double. -1 fails
    // only for the unsigned type. The conversion between numbers and flags goes one way: a number
    // reads as a flag, but a flag does not read as a number, and the text "7" reads as neither.
    const Case cases[] = {
        {"small integer", Int64{7}, true, true, true, true, true},
        {"whole real", 7.0, true, true, true, true, true},
        {"fraction", 7.5, false, false, false, true, true},
        {"negative", Int64{-1}, true, true, false, true, true},
        {"beyond Int16", Int64{40000}, false, true, true, true, true},
        {"beyond Int32", Int64{5'000'000'000}, false, false, false, true, true},
        {"huge real", 1e300, false, false, false, true, true},
        {"flag", true, false, false, false, false, true},
        {"text", "7", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectState os;
        os.Add("v", c.stored);
        // 99 differs from each stored value, so it shows whether a failed read wrote to its
        // target.
        Int16 int16 = 99;
        Int32 int32 = 99;
        UInt32 uint32 = 99;
        double real = 99;
        bool flag = false;
        EXPECT_EQ(!QZ::Failed(os.Get("v", int16)), c.toInt16);
        EXPECT_EQ(!QZ::Failed(os.Get("v", int32)), c.toInt32);
        EXPECT_EQ(!QZ::Failed(os.Get("v", uint32)), c.toUInt32);
        EXPECT_EQ(!QZ::Failed(os.Get("v", real)), c.toDouble);
        EXPECT_EQ(!QZ::Failed(os.Get("v", flag)), c.toBool);
        // A failed read leaves the target as it was.
        if (!c.toInt16) {
            EXPECT_EQ(int16, 99);
        }
        if (!c.toUInt32) {
            EXPECT_EQ(uint32, 99u);
        }
    }

    // The loop checks only whether a flag can be read. Here the flag starts as true, so the false
    // has to come from the stored 0.0.
    ObjectState zero;
    zero.Add("v", 0.0);
    bool flag = true;
    EXPECT_EQ(zero.Get("v", flag), QZ::NoError);
    EXPECT_FALSE(flag);
}

TEST(ObjectStateTest, AMissingKeyOrAWrongKindFailsAndChangesNothing) {
    ObjectState os;
    os.Add("text", "abc");
    os.Add("number", 3);
    os.Add("badGuid", "not a guid");
    os.Add("nullGuid", "{00000000-0000-0000-0000-000000000000}");

    QZ::UniString text = "kept";
    // A missing key and a value of the wrong kind give the same error code, so the code alone does
    // not tell them apart.
    EXPECT_EQ(os.Get("missing", text), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(os.Get("number", text), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(text, QZ::UniString("kept"));

    // Holds a key of its own, so that a failed read that cleared the target first would be
    // noticed.
    ObjectState nested;
    nested.Add("kept", 1);
    EXPECT_EQ(os.Get("text", nested), QZ::ErrorCode::BadParameter);
    EXPECT_TRUE(nested.Contains("kept"));

    const QZ::Guid kept("{DECB413B-1801-459D-BE52-BCC22F4BB8EE}");
    QZ::Guid guid = kept;
    EXPECT_EQ(os.Get("badGuid", guid), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(guid, kept);
    // The null GUID is well-formed text, so reading it succeeds and replaces the kept value,
    // unlike "not a guid" above.
    EXPECT_EQ(os.Get("nullGuid", guid), QZ::NoError);
    EXPECT_TRUE(guid.IsNull());

    // With a field in place of a key, Get returns a bool and not an error code. The stored integer
    // 3 reads as 3.0, and the missing field then leaves that value in place.
    const ObjectState::Field numberField{"number", Type::Real};
    const ObjectState::Field missingField{"missing", Type::Real};
    double real = -1;
    EXPECT_TRUE(os.Get(numberField, real));
    EXPECT_EQ(real, 3.0);
    EXPECT_FALSE(os.Get(missingField, real));
    EXPECT_EQ(real, 3.0);
}

TEST(ObjectStateTest, AnOptionalNumberIsANestedStateThatHoldsValueOnlyWhenPresent) {
    ObjectState os;
    // A present number is stored as a state with the key "value", an absent one as an empty state.
    // The key "none" thus exists in both cases, and absence is not the same as a missing key.
    ASSERT_EQ(os.Add("dn", QZ::Optional<UInt32>(125)), QZ::NoError);
    ASSERT_EQ(os.Add("none", QZ::Optional<UInt32>()), QZ::NoError);
    ASSERT_NE(os.FindState("dn"), nullptr);
    EXPECT_TRUE(os.FindState("dn")->Contains("value"));
    ASSERT_NE(os.FindState("none"), nullptr);
    EXPECT_TRUE(os.FindState("none")->IsEmpty());

    QZ::Optional<UInt32> dn;
    // Starts with a value, so reading the empty state has to clear it. That counts as success, not
    // as a failed read.
    QZ::Optional<UInt32> none = 7;
    EXPECT_EQ(os.Get("dn", dn), QZ::NoError);
    EXPECT_EQ(os.Get("none", none), QZ::NoError);
    EXPECT_EQ(dn, QZ::Optional<UInt32>(125));
    EXPECT_EQ(none, std::nullopt);

    // The nested form is no plain number, and a plain number is no nested form.
    UInt32 plain = 0;
    // The two forms do not convert into each other in either direction, so a reader has to ask for
    // the form that was written.
    EXPECT_EQ(os.Get("dn", plain), QZ::ErrorCode::BadParameter);
    os.Add("plain", 3u);
    EXPECT_EQ(os.Get("plain", dn), QZ::ErrorCode::BadParameter);
    EXPECT_EQ(dn, QZ::Optional<UInt32>(125));
}

TEST(ObjectStateTest, StatesAreEqualWithTheSameValuesInAnyOrder) {
    ObjectState a;
    a.Add("x", 1);
    a.Add("y", "two");
    ObjectState b;
    b.Add("y", "two");
    b.Add("x", 1);
    EXPECT_EQ(a, b);

    ObjectState c = a;
    // The extra key makes the difference even though its value is zero.
    c.Add("z", 0.0);
    EXPECT_NE(a, c);
    ObjectState d;
    d.Add("x", 1.0);  // a real is no integer, though it reads as one
    d.Add("y", "two");
    EXPECT_NE(a, d);

    // The inner states differ in the order of their keys, so the comparison has to ignore order at
    // the nested level too.
    ObjectState outerA;
    outerA.Add("inner", a);
    ObjectState outerB;
    outerB.Add("inner", b);
    EXPECT_EQ(outerA, outerB);
}

TEST(ObjectStateTest, ASchemaChecksPresenceAndKindOfItsKeys) {
    // The schema below takes this one by address, so it has to be declared first and stay alive as
    // long as the other is used.
    const ObjectState::Schema inner{{"factor", Type::Real}};
    // Of these fields only "count" leaves out its optionality, and the case "required missing"
    // shows that such a field is required.
    const ObjectState::Schema schema{
        {"libpart", Type::Text, Optionality::Optional, "Name of the part to use"},
        {"count", Type::Integer},
        {"hasInsulation", Type::Bool, Optionality::Optional},
        {"bend", Type::State, Optionality::Optional, "", &inner},
        {"points", Type::List, Optionality::Optional},
    };
    ObjectState goodBend;
    // An integer where the schema asks for a real; the case that uses it expects this to fit.
    goodBend.Add("factor", 1);
    ObjectState badBend;
    badBend.Add("factor", "big");

    struct Case {
        const char* name;
        std::function<void(ObjectState&)> fill;
        const char* messagePart;  // null when the state fits
    };
    // Validation follows the conversions of Get: 2.0 passes as an integer and 2.5 does not, and a
    // number passes as a flag but not as a text. Unknown keys are ignored. An error inside a
    // nested state is reported with its path, as in "bend/factor".
    const Case cases[] = {
        {"required only", [](ObjectState& os) { os.Add("count", 2); }, nullptr},
        {"whole real as integer, number as flag, unknown key",
         [&](ObjectState& os) {
             os.Add("count", 2.0);
             os.Add("hasInsulation", 1);
             os.Add("other", "ignored");
             os.Add("bend", goodBend);
             os.Add("points", ObjectState::List{});
         },
         nullptr},
        {"required missing", [](ObjectState& os) { os.Add("libpart", "Duct"); }, "\"count\""},
        {"fraction as integer", [](ObjectState& os) { os.Add("count", 2.5); }, "\"count\""},
        {"number as text",
         [](ObjectState& os) {
             os.Add("count", 2);
             os.Add("libpart", 3);
         },
         "\"libpart\""},
        {"text as state",
         [](ObjectState& os) {
             os.Add("count", 2);
             os.Add("bend", "x");
         },
         "\"bend\""},
        {"nested state against its schema",
         [&](ObjectState& os) {
             os.Add("count", 2);
             os.Add("bend", badBend);
         },
         "\"bend/factor\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case fills a fresh state, so no key carries over from the case before.
        ObjectState os;
        c.fill(os);
        const QZ::ErrorStatus status = schema.Validate(os);
        if (c.messagePart == nullptr) {
            EXPECT_TRUE(status.IsOk()) << status.GetMessage();
        } else {
            EXPECT_EQ(status.GetCode(), QZ::ErrorCode::BadParameter);
            // The expected part includes the quotation marks, so it matches the whole key or path
            // and not a piece of a longer one.
            EXPECT_THAT(status.GetMessage().ToUtf8(), testing::HasSubstr(c.messagePart));
        }
    }
}

TEST(ObjectStateTest, ASchemaKeepsTheFirstFieldOfAKey) {
    ObjectState::Schema schema{{"width", Type::Real, Optionality::Optional, "own"}};
    // The refused field differs in kind, optionality and description, and none of that is merged
    // into the first one. Where fields are combined from several sources, those that should win
    // have to be added first.
    EXPECT_FALSE(schema.Add({"width", Type::Text, Optionality::Required, "base"}));
    EXPECT_TRUE(schema.Add({"height", Type::Real}));
    // Two fields, not three: the refused one leaves no entry, so "height" follows directly at
    // index 1.
    ASSERT_EQ(schema.GetFields().size(), 2u);
    EXPECT_EQ(schema.Find("width")->description, QZ::UniString("own"));
    EXPECT_EQ(schema.GetFields()[1].key, "height");
    EXPECT_EQ(schema.Find("depth"), nullptr);
}
