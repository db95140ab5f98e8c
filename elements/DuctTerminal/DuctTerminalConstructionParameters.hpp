#pragma once

#include "Export.hpp"
#include "PlacedElement/FamilyConstructionParameters.hpp"

namespace MEPElem {

class DuctTerminal;

/// The construction parameters of duct terminals: the MEP element's, for the duct terminal class.
class MEP_API DuctTerminalConstructionParameters final
    : public FamilyConstructionParameters<DuctTerminalConstructionParameters, DuctTerminal> {
public:
    /// "MEP::DuctTerminalConstructionParameters", version 1.0.
    static QZ::ClassInfo classInfo;

    using FamilyConstructionParameters::FamilyConstructionParameters;
};

}  // namespace MEPElem
