/*
 * Exercises small services that other code builds on: profiling, thread identity, number parsing,
 * actions that wait for class registrations, value types, and class properties and extensions.
 * Several of them keep state beyond a single object, so the tests depend on scope and order:
 * objects are built and destroyed at chosen points, and the expectations between them check what
 * has changed. The helpers at the top supply a plain function, a guarded call, an extension type
 * and storage for classes that are registered late.
 */
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Foundation/Channel.hpp"
#include "Foundation/Debug.hpp"
#include "Foundation/Extension.hpp"
#include "Foundation/Friend.hpp"
#include "Foundation/FunctionRef.hpp"
#include "Foundation/Profiler.hpp"
#include "Foundation/StaticInstantiable.hpp"
#include "Foundation/StringConversion.hpp"
#include "Foundation/Thread.hpp"
#include "Foundation/UnID.hpp"

namespace {

using namespace std::chrono_literals;

int Twice(int value) {
    return 2 * value;
}

int Apply(QZ::FunctionRef<int(int)> function, int value) {
    return function(value);
}

class Owner;

/// Only Owner may call Guarded.
class Guarded {
public:
    // The unnamed parameter is the whole check: a caller has to supply a Friend<Owner>, which
    // Owner makes from empty braces.
    static int Use(QZ::Friend<Owner>) { return 1; }
};

class Owner {
public:
    static int CallGuarded() { return Guarded::Use({}); }
};

// The extension hands its own typeid to the base, because while the base is being constructed the
// object does not yet have its derived type.
struct Kind : QZ::ClassExtension {
    explicit Kind(const QZ::ClassInfo* extended) : ClassExtension(extended, typeid(Kind)) {}
};

/// The place of a static class registration, whose address is known before the registration is made.
class ClassSlot {
public:
    ClassSlot() = default;
    // A copy would have another address than the one already handed out, and both destructors
    // would destroy a ClassInfo.
    ClassSlot(const ClassSlot&) = delete;
    ClassSlot& operator=(const ClassSlot&) = delete;
    // The storage is raw bytes, so the ClassInfo has to be destroyed by hand, and only if Make has
    // built one.
    ~ClassSlot() {
        if (made) {
            Address()->~ClassInfo();
        }
    }

    // Before Make the result may serve as an address only; nothing lives there yet that could be
    // read.
    const QZ::ClassInfo* Address() const { return reinterpret_cast<const QZ::ClassInfo*>(storage); }
    // Call this once per slot at most: a second call would build over a living ClassInfo without
    // destroying it. The flag is set last, so a constructor that throws leaves the slot marked
    // empty.
    void Make(std::string_view name) {
        new (storage) QZ::ClassInfo(name, {});
        made = true;
    }

private:
    alignas(QZ::ClassInfo) std::byte storage[sizeof(QZ::ClassInfo)];
    bool made = false;
};

}  // namespace

TEST(FoundationServicesTest, ProfilerStepsAreCountedAndTimedPerName) {
    // Records are shared by the whole process, so counts left by earlier code have to go first.
    QZ::Profiler::Reset();
    for (int i = 0; i < 3; ++i) {
        // A step lasts until the end of the loop body. Three rounds with a sleep of at least 1 ms
        // each give the lower bound of 3 ms; there is no upper bound, since a sleep may take
        // longer.
        const QZ::ProfilerStep step("Testing::Outer");
        const QZ::ProfilerStep inner("Testing::Inner");
        std::this_thread::sleep_for(1ms);
    }
    const QZ::ProfilerRecord outer = QZ::Profiler::GetRecord("Testing::Outer");
    EXPECT_EQ(outer.runs, 3u);
    EXPECT_GE(outer.total, 3ms);
    EXPECT_EQ(QZ::Profiler::GetRecord("Testing::Inner").runs, 3u);
    // A name that never ran yields an empty record, not an error.
    EXPECT_EQ(QZ::Profiler::GetRecord("Testing::Never"), QZ::ProfilerRecord{});

    QZ::Profiler::Reset();
    EXPECT_EQ(QZ::Profiler::GetRecord("Testing::Outer"), QZ::ProfilerRecord{});
}

TEST(FoundationServicesTest, OnlyTheThreadThatLoadedTheHostIsMain) {
    EXPECT_TRUE(QZ::Thread::IsMain());
    // Starts as true, so that the false can only come from the other thread. The join has to come
    // before the check, or both threads would use the variable at once.
    bool isMainElsewhere = true;
    std::thread([&] { isMainElsewhere = QZ::Thread::IsMain(); }).join();
    EXPECT_FALSE(isMainElsewhere);
}

TEST(FoundationServicesTest, TextsConvertToNumbersAsTheModesSay) {
    using Mode = QZ::ConversionMode;
    using Space = QZ::WhiteSpaceMode;
    // An empty expected value means that the text is refused and the target keeps its 99.
    struct Case {
        const char* text;
        Mode mode;
        Space space;
        QZ::Optional<Int32> expected;
    };
    // The same text recurs under different modes: "12abc" is refused as a whole text but gives 12
    // as a prefix. Prefix mode forgives only what follows the number, so " 12abc" still fails
    // unless white space is skipped. 2147483648 is one more than the largest Int32 and is refused,
    // not wrapped or clamped.
    const Case cases[] = {
        {"12", Mode::WholeText, Space::Refused, 12},
        {"-7", Mode::WholeText, Space::Refused, -7},
        {"", Mode::WholeText, Space::Refused, std::nullopt},
        {"abc", Mode::WholeText, Space::Refused, std::nullopt},
        {"12abc", Mode::WholeText, Space::Refused, std::nullopt},
        {" 12", Mode::WholeText, Space::Refused, std::nullopt},
        {"12 ", Mode::WholeText, Space::Refused, std::nullopt},
        {"+12", Mode::WholeText, Space::Refused, std::nullopt},
        {"1.5", Mode::WholeText, Space::Refused, std::nullopt},
        {"2147483648", Mode::WholeText, Space::Refused, std::nullopt},
        {" 12 ", Mode::WholeText, Space::Skipped, 12},
        {"12abc", Mode::Prefix, Space::Refused, 12},
        {" 12abc", Mode::Prefix, Space::Refused, std::nullopt},
        {"\t12abc", Mode::Prefix, Space::Skipped, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        Int32 value = 99;
        const QZ::ErrorCode code = QZ::strtovalue(c.text, value, c.mode, c.space);
        EXPECT_EQ(code, c.expected ? QZ::NoError : QZ::ErrorCode::BadParameter);
        EXPECT_EQ(value, c.expected.value_or(99));
    }
    double real = 0;
    EXPECT_EQ(QZ::strtovalue("0.25", real, Mode::WholeText, Space::Refused), QZ::NoError);
    EXPECT_EQ(real, 0.25);
    // A minus sign is refused for an unsigned target; "-1" must not wrap round to 4294967295.
    UInt32 unsignedValue = 5;
    EXPECT_EQ(QZ::strtovalue("-1", unsignedValue, Mode::WholeText, Space::Refused),
              QZ::ErrorCode::BadParameter);
    EXPECT_EQ(unsignedValue, 5u);
}

TEST(FoundationServicesTest, AnActionWaitsForTheClassesItNeeds) {
    int runs = 0;
    // The slots give each class an address to wait for before the class exists. Only first is
    // registered at the start.
    ClassSlot first, second, never;
    first.Make("Testing::First");

    const QZ::StaticInstantiable waiting({first.Address(), second.Address()}, [&] { ++runs; });
    EXPECT_FALSE(waiting.HasRun());
    // Building this ClassInfo completes the set, and the action runs within that call, as the next
    // line expects.
    second.Make("Testing::Second");
    EXPECT_TRUE(waiting.HasRun());
    // A further registration must not run the action again.
    const QZ::ClassInfo later("Testing::Later", {});
    EXPECT_EQ(runs, 1);

    // With nothing left to wait for, the action runs during construction.
    const QZ::StaticInstantiable ready({first.Address()}, [&] { ++runs; });
    EXPECT_EQ(runs, 2);

    {
        // Destroyed while still waiting, so the registration of never below must not reach its
        // action.
        const QZ::StaticInstantiable dropped({never.Address()}, [&] { ++runs; });
    }
    never.Make("Testing::Never");
    EXPECT_EQ(runs, 2);
}

TEST(FoundationServicesTest, SmallValueTypesBehaveAsValues) {
    // A function reference calls what it refers to, without a copy.
    int calls = 0;
    const auto counting = [&](int value) {
        ++calls;
        return value + 1;
    };
    EXPECT_EQ(Apply(counting, 4), 5);
    EXPECT_EQ(Apply(Twice, 4), 8);
    // Stays at 1 because only the lambda counts; Twice does not touch it.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Owner::CallGuarded(), 1);

    const QZ::Guid main("{0B7A3E52-6C1D-4E8F-9A21-3D5C7E9F1B24}");
    const QZ::UnID id(main, QZ::Guid("{5E0C2A1B-8D3F-4A7E-9C61-2B4D6F8A0C13}"));
    EXPECT_TRUE(QZ::NULLUnID.IsNull());
    EXPECT_FALSE(id.IsNull());
    // Both share main, so the difference has to come from the second GUID.
    EXPECT_NE(id, QZ::UnID(main));
    QZ::OChannel oc;
    ASSERT_EQ(oc.Write(id), QZ::NoError);
    QZ::IChannel ic(oc.GetBytes());
    QZ::UnID read;
    ASSERT_EQ(ic.Read(read), QZ::NoError);
    EXPECT_EQ(read, id);

    // The umlaut is upper case already and has to pass through unchanged while the letters around
    // it change.
    EXPECT_EQ(QZ::UniString("Öl-Leitung").ToUpper(), QZ::UniString("ÖL-LEITUNG"));
    EXPECT_TRUE(QZ::UniString("Steel").IsEqualIgnoringCase("STEEL"));
    EXPECT_FALSE(QZ::UniString("Steel").IsEqualIgnoringCase("Steal"));
}

TEST(FoundationServicesTest, ClassPropertiesAndExtensionsAreFoundByClass) {
    // The property stores a pointer to this number, so the number has to outlive the class; being
    // static ensures that.
    static const UInt32 typeId = 42;
    constexpr QZ::PropertyKey<const UInt32*> TypeIdProperty{"TypeId"};
    const QZ::ClassInfo base("Testing::Base",
                             {QZ::CustomClassPropertyValueStatic(TypeIdProperty, &typeId, "idBase")});
    const QZ::ClassInfo derived("Testing::Derived", {&base});
    const QZ::CustomPropertyValue<const UInt32*>* property = base.GetProperties().Find(TypeIdProperty);
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(*property->value, 42u);
    EXPECT_EQ(property->name, "idBase");
    // The property was given to base alone; derived finds it through its parent.
    ASSERT_NE(derived.FindInherited(TypeIdProperty), nullptr);

    // What was looked up before follows the extensions that come and go.
    EXPECT_EQ(derived.GetExtension<Kind>(), nullptr);
    const Kind extension(&base);
    EXPECT_EQ(derived.GetExtension<Kind>(), &extension);
    {
        // An extension of the class itself wins over one of its parent, and base is not affected
        // by it. When the block ends, derived falls back to the extension of base.
        const Kind closer(&derived);
        EXPECT_EQ(derived.GetExtension<Kind>(), &closer);
        EXPECT_EQ(base.GetExtension<Kind>(), &extension);
    }
    EXPECT_EQ(derived.GetExtension<Kind>(), &extension);

    // Twice lives in the test program and IsMain in the host, so the two names show that the
    // module follows from the address.
    EXPECT_THAT(QZ::Debug::Imp::GetModuleName(&Twice), testing::HasSubstr("HostTests"));
    EXPECT_THAT(QZ::Debug::Imp::GetModuleName(&QZ::Thread::IsMain), testing::HasSubstr("MEPHost"));
}
