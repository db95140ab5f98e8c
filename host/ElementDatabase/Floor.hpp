#pragma once

#include "Foundation/ErrorCode.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "SharedProjects/Object.hpp"

namespace EDB {

class FloorStructure;
class GeneralElem;

/// A story of a building: its number in its floor structure, its level and its height, in metres. A story
/// is a persistent object owned by its floor structure (FloorStructure::AddFloor). Levels and heights may
/// be infinite. The elements whose home it is link to it; deleting the story leaves them without a home
/// story of their own.
class Floor : public JZ::Object {
public:
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    /// A story 0 at level 0 and of height 0, not in any floor structure yet.
    Floor();
    Floor(Int16 number, double level, double height);
    Floor(const Floor& other);
    Floor& operator=(const Floor& other);
    ~Floor() override;

    Int16 GetNumber() const;
    /// The level of the story's floor.
    double GetLevel() const;
    double GetHeight() const;
    /// The level of the story's ceiling, where the story above begins: level plus height.
    double GetTopLevel() const;

    /// The floor structure that owns the story; null when none does.
    ODB::Ref<FloorStructure> GetFloorStructure();
    ODB::ConstRef<FloorStructure> GetFloorStructure() const;

    /// Makes the story the element's own home story, in place of any it had. The element keeps its story
    /// number until it is set (GeneralElem::SetFloorNumber, RefreshFloorNumber). InvalidArgument for a
    /// null story or element.
    static QZ::ErrorCode ConnectElementToHome(const ODB::Ref<Floor>& floor,
                                              const ODB::Ref<GeneralElem>& element);
    /// Leaves the element without a home story of its own.
    static QZ::ErrorCode DisconnectElementFromHome(const ODB::Ref<GeneralElem>& element);
    /// The element's own home story, not one of its owners; null when it has none.
    static ODB::Ref<Floor> GetOwnHomeFloor(const ODB::ConstRef<GeneralElem>& element);

    /// The elements whose own home this story is, in the order they were connected.
    ODB::RefList<GeneralElem> GetHomeElements() const;

private:
    friend class FloorStructure;

    void SetLevelAndHeight(double level, double height);
};

}  // namespace EDB
