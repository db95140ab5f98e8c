/*
 * Checks how tees take settings, fit themselves to a port, compare for the route updater, choose
 * their stories and survive being stored. Tests that need a project work either on a loose tee or
 * on one joined to three freshly drawn runs; the history tests and the last test create bare
 * objects without a project. Where a call is given input it must refuse, an ExpectedReports object
 * naming the report is created before that call, and the result is then checked to be neutral or
 * unchanged.
 */
#include <filesystem>
#include <numbers>
#include <string>
#include <string_view>
#include <variant>

#include <gtest/gtest.h>
#include <unistd.h>

#include "DuctBend/DuctBendDefault.hpp"
#include "DuctTee/DuctTee.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "ModelElements/ElemVisibilityExtension.hpp"
#include "ObjectDatabase/Database.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "RigidSegment/RigidSegment.hpp"
#include "Routing/RoutingSegment.hpp"
#include "Support/Elements/PortCheckers.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Tee/AssociativeTeeCrossSectionData.hpp"
#include "Tee/Tee.hpp"
#include "Tee/TeeConstructionParameters.hpp"
#include "Tee/TeeGeometryCalculator.hpp"
#include "TeeSupport.hpp"

using MEPElem::ConnectorShape;
using MEPElem::RoutingElement;
using MEPElem::Tee;
using MEPElem::RouteGeneration::TeeSizingMethod;
using Vector = Geometry::Vector3<double>;

namespace {

// Lengths are in metres, as 0.25 for the 250 mm case shows, so this allows a nanometre.
constexpr double SizeTolerance = 1e-9;

class TeeTest : public Testing::TeeOnRuns {
protected:
    /// A stock duct tee on story 0 that no run reaches.
    ODB::Ref<Tee> LooseTee() { return CreateTee({1, 2, 0}); }

    // The visibility extension is found through the element's class, so the same question can be
    // put to a tee and to a run and the answers compared. The class must have such an extension,
    // since the pointer is used unchecked.
    bool ShownOnStory(const ODB::ConstRef<EDB::GeneralElem>& element, Int16 story) const {
        const auto* extension = XQElem::Extensions::IElemVisibilityExtension::Find(element->GetClassInfo());
        const double level = project.GetStoryLevel(story);
        const ODB::Ref<EDB::FloorStructure> stories = project.GetProject()->GetFloorStructure();
        // The story is passed with its own level and a height 3 m above it.
        return extension->IsShownOnStory({level + 3.0, level, story}, element, nullptr,
                                         [stories] { return ODB::ConstRef<EDB::FloorStructure>(stories); });
    }
};

}  // namespace

TEST_F(TeeTest, ATeeTakesItsSizingMethodFromItsSettingsAndReportsSettingsOfAnotherClass) {
    // This has to come before the tee is made, because creation reads the settings at that moment.
    teeSettings->SetSizingMethod(TeeSizingMethod::SmallerMainSegment);
    const auto tee = LooseTee();
    ASSERT_FALSE(tee.IsNull());
    EXPECT_EQ(tee->GetSizingMethod(), TeeSizingMethod::SmallerMainSegment);

    MEPElem::DuctBendDefault bendSettings;
    // Bend settings are neither duct tee settings nor tee settings at all, so a report is expected
    // for the concrete class and another for the base class.
    const Testing::ExpectedReports ownClass(QZ::Report::Kind::Precondition,
                                            "(DuctTeeDefault::GetClassInfoStatic ())");
    const Testing::ExpectedReports teeClass(QZ::Report::Kind::Precondition,
                                            "(TeeDefault::GetClassInfoStatic ())");
    // All fields are asked for, yet the result is 0 and the sizing method keeps the value from
    // creation, so the foreign settings changed nothing here.
    EXPECT_EQ(tee->FillWithDefaults(bendSettings, *bendSettings.GetFullFieldMask()), 0);
    EXPECT_EQ(tee->GetSizingMethod(), TeeSizingMethod::SmallerMainSegment);
}

// Made to fit a port at its branch, the tee only grows its main axis, never shrinks it; a main end takes the
// partner's section on both main ends.
TEST_F(TeeTest, FittingAPortGrowsTheMainAxisWhereTheBranchWouldNotFit) {
    const auto tee = LooseTee();
    const auto partnerTee = LooseTee();
    ASSERT_FALSE(tee.IsNull() || partnerTee.IsNull());
    // The second tee only lends a port whose shape and size can be set freely; the two tees are
    // not connected.
    const ODB::Ref<MEPElem::MEPPort> partner = partnerTee->GetPort(0);
    partner->SetShape(ConnectorShape::Circular);

    const struct {
        const char* name;
        double diameter;
        double length;
        // In the first case 0.25 exceeds both 0.2 and 0.15, so length and height both grow to
        // 0.25. In the second, 0.15 is below the length and equal to the height, so both stay.
        double height;
    } cases[] = {{"250 mm on a 200 x 150 tee", 0.25, 0.25, 0.25}, {"150 mm fits", 0.15, 0.2, 0.15}};
    for (const auto& [name, diameter, length, height] : cases) {
        SCOPED_TRACE(name);
        // The previous case may have enlarged the tee, and as it never shrinks by itself, each
        // case must start again from 200 x 150.
        tee->SetLength(0.2);
        tee->SetHeight(0.15);
        // For a circular port the width is the diameter, so the height needs no value here.
        partner->SetWidth(diameter);
        tee->AdjustPortToPort(tee->GetPort(2), partner, false);
        EXPECT_NEAR(tee->GetLength(), length, SizeTolerance);
        EXPECT_NEAR(tee->GetHeight(), height, SizeTolerance);
        EXPECT_NEAR(tee->GetBranchWidth(), diameter, SizeTolerance);
        EXPECT_EQ(tee->GetPort(2)->GetShape(), ConnectorShape::Circular);
    }

    partner->SetShape(ConnectorShape::Rectangular);
    partner->SetWidth(0.5);
    partner->SetHeight(0.3);
    // Only port 0 is passed in, while the loop below also checks port 1, the opposite main end.
    tee->AdjustPortToPort(tee->GetPort(0), partner, false);
    for (const UInt32 index : {0u, 1u}) {
        EXPECT_NEAR(tee->GetPort(index)->GetWidth(), 0.5, SizeTolerance);
        EXPECT_NEAR(tee->GetPort(index)->GetHeight(), 0.3, SizeTolerance);
    }
}

// A tee compares by its sizing method, its branch run's attributes, its lengths within 1e-5 and its branch
// run's story visibility, then as any MEP element.
TEST_F(TeeTest, TeesOfAlikeRunsAreEqualForTheRouteUpdaterUntilALengthDiffersByMoreThanTheTolerance) {
    const auto first = Branching({3, 3, 0}, Rectangle(0.4, 0.2), Rectangle(0.2, 0.2));
    // The first network's runs leave the list, so building the second refreshes only its own three
    // runs. The first tee and its runs stay in the project.
    runs.clear();
    const auto second = Branching({3, 3, 0}, Rectangle(0.4, 0.2), Rectangle(0.2, 0.2));
    ASSERT_FALSE(first.IsNull() || second.IsNull());
    EXPECT_TRUE(first->IsEqualForRouteUpdater(second));

    // Both shifts start from this value and do not add up: 5e-6 is inside the tolerance of 1e-5,
    // 2e-5 is outside it.
    const double offset = second->GetBranchOffset();
    second->SetBranchOffset(offset + 5e-6);
    EXPECT_TRUE(first->IsEqualForRouteUpdater(second));
    second->SetBranchOffset(offset + 2e-5);
    EXPECT_FALSE(first->IsEqualForRouteUpdater(second));
    // Each difference is undone before the next is tried; otherwise the later checks would be
    // unequal for the earlier reason.
    second->SetBranchOffset(offset);

    second->SetSizingMethod(TeeSizingMethod::SmallerMainSegment);
    EXPECT_FALSE(first->IsEqualForRouteUpdater(second));
    second->SetSizingMethod(TeeSizingMethod::LargerMainSegment);

    // The last run drawn is the second tee's branch. The tee itself is not touched, so the
    // inequality comes from the run it follows.
    runs.back()->SetAutoOnStoryVisibility(false);
    EXPECT_FALSE(first->IsEqualForRouteUpdater(second));
}

TEST_F(TeeTest, ObjectsOfAnotherClassAreReportedAndNeverEqual) {
    const auto tee = Branching({3, 3, 0}, Rectangle(0.4, 0.2), Rectangle(0.2, 0.2));
    ASSERT_FALSE(tee.IsNull());
    // The straight piece generated by the first main run serves as an MEP element that has ports
    // but is no tee.
    const ODB::ConstRef<MEPElem::RigidSegment> straight =
        MEPElem::RoutingSegment::GetRigidSegmentGenerator(RoutingElement::GetFirstSegment(runs[0]));
    {
        // Each block limits its expected report to the calls inside it, so a report from one check
        // cannot satisfy another.
        const Testing::ExpectedReports reported(QZ::Report::Kind::Assertion, "IsTee");
        EXPECT_FALSE(tee->IsEqualForRouteUpdater(straight));
    }
    {
        // The receiver is the tee's own kind of section and the argument comes from a straight
        // piece, so it is the argument's class that is reported.
        const auto teeSection = MEPElem::MEPPort::GetCrossSetionData(tee->GetPort(0));
        const auto plain = MEPElem::MEPPort::GetCrossSetionData(straight->GetPort(0));
        const Testing::ExpectedReports reported(QZ::Report::Kind::Assertion,
                                                "IsAssociativeTeeCrossSectionData");
        EXPECT_FALSE(teeSection->IsEqualForRouteUpdater(plain));
    }
    {
        const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition, "IsTee");
        // The calculator can still be built on something that is no tee; its sizes then read as 0.
        const MEPElem::TeeGeometryCalculator calculator(straight);
        EXPECT_EQ(calculator.GetWidth(), 0.0);
        EXPECT_EQ(calculator.GetLength(), 0.0);
    }
}

// A tee without its third port is no whole tee: its own steps leave it as it is.
TEST_F(TeeTest, ATeeWithFewerThanThreePortsIsLeftAlone) {
    const auto tee = LooseTee();
    ASSERT_FALSE(tee.IsNull());
    // The reference is taken before disconnecting, since the tee no longer offers this port
    // afterwards and it is needed below as the partner.
    const ODB::Ref<MEPElem::MEPPort> branch = tee->GetPort(2);
    tee->DisconnectPort(branch);
    ASSERT_EQ(tee->GetPortCount(), 2u);
    // Read after the port is gone, so the comparison at the end covers only the update and the
    // fitting in between. It is an exact comparison because the length must not be recalculated at
    // all.
    const double length = tee->GetLength();
    Tee::UpdateAssociativePorts(tee);
    tee->AdjustPortToPort(tee->GetPort(0), branch, false);
    EXPECT_FALSE(tee->AllPortsAreConnectedToRoutingElements());
    EXPECT_EQ(tee->GetBranchWidth(), 0.0);
    // The tee was placed at {1, 2, 0}, so the zero vector is the answer for an incomplete tee and
    // not its position.
    EXPECT_EQ(tee->GetRelativeZoomOrigin(), (Vector{0, 0, 0}));
    EXPECT_EQ(tee->GetLength(), length);
}

// The tee is drawn on the stories on which its branch run is drawn; on its own, on its home story.
TEST_F(TeeTest, ATeeIsShownOnTheStoriesOfItsBranchRun) {
    const auto tee = Branching({3, 3, 0}, Rectangle(0.4, 0.2), Rectangle(0.2, 0.2));
    ASSERT_FALSE(tee.IsNull());
    const ODB::Ref<RoutingElement> branch = runs.back();
    // With these values the branch is hidden on story 0 and drawn on 1 and 2, the opposite of what
    // a tee on its own would show on 0 and 2.
    branch->SetOnStoryVisibility(XQElem::OnStoryVisibility(false, false, true, 0, 0));
    for (const Int16 story : {0, 1, 2}) {
        SCOPED_TRACE(story);
        EXPECT_EQ(ShownOnStory(tee, story), story > 0);
        // The first check fixes the expected stories; this one ties the tee to its branch, whose
        // own visibility is worked out separately.
        EXPECT_EQ(ShownOnStory(tee, story), ShownOnStory(branch, story));
    }
    // Without a branch run the tee falls back to its home story, so both answers flip: shown on 0,
    // no longer on 2.
    RoutingElement::DisconnectConnectedPort(tee->GetPort(2));
    EXPECT_TRUE(ShownOnStory(tee, 0));
    EXPECT_FALSE(ShownOnStory(tee, 2));
}

// Tees stored while the branch angle was a field read with the method of their time: none stored, so the
// larger main run.
TEST(TeeHistoryTest, ATeeStoredBeforeItHadASizingMethodReadsWithTheLargerMainRun) {
    const struct {
        const char* name;
        // The number of steps of the tee's class history the file is written with; without a value
        // the present layout is written.
        QZ::Optional<UInt32> historyStep;
        TeeSizingMethod method;
    } cases[] = {
        {"with the branch angle only", 1u, TeeSizingMethod::LargerMainSegment},
        {"with the branch angle and the method", 2u, TeeSizingMethod::SmallerMainSegment},
        {"as of today", std::nullopt, TeeSizingMethod::SmallerMainSegment},
    };
    for (const auto& [name, historyStep, method] : cases) {
        SCOPED_TRACE(name);
        ODB::Database source;
        const ODB::Ref<MEPElem::DuctTee> tee = ODB::New<MEPElem::DuctTee>();
        // The tee holds the method that is not the fallback, so reading the larger main run can
        // only mean that the method was not stored.
        tee->SetSizingMethod(TeeSizingMethod::SmallerMainSegment);
        ASSERT_EQ(source.Add(tee), QZ::NoError);
        ODB::SaveOptions options;
        if (historyStep.has_value()) {
            // Only the Tee class is set back to the earlier step; no other class is listed.
            options.historySteps.push_back({&Tee::dynamicClass, *historyStep});
        }
        QZ::Bytes bytes;
        ASSERT_TRUE(source.SaveToBytes(bytes, options).IsOk());
        ODB::Database target;
        ASSERT_TRUE(target.LoadFromBytes(bytes).IsOk());
        // The id is kept through saving and loading, so the source tee's id finds its copy in the
        // other database.
        const ODB::ConstRef<Tee> loaded = ODB::DynamicCast<Tee>(target.GetIdSpace().Find(tee->GetId()));
        ASSERT_FALSE(loaded.IsNull());
        EXPECT_EQ(loaded->GetSizingMethod(), method);
    }
}

// A tee's section stored before it knew its role reads as a main section (the tee's update gives it its
// port's role); stored with the role, as of its owner-tee days or today, it keeps it.
TEST(TeeHistoryTest, ATeeSectionReadsItsRoleWhereItWasStored) {
    // Looks up which history step adds the field, so the cases stay right when steps are added
    // before it. The index found equals the number of steps before that one: if step 1 adds the
    // field, writing with 1 leaves it out and writing with 2 includes it.
    const auto stepOf = [](std::string_view field) {
        const auto& steps = MEPElem::AssociativeTeeCrossSectionData::dynamicClass.GetHistory().GetSteps();
        for (UInt32 step = 0; step < QZ::Count(steps); ++step) {
            // History steps are of several kinds; for any other kind this gives null and the step
            // is passed over.
            const auto* add = std::get_if<ODB::AddFieldOperation>(&steps[step]);
            if (add != nullptr && add->GetName() == field) {
                return step;
            }
        }
        // A lambda that returns a value cannot use ASSERT, so the failure is recorded and a number
        // is still returned, of the same type as the step for the return type to be deduced.
        ADD_FAILURE() << "no step adds " << field;
        return UInt32{0};
    };
    const struct {
        const char* name;
        QZ::Optional<UInt32> historyStep;
        bool branch;
    } cases[] = {
        {"with the owner tee only", stepOf("mIsBranchCrossSection"), false},
        {"with the owner tee and the role", stepOf("mIsBranchCrossSection") + 1, true},
        {"as of today", std::nullopt, true},
    };
    for (const auto& [name, historyStep, branch] : cases) {
        SCOPED_TRACE(name);
        ODB::Database source;
        const auto section = ODB::New<MEPElem::AssociativeTeeCrossSectionData>();
        // The role is stored as branch, the opposite of the fallback, so a main section after
        // loading shows that the field was absent.
        section->SetField(MEPElem::AssociativeTeeCrossSectionData::mIsBranchCrossSection, true);
        ASSERT_EQ(source.Add(section), QZ::NoError);
        ODB::SaveOptions options;
        if (historyStep.has_value()) {
            options.historySteps.push_back(
                {&MEPElem::AssociativeTeeCrossSectionData::dynamicClass, *historyStep});
        }
        QZ::Bytes bytes;
        ASSERT_TRUE(source.SaveToBytes(bytes, options).IsOk());
        ODB::Database target;
        ASSERT_TRUE(target.LoadFromBytes(bytes).IsOk());
        const auto loaded = ODB::DynamicCast<MEPElem::AssociativeTeeCrossSectionData>(
            target.GetIdSpace().Find(section->GetId()));
        ASSERT_FALSE(loaded.IsNull());
        EXPECT_EQ(loaded->IsBranchCrossSection(), branch);
    }
}

// A saved network opens with its tee following the same runs: the same sections, the branch's marked as
// such, and the tee in the same place.
TEST_F(TeeTest, ATeeOnItsRunsIsSavedAndReopenedAlike) {
    // The branch goes from {3, 0, 0} to {6, 3, 0}, 3 m along and 3 m across, which is the 45
    // degrees checked below as pi / 4. A slanted branch also shows that the angle is kept, since a
    // new tee starts at 90.
    const auto tee = Branching({6, 3, 0}, Rectangle(0.4, 0.2), Rectangle(0.3, 0.1));
    ASSERT_FALSE(tee.IsNull());
    // The process id keeps test processes running at the same time from writing to the same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tee-on-runs-" + std::to_string(getpid()));
    auto reopened = project.SaveAndReopen(file);
    // Removed before the first check on the result, so a failed reopening leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(reopened.IsOk()) << reopened.UnwrapErr().GetMessage();
    const ODB::Ref<EDB::Project> copyProject = reopened.Unwrap();
    const ODB::Ref<Tee> copy = ODB::DynamicCast<Tee>(copyProject->GetIdSpace()->Find(tee->GetId()));
    ASSERT_FALSE(copy.IsNull());
    EXPECT_TRUE(copy->AllPortsAreConnectedToRoutingElements());
    EXPECT_TRUE(Testing::VectorsNear(copy->GetPosition(), tee->GetPosition()));
    EXPECT_NEAR(copy->GetBranchAngle(), std::numbers::pi / 4, 1e-9);
    // Ports are compared by number, so the copy must also have its main ends and its branch in the
    // same order.
    for (UInt32 index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const auto section = MEPElem::AsAssociativeTeeCrossSectionDataRef(
            MEPElem::MEPPort::GetCrossSetionData(ODB::ConstRef<MEPElem::MEPPort>(copy->GetPort(index))));
        ASSERT_FALSE(section.IsNull());
        EXPECT_EQ(section->IsBranchCrossSection(), index == 2);
        EXPECT_NEAR(section->GetWidth(), tee->GetPort(index)->GetWidth(), SizeTolerance);
        EXPECT_NEAR(section->GetHeight(), tee->GetPort(index)->GetHeight(), SizeTolerance);
        EXPECT_TRUE(
            Testing::PosesNear(Testing::PoseOf(copy->GetPort(index)), Testing::PoseOf(tee->GetPort(index))));
    }
    copyProject->Close();
}

// A tee on no story has no story level: that is reported, and its level counts from 0.
TEST(TeeWithoutStoryTest, ALooseTeeOnNoStoryIsReportedAndStandsAtItsStoredPlace) {
    // The tee is created directly and added to no project, so it has no floor to ask for a level.
    const ODB::Ref<MEPElem::DuctTee> tee = ODB::New<MEPElem::DuctTee>();
    tee->SetPosition2D({1, 2});
    tee->SetRelativeLevel(0.5);
    // Set up after the position and level are stored, so it covers just the reads below.
    const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition, "floor != nullptr");
    // The height is the missing story's level, taken as 0, plus the relative level 0.5.
    EXPECT_EQ(tee->GetPosition(), (Vector{1, 2, 0.5}));
    EXPECT_EQ(tee->GetRelativeLevel(), 0.5);
}
