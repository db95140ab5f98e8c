#pragma once

#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "PipeTee/PipeTeeDefault.hpp"
#include "Tee/DomainTee.hpp"

namespace MEPElem {

/// A tee of a pipe network.
class MEP_API PipeTee final : public DomainTee<PipeTee, PipeTeeDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Pipe;

    /// "MEP::PipeTee".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    PipeTee();
    PipeTee(const PipeTee& other);
    PipeTee(PipeTee&& other) noexcept;
    PipeTee& operator=(const PipeTee& other);
    ~PipeTee() override;
};

using PipeTeeNeigInfo = ElementNeigInfo<PipeTee>;

MEP_API Int16 GetPipeTeeIDElem();
MEP_API EDB::Tool GetPipeTeeTool();

}  // namespace MEPElem
