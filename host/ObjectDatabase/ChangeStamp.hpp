#pragma once

#include "Foundation/Types.hpp"

namespace ODB {

namespace Imp {
/// Grown by the database itself; read it through GetChangeStamp.
extern UInt64 changeStamp;
}  // namespace Imp

/// A number that grows whenever any object of the database changes (a stored field is written, a link is
/// made, removed or moved, an object is sorted again, given an id or deleted) and when an association is
/// registered or goes. Equal stamps mean that nothing changed in between, so a caller may keep what it
/// derived from objects until the stamp moves. Not saved.
inline UInt64 GetChangeStamp() {
    return Imp::changeStamp;
}

namespace Imp {
inline void CountChange() {
    ++changeStamp;
}
}  // namespace Imp

}  // namespace ODB
