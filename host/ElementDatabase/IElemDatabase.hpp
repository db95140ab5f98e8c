#pragma once

#include "Foundation/ErrorCode.hpp"
#include "ObjectDatabase/Id.hpp"
#include "ObjectDatabase/Ref.hpp"

namespace ODB {
class IdSpace;
}

namespace XQES {
class ElemSet;
}

namespace EDB {

class FloorStructure;
class GeneralElem;

/// A project as the elements see it (GeneralElem::GetDatabase).
class IElemDatabase {
public:
    /// Null for a closed project.
    virtual ODB::IdSpace* GetIdSpace() = 0;
    virtual ODB::Ref<FloorStructure> GetFloorStructure() = 0;
    /// The project's element sets, the main one first.
    virtual ODB::RefList<XQES::ElemSet> GetElemSets() = 0;
    /// Takes in an element made after its owner joined the project, such as a new sub-element: gives it,
    /// and what it owns, ids here and calls AddedToDatabase on each element. With a set, the element also
    /// joins that set; with an id that is free here, the element gets it. Both may be null.
    /// InvalidArgument for a null element or a set of another project.
    virtual QZ::ErrorCode AddElem(const ODB::Ref<GeneralElem>& element, XQES::ElemSet* set,
                                  const ODB::Id* id) = 0;

    virtual ~IElemDatabase() = default;

protected:
    IElemDatabase() = default;
    IElemDatabase(const IElemDatabase&) = default;
    IElemDatabase& operator=(const IElemDatabase&) = default;
};

}  // namespace EDB
