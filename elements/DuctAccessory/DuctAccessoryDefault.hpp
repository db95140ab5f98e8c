/*
 * Declares the settings of the duct accessory tool and the interface that observes them. Observers
 * are kept by MEPElementDefault; the settings class only adds Attach and Detach overloads for its
 * own observer type.
 */
#pragma once

#include <string_view>

#include "Accessory/AccessoryDefault.hpp"
#include "Export.hpp"
#include "MEPElement/FamilyDefault.hpp"

namespace MEPElem {

class DuctAccessory;

/// Hears of the changes of duct accessory settings; it adds no notification.
class MEP_API IDuctAccessoryDefaultObserver : public IAccessoryDefaultObserver {
protected:
    IDuctAccessoryDefaultObserver() = default;
    IDuctAccessoryDefaultObserver(const IDuctAccessoryDefaultObserver&) = default;
    IDuctAccessoryDefaultObserver& operator=(const IDuctAccessoryDefaultObserver&) = default;
    // Being protected, it prevents deleting an observer through this interface.
    ~IDuctAccessoryDefaultObserver() override = default;
};

/// The tool settings of duct accessories.
class MEP_API DuctAccessoryDefault final
    : public FamilyDefault<DuctAccessoryDefault, AccessoryDefault, DuctAccessory> {
public:
    /// "DuctAccessoryDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "DUCT Accessory - 001";

    DuctAccessoryDefault();
    DuctAccessoryDefault(const DuctAccessoryDefault& other);
    DuctAccessoryDefault& operator=(const DuctAccessoryDefault& other);
    ~DuctAccessoryDefault() override;

    // Declaring Attach here would hide the inherited overloads; the using declarations below keep
    // them callable.
    void Attach(IDuctAccessoryDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IDuctAccessoryDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using AccessoryDefault::Attach;
    using AccessoryDefault::Detach;
};

}  // namespace MEPElem
