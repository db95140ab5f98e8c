/*
 * Damages the bytes of a saved project, or makes its saving fail part way, and checks that the
 * error is reported while the open project and the old file stay as they were. The fixture draws
 * and saves one small project and keeps the file's bytes in `good`, against which the tests
 * compare. Damage is tried in memory through a Database and on disk through Project::Open, and
 * failures are injected through QZ::SetFileFault. That hook is set outside the fixture object, so
 * it has to be cleared before the counter it refers to goes away.
 */
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "DuctFlexibleSegment/DuctFlexibleSegment.hpp"
#include "DuctTakeOff/DuctTakeOff.hpp"
#include "DuctTerminal/DuctTerminal.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Foundation/FileWriting.hpp"
#include "ObjectDatabase/Database.hpp"
#include "Port/MEPPort.hpp"
#include "Tools/EditTools.hpp"
#include "Tools/ElementTools.hpp"
#include "elements/RouteGenerator/TeeFormingFixture.hpp"

namespace {

using Vector = Geometry::Vector3<double>;
using MEPElem::RoutingElement;
using Testing::Rect;
using XQAttr::MEPDomain;

// A file that can't be opened reads as no bytes, so a missing project file shows up as a mismatch
// with `good`.
QZ::Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return QZ::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The old content goes first, so a short damaged file written over a longer one keeps nothing of
// its tail. The stream closes on return, before the caller opens the file.
void WriteFile(const std::filesystem::path& path, std::span<const UInt8> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Uses EXPECT because gtest's ASSERT macros can't return from a function with a result; after a
// failure the caller still gets whatever bytes were written.
QZ::Bytes Saved(const ODB::Database& database) {
    QZ::Bytes bytes;
    const QZ::ErrorStatus status = database.SaveToBytes(bytes);
    EXPECT_TRUE(status.IsOk()) << status.GetMessage();
    return bytes;
}

/// Lets the first `allowed` operations of replacing a file through and fails the next one; counts all.
struct FaultAfter {
    // The default is out of reach for a small file, so a FaultAfter left as it is only counts.
    UInt32 allowed = UINT32_MAX;
    UInt32 seen = 0;
    UInt32 writes = 0;

    // A result of true makes the operation fail. The count before this call is what is compared:
    // with `allowed` 2, calls one and two see 0 and 1 and pass, the third sees 2 and fails, and
    // later calls pass again.
    bool operator()(QZ::FileOperation operation) {
        writes += operation == QZ::FileOperation::Write ? 1 : 0;
        return seen++ == allowed;
    }
};

/// A small project as the stock tools draw it: a duct with a corner, a branch joined to its first leg by a
/// tee, and a take-off on that leg that feeds a terminal through a flexible duct. It is saved once; `file`
/// holds it.
class ProjectFileSafetyTest : public Testing::TeeFormingFixture {
protected:
    void SetUp() override {
        TeeFormingFixture::SetUp();
        std::filesystem::create_directories(folder);
        const auto main =
            Draw(MEPDomain::Duct, {{0, 0, 0}, {6, 0, 0}, {6, 2, 0}}, {Rect(0.4, 0.2), Rect(0.4, 0.2)});
        // The branch ends at (4, 0, 0), a point inside the main duct's first leg, which runs from
        // x = 0 to 6.
        const auto branch = Draw(MEPDomain::Duct, {{4, -2, 0}, {4, 0, 0}}, {Rect(0.2, 0.1)});
        ASSERT_TRUE(Workbench::ConnectRunToSegment(RoutingElement::GetLastNode(branch),
                                                   RoutingElement::GetFirstSegment(main))
                        .IsOk());
        // The tee splits the duct at x = 4; the take-off sits on the first part.
        PlaceTakeOffFlexibleAndTerminal(main);
        // An ASSERT that fails in the helper returns from the helper alone; this check stops SetUp
        // as well.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(Tees().size(), 1u);

        const QZ::ErrorStatus saved = project.GetProject()->Save(file);
        ASSERT_TRUE(saved.IsOk()) << saved.GetMessage();
        good = ReadFile(file);
    }

    // The hook may still refer to a FaultAfter on the stack of a test that returned early, so it
    // is cleared before anything else.
    void TearDown() override {
        QZ::SetFileFault({});
        std::filesystem::remove_all(folder);
    }

    // Builds the chain from the duct outwards, each part placed from the port of the one before:
    // take-off port 1 to flexible port 0, flexible port 1 to terminal port 0. `supply` must
    // already be split by the tee.
    void PlaceTakeOffFlexibleAndTerminal(const ODB::Ref<RoutingElement>& supply) {
        MEPElem::DuctTakeOffDefault takeOffSettings;
        MEPElem::DuctFlexibleSegmentDefault flexibleSettings;
        MEPElem::DuctTerminalDefault terminalSettings;
        const auto& libraries = project.GetLibrarySet();
        ASSERT_EQ(Workbench::SetUpToolSettings(takeOffSettings, Workbench::StockPart::DuctTakeOff, libraries),
                  QZ::NoError);
        ASSERT_EQ(Workbench::SetUpToolSettings(flexibleSettings, Workbench::StockPart::DuctFlexibleSegment,
                                               libraries),
                  QZ::NoError);
        ASSERT_EQ(
            Workbench::SetUpToolSettings(terminalSettings, Workbench::StockPart::DuctTerminal, libraries),
            QZ::NoError);
        const ODB::Ref<EDB::Project>& where = project.GetProject();

        const auto takeOff = MEPElem::DuctTakeOff::Create(
            {RoutingElement::GetFirstSegment(supply), 2.0, std::numbers::pi}, takeOffSettings,
            where->GetMainElemSet(), where->GetFloorStructure(), ODB::NullId);
        ASSERT_FALSE(takeOff.IsNull());
        Workbench::RefreshRun(supply);

        // Position and direction are read after the run is refreshed, since the flexible duct is
        // laid out from them.
        const ODB::Ref<MEPElem::MEPPort> outlet = takeOff->GetPort(1);
        const Vector from = outlet->GetPosition();
        const Vector out = outlet->GetDirectionVector();
        // The first two points lie on the outlet's axis, so the duct starts out straight from the
        // port; the third is 1.6 along the axis and 1.0 further in x, which makes it curve.
        const auto centreLine = MEPElem::FlexibleSegmentSplineGeometry::Create(
            {from, from + 0.8 * out, from + 1.6 * out + Vector{1.0, 0, 0}});
        ASSERT_TRUE(centreLine.has_value());
        MEPElem::FlexibleSegmentConstructionParameters flexibleParameters{
            MEPElem::FlexibleSegmentGeometry(*centreLine)};
        flexibleParameters.SetClickedPort(outlet);
        // Shape and size come from the outlet, so the two joined ports match.
        flexibleParameters.SetShape(outlet->GetShape());
        flexibleParameters.SetWidth(outlet->GetWidth());
        flexibleParameters.SetHeight(outlet->GetHeight());
        const auto flexible = MEPElem::DuctFlexibleSegment::Create(flexibleParameters, flexibleSettings,
                                                                   where->GetMainElemSet(),
                                                                   where->GetFloorStructure(), ODB::NullId);
        ASSERT_FALSE(flexible.IsNull());
        ASSERT_TRUE(Workbench::ConnectPorts(outlet, flexible->GetPort(0)));

        MEPElem::MEPElementConstructionParameters terminalParameters(flexible->GetPort(1)->GetPosition());
        terminalParameters.SetClickedPort(flexible->GetPort(1));
        const auto terminal =
            MEPElem::DuctTerminal::Create(terminalParameters, terminalSettings, where->GetMainElemSet(),
                                          where->GetFloorStructure(), ODB::NullId);
        ASSERT_FALSE(terminal.IsNull());
        ASSERT_TRUE(Workbench::ConnectPorts(flexible->GetPort(1), terminal->GetPort(0)));
    }

    /// A folder of the test's own: the test programs run their tests side by side.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("ProjectFileSafetyTest-" + std::to_string(getpid()) + "-" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    // Must stay below `folder`, because members are initialised in the order of their declaration.
    const std::filesystem::path file = folder / "small.project";
    QZ::Bytes good;
};

}  // namespace

TEST_F(ProjectFileSafetyTest, EveryTruncationAndEveryChangedByteIsRefusedAndTheOpenProjectStaysAsItWas) {
    // Stays loaded through all the cases below, so each refused load has an open project that it
    // could spoil.
    ODB::Database opened;
    ASSERT_TRUE(opened.LoadFromBytes(good).IsOk());
    ASSERT_EQ(Saved(opened), good);  // what was read is written again byte for byte
    const UInt32 objects = opened.GetIdSpace().GetCount();

    // Records a failure without returning, so one run reports each length or position that got
    // through. The object count is a quick check per case; the full comparison of bytes comes
    // once, after the loops.
    const auto expectRefused = [&](std::span<const UInt8> damaged, const char* what, std::size_t at) {
        const QZ::ErrorStatus status = opened.LoadFromBytes(damaged);
        if (status.IsOk() || status.GetMessage().IsEmpty() || opened.GetIdSpace().GetCount() != objects) {
            ADD_FAILURE() << what << " " << at << ": "
                          << (status.IsOk() ? "opened" : "changed the open project");
        }
    };
    // Stops one short of the full size, since the whole file is valid. Length 0 is the empty file.
    for (std::size_t length = 0; length < good.size(); ++length) {
        expectRefused(std::span(good).first(length), "truncated to", length);
    }
    QZ::Bytes damaged = good;
    for (std::size_t at = 0; at < damaged.size(); ++at) {
        // Flips all eight bits, so the byte is sure to differ; the same operation afterwards
        // restores it, and each case has exactly one wrong byte.
        damaged[at] ^= 0xFF;
        expectRefused(damaged, "changed at", at);
        damaged[at] ^= 0xFF;
    }
    EXPECT_EQ(Saved(opened), good);
}

TEST_F(ProjectFileSafetyTest, ADamagedFileOpensNothingAndLeavesTheOpenProjectAlone) {
    const std::string before = Snapshot();
    const std::size_t openBefore = EDB::Project::GetOpenProjects().size();
    const std::filesystem::path damagedFile = folder / "damaged.project";
    const std::size_t middle = good.size() / 2;
    // Each case gives the length to keep and the position of the byte to change; SIZE_MAX stands
    // for no change.
    for (const auto& [name, length, changedAt] :
         {std::tuple<const char*, std::size_t, std::size_t>{"empty", 0, SIZE_MAX},
          {"the header cut", 20, SIZE_MAX},
          {"the body cut", middle, SIZE_MAX},
          {"the last byte missing", good.size() - 1, SIZE_MAX},
          {"the format changed", good.size(), 8},
          {"a byte of the body changed", good.size(), middle},
          {"the last byte changed", good.size(), good.size() - 1}}) {
        SCOPED_TRACE(name);
        QZ::Bytes damaged(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        // SIZE_MAX is never below the size, so the cases that only cut the file skip this step.
        if (changedAt < damaged.size()) {
            damaged[changedAt] ^= 0x01;
        }
        WriteFile(damagedFile, damaged);
        const auto opened = EDB::Project::Open(damagedFile);
        ASSERT_FALSE(opened.IsOk());
        EXPECT_FALSE(opened.UnwrapErr().GetMessage().IsEmpty());
        // A refused file must not leave a half-opened project in the list.
        EXPECT_EQ(EDB::Project::GetOpenProjects().size(), openBefore);
    }
    EXPECT_EQ(Snapshot(), before);
    // Saving once more shows that the open project still yields the same bytes, which says more
    // than the snapshot alone.
    const QZ::ErrorStatus saved = project.GetProject()->Save(file);
    ASSERT_TRUE(saved.IsOk()) << saved.GetMessage();
    EXPECT_EQ(ReadFile(file), good);
}

TEST_F(ProjectFileSafetyTest, ASaveThatFailsAtAnyPointLeavesTheOldFile) {
    // A change, so that a save that got through would leave another file.
    Draw(MEPDomain::Duct, {{0, 20, 0}, {5, 20, 0}}, {Rect(0.3, 0.2)});
    const ODB::Ref<EDB::Project>& changed = project.GetProject();

    FaultAfter counting;
    // Passed by reference, so that the counts arrive in the local object and not in a copy held by
    // the hook.
    QZ::SetFileFault(std::ref(counting));
    const std::filesystem::path scratch = folder / "scratch.project";
    ASSERT_TRUE(changed->Save(scratch).IsOk());
    // Removed so that the folder holds `file` alone, which the count of directory entries in the
    // loop relies on.
    std::filesystem::remove(scratch);
    ASSERT_GE(counting.writes, 2u);  // so that one failure comes after part of the file is written
    ASSERT_EQ(counting.seen, counting.writes + 4);  // made, written, synchronised, closed, renamed

    // Fails each operation once. With two writes there are six operations, so `allowed` runs from
    // 0 to 5, and the last pass fails the final step, the renaming.
    for (UInt32 allowed = 0; allowed < counting.seen; ++allowed) {
        SCOPED_TRACE("failing after " + std::to_string(allowed) + " operations");
        FaultAfter fault{allowed};
        QZ::SetFileFault(std::ref(fault));
        const QZ::ErrorStatus status = changed->Save(file);
        // Cleared before the checks, as `fault` ends with this pass of the loop.
        QZ::SetFileFault({});
        EXPECT_EQ(status.GetCode(), QZ::ErrorCode::WriteFailed);
        EXPECT_FALSE(status.GetMessage().IsEmpty());
        EXPECT_EQ(ReadFile(file), good);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << "a file is left over";
    }

    // The same save without a fault goes through, so the failures above came from the hook.
    ASSERT_TRUE(changed->Save(file).IsOk());
    const QZ::Bytes replaced = ReadFile(file);
    // Proves that the added duct changes the file; otherwise finding the old bytes in the loop
    // would show nothing.
    EXPECT_NE(replaced, good);
    const auto reopened = EDB::Project::Open(file);
    ASSERT_TRUE(reopened.IsOk()) << reopened.UnwrapErr().GetMessage();
    reopened.Unwrap()->Close();
}

TEST_F(ProjectFileSafetyTest, AProjectOpenedAgainIsSavedByteForByte) {
    auto reopened = project.SaveAndReopen(folder / "again.project");
    ASSERT_TRUE(reopened.IsOk()) << reopened.UnwrapErr().GetMessage();
    const QZ::ErrorStatus saved = reopened.Unwrap()->Save(folder / "resaved.project");
    // Closed before the save is checked, so a failed save doesn't leave the project open.
    reopened.Unwrap()->Close();
    ASSERT_TRUE(saved.IsOk()) << saved.GetMessage();
    EXPECT_EQ(ReadFile(folder / "resaved.project"), good);
}
