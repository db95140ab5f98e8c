/*
 * Registers the construction parameters of a duct run as a class of their own, derived from the
 * general routing element's parameters and made through the inherited constructor function.
 */
#include "DuctRouting/DuctRoutingElementConstructionParameters.hpp"

#include "DuctRouting/DuctRoutingElement.hpp"
#include "Registration/ValueClassForms.hpp"

namespace MEPElem {

const QZ::ClassInfo DuctRoutingElementConstructionParameters::classInfo =
    BuildConstructionParametersClassInfo(
        "MEP::DuctRoutingElementConstructionParameters", QZ::Guid("{390E2B5E-730B-47E7-B97E-86E78202E30E}"),
        QZ::ClassVersion{1, 0}, RoutingElementConstructionParameters::classInfo, ConstructorFunction);

}  // namespace MEPElem
