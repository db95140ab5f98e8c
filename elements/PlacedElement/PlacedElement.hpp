#pragma once

#include <memory>

#include "MEPElement/ElementIdentity.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "PlacedElement/PlacedElementSteps.hpp"

namespace MEPElem {

/// The element class that heads a family of placed elements: its identity (ElementIdentity) and its
/// creation from construction parameters and tool settings. A family's file holds its identity and what it
/// does otherwise:
///
///     class MEP_API DuctTerminal final
///         : public PlacedElement<DuctTerminal, FlowTerminal, DuctTerminalDefault> {
///     public:
///         static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Duct;
///         static ODB::DynamicClass dynamicClass;
///         static Int16 elemTypeId;
///         static UInt32 neig;
///         static UInt32 onNeig;
///     };
///
/// `Self` may hide `Creation`, the order of the creation's steps.
template <class Self, class Base, class Settings, class Parameters = MEPElementConstructionParameters>
class PlacedElement : public ElementIdentity<Self, Base, Settings> {
public:
    static constexpr CreationOrder Creation{};

    /// A new element, filled from the settings and placed by the parameters; null when the settings' home
    /// story is missing or the filling fails (PlacedElementSteps::Create).
    static ODB::Ref<Self> Create(const Parameters& parameters, const Settings& settings,
                                 const ODB::Ref<XQES::ElemSet>& elemSet,
                                 const ODB::Ref<EDB::FloorStructure>& floorStructure, const ODB::Id& id) {
        return CreateFrom(parameters, settings, elemSet, floorStructure, id);
    }
    /// The same from MEP settings of any family, for a creator extension that uses what fits: the filling
    /// reports settings of another family and takes from them what an MEP element can take.
    static ODB::Ref<Self> CreateFrom(const Parameters& parameters, const MEPElementDefault& settings,
                                     const ODB::Ref<XQES::ElemSet>& elemSet,
                                     const ODB::Ref<EDB::FloorStructure>& floorStructure, const ODB::Id& id) {
        return ODB::StaticCast<Self>(PlacedElementSteps::Create(std::make_unique<Self>(), parameters,
                                                                settings, Settings::classInfo, elemSet,
                                                                floorStructure, id, Self::Creation));
    }

protected:
    PlacedElement() = default;
    PlacedElement(const PlacedElement&) = default;
    PlacedElement(PlacedElement&&) noexcept = default;
    PlacedElement& operator=(const PlacedElement&) = default;
    PlacedElement& operator=(PlacedElement&&) noexcept = default;
};

}  // namespace MEPElem
