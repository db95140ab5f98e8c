#pragma once

#include <string_view>

#include "Export.hpp"
#include "Tee/DomainTeeDefault.hpp"
#include "Tee/TeeDefault.hpp"

namespace MEPElem {

class PipeTee;

/// Hears of the changes of pipe tee settings; it adds no notification.
class MEP_API IPipeTeeDefaultObserver : public ITeeDefaultObserver {
protected:
    IPipeTeeDefaultObserver() = default;
    IPipeTeeDefaultObserver(const IPipeTeeDefaultObserver&) = default;
    IPipeTeeDefaultObserver& operator=(const IPipeTeeDefaultObserver&) = default;
    ~IPipeTeeDefaultObserver() override = default;
};

/// The tool settings of pipe tees.
class MEP_API PipeTeeDefault final : public DomainTeeDefault<PipeTeeDefault, PipeTee> {
public:
    /// "PipeTeeDefault", version 2.1.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "Pipe TEE - 001";

    PipeTeeDefault();
    PipeTeeDefault(const PipeTeeDefault& other);
    PipeTeeDefault& operator=(const PipeTeeDefault& other);
    ~PipeTeeDefault() override;

    void Attach(IPipeTeeDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IPipeTeeDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using TeeDefault::Attach;
    using TeeDefault::Detach;
};

}  // namespace MEPElem
