/*
 * Ties the domain tee settings to the duct tee and lets observers of exactly these settings attach
 * through typed overloads that pass them on to the MEP settings base.
 */
#pragma once

#include <string_view>

#include "Export.hpp"
#include "Tee/DomainTeeDefault.hpp"
#include "Tee/TeeDefault.hpp"

namespace MEPElem {

class DuctTee;

/// Hears of the changes of duct tee settings; it adds no notification.
class MEP_API IDuctTeeDefaultObserver : public ITeeDefaultObserver {
protected:
    IDuctTeeDefaultObserver() = default;
    IDuctTeeDefaultObserver(const IDuctTeeDefaultObserver&) = default;
    IDuctTeeDefaultObserver& operator=(const IDuctTeeDefaultObserver&) = default;
    ~IDuctTeeDefaultObserver() override = default;
};

/// The tool settings of duct tees.
class MEP_API DuctTeeDefault final : public DomainTeeDefault<DuctTeeDefault, DuctTee> {
public:
    /// "DuctTeeDefault", version 2.1.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "DUCT TEE - 001";

    DuctTeeDefault();
    DuctTeeDefault(const DuctTeeDefault& other);
    DuctTeeDefault& operator=(const DuctTeeDefault& other);
    ~DuctTeeDefault() override;

    // Declaring Attach and Detach here hides the inherited overloads of the same names, so the
    // using declarations below must stay for observers of the general tee settings to be accepted
    // as well.
    void Attach(IDuctTeeDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IDuctTeeDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using TeeDefault::Attach;
    using TeeDefault::Detach;
};

}  // namespace MEPElem
