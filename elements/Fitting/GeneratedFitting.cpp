/*
 * Holds the steps of generated fittings that do not depend on the concrete class: creating one
 * under its owner, picking up settings from a generator, and telling default sub-elements. The
 * concrete class comes in through a function pointer and the settings through their base class, so
 * one body serves different fittings. Creation reports failure by an empty reference.
 */
#include "Fitting/GeneratedFitting.hpp"

#include "ElementDatabase/GeneralElem.hpp"
#include "ElementDatabase/IElemDatabase.hpp"
#include "ElementSets/ElemSet.hpp"
#include "ElementSets/ReferenceElemCache.hpp"
#include "Foundation/Report.hpp"
#include "MEPElement/MEPElementConstructionParameters.hpp"
#include "MEPElement/SubElemCreationParamScriptGuard.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/SubElementRole.hpp"

namespace MEPElem::GeneratedFittingSteps {

namespace {

bool IsInReferenceCache(const ODB::ConstRef<EDB::GeneralElem>& owner) {
    const ODB::Ref<XQES::ElemSet> set = XQES::ElemSet::GetConnectedElemSet(owner);
    return ODB::IsType<XQES::ReferenceElemCache>(set);
}

}  // namespace

ODB::Ref<MEPElement> CreateSubElement(const ODB::Ref<EDB::GeneralElem>& owner,
                                      const XQElem::SubElementRole& role,
                                      const MEPElementConstructionParameters& parameters,
                                      const MEPElementDefault& settings, const ODB::Id& id,
                                      QZ::Owner<MEPElement> (*make)()) {
    // The null test has to precede the cache test, which uses the owner to look up its element
    // set.
    if (owner.IsNull() || IsInReferenceCache(owner)) {
        return {};
    }
    ODB::Ref<MEPElement> element = ODB::Adopt(make().release());
    if (element.IsNull()) {
        return {};
    }
    MEPElement::ConnectNewLibPart(element);
    // The id is set only if one was given and the owner has an id space to hold it.
    if (!id.IsNull() && owner.GetIdSpace() != nullptr) {
        element.SetId(owner.GetIdSpace(), id);
    }
    element->SetFloorNumber(owner->GetFloorNumberInConnectedFloorStructure());
    element->SetDrawIndex(owner->GetDrawIndex());
    bool filled = false;
    {
        // The inner block limits the guard to filling and connecting; it is gone before the
        // element is deleted or the construction parameters are applied.
        const SubElemCreationParamScriptGuard guard(element);
        const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = settings.GetFullFieldMask();
        // FillWithDefaults answers 0 for success; any other value leads to the deletion below.
        filled = element->FillWithDefaults(settings, *mask) == 0;
        if (filled) {
            // Only a filled element gets this far: it is connected to its owner, then added to the
            // database, then its ports are updated. If the owner has no database, the adding alone
            // is skipped.
            role.Connect(owner, element);
            if (EDB::IElemDatabase* database = owner->GetDatabase(); database != nullptr) {
                database->AddElem(element, nullptr, nullptr);
            }
            element->UpdateAssociativePorts();
        }
    }
    if (!filled) {
        // Deleted rather than dropped: the owner's id space holds it by the id it was given, which would
        // stay taken.
        element->Delete();
        return {};
    }
    element->ApplyConstructionParameters(parameters);
    return element;
}

void PickUpFromGenerator(MEPElementDefault& settings, const ODB::ConstRef<EDB::GeneralElem>& generator) {
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = settings.GetComparisonMask();
    // With this part cleared, the settings keep their own classifications instead of taking over
    // the generator's.
    mask->ClearSubMask(EDB::DefaultElem::ClassificationsSubFieldMaskId);
    if (generator.IsNull()) {
        return;
    }
    settings.PickupDefaults(generator, *mask);
}

bool IsDefaultSubElement(const ODB::ConstRef<EDB::GeneralElem>& owner, bool isGenerator) {
    // A null owner is not dereferenced and leaves the answer to `isGenerator`: null with true
    // gives true, null with false gives false.
    return (!owner.IsNull() && owner->IsDefaultSubElement()) || isGenerator;
}

}  // namespace MEPElem::GeneratedFittingSteps
