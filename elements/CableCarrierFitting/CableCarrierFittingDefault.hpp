/*
 * Declares the tool settings for cable-carrier fittings and the observer type that can be attached
 * to them. The settings take their behaviour from the general fitting settings through the family
 * template. Attaching an observer goes straight to the registration that MEPElementDefault
 * provides.
 */
#pragma once

#include <string_view>

#include "Export.hpp"
#include "GeneralFitting/GeneralFittingDefault.hpp"
#include "MEPElement/FamilyDefault.hpp"

namespace MEPElem {

class CableCarrierFitting;

/// Hears of the changes of cable-carrier fitting settings; it adds no notification.
class MEP_API ICableCarrierFittingDefaultObserver : public IGeneralFittingDefaultObserver {
protected:
    // Protected, so only a derived observer can be created or copied, and nobody can delete one
    // through a pointer to this interface.
    ICableCarrierFittingDefaultObserver() = default;
    ICableCarrierFittingDefaultObserver(const ICableCarrierFittingDefaultObserver&) = default;
    ICableCarrierFittingDefaultObserver& operator=(const ICableCarrierFittingDefaultObserver&) = default;
    ~ICableCarrierFittingDefaultObserver() override = default;
};

/// The tool settings of cable-carrier fittings.
class MEP_API CableCarrierFittingDefault final
    : public FamilyDefault<CableCarrierFittingDefault, GeneralFittingDefault, CableCarrierFitting> {
public:
    /// "CableCarrierFittingDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "CABLE CARRIER FITTING - 001";

    CableCarrierFittingDefault();
    CableCarrierFittingDefault(const CableCarrierFittingDefault& other);
    CableCarrierFittingDefault& operator=(const CableCarrierFittingDefault& other);
    ~CableCarrierFittingDefault() override;

    // Declaring this name hides the inherited overloads, which is why the using declarations below
    // bring them back. A cable-carrier observer matches this overload exactly and a general one
    // takes the inherited overload.
    void Attach(ICableCarrierFittingDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(ICableCarrierFittingDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using GeneralFittingDefault::Attach;
    using GeneralFittingDefault::Detach;
};

}  // namespace MEPElem
