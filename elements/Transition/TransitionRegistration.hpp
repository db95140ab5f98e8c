#pragma once

#include <string_view>

#include "Foundation/ClassInfo.hpp"
#include "Foundation/ObjectState.hpp"
#include "Registration/ValueClassForms.hpp"
#include "ToolSettings/FieldMask.hpp"

/// What the registrations of the duct, pipe and cable-carrier transitions share.
namespace MEPElem {

/// The element classes' version, 1.0.
inline constexpr QZ::ClassVersion TransitionVariantVersion{1, 0};

/// The tool-settings class of one domain, version 2.0, based on "TransitionDefault"; `schema` is the class's
/// schema object, completed by CompleteVariantSchema.
QZ::ClassInfo BuildTransitionVariantDefaultClassInfo(
    std::string_view name, const QZ::Guid& guid, const QZ::ObjectState::Schema& schema,
    ConstructorFunction constructor, QZ::Owner<XQUtil::FieldMask> (*fieldMask)(const XQUtil::FieldMask*));

/// Makes `schema` the whole schema of a domain's settings: "transitionAngle", then the fields of the MEP
/// settings and the host's bases. Once: the first call fills it.
void CompleteVariantSchema(QZ::ObjectState::Schema& schema);

}  // namespace MEPElem
