/*
 * Gives the tees' common base its lengths and its height. The lengths are library-part parameters,
 * read and written by name through AddParWrapper, while the height lives on the ports of the main
 * run. Each length can be set in a caller's parameter set or directly on the element through
 * WriteOwn. The getters read the element's own parameters, so a value written into a caller's set
 * shows there only once the element has been given that set.
 */
#include "Fitting/Junction.hpp"

#include "AddParWrapper.hpp"
#include "Connector/DuctConnector.hpp"
#include "ModelElements/Markers.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Registration/DynamicClassForms.hpp"
#include "SharedProjects/ClassProperties.hpp"

namespace MEPElem {

namespace {

constexpr const char* StraightLengthParam = "MEP_StraightLength";
constexpr const char* BranchOffsetParam = "MEP_BranchOffset";
/// The length of connection 3, the branch.
constexpr const char* BranchLengthParam = "ConLength_3";

constexpr UInt32 MainPortBegin = 0;
constexpr UInt32 MainPortEnd = 1;

}  // namespace

ODB::DynamicClass Junction::dynamicClass = BuildAbstractVersionedDynamicClass(
    "MEP::Junction", QZ::Guid("{221795A5-1FDE-4011-AC3D-CE25D953BBE2}"), QZ::ClassVersion{1, 0},
    XQUtil::ClassSinceVQ27, Fitting::dynamicClass, {JZ::JZClass});

Junction::Junction(const ODB::DynamicClass* dynamicClass) : Fitting(dynamicClass) {}
Junction::Junction(const Junction& other) = default;
Junction& Junction::operator=(const Junction& other) = default;
Junction::~Junction() = default;

void Junction::AdjustPortToPort(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                                bool swap) {
    // The count is tested first, so that port 0 is not asked for on a junction without ports. The
    // type test looks at port 0 and not at ownPort, so on a duct junction the branch port is
    // passed on to the base as well.
    if (GetPortCount() == 0 || !ODB::IsType<DuctConnector>(GetPort(MainPortBegin))) {
        return;
    }
    Fitting::AdjustPortToPort(ownPort, otherPort, swap);
}

bool Junction::IsAsymmetrical() const {
    return true;
}

namespace {

// Every call ends in one UpdateAddPar. To change length, offset and branch length together, the
// forms that take a parameter set need just one update instead of three.
void WriteOwn(Junction& junction, const char* name, double value) {
    KPS::Parameters parameters(junction.GetAddPar());
    AddParWrapper::SetDouble(parameters, name, value);
    junction.UpdateAddPar(parameters);
}

}  // namespace

void Junction::SetLength(KPS::Parameters& parameters, double length) const {
    AddParWrapper::SetDouble(parameters, StraightLengthParam, length);
}

void Junction::SetLength(double length) {
    WriteOwn(*this, StraightLengthParam, length);
}

void Junction::SetHeight(double height) {
    // Both ends of the main run get the same height, which is why GetHeight can answer from port 0
    // alone.
    for (const UInt32 index : {MainPortBegin, MainPortEnd}) {
        if (const ODB::Ref<MEPPort> port = GetPort(index); !port.IsNull()) {
            port->SetHeight(height);
        }
    }
}

void Junction::SetBranchOffset(KPS::Parameters& parameters, double offset) const {
    AddParWrapper::SetDouble(parameters, BranchOffsetParam, offset);
}

void Junction::SetBranchOffset(double offset) {
    WriteOwn(*this, BranchOffsetParam, offset);
}

void Junction::SetBranchLength(KPS::Parameters& parameters, double length) const {
    AddParWrapper::SetDouble(parameters, BranchLengthParam, length);
}

void Junction::SetBranchLength(double length) {
    WriteOwn(*this, BranchLengthParam, length);
}

double Junction::GetLength() const {
    return AddParWrapper::GetDouble(GetAddPar(), StraightLengthParam);
}

double Junction::GetHeight() const {
    const ODB::ConstRef<MEPPort> port =
        GetPortCount() > 0 ? GetPort(MainPortBegin) : ODB::ConstRef<MEPPort>();
    return port.IsNull() ? 0.0 : port->GetHeight();
}

double Junction::GetBranchOffset() const {
    return AddParWrapper::GetDouble(GetAddPar(), BranchOffsetParam);
}

double Junction::GetBranchLength() const {
    return AddParWrapper::GetDouble(GetAddPar(), BranchLengthParam);
}

}  // namespace MEPElem
