#pragma once

#include "Export.hpp"
#include "FlowDevice/FlowDevice.hpp"

namespace MEPElem {

/// The abstract base of the duct and pipe terminals: flow devices at the end of a run.
class MEP_API FlowTerminal : public FlowDevice {
public:
    /// Abstract; "MEP::FlowTerminal".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ~FlowTerminal() override;

    /// Placed against a port, the own port takes the partner's shape, connection type and sizes.
    void AdjustPortToPort(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                          bool swap) override;

protected:
    explicit FlowTerminal(const ODB::DynamicClass* dynamicClass);
    FlowTerminal(const FlowTerminal& other);
    FlowTerminal& operator=(const FlowTerminal& other);
};

}  // namespace MEPElem
