#pragma once

#include "ElementDatabase/Project.hpp"
#include "Foundation/Containers.hpp"
#include "PartRuntime/LibrarySet.hpp"

namespace Workbench {

/// A story of a new project: its number, level and height in metres.
struct StorySpec {
    Int16 number;
    double level;
    double height;
};

/// A new open project as the host's tools expect one: its stories, the stock library, and the preferences
/// root with its empty size tables. While it lives, its library set is the default set, so that elements
/// that are in no project yet find their parts; closing restores the former default.
class StockProject {
public:
    /// Stories 0, 1 and 2, 3 m high each, from level 0.
    static const QZ::Array<StorySpec>& DefaultStories();

    explicit StockProject(const QZ::Array<StorySpec>& stories = DefaultStories());
    StockProject(const StockProject&) = delete;
    StockProject& operator=(const StockProject&) = delete;
    ~StockProject();

    const ODB::Ref<EDB::Project>& GetProject() const { return project; }
    const LM::LibrarySet& GetLibrarySet() const { return *libraries; }
    /// The level of the story; 0 and reported for a number without a story.
    double GetStoryLevel(Int16 number) const;

    /// Saves the project and opens the file as a second project, which uses the same libraries; the caller
    /// closes it.
    QZ::Result<ODB::Ref<EDB::Project>, QZ::ErrorStatus> SaveAndReopen(
        const std::filesystem::path& path) const;

    /// Deletes the project's objects; harmless twice.
    void Close();

private:
    QZ::Ref<LM::LibrarySet> libraries;
    QZ::Ref<const LM::LibrarySet> formerDefault;
    ODB::Ref<EDB::Project> project;
};

}  // namespace Workbench
