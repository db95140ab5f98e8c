#pragma once

#include "CableCarrierFitting/CableCarrierFittingDefault.hpp"
#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "GeneralFitting/GeneralFitting.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "PlacedElement/PlacedElement.hpp"

namespace MEPElem {

/// A fitting that a user places in a cable tray run: a cross, a drop-out, a reducer.
class MEP_API CableCarrierFitting final
    : public PlacedElement<CableCarrierFitting, GeneralFitting, CableCarrierFittingDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::CableCarrier;

    /// "MEP::CableCarrierFitting".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    CableCarrierFitting();
    CableCarrierFitting(const CableCarrierFitting& other);
    CableCarrierFitting(CableCarrierFitting&& other) noexcept;
    CableCarrierFitting& operator=(const CableCarrierFitting& other);
    ~CableCarrierFitting() override;

    /// What the creator extension reports of input of another class; it then makes the fitting from what
    /// fits: any MEP construction parameters and any MEP settings.
    static constexpr const char* OwnParametersExpression =
        "params.GetClassInfo () == MEPElementConstructionParameters::GetClassInfoStatic ()";
    static constexpr const char* OwnSettingsExpression =
        "defaultElem.GetClassInfo () == CableCarrierFittingDefault::GetClassInfoStatic ()";
};

using CableCarrierFittingNeigInfo = ElementNeigInfo<CableCarrierFitting>;

MEP_API Int16 GetCableCarrierFittingIDElem();
MEP_API EDB::Tool GetCableCarrierFittingTool();

}  // namespace MEPElem
