#include <numbers>

#include <gtest/gtest.h>

#include "DuctBend/DuctBendDefault.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "ModelElements/ElemVisibilityExtension.hpp"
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

constexpr double SizeTolerance = 1e-9;

class TeeTest : public Testing::TeeOnRuns {
protected:
    /// A stock duct tee on story 0 that no run reaches.
    ODB::Ref<Tee> LooseTee() {
        const MEPElem::TeeConstructionParameters parameters({1, 2, 0}, {1, 0, 0}, {0, 1, 0},
                                                            std::numbers::pi / 2);
        return MEPElem::DuctTee::Create(parameters, teeSettings, project.GetProject()->GetMainElemSet(),
                                        project.GetProject()->GetFloorStructure(), ODB::NullId);
    }

    bool ShownOnStory(const ODB::ConstRef<EDB::GeneralElem>& element, Int16 story) const {
        const auto* extension = XQElem::Extensions::IElemVisibilityExtension::Find(element->GetClassInfo());
        const double level = project.GetStoryLevel(story);
        const ODB::Ref<EDB::FloorStructure> stories = project.GetProject()->GetFloorStructure();
        return extension->IsShownOnStory({level + 3.0, level, story}, element, nullptr,
                                         [stories] { return ODB::ConstRef<EDB::FloorStructure>(stories); });
    }
};

}  // namespace

TEST_F(TeeTest, ATeeTakesItsSizingMethodFromItsSettingsAndReportsSettingsOfAnotherClass) {
    teeSettings.SetSizingMethod(TeeSizingMethod::SmallerMainSegment);
    const auto tee = LooseTee();
    ASSERT_FALSE(tee.IsNull());
    EXPECT_EQ(tee->GetSizingMethod(), TeeSizingMethod::SmallerMainSegment);

    MEPElem::DuctBendDefault bendSettings;
    const Testing::ExpectedReports ownClass(QZ::Report::Kind::Precondition,
                                            "(DuctTeeDefault::GetClassInfoStatic ())");
    const Testing::ExpectedReports teeClass(QZ::Report::Kind::Precondition,
                                            "(TeeDefault::GetClassInfoStatic ())");
    EXPECT_EQ(tee->FillWithDefaults(bendSettings, *bendSettings.GetFullFieldMask()), 0);
    EXPECT_EQ(tee->GetSizingMethod(), TeeSizingMethod::SmallerMainSegment);
}

// Made to fit a port at its branch, the tee only grows its main axis, never shrinks it; a main end takes the
// partner's section on both main ends.
TEST_F(TeeTest, FittingAPortGrowsTheMainAxisWhereTheBranchWouldNotFit) {
    const auto tee = LooseTee();
    const auto partnerTee = LooseTee();
    ASSERT_FALSE(tee.IsNull() || partnerTee.IsNull());
    const ODB::Ref<MEPElem::MEPPort> partner = partnerTee->GetPort(0);
    partner->SetShape(ConnectorShape::Circular);

    const struct {
        const char* name;
        double diameter;
        double length;
        double height;
    } cases[] = {{"250 mm on a 200 x 150 tee", 0.25, 0.25, 0.25}, {"150 mm fits", 0.15, 0.2, 0.15}};
    for (const auto& [name, diameter, length, height] : cases) {
        SCOPED_TRACE(name);
        tee->SetLength(0.2);
        tee->SetHeight(0.15);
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
    runs.clear();
    const auto second = Branching({3, 3, 0}, Rectangle(0.4, 0.2), Rectangle(0.2, 0.2));
    ASSERT_FALSE(first.IsNull() || second.IsNull());
    EXPECT_TRUE(first->IsEqualForRouteUpdater(second));

    const double offset = second->GetBranchOffset();
    second->SetBranchOffset(offset + 5e-6);
    EXPECT_TRUE(first->IsEqualForRouteUpdater(second));
    second->SetBranchOffset(offset + 2e-5);
    EXPECT_FALSE(first->IsEqualForRouteUpdater(second));
    second->SetBranchOffset(offset);

    second->SetSizingMethod(TeeSizingMethod::SmallerMainSegment);
    EXPECT_FALSE(first->IsEqualForRouteUpdater(second));
    second->SetSizingMethod(TeeSizingMethod::LargerMainSegment);

    runs.back()->SetAutoOnStoryVisibility(false);
    EXPECT_FALSE(first->IsEqualForRouteUpdater(second));
}

TEST_F(TeeTest, ObjectsOfAnotherClassAreReportedAndNeverEqual) {
    const auto tee = Branching({3, 3, 0}, Rectangle(0.4, 0.2), Rectangle(0.2, 0.2));
    ASSERT_FALSE(tee.IsNull());
    const ODB::ConstRef<MEPElem::RigidSegment> straight =
        MEPElem::RoutingSegment::GetRigidSegmentGenerator(RoutingElement::GetFirstSegment(runs[0]));
    {
        const Testing::ExpectedReports reported(QZ::Report::Kind::Assertion, "IsTee");
        EXPECT_FALSE(tee->IsEqualForRouteUpdater(straight));
    }
    {
        const auto teeSection = MEPElem::MEPPort::GetCrossSetionData(tee->GetPort(0));
        const auto plain = MEPElem::MEPPort::GetCrossSetionData(straight->GetPort(0));
        const Testing::ExpectedReports reported(QZ::Report::Kind::Assertion,
                                                "IsAssociativeTeeCrossSectionData");
        EXPECT_FALSE(teeSection->IsEqualForRouteUpdater(plain));
    }
    {
        const Testing::ExpectedReports reported(QZ::Report::Kind::Precondition, "IsTee");
        const MEPElem::TeeGeometryCalculator calculator(straight);
        EXPECT_EQ(calculator.GetWidth(), 0.0);
        EXPECT_EQ(calculator.GetLength(), 0.0);
    }
}

// A tee without its third port is no whole tee: its own steps leave it as it is.
TEST_F(TeeTest, ATeeWithFewerThanThreePortsIsLeftAlone) {
    const auto tee = LooseTee();
    ASSERT_FALSE(tee.IsNull());
    const ODB::Ref<MEPElem::MEPPort> branch = tee->GetPort(2);
    tee->DisconnectPort(branch);
    ASSERT_EQ(tee->GetPortCount(), 2u);
    const double length = tee->GetLength();
    Tee::UpdateAssociativePorts(tee);
    tee->AdjustPortToPort(tee->GetPort(0), branch, false);
    EXPECT_FALSE(tee->AllPortsAreConnectedToRoutingElements());
    EXPECT_EQ(tee->GetBranchWidth(), 0.0);
    EXPECT_EQ(tee->GetRelativeZoomOrigin(), (Vector{0, 0, 0}));
    EXPECT_EQ(tee->GetLength(), length);
}

// The tee is drawn on the stories on which its branch run is drawn; on its own, on its home story.
TEST_F(TeeTest, ATeeIsShownOnTheStoriesOfItsBranchRun) {
    const auto tee = Branching({3, 3, 0}, Rectangle(0.4, 0.2), Rectangle(0.2, 0.2));
    ASSERT_FALSE(tee.IsNull());
    const ODB::Ref<RoutingElement> branch = runs.back();
    branch->SetOnStoryVisibility(XQElem::OnStoryVisibility(false, false, true, 0, 0));
    for (const Int16 story : {0, 1, 2}) {
        SCOPED_TRACE(story);
        EXPECT_EQ(ShownOnStory(tee, story), story > 0);
        EXPECT_EQ(ShownOnStory(tee, story), ShownOnStory(branch, story));
    }
    RoutingElement::DisconnectConnectedPort(tee->GetPort(2));
    EXPECT_TRUE(ShownOnStory(tee, 0));
    EXPECT_FALSE(ShownOnStory(tee, 2));
}
