/*
 * Saves a pipe with all its attached data to a project file, closes the project, opens the file
 * again and compares what comes back. The first block builds the pipe, links it to a floor, gives
 * it a part, story visibility and add-on data, and adds it to the project. Only the id and the
 * path carry over to the second half, where the pipe is found by that id. Each value checked there
 * differs from the pipe's starting state or was set explicitly, so a field lost on the way shows
 * up.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ModelElements/AddOnData.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/OnStoryVisibilityObject.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "Support/Host/ProjectFileTest.hpp"
#include "TestModelElements.hpp"
#include "ToolSettings/SymbDefault.hpp"

namespace {

using Testing::NumberOf;
using Testing::TestPipe;

using ModelElementPersistenceTest = Testing::ProjectFileTest;

TEST_F(ModelElementPersistenceTest, AnElementReopensWithItsSymbolReferenceAndStoryVisibility) {
    const QZ::UnID creator(QZ::Guid("{7A2C4E6F-8B1D-4935-A7C0-E2F4B6D8A13C}"));
    const QZ::Guid addOn("{1C3E5A7B-9D2F-4B46-8E0A-C5D7F9B1E346}");
    ODB::Id pipeId;
    {
        const ODB::Ref<EDB::Project> project = EDB::Project::Create();
        const ODB::Ref<EDB::Floor> floor = project->GetFloorStructure()->AddFloor(1, 3.0, 3.0);

        XQElem::SymbDefault symbolSettings;
        symbolSettings.SetLevel(0.25);
        symbolSettings.SetAngle(0.5);
        const ODB::Ref<TestPipe> pipe = TestPipe::Create(symbolSettings);
        EDB::Floor::ConnectElementToHome(floor, pipe);
        pipe->SetLength(2.5);
        XQElem::LibPartConnections::SetLibPartId(pipe, Testing::TestPipePart().GetId(),
                                                 &Testing::TestLibrary());
        XQElem::LibPartConnections::SetParameters(pipe, Testing::TestPipePart().GetDefaultParameters(),
                                                  nullptr);
        XQElem::LibPartConnections::SetCreatorToolUnID(pipe, creator);
        // Brings the pipe's length of 2.5 into the stored "length", which would otherwise be saved
        // with the part's default of 1.
        XQElem::LibPartConnections::RecalculateCurrentKPSParamList(pipe);
        // The arguments are in a different order from the OnStoryVisibility constructor: all below
        // false, all above true, 0 below, 2 above, home story true. The expected value further
        // down is therefore (true, false, true, 0, 2).
        XQElem::OnStoryVisibilityObject::AddCoreDataToModelElement(pipe, false, true, 0, 2, true, false);
        XQElem::AddOnData::Set(pipe, addOn, "kept");
        TestPipe::GetMainSymb(pipe)->SetPosition(Geometry::Point2<double>{1.0, 2.0});

        ASSERT_EQ(project->Add(pipe), QZ::NoError);
        // The id is read after the pipe has joined the project, since it is the key for finding
        // the pipe in the reopened project's id space.
        pipeId = pipe->GetId();
        ASSERT_TRUE(project->Save(path).IsOk());
        // Closed before the file is opened again, so the second half works on what was written and
        // not on the objects built here.
        project->Close();
    }

    const auto opened = EDB::Project::Open(path);
    ASSERT_TRUE(opened.IsOk()) << opened.UnwrapErr().GetMessage();
    const ODB::Ref<TestPipe> pipe = ODB::DynamicCast<TestPipe>(opened.Unwrap()->GetIdSpace()->Find(pipeId));
    ASSERT_FALSE(pipe.IsNull());
    EXPECT_EQ(pipe->GetLength(), 2.5);

    const ODB::Ref<XQElem::LibPartReference> reference = TestPipe::GetLibPartReference(pipe);
    ASSERT_FALSE(reference.IsNull());
    EXPECT_EQ(reference->GetLibPartId(), Testing::TestPipePart().GetId());
    EXPECT_EQ(reference->GetLibraryName(), QZ::UniString("Test Library"));
    EXPECT_EQ(reference->GetCreatorToolUnID(), creator);
    EXPECT_EQ(NumberOf(reference->GetParameters(), "length"), 2.5);
    // Equal counts show that the whole list came back, not only the "length" checked above.
    EXPECT_EQ(reference->GetParameters().GetVarNumber(),
              Testing::TestPipePart().GetDefaultParameters().GetVarNumber());

    const ODB::Ref<XQElem::Symb> symbol = TestPipe::GetMainSymb(pipe);
    ASSERT_FALSE(symbol.IsNull());
    // The link between pipe and symbol has to work in both directions after loading: the pipe
    // finds its symbol, and the symbol names the pipe as its owner.
    EXPECT_EQ(symbol->GetOwnerElem(), pipe);
    EXPECT_EQ(symbol->GetPosition(), (Geometry::Point2<double>{1.0, 2.0}));
    EXPECT_EQ(symbol->GetRelativeLevel(), 0.25);
    EXPECT_EQ(symbol->GetAngle(), 0.5);
    EXPECT_FALSE(XQElem::KPSObject::GetLibPartReference(symbol).IsNull());

    EXPECT_TRUE(XQElem::OnStoryVisibilityObject::HasCoreDataForModelElement(pipe, false));
    EXPECT_EQ(XQElem::OnStoryVisibilityObject::GetOnStoryVisibility(pipe, false),
              XQElem::OnStoryVisibility(true, false, true, 0, 2));
    EXPECT_EQ(XQElem::AddOnData::Get(pipe, addOn), QZ::UniString("kept"));
}

}  // namespace
