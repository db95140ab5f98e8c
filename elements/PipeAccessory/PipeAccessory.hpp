#pragma once

#include "Accessory/Accessory.hpp"
#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "PipeAccessory/PipeAccessoryDefault.hpp"
#include "PlacedElement/PlacedElement.hpp"

namespace MEPElem {

/// An accessory in a pipe run: a valve, a strainer, a meter.
class MEP_API PipeAccessory final : public PlacedElement<PipeAccessory, Accessory, PipeAccessoryDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Pipe;

    /// "MEP::PipeAccessory".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    PipeAccessory();
    PipeAccessory(const PipeAccessory& other);
    PipeAccessory(PipeAccessory&& other) noexcept;
    PipeAccessory& operator=(const PipeAccessory& other);
    ~PipeAccessory() override;
};

using PipeAccessoryNeigInfo = ElementNeigInfo<PipeAccessory>;

MEP_API Int16 GetPipeAccessoryIDElem();
MEP_API EDB::Tool GetPipeAccessoryTool();

}  // namespace MEPElem
