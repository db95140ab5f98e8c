/*
 * Turns one changed field of held data into a settings mask, with the field set in the data's
 * sub-mask, and notifies the settings' observers.
 */
#include "ToolSettings/DefaultChangedCallerByFieldInSubMask.hpp"

namespace XQElem {

void DefaultChangedCallerByFieldInSubMask::FieldChanged(const XQUtil::FieldBasedData& /*data*/,
                                                        const XQUtil::Field& field) {
    const QZ::Ref<XQUtil::FieldMask, QZ::Counter> mask = settings.GetFieldMask();
    mask->GetSubMask(subMaskId).SetField(field);
    settings.NotifyObservers(*mask);
}

}  // namespace XQElem
