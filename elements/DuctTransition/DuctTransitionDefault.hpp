#pragma once

#include "Export.hpp"
#include "Fitting/GeneratedFittingDefault.hpp"
#include "Transition/TransitionDefault.hpp"

namespace MEPElem {

class DuctTransition;

/// Hears of the changes of duct transition tool settings; it adds no call of its own.
class MEP_API IDuctTransitionDefaultObserver : public ITransitionDefaultObserver {
public:
    IDuctTransitionDefaultObserver();
    IDuctTransitionDefaultObserver(const IDuctTransitionDefaultObserver& other);
    IDuctTransitionDefaultObserver& operator=(const IDuctTransitionDefaultObserver& other);
    ~IDuctTransitionDefaultObserver() override;
};

/// The tool settings of duct transitions: "DuctTransitionDefault", version 2.0.
class MEP_API DuctTransitionDefault final
    : public GeneratedFittingDefault<DuctTransitionDefault, TransitionDefault, DuctTransition> {
public:
    static QZ::ClassInfo classInfo;

    DuctTransitionDefault();
    DuctTransitionDefault(const DuctTransitionDefault& other);
    DuctTransitionDefault& operator=(const DuctTransitionDefault& other);
    ~DuctTransitionDefault() override;
};

}  // namespace MEPElem
