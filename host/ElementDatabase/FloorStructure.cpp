/*
 * Creates the stories of a floor structure and answers questions about them by number. The stories
 * are held by the structureFloors association, sorted by number, and the lookups walk that list
 * from the lowest number up. AddFloor keeps numbers unique, so the first match is the only one.
 * Level queries also cover the space just above the building, for which no story exists.
 */
#include "ElementDatabase/FloorStructure.hpp"

#include <cmath>
#include <utility>

#include "ElementDatabase/ElementAssociations.hpp"
#include "ElementDatabase/Floor.hpp"
#include "Foundation/Report.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace EDB {

ODB::DynamicClass FloorStructure::dynamicClass("EDB::FloorStructure",
                                               {QZ::Guid("{7E42C1D8-B93A-4F05-86D2-C4A1E7305B69}"),
                                                &JZ::Object::dynamicClass,
                                                QZ::Constructor{&QZ::Construct<FloorStructure>}, JZ::JZClass,
                                                ODB::ClassHistory()});

FloorStructure::FloorStructure() : JZ::Object(&dynamicClass) {}

FloorStructure::FloorStructure(const FloorStructure& other) = default;

FloorStructure& FloorStructure::operator=(const FloorStructure& other) = default;

FloorStructure::~FloorStructure() = default;

ODB::Ref<Floor> FloorStructure::AddFloor(Int16 number, double level, double height) {
    // The tests run in order and stop at the first failure, so one report is made per call. NaN is
    // tested first to get its own message, as it would also fail the height comparison.
    if (!QZ::Precondition(!std::isnan(level) && !std::isnan(height), "!isnan (level) && !isnan (height)") ||
        !QZ::Precondition(height >= 0.0, "height >= 0.0") ||
        !QZ::Precondition(GetFloorRefFromNumber(number).IsNull(), "GetFloorRefFromNumber (number) == nullptr",
                          "the structure has a story of that number")) {
        return {};
    }
    ODB::Ref<Floor> floor = ODB::New<Floor>(number, level, height);
    if (QZ::Failed(Imp::structureFloors.Connect(ODB::Ref<FloorStructure>(this), floor))) {
        return {};
    }
    // A structure that has an id space gives the new story its id at once. Without one the story
    // is still returned, just without an id from here.
    if (ODB::IdSpace* space = GetIdSpace()) {
        static_cast<void>(floor.GenerateId(space));
    }
    return floor;
}

ODB::RefList<Floor> FloorStructure::GetFloors() {
    return Imp::structureFloors.GetRights(ODB::Ref<FloorStructure>(this));
}

ODB::ConstRefList<Floor> FloorStructure::GetFloors() const {
    return Imp::structureFloors.GetRights(ODB::ConstRef<FloorStructure>(this));
}

UInt32 FloorStructure::GetFloorCount() const {
    return Imp::structureFloors.GetRightCount(ODB::ConstRef<FloorStructure>(this));
}

// Shares the search of the const overload. Casting the constness away is legitimate because this
// structure is itself not const here.
ODB::Ref<Floor> FloorStructure::GetFloorRefFromNumber(Int16 number) {
    return ODB::ConstCast(std::as_const(*this).GetFloorRefFromNumber(number));
}

ODB::ConstRef<Floor> FloorStructure::GetFloorRefFromNumber(Int16 number) const {
    for (const ODB::ConstRef<Floor>& floor : GetFloors()) {
        if (floor->GetNumber() == number) {
            return floor;
        }
    }
    return {};
}

// The front story has the lowest number because the association sorts by number. An answer of 0
// can mean a story 0 or an empty structure; GetFloorCount tells them apart.
Int16 FloorStructure::GetFirstFloor() const {
    const ODB::ConstRefList<Floor> floors = GetFloors();
    return floors.empty() ? Int16{0} : floors.front()->GetNumber();
}

Int16 FloorStructure::GetLastFloor() const {
    const ODB::ConstRefList<Floor> floors = GetFloors();
    return floors.empty() ? Int16{0} : floors.back()->GetNumber();
}

double FloorStructure::GetFloorLevel(Int16 number) const {
    const ODB::ConstRefList<Floor> floors = GetFloors();
    for (const ODB::ConstRef<Floor>& floor : floors) {
        if (floor->GetNumber() == number) {
            return floor->GetLevel();
        }
    }
    // With a highest story 2 at level 6.0 and height 3.0, number 3 answers 9.0. The sum is formed
    // in Int32, so a highest number of 32767 gives 32768, which no Int16 can match, instead of
    // wrapping to a negative number.
    if (!floors.empty() && Int32{number} == Int32{floors.back()->GetNumber()} + 1) {
        return floors.back()->GetTopLevel();
    }
    QZ::Precondition(false, "GetFloorRefFromNumber (number) != nullptr",
                     "the structure has no story of that number");
    return 0.0;
}

QZ::Optional<StoryWithRange> FloorStructure::GetStoryWithRange(Int16 number) const {
    const ODB::ConstRefList<Floor> floors = GetFloors();
    for (std::size_t index = 0; index < floors.size(); ++index) {
        const ODB::ConstRef<Floor>& floor = floors[index];
        if (floor->GetNumber() == number) {
            const double upper =
                index + 1 < floors.size() ? floors[index + 1]->GetLevel() : floor->GetTopLevel();
            return StoryWithRange{upper, floor->GetLevel(), number};
        }
    }
    return std::nullopt;
}

}  // namespace EDB
