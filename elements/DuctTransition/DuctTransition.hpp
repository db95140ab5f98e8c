#pragma once

#include "DuctTransition/DuctTransitionDefault.hpp"
#include "Export.hpp"
#include "Fitting/GeneratedFitting.hpp"
#include "Routing/RoutingNode.hpp"
#include "Transition/Transition.hpp"

namespace MEPElem {

/// A transition generated at a node of a duct run.
class MEP_API DuctTransition final
    : public GeneratedFitting<DuctTransition, Transition, DuctTransitionDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Duct;

    /// "MEP::DuctTransition".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    DuctTransition();
    DuctTransition(const DuctTransition& other);
    DuctTransition(DuctTransition&& other) noexcept;
    DuctTransition& operator=(const DuctTransition& other);
    ~DuctTransition() override;
};

using DuctTransitionNeigInfo = ElementNeigInfo<DuctTransition>;

MEP_API Int16 GetDuctTransitionIDElem();
MEP_API EDB::Tool GetDuctTransitionTool();

}  // namespace MEPElem
