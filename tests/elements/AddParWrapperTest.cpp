/*
 * Checks how AddParWrapper reads and writes a library part's parameters by name. A name that is
 * not there reads as a neutral value and is not created by a write, and calls that return a code
 * answer -7003. Rows and columns of a matrix count from 1, while the index of a parameter counts
 * from 0. The tests share the set made by MakeParameters, except for the dump, which builds a set
 * of three.
 */
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "PartRuntime/Parameters.hpp"

using MEPElem::AddParWrapper;

namespace {

/// A small library part's parameters: a few single values and a 2 x 3 matrix.
KPS::Parameters MakeParameters() {
    // The tests rely on the order and number of these entries: Name is added fifth and so has
    // index 4, and there are seven in all. Half and AlmostHalf lie on either side of the limit for
    // booleans.
    KPS::Parameters parameters;
    parameters.AddNumber("MEP_InsThickness", 0.05);
    parameters.AddNumber("Half", 0.5);
    parameters.AddNumber("AlmostHalf", 0.4999);
    parameters.AddInteger("MEP_NumberConnections", 2);
    parameters.AddText("Name", "Bend");
    parameters.AddAttribute("Material", ADB::CreateAttributeIndex(7));
    parameters.AddNumberArray("MEP_Position", 2, 3);
    return parameters;
}

}  // namespace

TEST(AddParWrapperTest, AMissingParameterOrANullSetReadsAsTheDefaultAndIsNeverWritten) {
    KPS::Parameters parameters = MakeParameters();
    // Compared at the end, to show that writes to missing names changed nothing and added nothing.
    const KPS::Parameters before = parameters;
    const KPS::Parameters null;
    ASSERT_TRUE(null.IsNull());
    // The cast gives both pointers the same type, which the braced list needs: one set is const
    // and the other is not. Each read is thus tried on a filled set without the name and on a null
    // set.
    for (const KPS::Parameters* set : {static_cast<const KPS::Parameters*>(&parameters), &null}) {
        EXPECT_EQ(AddParWrapper::GetDouble(*set, "missing"), 0.0);
        EXPECT_EQ(AddParWrapper::GetInt(*set, "missing"), 0);
        EXPECT_FALSE(AddParWrapper::GetBool(*set, "missing"));
        EXPECT_TRUE(AddParWrapper::GetString(*set, "missing").IsEmpty());
        EXPECT_EQ(AddParWrapper::GetAttr(*set, "missing"), ADB::InvalidAttributeIndex);
        EXPECT_EQ(AddParWrapper::GetDoubleArrayOneValue(*set, "missing", 1, 1), 0.0);
        EXPECT_EQ(AddParWrapper::GetParamIndex(*set, "missing"), -1);
        EXPECT_FALSE(AddParWrapper::IsParamAvailable(*set, "missing"));
        // The four output pointers may be null here; the code alone reports the missing name.
        EXPECT_EQ(AddParWrapper::GetVarType(*set, "missing", nullptr, nullptr, nullptr, nullptr), -7003);
    }
    // A null set is reported as -1, not as a count of 0.
    EXPECT_EQ(AddParWrapper::GetNumberOfParams(null), -1);
    EXPECT_EQ(AddParWrapper::GetNumberOfParams(parameters), 7);

    // The two calls with a code report the missing name; for these three setters the comparison
    // below is the evidence.
    AddParWrapper::SetDouble(parameters, "missing", 1.0);
    AddParWrapper::SetString(parameters, "missing", "x");
    AddParWrapper::SetIntArrayOneValue(parameters, "missing", 1, 1, 3);
    EXPECT_EQ(AddParWrapper::ModifyArrayDimensions(parameters, "missing", 3, 3), -7003);
    EXPECT_EQ(AddParWrapper::ModifyVarFlags(parameters, "missing", 1), -7003);
    EXPECT_EQ(parameters, before);
}

TEST(AddParWrapperTest, ValuesArePassedByName) {
    KPS::Parameters parameters = MakeParameters();
    EXPECT_EQ(AddParWrapper::GetDouble(parameters, "MEP_InsThickness"), 0.05);
    EXPECT_EQ(AddParWrapper::GetInt(parameters, "MEP_NumberConnections"), 2);
    EXPECT_EQ(AddParWrapper::GetString(parameters, "Name"), QZ::UniString("Bend"));
    EXPECT_EQ(AddParWrapper::GetAttr(parameters, "Material"), ADB::CreateAttributeIndex(7));
    EXPECT_EQ(AddParWrapper::GetParamIndex(parameters, "Name"), 4);

    AddParWrapper::SetInt(parameters, "MEP_NumberConnections", 3);
    AddParWrapper::SetString(parameters, "Name", "Tee");
    // Row 2, column 3 is the last cell of the 2 x 3 matrix, so this also shows that counting
    // starts at 1.
    AddParWrapper::SetDoubleArrayOneValue(parameters, "MEP_Position", 2, 3, 1.5);
    EXPECT_EQ(AddParWrapper::GetInt(parameters, "MEP_NumberConnections"), 3);
    EXPECT_EQ(AddParWrapper::GetString(parameters, "Name"), QZ::UniString("Tee"));
    EXPECT_EQ(AddParWrapper::GetDoubleArrayOneValue(parameters, "MEP_Position", 2, 3), 1.5);

    // The flag and both dimensions start with values other than the expected ones, so an output
    // that was not written would show.
    short type = 0;
    bool isArray = false;
    int rows = 0;
    int columns = 0;
    EXPECT_EQ(AddParWrapper::GetVarType(parameters, "MEP_Position", &type, &isArray, &rows, &columns), 0);
    EXPECT_EQ(type, static_cast<short>(KPS::VarType::Number));
    EXPECT_TRUE(isArray);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(columns, 3);
}

TEST(AddParWrapperTest, BooleansAreNumbersFromOneHalfUp) {
    KPS::Parameters parameters = MakeParameters();
    // The limit belongs to true: 0.5 is true and 0.4999 is false.
    EXPECT_TRUE(AddParWrapper::GetBool(parameters, "Half"));
    EXPECT_FALSE(AddParWrapper::GetBool(parameters, "AlmostHalf"));
    // Writing stores exactly 1.0 or 0.0 in place of the old number, so a written value reads back
    // as the same boolean.
    AddParWrapper::SetBool(parameters, "AlmostHalf", true);
    EXPECT_EQ(AddParWrapper::GetDouble(parameters, "AlmostHalf"), 1.0);
    AddParWrapper::SetBool(parameters, "Half", false);
    EXPECT_EQ(AddParWrapper::GetDouble(parameters, "Half"), 0.0);
}

TEST(AddParWrapperTest, AVectorThatDoesNotFitItsMatrixIsPassedInPart) {
    KPS::Parameters parameters = MakeParameters();
    // Starting in column 2, the third component would fall into column 4 of a 3-column matrix.
    EXPECT_FALSE(AddParWrapper::SetVectorInMatrix(parameters, "MEP_Position", 1, 2, {4.0, 5.0, 6.0}));
    // The components that fit are written although the call returns false: 4 goes to column 2, 5
    // to column 3, and 6 is dropped.
    EXPECT_EQ(AddParWrapper::GetDoubleArrayOneValue(parameters, "MEP_Position", 1, 2), 4.0);
    EXPECT_EQ(AddParWrapper::GetDoubleArrayOneValue(parameters, "MEP_Position", 1, 3), 5.0);

    // The -1 marks components that were not read. Columns 2 and 3 fill the first two, and the
    // third keeps its mark.
    Geometry::Vector3<double> vector{-1.0, -1.0, -1.0};
    EXPECT_FALSE(AddParWrapper::GetVectorFromMatrix(parameters, "MEP_Position", 1, 2, vector));
    EXPECT_EQ(vector, (Geometry::Vector3<double>{4.0, 5.0, -1.0}));

    // From column 1 all three components fit, so both calls succeed. The vector still holds values
    // from before, which must be overwritten completely.
    ASSERT_TRUE(AddParWrapper::SetVectorInMatrix(parameters, "MEP_Position", 2, 1, {1.0, 2.0, 3.0}));
    ASSERT_TRUE(AddParWrapper::GetVectorFromMatrix(parameters, "MEP_Position", 2, 1, vector));
    EXPECT_EQ(vector, (Geometry::Vector3<double>{1.0, 2.0, 3.0}));

    // With no matrix to read from, not even a part of the vector is changed.
    Geometry::Vector3<double> untouched{9.0, 9.0, 9.0};
    EXPECT_FALSE(AddParWrapper::GetVectorFromMatrix(parameters, "missing", 1, 1, untouched));
    EXPECT_EQ(untouched, (Geometry::Vector3<double>{9.0, 9.0, 9.0}));
}

TEST(AddParWrapperTest, NominalSizesNeedAPlaceForTheValue) {
    KPS::Parameters parameters = MakeParameters();
    parameters.AddNumber(KPS::ParamAName, 0.4);
    double a = 0.0;
    // The parameter exists here, so the code is caused by the null pointer alone; it is the same
    // one that a missing name gives.
    EXPECT_EQ(AddParWrapper::GetParamA_Ptr(parameters, nullptr), -7003);
    EXPECT_EQ(AddParWrapper::GetParamA_Ptr(parameters, &a), 0);
    EXPECT_EQ(a, 0.4);
}

TEST(AddParWrapperTest, ADumpEndsEveryLineWithALineBreak) {
    KPS::Parameters parameters;
    parameters.AddNumber("A", 1.0);
    parameters.AddInteger("B", 2);
    parameters.AddText("C", "three");

    QZ::UniString text;
    AddParWrapper::DumpVariableHdl_Ptr(parameters, text);
    // Three parameters give three breaks, so the last line ends with one too and text can be
    // appended directly.
    EXPECT_EQ(std::ranges::count(text.ToUtf8(), '\n'), 3);
    EXPECT_TRUE(text.ToUtf8().ends_with("\n"));

    // The overload for arrays appends and does not clear: one line was there and three are added,
    // which makes four. The loop therefore starts at index 1.
    QZ::Array<QZ::UniString> lines{"kept"};
    AddParWrapper::DumpVariableHdl_Ptr(parameters, lines);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], QZ::UniString("kept"));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].ToUtf8().ends_with("\n")) << lines[i];
    }
}
