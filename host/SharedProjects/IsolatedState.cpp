/*
 * Streams the stored fields of a shared object directly from and into its memory block; writer and
 * reader walk the resolved places in the same order and skip the same reference fields, so both
 * sides need the same class.
 */
#include "SharedProjects/IsolatedState.hpp"

#include "ObjectDatabase/DynamicAccess.hpp"

namespace JZ {

QZ::ErrorCode WriteIsolatedState(const ODB::DynamicObject& object, QZ::OChannel& oc) {
    const std::byte* block = ODB::Imp::DynamicAccess::Block(object);
    for (const ODB::Imp::FieldPlace& place : object.GetDynamicClass()->Resolve().places) {
        const ODB::FieldType* type = place.field->type;
        if (!type->HoldsReference() && QZ::Failed(type->Write(oc, block + place.offset))) {
            break;
        }
    }
    return oc.GetStatus();
}

QZ::ErrorCode ReadIsolatedState(ODB::DynamicObject& object, QZ::IChannel& ic) {
    std::byte* block = ODB::Imp::DynamicAccess::Block(object);
    bool changed = false;
    for (const ODB::Imp::FieldPlace& place : object.GetDynamicClass()->Resolve().places) {
        const ODB::FieldType* type = place.field->type;
        if (type->HoldsReference()) {
            continue;
        }
        // A failed field ends the loop, but `changed` stays true if an earlier field was read, so
        // the signal still goes out for those values.
        if (QZ::Failed(type->Read(ic, block + place.offset))) {
            break;
        }
        changed = true;
    }
    if (changed) {
        // Tells sorted associations and the id space that the values moved.
        object.SignalChange();
    }
    return ic.GetStatus();
}

}  // namespace JZ
