/*
 * Ties the cross section of port 1 to that of port 0 and reads a port's DN back through that tie.
 * UpdateAssociativePorts builds the tie when the outlet has none; GetPortDN later recognises it by
 * its type and asks it for the followed DN, while an untied port answers with its own. Matching a
 * port to a foreign one is left wholly to FamilySteps.
 */
#include "Accessory/Accessory.hpp"

#include "MEPElement/FamilySteps.hpp"
#include "ModelElements/Markers.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortData.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

ODB::DynamicClass Accessory::dynamicClass = BuildAbstractVersionedDynamicClass(
    "MEP::Accessory", QZ::Guid("{1503F428-9AFE-4ECC-8171-A890B2FFD85B}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, FlowDevice::dynamicClass, {JZ::JZClass});

Accessory::Accessory(const ODB::DynamicClass* dynamicClass) : FlowDevice(dynamicClass) {}
Accessory::Accessory(const Accessory& other) = default;
Accessory& Accessory::operator=(const Accessory& other) = default;
Accessory::~Accessory() = default;

void Accessory::UpdateAssociativePorts() {
    // A part with a single connection has no outlet to follow the inlet.
    if (GetPortCount() <= OutletPort) {
        return;
    }
    const ODB::Ref<MEPPort> inlet = GetPort(InletPort);
    const ODB::Ref<MEPPort> outlet = GetPort(OutletPort);
    if (inlet.IsNull() || outlet.IsNull()) {
        return;
    }
    // An outlet that already follows something is left as it is, so repeated calls don't stack up
    // new followers.
    if (IsAssociativeCrossSectionData(MEPPort::GetCrossSetionData(outlet))) {
        return;
    }
    const ODB::Ref<MEPCrossSectionData> source = MEPPort::GetCrossSetionData(inlet);
    if (source.IsNull()) {
        return;
    }
    const ODB::Ref<AssociativeCrossSectionData> follower = ODB::New<AssociativeCrossSectionData>();
    // The source is connected first, so the port receives a follower that already has something to
    // follow.
    AssociativeCrossSectionData::ConnectCrossSection(follower, source);
    MEPPort::ConnectCrossSectionToPort(follower, outlet);
}

void Accessory::AdjustPortToPort(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                                 bool swap) {
    FamilySteps::MakePortConnectable(ownPort, otherPort, swap);
}

QZ::Optional<UInt32> Accessory::GetPortDN(UInt32 index) const {
    if (index >= GetPortCount()) {
        return {};
    }
    const ODB::ConstRef<MEPCrossSectionData> crossSection = MEPPort::GetCrossSetionData(GetPort(index));
    if (crossSection.IsNull()) {
        return {};
    }
    // The type has to be tested before the plain GetDN below, because a follower answers through
    // GetAssociativeDN.
    if (const auto follower = ODB::DynamicCast<AssociativeCrossSectionData>(crossSection);
        !follower.IsNull()) {
        return follower->GetAssociativeDN();
    }
    return crossSection->GetDN();
}

}  // namespace MEPElem
