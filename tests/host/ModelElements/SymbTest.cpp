/*
 * Creates symbols as sub-elements of a pipe and checks what they take from their settings, when
 * creation fails, and how a transformation moves them. The fixture fills the settings, puts the
 * owner on a floor at level 2 and adds it to a project; Create then makes a symbol at (4, 5) under
 * a given role. The role has to link the symbol to the owner: if that link or the part's
 * parameters are refused, the result is null and the owner stays without a symbol.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "Geometry/Matrix33.hpp"
#include "Geometry/TRANMAT.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/SymbConstructionParameters.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "TestModelElements.hpp"
#include "ToolSettings/SymbDefault.hpp"

namespace {

using Testing::TestPipe;

class SymbTest : public testing::Test {
protected:
    void SetUp() override {
        settings.SetLibPartId(Testing::TestPipePart().GetId());
        // These fit the part set just above. Parameters that do not fit make the creation fail, as
        // a later test shows by replacing them.
        settings.SetParameters(Testing::TestPipePart().GetDefaultParameters());
        settings.SetCreatorToolUnID(creator);
        settings.SetLevel(0.75);
        settings.SetPen(7);
        // The floor's level of 2 is what separates a symbol's absolute level from its relative one
        // in the checks below.
        floor = project->GetFloorStructure()->AddFloor(0, 2.0, 3.0);
        EDB::Floor::ConnectElementToHome(floor, owner);
        // The owner joins the project before any symbol exists, so a symbol that gets an id can
        // only have been added during its own creation.
        ASSERT_EQ(project->Add(owner), QZ::NoError);
    }
    void TearDown() override { project->Close(); }

    ODB::Ref<XQElem::Symb> Create(const XQElem::SubElementRole& role, bool forFeedback = false) const {
        return XQElem::Symb::CreateSubElement(
            owner, role, XQElem::SymbConstructionParameters({4.0, 5.0}, QZ::NULLUnID, forFeedback), settings,
            ODB::NullId);
    }

    const Testing::TestLibraryScope library;
    const QZ::UnID creator{QZ::Guid("{2D4F6A8C-0E1B-4357-9C2E-A4B6D8F0C135}")};
    XQElem::SymbDefault settings;
    // The project is created with the fixture's members, before SetUp runs, and is closed again in
    // TearDown.
    const ODB::Ref<EDB::Project> project = EDB::Project::Create();
    ODB::Ref<EDB::Floor> floor;
    const ODB::Ref<TestPipe> owner = ODB::New<TestPipe>();
};

TEST_F(SymbTest, ANewSymbolJoinsItsOwnerAndTakesItsSettings) {
    const ODB::Ref<XQElem::Symb> symbol = Create(Testing::MainSymbRole());
    ASSERT_FALSE(symbol.IsNull());

    EXPECT_EQ(TestPipe::GetMainSymb(owner), symbol);
    EXPECT_EQ(symbol->GetOwnerElem(), owner);
    EXPECT_TRUE(symbol->IsSubElem());
    EXPECT_EQ(symbol->GetHierarchicalMainElem(), owner);
    EXPECT_EQ(symbol->GetPosition(), (Geometry::Point2<double>{4.0, 5.0}));
    EXPECT_EQ(symbol->GetRelativeLevel(), 0.75);
    // The settings' level of 0.75 counts from the home story at 2.0, so the absolute level is
    // 2.75.
    EXPECT_EQ(symbol->GetLevel(), 2.75) << "above its owner's home story";
    EXPECT_EQ(symbol->GetMainPen(), 7);
    EXPECT_EQ(XQElem::LibPartConnections::GetLibPartId(symbol), Testing::TestPipePart().GetId());
    EXPECT_EQ(XQElem::LibPartConnections::GetParameters(symbol),
              Testing::TestPipePart().GetDefaultParameters());
    EXPECT_EQ(XQElem::KPSObject::GetLibPartReference(symbol)->GetCreatorToolUnID(), creator);
    EXPECT_TRUE(symbol->HasId()) << "the owner's project took it in";

    // SetLevel takes an absolute level: 4.0 less the story's 2.0 leaves 2.0 as the relative level.
    symbol->SetLevel(4.0);
    EXPECT_EQ(symbol->GetRelativeLevel(), 2.0);
}

TEST_F(SymbTest, ASymbolThatNoRoleLinksLeavesNothingBehind) {
    // The count already includes what the fixture added, so it is compared with itself and not
    // with a fixed number. A symbol left in the project after the failed link would raise it.
    const UInt32 objectsBefore = project->GetIdSpace()->GetCount();
    EXPECT_TRUE(Create(Testing::RefusingRole()).IsNull());
    EXPECT_EQ(project->GetIdSpace()->GetCount(), objectsBefore);
    EXPECT_TRUE(TestPipe::GetMainSymb(owner).IsNull());
}

TEST_F(SymbTest, ASymbolForFeedbackStaysOutOfTheProject) {
    // The flag keeps the symbol out of the project and nothing else: it is still created and
    // returned, only without an id.
    const ODB::Ref<XQElem::Symb> symbol = Create(Testing::MainSymbRole(), true);
    ASSERT_FALSE(symbol.IsNull());
    EXPECT_FALSE(symbol->HasId());
}

TEST_F(SymbTest, SettingsWhosePartRefusesTheirParametersMakeNoSymbol) {
    // The settings still name the test part, but this list has only "width" and neither "length"
    // nor "doubled", so the part refuses it.
    KPS::Parameters foreign;
    foreign.AddNumber("width", 1.0);
    settings.SetParameters(foreign);
    EXPECT_TRUE(Create(Testing::MainSymbRole()).IsNull());
    EXPECT_TRUE(TestPipe::GetMainSymb(owner).IsNull());
}

TEST_F(SymbTest, AMirroringTransformationTurnsAndReflectsTheSymbol) {
    const ODB::Ref<XQElem::Symb> symbol = Create(Testing::MainSymbRole());
    symbol->SetAngle(0.5);
    // x -> -x, and a lift by 1.
    const Geometry::Matrix34 mirror(Geometry::Matrix33::RowVectorsMatrix({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}),
                                    {0, 0, 1});
    // The mirror acts about the y axis, so x goes from 4 to -4 and y stays 5. The lift adds 1 to
    // the relative level: 0.75 + 1 = 1.75.
    symbol->Transform(TRANMAT::FromMatrix(mirror), nullptr, nullptr);

    EXPECT_TRUE(symbol->GetReflected());
    EXPECT_EQ(symbol->GetPosition(), (Geometry::Point2<double>{-4.0, 5.0}));
    // The angle's direction mirrors to π - 0.5; the reflected part is then turned by π more.
    EXPECT_NEAR(symbol->GetAngle(), 2 * std::numbers::pi - 0.5, 1e-12);
    EXPECT_EQ(symbol->GetRelativeLevel(), 1.75);

    // A default TRANMAT is the identity. It must not lift the symbol again or set the level anew.
    symbol->Transform(TRANMAT(), nullptr, nullptr);
    EXPECT_EQ(symbol->GetRelativeLevel(), 1.75) << "the identity changes nothing";
}

}  // namespace
