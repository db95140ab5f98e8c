#pragma once

#include <string_view>

#include "Bend/BendDefault.hpp"
#include "Export.hpp"
#include "MEPElement/FamilyDefault.hpp"

namespace MEPElem {

class DuctBend;

/// Hears of the changes of duct bend settings; it adds no notification.
class MEP_API IDuctBendDefaultObserver : public IBendDefaultObserver {
protected:
    IDuctBendDefaultObserver() = default;
    IDuctBendDefaultObserver(const IDuctBendDefaultObserver&) = default;
    IDuctBendDefaultObserver& operator=(const IDuctBendDefaultObserver&) = default;
    ~IDuctBendDefaultObserver() override = default;
};

/// The tool settings of duct bends, owned by the duct routing node settings.
class MEP_API DuctBendDefault final : public FamilyDefault<DuctBendDefault, BendDefault, DuctBend> {
public:
    /// "DuctBendDefault", version 2.0.
    static QZ::ClassInfo classInfo;
    static constexpr std::string_view InfoString = "DUCT BEND - 001";

    DuctBendDefault();
    DuctBendDefault(const DuctBendDefault& other);
    DuctBendDefault& operator=(const DuctBendDefault& other);
    ~DuctBendDefault() override;

    void Attach(IDuctBendDefaultObserver& observer) { MEPElementDefault::Attach(observer); }
    void Detach(IDuctBendDefaultObserver& observer) { MEPElementDefault::Detach(observer); }
    using BendDefault::Attach;
    using BendDefault::Detach;

    bool IsConnectorDepthExcludedFromCutback() const override { return false; }
    /// 0 for a plain connection type, else the port's wall thickness.
    double GetConnectorDepth(UInt32 portIndex) const override;
    /// The wall thickness in the port's row (metres), whatever its connection type.
    double GetWallThickness(UInt32 portIndex) const;
};

}  // namespace MEPElem
