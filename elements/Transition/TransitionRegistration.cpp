/*
 * Gives the domain-specific settings classes their class information, based on that of
 * TransitionDefault, and fills their object state schemas. The class information takes the
 * schema's address, so the schema object must outlive it.
 */
#include "Transition/TransitionRegistration.hpp"

#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ObjectStateSchemas.hpp"
#include "ToolSettings/FieldMask.hpp"
#include "Transition/TransitionDefault.hpp"

namespace MEPElem {

QZ::ClassInfo BuildTransitionVariantDefaultClassInfo(
    std::string_view name, const QZ::Guid& guid, const QZ::ObjectState::Schema& schema,
    ConstructorFunction constructor, QZ::Owner<XQUtil::FieldMask> (*fieldMask)(const XQUtil::FieldMask*)) {
    constexpr QZ::ClassVersion settingsVersion{2, 0};
    return BuildNestedDefaultClassInfo(
        name, guid, settingsVersion, XQUtil::ClassSinceVQ27, *TransitionDefault::GetClassInfoStatic(),
        QZ::ObjectStateSchema(&schema), constructor, XQUtil::FieldMaskProperty(fieldMask));
}

void CompleteVariantSchema(QZ::ObjectState::Schema& schema) {
    // A schema that has fields is left alone, so repeated calls change nothing. Filling happens in
    // place, which keeps the address already handed out.
    if (!schema.GetFields().empty()) {
        return;
    }
    schema = BuildDefaultObjectStateSchema(*TransitionDefault::GetClassInfoStatic());
}

}  // namespace MEPElem
