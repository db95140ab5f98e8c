#pragma once

#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "GeneralFitting/GeneralFitting.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "PipeFitting/PipeFittingDefault.hpp"
#include "PlacedElement/PlacedElement.hpp"

namespace MEPElem {

/// A fitting that a user places in a pipe run: a cross, a coupling, a cap.
class MEP_API PipeFitting final : public PlacedElement<PipeFitting, GeneralFitting, PipeFittingDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Pipe;

    /// "MEP::PipeFitting".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    PipeFitting();
    PipeFitting(const PipeFitting& other);
    PipeFitting(PipeFitting&& other) noexcept;
    PipeFitting& operator=(const PipeFitting& other);
    ~PipeFitting() override;
};

using PipeFittingNeigInfo = ElementNeigInfo<PipeFitting>;

MEP_API Int16 GetPipeFittingIDElem();
MEP_API EDB::Tool GetPipeFittingTool();

}  // namespace MEPElem
