/*
 * Converts the table to and from a list of nested object states. Store and Restore mirror each
 * other through the two entry names they share, and both stop at the first entry that fails.
 */
#include "Routing/RoutingElementFieldForms.hpp"

#include "Foundation/ObjectState.hpp"

namespace MEPElem::FieldForms {

namespace {

constexpr const char* KeyEntry = "first";
constexpr const char* ValueEntry = "second";

}  // namespace

QZ::ErrorCode LogicalSegmentIdTableForm::Store(QZ::ObjectState& os, std::string_view key,
                                               const Table& table) {
    // Tested before anything is built; an empty table still adds its key, with an empty list.
    if (os.Contains(key)) {
        return QZ::ErrorCode::BadParameter;
    }
    QZ::ObjectState::List list;
    for (const auto& [segment, guid] : table) {
        QZ::ObjectState entry;
        // The key is widened to Int64, which holds every UInt32: 4294967295 stays positive.
        if (QZ::Failed(entry.Add(KeyEntry, QZ::ObjectState::Value(static_cast<Int64>(segment)))) ||
            QZ::Failed(entry.Add(ValueEntry, guid))) {
            return QZ::ErrorCode::BadParameter;
        }
        list.push_back(QZ::ObjectState::Value(std::move(entry)));
    }
    return os.Add(key, QZ::ObjectState::Value(std::move(list)));
}

QZ::ErrorCode LogicalSegmentIdTableForm::Restore(const QZ::ObjectState& os, std::string_view key,
                                                 Table& table) {
    QZ::ObjectState::List list;
    if (const QZ::ErrorCode code = os.Get(key, list); QZ::Failed(code)) {
        return code;
    }
    // Filled aside, so a bad third entry cannot leave the caller with the first two.
    Table restored;
    for (const QZ::ObjectState::Value& item : list) {
        const QZ::ObjectState* entry = item.As<QZ::ObjectState>();
        UInt32 segment = 0;
        QZ::Guid guid;
        if (entry == nullptr || QZ::Failed(entry->Get(KeyEntry, segment)) ||
            QZ::Failed(entry->Get(ValueEntry, guid))) {
            return QZ::ErrorCode::BadParameter;
        }
        restored.Put(segment, guid);
    }
    // Replaces the former content; nothing is merged.
    table = std::move(restored);
    return QZ::NoError;
}

}  // namespace MEPElem::FieldForms
