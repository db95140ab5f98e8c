/*
 * Defines the association objects that tie projects, floor structures, stories, element sets and
 * elements together. Floor and FloorStructure go through them to connect, disconnect and look up
 * their partners, so neither class keeps a list or pointer of its own.
 */
#include "ElementDatabase/ElementAssociations.hpp"

#include "ElementDatabase/Floor.hpp"
#include "ElementDatabase/FloorStructure.hpp"
#include "ElementDatabase/GeneralElem.hpp"
#include "ElementDatabase/Project.hpp"
#include "ElementSets/ElemSet.hpp"

namespace EDB::Imp {

namespace {

// Compares by number alone, whatever the levels. The answer describes the second story: numbers 3
// and 1 give SecondIsSmaller.
ODB::OrderRelation CompareNumbers(const ODB::ConstRef<Floor>& first, const ODB::ConstRef<Floor>& second) {
    if (second->GetNumber() < first->GetNumber()) {
        return ODB::OrderRelation::SecondIsSmaller;
    }
    return second->GetNumber() == first->GetNumber() ? ODB::OrderRelation::Equal
                                                     : ODB::OrderRelation::SecondIsLarger;
}

}  // namespace

const ODB::Association11<Project, FloorStructure> projectFloorStructure(
    QZ::Guid("{3E6A8F21-7B54-4C09-A1D3-5F8E2B7C9046}"), Project::dynamicClass, FloorStructure::dynamicClass,
    {ODB::Persistency::Persistent, ODB::Ownership::LeftOwnsRight});

const ODB::OrderedAssociation1N<Project, XQES::ElemSet> projectElemSets(
    QZ::Guid("{A47C2D90-1E65-4B3F-8C28-D6904F1E5A7B}"), Project::dynamicClass, XQES::ElemSet::dynamicClass,
    {ODB::Persistency::Persistent, ODB::Ownership::LeftOwnsRight, ODB::Ordering::ByConnection});

// FloorStructure takes the front and back of this list as its lowest and highest story, so it
// depends on the sorting by CompareNumbers.
const ODB::OrderedAssociation1N<FloorStructure, Floor> structureFloors(
    QZ::Guid("{5C19E7B4-08D2-4F6A-93E1-2A7B6D4C8F35}"), FloorStructure::dynamicClass, Floor::dynamicClass,
    {ODB::Persistency::Persistent, ODB::Ownership::LeftOwnsRight, ODB::Ordering::ByComparison},
    &CompareNumbers);

// Names no ownership, unlike the other four links: an element belongs to its element set and only
// refers to its home story.
const ODB::Association1N<Floor, GeneralElem> floorHomeElems(
    QZ::Guid("{D2804B6F-95A3-4E17-B6C0-7E31F8A52D94}"), Floor::dynamicClass, GeneralElem::dynamicClass,
    {ODB::Persistency::Persistent});

const ODB::OrderedAssociation1N<XQES::ElemSet, GeneralElem> elemSetElems(
    QZ::Guid("{8F3B6A15-C42E-4D79-A05B-93E7D1C64B28}"), XQES::ElemSet::dynamicClass,
    GeneralElem::dynamicClass,
    {ODB::Persistency::Persistent, ODB::Ownership::LeftOwnsRight, ODB::Ordering::ByConnection});

}  // namespace EDB::Imp
