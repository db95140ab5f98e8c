/*
 * Checks how a bend works out its size, place, equality and links, mostly on duct bends made from
 * the stock part. The cutback formula is tested first by itself, and the fixture tests then build
 * on it: size from the port, placement one cutback before the corner, comparison by style. Further
 * tests cover filling from settings under a field mask and the preference table, whose id either
 * links at once or waits on the bend. The last test needs no stock project; it saves a bend at
 * older history steps and loads it into a second database.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "Bend/BendConstructionParameters.hpp"
#include "BendTestSupport.hpp"
#include "CableCarrierBend/CableCarrierBend.hpp"
#include "DuctBend/DuctBend.hpp"
#include "ElementDatabase/Project.hpp"
#include "ObjectDatabase/Database.hpp"
#include "PartRuntime/Parameters.hpp"
#include "PipeBend/PipeBend.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"
#include "PreferenceTable.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Elements/TestElement.hpp"
#include "Support/Host/ExpectedReports.hpp"

using MEPElem::Bend;
using MEPElem::BendStyle;
using MEPElem::DuctBend;
using MEPElem::DuctBendDefault;
using Workbench::StockPart;
using Vector = Geometry::Vector3<double>;

namespace {

constexpr double Pi = std::numbers::pi;

class BendTest : public BendTests::StandaloneBendTest {
protected:
    // Outside the project by default, so the bend has no id space to look up other objects in.
    // Tests that link a preference table at once pass true.
    ODB::Ref<DuctBend> MakeDuctBend(bool inProject = false) {
        return Make<DuctBend, DuctBendDefault>(StockPart::DuctBend, inProject);
    }
};

}  // namespace

// The distance from the corner to a port along its leg: tan(a/2) r by the radius, tan(a/2) w/2 plus the
// throat length r - w/2 by the throat. A style that is not defined cuts back by the radius.
TEST(BendCutbackTest, TheCutbackOfAStyleFollowsFromAngleWidthAndRadius) {
    // Angles are in radians, and expected holds the cutback in the same unit as width and radius.
    struct Case {
        const char* name;
        double angle;
        double width;
        double radius;
        BendStyle style;
        double expected;
    };
    // Worked rows: 60 degrees by radius gives tan(30) x 0.6 = 0.6 / sqrt(3), about 0.346. A right
    // angle by throat gives 1 x 0.2 plus the throat 0.5 - 0.2 = 0.3. With radius 0.2 the throat is
    // 0.2 - 0.2 = 0, so only the tangent term is left.
    const Case cases[] = {
        {"radius, right angle", Pi / 2, 0.4, 0.5, BendStyle::RadiusBased, 0.5},
        {"radius, 60 degrees", Pi / 3, 0.4, 0.6, BendStyle::RadiusBased, 0.6 / std::sqrt(3.0)},
        {"throat, right angle", Pi / 2, 0.4, 0.5, BendStyle::ThroatBased, 0.2 + 0.3},
        {"throat of zero length", Pi / 2, 0.4, 0.2, BendStyle::ThroatBased, 0.2},
        {"throat, 45 degrees", Pi / 4, 0.4, 0.2, BendStyle::ThroatBased, std::tan(Pi / 8) * 0.2},
        {"style 0", Pi / 2, 0.4, 0.5, static_cast<BendStyle>(0), 0.5},
        {"style 7", Pi / 2, 0.4, 0.5, static_cast<BendStyle>(7), 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tangent is rounded, so the results are compared within a tolerance instead of
        // exactly.
        EXPECT_NEAR(Bend::CalculateCutbackLength(c.angle, c.width, c.radius, c.style), c.expected, 1e-12);
    }
}

TEST_F(BendTest, ANewBendIsARightAngleWithFactorOne) {
    const ODB::Ref<DuctBend> bend = MakeDuctBend();
    ASSERT_TRUE(bend);
    EXPECT_DOUBLE_EQ(bend->GetAngle(), Pi / 2);
    EXPECT_EQ(bend->GetRadiusFactor(), 1.0);
    // The angle goes in as radians while mBendAngleDeg reads it in degrees, so Pi / 4 must come
    // back as 45.
    bend->SetAngle(Pi / 4);
    EXPECT_DOUBLE_EQ(Bend::mBendAngleDeg.Get(*bend), 45.0);
    EXPECT_EQ(bend->GetStyle(), BendStyle::RadiusBased);
    bend->SetStyle(BendStyle::ThroatBased);
    // The style is read again after the type is set, which shows that the two values are kept
    // apart.
    bend->SetType(5);
    EXPECT_EQ(bend->GetStyle(), BendStyle::ThroatBased);
    EXPECT_EQ(bend->GetType(), 5);
}

// Outside a run a bend's size is that of its port: radius = width x factor.
TEST_F(BendTest, ABendOutsideARunTakesItsSizeFromPortZero) {
    const ODB::Ref<DuctBend> bend = MakeDuctBend();
    ASSERT_TRUE(bend);
    // The stock width is 0.4, so the radius is 0.4 x 1.5 = 0.6 and the throat is 0.6 - 0.4 / 2 =
    // 0.4. At the default right angle tan(45) is 1, and the cutback equals the radius.
    bend->SetRadiusFactor(1.5);
    EXPECT_EQ(bend->GetWidth(), 0.4);
    EXPECT_EQ(bend->GetHeight(), 0.2);
    EXPECT_EQ(bend->GetShape(), MEPElem::ConnectorShape::Rectangular);
    EXPECT_DOUBLE_EQ(bend->GetRadius(), 0.6);
    EXPECT_DOUBLE_EQ(bend->GetThroatLength(), 0.4);
    EXPECT_DOUBLE_EQ(bend->GetCutbackLength(0), 0.6);
}

// With both vectors the bend's origin, where port 0 lies, is one cutback before the corner on the incoming
// leg; the stock duct is 0.4 wide, so at radius factor 1 that is 0.4 x tan(angle / 2).
TEST_F(BendTest, PlacingABendPutsPortZeroOneCutbackBeforeTheCorner) {
    struct Case {
        const char* name;
        Vector corner;
        Vector direction;
        double angle;
        Vector origin;
    };
    // The first direction has length 2, yet the origin is 3 - 0.4 = 2.6 and not 2.2: only the
    // heading of the vector counts. At 45 degrees the cutback is 0.4 x tan(22.5) = 0.16569. Down
    // the riser the incoming leg lies above the corner, so the origin is at 5 + 0.4.
    const Case cases[] = {
        {"right angle at (3, 0, 0)", {3, 0, 0}, {2, 0, 0}, Pi / 2, {2.6, 0, 0}},
        {"45 degrees at (3, 0, 0)", {3, 0, 0}, {1, 0, 0}, Pi / 4, {2.83431, 0, 0}},
        {"right angle down a riser", {1, 1, 5}, {0, 0, -1}, Pi / 2, {1, 1, 5.4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ODB::Ref<DuctBend> bend = MakeDuctBend(true);
        ASSERT_TRUE(bend);
        // The width vector has to stand across the direction. Z serves for the horizontal legs,
        // but the riser runs along z itself and takes y instead.
        const Vector width = std::abs(c.direction.z) > 0 ? Vector{0, 1, 0} : Vector{0, 0, 1};
        bend->ApplyConstructionParameters(
            MEPElem::BendConstructionParameters(c.corner, c.direction, width, c.angle));
        EXPECT_DOUBLE_EQ(bend->GetAngle(), c.angle);
        // The expected 2.83431 is rounded to five decimals, about 5e-6 from the exact value, so
        // the tolerance cannot be much tighter than 1e-5.
        EXPECT_TRUE(Testing::VectorsNear(bend->GetPosition(), c.origin, 1e-5));
        Vector direction;
        Vector widthVector;
        bend->GetRotation(direction, widthVector);
        // GetRotation returns a unit vector, so the case's direction is divided by its length
        // before the comparison.
        EXPECT_TRUE(Testing::VectorsNear(direction, c.direction / std::sqrt(c.direction.GetLengthSqr())));
    }
}

TEST_F(BendTest, PlacingWithoutAWidthVectorKeepsTheBasePlacement) {
    const ODB::Ref<DuctBend> bend = MakeDuctBend(true);
    ASSERT_TRUE(bend);
    // No width vector is set on purpose. The position is then taken as the bend's origin with no
    // cutback subtracted, and the requested direction (0, 1, 0) is not applied: the bend still
    // points along x. The angle is taken over all the same.
    MEPElem::BendConstructionParameters parameters;
    parameters.SetPosition({3, 2, 0});
    parameters.SetDirectionVector({0, 1, 0});
    parameters.SetBendAngle(Pi / 3);
    bend->ApplyConstructionParameters(parameters);
    EXPECT_DOUBLE_EQ(bend->GetAngle(), Pi / 3);
    EXPECT_TRUE(Testing::VectorsNear(bend->GetPosition(), {3, 2, 0}));
    Vector direction;
    Vector width;
    bend->GetRotation(direction, width);
    EXPECT_TRUE(Testing::VectorsNear(direction, {1, 0, 0}));
}

// The stock part puts port 0 at its origin facing back and port 1 one radius along and one across.
TEST_F(BendTest, TheZoomOriginIsWhereTheLinesOfThePortsMeet) {
    const ODB::Ref<DuctBend> bend = MakeDuctBend();
    ASSERT_TRUE(bend);
    // Port 0 looks along the x axis and port 1 sits at x = 0.4 looking across it, so their lines
    // cross at (0.4, 0, 0), the corner of the bend.
    EXPECT_TRUE(Testing::VectorsNear(bend->GetZoomOrigin(), {0.4, 0, 0}));

    // Rows of the connection data count from 1, so row 2 belongs to port 1. Turning its direction
    // to (-1, 0, 0) makes both port lines parallel. They then have no crossing point, and the zoom
    // origin falls back to (0, 0, 0), where port 0 lies.
    KPS::Parameters parallel(bend->GetAddPar());
    MEPElem::AddParWrapper::SetVectorInMatrix(parallel, MEPElem::PortParameter::NumConnectionData, 2,
                                              MEPElem::PortColumn::DirectionVector, {-1, 0, 0});
    // The edited parameters take effect on the bend through this call, so it has to come before
    // the zoom origin is read again.
    bend->UpdateAddPar(parallel);
    EXPECT_TRUE(Testing::VectorsNear(bend->GetZoomOrigin(), {0, 0, 0}));
}

TEST_F(BendTest, BothEndsOfABendTakeThePartnersSize) {
    const ODB::Ref<DuctBend> bend = MakeDuctBend();
    // The partner is set up from the straight duct part, which gives it a port 0 whose width can
    // be changed.
    Testing::TestElementDefault settings;
    ASSERT_EQ(Workbench::SetUpToolSettings(settings, StockPart::DuctStraight, stock.GetLibrarySet()),
              QZ::NoError);
    const ODB::Ref<MEPElem::MEPElement> partner = Workbench::CreateElement(
        ODB::New<Testing::TestElement>(), settings, MEPElem::MEPElementConstructionParameters(), nullptr);
    ASSERT_TRUE(bend);
    ASSERT_TRUE(partner);
    // 0.7 differs from the stock width of 0.4, so a port that was not adjusted would be noticed.
    partner->GetPort(0)->SetWidth(0.7);
    // Only port 1 is adjusted, yet port 0 must follow, because both ends of a bend share one size.
    bend->AdjustPortToPort(bend->GetPort(1), partner->GetPort(0), false);
    EXPECT_EQ(bend->GetPort(0)->GetWidth(), 0.7);
    EXPECT_EQ(bend->GetPort(1)->GetWidth(), 0.7);
}

// Rectangular bends compare by style and, within 1e-5, by factor or throat length; circular ones by radius.
// A style other than 1 or 2 compares as style 1, by which it cuts back.
TEST_F(BendTest, RouteUpdatesCompareBendsByTheirStylesSize) {
    struct Case {
        const char* name;
        BendStyle leftStyle;
        double leftFactor;
        BendStyle rightStyle;
        double rightFactor;
        bool equal;
    };
    // At width 0.4, throat factors 1.5 and 1.6 give throats of 0.6 - 0.2 = 0.4 and 0.64 - 0.2 =
    // 0.44, far more than 1e-5 apart. Factors 1.0 and 1.000005 differ by 5e-6 and count as equal,
    // while 1.0001 is 1e-4 away and does not. Styles 0 and 7 match each other because both count
    // as style 1.
    const Case cases[] = {
        {"same factor within 1e-5", BendStyle::RadiusBased, 1.0, BendStyle::RadiusBased, 1.000005, true},
        {"factors apart", BendStyle::RadiusBased, 1.0, BendStyle::RadiusBased, 1.0001, false},
        {"styles apart", BendStyle::RadiusBased, 1.0, BendStyle::ThroatBased, 1.0, false},
        {"equal throats", BendStyle::ThroatBased, 1.5, BendStyle::ThroatBased, 1.5, true},
        {"throats apart", BendStyle::ThroatBased, 1.5, BendStyle::ThroatBased, 1.6, false},
        {"both undefined, same factor", static_cast<BendStyle>(0), 1.0, static_cast<BendStyle>(0), 1.0, true},
        {"both undefined, factors apart", static_cast<BendStyle>(0), 1.0, static_cast<BendStyle>(7), 1.0001,
         false},
        {"undefined against radius", static_cast<BendStyle>(7), 1.5, BendStyle::RadiusBased, 1.5, true},
        {"undefined against throat", static_cast<BendStyle>(0), 1.0, BendStyle::ThroatBased, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both bends come from the same stock part and have the same width and height, so only the
        // style and factor set below can make them differ.
        const ODB::Ref<DuctBend> left = MakeDuctBend();
        const ODB::Ref<DuctBend> right = MakeDuctBend();
        ASSERT_TRUE(left);
        ASSERT_TRUE(right);
        left->SetStyle(c.leftStyle);
        left->SetRadiusFactor(c.leftFactor);
        right->SetStyle(c.rightStyle);
        right->SetRadiusFactor(c.rightFactor);
        EXPECT_EQ(left->IsEqualForRouteUpdater(right), c.equal);
    }

    const ODB::Ref<MEPElem::PipeBend> pipe =
        Make<MEPElem::PipeBend, MEPElem::PipeBendDefault>(StockPart::PipeBend);
    const ODB::Ref<MEPElem::PipeBend> other =
        Make<MEPElem::PipeBend, MEPElem::PipeBendDefault>(StockPart::PipeBend);
    ASSERT_TRUE(pipe);
    ASSERT_TRUE(other);
    // The styles differ from here on, and the factor alone decides: equal factors give equal
    // radii, while 1.2 against 1.0 at the same width does not.
    other->SetStyle(BendStyle::ThroatBased);
    EXPECT_TRUE(pipe->IsEqualForRouteUpdater(other)) << "a circular bend compares its radius only";
    other->SetRadiusFactor(1.2);
    EXPECT_FALSE(pipe->IsEqualForRouteUpdater(other));
}

TEST_F(BendTest, ComparingWithAnElementThatIsNoBendIsReportedAndFalse) {
    const ODB::Ref<DuctBend> bend = MakeDuctBend();
    ASSERT_TRUE(bend);
    // The expectation has to exist before the comparison that raises the report, and it stays in
    // place until the end of the test.
    const Testing::ExpectedReports expected(QZ::Report::Kind::Assertion, "ODB::IsType<Bend> (mepElementRef)");
    EXPECT_FALSE(bend->IsEqualForRouteUpdater(ODB::New<Testing::TestElement>()));
}

// Settings of another class are reported; the element's filling runs, the bend's own steps do not.
TEST_F(BendTest, FillingFromSettingsOfAnotherClassSkipsTheBendsOwnSteps) {
    const ODB::Ref<DuctBend> bend = MakeDuctBend();
    ASSERT_TRUE(bend);
    // A factor other than the default 1.0 shows whether the bend's own filling has run, since that
    // would overwrite it.
    bend->SetRadiusFactor(2.0);
    Testing::TestElementDefault foreign;
    ASSERT_EQ(Workbench::SetUpToolSettings(foreign, StockPart::DuctBend, stock.GetLibrarySet()), QZ::NoError);
    // Two reports are expected because the duct bend and the bend beneath it each check the
    // settings against their own settings class.
    const Testing::ExpectedReports variant(QZ::Report::Kind::Precondition,
                                           "IsCompatibleWith (DuctBendDefault::GetClassInfoStatic ())");
    const Testing::ExpectedReports base(QZ::Report::Kind::Precondition,
                                        "IsCompatibleWith (BendDefault::GetClassInfoStatic ())");
    // The call still returns 0: settings of the wrong class are reported, but they are not an
    // error to the caller.
    EXPECT_EQ(bend->FillWithDefaults(foreign, *foreign.GetFullFieldMask()), 0);
    EXPECT_EQ(bend->GetRadiusFactor(), 2.0);
}

TEST_F(BendTest, FillingTakesTheFactorAndTheTableUnderTheMask) {
    // The bend must be in the project here; otherwise the table's id would only wait on the bend
    // and no link could be seen.
    const ODB::Ref<DuctBend> bend = MakeDuctBend(true);
    ASSERT_TRUE(bend);
    const ODB::Ref<MEPPreferences::PreferenceTable> table =
        ODB::New<MEPPreferences::PreferenceTable>(QZ::UniString("elbows"));
    ASSERT_EQ(stock.GetProject()->Add(table), QZ::NoError);
    DuctBendDefault settings;
    ASSERT_EQ(Workbench::SetUpToolSettings(settings, StockPart::DuctBend, stock.GetLibrarySet()),
              QZ::NoError);
    settings.SetRadiusFactor(1.5);
    settings.SetPreferenceTable(table.GetId());

    // The settings already hold both values, but this mask names the factor only, so the table
    // must stay unlinked after the first filling.
    XQUtil::FieldMask factorOnly(&DuctBendDefault::classInfo);
    factorOnly.SetField(MEPElem::BendDefault::RadiusFactor);
    EXPECT_EQ(bend->FillWithDefaults(settings, factorOnly), 0);
    EXPECT_EQ(bend->GetRadiusFactor(), 1.5);
    EXPECT_FALSE(Bend::GetPreferenceTable(ODB::ConstRef<Bend>(bend)));

    EXPECT_EQ(bend->FillWithDefaults(settings, *settings.GetFullFieldMask()), 0);
    EXPECT_EQ(Bend::GetPreferenceTable(ODB::ConstRef<Bend>(bend)), table);
    // The link can be followed from the table back to its bends, and filling twice has added this
    // bend once.
    EXPECT_EQ(Bend::GetConnectedBends(ODB::ConstRef<MEPPreferences::PreferenceTable>(table)).size(), 1u);
}

// A table that is not in the project yet waits; the latest choice wins, and the null id removes both the link
// and a waiting id.
TEST_F(BendTest, APreferenceTableThatDoesNotExistYetIsLinkedOnceTheBendJoinsTheProject) {
    const ODB::Ref<MEPPreferences::PreferenceTable> table =
        ODB::New<MEPPreferences::PreferenceTable>(QZ::UniString("elbows"));
    ASSERT_EQ(stock.GetProject()->Add(table), QZ::NoError);
    // An id that is not null but belongs to no object in the project, so looking it up finds
    // nothing.
    const ODB::Id missing(QZ::Guid("{7B14E0C2-5D93-4A6F-B8E1-C24F09D3A57E}"));

    // The table is already in the project, but this bend is not, so the id stays pending until
    // AddElem. Joining the project then turns it into a link and clears the pending id.
    const ODB::Ref<DuctBend> waiting = MakeDuctBend();
    ASSERT_TRUE(waiting);
    waiting->SetPreferenceTable(table.GetId());
    EXPECT_EQ(waiting->GetPendingPreferenceTableId(), table.GetId()) << "no id space to look in yet";
    EXPECT_FALSE(Bend::GetPreferenceTable(ODB::ConstRef<Bend>(waiting)));
    ASSERT_EQ(stock.GetProject()->AddElem(waiting, nullptr, nullptr), QZ::NoError);
    EXPECT_EQ(Bend::GetPreferenceTable(ODB::ConstRef<Bend>(waiting)), table);
    EXPECT_TRUE(waiting->GetPendingPreferenceTableId().IsNull());

    // This bend is in the project, so here the id waits because its table is unknown. Choosing a
    // known table next links at once and drops the waiting id, which could otherwise replace the
    // later choice.
    const ODB::Ref<DuctBend> changed = MakeDuctBend(true);
    changed->SetPreferenceTable(missing);
    EXPECT_EQ(changed->GetPendingPreferenceTableId(), missing);
    changed->SetPreferenceTable(table.GetId());
    EXPECT_EQ(Bend::GetPreferenceTable(ODB::ConstRef<Bend>(changed)), table);
    EXPECT_TRUE(changed->GetPendingPreferenceTableId().IsNull()) << "the later choice wins";

    const ODB::Ref<DuctBend> cleared = MakeDuctBend(true);
    // The order gives the bend a link first and a waiting id second, so the null id has both to
    // remove.
    cleared->SetPreferenceTable(table.GetId());
    cleared->SetPreferenceTable(missing);
    cleared->SetPreferenceTable(ODB::NullId);
    EXPECT_FALSE(Bend::GetPreferenceTable(ODB::ConstRef<Bend>(cleared)));
    EXPECT_TRUE(cleared->GetPendingPreferenceTableId().IsNull());
    ASSERT_EQ(stock.GetProject()->Add(cleared), QZ::NoError);
    EXPECT_FALSE(Bend::GetPreferenceTable(ODB::ConstRef<Bend>(cleared))) << "nothing waits any more";
}

TEST_F(BendTest, AnIdOfAnObjectThatIsNoTableIsReportedAndChangesNothing) {
    const ODB::Ref<MEPPreferences::PreferenceTable> table =
        ODB::New<MEPPreferences::PreferenceTable>(QZ::UniString("elbows"));
    ASSERT_EQ(stock.GetProject()->Add(table), QZ::NoError);
    const ODB::Ref<DuctBend> bend = MakeDuctBend(true);
    // This id can be found in the project but names a bend. Unlike an unknown id it must not wait:
    // the call is reported, the earlier link stays and nothing becomes pending.
    const ODB::Ref<DuctBend> other = MakeDuctBend(true);
    ASSERT_TRUE(bend);
    bend->SetPreferenceTable(table.GetId());
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition,
                                            "IsType<MEPPreferences::PreferenceTable>");
    bend->SetPreferenceTable(other.GetId());
    EXPECT_EQ(Bend::GetPreferenceTable(ODB::ConstRef<Bend>(bend)), table);
    EXPECT_TRUE(bend->GetPendingPreferenceTableId().IsNull());
}

// A bend stored before its history was complete reads back its angle and factor where the stored step had
// them, takes the defaults (90 degrees, factor 1) where it had not, and drops the fields that were retired.
TEST(BendHistoryTest, OlderBendsKeepWhatTheirStepHeldAndTakeDefaultsForTheRest) {
    struct Case {
        const char* name;
        // An empty step means that the bend is saved in its present form, with no older step
        // requested.
        QZ::Optional<UInt32> step;
        double degrees;
        double factor;
    };
    // Steps: 1 the angle, 2 the factor, 3 and 4 the fields that 5 and 6 retire again.
    const Case cases[] = {
        {"before any field", 0u, 90.0, 1.0},
        {"with the angle only", 1u, 45.0, 1.0},
        {"with the retired fields", 4u, 45.0, 1.5},
        {"as of today", std::nullopt, 45.0, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ODB::Database source;
        const ODB::Ref<DuctBend> bend = ODB::New<DuctBend>();
        // Angle and factor both differ from the defaults, so a value read from the file can be
        // told from one filled in on loading.
        bend->SetAngle(Pi / 4);
        bend->SetRadiusFactor(1.5);
        ASSERT_EQ(source.Add(bend), QZ::NoError);
        ODB::SaveOptions options;
        if (c.step.has_value()) {
            // Only the Bend class is written at the older step. At step 1, for example, the file
            // holds the 45 degrees but no factor, so loading gives factor 1.
            options.historySteps.push_back({&Bend::dynamicClass, *c.step});
        }
        QZ::Bytes bytes;
        ASSERT_TRUE(source.SaveToBytes(bytes, options).IsOk());
        // Loading into a second database makes sure that the values come from the bytes and not
        // from the bend still held by the source. The object keeps its id, by which it is found
        // again.
        ODB::Database target;
        ASSERT_TRUE(target.LoadFromBytes(bytes).IsOk());
        const ODB::ConstRef<DuctBend> loaded =
            ODB::DynamicCast<DuctBend>(target.GetIdSpace().Find(bend->GetId()));
        ASSERT_FALSE(loaded.IsNull());
        EXPECT_NEAR(loaded->GetAngle(), c.degrees * Pi / 180.0, 1e-12);
        EXPECT_EQ(loaded->GetRadiusFactor(), c.factor);
    }
}
