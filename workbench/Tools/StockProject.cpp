/*
 * Sets up a project in a fixed order: the libraries are filled and made the default set, then the
 * stories are added, then the preferences root. Teardown closes the project first and puts the
 * former default back last. Since each object restores the default it found, objects whose
 * lifetimes overlap must be destroyed in reverse order of creation.
 */
#include "Tools/StockProject.hpp"

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "Foundation/Report.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "PreferencesRoot.hpp"

namespace Workbench {

const QZ::Array<StorySpec>& StockProject::DefaultStories() {
    // Built once and kept for the whole run, so the returned reference stays valid. Each level is
    // the sum of the heights below it: 0, then 0 + 3 = 3, then 3 + 3 = 6.
    static const QZ::Array<StorySpec> stories{{0, 0.0, 3.0}, {1, 3.0, 3.0}, {2, 6.0, 3.0}};
    return stories;
}

StockProject::StockProject(const QZ::Array<StorySpec>& stories)
    : libraries(std::make_shared<LM::LibrarySet>()), project(EDB::Project::Create()) {
    AddStockLibrary(*libraries);
    formerDefault = LM::SetDefaultLibrarySet(libraries);
    project->SetLibrarySet(libraries.get());
    const ODB::Ref<EDB::FloorStructure> floors = project->GetFloorStructure();
    for (const StorySpec& story : stories) {
        QZ::Assert(!floors->AddFloor(story.number, story.level, story.height).IsNull(),
                   "floors->AddFloor (story.number, story.level, story.height) != nullptr");
    }
    QZ::Assert(!MEPPreferences::PreferencesRoot::CreatePreferencesRoot(project).IsNull(),
               "PreferencesRoot::CreatePreferencesRoot (project) != nullptr");
}

StockProject::~StockProject() {
    Close();
    LM::SetDefaultLibrarySet(formerDefault);
}

double StockProject::GetStoryLevel(Int16 number) const {
    return project->GetFloorStructure()->GetFloorLevel(number);
}

QZ::Result<ODB::Ref<EDB::Project>, QZ::ErrorStatus> StockProject::SaveAndReopen(
    const std::filesystem::path& path) const {
    // Stopping here keeps an older file at the same path from being opened as if it were this
    // save.
    if (QZ::ErrorStatus saved = project->Save(path); !saved.IsOk()) {
        return saved;
    }
    auto reopened = EDB::Project::Open(path);
    if (reopened.IsOk()) {
        // The second project gets a plain pointer to this object's libraries, so close it while
        // this object still lives.
        reopened.Unwrap()->SetLibrarySet(libraries.get());
    }
    return reopened;
}

void StockProject::Close() {
    if (!project.IsNull()) {
        project->Close();
    }
}

}  // namespace Workbench
