#pragma once

#include "Export.hpp"
#include "Fitting/GeneratedFitting.hpp"
#include "PipeTransition/PipeTransitionDefault.hpp"
#include "Routing/RoutingNode.hpp"
#include "Transition/Transition.hpp"

namespace MEPElem {

/// A transition generated at a node of a pipe run.
class MEP_API PipeTransition final
    : public GeneratedFitting<PipeTransition, Transition, PipeTransitionDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Pipe;

    /// "MEP::PipeTransition".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    PipeTransition();
    PipeTransition(const PipeTransition& other);
    PipeTransition(PipeTransition&& other) noexcept;
    PipeTransition& operator=(const PipeTransition& other);
    ~PipeTransition() override;
};

using PipeTransitionNeigInfo = ElementNeigInfo<PipeTransition>;

MEP_API Int16 GetPipeTransitionIDElem();
MEP_API EDB::Tool GetPipeTransitionTool();

}  // namespace MEPElem
