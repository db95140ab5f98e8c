#pragma once

#include "CableCarrierTee/CableCarrierTeeDefault.hpp"
#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "Tee/DomainTee.hpp"

namespace MEPElem {

/// A tee of a cable-carrier network; its creator extension reports parameters and settings of another class
/// before it refuses them.
class MEP_API CableCarrierTee final : public DomainTee<CableCarrierTee, CableCarrierTeeDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::CableCarrier;

    /// "MEP::CableCarrierTee".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    CableCarrierTee();
    CableCarrierTee(const CableCarrierTee& other);
    CableCarrierTee(CableCarrierTee&& other) noexcept;
    CableCarrierTee& operator=(const CableCarrierTee& other);
    ~CableCarrierTee() override;

    /// What the creator extension reports of input of another class.
    static constexpr const char* OwnParametersExpression =
        "params.GetClassInfo () == MEPElem::TeeConstructionParameters::GetClassInfoStatic ()";
    static constexpr const char* OwnSettingsExpression =
        "defaultElem.GetClassInfo () == MEPElem::CableCarrierTeeDefault::GetClassInfoStatic ()";
};

using CableCarrierTeeNeigInfo = ElementNeigInfo<CableCarrierTee>;

MEP_API Int16 GetCableCarrierTeeIDElem();
MEP_API EDB::Tool GetCableCarrierTeeTool();

}  // namespace MEPElem
