#pragma once

#include "Export.hpp"
#include "PlacedElement/FamilyConstructionParameters.hpp"

namespace MEPElem {

class FlowEquipment;

/// The construction parameters of flow equipment: the MEP element's, for the equipment class.
class MEP_API FlowEquipmentConstructionParameters final
    : public FamilyConstructionParameters<FlowEquipmentConstructionParameters, FlowEquipment> {
public:
    /// "MEP::FlowEquipmentConstructionParameters", version 1.0.
    static QZ::ClassInfo classInfo;

    using FamilyConstructionParameters::FamilyConstructionParameters;
};

}  // namespace MEPElem
