/*
 * Declares the tool settings of duct fittings and the observer interface through which listeners
 * follow them. The settings take their behaviour from the family template laid over the general
 * fitting settings, and add an identity, an info string and typed observer registration.
 */
#pragma once

#include <string_view>

#include "Export.hpp"
#include "GeneralFitting/GeneralFittingDefault.hpp"
#include "MEPElement/FamilyDefault.hpp"

namespace MEPElem {

class DuctFitting;

/// Hears of the changes of duct fitting settings; it adds no notification.
class MEP_API IDuctFittingDefaultObserver : public IGeneralFittingDefaultObserver {
protected:
    // Protected special members make this usable only as a base: outside code cannot create, copy
    // or delete a listener through this type.
    IDuctFittingDefaultObserver() = default;
    IDuctFittingDefaultObserver(const IDuctFittingDefaultObserver&) = default;
    IDuctFittingDefaultObserver& operator=(const IDuctFittingDefaultObserver&) = default;
    ~IDuctFittingDefaultObserver() override = default;
};

/// The tool settings of duct fittings.
class MEP_API DuctFittingDefault final
    : public FamilyDefault<DuctFittingDefault, GeneralFittingDefault, DuctFitting> {
public:
    /// "DuctFittingDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "DUCT FITTING - 001";

    DuctFittingDefault();
    DuctFittingDefault(const DuctFittingDefault& other);
    DuctFittingDefault& operator=(const DuctFittingDefault& other);
    ~DuctFittingDefault() override;

    // Declaring Attach and Detach here hides the inherited overloads, so the using declarations
    // below bring the general fitting ones back. The qualified call cannot come back to this
    // overload.
    void Attach(IDuctFittingDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IDuctFittingDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using GeneralFittingDefault::Attach;
    using GeneralFittingDefault::Detach;
};

}  // namespace MEPElem
