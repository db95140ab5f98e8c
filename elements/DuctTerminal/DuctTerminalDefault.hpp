/*
 * Ties the flow terminal settings to the duct terminal and gives them an observer interface of
 * their own, with typed overloads for attaching and detaching.
 */
#pragma once

#include <string_view>

#include "Export.hpp"
#include "FlowTerminal/FlowTerminalDefault.hpp"
#include "MEPElement/FamilyDefault.hpp"

namespace MEPElem {

// Only declared, because DuctTerminal.hpp includes this header; including it back would make a
// circle.
class DuctTerminal;

/// Hears of the changes of duct terminal settings; it adds no notification.
class MEP_API IDuctTerminalDefaultObserver : public IFlowTerminalDefaultObserver {
protected:
    // The protected constructors and destructor let the interface exist only as a base of a
    // listener, and keep outside code from deleting a listener through it.
    IDuctTerminalDefaultObserver() = default;
    IDuctTerminalDefaultObserver(const IDuctTerminalDefaultObserver&) = default;
    IDuctTerminalDefaultObserver& operator=(const IDuctTerminalDefaultObserver&) = default;
    ~IDuctTerminalDefaultObserver() override = default;
};

/// The tool settings of duct terminals.
class MEP_API DuctTerminalDefault final
    : public FamilyDefault<DuctTerminalDefault, FlowTerminalDefault, DuctTerminal> {
public:
    /// "DuctTerminalDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "DUCT TERMINAL - 001";

    DuctTerminalDefault();
    DuctTerminalDefault(const DuctTerminalDefault& other);
    DuctTerminalDefault& operator=(const DuctTerminalDefault& other);
    ~DuctTerminalDefault() override;

    void Attach(IDuctTerminalDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IDuctTerminalDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using FlowTerminalDefault::Attach;
    using FlowTerminalDefault::Detach;
};

}  // namespace MEPElem
