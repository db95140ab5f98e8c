#pragma once

#include "Foundation/ErrorCode.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace ODB {

/// The ids of one project's objects. Several id spaces may be open at once, and the same id may stand for
/// different objects in different spaces. An id space holds each object that has an id in it, until the
/// object is deleted or leaves. Look-up, adding and removing take constant time.
class IdSpace {
public:
    IdSpace();
    IdSpace(const IdSpace&) = delete;
    IdSpace& operator=(const IdSpace&) = delete;
    /// Lets go of every object; those that nothing else holds are abandoned.
    ~IdSpace();

    /// Every id space that exists now, in the order they were made.
    static QZ::Array<const IdSpace*> GetAll();

    bool Contains(const Id& id) const { return FindObject(id) != nullptr; }
    Ref<Object> Find(const Id& id) const { return FindObject(id); }
    Object* FindObject(const Id& id) const;
    UInt32 GetCount() const { return QZ::Count(objects); }

    /// Every object with an id here, in a stable order (that in which they came, with gaps filled from the
    /// end).
    RefList<Object> GetObjects() const;

    /// Gives the object that id here. BadParameter when another object has it; the object leaves its
    /// former id space. InvalidArgument for a null id, a deleted or a stack object.
    QZ::ErrorCode SetId(Object& object, const Id& id);
    /// A new random id here.
    QZ::ErrorCode GenerateId(Object& object);
    /// Moves the object, with its id, to another id space; BadParameter when the id is taken there.
    static QZ::ErrorCode MoveObject(Object& object, IdSpace& target);
    /// Takes the id away; the object is no longer held by the id space.
    static void RemoveId(Object& object);

    /// Exchanges the objects of two id spaces.
    void Swap(IdSpace& other);

    /// Takes the id away and returns the object whose hold the caller now has; for the database itself.
    static Object* Detach(Object& object);

private:
    /// The id is a copy: the object's own may be passed, and leaving its former space clears it.
    QZ::ErrorCode SetIdCopy(Object& object, Id id);
    void Insert(Object& object, const Id& id);
    void Erase(Object& object);
    void Grow();
    UInt32 FindSlot(const Id& id) const;

    QZ::Array<Object*> objects;
    QZ::Array<UInt32> table;  ///< Open addressing: positions in `objects` plus one, 0 for free.
};

}  // namespace ODB
