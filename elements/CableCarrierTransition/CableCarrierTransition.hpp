#pragma once

#include "CableCarrierTransition/CableCarrierTransitionDefault.hpp"
#include "Export.hpp"
#include "Fitting/GeneratedFitting.hpp"
#include "Routing/RoutingNode.hpp"
#include "Transition/Transition.hpp"

namespace MEPElem {

/// A transition generated at a node of a cable-carrier run.
class MEP_API CableCarrierTransition final
    : public GeneratedFitting<CableCarrierTransition, Transition, CableCarrierTransitionDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::CableCarrier;

    /// "MEP::CableCarrierTransition".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    CableCarrierTransition();
    CableCarrierTransition(const CableCarrierTransition& other);
    CableCarrierTransition(CableCarrierTransition&& other) noexcept;
    CableCarrierTransition& operator=(const CableCarrierTransition& other);
    ~CableCarrierTransition() override;

    /// Also writes the length into "MEP_TransitionLength".
    void SetLength(KPS::Parameters& parameters, double length) const override;
};

using CableCarrierTransitionNeigInfo = ElementNeigInfo<CableCarrierTransition>;

MEP_API Int16 GetCableCarrierTransitionIDElem();
MEP_API EDB::Tool GetCableCarrierTransitionTool();

}  // namespace MEPElem
