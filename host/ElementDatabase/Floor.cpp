/*
 * Stores a story's number, level and height as persistent fields and manages the link between a
 * story and the elements at home on it. The links to elements and to the owning floor structure
 * live in the shared associations, so the lookups here query those instead of members. Linking an
 * element changes only the association; the story number that the element stores is left as it
 * was.
 */
#include "ElementDatabase/Floor.hpp"

#include <cmath>

#include "ElementDatabase/ElementAssociations.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/GeneralElem.hpp"
#include "Foundation/Report.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace EDB {

namespace {

const ODB::InternalField<Int16, 0> numberField("mNumber", Int16{0});
const ODB::InternalField<double, 0> levelField("mLevel", 0.0);
const ODB::InternalField<double, 0> heightField("mHeight", 0.0);

}  // namespace

ODB::DynamicClass Floor::dynamicClass(
    "EDB::Floor", {QZ::Guid("{0B7D3E95-6A21-4C8F-B4E6-91C5A2F7D083}"), &JZ::Object::dynamicClass,
                   QZ::Constructor{&QZ::Construct<Floor>}, JZ::JZClass,
                   ODB::ClassHistory() + ODB::MakeAddFieldOperation(numberField) +
                       ODB::MakeAddFieldOperation(levelField) + ODB::MakeAddFieldOperation(heightField)});

Floor::Floor() : JZ::Object(&dynamicClass) {}

// Takes the values unchecked. FloorStructure::AddFloor tests them before it constructs a story,
// and also sees to it that the number is unique.
Floor::Floor(Int16 number, double level, double height) : JZ::Object(&dynamicClass) {
    SetField(numberField, number);
    SetLevelAndHeight(level, height);
}

Floor::Floor(const Floor& other) = default;

Floor& Floor::operator=(const Floor& other) = default;

Floor::~Floor() = default;

Int16 Floor::GetNumber() const {
    return GetField(numberField);
}

double Floor::GetLevel() const {
    return GetField(levelField);
}

double Floor::GetHeight() const {
    return GetField(heightField);
}

double Floor::GetTopLevel() const {
    // An infinite height reaches infinitely high even from an infinitely low story.
    const double height = GetHeight();
    // Adding an infinite height to a level of minus infinity would give NaN, so the height is
    // answered alone. Finite values add up: level 3.0 and height 2.5 give 5.5.
    return std::isinf(height) ? height : GetLevel() + height;
}

ODB::Ref<FloorStructure> Floor::GetFloorStructure() {
    return Imp::structureFloors.GetLeft(ODB::Ref<Floor>(this));
}

ODB::ConstRef<FloorStructure> Floor::GetFloorStructure() const {
    return Imp::structureFloors.GetLeft(ODB::ConstRef<Floor>(this));
}

QZ::ErrorCode Floor::ConnectElementToHome(const ODB::Ref<Floor>& floor,
                                          const ODB::Ref<GeneralElem>& element) {
    if (!QZ::Precondition(!floor.IsNull() && !element.IsNull(), "floor != nullptr && element != nullptr")) {
        return QZ::ErrorCode::InvalidArgument;
    }
    // Reconnect serves first-time links and moves alike, so callers need not disconnect an element
    // from its former story.
    return Imp::floorHomeElems.Reconnect(floor, element);
}

QZ::ErrorCode Floor::DisconnectElementFromHome(const ODB::Ref<GeneralElem>& element) {
    if (!QZ::Precondition(!element.IsNull(), "element != nullptr")) {
        return QZ::ErrorCode::InvalidArgument;
    }
    // An element without a home story already is in the wanted state, so this counts as success
    // and disconnecting twice does no harm.
    if (Imp::floorHomeElems.GetLeft(element).IsNull()) {
        return QZ::NoError;
    }
    return Imp::floorHomeElems.DisconnectRight(element);
}

// Looks only at the element's direct link. GeneralElem::GetHomeFloor calls this for each element
// while it climbs the chain of owners.
ODB::Ref<Floor> Floor::GetOwnHomeFloor(const ODB::ConstRef<GeneralElem>& element) {
    return ODB::ConstCast(Imp::floorHomeElems.GetLeft(element));
}

ODB::RefList<GeneralElem> Floor::GetHomeElements() const {
    return Imp::floorHomeElems.GetRights(ODB::ConstCast(ODB::ConstRef<Floor>(this)));
}

void Floor::SetLevelAndHeight(double level, double height) {
    SetField(levelField, level);
    SetField(heightField, height);
}

}  // namespace EDB
