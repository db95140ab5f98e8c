#pragma once

#include "DuctTransition/DuctTransitionDefault.hpp"
#include "Export.hpp"
#include "Fitting/GeneratedFitting.hpp"
#include "Transition/Transition.hpp"

namespace MEPElem {

/// A transition generated at a node of a duct run: "MEP::DuctTransition".
class MEP_API DuctTransition final
    : public GeneratedFitting<DuctTransition, Transition, DuctTransitionDefault> {
public:
    static ODB::DynamicClass dynamicClass;

    DuctTransition();
    DuctTransition(const DuctTransition& other);
    DuctTransition(DuctTransition&& other) noexcept;
    ~DuctTransition() override;
};

/// The element type id that the host gives the class's tool; 0 before it registers the tool.
MEP_API Int16 GetDuctTransitionIDElem();
/// The element tool: the element type id and variation 0.
MEP_API EDB::Tool GetDuctTransitionTool();

}  // namespace MEPElem
