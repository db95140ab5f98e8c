#pragma once

#include "AttributeDatabase/AttributeIndex.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "SharedProjects/Object.hpp"

namespace ADB {
class IAttributeNewIndexTable;
class IUsedAttrCollection;
class IUsedPenCollection;
}  // namespace ADB

namespace EDB {

class Floor;
class FloorStructure;
class IElemDatabase;

/// The base of every element of the model: what the element database knows of an element whatever its
/// kind. An element has a home story, a layer and a draw index, may be owned by another element (a
/// sub-element: a bend of a run, the symbol of a part) and lives in a project once it was added to one.
///
/// Stories. An element is connected to its home story (`Floor::ConnectElementToHome`) and keeps a story
/// number (`SetFloorNumber`). Within a floor structure the number is what counts: setting it moves the
/// element to the story of that number. A sub-element that is connected to no story of its own answers
/// its story, floor structure and story number through its chain of owners: a generated part asks its
/// run, so that it never lands at level 0 for want of a story. An element that is neither connected nor
/// owned answers null, or the number it keeps, and reports nothing.
///
/// Life cycle. An element is built and linked before it has an id or a project. Adding it to a project
/// (`Project::Add`, or an element set's add) identifies it and everything it owns and then calls
/// AddedToDatabase on each element; adding it again is harmless, so AddedToDatabase must be too.
class GeneralElem : public JZ::Object {
public:
    /// Abstract; its history holds the story number, the layer and the draw index.
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ~GeneralElem() override;

    /// The element type id of the element's class (`EDB::GetXQElemIDProperty()`): 0 for a class without
    /// element tool and before the host resolved the tools.
    virtual Int16 GetIDElem() const;

    // Owners.

    /// The element that owns this one; null for a main element. Classes that own sub-elements say here who
    /// owns them.
    virtual ODB::Ref<GeneralElem> GetOwnerElem();
    ODB::ConstRef<GeneralElem> GetConstOwnerElem() const;
    /// The topmost owner along the chain of owners; null when the element has no owner.
    ODB::ConstRef<GeneralElem> GetRootConstOwnerElem() const;
    /// True when the element has an owner.
    virtual bool IsSubElem() const;
    /// True for a sub-element that stands in the tool settings of its owner rather than in the model, such
    /// as the template segment of a run. False here.
    virtual bool IsDefaultSubElement() const;
    /// The element whose settings this one is derived from, such as the generator part of a run that the
    /// parts generated along it follow; null for an element that derives from none. Null here.
    virtual ODB::Ref<GeneralElem> GetDerivationSource();

    // Stories.

    /// The element's own home story, else that of its nearest owner that has one; null when none has.
    ODB::Ref<Floor> GetHomeFloor();
    ODB::ConstRef<Floor> GetHomeFloor() const;
    /// The floor structure of the home story, else that of the project the element is in; null for an
    /// element that has neither.
    ODB::Ref<FloorStructure> GetFloorStructure();
    ODB::ConstRef<FloorStructure> GetFloorStructure() const;

    /// The number of the home story; for an element without one, the number that it keeps.
    Int16 GetFloorNumberInConnectedFloorStructure() const;
    /// The number, in another floor structure, of the story on which the element's home story lies: the
    /// highest story of that structure whose level is not above the home story's level, or its first story
    /// when all lie above. In the element's own structure, or without a home story, the number above.
    Int16 GetFloorNumberInArbitraryFloorStructure(const ODB::ConstRef<FloorStructure>& structure) const;

    /// Keeps the number and, when the element is connected to a home story whose structure has a story of
    /// that number, connects it to that story instead.
    void SetFloorNumber(Int16 number);
    /// Takes the number of the story the element is connected to; nothing when it is connected to none.
    void RefreshFloorNumber();
    /// Moves the element to a story: the given one, or with `automatic` the one GetAutomaticHomeStory
    /// chooses. The third flag is not used here.
    virtual void TrHomeStory(bool automatic, Int16 floorNumber, bool keepLevels);
    /// The story that suits the element's extent, given offsets of its bottom and top, and the shift of
    /// its level that moving there takes. Here the current story and no shift.
    virtual Int16 GetAutomaticHomeStory(double bottomOffset, double topOffset, double* levelShift) const;

    // Drawing.

    ADB::AttributeIndex GetGeneralElemLayer() const;
    void SetLayer(const ADB::AttributeIndex& layer);
    /// The place of the element in the drawing order; a new element has its class's
    /// `EDB::DefaultDrawIndexValue`, or 0.
    Int16 GetDrawIndex() const;
    virtual void SetDrawIndex(Int16 drawIndex);

    // Project.

    /// The project the element is in; null until it was added to one.
    IElemDatabase* GetDatabase() const;
    /// Called after the project identified the element, when it was added or opened (`opened`). Called
    /// again when the element is added again; overrides must stay harmless then. Nothing here.
    virtual void AddedToDatabase(bool opened);

    // Attributes.

    /// The layer.
    virtual void CollectUsedAttrs(ADB::IUsedAttrCollection& collection) const;
    /// None here.
    virtual void CollectUsedPens(ADB::IUsedPenCollection& collection) const;
    /// Takes the new index of the layer.
    virtual void ReindAttr(const ADB::IAttributeNewIndexTable& table);

protected:
    explicit GeneralElem(const ODB::DynamicClass* dynamicClass);
    GeneralElem(const GeneralElem& other);
    GeneralElem& operator=(const GeneralElem& other);
};

}  // namespace EDB
