/*
 * Declares the tool settings of cable-carrier bends and the observer type that goes with them. The
 * settings inherit from BendDefault through FamilyDefault and differ in their connector answers:
 * the depth is 0 and is not excluded from the cutback. Observers are attached and detached through
 * MEPElementDefault.
 */
#pragma once

#include <string_view>

#include "Bend/BendDefault.hpp"
#include "Export.hpp"
#include "MEPElement/FamilyDefault.hpp"

namespace MEPElem {

// A forward declaration is enough for the template argument below. CableCarrierBend.hpp includes
// this header, so including it here would form a cycle.
class CableCarrierBend;

/// Hears of the changes of cable-carrier bend settings; it adds no notification.
class MEP_API ICableCarrierBendDefaultObserver : public IBendDefaultObserver {
protected:
    // These members are protected, so only derived observers can be created or copied, and none
    // can be deleted through a pointer to this type.
    ICableCarrierBendDefaultObserver() = default;
    ICableCarrierBendDefaultObserver(const ICableCarrierBendDefaultObserver&) = default;
    ICableCarrierBendDefaultObserver& operator=(const ICableCarrierBendDefaultObserver&) = default;
    ~ICableCarrierBendDefaultObserver() override = default;
};

/// The tool settings of cable-carrier bends, owned by the cable-carrier routing node settings.
class MEP_API CableCarrierBendDefault final
    : public FamilyDefault<CableCarrierBendDefault, BendDefault, CableCarrierBend> {
public:
    /// "CableCarrierBendDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "CABLE CARRIER BEND - 001";

    CableCarrierBendDefault();
    CableCarrierBendDefault(const CableCarrierBendDefault& other);
    CableCarrierBendDefault& operator=(const CableCarrierBendDefault& other);
    ~CableCarrierBendDefault() override;

    // Declaring Attach and Detach here would hide the overloads of BendDefault; the using
    // declarations below keep those callable.
    void Attach(ICableCarrierBendDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(ICableCarrierBendDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using BendDefault::Attach;
    using BendDefault::Detach;

    // Matches the answer of CableCarrierBend itself; change both together so that settings and
    // placed bends agree.
    bool IsConnectorDepthExcludedFromCutback() const override { return false; }
    /// Always 0.
    double GetConnectorDepth(UInt32 portIndex) const override;
};

}  // namespace MEPElem
