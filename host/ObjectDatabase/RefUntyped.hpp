#pragma once

#include "Foundation/Channel.hpp"
#include "ObjectDatabase/IdSpace.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace ODB {

/// The binary form of a reference outside a project file, as values that name objects of an open project
/// write it: a flag for a reference to an object with an id, then that id.
struct CommonRefUntyped {
    /// A null reference, or one to an object without an id, is written as no object.
    static QZ::ErrorCode WriteRef(QZ::OChannel& oc, const Ref<Object>& ref);

    /// The object with the stored id in `idSpace`, or, without an id space, in the first id space that has
    /// one; null when none has it. A failed read leaves `ref` as it was.
    static QZ::ErrorCode ReadRef(QZ::IChannel& ic, Ref<Object>& ref, const IdSpace* idSpace = nullptr);
};

}  // namespace ODB
