/*
 * Pins down how a parameter set behaves in memory: lookup by name and index, conversion between
 * kinds, array bounds, resizing, copying, equality and refused additions. Many tests take a fresh
 * SampleParameters, whose members such as a or numbers are indices to pass to the getters and
 * modifiers. Reads report through an optional status place and message, while writes return the
 * status itself. Several tests of failures keep a copy from before the calls and compare with it
 * afterwards, so that a partial change would show.
 */
#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include "PartRuntime/Parameters.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "host/PartRuntime/SampleParameters.hpp"

namespace {

using Testing::SampleParameters;

// Status places start from this value, so a call that leaves its place unwritten shows up as a
// mismatch with the expected status.
constexpr Int16 NotSet = 1234;

/// A set of the given names and kinds: 'n' number, 'i' integer, 't' text, 'N' number array (2 x 3).
KPS::Parameters Declared(std::initializer_list<std::pair<const char*, char>> declared) {
    KPS::Parameters parameters;
    for (const auto& [name, kind] : declared) {
        // Any letter other than n, i and t ends in the default branch and gives the array. The
        // values are just zeros and empty texts, as the caller compares names and kinds.
        switch (kind) {
            case 'n': parameters.AddNumber(name, 0.0); break;
            case 'i': parameters.AddInteger(name, 0); break;
            case 't': parameters.AddText(name, QZ::UniString()); break;
            default: parameters.AddNumberArray(name, 2, 3); break;
        }
    }
    return parameters;
}

}  // namespace

TEST(ParametersTest, ANullSetHasNoParameterAndRefusesEveryAccess) {
    KPS::Parameters null;
    EXPECT_TRUE(null.IsNull());
    EXPECT_EQ(null.GetVarNumber(), 0);
    EXPECT_EQ(null.GetIndexOfName("A"), -1);
    Int16 status = NotSet;
    EXPECT_EQ(null.GetNumVar(0, &status), 0.0);
    EXPECT_EQ(status, KPS::StatusNoSuchParameter);
    EXPECT_EQ(null.GetParamA(&status), 0.0);
    EXPECT_EQ(status, KPS::StatusNoSuchParameter);
    EXPECT_EQ(null.ModifyNumVar(0, 1.0), KPS::StatusNoSuchParameter);
    // The refused write above must not have turned the null set into an existing one.
    EXPECT_TRUE(null.IsNull());
    EXPECT_EQ(null, KPS::Parameters());
    EXPECT_NE(null, SampleParameters().parameters);
}

TEST(ParametersTest, ParametersKeepTheOrderInWhichTheyWereAdded) {
    const SampleParameters sample;
    const KPS::Parameters& parameters = sample.parameters;
    EXPECT_FALSE(parameters.IsNull());
    EXPECT_EQ(parameters.GetVarNumber(), 9);
    const char* names[] = {"A",
                           "B",
                           "MEP_NumberConnections",
                           "visible",
                           "name",
                           "qz_fill_type",
                           "MEP_NumConnectionData",
                           "ids",
                           "MEP_StrConnectionData"};
    for (Int32 index = 0; index < 9; ++index) {
        // Name to index and index to name are checked as inverses of each other, so the order of
        // this list has to follow the order in which the sample adds its parameters.
        EXPECT_EQ(parameters.GetIndexOfName(names[index]), index);
        EXPECT_EQ(parameters.GetVarName(index), names[index]);
    }
    EXPECT_EQ(parameters.GetIndexOfName("a"), -1);  // names compare exactly
    EXPECT_EQ(parameters.GetIndexOfName(""), -1);
    EXPECT_EQ(parameters.GetIndexOfName(nullptr), -1);
    // Index 9 is one past the end and gives an empty name.
    EXPECT_EQ(parameters.GetVarName(9), "");
}

TEST(ParametersTest, TheTypeTellsArraysAndTheirDimensions) {
    const SampleParameters sample;
    // A single value reports 0 rows and 0 columns. The type of an array is that of its cells, so
    // isArray is what tells a number from an array of numbers.
    const struct {
        Int32 index;
        KPS::VarType type;
        bool isArray;
        Int32 rows;
        Int32 columns;
    } expected[] = {
        {sample.a, KPS::VarType::Number, false, 0, 0},
        {sample.count, KPS::VarType::Integer, false, 0, 0},
        {sample.visible, KPS::VarType::Boolean, false, 0, 0},
        {sample.name, KPS::VarType::Text, false, 0, 0},
        {sample.fill, KPS::VarType::Attribute, false, 0, 0},
        {sample.numbers, KPS::VarType::Number, true, 2, 26},
        {sample.integers, KPS::VarType::Integer, true, 2, 2},
        {sample.texts, KPS::VarType::Text, true, 2, 4},
    };
    for (const auto& [index, type, isArray, rows, columns] : expected) {
        SCOPED_TRACE(index);
        // Each output starts with something other than the expected result, the opposite flag and
        // -1 for the sizes, so an output that is not written fails the test.
        bool readIsArray = !isArray;
        Int32 readRows = -1;
        Int32 readColumns = -1;
        Int16 status = NotSet;
        EXPECT_EQ(sample.parameters.GetVarType(index, &readIsArray, &readRows, &readColumns, &status),
                  static_cast<Int16>(type));
        EXPECT_EQ(status, KPS::StatusOk);
        EXPECT_EQ(readIsArray, isArray);
        EXPECT_EQ(readRows, rows);
        EXPECT_EQ(readColumns, columns);
    }
    // With a bad index the flag keeps its earlier value, so a caller has to look at the status
    // before using it. The null pointers show that outputs nobody needs can be left out.
    bool untouched = true;
    Int16 status = NotSet;
    EXPECT_EQ(sample.parameters.GetVarType(-1, &untouched, nullptr, nullptr, &status),
              static_cast<Int16>(KPS::VarType::None));
    EXPECT_EQ(status, KPS::StatusNoSuchParameter);
    EXPECT_TRUE(untouched);
}

TEST(ParametersTest, NumbersIntegersAndBooleansConvert) {
    SampleParameters sample;
    KPS::Parameters& parameters = sample.parameters;
    // Stores a number in A and reads the same parameter as an integer, returning value and status
    // together so that one comparison covers both.
    const auto readInteger = [&](double stored) {
        parameters.ModifyNumVar(sample.a, stored);
        Int16 status = NotSet;
        const Int32 value = parameters.GetIntVar(sample.a, &status);
        return std::pair(value, status);
    };
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, while 2.4999 gives 2. The value
    // 3e9 lies above the largest Int32, 2,147,483,647, so the read yields 0 with StatusOutOfRange,
    // as it does for NaN.
    EXPECT_EQ(readInteger(2.5), std::pair(3, KPS::StatusOk));
    EXPECT_EQ(readInteger(-2.5), std::pair(-3, KPS::StatusOk));
    EXPECT_EQ(readInteger(2.4999), std::pair(2, KPS::StatusOk));
    EXPECT_EQ(readInteger(3e9), std::pair(0, KPS::StatusOutOfRange));
    EXPECT_EQ(readInteger(std::numeric_limits<double>::quiet_NaN()), std::pair(0, KPS::StatusOutOfRange));

    const auto storeInBoolean = [&](double value) {
        EXPECT_EQ(parameters.ModifyNumVar(sample.visible, value), KPS::StatusOk);
        return parameters.GetNumVar(sample.visible);
    };
    // The results fit rounding first and then asking whether the whole number is nonzero: 0.5
    // becomes 1 and is true, 0.4999 becomes 0 and is false, -0.7 becomes -1 and is true.
    EXPECT_EQ(storeInBoolean(0.5), 1.0);
    EXPECT_EQ(storeInBoolean(0.4999), 0.0);
    EXPECT_EQ(storeInBoolean(-0.7), 1.0);
    EXPECT_EQ(parameters.ModifyIntVar(sample.visible, 0), KPS::StatusOk);
    EXPECT_EQ(parameters.GetIntVar(sample.visible), 0);

    // Here the rounding happens on writing: 4.6 is stored as 5. The refused -3e9 leaves that 5 in
    // place instead of storing a limit or zero.
    EXPECT_EQ(parameters.ModifyNumVar(sample.count, 4.6), KPS::StatusOk);
    EXPECT_EQ(parameters.GetNumVar(sample.count), 5.0);
    EXPECT_EQ(parameters.ModifyNumVar(sample.count, -3e9), KPS::StatusOutOfRange);
    EXPECT_EQ(parameters.GetIntVar(sample.count), 5);
    EXPECT_EQ(parameters.ModifyIntVar(sample.b, 7), KPS::StatusOk);
    EXPECT_EQ(parameters.GetNumVar(sample.b), 7.0);

    // Cells convert like single values, in both directions. The refused 1e12 leaves its integer
    // cell at 0.
    EXPECT_EQ(parameters.ModifyIntArrayVal(sample.numbers, 1, 2, 9), KPS::StatusOk);
    EXPECT_EQ(parameters.GetIntArrayVal(sample.numbers, 1, 1), 2);  // 1.5 rounds away from zero
    EXPECT_EQ(parameters.GetNumArrayVal(sample.integers, 2, 1), -7.0);
    EXPECT_EQ(parameters.ModifyNumArrayVal(sample.integers, 1, 1, 1e12), KPS::StatusOutOfRange);
    EXPECT_EQ(parameters.GetIntArrayVal(sample.integers, 1, 1), 0);
}

TEST(ParametersTest, AReadOrWriteOfTheWrongKindFailsAndChangesNothing) {
    SampleParameters sample;
    KPS::Parameters& parameters = sample.parameters;
    const KPS::Parameters before = parameters;
    // The message is taken by reference and looked at inside the lambda. In the calls that pass a
    // Modify result, it is therefore read after the modifier has run, whichever argument is
    // evaluated first.
    const auto expectWrongType = [](Int16 status, const QZ::UniString& message) {
        EXPECT_EQ(status, KPS::StatusWrongType);
        EXPECT_FALSE(message.IsEmpty());
    };
    Int16 status = NotSet;
    QZ::UniString message;
    EXPECT_EQ(parameters.GetUStrVar(sample.a, &status, &message), QZ::UniString());
    expectWrongType(status, message);
    // The message names the parameter in quotes, so that a caller who knows just the index can
    // tell which one was meant.
    EXPECT_NE(message.ToUtf8().find("\"A\""), std::string::npos) << message;
    EXPECT_EQ(parameters.GetNumVar(sample.name, &status, &message), 0.0);
    expectWrongType(status, message);
    EXPECT_EQ(parameters.GetAttrVar(sample.a, &status, &message), ADB::InvalidAttributeIndex);
    expectWrongType(status, message);
    // The kind of the cells is not enough: a single-value getter refuses a number array, and the
    // array getter below refuses a single number.
    EXPECT_EQ(parameters.GetNumVar(sample.numbers, &status, &message), 0.0);
    expectWrongType(status, message);
    EXPECT_EQ(parameters.GetNumArrayVal(sample.a, 1, 1, &status, &message), 0.0);
    expectWrongType(status, message);
    EXPECT_EQ(parameters.GetNumArrayVal(sample.texts, 1, 1, &status, &message), 0.0);
    expectWrongType(status, message);
    EXPECT_EQ(parameters.GetUStrArrayVal(sample.numbers, 1, 1, &status, &message), QZ::UniString());
    expectWrongType(status, message);

    expectWrongType(parameters.ModifyUStrVar(sample.a, "text", &message), message);
    expectWrongType(parameters.ModifyNumVar(sample.name, 1.0, &message), message);
    expectWrongType(parameters.ModifyAttrVar(sample.count, ADB::CreateAttributeIndex(3), &message), message);
    expectWrongType(parameters.ModifyUStrArrayVal(sample.numbers, 1, 1, "x", &message), message);
    expectWrongType(parameters.ModifyIntArrayVal(sample.texts, 1, 1, 1, &message), message);
    // Giving dimensions to a single value does not turn it into an array; it is refused like any
    // other wrong kind.
    expectWrongType(parameters.ModifyArrayDimensions(sample.a, 2, 2, &message), message);
    EXPECT_EQ(parameters, before);
}

TEST(ParametersTest, ArrayCellsCountFromOneAndArraysNeverGrowByThemselves) {
    SampleParameters sample;
    KPS::Parameters& parameters = sample.parameters;
    const KPS::Parameters before = parameters;
    // The array is 2 x 26, so the first two cells are its opposite corners, and the next four lie
    // one step outside each edge.
    const struct {
        Int32 i;
        Int32 j;
        bool inside;
    } cells[] = {{1, 1, true},  {2, 26, true},  {0, 1, false},  {1, 0, false},
                 {3, 1, false}, {1, 27, false}, {-1, -1, false}};
    for (const auto& [i, j, inside] : cells) {
        SCOPED_TRACE(testing::Message() << i << ", " << j);
        const Int16 expected = inside ? KPS::StatusOk : KPS::StatusOutOfRange;
        Int16 status = NotSet;
        parameters.GetNumArrayVal(sample.numbers, i, j, &status);
        EXPECT_EQ(status, expected);
        // Writes are tried just for the cells outside, which keeps the comparison with the earlier
        // copy valid. The text array is 2 x 4, and these cells lie outside it as well.
        if (!inside) {
            QZ::UniString message;
            EXPECT_EQ(parameters.ModifyNumArrayVal(sample.numbers, i, j, 5.0, &message), expected);
            // The message gives the real dimensions of the array, not just the rejected cell.
            EXPECT_NE(message.ToUtf8().find("2 x 26"), std::string::npos) << message;
            EXPECT_EQ(parameters.ModifyUStrArrayVal(sample.texts, i, j, "x"), expected);
        }
    }
    EXPECT_EQ(parameters, before);
    EXPECT_EQ(parameters.GetNumArrayVal(sample.numbers, 1, 1), 1.5);
    EXPECT_EQ(parameters.GetUStrArrayVal(sample.texts, 2, 3), QZ::UniString("Größe\nzwei"));
    EXPECT_EQ(parameters.GetUStrArrayVal(sample.texts, 2, 4), QZ::UniString());
}

TEST(ParametersTest, ResizingKeepsTheCellsInsideBothBounds) {
    SampleParameters sample;
    KPS::Parameters& parameters = sample.parameters;
    // Marks two cells in the second row: (2, 3) survives the later cut to three columns, (2, 26)
    // does not.
    parameters.ModifyNumArrayVal(sample.numbers, 2, 3, 3.0);
    parameters.ModifyNumArrayVal(sample.numbers, 2, 26, 2.0);
    const auto dimensions = [&] {
        Int32 rows = 0;
        Int32 columns = 0;
        parameters.GetVarType(sample.numbers, nullptr, &rows, &columns, nullptr);
        return std::pair(rows, columns);
    };

    // Adding a row keeps the old cells where they are, and the new row starts with zeros.
    EXPECT_EQ(parameters.ModifyArrayDimensions(sample.numbers, 3, 26), KPS::StatusOk);
    EXPECT_EQ(dimensions(), std::pair(3, 26));
    EXPECT_EQ(parameters.GetNumArrayVal(sample.numbers, 1, 1), 1.5);
    EXPECT_EQ(parameters.GetNumArrayVal(sample.numbers, 2, 26), 2.0);
    EXPECT_EQ(parameters.GetNumArrayVal(sample.numbers, 3, 26), 0.0);

    // Cells keep their row and column, not their place in a sequence. Counted row by row from
    // zero, (2, 3) is number 28 with 26 columns and number 5 with 3, so keeping just the first six
    // in sequence would lose it.
    EXPECT_EQ(parameters.ModifyArrayDimensions(sample.numbers, 2, 3), KPS::StatusOk);
    EXPECT_EQ(parameters.GetNumArrayVal(sample.numbers, 2, 3), 3.0);
    EXPECT_EQ(parameters.ModifyArrayDimensions(sample.numbers, 2, 26), KPS::StatusOk);
    EXPECT_EQ(parameters.GetNumArrayVal(sample.numbers, 2, 3), 3.0);
    EXPECT_EQ(parameters.GetNumArrayVal(sample.numbers, 2, 26), 0.0);  // cut off before

    EXPECT_EQ(parameters.ModifyArrayDimensions(sample.texts, 3, 2), KPS::StatusOk);
    EXPECT_EQ(parameters.GetUStrArrayVal(sample.texts, 1, 1),
              QZ::UniString("{51E5E5B4-48F3-4E61-958F-DF9D168056B0}"));
    // A dimension of zero is accepted; the refusals below begin at -1.
    EXPECT_EQ(parameters.ModifyArrayDimensions(sample.integers, 0, 2), KPS::StatusOk);

    const KPS::Parameters before = parameters;
    // The last pair asks for 8192 x 4096 = 33,554,432 cells. Neither dimension is negative, so it
    // is the size that is refused.
    for (const auto& [rows, columns] : {std::pair(-1, 2), std::pair(2, -1), std::pair(1 << 13, 1 << 12)}) {
        EXPECT_EQ(parameters.ModifyArrayDimensions(sample.numbers, rows, columns), KPS::StatusOutOfRange);
    }
    EXPECT_EQ(parameters.ModifyArrayDimensions(99, 1, 1), KPS::StatusNoSuchParameter);
    EXPECT_EQ(parameters, before);
}

TEST(ParametersTest, ACopyIsIndependentOfItsOriginal) {
    const SampleParameters sample;
    const KPS::Parameters& original = sample.parameters;
    KPS::Parameters copy = original;
    EXPECT_EQ(copy, original);

    // Changes a single number, a cell of a number array, a cell of a text array, a size and the
    // flags, because a copy that shared any one of these would pass the checks of the others.
    copy.ModifyNumVar(sample.a, 0.5);
    copy.ModifyNumArrayVal(sample.numbers, 1, 1, 9.0);
    copy.ModifyUStrArrayVal(sample.texts, 1, 2, "copy");
    copy.ModifyArrayDimensions(sample.integers, 1, 1);
    copy.ModifyVarFlags(sample.count, 8);
    EXPECT_NE(copy, original);
    EXPECT_EQ(original.GetNumVar(sample.a), 0.4);
    EXPECT_EQ(original.GetNumArrayVal(sample.numbers, 1, 1), 1.5);
    EXPECT_EQ(original.GetUStrArrayVal(sample.texts, 1, 2), QZ::UniString());
    EXPECT_EQ(original.GetIntArrayVal(sample.integers, 2, 1), -7);
    EXPECT_EQ(original.GetVarFlags(sample.count), 0);
    EXPECT_EQ(copy.GetNumArrayVal(sample.numbers, 1, 1), 9.0);

    // A parameter added to a copy is not added to the original.
    KPS::Parameters extended = original;
    EXPECT_EQ(extended.AddNumber("ZZYZX", 1.0), 9);
    EXPECT_EQ(original.GetVarNumber(), 9);
    EXPECT_EQ(original.GetIndexOfName("ZZYZX"), -1);
    EXPECT_EQ(copy.GetIndexOfName("ZZYZX"), -1);

    // Assignment to an existing set is checked as well as copy construction. The source changes to
    // 0.6 afterwards, and the assigned set has to stay at 0.5.
    KPS::Parameters assigned;
    assigned = copy;
    copy.ModifyNumVar(sample.a, 0.6);
    EXPECT_EQ(assigned.GetNumVar(sample.a), 0.5);
}

TEST(ParametersTest, EqualityComparesNamesTypesFlagsAndValues) {
    const SampleParameters sample;
    // Applies one change to a fresh copy of the sample, so each comparison below tests a single
    // difference.
    const auto changed = [&](auto change) {
        KPS::Parameters copy = sample.parameters;
        change(copy);
        return copy;
    };
    EXPECT_EQ(changed([](KPS::Parameters&) {}), sample.parameters);  // NaN in a cell equals NaN
    // Writing the value that is already there keeps the sets equal: what counts is the content,
    // not whether a modifier ran.
    EXPECT_EQ(changed([&](KPS::Parameters& p) { p.ModifyNumVar(sample.a, 0.4); }), sample.parameters);
    EXPECT_NE(changed([&](KPS::Parameters& p) { p.ModifyNumVar(sample.a, 0.41); }), sample.parameters);
    EXPECT_NE(changed([&](KPS::Parameters& p) { p.ModifyVarFlags(sample.a, 1); }), sample.parameters);
    EXPECT_NE(changed([&](KPS::Parameters& p) { p.ModifyNumArrayVal(sample.numbers, 2, 26, 0.0); }),
              sample.parameters);
    // Widening from 4 to 5 columns adds nothing but new cells, so the sets differ in size while
    // the old texts stay the same.
    EXPECT_NE(changed([&](KPS::Parameters& p) { p.ModifyArrayDimensions(sample.texts, 2, 5); }),
              sample.parameters);
    EXPECT_NE(changed([&](KPS::Parameters& p) { p.AddInteger("extra", 0); }), sample.parameters);

    // The same names and values in another order are not equal, in keeping with parameters being
    // addressed by index.
    KPS::Parameters first;
    first.AddNumber("A", 1.0);
    first.AddNumber("B", 1.0);
    KPS::Parameters swapped;
    swapped.AddNumber("B", 1.0);
    swapped.AddNumber("A", 1.0);
    EXPECT_NE(first, swapped);
    // The integer 1 and the number 1.0 convert to each other, yet the sets differ because the kind
    // is compared too.
    KPS::Parameters asInteger;
    asInteger.AddInteger("A", 1);
    asInteger.AddNumber("B", 1.0);
    EXPECT_NE(first, asInteger);
    EXPECT_TRUE(KPS::KPSEqualAddPars(first, first));
    EXPECT_FALSE(KPS::KPSEqualAddPars(first, swapped));
}

TEST(ParametersTest, ASetHoldsAnothersParametersWhenEachIsThereByNameWithItsKind) {
    const KPS::Parameters expected = Declared({{"A", 'n'}, {"count", 'i'}, {"name", 't'}, {"cells", 'N'}});
    // Differs from the expected set in a value, in flags and in the size of the array, from 2 x 3
    // to 5 x 1. Names and kinds stay, and these are what HoldsParametersOf looks at.
    KPS::Parameters changed = expected;
    changed.ModifyNumVar(0, 2.5);
    changed.ModifyVarFlags(1, 4);
    changed.ModifyArrayDimensions(3, 5, 1);
    KPS::Parameters longer = expected;
    longer.AddInteger("extra", 1);
    struct Case {
        const char* what;
        KPS::Parameters parameters;
        bool holds;
    };
    // The test is looser than equality: further parameters and another order are allowed, while a
    // missing name or another kind is not. An array and a single number count as different kinds.
    const Case cases[] = {
        {"a copy", expected, true},
        {"a copy with other values, flags and sizes", changed, true},
        {"a copy with one more", longer, true},
        {"the same in another order", Declared({{"cells", 'N'}, {"name", 't'}, {"count", 'i'}, {"A", 'n'}}),
         true},
        {"one missing", Declared({{"A", 'n'}, {"count", 'i'}, {"name", 't'}}), false},
        {"an integer for a number", Declared({{"A", 'i'}, {"count", 'i'}, {"name", 't'}, {"cells", 'N'}}),
         false},
        {"a number for an array", Declared({{"A", 'n'}, {"count", 'i'}, {"name", 't'}, {"cells", 'n'}}),
         false},
        {"a null set", KPS::Parameters(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KPS::HoldsParametersOf(c.parameters, expected), c.holds) << c.what;
    }
    // The second argument is the one that sets the demands, so a null set there is met by any
    // first argument, while a null set as the first argument failed above.
    EXPECT_TRUE(KPS::HoldsParametersOf(expected, KPS::Parameters())) << "nothing expected";
}

TEST(ParametersTest, EntriesCompareNumbersWithinTheToleranceAndTheRestExactly) {
    const auto one = [](auto add) {
        KPS::Parameters parameters;
        add(parameters);
        return parameters;
    };
    const KPS::Parameters number = one([](KPS::Parameters& p) { p.AddNumber("A", 1.0); });
    const KPS::Parameters texts = one([](KPS::Parameters& p) {
        // The index returned by AddTextArray is used at once, and the text goes into the last cell
        // of the 2 x 1 array, so a comparison that stops after the first cell would miss it.
        p.ModifyUStrArrayVal(p.AddTextArray("T", 2, 1), 2, 1, QZ::UniString("x"));
    });
    // With a tolerance of 1e-5, 1.000009 is off by 0.000009 and passes, while 1.00002 is off by
    // 0.00002 and fails. Name and kind must match even where the values agree.
    const struct {
        const char* name;
        KPS::Parameters other;
        bool equal;
    } cases[] = {
        {"a number within the tolerance", one([](KPS::Parameters& p) { p.AddNumber("A", 1.000009); }), true},
        {"a number beyond it", one([](KPS::Parameters& p) { p.AddNumber("A", 1.00002); }), false},
        {"another name", one([](KPS::Parameters& p) { p.AddNumber("B", 1.0); }), false},
        {"another kind", one([](KPS::Parameters& p) { p.AddInteger("A", 1); }), false},
    };
    for (const auto& [name, other, equal] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(KPS::KPSEqualAddParEntries(number, 0, other, 0, 1e-5), equal);
    }
    KPS::Parameters otherText = texts;
    otherText.ModifyUStrArrayVal(0, 2, 1, QZ::UniString("y"));
    EXPECT_TRUE(KPS::KPSEqualAddParEntries(texts, 0, texts, 0, 1e-5));
    EXPECT_FALSE(KPS::KPSEqualAddParEntries(texts, 0, otherText, 0, 1e-5));
    // The third row adds just one empty text, so the refusal comes from the dimensions and not
    // from a differing old cell.
    KPS::Parameters longer = texts;
    longer.ModifyArrayDimensions(0, 3, 1);
    EXPECT_FALSE(KPS::KPSEqualAddParEntries(texts, 0, longer, 0, 1e-5));
}

TEST(ParametersTest, FlagsAndTheNominalSizesAreKept) {
    SampleParameters sample;
    KPS::Parameters& parameters = sample.parameters;
    EXPECT_EQ(parameters.GetVarFlags(sample.b), 3);
    // The value 0x81 has the top bit of a byte set. It must come back as 129, not as a negative
    // number.
    EXPECT_EQ(parameters.ModifyVarFlags(sample.name, 0x81), KPS::StatusOk);
    EXPECT_EQ(parameters.GetVarFlags(sample.name), 0x81);
    Int16 status = NotSet;
    // Flags of 0 are also a valid answer, so the status is what tells a bad index from a parameter
    // without flags.
    EXPECT_EQ(parameters.GetVarFlags(42, &status), 0);
    EXPECT_EQ(status, KPS::StatusNoSuchParameter);
    EXPECT_EQ(parameters.ModifyVarFlags(42, 1), KPS::StatusNoSuchParameter);

    EXPECT_EQ(parameters.GetParamA(&status), 0.4);
    EXPECT_EQ(status, KPS::StatusOk);
    EXPECT_EQ(parameters.GetParamB(&status), 0.2);
    // ParamA is the parameter at sample.a under another way of access, not a second copy: the
    // write shows up in the plain read by index.
    EXPECT_EQ(parameters.ModifyParamA(0.8), KPS::StatusOk);
    EXPECT_EQ(parameters.GetNumVar(sample.a), 0.8);

    // A set can be filled and still lack the nominal sizes. Reading then gives 0.0 with
    // StatusNoSuchParameter, and writing does not add the parameter.
    KPS::Parameters withoutSizes;
    withoutSizes.AddNumber("ZZYZX", 1.0);
    EXPECT_EQ(withoutSizes.GetParamB(&status), 0.0);
    EXPECT_EQ(status, KPS::StatusNoSuchParameter);
    EXPECT_EQ(withoutSizes.ModifyParamB(1.0), KPS::StatusNoSuchParameter);
}

TEST(ParametersTest, AReadLeavesSuccessInTheStatusPlace) {
    const SampleParameters sample;
    Int16 status = NotSet;
    // A read that succeeds writes the status but leaves the message as it was. A message is
    // therefore meaningful just after a failure, and a caller who reuses the place may still find
    // an older one in it.
    QZ::UniString message("kept");
    EXPECT_EQ(sample.parameters.GetUStrVar(sample.name, &status, &message), QZ::UniString("Bend \"90\""));
    EXPECT_EQ(status, KPS::StatusOk);
    EXPECT_EQ(message, QZ::UniString("kept"));
    EXPECT_EQ(sample.parameters.GetAttrVar(sample.fill, &status), ADB::CreateAttributeIndex(12));
    EXPECT_EQ(status, KPS::StatusOk);
    EXPECT_EQ(sample.parameters.GetNumVar(sample.a), 0.4);  // no status place at all
}

TEST(ParametersTest, AddingRefusesBadNamesAndDimensions) {
    KPS::Parameters parameters;
    parameters.AddNumber("A", 1.0);
    // Four reports are expected, one for each refused call below. A further refusal added to this
    // test needs the count raised with it.
    const Testing::ExpectedReports refused(QZ::Report::Kind::Precondition, "", 4);
    EXPECT_EQ(parameters.AddInteger("A", 1), -1);
    EXPECT_EQ(parameters.AddText("", "x"), -1);
    // The length of 3 is given so that the zero byte stays inside the name; made from the bare
    // literal, the view would end after "a" and the name would be a valid one.
    EXPECT_EQ(parameters.AddNumber(std::string_view("a\0b", 3), 1.0), -1);
    EXPECT_EQ(parameters.AddNumberArray("M", -1, 3), -1);
    // The refused additions take no index: the set still holds the one number added first.
    EXPECT_EQ(parameters.GetVarNumber(), 1);
}
