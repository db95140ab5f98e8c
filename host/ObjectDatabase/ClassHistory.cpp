/*
 * Builds a class history by appending: each Add puts its step at the end, so the order of the
 * calls is the order in which the steps apply, and returns the history itself so that calls can be
 * chained.
 */
#include "ObjectDatabase/ClassHistory.hpp"

namespace ODB {

AddFieldOperation::AddFieldOperation(QZ::String name, const FieldType* type, UInt32 flags,
                                     FieldValue initialValue, FieldProperty property)
    : name(std::move(name)),
      type(type),
      flags(flags),
      initialValue(std::move(initialValue)),
      property(std::move(property)) {}

ClassHistory& ClassHistory::Add(const DynamicClass& base) {
    steps.emplace_back(BaseClassStep{&base});
    return *this;
}

ClassHistory& ClassHistory::Add(AddFieldOperation operation) {
    steps.emplace_back(std::move(operation));
    return *this;
}

ClassHistory& ClassHistory::Add(DeleteFieldOperation operation) {
    steps.emplace_back(std::move(operation));
    return *this;
}

}  // namespace ODB
