#pragma once

#include "Export.hpp"
#include "PlacedElement/FamilyConstructionParameters.hpp"

namespace MEPElem {

class PipeFitting;

/// The construction parameters of pipe fittings: the MEP element's, for the pipe fitting class.
class MEP_API PipeFittingConstructionParameters final
    : public FamilyConstructionParameters<PipeFittingConstructionParameters, PipeFitting> {
public:
    /// "MEP::PipeFittingConstructionParameters", version 1.0.
    static QZ::ClassInfo classInfo;

    using FamilyConstructionParameters::FamilyConstructionParameters;
};

}  // namespace MEPElem
