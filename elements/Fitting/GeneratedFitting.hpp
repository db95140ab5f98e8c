#pragma once

#include <memory>
#include <string_view>

#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "MEPElement/ElementIdentity.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "MEPElement/MEPElement.hpp"
#include "MEPElement/MEPElementDefault.hpp"
#include "ObjectDatabase/DynamicClass.hpp"
#include "ObjectDatabase/Id.hpp"
#include "PartRuntime/Parameters.hpp"
#include "ToolSettings/FieldMask.hpp"

/// The machinery that every fitting generated along a run shares (bends and transitions at a node, rigid
/// segments on a leg): creation as a sub-element of its owner, identity, element tool, neighbour types and
/// the domain variants' tool settings. A domain file holds its identity and what it does differently:
///
///     class MEP_API PipeBend final : public GeneratedFitting<PipeBend, Bend, PipeBendDefault> {
///     public:
///         static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Pipe;
///         static ODB::DynamicClass dynamicClass;
///         static Int16 elemTypeId;
///         static UInt32 neig;
///         static UInt32 onNeig;
///         bool IsConnectorDepthExcludedFromCutback() const override { return true; }
///     };
///
/// `Base` (Bend, Transition, RigidSegment) names its family in a nested `GeneratedFamily`: the owner class
/// (`Owner`), the construction parameters (`ConstructionParameters`), the two roles (`GeneratorRole()`,
/// `DerivedRole()`), `GetGenerator(owner)`, `GetOwner(element)` and `IsGenerator(element)`. The registrations
/// (dynamic class, tool, neighbour information, settings class, schema) stay in the domain's source file,
/// built with the forms of Registration/ and the helpers at the end of this header.
namespace MEPElem {

namespace GeneratedFittingSteps {

/// Makes a new element with `make` and, when the owner exists and is in no reference cache: gives it a new
/// library-part reference, the id (in the owner's id space, unless null), the owner's story and draw index,
/// fills it from the settings with the full mask of `settingsClass`, connects it in the role, adds it to the
/// owner's database, makes its ports follow the run and applies the construction parameters. Null, with
/// nothing left behind, when the owner is missing or the filling fails.
MEP_API ODB::Ref<MEPElement> CreateSubElement(const ODB::Ref<EDB::GeneralElem>& owner,
                                              const XQElem::SubElementRole& role,
                                              const MEPElementConstructionParameters& parameters,
                                              const MEPElementDefault& settings, const ODB::Id& id,
                                              QZ::Owner<MEPElement> (*make)());

/// Takes every setting of the generator but its classifications (the comparison mask without the
/// classification sub-mask); nothing for a null generator.
MEP_API void PickUpFromGenerator(MEPElementDefault& settings,
                                 const ODB::ConstRef<EDB::GeneralElem>& generator);

/// True when the owner is a default sub-element, or when the element is its owner's generator.
MEP_API bool IsDefaultSubElement(const ODB::ConstRef<EDB::GeneralElem>& owner, bool isGenerator);

}  // namespace GeneratedFittingSteps

/// The element class of one domain of a generated fitting family.
template <class Self, class Base, class Default>
class GeneratedFitting : public ElementIdentity<Self, Base, Default> {
public:
    using Family = typename Base::GeneratedFamily;
    using Owner = typename Family::Owner;
    using ConstructionParameters = typename Family::ConstructionParameters;

    /// The owner's generator, filled from the settings; null when the creation fails.
    static ODB::Ref<Self> CreateGeneratorSubElement(const ODB::Ref<Owner>& owner,
                                                    const ConstructionParameters& parameters,
                                                    const Default& settings, const ODB::Id& id) {
        return Create(owner, Family::GeneratorRole(), parameters, settings, id);
    }

    /// A new element of the owner's list, with the settings of the owner's generator as they are now (its
    /// classifications aside); null when the creation fails.
    static ODB::Ref<Self> CreateDerivedSubElement(const ODB::Ref<Owner>& owner,
                                                  const ConstructionParameters& parameters,
                                                  const ODB::Id& id) {
        Default settings;
        GeneratedFittingSteps::PickUpFromGenerator(settings, Family::GetGenerator(owner));
        return Create(owner, Family::DerivedRole(), parameters, settings, id);
    }

    bool IsSubElem() const override { return true; }
    ODB::Ref<EDB::GeneralElem> GetOwnerElem() override { return Family::GetOwner(this->ThisMEPElement()); }
    bool IsDefaultSubElement() const override {
        return GeneratedFittingSteps::IsDefaultSubElement(const_cast<GeneratedFitting*>(this)->GetOwnerElem(),
                                                          Family::IsGenerator(this->ThisMEPElement()));
    }

protected:
    GeneratedFitting() = default;
    GeneratedFitting(const GeneratedFitting&) = default;
    GeneratedFitting(GeneratedFitting&&) noexcept = default;
    GeneratedFitting& operator=(const GeneratedFitting&) = default;
    GeneratedFitting& operator=(GeneratedFitting&&) noexcept = default;

private:
    static QZ::Owner<MEPElement> Make() { return std::make_unique<Self>(); }

    static ODB::Ref<Self> Create(const ODB::Ref<Owner>& owner, const XQElem::SubElementRole& role,
                                 const ConstructionParameters& parameters, const Default& settings,
                                 const ODB::Id& id) {
        return ODB::StaticCast<Self>(
            GeneratedFittingSteps::CreateSubElement(owner, role, parameters, settings, id, &Make));
    }
};

}  // namespace MEPElem
