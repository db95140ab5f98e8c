/*
 * Sets up the class information, the object-state schema and the comparison list shared by the
 * flexible segment settings; a concrete class passes its own class information through the
 * protected constructor.
 */
#include "FlexibleSegment/FlexibleSegmentDefault.hpp"

#include "Foundation/ObjectState.hpp"
#include "ModelElements/Markers.hpp"
#include "Registration/ValueClassForms.hpp"

namespace MEPElem {

namespace {

/// The class's own field; the concrete classes' schemas add those of the bases.
const QZ::ObjectState::Schema& GetOwnSchema() {
    // A local static, because the initialiser of classInfo below takes its address: it is built on
    // that first call, whatever the order in which files are initialised.
    static const QZ::ObjectState::Schema schema{
        {.key = "length",
         .type = QZ::ObjectState::Type::Real,
         .optionality = QZ::ObjectState::Optionality::Optional},
    };
    return schema;
}

}  // namespace

QZ::ClassInfo FlexibleSegmentDefault::classInfo = BuildFlexibleSegmentDefaultClassInfo(
    "FlexibleSegmentDefault", QZ::Guid("{3ADDFE75-E19F-4D1D-91A8-14EEF25186D1}"), QZ::ClassVersion{1, 0},
    QZ::ObjectStateSchema(&GetOwnSchema()), *SegmentDefault::GetClassInfoStatic(),
    XQUtil::FieldMaskProperty(&FlexibleSegmentDefault::FieldMaskFunction, "FieldMaskFunction"),
    XQUtil::ClassSinceVQ27);

FlexibleSegmentDefault::FlexibleSegmentDefault(const QZ::ClassInfo& ownClass)
    : AbstractFamilyDefault(ownClass) {}
FlexibleSegmentDefault::FlexibleSegmentDefault(const FlexibleSegmentDefault& other) = default;
FlexibleSegmentDefault& FlexibleSegmentDefault::operator=(const FlexibleSegmentDefault& other) = default;
FlexibleSegmentDefault::~FlexibleSegmentDefault() = default;

const QZ::HashSet<QZ::UniString>& FlexibleSegmentDefault::GetRelevantAddParInCompare() const {
    // Built at the first call and kept until the program ends, so the returned reference outlives
    // the settings object. The names are matched as text, so their spelling is part of the
    // comparison.
    static const QZ::HashSet<QZ::UniString> names{
        QZ::UniString("MEP_InsShow"),           QZ::UniString("MEP_InsThickness"),
        QZ::UniString("MEP_CoveredCableTray"),  QZ::UniString("MEP_ControlPoints"),
        QZ::UniString("MEP_Resolution"),        QZ::UniString("MEP_FlexibleDuctPoints"),
        QZ::UniString("tangentVectors"),        QZ::UniString("normaltVectors"),
        QZ::UniString("NumFlexibleDuctPoints"),
    };
    return names;
}

}  // namespace MEPElem
