/*
 * Supplies the common base of fittings with its abstract class description, its validity rule and
 * its way of adapting a port to a partner.
 */
#include "Fitting/Fitting.hpp"

#include "MEPElement/FamilySteps.hpp"
#include "ModelElements/Markers.hpp"
#include "Port/MEPPort.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

ODB::DynamicClass Fitting::dynamicClass = BuildAbstractVersionedDynamicClass(
    "MEP::Fitting", QZ::Guid("{AC7E0954-8210-40BC-A08C-B49FBE649B67}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, MEPElement::dynamicClass, {JZ::JZClass});

Fitting::Fitting(const ODB::DynamicClass* dynamicClass) : MEPElement(dynamicClass) {}
Fitting::Fitting(const Fitting& other) = default;
Fitting& Fitting::operator=(const Fitting& other) = default;
Fitting::~Fitting() = default;

// The ports are counted only once the MEP element's own check has passed; a count of 0 makes the
// fitting invalid.
bool Fitting::IsValid() const {
    return MEPElement::IsValid() && GetPortCount() >= 1;
}

// The partner comes in as a const reference, so only the fitting's own port can be changed through
// these arguments.
void Fitting::AdjustPortToPort(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                               bool swap) {
    FamilySteps::MakePortConnectable(ownPort, otherPort, swap);
}

}  // namespace MEPElem
