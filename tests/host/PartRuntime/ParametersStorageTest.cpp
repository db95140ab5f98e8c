/*
 * Exercises the two stored forms of a parameter set: the binary one through Write and Read on
 * channels, and the keyed one through Store and Restore on an ObjectState. Good data comes from
 * the shared sample and is read back into a target that mostly starts with a different parameter.
 * Bad data is put together by hand, in binary with Framed and WriteName, in keyed form with nested
 * lists and states. Each failure must give the expected error code and leave the target equal to
 * Untouched().
 */
#include <gtest/gtest.h>

#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "PartRuntime/Parameters.hpp"
#include "host/PartRuntime/SampleParameters.hpp"

namespace {

using Testing::SampleParameters;

QZ::Bytes Written(const KPS::Parameters& parameters) {
    QZ::OChannel oc;
    EXPECT_EQ(parameters.Write(oc), QZ::NoError);
    // The bytes are copied out because the channel that holds them ends with this function.
    return {oc.GetBytes().begin(), oc.GetBytes().end()};
}

/// A parameter set unlike the sample, to show that a failed read or restore leaves its target alone.
KPS::Parameters Untouched() {
    KPS::Parameters parameters;
    parameters.AddText("untouched", "yes");
    return parameters;
}

/// The bytes of a frame of version 1.0 around the given body.
QZ::Bytes Framed(const std::function<void(QZ::OChannel&)>& body) {
    QZ::OChannel oc;
    {
        // The inner block ends the life of the frame before the bytes are copied, so whatever its
        // destructor does to the channel is already part of the result.
        const QZ::OutputFrame frame(oc, &KPS::Parameters::classInfo);
        body(oc);
    }
    return {oc.GetBytes().begin(), oc.GetBytes().end()};
}

void WriteName(QZ::OChannel& oc, std::string_view name) {
    // A name is its length in bytes as a UInt32, then the bytes without a closing zero. "A"
    // therefore takes five bytes, and an empty name is just a length of 0.
    oc.Write(static_cast<UInt32>(name.size()));
    oc.WriteBytes(name.data(), name.size());
}

}  // namespace

TEST(ParametersStorageTest, TheBinaryFormKeepsEverything) {
    const SampleParameters sample;
    for (const KPS::Parameters& parameters : {sample.parameters, KPS::Parameters()}) {
        const QZ::Bytes bytes = Written(parameters);
        QZ::IChannel ic(bytes);
        // Starting from a filled target shows that a read replaces the old parameters instead of
        // adding to them, even when the stored set is null.
        KPS::Parameters read = Untouched();
        ASSERT_EQ(read.Read(ic), QZ::NoError) << ic.GetErrorStatus().GetMessage();
        EXPECT_EQ(read, parameters);
        EXPECT_EQ(read.IsNull(), parameters.IsNull());
        // Nothing may be left over, or data stored behind the set in the same channel would be
        // read from the wrong place.
        EXPECT_EQ(ic.GetRemaining(), 0u);
    }
}

TEST(ParametersStorageTest, EveryTruncationFailsAndLeavesTheTargetAsItWas) {
    const QZ::Bytes bytes = Written(SampleParameters().parameters);
    // Runs through every proper prefix, from no bytes at all to one byte short, so the data breaks
    // off once inside or between each of the stored fields.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        QZ::IChannel ic(std::span(bytes.data(), length));
        KPS::Parameters read = Untouched();
        EXPECT_EQ(read.Read(ic), QZ::ErrorCode::ReadFailed) << length;
        EXPECT_EQ(read, Untouched()) << length;
    }
}

TEST(ParametersStorageTest, StoredCountsAndNamesAreChecked) {
    const struct {
        const char* fault;
        QZ::Bytes bytes;
        QZ::ErrorCode code;
    } faults[] = {
        {"a count beyond the data",
         Framed([](QZ::OChannel& oc) { QZ::WriteAll(oc, false, UInt32{0xFFFFFFFF}); }),
         QZ::ErrorCode::ReadFailed},
        {"an array beyond the data", Framed([](QZ::OChannel& oc) {
             QZ::WriteAll(oc, false, UInt32{1});
             WriteName(oc, "M");
             // Announces 4096 x 4096 = 16,777,216 cells and then supplies a single double.
             QZ::WriteAll(oc, UInt8{6}, UInt8{0}, Int32{1 << 12}, Int32{1 << 12}, 1.0);
         }),
         QZ::ErrorCode::ReadFailed},
        {"negative dimensions", Framed([](QZ::OChannel& oc) {
             QZ::WriteAll(oc, false, UInt32{1});
             WriteName(oc, "M");
             // The product of -1 and -1 is 1, so a check of the cell count alone would accept
             // these dimensions; the sign of each has to be looked at.
             QZ::WriteAll(oc, UInt8{7}, UInt8{0}, Int32{-1}, Int32{-1}, Int32{0}, Int32{0});
         }),
         QZ::ErrorCode::ReadFailed},
        {"a name twice", Framed([](QZ::OChannel& oc) {
             QZ::WriteAll(oc, false, UInt32{2});
             WriteName(oc, "A");
             QZ::WriteAll(oc, UInt8{1}, UInt8{0}, 1.0);
             WriteName(oc, "A");
             // Both entries are well formed by themselves and differ in value, which leaves the
             // repeated name as the reason for the refusal.
             QZ::WriteAll(oc, UInt8{1}, UInt8{0}, 2.0);
         }),
         QZ::ErrorCode::ReadFailed},
        {"an empty name", Framed([](QZ::OChannel& oc) {
             QZ::WriteAll(oc, false, UInt32{1});
             WriteName(oc, "");
             QZ::WriteAll(oc, UInt8{2}, UInt8{0}, Int32{1}, Int32{0});
         }),
         QZ::ErrorCode::ReadFailed},
        {"an unknown type", Framed([](QZ::OChannel& oc) {
             QZ::WriteAll(oc, false, UInt32{1});
             WriteName(oc, "A");
             QZ::WriteAll(oc, UInt8{9}, UInt8{0}, 1.0);
         }),
         QZ::ErrorCode::ReadFailed},
        {"a later main version",
         [] {
             // Written without Framed, which would put version 1.0 in front. The leading bytes 2
             // and 0 give main version 2, and this is the one case that expects BadParameter
             // instead of ReadFailed.
             QZ::OChannel oc;
             QZ::WriteAll(oc, UInt8{2}, UInt8{0}, UInt32{1}, true);
             return QZ::Bytes(oc.GetBytes().begin(), oc.GetBytes().end());
         }(),
         QZ::ErrorCode::BadParameter},
    };
    for (const auto& [fault, bytes, code] : faults) {
        SCOPED_TRACE(fault);
        QZ::IChannel ic(bytes);
        KPS::Parameters read = Untouched();
        EXPECT_EQ(read.Read(ic), code);
        // The reason for the failure is looked up in the channel, since Read itself returns just a
        // code.
        EXPECT_FALSE(ic.GetErrorStatus().GetMessage().IsEmpty());
        EXPECT_EQ(read, Untouched());
    }
}

TEST(ParametersStorageTest, TheReadableFormKeepsEverything) {
    const SampleParameters sample;
    QZ::ObjectState os;
    ASSERT_TRUE(sample.parameters.Store(os).IsOk());
    KPS::Parameters restored = Untouched();
    const QZ::ErrorStatus status = restored.Restore(os);
    ASSERT_TRUE(status.IsOk()) << status.GetMessage();
    EXPECT_EQ(restored, sample.parameters);

    // The form as other programs see it.
    QZ::ObjectState::List items;
    ASSERT_EQ(os.Get("parameters", items), QZ::NoError);
    ASSERT_EQ(items.size(), 9u);
    // The list keeps the order of the set, so item 2 is the third parameter of the sample, the
    // integer with value 2. Its type is stored as a word, not as a number.
    const QZ::ObjectState& count = *items[2].As<QZ::ObjectState>();
    Int32 value = 0;
    QZ::UniString type;
    EXPECT_EQ(count.Get("value", value), QZ::NoError);
    EXPECT_EQ(count.Get("type", type), QZ::NoError);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(type, QZ::UniString("integer"));

    // A null set adds nothing to the state, and an empty state restores to a null set. As restored
    // still holds the sample at this point, the last check also shows that the old parameters are
    // dropped.
    QZ::ObjectState empty;
    ASSERT_TRUE(KPS::Parameters().Store(empty).IsOk());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(restored.Restore(empty).IsOk());
    EXPECT_TRUE(restored.IsNull());
}

TEST(ParametersStorageTest, AMalformedStateIsRefusedAndChangesNothing) {
    const auto state = [](std::initializer_list<std::pair<const char*, QZ::ObjectState::Value>> fields) {
        QZ::ObjectState item;
        for (const auto& [key, value] : fields) {
            item.Add(key, value);
        }
        return QZ::ObjectState::Value(std::move(item));
    };
    // Serves three levels: the list of parameters, the list of rows in an array value, and the
    // cells of one row.
    const auto row = [](std::initializer_list<QZ::ObjectState::Value> cells) {
        return QZ::ObjectState::Value(QZ::ObjectState::List(cells));
    };
    // Each case has a single parameter or, for the repeated name, two. Flags of 256 are one more
    // than a byte can hold. The last case asks for 8192 x 4096 = 33,554,432 cells while its value
    // is an empty list.
    const struct {
        const char* fault;
        QZ::ObjectState::Value parameters;
    } faults[] = {
        {"not a list", QZ::ObjectState::Value(1.0)},
        {"no name", row({state({{"type", "number"}, {"value", 1.0}})})},
        {"an unknown type", row({state({{"name", "A"}, {"type", "real"}, {"value", 1.0}})})},
        {"a text for a number", row({state({{"name", "A"}, {"type", "number"}, {"value", "1"}})})},
        {"a fraction for an integer", row({state({{"name", "N"}, {"type", "integer"}, {"value", 1.5}})})},
        {"flags beyond a byte",
         row({state({{"name", "A"}, {"type", "number"}, {"flags", 256}, {"value", 1.0}})})},
        {"a name twice", row({state({{"name", "A"}, {"type", "number"}, {"value", 1.0}}),
                              state({{"name", "A"}, {"type", "number"}, {"value", 2.0}})})},
        {"too few rows", row({state({{"name", "M"},
                                     {"type", "number array"},
                                     {"rows", 2},
                                     {"columns", 1},
                                     {"value", row({row({1.0})})}})})},
        {"a short row", row({state({{"name", "M"},
                                    {"type", "text array"},
                                    {"rows", 1},
                                    {"columns", 2},
                                    {"value", row({row({"x"})})}})})},
        {"too many cells", row({state({{"name", "M"},
                                       {"type", "integer array"},
                                       {"rows", 1 << 13},
                                       {"columns", 1 << 12},
                                       {"value", row({})}})})},
    };
    for (const auto& [fault, parameters] : faults) {
        SCOPED_TRACE(fault);
        QZ::ObjectState os;
        os.Add("parameters", parameters);
        KPS::Parameters restored = Untouched();
        const QZ::ErrorStatus status = restored.Restore(os);
        // Unlike most of the binary faults, which end in ReadFailed, a malformed state is reported
        // as BadParameter.
        EXPECT_EQ(status.GetCode(), QZ::ErrorCode::BadParameter);
        EXPECT_FALSE(status.GetMessage().IsEmpty());
        EXPECT_EQ(restored, Untouched());
    }
}

TEST(ParametersStorageTest, ASetReadFromDataChangesAloneWhenExtended) {
    const QZ::Bytes bytes = Written(SampleParameters().parameters);
    KPS::Parameters first;
    KPS::Parameters second;
    // Each set gets its own channel over the same bytes, because reading moves a channel forward.
    QZ::IChannel firstChannel(bytes);
    QZ::IChannel secondChannel(bytes);
    ASSERT_EQ(first.Read(firstChannel), QZ::NoError);
    ASSERT_EQ(second.Read(secondChannel), QZ::NoError);
    // The new parameter gets index 9, right behind the nine that were read. The change of a value
    // that follows covers the other way in which two sets read from equal data could affect each
    // other.
    EXPECT_EQ(first.AddNumber("ZZYZX", 1.0), 9);
    first.ModifyNumVar(0, 3.0);
    EXPECT_EQ(second.GetVarNumber(), 9);
    EXPECT_EQ(second.GetIndexOfName("ZZYZX"), -1);
    EXPECT_EQ(second.GetNumVar(0), 0.4);
    EXPECT_EQ(second, SampleParameters().parameters);
}
