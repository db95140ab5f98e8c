#pragma once

#include "Export.hpp"
#include "FlowDevice/FlowDevice.hpp"
#include "Foundation/Containers.hpp"

namespace MEPElem {

/// The abstract base of the duct and pipe accessories: dampers, valves, filters, sound attenuators. Their
/// second port (the outlet) always has the cross section of the first (the inlet): it follows the inlet's
/// shape, sizes and DN through an associative cross section.
class MEP_API Accessory : public FlowDevice {
public:
    /// Abstract; "MEP::Accessory".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    /// The inlet and the outlet.
    static constexpr UInt32 InletPort = 0;
    static constexpr UInt32 OutletPort = 1;

    ~Accessory() override;

    /// Makes the outlet's cross section follow the inlet's, unless it follows a cross section already.
    /// Nothing for an accessory with fewer than two ports.
    void UpdateAssociativePorts() override;
    /// Placed against a port, the own port takes the partner's shape, connection type and sizes.
    void AdjustPortToPort(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                          bool swap) override;

    /// The DN that the port stands for: that of its cross section, or for the outlet, which follows the
    /// inlet, that of the cross section it follows (GetAssociativeDN). Empty without such a port or DN.
    QZ::Optional<UInt32> GetPortDN(UInt32 index) const;

protected:
    explicit Accessory(const ODB::DynamicClass* dynamicClass);
    Accessory(const Accessory& other);
    Accessory& operator=(const Accessory& other);
};

}  // namespace MEPElem
