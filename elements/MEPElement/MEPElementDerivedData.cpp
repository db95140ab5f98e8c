#include <cmath>

#include "AddParWrapper.hpp"
#include "Foundation/HashSet.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/Thread.hpp"
#include "Kernel/KernelInterface.hpp"
#include "MEPElement/MEPElement.hpp"
#include "MEPElement/SubElemCreationParamScriptGuard.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"
#include "Port/MEPPortParameters.hpp"
#include "VectorUtilities.hpp"

namespace MEPElem {

namespace {

constexpr const char* SetProgramParam = "SetProgram";
constexpr int ProgramSet = 1;

/// Rows of "MEP_Position": the inner position, the direction vector and the width vector, x y z from
/// column 1.
constexpr int PositionRow = 1;
constexpr int DirectionRow = 2;
constexpr int WidthRow = 3;
constexpr int FirstColumn = 1;

/// Values of "MEP_Position" that differ from the element's by no more than this are up to date (metres).
constexpr double PositionTolerance = 1e-5;

QZ::HashSet<ODB::Ref<MEPElement>>& GuardedElements() {
    static QZ::HashSet<ODB::Ref<MEPElement>> guarded;
    return guarded;
}

bool DiffersFrom(const Geometry::Vector3<double>& stored, const Geometry::Vector3<double>& current) {
    return std::abs(stored.x - current.x) > PositionTolerance ||
           std::abs(stored.y - current.y) > PositionTolerance ||
           std::abs(stored.z - current.z) > PositionTolerance;
}

}  // namespace

void MEPElement::UpdateDerivedDataInSymb(KPS::Parameters& parameters) const {
    if (AddParWrapper::IsParamAvailable(parameters, PortParameter::Position)) {
        AddParWrapper::SetVectorInMatrix(parameters, PortParameter::Position, PositionRow, FirstColumn,
                                         GetInnerPosition());
        AddParWrapper::SetVectorInMatrix(parameters, PortParameter::Position, DirectionRow, FirstColumn,
                                         GetDirVector());
        AddParWrapper::SetVectorInMatrix(parameters, PortParameter::Position, WidthRow, FirstColumn,
                                         GetWidthVector());
    }

    const UInt32 portCount = GetPortCount();
    if (portCount == 0 || !DerivedDataCanBeUpdated(parameters)) {
        return;
    }
    const int rows = static_cast<int>(portCount);
    EnsureArrayParameterSize(parameters, PortParameter::NumConnectedConnectionData, rows, PortColumn::Count);
    EnsureArrayParameterSize(parameters, PortParameter::NumConnectionData, rows, PortColumn::Count);
    EnsureArrayParameterSize(parameters, PortParameter::StrConnectionData, rows, PortColumn::TextCount);

    bool anyChanged = false;
    for (const ODB::ConstRef<MEPPort>& port : GetPorts()) {
        if (port.IsNull()) {
            continue;
        }
        anyChanged = port->HasChangedDerivedData() || anyChanged;
        port->UpdateDerivedDataInSymb(parameters);
    }
    if (anyChanged) {
        AddParWrapper::SetInt(parameters, SetProgramParam, ProgramSet);
    }
}

bool MEPElement::DerivedDataCanBeUpdated(const KPS::ParameterGetter& parameters) const {
    if (!AddParWrapper::IsParamAvailable(parameters, PortParameter::NumberConnections)) {
        return GetPortCount() == 0;
    }
    const int declared = AddParWrapper::GetInt(parameters, PortParameter::NumberConnections);
    return GetPortCount() == (declared > 0 ? static_cast<UInt32>(declared) : 0);
}

bool MEPElement::NeedDerivedDataUpdate(bool /*unused*/) const {
    const UInt32 portCount = GetPortCount();
    if (GetKPSPortCount() != portCount) {
        return true;
    }
    const KPS::Parameters& parameters = GetAddPar();
    int rows = 0;
    if (AddParWrapper::GetVarType(parameters, PortParameter::NumConnectedConnectionData, nullptr, nullptr,
                                  &rows, nullptr) != KPS::StatusOk ||
        rows < static_cast<int>(portCount)) {
        return true;
    }
    if (AddParWrapper::IsParamAvailable(parameters, PortParameter::Position)) {
        const QZ::FixArray<QZ::Pair<int, Geometry::Vector3<double>>, 3> expected = {
            {{PositionRow, GetInnerPosition()},
             {DirectionRow, GetDirVector()},
             {WidthRow, GetWidthVector()}}};
        for (const auto& [row, current] : expected) {
            Geometry::Vector3<double> stored(0.0, 0.0, 0.0);
            if (!AddParWrapper::GetVectorFromMatrix(parameters, PortParameter::Position, row, FirstColumn,
                                                    stored) ||
                DiffersFrom(stored, current)) {
                return true;
            }
        }
    }
    for (const ODB::ConstRef<MEPPort>& port : GetPorts()) {
        if (!port.IsNull() && port->NeedDerivedDataUpdate()) {
            return true;
        }
    }
    return false;
}

void MEPElement::UpdateDerivedDataInSymb(const ODB::Ref<MEPElement>& element) {
    XQElem::LibPartConnections::RecalculateCurrentKPSParamList(ODB::Ref<EDB::GeneralElem>(element));
    CallElemParamScript(element);
}

void MEPElement::CallElemParamScript(const ODB::Ref<MEPElement>& element) {
    if (element.IsNull() || SubElemCreationParamScriptGuard::ParamScriptSuspended(element)) {
        return;
    }
    DeprecatedDontUse::GetInterface()->CallElemParamScript(element, QZ::UniString());
    GenerateIdsOfNewConnectedObjects(element);
}

XQElem::AdjustAddParResult MEPElement::SetDerivedDataToAddPars(const ODB::ConstRef<MEPElement>& element,
                                                               KPS::Parameters& parameters) {
    if (parameters.IsNull() || element.IsNull()) {
        return XQElem::AdjustAddParResult::NotAdjusted;
    }
    element->UpdateDerivedDataInSymb(parameters);
    return XQElem::AdjustAddParResult::Adjusted;
}

bool MEPElement::CheckAndCorrect(XQElem::CheckedElements& checked,
                                 XQElem::IntegrityCheckOperations& operations, UInt32 flags,
                                 XQElem::IntegrityCheckMode mode) {
    return XQElem::ModelElement::CheckAndCorrect(checked, operations, flags, mode);
}

SubElemCreationParamScriptGuard::SubElemCreationParamScriptGuard(const ODB::Ref<MEPElement>& element)
    : guardedMEPElement(element) {
    QZ::Precondition(!ParamScriptSuspended(guardedMEPElement), "!ParamScriptSuspended (guardedMEPElement)");
    QZ::Precondition(QZ::Thread::IsMain(), "QZ::Thread::IsMain ()");
    added = GuardedElements().Add(guardedMEPElement);
}

SubElemCreationParamScriptGuard::~SubElemCreationParamScriptGuard() {
    QZ::Precondition(QZ::Thread::IsMain(), "QZ::Thread::IsMain ()");
    if (added) {
        GuardedElements().Delete(guardedMEPElement);
    }
}

bool SubElemCreationParamScriptGuard::ParamScriptSuspended(const ODB::Ref<MEPElement>& element) {
    QZ::Precondition(QZ::Thread::IsMain(), "QZ::Thread::IsMain ()");
    return GuardedElements().Contains(element);
}

}  // namespace MEPElem
