#pragma once

#include "Export.hpp"
#include "PlacedElement/FamilyConstructionParameters.hpp"

namespace MEPElem {

class PipeTerminal;

/// The construction parameters of pipe terminals: the MEP element's, for the pipe terminal class.
class MEP_API PipeTerminalConstructionParameters final
    : public FamilyConstructionParameters<PipeTerminalConstructionParameters, PipeTerminal> {
public:
    /// "MEP::PipeTerminalConstructionParameters", version 1.0.
    static QZ::ClassInfo classInfo;

    using FamilyConstructionParameters::FamilyConstructionParameters;
};

}  // namespace MEPElem
