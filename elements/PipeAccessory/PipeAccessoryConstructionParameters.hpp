#pragma once

#include "Export.hpp"
#include "PlacedElement/FamilyConstructionParameters.hpp"

namespace MEPElem {

class PipeAccessory;

/// The construction parameters of pipe accessories: the MEP element's, for the pipe accessory class.
class MEP_API PipeAccessoryConstructionParameters final
    : public FamilyConstructionParameters<PipeAccessoryConstructionParameters, PipeAccessory> {
public:
    /// "MEP::PipeAccessoryConstructionParameters", version 1.0.
    static QZ::ClassInfo classInfo;

    using FamilyConstructionParameters::FamilyConstructionParameters;
};

}  // namespace MEPElem
