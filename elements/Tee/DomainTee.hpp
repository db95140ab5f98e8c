#pragma once

#include "MEPElement/ElementNeigInfo.hpp"
#include "PlacedElement/PlacedElement.hpp"
#include "Tee/Tee.hpp"
#include "Tee/TeeConstructionParameters.hpp"
#include "Tee/TeeDefault.hpp"

/// What the tees of the three domains share: identity, element tool, neighbour types and creation. A tee
/// is an element of its own, not a sub-element of a run: tee forming (or any other caller) creates it
/// through its class's creator extension and then connects its ports. A domain file holds its identity:
///
///     class MEP_API PipeTee final : public DomainTee<PipeTee, PipeTeeDefault> {
///     public:
///         static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Pipe;
///         static ODB::DynamicClass dynamicClass;
///         static Int16 elemTypeId;
///         static UInt32 neig;
///         static UInt32 onNeig;
///     };
namespace MEPElem {

/// The element class of one domain's tee. `Default` is the domain's tee settings; creation makes a tee on no
/// run yet (the branch angle and the centre flag of the parameters are not used).
template <class Self, class Default>
using DomainTee = PlacedElement<Self, Tee, Default, TeeConstructionParameters>;

}  // namespace MEPElem
