#pragma once

#include "Foundation/Types.hpp"

namespace MEPElem {

/// What a creator extension does with construction parameters or tool settings of another class than its
/// own. The failed precondition that the reporting forms give is the element class's
/// (`Element::OwnParametersExpression`, `Element::OwnSettingsExpression`).
enum class ForeignInputPolicy : UInt8 {
    /// Makes nothing, silently.
    Refuse,
    /// Reports the failed precondition and makes nothing.
    ReportAndRefuse,
    /// Reports the failed precondition and goes on with what it can use; input that the element cannot be
    /// made from makes nothing.
    ReportAndUseWhatFits,
};

}  // namespace MEPElem
