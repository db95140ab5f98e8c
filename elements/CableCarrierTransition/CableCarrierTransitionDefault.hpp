#pragma once

#include <string_view>

#include "Export.hpp"
#include "MEPElement/FamilyDefault.hpp"
#include "Transition/TransitionDefault.hpp"

namespace MEPElem {

class CableCarrierTransition;

/// Hears of the changes of cable-carrier transition settings; it adds no notification.
class MEP_API ICableCarrierTransitionDefaultObserver : public ITransitionDefaultObserver {
protected:
    ICableCarrierTransitionDefaultObserver() = default;
    ICableCarrierTransitionDefaultObserver(const ICableCarrierTransitionDefaultObserver&) = default;
    ICableCarrierTransitionDefaultObserver& operator=(const ICableCarrierTransitionDefaultObserver&) =
        default;
    ~ICableCarrierTransitionDefaultObserver() override = default;
};

/// The tool settings of cable-carrier transitions, owned by the cable-carrier routing node settings.
class MEP_API CableCarrierTransitionDefault final
    : public FamilyDefault<CableCarrierTransitionDefault, TransitionDefault, CableCarrierTransition> {
public:
    /// "CableCarrierTransitionDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "CABLE CARRIER TRANSITION - 001";

    CableCarrierTransitionDefault();
    CableCarrierTransitionDefault(const CableCarrierTransitionDefault& other);
    CableCarrierTransitionDefault& operator=(const CableCarrierTransitionDefault& other);
    ~CableCarrierTransitionDefault() override;

    void Attach(ICableCarrierTransitionDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(ICableCarrierTransitionDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using TransitionDefault::Attach;
    using TransitionDefault::Detach;

    /// Also "MEP_TransitionLength". The part is never handed a "MEP_TransitionLength" above the
    /// "MEP_StraightLength" it holds: a shorter length goes into "MEP_TransitionLength" first, a longer one
    /// into "MEP_StraightLength" first.
    void SetLength(double length) override;
};

}  // namespace MEPElem
