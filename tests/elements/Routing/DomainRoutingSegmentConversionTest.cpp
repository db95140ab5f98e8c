/*
 * Saves routing segments in the layout of an earlier step of their class history, loads them into
 * a second database and checks which of them get a cross-section object from their deleted fields.
 * StoredAsOfStep does the round trip, and the table pairs each stored form with the expected sizes
 * or with no conversion. The loop first requires that the loaded segment has no cross section, so
 * a section found afterwards comes from the conversion call.
 */
#include <functional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "CableCarrierRouting/CableCarrierRoutingSegment.hpp"
#include "DuctRouting/DuctRoutingSegment.hpp"
#include "ObjectDatabase/Database.hpp"
#include "ObjectDatabase/DynamicAccess.hpp"
#include "PipeRouting/PipeRoutingSegment.hpp"
#include "Port/MEPPortData.hpp"

namespace {

using MEPElem::ConnectorShape;
using MEPElem::RoutingSegment;

/// A value that an old store kept in one of a segment's deleted fields.
struct OldValue {
    // Compared by text with the names in the class's field history. A name that matches no entry
    // changes nothing, and the segment keeps its initial value.
    const char* field;
    // Used for every field except mCrossSectionShape, which takes `shape` instead.
    double size = 0.0;
    ConnectorShape shape = ConnectorShape::Rectangular;
};

/// A segment without a cross section, saved as of the given step of its class's history and read back, as
/// a segment of a store that predates cross-section objects. The deleted fields hold `values`, the others
/// their initial values.
template <class Segment>
ODB::Ref<RoutingSegment> StoredAsOfStep(ODB::Database& target, UInt32 step,
                                        const std::vector<OldValue>& values = {}) {
    // Gone when the function returns; the result therefore has to come from `target`, found there
    // by the id of the saved segment.
    ODB::Database source;
    const ODB::Ref<Segment> segment = ODB::New<Segment>();
    for (const OldValue& value : values) {
        for (const QZ::Owner<ODB::Imp::HistoryField>& field : Segment::dynamicClass.GetHistoryFields()) {
            if (field->name == value.field) {
                // FieldValue takes an untyped pointer beside the field's type, so the address must
                // be that of the member with the matching type: a shape for the shape field, a
                // double for the sizes.
                const bool isShape = std::string_view(value.field) == "mCrossSectionShape";
                const void* data =
                    isShape ? static_cast<const void*>(&value.shape) : static_cast<const void*>(&value.size);
                ODB::Imp::DynamicAccess::KeepDeletedValue(*segment, field.get(),
                                                          ODB::FieldValue(field->type, data));
            }
        }
    }
    // The deleted values are already in place when the segment enters the store. The checks here
    // are EXPECT, as a gtest ASSERT cannot be used in a function that returns a value; the test
    // body itself stops on a null result.
    EXPECT_EQ(source.Add(segment), QZ::NoError);
    QZ::Bytes bytes;
    ODB::SaveOptions options;
    // Only the history of Segment itself is set back. The step decides which deleted fields the
    // bytes contain: for a duct, step 3 still has all three, while step 2 lacks the shape.
    options.historySteps.push_back({&Segment::dynamicClass, step});
    EXPECT_TRUE(source.SaveToBytes(bytes, options).IsOk());
    EXPECT_TRUE(target.LoadFromBytes(bytes).IsOk());
    return ODB::DynamicCast<RoutingSegment>(target.GetIdSpace().Find(segment->GetId()));
}

struct Case {
    const char* name;
    // Loads into a database of the caller, which lives until the checks on the returned segment
    // are done.
    std::function<ODB::Ref<RoutingSegment>(ODB::Database&)> stored;
    // When false, no section may appear and the sizes and shape below are not compared.
    bool converts;
    double width;
    double height;
    ConnectorShape shape;
};

TEST(DomainRoutingSegmentConversionTest, OnlyAStoreWithEveryOldSizeGetsACrossSection) {
    const Case cases[] = {
        {"duct with width, height and shape",
         [](ODB::Database& db) { return StoredAsOfStep<MEPElem::DuctRoutingSegment>(db, 3); }, true, 0.8, 0.5,
         ConnectorShape::Rectangular},
        {"duct with stored sizes",
         [](ODB::Database& db) {
             // Both sizes differ from the initial 0.8 and 0.5, which shows that the conversion
             // uses the stored values. The shape is not given and stays rectangular.
             return StoredAsOfStep<MEPElem::DuctRoutingSegment>(
                 db, 3, {{"mCrossSectionWidth", 0.6}, {"mCrossSectionHeight", 0.4}});
         },
         true, 0.6, 0.4, ConnectorShape::Rectangular},
        // A circular section has one size: its height is its width, whatever the old height field held.
        {"circular duct",
         [](ODB::Database& db) {
             // The stored height of 0.4 must not come through: the expected section is 0.6 by 0.6.
             return StoredAsOfStep<MEPElem::DuctRoutingSegment>(
                 db, 3,
                 {{"mCrossSectionWidth", 0.6},
                  {"mCrossSectionHeight", 0.4},
                  {"mCrossSectionShape", 0.0, ConnectorShape::Circular}});
         },
         true, 0.6, 0.6, ConnectorShape::Circular},
        {"duct without its shape",
         [](ODB::Database& db) { return StoredAsOfStep<MEPElem::DuctRoutingSegment>(db, 2); }, false, 0, 0,
         ConnectorShape::Rectangular},
        {"duct of today",
         [](ODB::Database& db) { return StoredAsOfStep<MEPElem::DuctRoutingSegment>(db, 6); }, false, 0, 0,
         ConnectorShape::Rectangular},
        {"pipe with its diameter",
         [](ODB::Database& db) { return StoredAsOfStep<MEPElem::PipeRoutingSegment>(db, 1); }, true, 0.025,
         0.025, ConnectorShape::Circular},
        // The cable-carrier history starts with a step to its former base class.
        {"cable carrier with width and height",
         [](ODB::Database& db) { return StoredAsOfStep<MEPElem::CableCarrierRoutingSegment>(db, 3); }, true,
         0.8, 0.4, ConnectorShape::Rectangular},
        {"cable carrier with stored sizes",
         [](ODB::Database& db) {
             return StoredAsOfStep<MEPElem::CableCarrierRoutingSegment>(
                 db, 3, {{"mCrossSectionWidth", 0.3}, {"mCrossSectionHeight", 0.1}});
         },
         true, 0.3, 0.1, ConnectorShape::Rectangular},
        {"pipe with a stored diameter",
         [](ODB::Database& db) {
             return StoredAsOfStep<MEPElem::PipeRoutingSegment>(db, 1, {{"mCrossSectionDiameter", 0.05}});
         },
         true, 0.05, 0.05, ConnectorShape::Circular},
        {"cable carrier with its width only",
         [](ODB::Database& db) { return StoredAsOfStep<MEPElem::CableCarrierRoutingSegment>(db, 2); }, false,
         0, 0, ConnectorShape::Rectangular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ODB::Database db;
        const ODB::Ref<RoutingSegment> segment = c.stored(db);
        ASSERT_FALSE(segment.IsNull());
        ASSERT_TRUE(RoutingSegment::GetCrossSectionData(segment).IsNull());
        segment->ConvertDeletedFieldsToCrossSectionData();
        const ODB::Ref<MEPElem::MEPCrossSectionData> section = RoutingSegment::GetCrossSectionData(segment);
        // Fatal in both directions, because the checks below dereference the section.
        ASSERT_EQ(section.IsNull(), !c.converts);
        if (c.converts) {
            EXPECT_EQ(section->GetWidth(), c.width);
            EXPECT_EQ(section->GetHeight(), c.height);
            EXPECT_EQ(section->GetShape(), c.shape);
            // Old stores yield sizes only; even the pipe of 0.025 gets no DN.
            EXPECT_FALSE(section->GetDN().has_value());
        }
    }
}

}  // namespace
