#include "MEPUtils.hpp"

#include "Geometry/Point2.hpp"
#include "MEPElement/MEPElement.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"

namespace MEPUtils {

int CheckMEPElemKPSParameters(const MEPElem::MEPElementDefault& /*defaults*/,
                              const KPS::Parameters& parameters) {
    // The settings of segments, bends, junctions, transitions and tees add their own names to these.
    constexpr const char* requiredOfEveryKind[] = {MEPElem::PortParameter::NumberConnections,
                                                   MEPElem::PortParameter::Position,
                                                   MEPElem::PortParameter::NumConnectionData};
    constexpr int missing = -1;
    for (const char* name : requiredOfEveryKind) {
        if (parameters.GetIndexOfName(name) == missing) {
            return static_cast<int>(QZ::ErrorCode::BadParameter);
        }
    }
    return static_cast<int>(QZ::NoError);
}

QZ::Result<ODB::Ref<MEPElem::MEPPort>, MEPPortFindingError> GetNotConnectedPortByCoord(
    const ODB::Ref<MEPElem::MEPElement>& element, const Geometry::Vector3<double>& coordinate, bool inPlan,
    XQAttr::MEPDomain domain) {
    if (inPlan) {
        return MEPElem::MEPElement::GetNotConnectedPortBy2DCoord(
            element, Geometry::Point2<double>{coordinate.x, coordinate.y}, domain);
    }
    return MEPElem::MEPElement::GetNotConnectedPortBy3DCoord(element, coordinate, domain);
}

}  // namespace MEPUtils
