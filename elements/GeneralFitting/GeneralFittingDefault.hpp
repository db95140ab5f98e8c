#pragma once

#include "Export.hpp"
#include "Fitting/FittingDefault.hpp"
#include "MEPElement/AbstractFamilyDefault.hpp"

namespace MEPElem {

/// Hears of the changes of general fitting settings; it adds no notification.
class MEP_API IGeneralFittingDefaultObserver : public IFittingDefaultObserver {
protected:
    IGeneralFittingDefaultObserver() = default;
    IGeneralFittingDefaultObserver(const IGeneralFittingDefaultObserver&) = default;
    IGeneralFittingDefaultObserver& operator=(const IGeneralFittingDefaultObserver&) = default;
    ~IGeneralFittingDefaultObserver() override = default;
};

/// The abstract tool settings of the duct, pipe and cable-carrier fittings.
class MEP_API GeneralFittingDefault : public AbstractFamilyDefault<GeneralFittingDefault, FittingDefault> {
public:
    /// Abstract; "GeneralFittingDefault", version 1.0.
    static QZ::ClassInfo classInfo;

    ~GeneralFittingDefault() override;

    void Attach(IGeneralFittingDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IGeneralFittingDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using FittingDefault::Attach;
    using FittingDefault::Detach;

protected:
    explicit GeneralFittingDefault(const QZ::ClassInfo& ownClass);
    GeneralFittingDefault(const GeneralFittingDefault& other);
    GeneralFittingDefault& operator=(const GeneralFittingDefault& other);
};

}  // namespace MEPElem
