#pragma once

#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "FlowTerminal/FlowTerminal.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "PipeTerminal/PipeTerminalDefault.hpp"
#include "PlacedElement/PlacedElement.hpp"

namespace MEPElem {

/// A terminal at the end of a pipe run: an outlet, a sprinkler, a fixture.
class MEP_API PipeTerminal final : public PlacedElement<PipeTerminal, FlowTerminal, PipeTerminalDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Pipe;

    /// "MEP::PipeTerminal".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    PipeTerminal();
    PipeTerminal(const PipeTerminal& other);
    PipeTerminal(PipeTerminal&& other) noexcept;
    PipeTerminal& operator=(const PipeTerminal& other);
    ~PipeTerminal() override;
};

using PipeTerminalNeigInfo = ElementNeigInfo<PipeTerminal>;

MEP_API Int16 GetPipeTerminalIDElem();
MEP_API EDB::Tool GetPipeTerminalTool();

}  // namespace MEPElem
