#pragma once

#include "Export.hpp"
#include "PlacedElement/FamilyConstructionParameters.hpp"

namespace MEPElem {

class CableCarrierFitting;

/// The construction parameters of cable-carrier fittings: the MEP element's, for the cable-carrier fitting
/// class.
class MEP_API CableCarrierFittingConstructionParameters final
    : public FamilyConstructionParameters<CableCarrierFittingConstructionParameters, CableCarrierFitting> {
public:
    /// "MEP::CableCarrierFittingConstructionParameters", version 1.0.
    static QZ::ClassInfo classInfo;

    using FamilyConstructionParameters::FamilyConstructionParameters;
};

}  // namespace MEPElem
