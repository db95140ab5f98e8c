#pragma once

#include "CableCarrierTransition/CableCarrierTransitionDefault.hpp"
#include "Export.hpp"
#include "Fitting/GeneratedFitting.hpp"
#include "Transition/Transition.hpp"

namespace MEPElem {

/// A transition generated at a node of a cable-carrier run: "MEP::CableCarrierTransition".
class MEP_API CableCarrierTransition final
    : public GeneratedFitting<CableCarrierTransition, Transition, CableCarrierTransitionDefault> {
public:
    static ODB::DynamicClass dynamicClass;

    CableCarrierTransition();
    CableCarrierTransition(const CableCarrierTransition& other);
    CableCarrierTransition(CableCarrierTransition&& other) noexcept;
    ~CableCarrierTransition() override;

    /// Also writes the length into "MEP_TransitionLength".
    void SetLength(KPS::Parameters& parameters, double length) const override;
};

/// The element type id that the host gives the class's tool; 0 before it registers the tool.
MEP_API Int16 GetCableCarrierTransitionIDElem();
/// The element tool: the element type id and variation 0.
MEP_API EDB::Tool GetCableCarrierTransitionTool();

}  // namespace MEPElem
