#pragma once

#include "Export.hpp"
#include "PlacedElement/FamilyConstructionParameters.hpp"

namespace MEPElem {

class DuctFitting;

/// The construction parameters of duct fittings: the MEP element's, for the duct fitting class.
class MEP_API DuctFittingConstructionParameters final
    : public FamilyConstructionParameters<DuctFittingConstructionParameters, DuctFitting> {
public:
    /// "MEP::DuctFittingConstructionParameters", version 1.0.
    static QZ::ClassInfo classInfo;

    using FamilyConstructionParameters::FamilyConstructionParameters;
};

}  // namespace MEPElem
