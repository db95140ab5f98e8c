#include "PipeRouting/PipeRoutingElementConstructionParameters.hpp"

#include "PipeRouting/PipeRoutingElement.hpp"
#include "Registration/ValueClassForms.hpp"

namespace MEPElem {

const QZ::ClassInfo PipeRoutingElementConstructionParameters::classInfo =
    BuildConstructionParametersClassInfo(
        "MEP::PipeRoutingElementConstructionParameters", QZ::Guid("{99A9BDDE-4A1E-4E60-B5F9-3112520467B3}"),
        QZ::ClassVersion{1, 0}, RoutingElementConstructionParameters::classInfo, ConstructorFunction);

}  // namespace MEPElem
