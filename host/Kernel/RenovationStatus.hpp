#pragma once

#include "Foundation/Types.hpp"

namespace Phasing {

/// What becomes of an element in a renovation project. Stored as a 32-bit integer.
enum class RenovationStatusType : Int32 {
    Undefined = 0,  ///< The element takes part in no renovation; it goes with every status.
    Existing = 1,
    ToBeDemolished = 2,
    New = 3,
};

}  // namespace Phasing

namespace MEPUtils {

/// Whether elements of these two statuses may be connected: everything but a part that is to be demolished
/// and a new part, which never exist at the same time.
bool IsConnectableRenovationStatus(Phasing::RenovationStatusType first, Phasing::RenovationStatusType second);

}  // namespace MEPUtils
