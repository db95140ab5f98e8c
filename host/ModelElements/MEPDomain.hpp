#pragma once

#include "Foundation/Types.hpp"

namespace XQAttr {

/// The trades that MEP elements belong to. The numbers are stored and shared with other modules.
enum class MEPDomain : Int32 {
    None = 0,
    Duct = 1,
    Pipe = 2,
    CableCarrier = 4,
};

}  // namespace XQAttr
