#pragma once

#include "DuctTerminal/DuctTerminalDefault.hpp"
#include "ElementDatabase/Tool.hpp"
#include "Export.hpp"
#include "FlowTerminal/FlowTerminal.hpp"
#include "MEPElement/ElementNeigInfo.hpp"
#include "PlacedElement/PlacedElement.hpp"

namespace MEPElem {

/// An air terminal at the end of a duct run: a grille, a diffuser, a louvre.
class MEP_API DuctTerminal final : public PlacedElement<DuctTerminal, FlowTerminal, DuctTerminalDefault> {
public:
    static constexpr XQAttr::MEPDomain Domain = XQAttr::MEPDomain::Duct;

    /// "MEP::DuctTerminal".
    static ODB::DynamicClass dynamicClass;
    /// Filled by the host when it resolves the tools; 0 before.
    static Int16 elemTypeId;
    static UInt32 neig;
    static UInt32 onNeig;

    DuctTerminal();
    DuctTerminal(const DuctTerminal& other);
    DuctTerminal(DuctTerminal&& other) noexcept;
    DuctTerminal& operator=(const DuctTerminal& other);
    ~DuctTerminal() override;
};

using DuctTerminalNeigInfo = ElementNeigInfo<DuctTerminal>;

MEP_API Int16 GetDuctTerminalIDElem();
MEP_API EDB::Tool GetDuctTerminalTool();

}  // namespace MEPElem
