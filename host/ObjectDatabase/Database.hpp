#pragma once

#include <filesystem>
#include <span>

#include "Foundation/Channel.hpp"
#include "Foundation/ErrorStatus.hpp"
#include "ObjectDatabase/IdSpace.hpp"

namespace ODB {

class DynamicClass;

/// How a project is written.
struct SaveOptions {
    /// Classes to write as of an earlier step of their history: the number of steps to apply, for readers
    /// of an earlier release and for making old data.
    QZ::Array<QZ::Pair<const DynamicClass*, UInt32>> historySteps;
};

/// The objects of one project and their id space.
///
/// The project holds every object that has an id in its id space; objects without an id that persistent
/// links of those reach are saved with them. Closing the project (destroying it) deletes its objects.
///
/// A project file is a format header, the length and checksum of its body, and the body: the classes by
/// GUID with the history step of each class of their chain, the objects with their ids and fields in the
/// binary form of the schema at that step, and the persistent links in order. Saving writes beside the
/// target and renames over it; opening loads whole or not at all.
class Database {
public:
    Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    virtual ~Database();

    IdSpace& GetIdSpace() { return idSpace; }
    const IdSpace& GetIdSpace() const { return idSpace; }

    /// Gives the object, and everything it owns, ids in this project (keeping ids that are free here), then
    /// calls ObjectAdded on each of them, owner before owned. Adding again is harmless.
    QZ::ErrorCode Add(const Ref<Object>& object);

    /// Everything the object owns, itself first, owner before owned; each object once.
    static RefList<Object> GetOwnedObjects(const Ref<Object>& object);

    QZ::ErrorStatus Save(const std::filesystem::path& path, const SaveOptions& options = {}) const;
    QZ::ErrorStatus SaveToBytes(QZ::Bytes& bytes, const SaveOptions& options = {}) const;

    /// Replaces the project's objects by those of the file. On any failure the project is as it was and the
    /// status says what is wrong with the file.
    QZ::ErrorStatus Open(const std::filesystem::path& path);
    QZ::ErrorStatus LoadFromBytes(std::span<const UInt8> bytes);

    /// Deletes every object of the project.
    void Clear();

protected:
    /// Called for each object that Add took in; the element layer tells its elements from here.
    virtual void ObjectAdded(Object& object);

private:
    IdSpace idSpace;
};

}  // namespace ODB
