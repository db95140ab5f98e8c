#include <gtest/gtest.h>

#include "ElementDatabase/ElementParameterSets.hpp"
#include "ObjectDatabase/Field.hpp"
#include "ToolSettings/Field.hpp"

namespace {

TEST(ElementParameterSetType, AFieldPropertyNamesTheParameterSetOfItsField) {
    for (const MCE::ElementParameterSetType type :
         {EDB::GeometryAndPositioning, EDB::FloorPlanAndSection, EDB::Model}) {
        SCOPED_TRACE(type.GetId());
        const ODB::InternalField<double, 0> field("mSize", 0.0, MCE::FieldParameterSetType(type));
        EXPECT_EQ(EDB::GetParameterSetType(field.GetFieldProperty()), type);
    }
    const ODB::InternalField<double, 0> plain("mPlain", 0.0);
    EXPECT_FALSE(EDB::GetParameterSetType(plain.GetFieldProperty()).has_value());
}

TEST(ElementParameterSetType, EachSetHasAFieldGroupOfItsOwn) {
    const XQUtil::FieldGroup groups[] = {EDB::GeometryAndPositioning.GetFieldGroup(),
                                         EDB::FloorPlanAndSection.GetFieldGroup(),
                                         EDB::Model.GetFieldGroup()};
    for (std::size_t index = 0; index < std::size(groups); ++index) {
        EXPECT_NE(groups[index], XQUtil::CoreFieldGroup);
        for (std::size_t other = index + 1; other < std::size(groups); ++other) {
            EXPECT_NE(groups[index], groups[other]);
        }
    }
}

}  // namespace
