/*
 * Registers the abstract base of label data with the object database and gives it a default
 * comparison, which derived classes can override.
 */
#include "ModelElements/LabelAdditionalData.hpp"

#include "ModelElements/Markers.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace XQElem {

ODB::DynamicClass LabelAdditionalData::dynamicClass("XQElem::LabelAdditionalData",
                                                    {QZ::Guid("{7C1D9E35-A4F2-4B86-9E07-3F5B2C8D1A94}"),
                                                     JZ::Object::GetDynamicClassStatic(),
                                                     XQUtil::ClassSinceVQ27, JZ::JZClass});

// Here dynamicClass is the parameter, which hides the static member of that name: the descriptor a
// derived class passes reaches JZ::Object.
LabelAdditionalData::LabelAdditionalData(const ODB::DynamicClass* dynamicClass) : JZ::Object(dynamicClass) {}

LabelAdditionalData::LabelAdditionalData(const LabelAdditionalData& other) = default;

LabelAdditionalData& LabelAdditionalData::operator=(const LabelAdditionalData& other) = default;

LabelAdditionalData::~LabelAdditionalData() = default;

bool LabelAdditionalData::IsEqual(const ODB::ConstRef<LabelAdditionalData>& other) const {
    // The null test must stay first, since HasEqualFields gets the dereferenced reference.
    return !other.IsNull() && HasEqualFields(*other);
}

}  // namespace XQElem
