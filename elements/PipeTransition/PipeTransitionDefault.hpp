#pragma once

#include "Export.hpp"
#include "Fitting/GeneratedFittingDefault.hpp"
#include "Transition/TransitionDefault.hpp"

namespace MEPElem {

class PipeTransition;

/// Hears of the changes of pipe transition tool settings; it adds no call of its own.
class MEP_API IPipeTransitionDefaultObserver : public ITransitionDefaultObserver {
public:
    IPipeTransitionDefaultObserver();
    IPipeTransitionDefaultObserver(const IPipeTransitionDefaultObserver& other);
    IPipeTransitionDefaultObserver& operator=(const IPipeTransitionDefaultObserver& other);
    ~IPipeTransitionDefaultObserver() override;
};

/// The tool settings of pipe transitions: "PipeTransitionDefault", version 2.0.
class MEP_API PipeTransitionDefault final
    : public GeneratedFittingDefault<PipeTransitionDefault, TransitionDefault, PipeTransition> {
public:
    static QZ::ClassInfo classInfo;

    PipeTransitionDefault();
    PipeTransitionDefault(const PipeTransitionDefault& other);
    PipeTransitionDefault& operator=(const PipeTransitionDefault& other);
    ~PipeTransitionDefault() override;
};

}  // namespace MEPElem
