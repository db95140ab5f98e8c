/*
 * Implements what elements have in common: story, layer, draw index and the climb through their
 * owners. The layer, draw index and a story number are stored in fields, while the home story is a
 * link kept by Floor and the owner comes from the virtual GetOwnerElem. Story queries climb the
 * chain of owners until one answers, whereas SetFloorNumber moves only the element's own link. The
 * stored number is the answer only when no home story is found along the chain, and
 * RefreshFloorNumber copies the number of the found story into it.
 */
#include "ElementDatabase/GeneralElem.hpp"

#include <utility>

#include "AttributeDatabase/IUsedAttrCollection.hpp"
#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/ElementParameterSets.hpp"
#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "ElementDatabase/UtilityFunctions.hpp"
#include "Foundation/Report.hpp"
#include "Geometry/Tolerance.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "ToolSettings/AttributeTypes.hpp"

namespace EDB {

namespace {

const ODB::InternalField<Int16, 0> floorNumberField("mFloorNumber", Int16{0},
                                                    MCE::FieldParameterSetType(GeometryAndPositioning));
const ODB::InternalField<ADB::AttributeIndex, 0> layerField(
    "mLayer", ADB::GeneralLayerAttributeIndex, MCE::FieldParameterSetType(GeometryAndPositioning));
const ODB::InternalField<Int16, 0> drawIndexField("mDrawIndex", Int16{0},
                                                  MCE::FieldParameterSetType(FloorPlanAndSection));

/// More owners than this stand for a cycle of owners, which would never end.
constexpr UInt32 MaxOwnerDepth = 1024;

/// The first non-null answer of `visit` for the element and then for each owner up the chain.
template <class Visit>
auto FindAlongOwners(const GeneralElem& element, Visit visit) {
    // The walk starts at the element itself, so its own answer wins over that of an owner.
    ODB::ConstRef<GeneralElem> current(&element);
    for (UInt32 depth = 0; current; ++depth) {
        // Depth 0 is the element, so at most 1024 elements are visited. A cycle of owners ends
        // here with a report and the empty answer instead of an endless loop.
        if (!QZ::Assert(depth < MaxOwnerDepth, "depth < MaxOwnerDepth",
                        "the owners of an element form a cycle")) {
            break;
        }
        if (auto found = visit(*current)) {
            return found;
        }
        current = current->GetConstOwnerElem();
    }
    // An empty value of the type that the visitor returns, which is a null reference for the
    // callers here.
    return decltype(visit(element))();
}

}  // namespace

ODB::DynamicClass GeneralElem::dynamicClass(
    "EDB::GeneralElem",
    {QZ::Guid("{C5E1B7A2-4D38-4F96-8A0C-2B6E9D17F354}"), &JZ::Object::dynamicClass, JZ::JZClass,
     ODB::ClassHistory() + ODB::MakeAddFieldOperation(floorNumberField) +
         ODB::MakeAddFieldOperation(layerField) + ODB::MakeAddFieldOperation(drawIndexField)});

GeneralElem::GeneralElem(const ODB::DynamicClass* dynamicClass) : JZ::Object(dynamicClass) {
    if (dynamicClass == nullptr) {
        return;
    }
    // Without a registered value in the class or its bases the field keeps its default 0. The
    // registered Int32 is narrowed to the Int16 field, so registrations must stay within that
    // range.
    if (const QZ::Optional<Int32> drawIndex = GetDefaultDrawIndex(*dynamicClass)) {
        SetField(drawIndexField, static_cast<Int16>(*drawIndex));
    }
}

GeneralElem::GeneralElem(const GeneralElem& other) = default;

GeneralElem& GeneralElem::operator=(const GeneralElem& other) = default;

GeneralElem::~GeneralElem() = default;

Int16 GeneralElem::GetIDElem() const {
    return Deprecated::GetIDElem(GetClassInfo());
}

// Ownership queries all come down to this method, so a class of sub-elements needs to override
// only this one to have its owner's story and floor structure found.
ODB::Ref<GeneralElem> GeneralElem::GetOwnerElem() {
    return {};
}

ODB::ConstRef<GeneralElem> GeneralElem::GetConstOwnerElem() const {
    // GetOwnerElem is not const, so the constness is cast away to reach the override. Overrides
    // therefore also run for const elements and must not modify them.
    return const_cast<GeneralElem*>(this)->GetOwnerElem();
}

// Keeps the last owner that was reached, since the walk ends one step past it. For a bend owned by
// a run that has no owner, the run is answered. If the depth limit stops the walk, the answer is
// the owner reached by then.
ODB::ConstRef<GeneralElem> GeneralElem::GetRootConstOwnerElem() const {
    ODB::ConstRef<GeneralElem> root;
    ODB::ConstRef<GeneralElem> owner = GetConstOwnerElem();
    for (UInt32 depth = 0; owner; ++depth) {
        if (!QZ::Assert(depth < MaxOwnerDepth, "depth < MaxOwnerDepth",
                        "the owners of an element form a cycle")) {
            break;
        }
        root = owner;
        owner = owner->GetConstOwnerElem();
    }
    return root;
}

bool GeneralElem::IsSubElem() const {
    return !GetConstOwnerElem().IsNull();
}

bool GeneralElem::IsDefaultSubElement() const {
    return false;
}

ODB::Ref<GeneralElem> GeneralElem::GetDerivationSource() {
    return {};
}

ODB::Ref<Floor> GeneralElem::GetHomeFloor() {
    return ODB::ConstCast(std::as_const(*this).GetHomeFloor());
}

ODB::ConstRef<Floor> GeneralElem::GetHomeFloor() const {
    return FindAlongOwners(*this, [](const GeneralElem& element) {
        return ODB::ConstRef<Floor>(Floor::GetOwnHomeFloor(ODB::ConstRef<GeneralElem>(&element)));
    });
}

ODB::Ref<FloorStructure> GeneralElem::GetFloorStructure() {
    return ODB::ConstCast(std::as_const(*this).GetFloorStructure());
}

ODB::ConstRef<FloorStructure> GeneralElem::GetFloorStructure() const {
    if (const ODB::ConstRef<Floor> home = GetHomeFloor()) {
        if (ODB::ConstRef<FloorStructure> structure = home->GetFloorStructure()) {
            return structure;
        }
    }
    // Reached when there is no home story or when it belongs to no structure. Owners are asked
    // too, so a sub-element that is not yet in a project can still use the structure of its
    // owner's project.
    return FindAlongOwners(*this, [](const GeneralElem& element) {
        IElemDatabase* database = element.GetDatabase();
        return database != nullptr ? ODB::ConstRef<FloorStructure>(database->GetFloorStructure())
                                   : ODB::ConstRef<FloorStructure>();
    });
}

Int16 GeneralElem::GetFloorNumberInConnectedFloorStructure() const {
    if (const ODB::ConstRef<Floor> home = GetHomeFloor()) {
        return home->GetNumber();
    }
    return GetField(floorNumberField);
}

// Stories are matched by level, as numbers of different structures need not correspond. A home
// story at level 3.0 against stories at 0.0, 2.8 and 3.2 yields the one at 2.8; a home story at
// -1.0 lies below all three and yields the first story.
Int16 GeneralElem::GetFloorNumberInArbitraryFloorStructure(
    const ODB::ConstRef<FloorStructure>& structure) const {
    const Int16 connected = GetFloorNumberInConnectedFloorStructure();
    const ODB::ConstRef<Floor> home = GetHomeFloor();
    // In these cases there is nothing to translate: no other structure, no home level to compare,
    // the same structure, or no story to choose from.
    if (structure.IsNull() || home.IsNull() || structure == GetFloorStructure() ||
        structure->GetFloorCount() == 0) {
        return connected;
    }
    const double level = home->GetLevel();
    ODB::ConstRef<Floor> best;
    for (const ODB::ConstRef<Floor>& floor : structure->GetFloors()) {
        // The tolerance lets a story count as level with the home story when it lies higher only
        // by a rounding difference.
        const bool notAbove = floor->GetLevel() <= level + Geometry::DefaultDistanceTolerance;
        // The list is sorted by number, not by level, so the highest level is sought explicitly.
        // Among stories of equal level the strict comparison keeps the one with the lowest number.
        if (notAbove && (best.IsNull() || floor->GetLevel() > best->GetLevel())) {
            best = floor;
        }
    }
    return best ? best->GetNumber() : structure->GetFirstFloor();
}

void GeneralElem::SetFloorNumber(Int16 number) {
    // The number is stored before any link is looked at, so it is kept even for an element without
    // a home story or for a number that the structure lacks.
    SetField(floorNumberField, number);
    const ODB::Ref<GeneralElem> self(this);
    // Only the element's own link counts here. A sub-element that takes its story from an owner is
    // not connected to a story by this call, and its owner is not moved.
    const ODB::Ref<Floor> home = Floor::GetOwnHomeFloor(self);
    if (home.IsNull() || home->GetNumber() == number) {
        return;
    }
    if (const ODB::Ref<FloorStructure> structure = home->GetFloorStructure()) {
        if (const ODB::Ref<Floor> floor = structure->GetFloorRefFromNumber(number)) {
            Floor::ConnectElementToHome(floor, self);
        }
    }
}

void GeneralElem::RefreshFloorNumber() {
    // The story may be an owner's, so a sub-element without a link of its own takes over the
    // owner's number.
    if (const ODB::ConstRef<Floor> home = GetHomeFloor()) {
        SetField(floorNumberField, home->GetNumber());
    }
}

void GeneralElem::TrHomeStory(bool automatic, Int16 floorNumber, bool /*keepLevels*/) {
    // The automatic choice is made with zero offsets and a null shift pointer, so overrides of
    // GetAutomaticHomeStory must accept null. With the base version the current story is chosen
    // again.
    SetFloorNumber(automatic ? GetAutomaticHomeStory(0.0, 0.0, nullptr) : floorNumber);
}

Int16 GeneralElem::GetAutomaticHomeStory(double /*bottomOffset*/, double /*topOffset*/,
                                         double* levelShift) const {
    // The shift is set to zero explicitly, so a caller that passes a pointer can use the value
    // without initialising it.
    if (levelShift != nullptr) {
        *levelShift = 0.0;
    }
    return GetFloorNumberInConnectedFloorStructure();
}

ADB::AttributeIndex GeneralElem::GetGeneralElemLayer() const {
    return GetField(layerField);
}

void GeneralElem::SetLayer(const ADB::AttributeIndex& layer) {
    SetField(layerField, layer);
}

Int16 GeneralElem::GetDrawIndex() const {
    return GetField(drawIndexField);
}

void GeneralElem::SetDrawIndex(Int16 drawIndex) {
    SetField(drawIndexField, drawIndex);
}

IElemDatabase* GeneralElem::GetDatabase() const {
    // The project is looked up on each call and not stored in the element, so there is no pointer
    // here to keep up to date.
    return Project::Find(*this).Get();
}

void GeneralElem::AddedToDatabase(bool /*opened*/) {}

// Overrides that add further attributes need to call this version as well, or the layer will be
// missing from the collection. The same holds for ReindAttr, which renews the layer index.
void GeneralElem::CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const {
    collection.Add(XQAttr::idLayer, GetGeneralElemLayer());
}

void GeneralElem::CollectUsedPens(ADB::IUsedPenCollection& /*collection*/) const {}

void GeneralElem::ReindAttr(const ADB::IAttributeNewIndexTable& table) {
    SetLayer(UtilityFunctions::XchLayerIndex(GetGeneralElemLayer(), table));
}

}  // namespace EDB
