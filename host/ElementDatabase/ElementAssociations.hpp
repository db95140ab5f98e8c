#pragma once

#include "ObjectDatabase/Association.hpp"

namespace XQES {
class ElemSet;
}

namespace EDB {

class Floor;
class FloorStructure;
class GeneralElem;
class Project;

// The links between projects, stories, element sets and elements. Only the element database's own sources
// use them; everyone else goes through the classes' operations.
namespace Imp {

/// The project owns its floor structure.
extern const ODB::Association11<Project, FloorStructure> projectFloorStructure;
/// The project owns its element sets; the main one comes first.
extern const ODB::OrderedAssociation1N<Project, XQES::ElemSet> projectElemSets;
/// A floor structure owns its stories, sorted by number.
extern const ODB::OrderedAssociation1N<FloorStructure, Floor> structureFloors;
/// A story is the home of the elements on it.
extern const ODB::Association1N<Floor, GeneralElem> floorHomeElems;
/// An element set owns its elements, in order.
extern const ODB::OrderedAssociation1N<XQES::ElemSet, GeneralElem> elemSetElems;

}  // namespace Imp

}  // namespace EDB
