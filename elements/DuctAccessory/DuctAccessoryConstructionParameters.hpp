#pragma once

#include "Export.hpp"
#include "PlacedElement/FamilyConstructionParameters.hpp"

namespace MEPElem {

class DuctAccessory;

/// The construction parameters of duct accessories: the MEP element's, for the duct accessory class.
class MEP_API DuctAccessoryConstructionParameters final
    : public FamilyConstructionParameters<DuctAccessoryConstructionParameters, DuctAccessory> {
public:
    /// "MEP::DuctAccessoryConstructionParameters", version 1.0.
    static QZ::ClassInfo classInfo;

    using FamilyConstructionParameters::FamilyConstructionParameters;
};

}  // namespace MEPElem
