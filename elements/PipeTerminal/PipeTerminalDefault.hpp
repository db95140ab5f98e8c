/*
 * Gives pipe terminals their own settings class and observer type on top of the flow terminal
 * ones. The settings add a class identity and an info string to what they inherit. Observers enter
 * and leave through Attach and Detach, which hand them on to MEPElementDefault.
 */
#pragma once

#include <string_view>

#include "Export.hpp"
#include "FlowTerminal/FlowTerminalDefault.hpp"
#include "MEPElement/FamilyDefault.hpp"

namespace MEPElem {

class PipeTerminal;

/// Hears of the changes of pipe terminal settings; it adds no notification.
class MEP_API IPipeTerminalDefaultObserver : public IFlowTerminalDefaultObserver {
protected:
    IPipeTerminalDefaultObserver() = default;
    IPipeTerminalDefaultObserver(const IPipeTerminalDefaultObserver&) = default;
    IPipeTerminalDefaultObserver& operator=(const IPipeTerminalDefaultObserver&) = default;
    ~IPipeTerminalDefaultObserver() override = default;
};

/// The tool settings of pipe terminals.
class MEP_API PipeTerminalDefault final
    : public FamilyDefault<PipeTerminalDefault, FlowTerminalDefault, PipeTerminal> {
public:
    /// "PipeTerminalDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "PIPE TERMINAL - 001";

    PipeTerminalDefault();
    PipeTerminalDefault(const PipeTerminalDefault& other);
    PipeTerminalDefault& operator=(const PipeTerminalDefault& other);
    ~PipeTerminalDefault() override;

    // Declaring Attach here hides the inherited overloads, so the using declarations below bring
    // them back. An observer of the pipe type still picks this one as the closest match.
    void Attach(IPipeTerminalDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IPipeTerminalDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using FlowTerminalDefault::Attach;
    using FlowTerminalDefault::Detach;
};

}  // namespace MEPElem
