#pragma once

#include <string_view>

#include "Export.hpp"
#include "MEPElement/FamilyDefault.hpp"
#include "Transition/TransitionDefault.hpp"

namespace MEPElem {

class PipeTransition;

/// Hears of the changes of pipe transition settings; it adds no notification.
class MEP_API IPipeTransitionDefaultObserver : public ITransitionDefaultObserver {
protected:
    IPipeTransitionDefaultObserver() = default;
    IPipeTransitionDefaultObserver(const IPipeTransitionDefaultObserver&) = default;
    IPipeTransitionDefaultObserver& operator=(const IPipeTransitionDefaultObserver&) = default;
    ~IPipeTransitionDefaultObserver() override = default;
};

/// The tool settings of pipe transitions, owned by the pipe routing node settings.
class MEP_API PipeTransitionDefault final
    : public FamilyDefault<PipeTransitionDefault, TransitionDefault, PipeTransition> {
public:
    /// "PipeTransitionDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "PIPE TRANSITION - 001";

    PipeTransitionDefault();
    PipeTransitionDefault(const PipeTransitionDefault& other);
    PipeTransitionDefault& operator=(const PipeTransitionDefault& other);
    ~PipeTransitionDefault() override;

    void Attach(IPipeTransitionDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IPipeTransitionDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using TransitionDefault::Attach;
    using TransitionDefault::Detach;
};

}  // namespace MEPElem
