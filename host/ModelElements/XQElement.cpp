/*
 * Keeps the renovation status of building elements as a field of the object database, read and
 * written through GetField and SetField.
 */
#include "ModelElements/XQElement.hpp"

#include "ModelElements/Markers.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace XQElem {

namespace {

// This must stay above the dynamic class, whose history uses the field: statics in one file are
// initialised in the order of their definition.
const ODB::InternalField<Phasing::RenovationStatusType, 0> renovationStatusField(
    "renovationStatus", Phasing::RenovationStatusType::Undefined);

}  // namespace

ODB::DynamicClass XQElement::dynamicClass("XQElem::XQElement",
                                          {QZ::Guid("{6B0E5C1A-3D7F-4E2B-9A84-1C5D2F7E8B90}"),
                                           EDB::GeneralElem::GetDynamicClassStatic(), XQUtil::ClassSinceVQ27,
                                           JZ::JZClass,
                                           ODB::ClassHistory() + *EDB::GeneralElem::GetDynamicClassStatic() +
                                               ODB::MakeAddFieldOperation(renovationStatusField)});

// The parameter hides the static member of the same name, so the base receives the derived class's
// description.
XQElement::XQElement(const ODB::DynamicClass* dynamicClass) : EDB::GeneralElem(dynamicClass) {}

XQElement::XQElement(const XQElement& other) = default;

XQElement& XQElement::operator=(const XQElement& other) = default;

XQElement::~XQElement() = default;

Phasing::RenovationStatusType XQElement::GetRenovationStatus() const {
    return GetField(renovationStatusField);
}

void XQElement::SetRenovationStatus(Phasing::RenovationStatusType status) {
    SetField(renovationStatusField, status);
}

}  // namespace XQElem
