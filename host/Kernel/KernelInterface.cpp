#include "Kernel/KernelInterface.hpp"

#include "ElementDatabase/Project.hpp"
#include "ElementDatabase/ToolRegistration.hpp"
#include "ModelElements/ElemParameterQueryFactory.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/LibPartExtension.hpp"
#include "ModelElements/XQElement.hpp"
#include "PartRuntime/LibrarySet.hpp"

namespace DeprecatedDontUse {

namespace {

std::function<bool(const ODB::ConstRef<EDB::GeneralElem>&)>& ModifiableQuery() {
    static std::function<bool(const ODB::ConstRef<EDB::GeneralElem>&)> query;
    return query;
}

class KernelInterface final : public IKernelInterface {
public:
    const LM::LibrarySet* GetCurrentLibrarySet() const override { return LM::GetDefaultLibrarySet(); }

    QZ::ErrorCode CallElemParamScript(const ODB::Ref<EDB::GeneralElem>& element,
                                      const QZ::UniString& /*context*/) override {
        const XQElem::LibPartExtension* extension = XQElem::LibPartConnections::GetExtension(element);
        if (extension == nullptr || !extension->ExistsAddPar(element)) {
            return QZ::ErrorCode::BadParameter;
        }
        const LM::LibrarySet* librarySet = XQElem::LibPartConnections::GetLibrarySetOfElem(element);
        const LM::LibPart* part =
            librarySet == nullptr ? nullptr : librarySet->GetLibPart(extension->GetLibPartId(element));
        if (part == nullptr) {
            return QZ::ErrorCode::BadParameter;
        }
        const KPS::Parameters result =
            LM::RunScript(*part, extension->GetParameters(element), extension->GetScriptContext(element),
                          [&](KPS::Parameters& parameters) {
                              extension->AdjustAddParHdlWithInstance(
                                  element, XQElem::ElemParameterQueryFactory::GetDefault(), parameters);
                          });
        return extension->SetParameters(element, result, librarySet) ? QZ::NoError
                                                                     : QZ::ErrorCode::BadParameter;
    }

    Phasing::RenovationStatusType GetRenovationStatus(
        const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        const ODB::ConstRef<XQElem::XQElement> xqElement = ODB::DynamicCast<XQElem::XQElement>(element);
        return xqElement.IsNull() ? Phasing::RenovationStatusType::Undefined
                                  : xqElement->GetRenovationStatus();
    }

    EDB::DefaultElem* GetCurrentDefault(Int16 elemTypeId) const override {
        return EDB::ToolRegistry::GetCurrentDefault(EDB::Tool{elemTypeId, 0});
    }

    bool IsModifiable(const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        const auto& query = ModifiableQuery();
        return !query || query(element);
    }
};

}  // namespace

IKernelInterface* GetInterface() {
    static KernelInterface kernel;
    return &kernel;
}

void SetModifiableQuery(std::function<bool(const ODB::ConstRef<EDB::GeneralElem>&)> query) {
    ModifiableQuery() = std::move(query);
}

}  // namespace DeprecatedDontUse
