#include "Kernel/RenovationStatus.hpp"

namespace MEPUtils {

bool IsConnectableRenovationStatus(Phasing::RenovationStatusType first,
                                   Phasing::RenovationStatusType second) {
    using enum Phasing::RenovationStatusType;
    return !((first == ToBeDemolished && second == New) || (first == New && second == ToBeDemolished));
}

}  // namespace MEPUtils
