#pragma once

#include "Bend/Bend.hpp"
#include "Export.hpp"
#include "Fitting/GeneratedFitting.hpp"
#include "PipeBend/PipeBendDefault.hpp"

namespace MEPElem {

/// A bend generated at a node of a pipe run.
class MEP_API PipeBend final : public GeneratedFitting<PipeBend, Bend, PipeBendDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Pipe;

    /// "MEP::PipeBend".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    PipeBend();
    PipeBend(const PipeBend& other);
    PipeBend(PipeBend&& other) noexcept;
    PipeBend& operator=(const PipeBend& other);
    ~PipeBend() override;

    bool IsConnectorDepthExcludedFromCutback() const override { return true; }
};

using PipeBendNeigInfo = ElementNeigInfo<PipeBend>;

MEP_API Int16 GetPipeBendIDElem();
MEP_API EDB::Tool GetPipeBendTool();

}  // namespace MEPElem
