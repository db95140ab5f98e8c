#pragma once

#include "Export.hpp"
#include "Fitting/GeneratedFittingDefault.hpp"
#include "Transition/TransitionDefault.hpp"

namespace MEPElem {

class CableCarrierTransition;

/// Hears of the changes of cable-carrier transition tool settings; it adds no call of its own.
class MEP_API ICableCarrierTransitionDefaultObserver : public ITransitionDefaultObserver {
public:
    ICableCarrierTransitionDefaultObserver();
    ICableCarrierTransitionDefaultObserver(const ICableCarrierTransitionDefaultObserver& other);
    ICableCarrierTransitionDefaultObserver& operator=(const ICableCarrierTransitionDefaultObserver& other);
    ~ICableCarrierTransitionDefaultObserver() override;
};

/// The tool settings of cable-carrier transitions: "CableCarrierTransitionDefault", version 2.0.
class MEP_API CableCarrierTransitionDefault final
    : public GeneratedFittingDefault<CableCarrierTransitionDefault, TransitionDefault,
                                     CableCarrierTransition> {
public:
    static QZ::ClassInfo classInfo;

    CableCarrierTransitionDefault();
    CableCarrierTransitionDefault(const CableCarrierTransitionDefault& other);
    CableCarrierTransitionDefault& operator=(const CableCarrierTransitionDefault& other);
    ~CableCarrierTransitionDefault() override;

    /// Also "MEP_TransitionLength", written so that it never exceeds the "MEP_StraightLength" that the
    /// library part already holds.
    void SetLength(double length) override;
};

}  // namespace MEPElem
