#pragma once

#include "ToolSettings/DefaultElem.hpp"
#include "ToolSettings/FieldBasedData.hpp"

namespace XQElem {

/// Passes the field changes of field-based data that tool settings hold on to the observers of those
/// settings: each change arrives as a change of the settings whose mask holds the field in the sub-mask of
/// the data. Register one with the FieldBasedNotificationTransmitter of the data; the settings must outlive
/// it.
class DefaultChangedCallerByFieldInSubMask : public XQUtil::IFieldChangeCaller {
public:
    DefaultChangedCallerByFieldInSubMask(EDB::DefaultElem& settings, const XQUtil::SubFieldMaskId& subMaskId)
        : settings(settings), subMaskId(subMaskId) {}

    void FieldChanged(const XQUtil::FieldBasedData& data, const XQUtil::Field& field) override;

private:
    EDB::DefaultElem& settings;
    XQUtil::SubFieldMaskId subMaskId;
};

}  // namespace XQElem
