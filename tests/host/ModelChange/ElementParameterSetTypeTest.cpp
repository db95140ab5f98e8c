/*
 * Checks that the field groups of three element parameter sets differ from the core group and from
 * one another; the inner loop starts one past the outer index, so each pair is compared once:
 * (0,1), (0,2) and (1,2).
 */
#include <gtest/gtest.h>

#include "ElementDatabase/ElementParameterSets.hpp"
#include "ObjectDatabase/Field.hpp"
#include "ToolSettings/Field.hpp"

namespace {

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
