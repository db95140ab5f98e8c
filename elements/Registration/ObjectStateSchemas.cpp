#include "Registration/ObjectStateSchemas.hpp"

namespace MEPElem {

namespace {

void AddFields(QZ::ObjectState::Schema& target, const QZ::ObjectState::Schema& source) {
    for (const QZ::ObjectState::Field& field : source.GetFields()) {
        target.Add(field);  // refuses a key that a nearer schema gave already
    }
}

}  // namespace

QZ::ObjectState::Schema BuildFullObjectStateSchema(const QZ::ObjectState::Schema& own,
                                                   const QZ::ClassInfo& classInfo) {
    QZ::ObjectState::Schema full;
    AddFields(full, own);
    for (const QZ::ClassInfo* info = &classInfo; info != nullptr; info = info->GetBase()) {
        const auto* named = info->GetProperties().Find(QZ::ObjectStateSchema);
        if (named != nullptr && named->value != nullptr) {
            AddFields(full, *named->value);
        }
    }
    return full;
}

void MergeBaseObjectStateSchemas(QZ::ObjectState::Schema& schema, const QZ::ObjectState::Schema& own,
                                 const QZ::ClassInfo& base) {
    schema = BuildFullObjectStateSchema(own, base);
}

QZ::ObjectState::Schema BuildDefaultObjectStateSchema(const QZ::ClassInfo& base) {
    return BuildFullObjectStateSchema({}, base);
}

}  // namespace MEPElem
