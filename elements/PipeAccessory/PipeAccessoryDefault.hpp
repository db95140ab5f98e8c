/*
 * Declares the settings of the pipe accessory tool and the observer interface that goes with them.
 * The typed Attach and Detach pass the observer on to MEPElementDefault, which does the actual
 * bookkeeping.
 */
#pragma once

#include <string_view>

#include "Accessory/AccessoryDefault.hpp"
#include "Export.hpp"
#include "MEPElement/FamilyDefault.hpp"

namespace MEPElem {

// A declaration is enough for a template argument. PipeAccessory.hpp includes this header, so
// including it here would close a cycle.
class PipeAccessory;

/// Hears of the changes of pipe accessory settings; it adds no notification.
class MEP_API IPipeAccessoryDefaultObserver : public IAccessoryDefaultObserver {
protected:
    IPipeAccessoryDefaultObserver() = default;
    IPipeAccessoryDefaultObserver(const IPipeAccessoryDefaultObserver&) = default;
    IPipeAccessoryDefaultObserver& operator=(const IPipeAccessoryDefaultObserver&) = default;
    ~IPipeAccessoryDefaultObserver() override = default;
};

/// The tool settings of pipe accessories.
class MEP_API PipeAccessoryDefault final
    : public FamilyDefault<PipeAccessoryDefault, AccessoryDefault, PipeAccessory> {
public:
    /// "PipeAccessoryDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "PIPE Accessory - 001";

    PipeAccessoryDefault();
    PipeAccessoryDefault(const PipeAccessoryDefault& other);
    PipeAccessoryDefault& operator=(const PipeAccessoryDefault& other);
    ~PipeAccessoryDefault() override;

    // The qualification is needed: a plain Attach(observer) would choose this overload again and
    // recurse without end. The using-declarations below keep the inherited overloads visible
    // beside these two.
    void Attach(IPipeAccessoryDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IPipeAccessoryDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using AccessoryDefault::Attach;
    using AccessoryDefault::Detach;
};

}  // namespace MEPElem
