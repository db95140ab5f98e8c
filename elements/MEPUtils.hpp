#pragma once

#include "Export.hpp"
#include "Foundation/Result.hpp"
#include "Geometry/Vector3.hpp"
#include "MEPElement/MEPPortFindingError.hpp"
#include "ModelElements/MEPDomain.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace KPS {
class Parameters;
}

namespace MEPElem {
class MEPElement;
class MEPElementDefault;
class MEPPort;
class RoutingElement;
}  // namespace MEPElem

/// Functions for the host's MEP tools and the elements. The library-part frame transforms are declared with
/// the element (MEPElement.hpp), the direction test with the vector helpers (VectorUtilities.hpp).
namespace MEPUtils {

/// 0 when the library part's parameters hold every parameter that elements of the settings' kind need;
/// BadParameter (-7003) at the first one missing. Every kind needs "MEP_NumberConnections", "MEP_Position"
/// and "MEP_NumConnectionData".
MEP_API int CheckMEPElemKPSParameters(const MEPElem::MEPElementDefault& defaults,
                                      const KPS::Parameters& parameters);

/// The first free port of the domain at the coordinate: in plan (x and y only) or in space.
MEP_API QZ::Result<ODB::Ref<MEPElem::MEPPort>, MEPPortFindingError> GetNotConnectedPortByCoord(
    const ODB::Ref<MEPElem::MEPElement>& element, const Geometry::Vector3<double>& coordinate, bool inPlan,
    XQAttr::MEPDomain domain);

/// Recalculates the parameters and runs the script of every element of the run: the generated ones, then
/// the templates.
MEP_API void UpdateRoutingElementSubElemOverrideParameters(const ODB::Ref<MEPElem::RoutingElement>& element);

/// Writes the override parameters of the element's run (its hierarchical main element) into the element's
/// parameters; nothing for an element of no run.
MEP_API void UpdateOverrideParametersInSymb(const ODB::ConstRef<MEPElem::MEPElement>& element,
                                            KPS::Parameters& parameters);

}  // namespace MEPUtils
