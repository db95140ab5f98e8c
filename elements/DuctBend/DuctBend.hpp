#pragma once

#include "Bend/Bend.hpp"
#include "DuctBend/DuctBendDefault.hpp"
#include "Export.hpp"
#include "Fitting/GeneratedFitting.hpp"

namespace MEPElem {

/// A bend generated at a node of a duct run.
class MEP_API DuctBend final : public GeneratedFitting<DuctBend, Bend, DuctBendDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Duct;

    /// "MEP::DuctBend".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    DuctBend();
    DuctBend(const DuctBend& other);
    DuctBend(DuctBend&& other) noexcept;
    DuctBend& operator=(const DuctBend& other);
    ~DuctBend() override;

    bool IsConnectorDepthExcludedFromCutback() const override { return false; }
};

using DuctBendNeigInfo = ElementNeigInfo<DuctBend>;

MEP_API Int16 GetDuctBendIDElem();
MEP_API EDB::Tool GetDuctBendTool();

}  // namespace MEPElem
