/*
 * Checks vector helpers and array parameter helpers against small tables of cases. The vector
 * tests fix how direction and length are judged near zero, where a tolerance decides. The array
 * test resizes a number array in a parameter set and reads its rows and columns back through
 * GetVarType, so it sees the stored size and not just the return code.
 */
#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "PartRuntime/Parameters.hpp"
#include "VectorUtilities.hpp"

using Vector = Geometry::Vector3<double>;

TEST(VectorUtilitiesTest, SameSenseMeansParallelAndPointingTheSameWay) {
    // A sideways part of 0.000001 on a unit vector still counts as parallel, and a zero vector
    // counts as the same sense as the z axis and as itself.
    const std::tuple<Vector, Vector, bool> cases[] = {
        {{1, 0, 0}, {2, 0, 0}, true},         {{1, 0, 0}, {-1, 0, 0}, false},
        {{1, 0, 0}, {0, 1, 0}, false},        {{1, 0, 0}, {1, 0.000001, 0}, true},
        {{0, 0, 0}, {0, 0, 1}, true},         {{0, 0, 0}, {0, 0, 0}, true},
        {{0.6, 0.8, 0}, {1.2, 1.6, 0}, true}, {{0.6, 0.8, 0}, {-0.6, -0.8, 0}, false},
    };
    for (const auto& [a, b, same] : cases) {
        EXPECT_EQ(MEPUtils::AreSameSense(a, b), same) << a.x << ' ' << a.y << ' ' << b.x << ' ' << b.y;
    }
}

TEST(VectorUtilitiesTest, NormalisingNeedsALengthAboveTheTolerance) {
    const Geometry::DistanceTolerance tolerance(1e-12);
    // A length of 1e-13 lies under the 1e-12 tolerance: TryNormalize answers with an empty
    // optional, while MakeUnitVector throws for the same vector.
    EXPECT_FALSE(MEPElem::TryNormalize({0, 0, 1e-13}, tolerance).has_value());
    EXPECT_EQ(MEPElem::TryNormalize({0, 0, 2}, tolerance), (Vector{0, 0, 1}));
    EXPECT_THROW(MEPElem::MakeUnitVector(0, 0, 1e-13, tolerance), Geometry::UnitVectorCreationError);
    EXPECT_EQ(MEPElem::VerticalAxis.Get(), (Vector{0, 0, 1}));
    EXPECT_EQ(MEPElem::XAxis.Get(), (Vector{1, 0, 0}));
}

TEST(VectorUtilitiesTest, ArrayParametersGrowOnlyWhereTheyAreTooSmall) {
    const auto dimensions = [](const KPS::Parameters& parameters) {
        int rows = 0;
        int columns = 0;
        MEPElem::AddParWrapper::GetVarType(parameters, "Data", nullptr, nullptr, &rows, &columns);
        return std::pair{rows, columns};
    };
    // Each case gives the requested rows and columns, then the size expected from a 3 x 26 start.
    // Asking for 2 rows keeps all 3, but 4 x 20 needs a row more and then takes the requested size
    // exactly, so 26 columns drop to 20.
    const std::tuple<int, int, std::pair<int, int>> cases[] = {
        {2, 26, {3, 26}},
        {4, 26, {4, 26}},
        {4, 20, {4, 20}},
    };
    for (const auto& [rows, columns, expected] : cases) {
        KPS::Parameters parameters;
        parameters.AddNumberArray("Data", 3, 26);
        MEPElem::EnsureArrayParameterSize(parameters, "Data", rows, columns);
        EXPECT_EQ(dimensions(parameters), expected) << rows << " x " << columns;
    }

    KPS::Parameters parameters;
    parameters.AddNumberArray("Data", 3, 26);
    // Unlike EnsureArrayParameterSize, this call also shrinks: 3 x 26 becomes 2 x 4. An unknown
    // name still returns 0, whereas a negative row count gives -7003.
    EXPECT_EQ(MEPElem::SetArrayParameterSize(parameters, "Data", 2, 4), 0);
    EXPECT_EQ(dimensions(parameters), (std::pair{2, 4}));
    EXPECT_EQ(MEPElem::SetArrayParameterSize(parameters, "missing", 2, 4), 0);
    EXPECT_EQ(MEPElem::SetArrayParameterSize(parameters, "Data", -1, 4), -7003);
}
