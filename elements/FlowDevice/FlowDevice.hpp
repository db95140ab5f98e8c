#pragma once

#include "Export.hpp"
#include "MEPElement/MEPElement.hpp"

namespace MEPElem {

/// The abstract base of the placed flow devices: equipment, terminals and accessories. It holds nothing of
/// its own and does what every MEP element does.
class MEP_API FlowDevice : public MEPElement {
public:
    /// Abstract; "MEP::FlowDevice".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ~FlowDevice() override;

protected:
    explicit FlowDevice(const ODB::DynamicClass* dynamicClass);
    FlowDevice(const FlowDevice& other);
    FlowDevice& operator=(const FlowDevice& other);
};

}  // namespace MEPElem
