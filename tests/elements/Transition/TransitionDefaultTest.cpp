/*
 * Tests the settings behind duct, pipe and cable carrier transitions: the slope angle, the
 * preference table id and the lengths kept in the library part's parameters. A fixture installs
 * the stock library as the default set, binds settings to a stock part and fills the two
 * connection rows from which the length is computed. Storing an angle recomputes that length at
 * once, while the display setters leave it until UpdateDerivedData runs. Further tests take angle
 * and table through comparison, masked copying and the binary, XML and object state forms, and
 * watch what observers are told.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "AddParWrapper.hpp"
#include "CableCarrierTransition/CableCarrierTransition.hpp"
#include "DuctTransition/DuctTransition.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ObjectState.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "PipeTransition/PipeTransition.hpp"
#include "Port/MEPPortParameters.hpp"
#include "Support/Host/ExpectedReports.hpp"

using MEPElem::AddParWrapper;
using MEPElem::CableCarrierTransitionDefault;
using MEPElem::DuctTransitionDefault;
using MEPElem::TransitionDefault;
using Workbench::StockPart;
namespace Column = MEPElem::PortColumn;
// Names the array parameter with one row for each port. Rows count from 1, so port 0 is row 1 and
// port 1 is row 2.
constexpr const char* Connections = MEPElem::PortParameter::NumConnectionData;

namespace {

constexpr double Pi = std::numbers::pi;
// No table is looked up by this id; it only has to differ from the null id and from the second id
// used in the binary test.
const ODB::Id TableId(QZ::Guid("{6A1E2B3C-4D5F-4071-8293-A4B5C6D7E8F9}"));

/// What the settings tell a transition observer, and the lengths the library part held at each change of
/// its data.
template <class Observer>
struct Recorder : Observer {
    // The two counters ignore the values, so a test can tell a store that was announced without
    // any change from one that stayed silent.
    void AngleChanged(const TransitionDefault& /*settings*/) override { ++angleChanges; }
    void PreferenceTableIdChanged(const TransitionDefault& /*settings*/) override { ++tableChanges; }
    void MainSymbDataChanged(const MEPElem::MEPElementDefault& settings) override {
        // The parameters are read inside the callback, so each entry is the state at that very
        // moment. This makes the order of two successive writes visible afterwards.
        const KPS::Parameters& parameters = settings.GetMainSymbParameters();
        lengths.push_back({AddParWrapper::GetDouble(parameters, "MEP_StraightLength"),
                           AddParWrapper::GetDouble(parameters, "MEP_TransitionLength")});
    }
    int angleChanges = 0;
    int tableChanges = 0;
    /// Straight length, transition length.
    QZ::Array<std::pair<double, double>> lengths;
};

/// The stock transitions in a library set that is the default while the fixture lives.
class TransitionDefaultTest : public testing::Test {
protected:
    TransitionDefaultTest() {
        Workbench::AddStockLibrary(*librarySet);
        // The call hands back the set it replaces. The destructor installs that one again, so a
        // test does not leave its library behind for the next.
        former = LM::SetDefaultLibrarySet(librarySet);
    }
    ~TransitionDefaultTest() override { LM::SetDefaultLibrarySet(former); }

    template <class Settings>
    Settings Stocked(StockPart part) const {
        // The settings are bound to the part first and then receive the part's own default
        // parameters, so a test has to change only the values it is about. The part must exist in
        // the stock library, as the result of the search is used directly.
        Settings settings;
        const LM::LibPart* libPart = Workbench::FindStockPart(*librarySet, part);
        settings.SetMainSymbLibPartId(libPart->GetId());
        EXPECT_TRUE(settings.SetMainSymbParameters(libPart->GetDefaultParameters()));
        return settings;
    }

    /// Duct settings whose two rows and offsets are as given (width, height of row 1, then of row 2).
    DuctTransitionDefault Duct(double bw, double bh, double ew, double eh, double offsetY = 0.0,
                               double offsetZ = 0.0) const {
        auto settings = Stocked<DuctTransitionDefault>(StockPart::DuctTransition);
        // The edits go into a copy, and one call hands it back, so the settings take both rows and
        // both offsets in a single change. Row 1 is the begin side and row 2 the end side.
        KPS::Parameters parameters = settings.GetMainSymbParameters();
        AddParWrapper::SetDoubleArrayOneValue(parameters, Connections, 1, Column::Width, bw);
        AddParWrapper::SetDoubleArrayOneValue(parameters, Connections, 1, Column::Height, bh);
        AddParWrapper::SetDoubleArrayOneValue(parameters, Connections, 2, Column::Width, ew);
        AddParWrapper::SetDoubleArrayOneValue(parameters, Connections, 2, Column::Height, eh);
        AddParWrapper::SetDouble(parameters, "MEP_offset_y", offsetY);
        AddParWrapper::SetDouble(parameters, "MEP_offset_z", offsetZ);
        EXPECT_TRUE(settings.SetMainSymbParameters(parameters));
        return settings;
    }

    // Reads one number of the connection table. A shape comes back as a double as well, which is
    // why the tests cast the enumerator before they compare.
    static double Cell(const TransitionDefault& settings, int row, int column) {
        return AddParWrapper::GetDoubleArrayOneValue(settings.GetMainSymbParameters(), Connections, row,
                                                     column);
    }

    // Created by its initialiser, so the set already exists when the constructor body fills it.
    QZ::Ref<LM::LibrarySet> librarySet = std::make_shared<LM::LibrarySet>();
    QZ::Ref<const LM::LibrarySet> former;
};

}  // namespace

TEST_F(TransitionDefaultTest, NewSettingsSlopeAtSixtyDegreesWithoutATable) {
    const DuctTransitionDefault duct;
    const MEPElem::PipeTransitionDefault pipe;
    const CableCarrierTransitionDefault tray;
    // Compared exactly, because later tests take Pi / 3 as the sign that an angle was left
    // untouched.
    EXPECT_EQ(duct.GetAngle(), Pi / 3);
    EXPECT_TRUE(duct.GetPreferenceTableId().IsNull());
    EXPECT_EQ(duct.GetInfoString(), QZ::UniString("DUCT TRANSITION - 001"));
    EXPECT_EQ(pipe.GetInfoString(), QZ::UniString("PIPE TRANSITION - 001"));
    EXPECT_EQ(tray.GetInfoString(), QZ::UniString("CABLE CARRIER TRANSITION - 001"));
    EXPECT_EQ(duct.GetDomain(), XQAttr::MEPDomain::Duct);
    EXPECT_EQ(pipe.GetDomain(), XQAttr::MEPDomain::Pipe);
    EXPECT_EQ(tray.GetDomain(), XQAttr::MEPDomain::CableCarrier);
}

TEST_F(TransitionDefaultTest, TheAngleIsAnnouncedAtEveryStoreTheTableOnlyWhenItChanges) {
    DuctTransitionDefault settings;
    Recorder<MEPElem::IDuctTransitionDefaultObserver> recorder;
    settings.Attach(recorder);

    // Both calls store the value already held. The angle is announced all the same, whereas the
    // table id, null from the start, is not.
    settings.SetAngle(settings.GetAngle());
    settings.SetPreferenceTableId(ODB::NullId);
    EXPECT_EQ(recorder.angleChanges, 1);
    EXPECT_EQ(recorder.tableChanges, 0);

    settings.SetPreferenceTableId(TableId);
    // The second store of the same id adds no call, so the count below stays at one.
    settings.SetPreferenceTableId(TableId);
    EXPECT_EQ(recorder.tableChanges, 1);
    EXPECT_EQ(settings.GetPreferenceTableId(), TableId);
    // The recorder is declared after the settings and therefore destroyed before them; detaching
    // it keeps the settings from holding an observer that is gone.
    settings.Detach(recorder);
}

// The preview length is tan(angle) times the larger step between the rows' walls; equal rows give the begin
// width.
TEST_F(TransitionDefaultTest, TheAngleSetsThePreviewLengthFromTheRowsAndOffsets) {
    struct Case {
        const char* name;
        DuctTransitionDefault settings;
        double angle;
        double length;
    };
    // At Pi / 4 the tangent is 1, so the length is the step itself. A step is half the difference
    // in size plus the size of the offset: (0.4 - 0.2) / 2 + 0.05 = 0.15. Where the height wins,
    // the width gives 0.15 and the height (0.3 - 0.1) / 2 + 0.2 = 0.3. In the last case the step
    // 0.1 times 1.7320508 gives 0.1732.
    const Case cases[] = {
        {"equal rows", Duct(0.4, 0.3, 0.4, 0.3), Pi / 4, 0.4},
        {"narrower end", Duct(0.4, 0.3, 0.2, 0.3), Pi / 4, 0.1},
        {"width step and offset", Duct(0.4, 0.3, 0.2, 0.3, -0.05), Pi / 4, 0.15},
        {"height step wins", Duct(0.4, 0.3, 0.2, 0.1, 0.05, 0.2), Pi / 4, 0.3},
        {"sixty degrees", Duct(0.4, 0.2, 0.2, 0.1), Pi / 3, 0.17320508075688773},
    };
    // Taken by value, because SetAngle changes the settings and the table is const.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        c.settings.SetAngle(c.angle);
        EXPECT_NEAR(c.settings.GetLength(), c.length, 1e-12);
    }
    // Without a library part there is nothing to write into.
    DuctTransitionDefault bare;
    bare.SetAngle(Pi / 4);
    EXPECT_EQ(bare.GetLength(), 0.0);
}

TEST_F(TransitionDefaultTest, DisplaySizesGoToPortZeroAndWaitForTheDerivedDataUpdate) {
    DuctTransitionDefault settings = Duct(0.4, 0.2, 0.4, 0.2);
    // The rows are still equal here, so this store sets the length to the begin width, 0.4.
    settings.SetAngle(Pi / 4);
    settings.SetDerivedWidthForUI(0.6);
    settings.SetDerivedHeightForUI(0.3);
    settings.SetDerivedShapeForUI(MEPElem::ConnectorShape::Oval);

    EXPECT_EQ(Cell(settings, 1, Column::Width), 0.6);
    EXPECT_EQ(Cell(settings, 1, Column::Height), 0.3);
    EXPECT_EQ(Cell(settings, 1, Column::Shape), static_cast<double>(MEPElem::ConnectorShape::Oval));
    EXPECT_EQ(Cell(settings, 2, Column::Width), 0.4);
    EXPECT_EQ(AddParWrapper::GetInt(settings.GetMainSymbParameters(), "SetProgram"), 1);
    EXPECT_EQ(settings.GetLength(), 0.4);
    // Up to this call the length is the old 0.4, although row 1 has changed. Now the width step is
    // (0.6 - 0.4) / 2 = 0.1 and the height step (0.3 - 0.2) / 2 = 0.05; the larger one times a
    // tangent of 1 gives 0.1.
    settings.UpdateDerivedData();
    EXPECT_NEAR(settings.GetLength(), 0.1, 1e-12);

    // Propagation takes both rows of the source and recomputes the length.
    DuctTransitionDefault target = Duct(0.4, 0.2, 0.4, 0.2);
    target.SetAngle(Pi / 4);
    // The source narrows from 0.8 to 0.2 at equal heights, a step of 0.3. The target keeps its own
    // angle of Pi / 4, so the length is 0.3; the source's sixty degrees would have given about
    // 0.52.
    target.PropagateDerivedParamsForUI(Duct(0.8, 0.5, 0.2, 0.5));
    EXPECT_EQ(Cell(target, 1, Column::Width), 0.8);
    EXPECT_EQ(Cell(target, 2, Column::Width), 0.2);
    EXPECT_EQ(Cell(target, 2, Column::Height), 0.5);
    EXPECT_NEAR(target.GetLength(), 0.3, 1e-12);
}

TEST_F(TransitionDefaultTest, ComparisonCountsTheAngleBeyondItsToleranceButNeverTheTable) {
    const DuctTransitionDefault base = Duct(0.4, 0.2, 0.2, 0.1);
    struct Case {
        const char* name;
        double angleChange;
        bool otherTable;
        EDB::DefaultElem::CompareResult expected;
    };
    // The two angle cases stand just on either side of the tolerance. The table id is left out of
    // the result altogether, so settings that point to different tables still compare as equal.
    const Case cases[] = {
        {"same", 0.0, false, EDB::DefaultElem::Equal},
        {"another table", 0.0, true, EDB::DefaultElem::Equal},
        {"angle within 1e-7", 0.9e-7, false, EDB::DefaultElem::Equal},
        {"angle beyond 1e-7", 1.1e-7, false, EDB::DefaultElem::Different},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DuctTransitionDefault other = base;
        other.SetAngle(base.GetAngle() + c.angleChange);
        // The length follows the angle; give it back so that only the angle differs.
        KPS::Parameters parameters = other.GetMainSymbParameters();
        // This matters even when the angle change is 0.0: SetAngle was called on the copy but not
        // on the base, so the copy's length was computed from the rows while the base's was not.
        AddParWrapper::SetDouble(parameters, "MEP_StraightLength", base.GetLength());
        other.SetMainSymbParameters(parameters);
        if (c.otherTable) {
            other.SetPreferenceTableId(TableId);
        }
        EXPECT_EQ(base.Compare(other), c.expected);
        // The second overload is given the fields to compare and marks those that differ. Both
        // overloads must agree, and SlopeAngle must be marked exactly when the result is
        // Different.
        XQUtil::FieldMask differences(DuctTransitionDefault::GetClassInfoStatic());
        EXPECT_EQ(base.Compare(other, *base.GetFullFieldMask(), &differences), c.expected);
        EXPECT_EQ(differences.IsFieldSet(TransitionDefault::SlopeAngle),
                  c.expected == EDB::DefaultElem::Different);
    }
}

TEST_F(TransitionDefaultTest, CopyingTakesTheMaskedAngleAndTable) {
    DuctTransitionDefault source = Duct(0.4, 0.2, 0.2, 0.1);
    source.SetAngle(Pi / 4);
    source.SetPreferenceTableId(TableId);
    struct Case {
        const char* name;
        const XQUtil::Field* field;
        double angle;
        ODB::Id table;
    };
    // Each case lets one field through. The other value then shows what the target had by itself:
    // Pi / 3 for the angle or the null id for the table.
    const Case cases[] = {
        {"angle", &TransitionDefault::SlopeAngle, Pi / 4, ODB::NullId},
        {"table", &TransitionDefault::PreferenceTableId, Pi / 3, TableId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DuctTransitionDefault target = Duct(0.4, 0.2, 0.2, 0.1);
        const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = target.GetFieldMask();
        mask->SetField(*c.field);
        target.Copy(source, *mask);
        EXPECT_EQ(target.GetAngle(), c.angle);
        EXPECT_EQ(target.GetPreferenceTableId(), c.table);
    }
}

TEST_F(TransitionDefaultTest, TheBinaryFormKeepsAngleAndTableAndReadsTheOlderForm) {
    DuctTransitionDefault written = Duct(0.4, 0.2, 0.2, 0.1);
    written.SetAngle(Pi / 4);
    written.SetPreferenceTableId(TableId);
    // Writes the settings, on request with another version for the TransitionDefault part alone.
    // The bytes are copied out because the channel ends with the call.
    const auto write = [&](QZ::Optional<QZ::ClassVersion> transitionVersion) {
        QZ::OChannel oc;
        if (transitionVersion.has_value()) {
            oc.RequestVersion(TransitionDefault::GetClassInfoStatic(), *transitionVersion);
        }
        EXPECT_EQ(written.Write(oc), QZ::NoError);
        return QZ::Array<UInt8>(oc.GetBytes().begin(), oc.GetBytes().end());
    };
    struct Case {
        const char* name;
        QZ::Optional<QZ::ClassVersion> version;
        double angle;
        ODB::Id table;  ///< What a reader that held TableId before... holds afterwards.
    };
    const ODB::Id before(QZ::Guid("{0F1E2D3C-4B5A-4968-8776-A5B4C3D2E1F0}"));
    // The reader starts with the angle Pi / 3 and the id in before. Version 1.0 brings the angle
    // only, so that id stays. From version 3.0 neither value is taken, and the read still
    // succeeds.
    const Case cases[] = {
        {"current", {}, Pi / 4, TableId},
        {"angle only", QZ::ClassVersion{1, 0}, Pi / 4, before},
        {"unknown", QZ::ClassVersion{3, 0}, Pi / 3, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QZ::Array<UInt8> bytes = write(c.version);
        DuctTransitionDefault read;
        read.SetPreferenceTableId(before);
        QZ::IChannel ic(bytes);
        ASSERT_EQ(read.Read(ic), QZ::NoError);
        // Holds for the unknown version too: the reader passes over what it does not take and
        // stops at the end of the record.
        EXPECT_EQ(ic.GetRemaining(), 0u);
        EXPECT_EQ(read.GetAngle(), c.angle);
        EXPECT_EQ(read.GetPreferenceTableId(), c.table);
    }
    // A record cut in the table id fails with its first error and keeps the values.
    QZ::Array<UInt8> cut = write({});
    cut.resize(cut.size() - 4);
    DuctTransitionDefault read;
    QZ::IChannel ic(cut);
    EXPECT_TRUE(QZ::Failed(read.Read(ic)));
    // The cut leaves the angle's bytes whole, so an angle still at Pi / 3 shows that nothing is
    // taken over until the record has been read to its end.
    EXPECT_EQ(read.GetAngle(), Pi / 3);
    EXPECT_TRUE(read.GetPreferenceTableId().IsNull());
}

TEST_F(TransitionDefaultTest, TheXMLFormKeepsAngleAndTable) {
    DuctTransitionDefault written = Duct(0.4, 0.2, 0.2, 0.1);
    written.SetAngle(Pi / 4);
    written.SetPreferenceTableId(TableId);
    QZ::XMLOChannel ox;
    ASSERT_EQ(written.WriteXML(ox), QZ::NoError);
    const std::string_view text = ox.GetText();
    // A missing tag is found at npos, the greatest position. Without a SlopeAngle tag the first
    // check would pass and the second fail; a lost table tag would show in the id compared after
    // reading.
    EXPECT_LT(text.find("<Transition"), text.find("<SlopeAngle>"));
    EXPECT_LT(text.find("<SlopeAngle>"), text.find("<TransitionPreferenceTableId>"));

    QZ::XMLIChannel ix(text);
    DuctTransitionDefault read;
    ASSERT_EQ(read.ReadXML(ix), QZ::NoError) << ix.GetErrorStatus().GetMessage();
    EXPECT_EQ(read.GetAngle(), Pi / 4);
    EXPECT_EQ(read.GetPreferenceTableId(), TableId);
    EXPECT_EQ(read.GetMainSymbLibPartId(), written.GetMainSymbLibPartId());
}

TEST_F(TransitionDefaultTest, AnObjectStateSetsTheAngleInDegreesFromOneToEightyNine) {
    struct Case {
        const char* name;
        QZ::Optional<double> degrees;
        bool accepted;
        double angle;
    };
    // Both limits belong to the range: 1 * Pi / 180 = 0.01745 and 89 * Pi / 180 = 1.55334. Between
    // them the tangent behind the length runs from about 0.0175 to 57.3. NaN makes each ordered
    // comparison false, yet it must be refused like a value outside. A missing key is no error and
    // leaves the default.
    const Case cases[] = {
        {"one", 1.0, true, 0.017453292519943295},
        {"eighty-nine", 89.0, true, 1.5533430342749532},
        {"below", 0.999, false, Pi / 3},
        {"above", 89.0001, false, Pi / 3},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), false, Pi / 3},
        {"absent", {}, true, Pi / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QZ::ObjectState os;
        os.Add("libpart", QZ::ObjectState::Value("Duct Transition"));
        if (c.degrees.has_value()) {
            os.Add("transitionAngle", QZ::ObjectState::Value(*c.degrees));
        }
        DuctTransitionDefault settings;
        const QZ::ErrorStatus status = settings.Restore(os);
        EXPECT_EQ(status.IsOk(), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(status.GetMessage(), QZ::UniString("Angle not in range of [1, 89] degrees."));
        }
        // A refused value must not reach the settings, so these cases still show Pi / 3. The
        // margin of 1e-15 is for rounding in the conversion from degrees.
        EXPECT_NEAR(settings.GetAngle(), c.angle, 1e-15);
    }
}

// Storing writes the angle in the degrees that restoring reads, so that the settings come back whole.
TEST_F(TransitionDefaultTest, TheObjectStateKeepsTheAngleInDegrees) {
    // The last two are the limits of the accepted range. Rounding on the way to degrees and back
    // must not push them past 1 or 89, or Restore would refuse what Store wrote.
    const double radians[] = {Pi / 4, Pi / 3, Pi / 180, 89 * Pi / 180};
    for (const double angle : radians) {
        SCOPED_TRACE(angle);
        DuctTransitionDefault stored = Duct(0.4, 0.2, 0.2, 0.1);
        stored.SetAngle(angle);
        QZ::ObjectState os;
        ASSERT_TRUE(stored.Store(os).IsOk());
        double degrees = 0.0;
        ASSERT_EQ(os.Get("transitionAngle", degrees), QZ::NoError);
        EXPECT_NEAR(degrees, angle * 180 / Pi, 1e-12);

        DuctTransitionDefault restored;
        ASSERT_TRUE(restored.Restore(os).IsOk());
        EXPECT_NEAR(restored.GetAngle(), angle, 1e-15);
        EXPECT_EQ(restored.GetMainSymbLibPartId(), stored.GetMainSymbLibPartId());
    }
}

TEST_F(TransitionDefaultTest, TheDomainSchemasListTheAngleBeforeTheSettingsOfEveryMEPElement) {
    const auto* schema = DuctTransitionDefault::GetClassInfoStatic()->FindInherited(QZ::ObjectStateSchema);
    ASSERT_NE(schema, nullptr);
    const auto& fields = (*schema)->GetFields();
    // Asserted first, since the lines below index two entries. The order counts: the transition's
    // own key stands before the first one shared with other elements.
    ASSERT_GE(fields.size(), 2u);
    EXPECT_EQ(fields[0].key, "transitionAngle");
    EXPECT_EQ(fields[0].type, QZ::ObjectState::Type::Real);
    EXPECT_EQ(fields[1].key, "libpart");
}

// The library part never holds a transition length above its straight length while the length changes.
TEST_F(TransitionDefaultTest, ACableCarrierShortensItsTransitionLengthFirstAndLengthensItLast) {
    struct Case {
        const char* name;
        double length;
        std::pair<double, double> first;
    };
    // Both lengths start at 0.5. Towards 0.3 the transition length is written first, which gives
    // {0.5, 0.3}; the other order would pass through {0.3, 0.5}. Towards 0.7 the straight length
    // grows first, which gives {0.7, 0.5}.
    const Case cases[] = {
        {"shorter", 0.3, {0.5, 0.3}},
        {"longer", 0.7, {0.7, 0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto settings = Stocked<CableCarrierTransitionDefault>(StockPart::CableCarrierTransition);
        KPS::Parameters parameters = settings.GetMainSymbParameters();
        AddParWrapper::SetDouble(parameters, "MEP_StraightLength", 0.5);
        AddParWrapper::SetDouble(parameters, "MEP_TransitionLength", 0.5);
        settings.SetMainSymbParameters(parameters);
        Recorder<MEPElem::ICableCarrierTransitionDefaultObserver> recorder;
        // Attached only after the start values are stored, so the recorder sees nothing but the
        // two writes of SetLength.
        settings.Attach(recorder);

        settings.SetLength(c.length);

        ASSERT_EQ(recorder.lengths.size(), 2u);
        EXPECT_EQ(recorder.lengths[0], c.first);
        EXPECT_EQ(recorder.lengths[1], (std::pair<double, double>{c.length, c.length}));
        settings.Detach(recorder);
    }
}
