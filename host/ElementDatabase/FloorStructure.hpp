#pragma once

#include "ElementDatabase/StoryWithRange.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "SharedProjects/Object.hpp"

namespace EDB {

class Floor;

/// The stories of a project, by number. Stories are persistent objects that the structure owns; numbers
/// need not start at 0 nor be contiguous, and levels normally rise with the numbers.
///
/// The level of a number one above the highest story is the top of the highest story, so that an element
/// above the building still has a level to compare with. Other numbers without a story have no level.
class FloorStructure : public JZ::Object {
public:
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    FloorStructure();
    FloorStructure(const FloorStructure& other);
    FloorStructure& operator=(const FloorStructure& other);
    ~FloorStructure() override;

    /// Makes a story and takes it in. Null, and reported, when the number is taken, when a level is not a
    /// number or when the height is negative. Infinite levels and heights are accepted.
    ODB::Ref<Floor> AddFloor(Int16 number, double level, double height);

    /// The stories, by rising number.
    ODB::RefList<Floor> GetFloors();
    ODB::ConstRefList<Floor> GetFloors() const;
    UInt32 GetFloorCount() const;

    /// The story of that number; null when there is none.
    ODB::Ref<Floor> GetFloorRefFromNumber(Int16 number);
    ODB::ConstRef<Floor> GetFloorRefFromNumber(Int16 number) const;

    /// The lowest and the highest story number; 0 for a structure without stories.
    Int16 GetFirstFloor() const;
    Int16 GetLastFloor() const;

    /// The level of the story of that number, or the top of the highest story for the number above it.
    /// For another number, or a structure without stories, 0 is answered and reported.
    double GetFloorLevel(Int16 number) const;
    /// The story with its range; nothing for a number without a story.
    QZ::Optional<StoryWithRange> GetStoryWithRange(Int16 number) const;
};

}  // namespace EDB
