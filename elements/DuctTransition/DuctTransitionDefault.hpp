#pragma once

#include <string_view>

#include "Export.hpp"
#include "MEPElement/FamilyDefault.hpp"
#include "Transition/TransitionDefault.hpp"

namespace MEPElem {

class DuctTransition;

/// Hears of the changes of duct transition settings; it adds no notification.
class MEP_API IDuctTransitionDefaultObserver : public ITransitionDefaultObserver {
protected:
    IDuctTransitionDefaultObserver() = default;
    IDuctTransitionDefaultObserver(const IDuctTransitionDefaultObserver&) = default;
    IDuctTransitionDefaultObserver& operator=(const IDuctTransitionDefaultObserver&) = default;
    ~IDuctTransitionDefaultObserver() override = default;
};

/// The tool settings of duct transitions, owned by the duct routing node settings.
class MEP_API DuctTransitionDefault final
    : public FamilyDefault<DuctTransitionDefault, TransitionDefault, DuctTransition> {
public:
    /// "DuctTransitionDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "DUCT TRANSITION - 001";

    DuctTransitionDefault();
    DuctTransitionDefault(const DuctTransitionDefault& other);
    DuctTransitionDefault& operator=(const DuctTransitionDefault& other);
    ~DuctTransitionDefault() override;

    void Attach(IDuctTransitionDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IDuctTransitionDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using TransitionDefault::Attach;
    using TransitionDefault::Detach;
};

}  // namespace MEPElem
