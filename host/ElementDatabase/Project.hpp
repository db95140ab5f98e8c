#pragma once

#include <filesystem>

#include "ElementDatabase/IElemDatabase.hpp"
#include "Foundation/ErrorStatus.hpp"
#include "Foundation/Result.hpp"
#include "ObjectDatabase/DynamicObject.hpp"

namespace ADB {
class AttributeSet;
}
namespace LM {
class LibrarySet;
}

namespace EDB {

class GeneralElem;

namespace Imp {
class ProjectDatabase;
}

/// An open project: its id space with all its objects, its floor structure and its element sets. Several
/// projects may be open at once, and the same id may stand for different objects in each.
///
/// Life cycle. Create and Open give an open project; it stays open, holding all its objects, until Close
/// (or the end of the program). Closing deletes the objects, the project object too, so references to them
/// test as null afterwards.
///
/// The project object is itself an object of the project, under a fixed id, so that other objects may link
/// to it and the links are saved with the project.
class Project : public ODB::DynamicObject, public IElemDatabase {
public:
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    /// Made by Create and by opening a file; a project object made otherwise is no open project.
    Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;
    ~Project() override;

    /// A new open project with an empty floor structure and one empty element set.
    static ODB::Ref<Project> Create();
    /// Opens a project file. Every element of it is told through AddedToDatabase (opened). Fails, leaving
    /// nothing open, when the file cannot be read or holds no project.
    static QZ::Result<ODB::Ref<Project>, QZ::ErrorStatus> Open(const std::filesystem::path& path);
    QZ::ErrorStatus Save(const std::filesystem::path& path) const;

    /// Deletes every object of the project and the project itself. Harmless on a closed project.
    void Close();
    bool IsOpen() const { return database != nullptr; }

    static ODB::RefList<Project> GetOpenProjects();
    /// The open project in which the object has its id; null when it has none in an open project.
    static ODB::Ref<Project> Find(const ODB::Object& object);

    /// Gives the object and everything it owns ids here, then calls AddedToDatabase on each element of
    /// them. Adding again is harmless. InvalidArgument for a null object or a closed project.
    QZ::ErrorCode Add(const ODB::Ref<ODB::Object>& object);

    ODB::IdSpace* GetIdSpace() override;
    ODB::Ref<FloorStructure> GetFloorStructure() override;
    ODB::RefList<XQES::ElemSet> GetElemSets() override;
    QZ::ErrorCode AddElem(const ODB::Ref<GeneralElem>& element, XQES::ElemSet* set,
                          const ODB::Id* id) override;

    /// The main element set, in which new elements go.
    ODB::Ref<XQES::ElemSet> GetMainElemSet();

    // The libraries and attributes that the project's elements use. A project without its own uses the
    // current ones (for libraries the default library set), and so does an element in no project.

    const LM::LibrarySet* GetLibrarySet() const { return librarySet; }
    void SetLibrarySet(const LM::LibrarySet* set) { librarySet = set; }

    static const ADB::AttributeSet* GetCurrentAttributeSet();
    static void SetCurrentAttributeSet(const ADB::AttributeSet* set);

    /// The sets of the element's project, or the current ones; null when neither is there.
    static const LM::LibrarySet* GetLibrarySetOf(const GeneralElem& element);
    static const ADB::AttributeSet* GetAttributeSetOf(const GeneralElem& element);

private:
    friend class Imp::ProjectDatabase;

    Imp::ProjectDatabase* database = nullptr;
    const LM::LibrarySet* librarySet = nullptr;
};

}  // namespace EDB
