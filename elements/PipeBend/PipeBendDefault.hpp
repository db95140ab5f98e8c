#pragma once

#include <string_view>

#include "Bend/BendDefault.hpp"
#include "Export.hpp"
#include "MEPElement/FamilyDefault.hpp"

namespace MEPElem {

class PipeBend;

/// Hears of the changes of pipe bend settings; it adds no notification.
class MEP_API IPipeBendDefaultObserver : public IBendDefaultObserver {
protected:
    IPipeBendDefaultObserver() = default;
    IPipeBendDefaultObserver(const IPipeBendDefaultObserver&) = default;
    IPipeBendDefaultObserver& operator=(const IPipeBendDefaultObserver&) = default;
    ~IPipeBendDefaultObserver() override = default;
};

/// The tool settings of pipe bends, owned by the pipe routing node settings.
class MEP_API PipeBendDefault final : public FamilyDefault<PipeBendDefault, BendDefault, PipeBend> {
public:
    /// "PipeBendDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "PIPE BEND - 001";
    static constexpr PickupNotification Pickup = PickupNotification::None;

    PipeBendDefault();
    PipeBendDefault(const PipeBendDefault& other);
    PipeBendDefault& operator=(const PipeBendDefault& other);
    ~PipeBendDefault() override;

    void Attach(IPipeBendDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IPipeBendDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using BendDefault::Attach;
    using BendDefault::Detach;

    bool IsConnectorDepthExcludedFromCutback() const override { return true; }
    /// 0 for a plain connection type, else the port's connector depth.
    double GetConnectorDepth(UInt32 portIndex) const override;
    /// The connector depth in the port's row (metres), whatever its connection type.
    double GetConnectorDepthValue(UInt32 portIndex) const;
};

}  // namespace MEPElem
