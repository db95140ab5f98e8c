/*
 * Creates, opens, saves and closes projects, and finds the project that an object belongs to. A
 * list local to this code owns the database of each open project, while a Project holds just a raw
 * pointer to its own, which is null when the project is closed. Create and Open enter the database
 * in that list as soon as the project object is in place, and Close takes it out before destroying
 * it. Find works from that list by comparing id spaces, and the lookup of an element's libraries
 * builds on Find. The current attribute set is one pointer shared by all projects.
 */
#include "ElementDatabase/Project.hpp"

#include <algorithm>
#include <unordered_set>

#include "ElementDatabase/ElementAssociations.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/GeneralElem.hpp"
#include "ElementSets/ElemSet.hpp"
#include "Foundation/Report.hpp"
#include "ObjectDatabase/Database.hpp"
#include "PartRuntime/LibrarySet.hpp"

namespace EDB {

namespace Imp {

/// The objects of an open project. It tells the elements that the database takes in.
class ProjectDatabase : public ODB::Database {
protected:
    // False marks an element that was added rather than read from a file; Open passes true in its
    // own round of calls. Objects that are not elements are passed over.
    void ObjectAdded(ODB::Object& object) override {
        if (auto* element = dynamic_cast<GeneralElem*>(&object)) {
            element->AddedToDatabase(false);
        }
    }
};

}  // namespace Imp

namespace {

/// The project object's own id in its id space.
constexpr QZ::Guid ProjectObjectId("{E9A05C37-2B84-4D61-9F1A-6C3D8B52E047}");

/// The open projects. Closing one destroys its database; the rest are closed when the program ends.
QZ::Array<QZ::Owner<Imp::ProjectDatabase>>& GetOpenDatabases() {
    static QZ::Array<QZ::Owner<Imp::ProjectDatabase>> databases;
    return databases;
}

// Null when nothing has the fixed id in this space, or when the object that has it is not a
// Project.
ODB::Ref<Project> FindProjectObject(ODB::IdSpace& space) {
    return ODB::DynamicCast<Project>(space.Find(ProjectObjectId));
}

// Borrowed, not owned: whoever sets it must keep the set alive until another one, or null, is set.
const ADB::AttributeSet* currentAttributeSet = nullptr;

/// The open project of the element, else that of its topmost owner.
ODB::Ref<Project> FindProjectOfElement(const GeneralElem& element) {
    // An owned element may have no id of its own, and then Find gives null for it. Its topmost
    // owner is tried next, so a sub-element still gets the libraries of the project it is part of.
    if (ODB::Ref<Project> project = Project::Find(element)) {
        return project;
    }
    const ODB::ConstRef<GeneralElem> root = element.GetRootConstOwnerElem();
    return root ? Project::Find(*root) : ODB::Ref<Project>();
}

}  // namespace

ODB::DynamicClass Project::dynamicClass("EDB::Project",
                                        {QZ::Guid("{4D8B2F60-A17E-4C93-B5D8-0E6F3A91C72B}"),
                                         QZ::Constructor{&QZ::Construct<Project>}, ODB::ClassHistory()});

Project::Project() : ODB::DynamicObject(&dynamicClass) {}

Project::~Project() = default;

ODB::Ref<Project> Project::Create() {
    auto database = std::make_unique<Imp::ProjectDatabase>();
    ODB::Ref<Project> project = ODB::New<Project>();
    // The steps run in this order and stop at the first failure. The database is still held by the
    // local owner then, so returning destroys it and no half-made project gets into the list of
    // open ones.
    if (QZ::Failed(project.SetId(&database->GetIdSpace(), ProjectObjectId)) ||
        QZ::Failed(Imp::projectFloorStructure.Connect(project, ODB::New<FloorStructure>())) ||
        QZ::Failed(Imp::projectElemSets.Connect(project, ODB::New<XQES::ElemSet>())) ||
        QZ::Failed(database->Add(project))) {
        QZ::Assert(false, "a new project can be made");
        return {};
    }
    // The raw pointer has to be taken before the move below, which leaves the local owner empty.
    project->database = database.get();
    GetOpenDatabases().push_back(std::move(database));
    return project;
}

QZ::Result<ODB::Ref<Project>, QZ::ErrorStatus> Project::Open(const std::filesystem::path& path) {
    auto database = std::make_unique<Imp::ProjectDatabase>();
    if (QZ::ErrorStatus status = database->Open(path); !status.IsOk()) {
        return status;
    }
    const ODB::Ref<Project> project = FindProjectObject(database->GetIdSpace());
    // A file can be read without error and still have no Project under the fixed id. Returning
    // here drops the database before it is registered, so nothing stays open.
    if (project.IsNull()) {
        return QZ::ErrorStatus(QZ::ErrorCode::ReadFailed,
                               QZ::UniString("The file " + path.string() + " holds no project."));
    }
    // The database is set and registered before any element is told, so that an element can
    // already reach its open project through Find while it handles AddedToDatabase.
    project->database = database.get();
    GetOpenDatabases().push_back(std::move(database));

    // Objects without an id come along with those that own them; owners are told first.
    std::unordered_set<const ODB::Object*> told;
    // Keyed by the object's address, so an element that is met among the owned objects and again
    // in the id space is told once, at the first meeting.
    const auto tell = [&told](const ODB::Ref<ODB::Object>& object) {
        if (told.insert(object.Get()).second) {
            if (const ODB::Ref<GeneralElem> element = ODB::DynamicCast<GeneralElem>(object)) {
                element->AddedToDatabase(true);
            }
        }
    };
    for (const ODB::Ref<ODB::Object>& owned : ODB::Database::GetOwnedObjects(project)) {
        tell(owned);
    }
    for (const ODB::Ref<ODB::Object>& object : project->database->GetIdSpace().GetObjects()) {
        tell(object);
    }
    return project;
}

QZ::ErrorStatus Project::Save(const std::filesystem::path& path) const {
    if (database == nullptr) {
        return {QZ::ErrorCode::Error,
                QZ::UniString("The project is closed and cannot be saved as " + path.string() + ".")};
    }
    return database->Save(path);
}

void Project::Close() {
    if (database == nullptr) {
        return;
    }
    // Keeps this object's memory while its database deletes it.
    const ODB::Ref<Project> self(this);
    QZ::Array<QZ::Owner<Imp::ProjectDatabase>>& databases = GetOpenDatabases();
    // The search needs the pointer's value, so it comes before the pointer is cleared. Clearing it
    // before the destruction makes a nested Close return at once and IsOpen answer false while the
    // objects are being deleted.
    const auto found = std::ranges::find(databases, database, &QZ::Owner<Imp::ProjectDatabase>::get);
    database = nullptr;
    if (QZ::Assert(found != databases.end(), "found != databases.end ()", "an open project is registered")) {
        // The entry leaves the list before its objects are destroyed. Code that runs during the
        // deletion and calls Find or GetOpenProjects then walks a consistent list that no longer
        // has this project.
        QZ::Owner<Imp::ProjectDatabase> closing = std::move(*found);
        databases.erase(found);
        closing.reset();
    }
}

ODB::RefList<Project> Project::GetOpenProjects() {
    ODB::RefList<Project> projects;
    for (const QZ::Owner<Imp::ProjectDatabase>& database : GetOpenDatabases()) {
        if (ODB::Ref<Project> project = FindProjectObject(database->GetIdSpace())) {
            projects.push_back(std::move(project));
        }
    }
    return projects;
}

// Goes by the object's own id space, compared by address, and not by its owner. An owned object
// without an id therefore gives null even if its owner is in an open project.
ODB::Ref<Project> Project::Find(const ODB::Object& object) {
    const ODB::IdSpace* space = object.GetIdSpace();
    if (space == nullptr) {
        return {};
    }
    for (const QZ::Owner<Imp::ProjectDatabase>& database : GetOpenDatabases()) {
        if (&database->GetIdSpace() == space) {
            return FindProjectObject(database->GetIdSpace());
        }
    }
    return {};
}

QZ::ErrorCode Project::Add(const ODB::Ref<ODB::Object>& object) {
    if (!QZ::Precondition(database != nullptr, "IsOpen ()") ||
        !QZ::Precondition(!object.IsNull(), "object != nullptr")) {
        return QZ::ErrorCode::InvalidArgument;
    }
    return database->Add(object);
}

ODB::IdSpace* Project::GetIdSpace() {
    return database != nullptr ? &database->GetIdSpace() : nullptr;
}

ODB::Ref<FloorStructure> Project::GetFloorStructure() {
    return Imp::projectFloorStructure.GetRight(ODB::Ref<Project>(this));
}

ODB::RefList<XQES::ElemSet> Project::GetElemSets() {
    return Imp::projectElemSets.GetRights(ODB::Ref<Project>(this));
}

ODB::Ref<XQES::ElemSet> Project::GetMainElemSet() {
    // The main set is simply the first one connected; Create connects it before the project is
    // handed out.
    return Imp::projectElemSets.GetRightAt(ODB::Ref<Project>(this), 0);
}

QZ::ErrorCode Project::AddElem(const ODB::Ref<GeneralElem>& element, XQES::ElemSet* set, const ODB::Id* id) {
    // The checks run left to right. Comparing the result of Find with this object rejects a set
    // that is in another project and also one that is in none.
    if (!QZ::Precondition(database != nullptr, "IsOpen ()") ||
        !QZ::Precondition(!element.IsNull(), "element != nullptr") ||
        !QZ::Precondition(set == nullptr || Find(*set).Get() == this,
                          "set == nullptr || set is in the project")) {
        return QZ::ErrorCode::InvalidArgument;
    }
    ODB::IdSpace& space = database->GetIdSpace();
    // The wanted id is used just when the element is not in this space yet and nobody here has
    // that id. Otherwise it is ignored without an error. It has to be set before the element is
    // added below, where an element still without an id is given one.
    if (id != nullptr && !id->IsNull() && element->GetIdSpace() != &space && !space.Contains(*id)) {
        static_cast<void>(element.SetId(&space, *id));
    }
    if (set != nullptr) {
        // A set that refuses the element ends the call with its error code, before the element is
        // added to the database.
        if (const QZ::ErrorCode code = set->Add(element, false, false); QZ::Failed(code)) {
            return code;
        }
    }
    return database->Add(element);
}

const ADB::AttributeSet* Project::GetCurrentAttributeSet() {
    return currentAttributeSet;
}

void Project::SetCurrentAttributeSet(const ADB::AttributeSet* set) {
    currentAttributeSet = set;
}

const LM::LibrarySet* Project::GetLibrarySetOf(const GeneralElem& element) {
    const ODB::Ref<Project> project = FindProjectOfElement(element);
    return project && project->librarySet != nullptr ? project->librarySet : LM::GetDefaultLibrarySet();
}

// The element plays no part: the current set is the answer for every element.
const ADB::AttributeSet* Project::GetAttributeSetOf(const GeneralElem& /*element*/) {
    return currentAttributeSet;
}

}  // namespace EDB
