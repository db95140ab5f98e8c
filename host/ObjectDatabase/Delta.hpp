#pragma once

#include "Foundation/ErrorStatus.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/IdSpace.hpp"

namespace ODB {

/// Which links of a set of objects a delta records.
enum class DeltaLinks : Int32 {
    None = 0,
    Inner = 1,             ///< Links between two objects of the set.
    Outgoing = 2,          ///< Links from an object of the set, as left end, to an object outside it.
    InnerAndOutgoing = 3,  ///< Both.
};

/// A value snapshot of objects and their links, by id, that can be merged into an id space: the objects'
/// field values as they were when the delta was made, objects to delete and links to make. Later changes of
/// the originals do not reach the delta, and merging leaves the delta as it was.
class Delta {
public:
    explicit Delta(QZ::UniString name = {});
    Delta(const Delta&) = delete;
    Delta& operator=(const Delta&) = delete;
    ~Delta();

    const QZ::UniString& GetName() const { return name; }
    bool IsEmpty() const { return objects.empty() && deleted.empty() && links.empty(); }

    /// The object of that id is deleted by the merge, with what it owns, unless the delta holds an object of
    /// that id: then it is replaced in place. InvalidArgument for an object without an id.
    QZ::ErrorCode AddDeletedObject(const ConstRef<Object>& object);
    /// A link that the merge makes. BadParameter for an unknown association, InvalidArgument for a null id.
    QZ::ErrorCode AddNewLink(const Id& associationId, const Id& left, const Id& right);

    /// The recorded values; for the database and for tests.
    struct Snapshot {
        Id id;
        Ref<Object> values;  ///< A copy of the fields, with references in them cleared.
        QZ::Array<QZ::Pair<UInt32, Id>> references;  ///< Field place and the id of the referenced object.
    };
    /// One link of the snapshot: the association and the ids at its two ends.
    struct LinkRecord {
        const Association* association;
        Id left;
        Id right;
    };
    const QZ::Array<Snapshot>& GetObjects() const { return objects; }
    const QZ::Array<Id>& GetDeletedIds() const { return deleted; }
    const QZ::Array<LinkRecord>& GetLinks() const { return links; }

private:
    friend QZ::ErrorCode CreateDelta(Delta&, const ConstRefList<Object>&, DeltaLinks);

    QZ::UniString name;
    QZ::Array<Snapshot> objects;
    QZ::Array<Id> deleted;
    QZ::Array<LinkRecord> links;
};

/// Records the values of the objects and the chosen persistent, non-derived links (each left object's in
/// list order). Every object must have an id, and so must the outside ends of recorded links; otherwise, or
/// when an object cannot be copied, the delta stays as it was and the result is InvalidArgument or
/// BadParameter.
QZ::ErrorCode CreateDelta(Delta& delta, const ConstRefList<Object>& objects,
                          DeltaLinks links = DeltaLinks::InnerAndOutgoing);

/// Merges the delta into an id space, all or nothing:
/// - an object of the delta whose id the space holds is replaced in place: it takes the recorded values and
///   keeps its links to objects outside the delta, so links to it survive; its links to other objects of the
///   delta are made again from the delta;
/// - the other objects of the delta are made anew, under their ids;
/// - deleted objects are deleted with what they own, except those replaced in place;
/// - the recorded links are made; a link that exists already is kept, one that an occupied end stands in
///   the way of replaces the link there.
/// References in fields follow the ids; one to an id that neither the delta nor the space holds is cleared.
/// Nothing changes when an object of the delta is of another class than the object of its id, or when a
/// link names an id that neither the delta nor the space (after the deletions) holds or objects that its
/// association does not accept.
QZ::ErrorStatus MergeDelta(const Delta& delta, IdSpace& target);

}  // namespace ODB
