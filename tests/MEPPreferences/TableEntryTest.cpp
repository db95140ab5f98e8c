/*
 * Checks the row classes on their own, without a table: validity, equality, key order and the
 * binary and XML forms. SampleRows supplies a filled row of each concrete class; one test reads
 * them back into blank rows, another compares them by position with hand-built bytes and XML, so
 * the two lists must change together. ReadFrom feeds in frames of older, unknown or cut-off rows.
 * The tests on failing reads also state what the row holds afterwards, which depends on where the
 * read stopped.
 */
#include <functional>
#include <limits>
#include <variant>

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

// In metres, so a hundredth of a millimetre. It is passed to IsEqual; HasSameKey and IsValid take
// no tolerance from the caller.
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
            // After the two DNs come diameter, second diameter, length, branch offset and
            // connection length. The duct branch below leaves out both diameters, which follow
            // from its DNs: 315 gives 0.315 m and 200 gives 0.2 m.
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
    // The lookup gives null for a class that registered no constructor, and the row is then cloned
    // instead.
    const auto* constructor = row.GetClassInfo()->GetProperties().Find<QZ::Constructor>();
    QZ::Owner<QZ::Object> made = constructor != nullptr ? constructor->function() : row.Clone();
    // The object is of the row's own class, so the cast finds its TableEntryBase part. release()
    // gives up the first owner's hold, leaving one owner to delete the object.
    return QZ::Owner<TableEntryBase>(dynamic_cast<TableEntryBase*>(made.release()));
}

/// The XML a row should write: the elements, outermost first, around the children.
struct ExpectedXML {
    std::vector<std::string_view> elements;
    // The type held in the variant selects the WriteXML overload: UInt32 for keys, double for
    // sizes, text for descriptions. The order is the order in the document.
    std::vector<std::pair<std::string_view, std::variant<UInt32, double, const char*>>> children;

    // Writes through the same channel class as the rows, so a difference points to tags, order or
    // values and not to number format or escaping.
    std::string Text() const {
        QZ::XMLOChannel ox;
        for (const std::string_view element : elements) {
            ox.WriteStartElement(element);
        }
        for (const auto& [tag, value] : children) {
            std::visit([&](const auto& held) { ox.WriteXML(tag, held); }, value);
        }
        // The end call takes no name and closes the innermost open element, so it is made once for
        // each element opened above.
        for (std::size_t i = 0; i < elements.size(); ++i) {
            ox.WriteEndElement();
        }
        return std::string(ox.GetText());
    }
};

// Returns the row even when the read fails and hands the result out through code, so that a test
// can look at what a failed read left in the row.
template <class Row>
Row ReadFrom(const QZ::Bytes& bytes, QZ::ErrorCode& code) {
    Row row;
    QZ::IChannel ic(bytes);
    code = row.Read(ic);
    return row;
}

}  // namespace

TEST(TableEntry, ValidityNeedsKeyAndEverySize) {
    // With the DN alone, the duct elbow derives its diameter, 100 giving 0.1 m, but has no radius
    // yet. That one missing size keeps it invalid.
    DuctElbowDNTableEntry elbow(100);
    EXPECT_DOUBLE_EQ(elbow.GetDiameter(), 0.1);
    EXPECT_FALSE(elbow.IsValid());
    elbow.SetRadius(0.15);
    EXPECT_TRUE(elbow.IsValid());

    // Unlike the duct elbow, the transition derives no diameters from its DNs here; they stay
    // exactly 0.
    const DuctTransitionDNTableEntry transition(100, 80);
    EXPECT_EQ(transition.GetDiameter(), 0.0);
    EXPECT_EQ(transition.GetDiameter2(), 0.0);
    EXPECT_FALSE(transition.IsValid());

    PipeSegmentDNTableEntry segment(25, 0.0032, 0.0337, "DN 25");
    EXPECT_DOUBLE_EQ(segment.GetDiameter(), 0.0337);
    EXPECT_DOUBLE_EQ(segment.GetWallThickness(), 0.0032);
    // Exactly at the tolerance, which is not enough: a size has to lie beyond it. The sign plays
    // no part, as the next value shows.
    segment.SetDiameter(0.00001);
    EXPECT_FALSE(segment.IsValid()) << "1e-5 m is not above the tolerance";
    segment.SetDiameter(-0.05);
    EXPECT_TRUE(segment.IsValid()) << "a negative size counts as set";

    // The sizes are all set, but the second DN is 0, and both DNs are needed.
    EXPECT_FALSE(PipeBranchDNTableEntry(50, 0, 0.06, 0.04, 0.1, 0.05, 0.03, "").IsValid());
    EXPECT_FALSE(DuctTransitionDNTableEntry(315, 0.315, 250, 0.25, 0.0, "").IsValid()) << "no angle";
    EXPECT_FALSE(SimpleTableEntry(0.0, "x").IsValid());
    EXPECT_FALSE(DEPRECATED_ReferenceTableEntry(0).IsValid());
}

TEST(TableEntry, EqualityUsesTheToleranceAndIgnoresDescriptions) {
    const PipeSegmentDNTableEntry row(100, 0.0036, 0.1, "one");
    // Off by 9e-6 m, just inside the tolerance of 1e-5, and with another description. The row
    // after it is off by 2e-5 m and is unequal, yet shares the key, which is the DN alone.
    EXPECT_TRUE(row.IsEqual(PipeSegmentDNTableEntry(100, 0.0036, 0.100009, "other"), Eps));
    const PipeSegmentDNTableEntry farther(100, 0.0036, 0.10002, "one");
    EXPECT_FALSE(row.IsEqual(farther, Eps));
    EXPECT_TRUE(row.HasSameKey(farther));

    // A simple row has no DN, its value is the key. Keys are therefore compared with a tolerance
    // here: 4e-6 apart is the same key, 1e-4 apart is not.
    EXPECT_TRUE(SimpleTableEntry(0.1, "").HasSameKey(SimpleTableEntry(0.100004, "")));
    EXPECT_FALSE(SimpleTableEntry(0.1, "").HasSameKey(SimpleTableEntry(0.1001, "")));
}

TEST(TableEntry, RowsOfAnotherClassAreNeverEqualNorShareAKey) {
    // Pipe and duct agree in DN, wall thickness and diameter, as the duct derives 0.1 m from DN
    // 100. The class is all that tells them apart.
    const PipeSegmentDNTableEntry pipe(100, 0.0036, 0.1, "");
    const DuctCircularSegmentDNTableEntry duct(100, 0.0036, "");
    const PipeElbowDNTableEntry elbow(100, 0.1, 0.15, "");
    EXPECT_FALSE(pipe.IsEqual(duct, Eps));
    EXPECT_FALSE(pipe.HasSameKey(duct));
    EXPECT_FALSE(pipe.HasSameKey(elbow));
    // Both are built from the number 100, one as a length and the other as a reference, and still
    // share no key.
    EXPECT_FALSE(SimpleTableEntry(100, "").HasSameKey(DEPRECATED_ReferenceTableEntry(100)));
    EXPECT_FALSE(PipeTransitionDNTableEntry(50, 40).HasSameKey(PipeBranchDNTableEntry(50, 40)));
}

TEST(TableEntry, DoubleDNRowsOrderByDNThenDN2) {
    EXPECT_TRUE(PipeBranchDNTableEntry(50, 40) >= PipeBranchDNTableEntry(50, 32));
    // DN decides first, and DN2 counts when the DNs are equal. So (50, 40) stands above (40, 100)
    // in spite of its smaller DN2.
    EXPECT_TRUE(PipeBranchDNTableEntry(50, 40) >= PipeBranchDNTableEntry(40, 100));
    EXPECT_FALSE(PipeBranchDNTableEntry(40, 100) >= PipeBranchDNTableEntry(50, 10));
    // Equal keys satisfy the comparison too, which lets a search for the first row not smaller
    // stop at the row with the same key.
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
        // The binary form keeps the double as it is, so no tolerance is needed.
        EXPECT_TRUE(fromBinary->IsEqual(*sample, 0.0));

        QZ::XMLOChannel ox;
        // An outer element lets the test go on reading after the row. Its end can be read below
        // only if the row consumed its own element completely.
        ASSERT_EQ(ox.WriteStartElement("Rows"), QZ::NoError);
        ASSERT_EQ(sample->WriteXML(ox), QZ::NoError);
        ASSERT_EQ(ox.WriteEndElement(), QZ::NoError);
        const QZ::Owner<TableEntryBase> fromXML = BlankOfSameClass(*sample);
        QZ::XMLIChannel ix(ox.GetText());
        ASSERT_EQ(ix.ReadStartElement("Rows"), QZ::NoError);
        ASSERT_EQ(fromXML->ReadXML(ix), QZ::NoError);
        EXPECT_EQ(ix.ReadEndElement("Rows"), QZ::NoError);
        // XML turns metres into millimetres and back, which may change the last digits of a
        // double, hence a tiny tolerance instead of 0.
        EXPECT_TRUE(fromXML->IsEqual(*sample, 1e-12));
    }
}

TEST(TableEntry, EveryRowClassWritesItsStoredLayout) {
    using V = RowBytes;
    const auto dn = [](UInt32 value) { return V::Frame(1, {V::Values(value)}); };
    // The first DN keeps its own frame, as in rows with a single DN, and the second follows it
    // inside the outer frame.
    const auto dns = [&](UInt32 first, UInt32 second) { return V::Frame(1, {dn(first), V::Values(second)}); };
    const auto text = [](const char* value) { return QZ::UniString(value); };
    // Expected lengths are written as a product, such as 0.0337 * mm, so they carry the same
    // rounding as the product the rows write. Keys and the angle are not multiplied.
    constexpr double mm = 1000.0;
    // The two forms do not share one field order: segment rows store the diameter before the wall
    // thickness in bytes, but write WallThickness first in XML. Segment rows also use two nested
    // elements, where the other classes have one.
    struct Case {
        QZ::Bytes bytes;
        ExpectedXML xml;
    };
    // One case for each row of SampleRows, in its order: each class frames its own fields after its base's.
    const std::vector<Case> cases = {
        {V::Frame(1, {V::Values(0.125, text("a length"))}),
         {{"SimpleTableEntry"}, {{"Value", 0.125 * mm}, {"Description", "a length"}}}},
        {V::Frame(1, {V::Values(UInt32{80})}), {{"DEPRECATED_ReferenceTableEntry"}, {{"Value", UInt32{80}}}}},
        {V::Frame(2, {V::Frame(1, {dn(25), V::Values(0.0337, 0.0032, text("DN 25"))})}),
         {{"PipeSegmentDNTableEntry", "SegmentDNTableEntry"},
          {{"DN", UInt32{25}},
           {"WallThickness", 0.0032 * mm},
           {"Diameter", 0.0337 * mm},
           {"Description", "DN 25"}}}},
        {V::Frame(3, {V::Frame(1, {dn(250), V::Values(0.25, 0.0005, text("spiral"))})}),
         {{"DuctCircularSegmentDNTableEntry", "SegmentDNTableEntry"},
          {{"DN", UInt32{250}},
           {"WallThickness", 0.0005 * mm},
           {"Diameter", 0.25 * mm},
           {"Description", "spiral"}}}},
        {V::Frame(1, {V::Frame(1, {dn(50), V::Values(0.0603, 0.076, text("3D"))})}),
         {{"PipeElbowDNTableEntry"},
          {{"DN", UInt32{50}}, {"Diameter", 0.0603 * mm}, {"Radius", 0.076 * mm}, {"Description", "3D"}}}},
        {V::Frame(1, {V::Frame(1, {dn(200), V::Values(0.2, 0.2, text("R = D"))})}),
         {{"DuctElbowDNTableEntry"},
          {{"DN", UInt32{200}}, {"Diameter", 0.2 * mm}, {"Radius", 0.2 * mm}, {"Description", "R = D"}}}},
        {V::Frame(1,
                  {V::Frame(1, {dns(50, 32), V::Values(0.0603, 0.0424, 0.128, 0.064, 0.032, text("tee"))})}),
         {{"PipeBranchDNTableEntry"},
          {{"DN", UInt32{50}},
           {"DN2", UInt32{32}},
           {"Diameter", 0.0603 * mm},
           {"Diameter2", 0.0424 * mm},
           {"Length", 0.128 * mm},
           {"BranchOffset", 0.064 * mm},
           {"ConnectionLength", 0.032 * mm},
           {"Description", "tee"}}}},
        {V::Frame(1, {V::Frame(1, {dns(315, 200), V::Values(0.315, 0.2, 0.515, 0.2575, 0.05, text("tee"))})}),
         {{"DuctBranchDNTableEntry"},
          {{"DN", UInt32{315}},
           {"DN2", UInt32{200}},
           {"Diameter", 0.315 * mm},
           {"Diameter2", 0.2 * mm},
           {"Length", 0.515 * mm},
           {"BranchOffset", 0.2575 * mm},
           {"ConnectionLength", 0.05 * mm},
           {"Description", "tee"}}}},
        {V::Frame(1, {V::Frame(1, {V::Frame(1, {dns(50, 40), V::Values(0.0603, 0.0483, text("reducer"))}),
                                   V::Values(0.2)})}),
         {{"PipeTransitionDNTableEntry"},
          {{"DN", UInt32{50}},
           {"DN2", UInt32{40}},
           {"Diameter", 0.0603 * mm},
           {"Diameter2", 0.0483 * mm},
           {"Description", "reducer"},
           {"Length", 0.2 * mm}}}},
        {V::Frame(1, {V::Frame(1, {V::Frame(1, {dns(315, 250), V::Values(0.315, 0.25, text("cone"))}),
                                   V::Values(30.0)})}),
         {{"DuctTransitionDNTableEntry"},
          {{"DN", UInt32{315}},
           {"DN2", UInt32{250}},
           {"Diameter", 0.315 * mm},
           {"Diameter2", 0.25 * mm},
           {"Description", "cone"},
           {"Angle", 30.0}}}},
    };
    const auto samples = SampleRows();
    // Stops the test here if the lists differ in length, as the loop uses one index for both.
    ASSERT_EQ(samples.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const QZ::Owner<TableEntryBase> sample = samples[i]();
        SCOPED_TRACE(sample->GetClassInfo()->GetName());
        QZ::OChannel oc;
        ASSERT_EQ(sample->Write(oc), QZ::NoError);
        EXPECT_EQ(QZ::Bytes(oc.GetBytes().begin(), oc.GetBytes().end()), cases[i].bytes);
        QZ::XMLOChannel ox;
        ASSERT_EQ(sample->WriteXML(ox), QZ::NoError);
        EXPECT_EQ(std::string(ox.GetText()), cases[i].xml.Text());
    }
}

TEST(TableEntry, DescriptionsSurviveBothForms) {
    // The degree sign lies outside ASCII, and <, > and & have to be escaped in XML. Descriptions
    // are compared directly below because IsEqual leaves them out.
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
    // The three rows share one outer element, because an XML document has a single root.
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
    // Both numbers are 250 by different routes: the DN is written as it is, the diameter of 0.25 m
    // is multiplied by 1000. The thickness of 0.002 m becomes 2.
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
    // Multiplied like a length, the angle would read 30000.
    EXPECT_DOUBLE_EQ(angle, 30.0);

    double length = 0.0;
    ASSERT_EQ(ix.ReadStartElement("PipeTransitionDNTableEntry"), QZ::NoError);
    // These four are read just to get past them, since the elements have to be taken in order. The
    // DNs can be read as double as well.
    for (const char* child : {"DN", "DN2", "Diameter", "Diameter2"}) {
        double ignored = 0.0;
        ASSERT_EQ(ix.ReadXML(child, ignored), QZ::NoError) << child;
    }
    ASSERT_EQ(ix.ReadXML("Description", description), QZ::NoError);
    ASSERT_EQ(ix.ReadXML("Length", length), QZ::NoError);
    EXPECT_DOUBLE_EQ(length, 200.0);
}

TEST(TableEntry, OlderStoredSegmentRowsReadIntoTheCurrentLayout) {
    // The DN frame has kept its form through the row versions, so one serves for old and current
    // rows alike.
    const QZ::Bytes dnFrame = RowBytes::Frame(1, {RowBytes::Values(UInt32{100})});
    const QZ::Bytes description = RowBytes::Values(QZ::UniString("old"));
    QZ::ErrorCode code = QZ::NoError;

    // Pipe rows of version 1 held the wall thickness before the diameter.
    const auto pipeV1 = ReadFrom<PipeSegmentDNTableEntry>(
        RowBytes::Frame(1, {dnFrame, RowBytes::Values(0.003, 0.05), description}), code);
    EXPECT_EQ(code, QZ::NoError);
    EXPECT_EQ(pipeV1.GetDN(), 100U);
    // The two sizes differ widely, so a reader that took the current order, diameter first, would
    // swap them and be caught here.
    EXPECT_DOUBLE_EQ(pipeV1.GetWallThickness(), 0.003);
    EXPECT_DOUBLE_EQ(pipeV1.GetDiameter(), 0.05);
    EXPECT_EQ(pipeV1.GetDescription(), QZ::UniString("old"));

    // Duct rows of version 1 had no wall thickness; version 2 held it after the diameter.
    const auto ductV1 = ReadFrom<DuctCircularSegmentDNTableEntry>(
        RowBytes::Frame(1, {dnFrame, RowBytes::Values(0.1), description}), code);
    EXPECT_EQ(code, QZ::NoError);
    EXPECT_DOUBLE_EQ(ductV1.GetDiameter(), 0.1);
    // Version 1 says nothing about the thickness, so the row reads with the default of 1 mm.
    EXPECT_DOUBLE_EQ(ductV1.GetWallThickness(), 0.001);

    const auto ductV2 = ReadFrom<DuctCircularSegmentDNTableEntry>(
        RowBytes::Frame(2, {dnFrame, RowBytes::Values(0.1, 0.0006), description}), code);
    EXPECT_EQ(code, QZ::NoError);
    EXPECT_DOUBLE_EQ(ductV2.GetDiameter(), 0.1);
    EXPECT_DOUBLE_EQ(ductV2.GetWallThickness(), 0.0006);

    // Written again, the row carries the current version: a frame of version 3 around the segment's frame.
    QZ::OChannel oc;
    ASSERT_EQ(ductV2.Write(oc), QZ::NoError);
    // The content is the same as in the version 2 row above. It has moved, unchanged, from the
    // leaf's frame into a segment frame of version 1.
    const QZ::Bytes current =
        RowBytes::Frame(3, {RowBytes::Frame(1, {dnFrame, RowBytes::Values(0.1, 0.0006), description})});
    EXPECT_EQ(QZ::Bytes(oc.GetBytes().begin(), oc.GetBytes().end()), current);
}

TEST(TableEntry, AnUnknownStoredVersionFailsAndLeavesTheRow) {
    const QZ::Bytes dnFrame = RowBytes::Frame(1, {RowBytes::Values(UInt32{100})});
    // Covers both reads below, one report for each. The versions used are one above the current
    // ones: 3 for the pipe segment, 4 for the duct segment.
    const Testing::ExpectedReports unsupported(QZ::Report::Kind::Warning, "Unsupported object version", 2);
    QZ::ErrorCode code = QZ::NoError;
    const auto pipe = ReadFrom<PipeSegmentDNTableEntry>(
        RowBytes::Frame(3, {dnFrame, RowBytes::Values(0.05, 0.003, QZ::UniString())}), code);
    EXPECT_TRUE(QZ::Failed(code));
    // The frame does hold a readable DN of 100. It stays 0 because the version is refused before a
    // field is read.
    EXPECT_EQ(pipe.GetDN(), 0U);
    const auto duct = ReadFrom<DuctCircularSegmentDNTableEntry>(
        RowBytes::Frame(4, {dnFrame, RowBytes::Values(0.05, 0.003, QZ::UniString())}), code);
    EXPECT_TRUE(QZ::Failed(code));
    EXPECT_EQ(duct.GetDN(), 0U);
}

TEST(TableEntry, TruncatedBytesFailTheRead) {
    // The failure is reported twice: where the radius is read in the shared elbow base, and where
    // the leaf class passes it on.
    const Testing::ExpectedReports radius(QZ::Report::Kind::Warning, "ic.Read (radius)");
    const Testing::ExpectedReports base(QZ::Report::Kind::Warning, "ElbowDNTableEntryBase::Read (ic)");
    QZ::ErrorCode code = QZ::NoError;
    // The stored elbow ends after its diameter.
    const QZ::Bytes bytes = RowBytes::Frame(
        1,
        {RowBytes::Frame(1, {RowBytes::Frame(1, {RowBytes::Values(UInt32{50})}), RowBytes::Values(0.06)})});
    // The frame lengths match the shortened body, so the frames themselves open normally and the
    // read fails when the radius is asked for.
    const auto row = ReadFrom<PipeElbowDNTableEntry>(bytes, code);
    EXPECT_TRUE(QZ::Failed(code));
    EXPECT_EQ(row.GetDN(), 50U) << "what was read before the failure stays";
    // The radius is still unset, so a row left half read does not count as usable, even though its
    // DN and diameter were read.
    EXPECT_FALSE(row.IsValid());
}

TEST(TableEntry, ANumberThatIsNoneFailsTheXMLRead) {
    const std::string text =
        "<PipeElbowDNTableEntry><DN>50</DN><Diameter>60,3</Diameter><Radius>76</Radius>"
        "<Description/></PipeElbowDNTableEntry>";
    const Testing::ExpectedReports diameter(QZ::Report::Kind::Warning, "XMLTag_Diameter, diameter");
    const Testing::ExpectedReports base(QZ::Report::Kind::Warning, "ElbowDNTableEntryBase::ReadXML");
    // The comma in 60,3 must fail the read. A parser that stopped at the comma would take it for
    // 60 mm.
    PipeElbowDNTableEntry row;
    QZ::XMLIChannel ix(text);
    EXPECT_EQ(row.ReadXML(ix), QZ::ErrorCode::ReadFailed);
    EXPECT_FALSE(row.IsValid());
}

TEST(TableEntry, AFailedXMLReadKeepsWhatItReadInMetres) {
    const std::string text =
        "<PipeElbowDNTableEntry><DN>50</DN><Diameter>60.3</Diameter><Radius>7,6</Radius>"
        "<Description/></PipeElbowDNTableEntry>";
    const Testing::ExpectedReports radius(QZ::Report::Kind::Warning, "XMLTag_Radius, radius");
    const Testing::ExpectedReports base(QZ::Report::Kind::Warning, "ElbowDNTableEntryBase::ReadXML");
    PipeElbowDNTableEntry row;
    QZ::XMLIChannel ix(text);
    EXPECT_TRUE(QZ::Failed(row.ReadXML(ix)));
    EXPECT_EQ(row.GetDN(), 50U);
    // Each length is converted as it is read. If the conversion waited for the end of a successful
    // read, this failure in the radius would leave a diameter of 60.3 m.
    EXPECT_DOUBLE_EQ(row.GetDiameter(), 0.0603);
}

TEST(TableEntry, ASizeThatIsNoFiniteNumberMakesTheRowUnusable) {
    // A stored row may hold one; it must not size an element.
    for (const double radius :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(radius);
        PipeElbowDNTableEntry row(50, 0.0603, 0.076, "");
        ASSERT_TRUE(row.IsValid());
        // Comparing with the tolerance is not enough here: an infinite size lies beyond it and
        // would pass as set, so validity also has to ask for a finite number.
        row.SetRadius(radius);
        EXPECT_FALSE(row.IsValid());
    }
    EXPECT_FALSE(SimpleTableEntry(std::numeric_limits<double>::infinity(), "").IsValid());
}

TEST(TableEntry, ASimpleRowsXMLWarningsQuoteTheElementNames) {
    {
        // The report quotes the failing expression, in which a simple row has its element name as
        // a literal. Elbow rows name a constant there, such as XMLTag_Diameter.
        const Testing::ExpectedReports value(QZ::Report::Kind::Warning, "ix.ReadXML (\"Value\", value)");
        SimpleTableEntry row;
        QZ::XMLIChannel ix("<SimpleTableEntry><Value>half</Value><Description/></SimpleTableEntry>");
        EXPECT_EQ(row.ReadXML(ix), QZ::ErrorCode::ReadFailed);
    }
    {
        const Testing::ExpectedReports value(QZ::Report::Kind::Warning,
                                             "ox.WriteXML (\"Value\", value * 1000)");
        QZ::XMLOChannel whole;
        ASSERT_EQ(SimpleTableEntry(0.5, "").WriteXML(whole), QZ::NoError);
        // The row's element starts; its value does not fit.
        QZ::XMLOChannel ox(whole.GetText().find("<Value>"));
        EXPECT_EQ(SimpleTableEntry(0.5, "").WriteXML(ox), QZ::ErrorCode::WriteFailed);
    }
}

TEST(TableEntry, AFailedReadsWarningNamesTheRowClassWhoseValueFailed) {
    std::vector<QZ::Report> reports;
    // Collects the reports in a list, as this test looks at their function names and order. The
    // sink found in place is kept to be put back.
    const QZ::ReportSink previous =
        QZ::SetReportSink([&](const QZ::Report& report) { reports.push_back(report); });
    PipeElbowDNTableEntry row;
    QZ::XMLIChannel ix(
        "<PipeElbowDNTableEntry><DN>50</DN><Diameter>wide</Diameter><Radius>76</Radius><Description/>"
        "</PipeElbowDNTableEntry>");
    const QZ::ErrorCode code = row.ReadXML(ix);
    // Put back before the checks: a failing ASSERT leaves the test at once, and the sink refers to
    // the local list, which ends with the test.
    QZ::SetReportSink(previous);

    EXPECT_EQ(code, QZ::ErrorCode::ReadFailed);
    ASSERT_FALSE(reports.empty());
    // The first report comes from the innermost place, where the value itself failed; callers that
    // pass the failure on report later.
    EXPECT_NE(reports.front().text.find("XMLTag_Diameter"), std::string::npos);
    // The shared base class reads the diameter, so the report names ElbowDNTableEntryBase although
    // the row is a pipe elbow.
    EXPECT_NE(reports.front().function.find("ElbowDNTableEntryBase"), std::string::npos)
        << reports.front().function;
}
