/*
 * Declares the settings of the pipe fitting tool and the observer interface for them. Typed Attach
 * and Detach overloads forward to MEPElementDefault, and the inherited overloads stay available
 * through using-declarations.
 */
#pragma once

#include <string_view>

#include "Export.hpp"
#include "GeneralFitting/GeneralFittingDefault.hpp"
#include "MEPElement/FamilyDefault.hpp"

namespace MEPElem {

class PipeFitting;

/// Hears of the changes of pipe fitting settings; it adds no notification.
class MEP_API IPipeFittingDefaultObserver : public IGeneralFittingDefaultObserver {
protected:
    // The protected destructor keeps code outside the hierarchy from deleting an observer through
    // this interface.
    IPipeFittingDefaultObserver() = default;
    IPipeFittingDefaultObserver(const IPipeFittingDefaultObserver&) = default;
    IPipeFittingDefaultObserver& operator=(const IPipeFittingDefaultObserver&) = default;
    ~IPipeFittingDefaultObserver() override = default;
};

/// The tool settings of pipe fittings.
class MEP_API PipeFittingDefault final
    : public FamilyDefault<PipeFittingDefault, GeneralFittingDefault, PipeFitting> {
public:
    /// "PipeFittingDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "PIPE FITTING - 001";

    // With a copy constructor and destructor declared and no move operations, moving a settings
    // object copies it. The definitions are defaulted in PipeFitting.cpp.
    PipeFittingDefault();
    PipeFittingDefault(const PipeFittingDefault& other);
    PipeFittingDefault& operator=(const PipeFittingDefault& other);
    ~PipeFittingDefault() override;

    void Attach(IPipeFittingDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IPipeFittingDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using GeneralFittingDefault::Attach;
    using GeneralFittingDefault::Detach;
};

}  // namespace MEPElem
