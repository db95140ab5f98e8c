#pragma once

#include "ObjectDatabase/ClassHistory.hpp"
#include "ObjectDatabase/Field.hpp"

/// The steps of a class's stored schema, written in history order at the class's registration:
///
///     ODB::ClassHistory history = MEPElem::RegisterEmptyClassHistory() + ModelElement::dynamicClass;
///     MEPElem::AddFieldToClassHistory(history, mInfoString);
///     MEPElem::DeleteFieldFromClassHistory(history, mInfoString);
///
/// Each step takes the field's static descriptor, which must be built before the class: the step reads its
/// name, type, default and field property.
namespace MEPElem {

inline ODB::ClassHistory RegisterEmptyClassHistory() {
    return {};
}

/// The add step of a field whose objects stored before the step read it with its default value.
template <class T, int Flags>
ODB::AddFieldOperation MakeAddFieldOperationFromValue(const ODB::InternalField<T, Flags>& field) {
    constexpr UInt32 noFlags = 0;
    ODB::AddFieldOperation operation(QZ::String(field.GetName()), field.GetType(), noFlags,
                                     field.GetDefaultValue(), field.GetFieldProperty());
    operation.SetSourceFieldBase(&field);
    return operation;
}

template <class T, int Flags>
ODB::ClassHistory& AddFieldToClassHistory(ODB::ClassHistory& history,
                                          const ODB::InternalField<T, Flags>& field) {
    return history.Add(MakeAddFieldOperationFromValue(field));
}

template <class T, int Flags>
ODB::ClassHistory& DeleteFieldFromClassHistory(ODB::ClassHistory& history,
                                               const ODB::InternalField<T, Flags>& field) {
    return history.Add(ODB::DeleteFieldOperation(QZ::String(field.GetName())));
}

}  // namespace MEPElem
