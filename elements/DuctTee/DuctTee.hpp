#pragma once

#include "DuctTee/DuctTeeDefault.hpp"
#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "Tee/DomainTee.hpp"

namespace MEPElem {

/// A tee of a duct network.
class MEP_API DuctTee final : public DomainTee<DuctTee, DuctTeeDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Duct;

    /// "MEP::DuctTee".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    DuctTee();
    DuctTee(const DuctTee& other);
    DuctTee(DuctTee&& other) noexcept;
    DuctTee& operator=(const DuctTee& other);
    ~DuctTee() override;
};

using DuctTeeNeigInfo = ElementNeigInfo<DuctTee>;

MEP_API Int16 GetDuctTeeIDElem();
MEP_API EDB::Tool GetDuctTeeTool();

}  // namespace MEPElem
