/*
 * Turns the contents of a database into one checksummed run of bytes and back, with thin wrappers
 * for files on disk. The writer gives objects and classes a place, their index in a table, and the
 * later tables refer to them by it. The reader takes the four frames in the order in which they
 * were written, since objects need the classes, and fields and links need the objects. A load
 * fills an id space of its own, which is swapped in once everything has been read, so a failed
 * load leaves the present contents alone.
 */
#include <cstring>
#include <fstream>
#include <system_error>
#include <unordered_map>

#include <zlib.h>

#include "Foundation/FileWriting.hpp"
#include "ObjectDatabase/Database.hpp"
#include "ObjectDatabase/DynamicAccess.hpp"
#include "ObjectDatabase/Links.hpp"
#include "ObjectDatabase/ReferenceTable.hpp"

namespace ODB {

namespace {

using Imp::HistoryField;
using Imp::Link;
using Imp::LinkSlot;
using Imp::NoObject;
using Imp::ObjectAccess;

// A project file: Magic, the format, two reserved bytes, the body's length (UInt64) and CRC-32 (UInt32),
// then the body. The body is four frames: classes, objects, fields, links.
constexpr std::array<char, 8> Magic = {'O', 'D', 'B', 'P', 'R', 'O', 'J', '\x1A'};
// CheckHeader refuses a file with a higher number than this.
constexpr UInt16 FormatVersion = 1;
// 8 + 2 + 2 + 8 + 4 = 24 bytes. The checksum is the last field, so it covers the first 20 bytes
// and the body.
constexpr std::size_t HeaderSize = Magic.size() + 2 + 2 + 8 + 4;

// The least bytes that one entry of a table takes, which bounds every stored count by the data left.
constexpr std::size_t ClassEntryBytes = 16 + 1;
// The GUID of a class and its history step.
constexpr std::size_t ChainEntryBytes = 16 + 4;
// The place of the object's class and its id.
constexpr std::size_t ObjectEntryBytes = 4 + 16;
// The association's id and the number of its links.
constexpr std::size_t AssociationEntryBytes = 16 + 4;
// The places of the left and the right object.
constexpr std::size_t LinkEntryBytes = 4 + 4;
// The length is stored in a single byte, so this must not exceed 255. The writer stops climbing at
// it and the reader refuses more.
constexpr UInt32 MaxChainLength = 64;

/// A class of the file with the history step of each class of its chain, root first.
struct StoredClass {
    // Looked up by GUID when reading; ReadClasses refuses the file when the lookup finds nothing.
    const QZ::ClassInfo* info = nullptr;
    // The step tells which fields of that class are in the file, so writer and reader must apply
    // the same one.
    QZ::Array<QZ::Pair<const QZ::ClassInfo*, UInt32>> chain;
};

// Climbs from the class to its bases and puts each in front of the last: for C derived from B
// derived from A it gives A, B, C. Null gives an empty chain.
QZ::Array<const QZ::ClassInfo*> ChainOf(const QZ::ClassInfo* info) {
    QZ::Array<const QZ::ClassInfo*> chain;
    for (; info != nullptr && chain.size() < MaxChainLength; info = info->GetBase()) {
        chain.insert(chain.begin(), info);
    }
    return chain;
}

// The number of history steps whose outcome is written for one class. A class that is not dynamic
// has none; without a request the whole history counts. A request is capped: with 5 steps known,
// asking for 3 gives 3 and asking for 9 gives 5.
UInt32 StepsToWrite(const QZ::ClassInfo* info, const SaveOptions& options) {
    const auto* dynamicClass = dynamic_cast<const DynamicClass*>(info);
    if (dynamicClass == nullptr) {
        return 0;
    }
    for (const auto& [requested, steps] : options.historySteps) {
        if (requested == dynamicClass) {
            return std::min(steps, dynamicClass->GetHistoryStepCount());
        }
    }
    return dynamicClass->GetHistoryStepCount();
}

/// The CRC-32 of the header before the checksum, then of the body: no byte goes unchecked.
UInt32 Checksum(std::span<const UInt8> header, std::span<const UInt8> body) {
    // zlib continues from the value passed in, so the two calls give the checksum of header and
    // body laid end to end.
    const uLong crc = crc32(0, header.data(), static_cast<uInt>(header.size()));
    return static_cast<UInt32>(crc32(crc, body.data(), static_cast<uInt>(body.size())));
}

QZ::UniString ClassName(const QZ::ClassInfo* info) {
    return QZ::UniString(QZ::String(info->GetName()));
}

QZ::UniString GuidText(const QZ::Guid& guid) {
    return "{" + guid.ToUniString() + "}";
}

// Meant for a single Write. Its steps hand their results on through the members: CollectObjects
// fills the object list, WriteClasses the class table, and the later steps look places up in both.
// It keeps references to the id space and the options, which must outlive it.
class Writer {
public:
    Writer(const IdSpace& space, const SaveOptions& options) : space(space), options(options) {}

    // The body is written first, in a channel of its own, because the header needs its length and
    // checksum.
    QZ::ErrorStatus Write(QZ::Bytes& bytes) {
        CollectObjects();
        QZ::OChannel oc;
        // Gives code that writes through this channel a way from an object to its place. It has to
        // be set before WriteFields, where field types write their values.
        oc.GetContext<Imp::SaveTable>().placeOf = [this](const Object* object) { return PlaceOf(object); };
        if (QZ::ErrorStatus status = WriteClasses(oc); !status.IsOk()) {
            return status;
        }
        WriteObjects(oc);
        WriteFields(oc);
        WriteLinks(oc);
        // The three steps above return no status, so an error in the channel is picked up here
        // once for all of them.
        if (Failed(oc.GetStatus())) {
            return oc.GetErrorStatus();
        }
        const std::span<const UInt8> body = oc.GetBytes();
        QZ::OChannel header;
        header.WriteBytes(Magic.data(), Magic.size());
        QZ::WriteAll(header, FormatVersion, UInt16{0}, static_cast<UInt64>(body.size()));
        // The argument is worked out before the write, so the checksum covers the 20 header bytes
        // written so far and not itself.
        QZ::Write(header, Checksum(header.GetBytes(), body));
        // The caller's buffer is first touched here, so a failed save leaves it as it was.
        bytes.assign(header.GetBytes().begin(), header.GetBytes().end());
        bytes.insert(bytes.end(), body.begin(), body.end());
        return {};
    }

private:
    // An object of the space has its position there as its place; this relies on CollectObjects
    // listing the space's objects first and in that order. The extra objects follow: with 3
    // objects in the space, the first extra one has place 3. An object of another space, or one
    // not collected, gives NoObject. The object must not be null.
    UInt32 PlaceOf(const Object* object) const {
        if (object->GetIdSpace() == &space) {
            return ObjectAccess::SpaceIndex(const_cast<Object&>(*object));
        }
        const auto found = extraPlaces.find(object);
        return found != extraPlaces.end() ? found->second : NoObject;
    }

    /// The objects of the id space, then those without an id that persistent links reach from them.
    void CollectObjects() {
        // These references go when the method ends. The raw pointers taken from them stay good
        // because the id space goes on holding its objects.
        const RefList<Object> held = space.GetObjects();
        objects.reserve(held.size());
        for (const Ref<Object>& object : held) {
            objects.push_back(object.GetPointer());
        }
        // The list grows during the walk, so the links of an added object are followed too,
        // however long the chain of objects without an id is.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            for (const LinkSlot& slot : ObjectAccess::GetSlots(*objects[i])) {
                if (!slot.association->IsPersistent()) {
                    continue;
                }
                for (const Link* link = slot.first; link != nullptr; link = Imp::NextInSlot(slot, link)) {
                    Object* partner = slot.isLeft ? link->right : link->left;
                    // A partner with an id space is either listed already or belongs elsewhere.
                    // The count is taken before the object is appended, so it equals its index; a
                    // partner met again fails to insert and is not listed twice.
                    if (partner->GetIdSpace() == nullptr && partner->IsOnHeap() && !partner->IsDeleted() &&
                        extraPlaces.emplace(partner, QZ::Count(objects)).second) {
                        objects.push_back(partner);
                    }
                }
            }
        }
    }

    // Lists each class once, in the order in which the objects first show it, and checks them all
    // before anything is written to the channel.
    QZ::ErrorStatus WriteClasses(QZ::OChannel& oc) {
        for (const Object* object : objects) {
            const QZ::ClassInfo* info = object->GetClassInfo();
            if (classPlaces.contains(info)) {
                continue;
            }
            // The reader finds a class by its GUID alone, so a class without one could not be
            // found again.
            if (info == nullptr || info->GetGuid().IsNull()) {
                return {QZ::ErrorCode::BadParameter,
                        "An object of a class without a GUID cannot be saved: give the class \"" +
                            (info != nullptr ? ClassName(info) : QZ::UniString("?")) + "\" a GUID."};
            }
            // Taken before the class is appended, so the count is the index it is about to get.
            classPlaces.emplace(info, QZ::Count(classes));
            StoredClass stored{info, {}};
            for (const QZ::ClassInfo* member : ChainOf(info)) {
                stored.chain.emplace_back(member, StepsToWrite(member, options));
            }
            classes.push_back(std::move(stored));
        }
        QZ::OutputFrame frame(oc, nullptr);
        Imp::WriteCount(oc, classes.size());
        for (const StoredClass& stored : classes) {
            // These two fields are the 17 bytes that ClassEntryBytes counts on.
            QZ::WriteAll(oc, stored.info->GetGuid(), static_cast<UInt8>(stored.chain.size()));
            for (const auto& [member, steps] : stored.chain) {
                QZ::WriteAll(oc, member->GetGuid(), steps);
            }
        }
        return {};
    }

    // The place of an object is not stored: it is the position of its entry. An object outside the
    // id space writes the null id, and ReadObjects then leaves it without one.
    void WriteObjects(QZ::OChannel& oc) {
        QZ::OutputFrame frame(oc, nullptr);
        Imp::WriteCount(oc, objects.size());
        for (const Object* object : objects) {
            QZ::WriteAll(oc, classPlaces.at(object->GetClassInfo()), object->GetId());
        }
    }

    void WriteFields(QZ::OChannel& oc) {
        QZ::OutputFrame frame(oc, nullptr);
        for (const Object* object : objects) {
            // Opened for objects without dynamic fields too. The empty frame keeps the frames in
            // step with the objects, since the reader opens one per object.
            QZ::OutputFrame objectFrame(oc, nullptr);
            const auto* dynamicObject = dynamic_cast<const DynamicObject*>(object);
            if (dynamicObject == nullptr) {
                continue;
            }
            const std::byte* block = Imp::DynamicAccess::Block(*dynamicObject);
            for (const auto& [member, steps] : classes[classPlaces.at(object->GetClassInfo())].chain) {
                const auto* dynamicClass = dynamic_cast<const DynamicClass*>(member);
                if (dynamicClass == nullptr) {
                    continue;
                }
                // Field offsets count from the start of the class's own part of the block, so both
                // offsets are needed to reach a value.
                const UInt32 ownOffset = dynamicClass->Resolve().ownOffset;
                for (const auto& field : dynamicClass->GetHistoryFields()) {
                    // No field names go into the file. The reader repeats this test with the
                    // stored step, and the two must select the same fields in the same order.
                    if (!field->IsStoredAt(steps)) {
                        continue;
                    }
                    if (field->IsCurrent()) {
                        field->type->Write(oc, block + ownOffset + field->offset);
                        continue;
                    }
                    // The field is gone from the class today but was there at the step being
                    // written, so the block has no value for it and one has to be calculated.
                    const FieldValue value =
                        Imp::DynamicAccess::CalculateDeletedField(*dynamicObject, FieldId(field.get()));
                    // A value of another type would put the bytes after it out of step; the
                    // field's initial value stands in.
                    field->type->Write(
                        oc, value.GetType() == field->type ? value.GetData() : field->initialValue.GetData());
                }
            }
        }
    }

    // Sorts the links by association, so that an association's id is stored once for all its
    // links. The pairs keep the order of each left object's list.
    void WriteLinks(QZ::OChannel& oc) {
        // Remembers the order in which associations were first met, since the map has no order to
        // rely on.
        QZ::Array<const Association*> associations;
        std::unordered_map<const Association*, QZ::Array<QZ::Pair<UInt32, UInt32>>> links;
        for (const Object* object : objects) {
            for (const LinkSlot& slot : ObjectAccess::GetSlots(*object)) {
                // Both ends know the link; writing it from the left end alone stores it once.
                if (!slot.isLeft || slot.first == nullptr || !slot.association->IsPersistent()) {
                    continue;
                }
                auto [entry, added] = links.try_emplace(slot.association);
                if (added) {
                    associations.push_back(slot.association);
                }
                const UInt32 left = PlaceOf(object);
                for (const Link* link = slot.first; link != nullptr; link = link->next) {
                    // A link to an object that is not saved is left out. An association that loses
                    // all its links this way is still listed, with a count of 0, which the reader
                    // accepts.
                    if (const UInt32 right = PlaceOf(link->right); right != NoObject) {
                        entry->second.emplace_back(left, right);
                    }
                }
            }
        }
        QZ::OutputFrame frame(oc, nullptr);
        Imp::WriteCount(oc, associations.size());
        for (const Association* association : associations) {
            const auto& pairs = links.at(association);
            QZ::Write(oc, association->GetId());
            Imp::WriteCount(oc, pairs.size());
            for (const auto& [left, right] : pairs) {
                QZ::WriteAll(oc, left, right);
            }
        }
    }

    const IdSpace& space;
    const SaveOptions& options;
    // The index in this list is the object's place in the file.
    QZ::Array<Object*> objects;
    // Places of the collected objects that have no id space and so no position in one.
    std::unordered_map<const Object*, UInt32> extraPlaces;
    QZ::Array<StoredClass> classes;
    // The index of each class in `classes`.
    std::unordered_map<const QZ::ClassInfo*, UInt32> classPlaces;
};

// Builds the objects of one body in the given id space. Unless Read succeeds, the destructor
// deletes what was made, so the id space must outlive the reader.
class Reader {
public:
    Reader(IdSpace& space, std::span<const UInt8> body) : space(space), ic(body) {}

    ~Reader() {
        if (!succeeded) {
            // Nothing of a failed load stays behind.
            QZ::Array<Object*> all;
            for (const Ref<Object>& object : objects) {
                all.push_back(object.GetPointer());
            }
            // Runs before the members are destroyed, so `objects` still holds what is being
            // deleted. After a success the references are merely let go, and the id space and the
            // links do the holding.
            Imp::DeleteObjects(all);
        }
    }

    QZ::ErrorStatus Read() {
        QZ::ErrorStatus status = ReadAll();
        // A step can end well although the channel has failed, for instance in a read whose result
        // it did not look at.
        if (status.IsOk() && Failed(ic.GetStatus())) {
            status = ic.GetErrorStatus();
        }
        succeeded = status.IsOk();
        return status;
    }

private:
    // Puts the error into the channel as well as the returned status, so that both tell the same.
    // The message is moved from last because the channel is given it first.
    QZ::ErrorStatus Fail(QZ::UniString message) {
        ic.Fail(QZ::ErrorCode::ReadFailed, message);
        return {QZ::ErrorCode::ReadFailed, std::move(message)};
    }

    QZ::ErrorStatus Damaged() {
        return Fail("The project file is damaged: its contents end early or are malformed.");
    }

    /// Reads a count of entries of at least `entryBytes` each, which the data left must be able to hold.
    bool ReadBoundedCount(UInt32& count, std::size_t entryBytes) {
        // Compares by division, so a huge count cannot overflow. The remaining bytes are asked for
        // after the count is read: with 100 left and entries of 20, a count of 5 passes and 6 does
        // not. This also keeps later reservations in proportion to the file.
        return !Failed(ic.Read(count)) && count <= ic.GetRemaining() / entryBytes;
    }

    QZ::ErrorStatus ReadAll() {
        for (auto step :
             {&Reader::ReadClasses, &Reader::ReadObjects, &Reader::ReadFields, &Reader::ReadLinks}) {
            // Lives for one step, so each table is read within its own frame, as the writer wrote
            // it.
            QZ::InputFrame frame(ic, nullptr);
            if (Failed(frame.GetStatus())) {
                return Damaged();
            }
            if (QZ::ErrorStatus status = (this->*step)(); !status.IsOk()) {
                return status;
            }
        }
        return {};
    }

    QZ::ErrorStatus ReadClasses() {
        UInt32 count = 0;
        if (!ReadBoundedCount(count, ClassEntryBytes)) {
            return Damaged();
        }
        for (UInt32 i = 0; i < count; ++i) {
            QZ::Guid guid;
            UInt8 chainLength = 0;
            // The tests run in order: the length has no meaning if reading it failed. The last one
            // ensures that the announced 20-byte entries can be there at all.
            if (Failed(QZ::ReadAll(ic, guid, chainLength)) || chainLength > MaxChainLength ||
                chainLength > ic.GetRemaining() / ChainEntryBytes) {
                return Damaged();
            }
            StoredClass stored{QZ::ClassInfo::Find(guid), {}};
            if (stored.info == nullptr) {
                return Fail("The project holds objects of a class that is not loaded (" + GuidText(guid) +
                            "): load the module that defines it and open the project again.");
            }
            for (UInt8 j = 0; j < chainLength; ++j) {
                QZ::Guid memberGuid;
                UInt32 steps = 0;
                if (Failed(QZ::ReadAll(ic, memberGuid, steps))) {
                    return Damaged();
                }
                const QZ::ClassInfo* member = QZ::ClassInfo::Find(memberGuid);
                // The fields are stored class by class along the chain, so a stored base that is
                // no longer one of the class would leave its values without a home.
                if (member == nullptr || !stored.info->IsCompatibleWith(member)) {
                    return Fail("The stored base classes of \"" + ClassName(stored.info) +
                                "\" differ from those of this release; the project cannot be opened.");
                }
                const auto* dynamicMember = dynamic_cast<const DynamicClass*>(member);
                // A class that is not dynamic knows 0 steps. With 3 steps known, a stored 4 is
                // refused, while a stored 2 is accepted and ReadObjectFields fills in what came
                // later.
                if (steps > (dynamicMember != nullptr ? dynamicMember->GetHistoryStepCount() : 0)) {
                    return Fail(
                        "The project was saved by a newer release: class \"" + ClassName(member) +
                        "\" has fields that this release does not know. Open it with a newer release.");
                }
                stored.chain.emplace_back(member, steps);
            }
            // Appended in file order, so the index equals the place that the objects refer to.
            classes.push_back(std::move(stored));
        }
        return {};
    }

    QZ::ErrorStatus ReadObjects() {
        UInt32 count = 0;
        if (!ReadBoundedCount(count, ObjectEntryBytes)) {
            return Damaged();
        }
        objects.reserve(count);
        pointers.reserve(count);
        for (UInt32 i = 0; i < count; ++i) {
            UInt32 classPlace = 0;
            Id id;
            // The place comes from the file and is used as an index on the next line.
            if (Failed(QZ::ReadAll(ic, classPlace, id)) || classPlace >= classes.size()) {
                return Damaged();
            }
            const QZ::ClassInfo* info = classes[classPlace].info;
            QZ::Owner<QZ::Object> made = info->CreateInstance();
            auto* object = dynamic_cast<Object*>(made.get());
            // Tested while `made` still has the object, so a refusal here leaves nothing to clean
            // up.
            if (object == nullptr || !object->IsOnHeap()) {
                return Fail("Objects of class \"" + ClassName(info) +
                            "\" cannot be made; the project cannot be opened.");
            }
            static_cast<void>(made.release());  // adopted on the next line
            // Comes before the id is set, so that the destructor also deletes an object whose id
            // is refused.
            objects.push_back(Adopt(object));
            pointers.push_back(object);
            classOf.push_back(classPlace);
            // An object saved without an id stays outside the id space. Until ReadLinks has
            // connected it, the reference in `objects` is what keeps it alive.
            if (!id.IsNull() && Failed(space.SetId(*object, id))) {
                return Fail("The project file is damaged: two of its objects have the same id.");
            }
        }
        return {};
    }

    QZ::ErrorStatus ReadFields() {
        // Set once all objects exist, so that a stored reference can also lead to an object that
        // comes later in the file.
        ic.GetContext<Imp::LoadTable>().objects = &pointers;
        for (std::size_t i = 0; i < pointers.size(); ++i) {
            Object* object = pointers[i];
            // Opened before the kind of object is known, because the writer made a frame for each
            // object.
            QZ::InputFrame frame(ic, nullptr);
            if (Failed(frame.GetStatus())) {
                return Damaged();
            }
            auto* dynamicObject = dynamic_cast<DynamicObject*>(object);
            if (dynamicObject == nullptr) {
                continue;
            }
            if (!ReadObjectFields(*dynamicObject, classes[classOf[i]].chain)) {
                return Fail("The stored fields of an object of class \"" + ClassName(object->GetClassInfo()) +
                            "\" cannot be read: " + ic.GetErrorStatus().GetMessage());
            }
        }
        return {};
    }

    // Works in two passes: first the values in the file, by the stored chain, then the fields
    // added since, by the class's present chain. Returns false as soon as a value cannot be read.
    bool ReadObjectFields(DynamicObject& object,
                          const QZ::Array<QZ::Pair<const QZ::ClassInfo*, UInt32>>& stored) {
        std::byte* block = Imp::DynamicAccess::Block(object);
        for (const auto& [member, steps] : stored) {
            const auto* dynamicClass = dynamic_cast<const DynamicClass*>(member);
            if (dynamicClass == nullptr) {
                continue;
            }
            const UInt32 ownOffset = dynamicClass->Resolve().ownOffset;
            for (const auto& field : dynamicClass->GetHistoryFields()) {
                // The counterpart of the test in WriteFields, with the step taken from the file
                // instead of the present one.
                if (!field->IsStoredAt(steps)) {
                    continue;
                }
                if (field->IsCurrent()) {
                    if (Failed(field->type->Read(ic, block + ownOffset + field->offset))) {
                        return false;
                    }
                    continue;
                }
                // The class has dropped this field since. Its bytes must be read all the same to
                // reach the next value, and the value is kept aside with the object.
                FieldValue value(field->type);
                if (Failed(field->type->Read(ic, value.GetData()))) {
                    return false;
                }
                Imp::DynamicAccess::KeepDeletedValue(object, field.get(), std::move(value));
            }
        }
        // Fields that the stored object lacks, once all it holds is read.
        for (const DynamicClass* member : object.GetDynamicClass()->Resolve().chain) {
            // A class that the file does not list for this object gives 0, which makes all its
            // current fields count as new.
            const UInt32 steps = StoredSteps(stored, member);
            const UInt32 ownOffset = member->Resolve().ownOffset;
            for (const auto& field : member->GetHistoryFields()) {
                // With a stored step of 3, a field added at step 2 was in the file and is skipped,
                // while one added at step 3 is new.
                if (!field->IsCurrent() || field->addStep < steps) {
                    continue;
                }
                const FieldValue value = Imp::DynamicAccess::CalculateNewField(object, FieldId(field.get()));
                // Without a value of the right type the field keeps what it got when the object
                // was made.
                if (value.GetType() == field->type) {
                    field->type->Assign(block + ownOffset + field->offset, value.GetData());
                }
            }
        }
        return true;
    }

    // The chain has at most MaxChainLength entries, so a plain search will do. A class that is not
    // in it gives 0.
    static UInt32 StoredSteps(const QZ::Array<QZ::Pair<const QZ::ClassInfo*, UInt32>>& chain,
                              const DynamicClass* member) {
        for (const auto& [stored, steps] : chain) {
            if (stored == member) {
                return steps;
            }
        }
        return 0;
    }

    QZ::ErrorStatus ReadLinks() {
        UInt32 count = 0;
        if (!ReadBoundedCount(count, AssociationEntryBytes)) {
            return Damaged();
        }
        for (UInt32 i = 0; i < count; ++i) {
            Id id;
            UInt32 linkCount = 0;
            // The id is read first, so the count is measured against the bytes that follow both.
            if (Failed(QZ::Read(ic, id)) || !ReadBoundedCount(linkCount, LinkEntryBytes)) {
                return Damaged();
            }
            const Association* association = Association::Find(id);
            if (association == nullptr) {
                return Fail("The project holds links of an association that is not loaded (" +
                            GuidText(id.ToGuid()) +
                            "): load the module that defines it and open the project again.");
            }
            for (UInt32 j = 0; j < linkCount; ++j) {
                UInt32 left = 0;
                UInt32 right = 0;
                // Both places are used as indexes below, so each must lie within the object table;
                // on a failed read neither is looked at.
                if (Failed(QZ::ReadAll(ic, left, right)) || left >= pointers.size() ||
                    right >= pointers.size()) {
                    return Damaged();
                }
                // Connecting in file order carries over the order of each left object's list. The
                // association can refuse a pair, and that ends the load.
                if (Failed(association->ConnectObjects(pointers[left], pointers[right]))) {
                    return Fail(
                        "The project file is damaged: it links objects in a way that their association "
                        "does not allow.");
                }
            }
        }
        return {};
    }

    IdSpace& space;
    QZ::IChannel ic;
    QZ::Array<StoredClass> classes;
    // Holds the objects while they are being loaded, and names those to delete if the load fails.
    RefList<Object> objects;
    // The same objects by place, in the form that the load table takes.
    QZ::Array<Object*> pointers;
    // For each object the index of its class in `classes`, which leads to the stored chain.
    QZ::Array<UInt32> classOf;
    // Stays false on each early way out, so the destructor cleans up unless Read reached its end
    // without an error.
    bool succeeded = false;
};

// Checks from the outside in: size and magic, length, checksum, format. `body` is set before the
// last two checks, so it means something to the caller only when the status is good.
QZ::ErrorStatus CheckHeader(std::span<const UInt8> bytes, std::span<const UInt8>& body) {
    if (bytes.size() < HeaderSize || std::memcmp(bytes.data(), Magic.data(), Magic.size()) != 0) {
        return {QZ::ErrorCode::ReadFailed, "The file is not a project file."};
    }
    // Exactly the 16 bytes after the magic, enough for the five fields below, so the reads need no
    // check of their own.
    QZ::IChannel ic(bytes.subspan(Magic.size(), HeaderSize - Magic.size()));
    UInt16 format = 0;
    UInt16 reserved = 0;
    UInt64 length = 0;
    UInt32 checksum = 0;
    QZ::ReadAll(ic, format, reserved, length, checksum);
    // The size is known to be at least HeaderSize here, so the subtraction cannot wrap around.
    if (length != bytes.size() - HeaderSize) {
        return {QZ::ErrorCode::ReadFailed,
                length > bytes.size() - HeaderSize
                    ? "The project file is truncated: it ends before its contents do."
                    : "The project file is damaged: it holds more than its contents."};
    }
    body = bytes.subspan(HeaderSize);
    if (Checksum(bytes.first(HeaderSize - sizeof checksum), body) != checksum) {
        return {QZ::ErrorCode::ReadFailed,
                "The project file is damaged: its checksum does not match its contents."};
    }
    // Tested after the checksum, so that a damaged version number is reported as damage and not as
    // a newer release.
    if (format > FormatVersion) {
        return {QZ::ErrorCode::BadParameter,
                "The project file was written by a newer release; open it with that release or a later one."};
    }
    return {};
}

QZ::UniString PathText(const std::filesystem::path& path) {
    return QZ::UniString(path.string());
}

}  // namespace

QZ::ErrorStatus Database::SaveToBytes(QZ::Bytes& bytes, const SaveOptions& options) const {
    return Writer(idSpace, options).Write(bytes);
}

// The whole image is made in memory before the file is touched, so an object that cannot be saved
// leaves the old file in place.
QZ::ErrorStatus Database::Save(const std::filesystem::path& path, const SaveOptions& options) const {
    QZ::Bytes bytes;
    if (QZ::ErrorStatus status = SaveToBytes(bytes, options); !status.IsOk()) {
        return status;
    }
    return QZ::ReplaceFile(path, bytes);
}

QZ::ErrorStatus Database::LoadFromBytes(std::span<const UInt8> bytes) {
    std::span<const UInt8> body;
    if (QZ::ErrorStatus status = CheckHeader(bytes, body); !status.IsOk()) {
        return status;
    }
    // Declared outside the block so that the reader goes first: on failure its destructor deletes
    // objects whose ids are in this space.
    IdSpace loaded;
    {
        Reader reader(loaded, body);
        if (QZ::ErrorStatus status = reader.Read(); !status.IsOk()) {
            return status;
        }
        // Reached when the whole body has been read. The present contents are cleared and the new
        // ones swapped in, and `loaded` takes away what remains of the old space.
        Clear();
        idSpace.Swap(loaded);
    }
    return {};
}

QZ::ErrorStatus Database::Open(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    // The overload with an error code reports a missing file through `error` instead of throwing,
    // so one test covers it and the stream.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!in || error) {
        return {QZ::ErrorCode::ReadFailed,
                "The project file " + PathText(path) + " cannot be read: check its name."};
    }
    QZ::Bytes bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Catches a read error and a file that became shorter after its size was taken. An empty file
    // passes here and is refused by CheckHeader.
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        return {QZ::ErrorCode::ReadFailed,
                "The project file " + PathText(path) + " could not be read whole."};
    }
    QZ::ErrorStatus status = LoadFromBytes(bytes);
    if (!status.IsOk()) {
        // LoadFromBytes does not know the path, so it is put in front here; the code stays the
        // same.
        return {status.GetCode(), PathText(path) + ": " + status.GetMessage()};
    }
    return status;
}

}  // namespace ODB
