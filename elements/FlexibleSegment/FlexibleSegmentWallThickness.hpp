#pragma once

#include "MEPElement/MEPElement.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "Port/MEPPort.hpp"

/// The wall thickness of a flexible segment, kept on its two end ports by the domain's connector class.
namespace MEPElem::FlexibleSegmentWallThickness {

/// Metres: that of port 0 when it is a `Connector`, else 0.
template <class Connector>
double Get(const MEPElement& element) {
    if (element.GetPortCount() == 0) {
        return 0.0;
    }
    const ODB::ConstRef<Connector> start = ODB::DynamicCast<Connector>(element.GetPort(0));
    return start.IsNull() ? 0.0 : start->GetWallThickness();
}

/// On port 0, then port 1, when both are `Connector`s; otherwise nothing changes.
template <class Connector>
void Set(MEPElement& element, double thickness) {
    constexpr UInt32 EndPorts = 2;
    if (element.GetPortCount() < EndPorts) {
        return;
    }
    const ODB::Ref<Connector> start = ODB::DynamicCast<Connector>(element.GetPort(0));
    const ODB::Ref<Connector> end = ODB::DynamicCast<Connector>(element.GetPort(1));
    if (start.IsNull() || end.IsNull()) {
        return;
    }
    start->SetWallThickness(thickness);
    end->SetWallThickness(thickness);
}

}  // namespace MEPElem::FlexibleSegmentWallThickness
