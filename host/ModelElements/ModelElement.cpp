#include "ModelElements/ModelElement.hpp"

#include "ElementDatabase/Floor.hpp"
#include "Foundation/Extension.hpp"
#include "Foundation/Report.hpp"
#include "ModelElements/ElementClassProperties.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/LibPartExtension.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "ModelElements/Markers.hpp"
#include "ModelElements/OnStoryVisibilityObject.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "ToolSettings/ModelElementDefault.hpp"

namespace XQElem {

ODB::DynamicClass ModelElement::dynamicClass("XQElem::ModelElement",
                                             {QZ::Guid("{C2A94E17-7F3B-4D68-A05E-9B1D6C3E8F24}"),
                                              XQElement::GetDynamicClassStatic(), XQUtil::ClassSinceVQ27,
                                              JZ::JZClass,
                                              ODB::ClassHistory() + *XQElement::GetDynamicClassStatic()});

ModelElement::ModelElement(const ODB::DynamicClass* dynamicClass) : XQElement(dynamicClass) {}

ModelElement::ModelElement(const ModelElement& other) = default;

ModelElement& ModelElement::operator=(const ModelElement& other) = default;

ModelElement::~ModelElement() = default;

Int32 ModelElement::FillWithDefaults(const EDB::DefaultElem& defaults, const XQUtil::FieldMask& /*mask*/) {
    if (!QZ::Precondition(
            defaults.GetClassInfo()->IsCompatibleWith(ModelElementDefault::GetClassInfoStatic()),
            "defaults.GetClassInfo ()->IsCompatibleWith (ModelElementDefault::GetClassInfoStatic ())")) {
        return static_cast<Int32>(QZ::ErrorCode::InvalidArgument);
    }
    return static_cast<Int32>(QZ::NoError);
}

void ModelElement::Transform(const TRANMAT& /*tm*/, const SelType* /*selection*/,
                             const TransformEnv* /*environment*/) {}

UInt32 ModelElement::GetNeigType() const {
    return 0;
}

UInt32 ModelElement::GetNeigLineType() const {
    return 0;
}

void ModelElement::GetOwnInfoString(QZ::UniString& infoString) const {
    infoString = QZ::UniString();
}

Int16 ModelElement::GetMainPenForSectionDisplay() const {
    return 0;
}

ODB::ConstRef<ModelElement> ModelElement::GetHierarchicalMainElem() const {
    const QZ::ClassInfo* mainClass = GetHierarchicalMainElemClass(*GetClassInfo());
    ODB::ConstRef<ModelElement> topmost(this);
    for (ODB::ConstRef<EDB::GeneralElem> owner = GetConstOwnerElem(); !owner.IsNull();
         owner = owner->GetConstOwnerElem()) {
        if (mainClass != nullptr && owner->GetClassInfo()->IsCompatibleWith(mainClass)) {
            return ODB::DynamicCast<ModelElement>(owner);
        }
        if (const ODB::ConstRef<ModelElement> modelOwner = ODB::DynamicCast<ModelElement>(owner);
            !modelOwner.IsNull()) {
            topmost = modelOwner;
        }
    }
    return topmost;
}

ODB::Ref<ModelElement> ModelElement::GetHierarchicalMainElem() {
    return ODB::ConstCast(std::as_const(*this).GetHierarchicalMainElem());
}

bool ModelElement::RunIntegrityCheck(const ODB::Ref<ModelElement>& element, CheckedElements& checked,
                                     IntegrityCheckOperations& operations, IntegrityCheckMode mode) {
    if (element.IsNull() || checked.contains(element.GetPointer())) {
        return true;
    }
    checked.insert(element.GetPointer());
    return element->CheckAndCorrect(checked, operations, 0, mode);
}

bool ModelElement::CheckAndCorrect(CheckedElements& checked, IntegrityCheckOperations& operations,
                                   UInt32 /*flags*/, IntegrityCheckMode mode) {
    checked.insert(this);
    const ODB::Ref<ModelElement> self(this);
    bool sound = true;

    if (LibPartConnections::GetExtension(self) != nullptr &&
        LibPartConnections::GetLibPartReference(ODB::Ref<EDB::GeneralElem>(self)).IsNull()) {
        operations.ReportProblem(self, "The element has no library part. Delete it and place it again.",
                                 false);
        sound = false;
    }

    if (OnStoryVisibilityObject::HasCalculatedDataForModelElement(self, false) && GetHomeFloor().IsNull()) {
        const bool correct = mode == IntegrityCheckMode::CheckAndCorrect;
        if (correct) {
            OnStoryVisibilityObject::RemoveCalculatedDataFromModelElement(self, true);
        }
        operations.ReportProblem(self,
                                 "The element's story visibility was calculated for a story that it is no "
                                 "longer on.",
                                 correct);
        sound = sound && correct;
    }
    return sound;
}

}  // namespace XQElem
