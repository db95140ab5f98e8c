#pragma once

#include "ElementSets/ElemSet.hpp"
#include "Foundation/Report.hpp"
#include "ModelElements/ModelElementCreatorExtension.hpp"
#include "Routing/DomainRoutingElement.hpp"
#include "Tee/TeeConstructionParameters.hpp"

namespace MEPElem {

/// The host's way to make tees of one domain: one static object in the domain's source file, registered
/// for the element's class. It takes tee construction parameters and the domain's tee settings; with
/// `ReportAndUseWhatFits` it first reports input of another class (`Element::OwnParametersExpression`,
/// `Element::OwnSettingsExpression`). Input that a tee cannot be made from makes nothing.
template <class Element, class Settings, ForeignInputPolicy Policy>
class DomainTeeCreatorExtension final : public XQElem::ModelElementCreatorExtension {
public:
    DomainTeeCreatorExtension() : ModelElementCreatorExtension(Element::GetClassInfoStatic()) {}

    ODB::Ref<EDB::GeneralElem> Create(const XQElem::ModelElementConstructionParameters& parameters,
                                      const EDB::DefaultElem& defaults,
                                      const ODB::Ref<EDB::FloorStructure>& floorStructure,
                                      XQES::ElemSet* elemSet, const ODB::Id& id) const override {
        const bool ownParameters =
            parameters.GetClassInfo() == TeeConstructionParameters::GetClassInfoStatic();
        const bool ownSettings = defaults.GetClassInfo() == Settings::GetClassInfoStatic();
        if constexpr (Policy == ForeignInputPolicy::Refuse) {
            if (!ownParameters || !ownSettings) {
                return nullptr;
            }
        } else {
            QZ::Precondition(ownParameters, Element::OwnParametersExpression);
            QZ::Precondition(ownSettings, Element::OwnSettingsExpression);
        }
        const auto* teeParameters = dynamic_cast<const TeeConstructionParameters*>(&parameters);
        const auto* teeSettings = dynamic_cast<const Settings*>(&defaults);
        if (teeParameters == nullptr || teeSettings == nullptr) {
            return nullptr;
        }
        return Element::Create(*teeParameters, *teeSettings, ODB::Ref<XQES::ElemSet>(elemSet), floorStructure,
                               id);
    }
};

}  // namespace MEPElem
