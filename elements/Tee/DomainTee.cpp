/*
 * Creates a tee for any domain: the caller supplies the maker function and the settings class, and
 * the steps here are shared. The tee gets its id, home story, default values and construction
 * parameters in that order, and enters the element set last. A failure on the way therefore
 * returns null without the set having received the tee.
 */
#include "Tee/DomainTee.hpp"

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementSets/ElemSet.hpp"
#include "ObjectDatabase/IdSpace.hpp"

namespace MEPElem::DomainTeeSteps {

namespace {

/// Tees are drawn above the runs that they join.
constexpr Int16 TeeDrawIndex = 8;

}  // namespace

ODB::Ref<Tee> Create(const TeeConstructionParameters& parameters, const TeeDefault& settings,
                     const QZ::ClassInfo& settingsClass, const ODB::Ref<XQES::ElemSet>& elemSet,
                     const ODB::Ref<EDB::FloorStructure>& floorStructure, const ODB::Id& id,
                     QZ::Owner<Tee> (*make)()) {
    ODB::Ref<Tee> tee = ODB::Adopt(make().release());
    if (tee.IsNull()) {
        return {};
    }
    MEPElement::ConnectNewLibPart(tee);
    ODB::IdSpace* idSpace = elemSet.IsNull() ? nullptr : elemSet->GetIdSpace();
    // A requested id that is already taken is not forced on the tee, which then keeps the one it
    // has.
    if (!id.IsNull() && idSpace != nullptr && !idSpace->Contains(id)) {
        idSpace->SetId(*tee, id);
    }

    const ODB::Ref<EDB::Floor> story = floorStructure.IsNull()
                                           ? ODB::Ref<EDB::Floor>()
                                           : floorStructure->GetFloorRefFromNumber(settings.GetHomeStory());
    if (story.IsNull()) {
        // Deleted rather than dropped: the id space holds it by its id, and it would keep the id taken.
        tee->Delete();
        return {};
    }
    EDB::Floor::ConnectElementToHome(story, tee);
    tee->SetFloorNumber(story->GetNumber());

    const XQUtil::FieldMask mask = XQUtil::FieldMask::Full(&settingsClass);
    if (tee->FillWithDefaults(settings, mask) != 0) {
        tee->Delete();
        return {};
    }
    // Follows FillWithDefaults so that the defaults cannot overwrite what the parameters set.
    tee->ApplyConstructionParameters(parameters);
    tee->SetDrawIndex(TeeDrawIndex);
    if (!elemSet.IsNull()) {
        constexpr bool addToProject = true;
        constexpr bool atFront = false;
        elemSet->Add(tee, addToProject, atFront);
    }
    return tee;
}

}  // namespace MEPElem::DomainTeeSteps
