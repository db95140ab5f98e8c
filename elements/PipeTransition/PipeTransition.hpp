#pragma once

#include "Export.hpp"
#include "Fitting/GeneratedFitting.hpp"
#include "PipeTransition/PipeTransitionDefault.hpp"
#include "Transition/Transition.hpp"

namespace MEPElem {

/// A transition generated at a node of a pipe run: "MEP::PipeTransition".
class MEP_API PipeTransition final
    : public GeneratedFitting<PipeTransition, Transition, PipeTransitionDefault> {
public:
    static ODB::DynamicClass dynamicClass;

    PipeTransition();
    PipeTransition(const PipeTransition& other);
    PipeTransition(PipeTransition&& other) noexcept;
    ~PipeTransition() override;
};

/// The element type id that the host gives the class's tool; 0 before it registers the tool.
MEP_API Int16 GetPipeTransitionIDElem();
/// The element tool: the element type id and variation 0.
MEP_API EDB::Tool GetPipeTransitionTool();

}  // namespace MEPElem
