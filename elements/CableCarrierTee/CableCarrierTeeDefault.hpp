/*
 * Declares the tool settings of cable-carrier tees and the observer interface that can follow
 * them. The settings take their behaviour from DomainTeeDefault and add typed Attach and Detach
 * overloads, which hand the observer on to MEPElementDefault.
 */
#pragma once

#include <string_view>

#include "Export.hpp"
#include "Tee/DomainTeeDefault.hpp"
#include "Tee/TeeDefault.hpp"

namespace MEPElem {

// A forward declaration has to do, because the tee's own header includes this one.
class CableCarrierTee;

/// Hears of the changes of cable-carrier tee settings; it adds no notification.
class MEP_API ICableCarrierTeeDefaultObserver : public ITeeDefaultObserver {
protected:
    // Protected, so an observer can exist only as the base of a concrete class.
    ICableCarrierTeeDefaultObserver() = default;
    ICableCarrierTeeDefaultObserver(const ICableCarrierTeeDefaultObserver&) = default;
    ICableCarrierTeeDefaultObserver& operator=(const ICableCarrierTeeDefaultObserver&) = default;
    // Being protected as well, it keeps outside code from deleting an observer through this
    // interface.
    ~ICableCarrierTeeDefaultObserver() override = default;
};

/// The tool settings of cable-carrier tees.
class MEP_API CableCarrierTeeDefault final
    : public DomainTeeDefault<CableCarrierTeeDefault, CableCarrierTee> {
public:
    /// "CableCarrierTeeDefault", version 2.1.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "CABLECARRIER TEE - 001";

    CableCarrierTeeDefault();
    CableCarrierTeeDefault(const CableCarrierTeeDefault& other);
    CableCarrierTeeDefault& operator=(const CableCarrierTeeDefault& other);
    ~CableCarrierTeeDefault() override;

    // The qualified call matters: a plain Attach(observer) would pick this same overload and
    // recurse without end. The using declarations below bring back the inherited overloads, which
    // the names declared here would otherwise hide.
    void Attach(ICableCarrierTeeDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(ICableCarrierTeeDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using TeeDefault::Attach;
    using TeeDefault::Detach;
};

}  // namespace MEPElem
