#pragma once

#include <memory>

#include "Export.hpp"
#include "Fitting/FittingIdentity.hpp"
#include "Fitting/GeneratedFittingNeigInfo.hpp"
#include "ObjectDatabase/DynamicClass.hpp"
#include "ObjectDatabase/Id.hpp"
#include "Tee/Tee.hpp"
#include "Tee/TeeConstructionParameters.hpp"
#include "Tee/TeeDefault.hpp"

namespace EDB {
class FloorStructure;
}

namespace XQES {
class ElemSet;
}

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

namespace DomainTeeSteps {

/// Makes a new tee with `make`, gives it a new library-part reference and the id (in the element set's id
/// space, unless null or already held there), puts it on the story whose number the settings hold, fills
/// it from the settings with the full mask of `settingsClass`, applies the placement of the parameters
/// (the branch angle and the centre flag are not used), gives it draw index 8 and adds it to the element
/// set. Null, with nothing left behind, when the floor structure has no such story or the filling fails.
MEP_API ODB::Ref<Tee> Create(const TeeConstructionParameters& parameters, const TeeDefault& settings,
                             const QZ::ClassInfo& settingsClass, const ODB::Ref<XQES::ElemSet>& elemSet,
                             const ODB::Ref<EDB::FloorStructure>& floorStructure, const ODB::Id& id,
                             QZ::Owner<Tee> (*make)());

}  // namespace DomainTeeSteps

/// The element class of one domain's tee. `Default` is the domain's tee settings.
template <class Self, class Default>
class DomainTee : public FittingIdentity<Self, Tee, Default> {
public:
    /// A new tee, not yet connected to any run; null when it cannot be made (DomainTeeSteps::Create).
    static ODB::Ref<Self> Create(const TeeConstructionParameters& parameters, const Default& settings,
                                 const ODB::Ref<XQES::ElemSet>& elemSet,
                                 const ODB::Ref<EDB::FloorStructure>& floorStructure, const ODB::Id& id) {
        return ODB::StaticCast<Self>(DomainTeeSteps::Create(parameters, settings, Default::classInfo, elemSet,
                                                            floorStructure, id, &Make));
    }

protected:
    DomainTee() = default;
    DomainTee(const DomainTee&) = default;
    DomainTee(DomainTee&&) noexcept = default;
    DomainTee& operator=(const DomainTee&) = default;
    DomainTee& operator=(DomainTee&&) noexcept = default;

private:
    static QZ::Owner<Tee> Make() { return std::make_unique<Self>(); }
};

}  // namespace MEPElem
