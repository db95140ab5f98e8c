#pragma once

#include "Accessory/Accessory.hpp"
#include "DuctAccessory/DuctAccessoryDefault.hpp"
#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "PlacedElement/PlacedElement.hpp"

namespace MEPElem {

/// An accessory in a duct run: a damper, a filter, a sound attenuator.
class MEP_API DuctAccessory final : public PlacedElement<DuctAccessory, Accessory, DuctAccessoryDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Duct;

    /// "MEP::DuctAccessory".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    DuctAccessory();
    DuctAccessory(const DuctAccessory& other);
    DuctAccessory(DuctAccessory&& other) noexcept;
    DuctAccessory& operator=(const DuctAccessory& other);
    ~DuctAccessory() override;
};

using DuctAccessoryNeigInfo = ElementNeigInfo<DuctAccessory>;

MEP_API Int16 GetDuctAccessoryIDElem();
MEP_API EDB::Tool GetDuctAccessoryTool();

}  // namespace MEPElem
