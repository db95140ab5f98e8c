/*
 * Checks how BuildFullObjectStateSchema merges a schema passed in with those found along a chain
 * of settings classes. The three classes reuse keys with different types, so the type in the
 * result shows which definition won.
 */
#include <gtest/gtest.h>

#include "Registration/ObjectStateSchemas.hpp"

namespace {

using Type = QZ::ObjectState::Type;

// Both schemas must be defined before the classes below, which keep their addresses. They disagree
// on the type of "layer" on purpose.
const QZ::ObjectState::Schema BaseSchema{{"libpart", Type::Text}, {"layer", Type::Integer}};
const QZ::ObjectState::Schema DerivedSchema{{"hasInsulation", Type::Bool}, {"layer", Type::Real}};

// Settings three classes deep; the middle one names no schema of its own.
const QZ::ClassInfo BaseSettings("Testing::BaseSettings", {QZ::Guid("{6F1D2A83-94B7-4C05-8E3A-D2B71C90F468}"),
                                                           QZ::ObjectStateSchema(&BaseSchema)});
const QZ::ClassInfo MiddleSettings("Testing::MiddleSettings",
                                   {QZ::Guid("{A4C9E015-3B62-47D8-9F1E-58B0D7A2C396}"), &BaseSettings});
const QZ::ClassInfo DerivedSettings("Testing::DerivedSettings",
                                    {QZ::Guid("{0E8B57D2-C1A4-4F69-B3D0-7A2E94F1C685}"), &MiddleSettings,
                                     QZ::ObjectStateSchema(&DerivedSchema)});

}  // namespace

TEST(ObjectStateSchemasTest, TheFullSchemaTakesOwnFieldsFirstThenTheNearestClassFirst) {
    const QZ::ObjectState::Schema own{{"insulationThickness", Type::Real}, {"hasInsulation", Type::Integer}};
    const QZ::ObjectState::Schema full = MEPElem::BuildFullObjectStateSchema(own, DerivedSettings);

    const std::pair<const char*, Type> expected[] = {
        {"insulationThickness", Type::Real},
        {"hasInsulation", Type::Integer},  // own field wins over the class's
        {"layer", Type::Real},             // the nearer class wins over its base
        {"libpart", Type::Text},
    };
    // Six fields go in, two from each schema; "hasInsulation" and "layer" each occur twice, so
    // four remain. Stopping on a wrong size keeps the loop within bounds.
    ASSERT_EQ(full.GetFields().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(full.GetFields()[i].key, expected[i].first) << i;
        EXPECT_EQ(full.GetFields()[i].type, expected[i].second) << expected[i].first;
    }

    // With no own fields and no derived class in the way, "layer" keeps the base's Integer.
    const QZ::ObjectState::Schema baseOnly = MEPElem::BuildFullObjectStateSchema({}, BaseSettings);
    ASSERT_EQ(baseOnly.GetFields().size(), 2u);
    EXPECT_EQ(baseOnly.GetFields()[1].type, Type::Integer);
}
