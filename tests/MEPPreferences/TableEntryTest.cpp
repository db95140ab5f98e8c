#include <functional>

#include <gtest/gtest.h>

#include "BranchDNTableEntry.hpp"
#include "DEPRECATED_ReferenceTableEntry.hpp"
#include "ElbowDNTableEntry.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "MEPPreferences/RowBytes.hpp"
#include "SegmentDNTableEntry.hpp"
#include "SimpleTableEntry.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "TransitionDNTableEntry.hpp"

using namespace MEPPreferences;
using Testing::RowBytes;

namespace {

constexpr double Eps = 1e-5;

/// One row of each concrete class, every field set.
std::vector<std::function<QZ::Owner<TableEntryBase>()>> SampleRows() {
    return {
        [] { return std::make_unique<SimpleTableEntry>(0.125, "a length"); },
        [] { return std::make_unique<DEPRECATED_ReferenceTableEntry>(80); },
        [] { return std::make_unique<PipeSegmentDNTableEntry>(25, 0.0032, 0.0337, "DN 25"); },
        [] { return std::make_unique<DuctCircularSegmentDNTableEntry>(250, 0.0005, "spiral"); },
        [] { return std::make_unique<PipeElbowDNTableEntry>(50, 0.0603, 0.076, "3D"); },
        [] { return std::make_unique<DuctElbowDNTableEntry>(200, 0.2, "R = D"); },
        [] {
            return std::make_unique<PipeBranchDNTableEntry>(50, 32, 0.0603, 0.0424, 0.128, 0.064, 0.032,
                                                            "tee");
        },
        [] { return std::make_unique<DuctBranchDNTableEntry>(315, 200, 0.515, 0.2575, 0.05, "tee"); },
        [] { return std::make_unique<PipeTransitionDNTableEntry>(50, 0.0603, 40, 0.0483, 0.2, "reducer"); },
        [] { return std::make_unique<DuctTransitionDNTableEntry>(315, 0.315, 250, 0.25, 30.0, "cone"); },
    };
}

/// A default row of the same class, made through its registered constructor or, for the classes without
/// one, as a copy that is then overwritten by reading.
QZ::Owner<TableEntryBase> BlankOfSameClass(const TableEntryBase& row) {
    const auto* constructor = row.GetClassInfo()->GetProperties().Find<QZ::Constructor>();
    QZ::Owner<QZ::Object> made = constructor != nullptr ? constructor->function() : row.Clone();
    return QZ::Owner<TableEntryBase>(dynamic_cast<TableEntryBase*>(made.release()));
}

template <class Row>
Row ReadFrom(const QZ::Bytes& bytes, QZ::ErrorCode& code) {
    Row row;
    QZ::IChannel ic(bytes);
    code = row.Read(ic);
    return row;
}

}  // namespace

TEST(TableEntry, ValidityNeedsKeyAndEverySize) {
    DuctElbowDNTableEntry elbow(100);
    EXPECT_DOUBLE_EQ(elbow.GetDiameter(), 0.1);
    EXPECT_FALSE(elbow.IsValid());
    elbow.SetRadius(0.15);
    EXPECT_TRUE(elbow.IsValid());

    const DuctTransitionDNTableEntry transition(100, 80);
    EXPECT_EQ(transition.GetDiameter(), 0.0);
    EXPECT_EQ(transition.GetDiameter2(), 0.0);
    EXPECT_FALSE(transition.IsValid());

    PipeSegmentDNTableEntry segment(25, 0.0032, 0.0337, "DN 25");
    EXPECT_DOUBLE_EQ(segment.GetDiameter(), 0.0337);
    EXPECT_DOUBLE_EQ(segment.GetWallThickness(), 0.0032);
    segment.SetDiameter(0.00001);
    EXPECT_FALSE(segment.IsValid()) << "1e-5 m is not above the tolerance";
    segment.SetDiameter(-0.05);
    EXPECT_TRUE(segment.IsValid()) << "a negative size counts as set";

    EXPECT_FALSE(PipeBranchDNTableEntry(50, 0, 0.06, 0.04, 0.1, 0.05, 0.03, "").IsValid());
    EXPECT_FALSE(DuctTransitionDNTableEntry(315, 0.315, 250, 0.25, 0.0, "").IsValid()) << "no angle";
    EXPECT_FALSE(SimpleTableEntry(0.0, "x").IsValid());
    EXPECT_FALSE(DEPRECATED_ReferenceTableEntry(0).IsValid());
}

TEST(TableEntry, EqualityUsesTheToleranceAndIgnoresDescriptions) {
    const PipeSegmentDNTableEntry row(100, 0.0036, 0.1, "one");
    EXPECT_TRUE(row.IsEqual(PipeSegmentDNTableEntry(100, 0.0036, 0.100009, "other"), Eps));
    const PipeSegmentDNTableEntry farther(100, 0.0036, 0.10002, "one");
    EXPECT_FALSE(row.IsEqual(farther, Eps));
    EXPECT_TRUE(row.HasSameKey(farther));

    EXPECT_TRUE(SimpleTableEntry(0.1, "").HasSameKey(SimpleTableEntry(0.100004, "")));
    EXPECT_FALSE(SimpleTableEntry(0.1, "").HasSameKey(SimpleTableEntry(0.1001, "")));
}

TEST(TableEntry, RowsOfAnotherClassAreNeverEqualNorShareAKey) {
    const PipeSegmentDNTableEntry pipe(100, 0.0036, 0.1, "");
    const DuctCircularSegmentDNTableEntry duct(100, 0.0036, "");
    const PipeElbowDNTableEntry elbow(100, 0.1, 0.15, "");
    EXPECT_FALSE(pipe.IsEqual(duct, Eps));
    EXPECT_FALSE(pipe.HasSameKey(duct));
    EXPECT_FALSE(pipe.HasSameKey(elbow));
    EXPECT_FALSE(SimpleTableEntry(100, "").HasSameKey(DEPRECATED_ReferenceTableEntry(100)));
    EXPECT_FALSE(PipeTransitionDNTableEntry(50, 40).HasSameKey(PipeBranchDNTableEntry(50, 40)));
}

TEST(TableEntry, DoubleDNRowsOrderByDNThenDN2) {
    EXPECT_TRUE(PipeBranchDNTableEntry(50, 40) >= PipeBranchDNTableEntry(50, 32));
    EXPECT_TRUE(PipeBranchDNTableEntry(50, 40) >= PipeBranchDNTableEntry(40, 100));
    EXPECT_FALSE(PipeBranchDNTableEntry(40, 100) >= PipeBranchDNTableEntry(50, 10));
    EXPECT_TRUE(DuctTransitionDNTableEntry(50, 40) >= DuctTransitionDNTableEntry(50, 40));
}

TEST(TableEntry, EveryRowClassSurvivesItsBinaryAndXMLForms) {
    for (const auto& make : SampleRows()) {
        const QZ::Owner<TableEntryBase> sample = make();
        SCOPED_TRACE(sample->GetClassInfo()->GetName());
        ASSERT_TRUE(sample->IsValid());

        QZ::OChannel oc;
        ASSERT_EQ(sample->Write(oc), QZ::NoError);
        const QZ::Owner<TableEntryBase> fromBinary = BlankOfSameClass(*sample);
        QZ::IChannel ic(oc.GetBytes());
        ASSERT_EQ(fromBinary->Read(ic), QZ::NoError);
        EXPECT_EQ(ic.GetRemaining(), 0U);
        EXPECT_TRUE(fromBinary->IsEqual(*sample, 0.0));

        QZ::XMLOChannel ox;
        ASSERT_EQ(ox.WriteStartElement("Rows"), QZ::NoError);
        ASSERT_EQ(sample->WriteXML(ox), QZ::NoError);
        ASSERT_EQ(ox.WriteEndElement(), QZ::NoError);
        const QZ::Owner<TableEntryBase> fromXML = BlankOfSameClass(*sample);
        QZ::XMLIChannel ix(ox.GetText());
        ASSERT_EQ(ix.ReadStartElement("Rows"), QZ::NoError);
        ASSERT_EQ(fromXML->ReadXML(ix), QZ::NoError);
        EXPECT_EQ(ix.ReadEndElement("Rows"), QZ::NoError);
        EXPECT_TRUE(fromXML->IsEqual(*sample, 1e-12));
    }
}

TEST(TableEntry, DescriptionsSurviveBothForms) {
    const PipeElbowDNTableEntry sample(50, 0.0603, 0.076, "Elbow 90° <3D> & more");
    QZ::OChannel oc;
    ASSERT_EQ(sample.Write(oc), QZ::NoError);
    PipeElbowDNTableEntry read;
    QZ::IChannel ic(oc.GetBytes());
    ASSERT_EQ(read.Read(ic), QZ::NoError);
    EXPECT_EQ(read.GetDescription(), sample.GetDescription());

    QZ::XMLOChannel ox;
    ASSERT_EQ(sample.WriteXML(ox), QZ::NoError);
    PipeElbowDNTableEntry readXML;
    QZ::XMLIChannel ix(ox.GetText());
    ASSERT_EQ(readXML.ReadXML(ix), QZ::NoError);
    EXPECT_EQ(readXML.GetDescription(), sample.GetDescription());
}

TEST(TableEntry, XMLWritesLengthsInMillimetresAndKeysAndAnglesAsTheyAre) {
    QZ::XMLOChannel ox;
    ASSERT_EQ(ox.WriteStartElement("Rows"), QZ::NoError);
    ASSERT_EQ(PipeSegmentDNTableEntry(250, 0.002, 0.25, "").WriteXML(ox), QZ::NoError);
    ASSERT_EQ(DuctTransitionDNTableEntry(315, 0.315, 250, 0.25, 30.0, "").WriteXML(ox), QZ::NoError);
    ASSERT_EQ(PipeTransitionDNTableEntry(50, 0.0603, 40, 0.0483, 0.2, "").WriteXML(ox), QZ::NoError);
    ASSERT_EQ(ox.WriteEndElement(), QZ::NoError);

    QZ::XMLIChannel ix(ox.GetText());
    ASSERT_EQ(ix.ReadStartElement("Rows"), QZ::NoError);
    UInt32 dn = 0;
    double wallThickness = 0.0;
    double diameter = 0.0;
    QZ::UniString description;
    ASSERT_EQ(ix.ReadStartElement("PipeSegmentDNTableEntry"), QZ::NoError);
    ASSERT_EQ(ix.ReadStartElement("SegmentDNTableEntry"), QZ::NoError);
    ASSERT_EQ(ix.ReadXML("DN", dn), QZ::NoError);
    ASSERT_EQ(ix.ReadXML("WallThickness", wallThickness), QZ::NoError);
    ASSERT_EQ(ix.ReadXML("Diameter", diameter), QZ::NoError);
    ASSERT_EQ(ix.ReadXML("Description", description), QZ::NoError);
    ASSERT_EQ(ix.ReadEndElement("SegmentDNTableEntry"), QZ::NoError);
    ASSERT_EQ(ix.ReadEndElement("PipeSegmentDNTableEntry"), QZ::NoError);
    EXPECT_EQ(dn, 250U);
    EXPECT_DOUBLE_EQ(wallThickness, 2.0);
    EXPECT_DOUBLE_EQ(diameter, 250.0);

    // Transitions write their own value after the description.
    UInt32 dn2 = 0;
    double diameter2 = 0.0;
    double angle = 0.0;
    ASSERT_EQ(ix.ReadStartElement("DuctTransitionDNTableEntry"), QZ::NoError);
    ASSERT_EQ(ix.ReadXML("DN", dn), QZ::NoError);
    ASSERT_EQ(ix.ReadXML("DN2", dn2), QZ::NoError);
    ASSERT_EQ(ix.ReadXML("Diameter", diameter), QZ::NoError);
    ASSERT_EQ(ix.ReadXML("Diameter2", diameter2), QZ::NoError);
    ASSERT_EQ(ix.ReadXML("Description", description), QZ::NoError);
    ASSERT_EQ(ix.ReadXML("Angle", angle), QZ::NoError);
    ASSERT_EQ(ix.ReadEndElement("DuctTransitionDNTableEntry"), QZ::NoError);
    EXPECT_EQ(dn2, 250U);
    EXPECT_DOUBLE_EQ(diameter2, 250.0);
    EXPECT_DOUBLE_EQ(angle, 30.0);

    double length = 0.0;
    ASSERT_EQ(ix.ReadStartElement("PipeTransitionDNTableEntry"), QZ::NoError);
    for (const char* child : {"DN", "DN2", "Diameter", "Diameter2"}) {
        double ignored = 0.0;
        ASSERT_EQ(ix.ReadXML(child, ignored), QZ::NoError) << child;
    }
    ASSERT_EQ(ix.ReadXML("Description", description), QZ::NoError);
    ASSERT_EQ(ix.ReadXML("Length", length), QZ::NoError);
    EXPECT_DOUBLE_EQ(length, 200.0);
}

TEST(TableEntry, OlderStoredSegmentRowsReadIntoTheCurrentLayout) {
    const QZ::Bytes dnFrame = RowBytes::Frame(1, {RowBytes::Values(UInt32{100})});
    const QZ::Bytes description = RowBytes::Values(QZ::UniString("old"));
    QZ::ErrorCode code = QZ::NoError;

    // Pipe rows of version 1 held the wall thickness before the diameter.
    const auto pipeV1 = ReadFrom<PipeSegmentDNTableEntry>(
        RowBytes::Frame(1, {dnFrame, RowBytes::Values(0.003, 0.05), description}), code);
    EXPECT_EQ(code, QZ::NoError);
    EXPECT_EQ(pipeV1.GetDN(), 100U);
    EXPECT_DOUBLE_EQ(pipeV1.GetWallThickness(), 0.003);
    EXPECT_DOUBLE_EQ(pipeV1.GetDiameter(), 0.05);
    EXPECT_EQ(pipeV1.GetDescription(), QZ::UniString("old"));

    // Duct rows of version 1 had no wall thickness; version 2 held it after the diameter.
    const auto ductV1 = ReadFrom<DuctCircularSegmentDNTableEntry>(
        RowBytes::Frame(1, {dnFrame, RowBytes::Values(0.1), description}), code);
    EXPECT_EQ(code, QZ::NoError);
    EXPECT_DOUBLE_EQ(ductV1.GetDiameter(), 0.1);
    EXPECT_DOUBLE_EQ(ductV1.GetWallThickness(), 0.001);

    const auto ductV2 = ReadFrom<DuctCircularSegmentDNTableEntry>(
        RowBytes::Frame(2, {dnFrame, RowBytes::Values(0.1, 0.0006), description}), code);
    EXPECT_EQ(code, QZ::NoError);
    EXPECT_DOUBLE_EQ(ductV2.GetDiameter(), 0.1);
    EXPECT_DOUBLE_EQ(ductV2.GetWallThickness(), 0.0006);

    // Written again, the row carries the current version: a frame of version 3 around the segment's frame.
    QZ::OChannel oc;
    ASSERT_EQ(ductV2.Write(oc), QZ::NoError);
    const QZ::Bytes current =
        RowBytes::Frame(3, {RowBytes::Frame(1, {dnFrame, RowBytes::Values(0.1, 0.0006), description})});
    EXPECT_EQ(QZ::Bytes(oc.GetBytes().begin(), oc.GetBytes().end()), current);
}

TEST(TableEntry, AnUnknownStoredVersionFailsAndLeavesTheRow) {
    const QZ::Bytes dnFrame = RowBytes::Frame(1, {RowBytes::Values(UInt32{100})});
    const Testing::ExpectedReports unsupported(QZ::Report::Kind::Warning, "Unsupported object version", 2);
    QZ::ErrorCode code = QZ::NoError;
    const auto pipe = ReadFrom<PipeSegmentDNTableEntry>(
        RowBytes::Frame(3, {dnFrame, RowBytes::Values(0.05, 0.003, QZ::UniString())}), code);
    EXPECT_TRUE(QZ::Failed(code));
    EXPECT_EQ(pipe.GetDN(), 0U);
    const auto duct = ReadFrom<DuctCircularSegmentDNTableEntry>(
        RowBytes::Frame(4, {dnFrame, RowBytes::Values(0.05, 0.003, QZ::UniString())}), code);
    EXPECT_TRUE(QZ::Failed(code));
    EXPECT_EQ(duct.GetDN(), 0U);
}

TEST(TableEntry, TruncatedBytesFailTheRead) {
    const Testing::ExpectedReports radius(QZ::Report::Kind::Warning, "ic.Read (radius)");
    const Testing::ExpectedReports base(QZ::Report::Kind::Warning, "ElbowDNTableEntryBase::Read (ic)");
    QZ::ErrorCode code = QZ::NoError;
    // The stored elbow ends after its diameter.
    const QZ::Bytes bytes = RowBytes::Frame(
        1,
        {RowBytes::Frame(1, {RowBytes::Frame(1, {RowBytes::Values(UInt32{50})}), RowBytes::Values(0.06)})});
    const auto row = ReadFrom<PipeElbowDNTableEntry>(bytes, code);
    EXPECT_TRUE(QZ::Failed(code));
    EXPECT_EQ(row.GetDN(), 50U) << "what was read before the failure stays";
    EXPECT_FALSE(row.IsValid());
}

TEST(TableEntry, ANumberThatIsNoneFailsTheXMLRead) {
    const std::string text =
        "<PipeElbowDNTableEntry><DN>50</DN><Diameter>60,3</Diameter><Radius>76</Radius>"
        "<Description/></PipeElbowDNTableEntry>";
    const Testing::ExpectedReports diameter(QZ::Report::Kind::Warning, "XMLTag_Diameter, diameter");
    const Testing::ExpectedReports base(QZ::Report::Kind::Warning, "ElbowDNTableEntryBase::ReadXML");
    PipeElbowDNTableEntry row;
    QZ::XMLIChannel ix(text);
    EXPECT_EQ(row.ReadXML(ix), QZ::ErrorCode::ReadFailed);
    EXPECT_FALSE(row.IsValid());
}
