/*
 * Checks the life of a project: creating, filling, saving, opening and closing it, and the lookups
 * that lead from an object back to its project. Adding one element carries along the parts that it
 * owns, and the counters in the test elements show how often each was told about it. Several tests
 * hold references across Close, since a reference turns null when its object is deleted. The
 * fixture supplies the path of the project file.
 */
#include <filesystem>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "PartRuntime/LibrarySet.hpp"
#include "Support/Host/ExpectedReports.hpp"
#include "Support/Host/ProjectFileTest.hpp"
#include "TestElements.hpp"

namespace {

using Testing::MakeSubElem;
using Testing::TestElem;
using Testing::TestSubElem;

constexpr double Infinity = std::numeric_limits<double>::infinity();

using ProjectTest = Testing::ProjectFileTest;

/// A run-like element on a story, with a part that owns a part of its own.
struct Graph {
    // Members are initialised in the order of their declaration, so main has to stand before sub,
    // and sub before part: each is the owner of the next.
    ODB::Ref<TestElem> main = ODB::New<TestElem>();
    ODB::Ref<TestSubElem> sub = MakeSubElem(main);
    ODB::Ref<TestSubElem> part = MakeSubElem(sub);
};

TEST_F(ProjectTest, ANewProjectIsOpenWithAStructureAndAnElementSet) {
    const ODB::Ref<EDB::Project> project = EDB::Project::Create();
    ASSERT_TRUE(project);

    EXPECT_TRUE(project->IsOpen());
    EXPECT_TRUE(EDB::Project::GetOpenProjects().Contains(project));
    ASSERT_TRUE(project->GetFloorStructure());
    EXPECT_EQ(project->GetFloorStructure()->GetFloorCount(), 0u);
    ASSERT_EQ(project->GetElemSets().size(), 1u);
    EXPECT_EQ(project->GetMainElemSet(), project->GetElemSets().front());
    // Find leads back from an object to the project that holds it.
    EXPECT_EQ(EDB::Project::Find(*project->GetMainElemSet()), project);
}

TEST_F(ProjectTest, AddingAGraphIdentifiesAllItOwnsAndAddingItAgainIsHarmless) {
    const ODB::Ref<EDB::Project> project = EDB::Project::Create();
    const ODB::Ref<EDB::Floor> story = project->GetFloorStructure()->AddFloor(1, 3.0, 3.0);
    const Graph graph;
    // The home is connected before the element joins, because TestElem takes over the number of
    // its home story when it is told that it was added.
    EDB::Floor::ConnectElementToHome(story, graph.main);

    ASSERT_EQ(project->GetMainElemSet()->Add(graph.main, true, false), QZ::NoError);

    const ODB::Id mainId = graph.main->GetId();
    const ODB::Id subId = graph.sub->GetId();
    const ODB::Id partId = graph.part->GetId();
    // The ids and the count are noted after the first Add, so that the second round can show that
    // no id was replaced and no new one handed out.
    const UInt32 count = project->GetIdSpace()->GetCount();
    for (const ODB::Ref<EDB::GeneralElem>& element :
         {ODB::Ref<EDB::GeneralElem>(graph.main), ODB::Ref<EDB::GeneralElem>(graph.sub),
          ODB::Ref<EDB::GeneralElem>(graph.part)}) {
        EXPECT_TRUE(element->HasId());
        EXPECT_EQ(element->GetDatabase(), project.Get());
    }
    // Just main was handed to Add. The parts were reached through their ownership, and each was
    // told exactly once.
    EXPECT_EQ(graph.main->timesAdded, 1);
    EXPECT_EQ(graph.sub->timesAdded, 1);
    EXPECT_EQ(graph.part->timesAdded, 1);
    // The flag tells an element that was read from a file from one that was newly added.
    EXPECT_FALSE(graph.main->opened);

    // The graph is added again in both ways, through the project and through the element set. Both
    // report success and change nothing.
    ASSERT_EQ(project->Add(graph.main), QZ::NoError);
    ASSERT_EQ(project->GetMainElemSet()->Add(graph.main, true, false), QZ::NoError);

    EXPECT_EQ(graph.main->GetId(), mainId);
    EXPECT_EQ(graph.sub->GetId(), subId);
    EXPECT_EQ(graph.part->GetId(), partId);
    EXPECT_EQ(project->GetIdSpace()->GetCount(), count);
    // The set lists main alone; its parts belong to the project but are not counted as elements of
    // the set.
    EXPECT_EQ(project->GetMainElemSet()->GetElemCount(), 1u);
    EXPECT_EQ(graph.main->GetFloorNumberInConnectedFloorStructure(), 1);
    EXPECT_EQ(graph.part->GetFloorNumberInConnectedFloorStructure(), 1);
}

TEST_F(ProjectTest, ProjectsOpenAtOnceKeepTheirOwnObjectsUnderTheSameIds) {
    const ODB::Ref<EDB::Project> first = EDB::Project::Create();
    const ODB::Ref<EDB::Project> second = EDB::Project::Create();
    const ODB::Ref<TestElem> inFirst = ODB::New<TestElem>();
    const ODB::Ref<TestElem> inSecond = ODB::New<TestElem>();

    ASSERT_EQ(first->AddElem(inFirst, first->GetMainElemSet().Get(), nullptr), QZ::NoError);
    const ODB::Id id = inFirst->GetId();
    // Passing an id asks for that very id, while nullptr above leaves the choice to the project.
    // The id is in use in the first project, which does not matter here because each project has
    // its own id space.
    ASSERT_EQ(second->AddElem(inSecond, second->GetMainElemSet().Get(), &id), QZ::NoError);

    EXPECT_EQ(inSecond->GetId(), id);
    EXPECT_EQ(EDB::Project::Find(*inFirst), first);
    EXPECT_EQ(EDB::Project::Find(*inSecond), second);
    EXPECT_EQ(first->GetIdSpace()->Find(id), inFirst);
    EXPECT_EQ(second->GetIdSpace()->Find(id), inSecond);
    EXPECT_TRUE(second->GetMainElemSet()->Contains(inSecond));
    EXPECT_EQ(inSecond->timesAdded, 1);

    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, "set is in the project");
    // The element set belongs to the other project, so the call is refused with an error code as
    // well as a report.
    EXPECT_EQ(first->AddElem(ODB::New<TestElem>(), second->GetMainElemSet().Get(), nullptr),
              QZ::ErrorCode::InvalidArgument);
}

TEST_F(ProjectTest, ClosingDeletesTheObjects) {
    const ODB::Ref<EDB::Project> project = EDB::Project::Create();
    const Graph graph;
    project->GetMainElemSet()->Add(graph.main, true, false);
    const ODB::Ref<EDB::FloorStructure> structure = project->GetFloorStructure();

    // The reference turns null at the first Close, so the second call goes through a plain
    // pointer.
    EDB::Project* closed = project.Get();
    closed->Close();
    closed->Close();

    EXPECT_TRUE(project.IsNull());
    EXPECT_TRUE(structure.IsNull());
    // References do not keep an object alive: those held by the test turn null with the project,
    // down to the part of a part.
    EXPECT_TRUE(graph.main.IsNull());
    EXPECT_TRUE(graph.part.IsNull());
    EXPECT_FALSE(EDB::Project::GetOpenProjects().Contains(project));
}

TEST_F(ProjectTest, AProjectSavedAndOpenedAgainHasItsStoriesAndElements) {
    const struct {
        Int16 number;
        double level;
        double height;
    } stories[] = {{-1, -3.0, 3.0}, {0, 0.0, 3.0}, {1, 3.0, 3.5}, {2, 6.5, Infinity}};
    {
        // The block ends the references to the first project, and Close removes its objects, so
        // everything checked further down was read from the file.
        const ODB::Ref<EDB::Project> project = EDB::Project::Create();
        for (const auto& [number, level, height] : stories) {
            // The highest story has an infinite height, so the file must keep infinity as well as
            // ordinary numbers.
            project->GetFloorStructure()->AddFloor(number, level, height);
        }
        const Graph graph;
        EDB::Floor::ConnectElementToHome(project->GetFloorStructure()->GetFloorRefFromNumber(1), graph.main);
        project->GetMainElemSet()->Add(graph.main, true, false);
        const QZ::ErrorStatus saved = project->Save(path);
        ASSERT_TRUE(saved.IsOk()) << saved.GetMessage().ToUtf8();
        project->Close();
    }

    const auto opened = EDB::Project::Open(path);
    ASSERT_TRUE(opened.IsOk()) << opened.UnwrapErr().GetMessage().ToUtf8();
    const ODB::Ref<EDB::Project> project = opened.Unwrap();
    const ODB::Ref<EDB::FloorStructure> structure = project->GetFloorStructure();
    ASSERT_TRUE(structure);
    ASSERT_EQ(structure->GetFloorCount(), std::size(stories));
    for (const auto& [number, level, height] : stories) {
        SCOPED_TRACE(number);
        const ODB::Ref<EDB::Floor> floor = structure->GetFloorRefFromNumber(number);
        ASSERT_TRUE(floor);
        EXPECT_EQ(floor->GetLevel(), level);
        EXPECT_EQ(floor->GetHeight(), height);
    }
    // Number 3 is the top of story 2, which is 6.5 + Infinity.
    EXPECT_EQ(structure->GetFloorLevel(3), Infinity);

    const ODB::RefList<EDB::GeneralElem> elements = project->GetMainElemSet()->GetElems();
    ASSERT_EQ(elements.size(), 1u);
    // The set hands out its elements as GeneralElem. The cast succeeds only if reading made the
    // object with its own class again.
    const ODB::Ref<TestElem> main = ODB::DynamicCast<TestElem>(elements.front());
    ASSERT_TRUE(main);
    EXPECT_EQ(main->GetHomeFloor(), structure->GetFloorRefFromNumber(1));
    // The object is a new one whose counter began at 0, so 1 means that opening told it once.
    EXPECT_EQ(main->timesAdded, 1);
    EXPECT_TRUE(main->opened);
    EXPECT_EQ(main->GetDatabase(), project.Get());

    const ODB::RefList<TestSubElem> subs = Testing::testSubElems.GetRights(ODB::Ref<EDB::GeneralElem>(main));
    ASSERT_EQ(subs.size(), 1u);
    // The part was saved without a home of its own. Its number 1 shows that the link to its owner
    // came back and leads to the right story.
    EXPECT_EQ(subs.front()->GetFloorNumberInConnectedFloorStructure(), 1);
    EXPECT_EQ(subs.front()->timesAdded, 1);
}

TEST_F(ProjectTest, AFileThatHoldsNoProjectOpensNothing) {
    std::ofstream(path) << "no project in here";
    const std::filesystem::path missing = path.parent_path() / "missing.project";
    // Noted before the attempts, so that the last check can show that a failed Open leaves no
    // project behind.
    const UInt32 open = QZ::Count(EDB::Project::GetOpenProjects());

    for (const std::filesystem::path& file : {path, missing}) {
        SCOPED_TRACE(file.string());
        const auto opened = EDB::Project::Open(file);
        ASSERT_TRUE(opened.IsErr());
        EXPECT_FALSE(opened.UnwrapErr().GetMessage().ToUtf8().empty());
    }
    EXPECT_EQ(QZ::Count(EDB::Project::GetOpenProjects()), open);
}

TEST_F(ProjectTest, LookUpsFallBackToTheDefaultLibrarySet) {
    const auto defaultSet = std::make_shared<const LM::LibrarySet>();
    const LM::LibrarySet ownSet;
    // The default is shared by the whole program. The former one is kept here and put back at the
    // end, so that other tests do not see this set.
    const QZ::Ref<const LM::LibrarySet> former = LM::SetDefaultLibrarySet(defaultSet);

    const ODB::Ref<EDB::Project> project = EDB::Project::Create();
    const Graph inProject;
    const Graph outside;
    project->GetMainElemSet()->Add(inProject.main, true, false);
    // This part is made after its owner was added, so that Add did not pass over it. The library
    // set must still be found for it, through its owner.
    const ODB::Ref<TestSubElem> newPart = MakeSubElem(inProject.main);

    // The elements in outside were added to no project, so the default is all that is left for
    // them, even after the project gets a set of its own.
    EXPECT_EQ(EDB::Project::GetLibrarySetOf(*outside.part), defaultSet.get());
    EXPECT_EQ(EDB::Project::GetLibrarySetOf(*inProject.main), defaultSet.get());
    project->SetLibrarySet(&ownSet);
    EXPECT_EQ(EDB::Project::GetLibrarySetOf(*outside.part), defaultSet.get());
    EXPECT_EQ(EDB::Project::GetLibrarySetOf(*inProject.part), &ownSet);
    EXPECT_EQ(EDB::Project::GetLibrarySetOf(*newPart), &ownSet);

    // The project was given a plain pointer to ownSet, so it is closed while that set still
    // exists.
    project->Close();
    LM::SetDefaultLibrarySet(former);
}

}  // namespace
