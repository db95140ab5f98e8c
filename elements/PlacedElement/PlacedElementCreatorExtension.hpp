#pragma once

#include <type_traits>

#include "ElementSets/ElemSet.hpp"
#include "Foundation/Report.hpp"
#include "MEPElement/ForeignInputPolicy.hpp"
#include "ModelElements/ModelElementCreatorExtension.hpp"

namespace MEPElem {

/// The host's way to make elements of one placed family: one static object in the family's source file,
/// registered for the element's class. It wants construction parameters of class exactly `Parameters` (a
/// derived class is another class) and tool settings of class exactly `Settings`; what it does with others
/// is the policy's, for each of the two. `UsableSettings` are the settings that a reporting policy still
/// makes an element from: the family's own (`Settings`), or any MEP settings (`MEPElementDefault`), which
/// the element then takes through `Element::CreateFrom`.
template <class Element, class Parameters, class Settings, ForeignInputPolicy OnParameters,
          ForeignInputPolicy OnSettings = OnParameters, class UsableSettings = Settings>
class PlacedElementCreatorExtension final : public XQElem::ModelElementCreatorExtension {
public:
    PlacedElementCreatorExtension() : ModelElementCreatorExtension(Element::GetClassInfoStatic()) {}

    ODB::Ref<EDB::GeneralElem> Create(const XQElem::ModelElementConstructionParameters& parameters,
                                      const EDB::DefaultElem& defaults,
                                      const ODB::Ref<EDB::FloorStructure>& floorStructure,
                                      XQES::ElemSet* elemSet, const ODB::Id& id) const override {
        const bool ownParameters = parameters.GetClassInfo() == Parameters::GetClassInfoStatic();
        if constexpr (OnParameters == ForeignInputPolicy::Refuse) {
            if (!ownParameters) {
                return nullptr;
            }
        } else if (!QZ::Precondition(ownParameters, Element::OwnParametersExpression) &&
                   OnParameters == ForeignInputPolicy::ReportAndRefuse) {
            return nullptr;
        }
        const bool ownSettings = defaults.GetClassInfo() == Settings::GetClassInfoStatic();
        if constexpr (OnSettings == ForeignInputPolicy::Refuse) {
            if (!ownSettings) {
                return nullptr;
            }
        } else if (!QZ::Precondition(ownSettings, Element::OwnSettingsExpression) &&
                   OnSettings == ForeignInputPolicy::ReportAndRefuse) {
            return nullptr;
        }
        const auto* usable = dynamic_cast<const Parameters*>(&parameters);
        const auto* usableSettings = dynamic_cast<const UsableSettings*>(&defaults);
        if (usable == nullptr || usableSettings == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_same_v<UsableSettings, Settings>) {
            return Element::Create(*usable, *usableSettings, ODB::Ref<XQES::ElemSet>(elemSet), floorStructure,
                                   id);
        } else {
            return Element::CreateFrom(*usable, *usableSettings, ODB::Ref<XQES::ElemSet>(elemSet),
                                       floorStructure, id);
        }
    }
};

}  // namespace MEPElem
