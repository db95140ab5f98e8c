/*
 * Keeps an element's symbol parameters in step with its position and its ports.
 * SetDerivedDataToAddPars first repairs damaged port arrays and then has the element write its
 * vectors and each port's data, while NeedDerivedDataUpdate compares the same things without
 * writing. The static UpdateDerivedDataInSymb recalculates the parameter list and then runs the
 * parameter script. SubElemCreationParamScriptGuard suspends that script for one element through a
 * set of guarded elements shared by all guards, which is used on the main thread only.
 */
#include <algorithm>
#include <cmath>

#include "AddParWrapper.hpp"
#include "Connector/ConnectionType.hpp"
#include "Foundation/HashSet.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/Thread.hpp"
#include "Kernel/KernelInterface.hpp"
#include "MEPElement/MEPElement.hpp"
#include "MEPElement/SubElemCreationParamScriptGuard.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "PartRuntime/LibPart.hpp"
#include "PartRuntime/LibrarySet.hpp"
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

// One set for all guards, created on first use. It has no lock of its own; the guard's
// constructor, destructor and query each check for the main thread instead.
QZ::HashSet<ODB::Ref<MEPElement>>& GuardedElements() {
    static QZ::HashSet<ODB::Ref<MEPElement>> guarded;
    return guarded;
}

// Compares each component, not the distance: an offset of 0.000009 on all three axes counts as
// equal, although the points are about 0.0000156 apart. One component beyond the tolerance is
// enough to differ.
bool DiffersFrom(const Geometry::Vector3<double>& stored, const Geometry::Vector3<double>& current) {
    return std::abs(stored.x - current.x) > PositionTolerance ||
           std::abs(stored.y - current.y) > PositionTolerance ||
           std::abs(stored.z - current.z) > PositionTolerance;
}

bool IsKnownConnectionType(const QZ::UniString& text) {
    return ConnectionType::Find(QZ::Guid(std::string_view(text.ToUtf8()))).has_value();
}

/// Adds an array that the stored parameters lack, with the cells of the part's array of that name.
void AddArrayFromPart(KPS::Parameters& parameters, const KPS::Parameters& part, const char* name) {
    short type = 0;
    bool isArray = false;
    int rows = 0;
    int columns = 0;
    // A part without this name, or with a plain value under it, leaves the parameters untouched
    // and logs nothing.
    if (AddParWrapper::GetVarType(part, name, &type, &isArray, &rows, &columns) != KPS::StatusOk ||
        !isArray) {
        return;
    }
    // The type decides both which kind of array is created and which accessors copy its cells. A
    // type other than number, integer or text returns before anything is added.
    const bool isText = type == static_cast<short>(KPS::VarType::Text);
    if (type == static_cast<short>(KPS::VarType::Number)) {
        parameters.AddNumberArray(name, rows, columns);
    } else if (type == static_cast<short>(KPS::VarType::Integer)) {
        parameters.AddIntegerArray(name, rows, columns);
    } else if (isText) {
        parameters.AddTextArray(name, rows, columns);
    } else {
        return;
    }
    // Rows and columns count from 1, hence the inclusive upper bounds.
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            if (isText) {
                AddParWrapper::SetStringArrayOneValue(
                    parameters, name, row, column,
                    AddParWrapper::GetStringArrayOneValue(part, name, row, column));
            } else {
                // Integer arrays are copied through the double accessors as well; only text needs
                // its own branch.
                AddParWrapper::SetDoubleArrayOneValue(
                    parameters, name, row, column,
                    AddParWrapper::GetDoubleArrayOneValue(part, name, row, column));
            }
        }
    }
    QZ::LogWarning(QZ::String("The element's stored parameters lacked \"") + name +
                   "\"; it is taken from its library part.");
}

/// Parameters read from a damaged file may have lost a port array or hold a first-port connection type that
/// names nothing, which the ports cannot do without: both come back from the element's library part. A part
/// that lacks them itself is left to the ports' own checks.
void RestoreDamagedPortData(const MEPElement& element, KPS::Parameters& parameters) {
    constexpr const char* portArrays[] = {PortParameter::NumConnectionData,
                                          PortParameter::NumConnectedConnectionData,
                                          PortParameter::StrConnectionData};
    constexpr int firstRow = 1;
    const auto firstType = [](const KPS::Parameters& from) {
        return AddParWrapper::GetStringArrayOneValue_Ptr(from, PortParameter::StrConnectionData, firstRow,
                                                         PortColumn::ConnectionType);
    };
    const bool lacksArray = std::ranges::any_of(
        portArrays, [&](const char* name) { return !AddParWrapper::IsParamAvailable(parameters, name); });
    // The first connection type is looked at only when all three arrays exist. Intact parameters
    // leave here, before any library lookup.
    if (!lacksArray && IsKnownConnectionType(firstType(parameters))) {
        return;
    }
    const ODB::ConstRef<EDB::GeneralElem> self(&element);
    const LM::LibrarySet* librarySet = XQElem::LibPartConnections::GetLibrarySetOfElem(self);
    const LM::LibPart* part = librarySet != nullptr
                                  ? librarySet->GetLibPart(XQElem::LibPartConnections::GetLibPartId(self))
                                  : nullptr;
    // Without a library set, or with a part that it does not hold, there is nothing to restore
    // from and the parameters stay as they are.
    if (part == nullptr) {
        return;
    }
    const KPS::Parameters& defaults = part->GetDefaultParameters();
    for (const char* name : portArrays) {
        // Only a missing array is copied. One that is present keeps its cells, even when it is
        // smaller than the part's.
        if (!AddParWrapper::IsParamAvailable(parameters, name) &&
            AddParWrapper::IsParamAvailable(defaults, name)) {
            AddArrayFromPart(parameters, defaults, name);
        }
    }
    const QZ::UniString fromPart = firstType(defaults);
    // The type is tested again because the loop may just have repaired it: if the text array was
    // missing and the part's first type is known, the copy already holds it and this block is
    // skipped. A part whose own first type is unknown changes nothing either.
    if (!IsKnownConnectionType(firstType(parameters)) && IsKnownConnectionType(fromPart)) {
        // An array left without rows or columns takes the first row back.
        int rows = 0;
        AddParWrapper::GetVarType(parameters, PortParameter::StrConnectionData, nullptr, nullptr, &rows,
                                  nullptr);
        // With 0 rows, max(0, 1) asks for one row; with 4 rows it asks for 4, so the rows already
        // there are kept in the requested size.
        EnsureArrayParameterSize(parameters, PortParameter::StrConnectionData, std::max(rows, firstRow),
                                 PortColumn::TextCount);
        AddParWrapper::SetStringArrayOneValue(parameters, PortParameter::StrConnectionData, firstRow,
                                              PortColumn::ConnectionType, fromPart);
        QZ::LogWarning(
            "The element's first connection type named no known type; it is taken from its library part.");
    }
}

}  // namespace

// Writes into the list passed in and leaves the element itself unchanged. The position rows are
// independent of the ports and are written even if the port part below is skipped.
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
    // Port data is written only if the list declares exactly as many ports as the element has.
    // With 3 ports and a declared count of 2, the arrays keep their sizes and no port is asked to
    // write.
    if (portCount == 0 || !DerivedDataCanBeUpdated(parameters)) {
        return;
    }
    const int rows = static_cast<int>(portCount);
    // All three arrays are sized for every port before the loop hands the list to the first one.
    EnsureArrayParameterSize(parameters, PortParameter::NumConnectedConnectionData, rows, PortColumn::Count);
    EnsureArrayParameterSize(parameters, PortParameter::NumConnectionData, rows, PortColumn::Count);
    EnsureArrayParameterSize(parameters, PortParameter::StrConnectionData, rows, PortColumn::TextCount);

    bool anyChanged = false;
    for (const ODB::ConstRef<MEPPort>& port : GetPorts()) {
        if (port.IsNull()) {
            continue;
        }
        // The port is asked before it writes its data, so the answer describes the state before
        // this update. The call stands left of the || so that it is made for each non-null port,
        // even after an earlier one reported a change.
        anyChanged = port->HasChangedDerivedData() || anyChanged;
        port->UpdateDerivedDataInSymb(parameters);
    }
    // One changed port is enough. If none changed, the parameter keeps the value it had.
    if (anyChanged) {
        AddParWrapper::SetInt(parameters, SetProgramParam, ProgramSet);
    }
}

// Compares the element's port count with the declared one, taking a negative count as zero: a
// declared -1 fits an element without ports, a declared 3 fits only one with three. A list that
// lacks the count altogether fits only an element without ports.
bool MEPElement::DerivedDataCanBeUpdated(const KPS::ParameterGetter& parameters) const {
    if (!AddParWrapper::IsParamAvailable(parameters, PortParameter::NumberConnections)) {
        return GetPortCount() == 0;
    }
    const int declared = AddParWrapper::GetInt(parameters, PortParameter::NumberConnections);
    return GetPortCount() == (declared > 0 ? static_cast<UInt32>(declared) : 0);
}

// Read-only counterpart of the member UpdateDerivedDataInSymb, returning true at the first
// difference found. A new kind of value written there needs a check here too, or a change in it
// alone would go unnoticed.
bool MEPElement::NeedDerivedDataUpdate(bool /*unused*/) const {
    const UInt32 portCount = GetPortCount();
    if (GetKPSPortCount() != portCount) {
        return true;
    }
    const KPS::Parameters& parameters = GetAddPar();
    int rows = 0;
    // Too few rows call for an update, spare rows do not: with 3 ports, 2 rows return true while 5
    // rows go on to the next check.
    if (AddParWrapper::GetVarType(parameters, PortParameter::NumConnectedConnectionData, nullptr, nullptr,
                                  &rows, nullptr) != KPS::StatusOk ||
        rows < static_cast<int>(portCount)) {
        return true;
    }
    // Elements whose parameters have no position matrix skip this check, just as the update skips
    // writing it.
    if (AddParWrapper::IsParamAvailable(parameters, PortParameter::Position)) {
        const QZ::FixArray<QZ::Pair<int, Geometry::Vector3<double>>, 3> expected = {
            {{PositionRow, GetInnerPosition()},
             {DirectionRow, GetDirVector()},
             {WidthRow, GetWidthVector()}}};
        for (const auto& [row, current] : expected) {
            Geometry::Vector3<double> stored(0.0, 0.0, 0.0);
            // A row that cannot be read from the matrix counts as out of date, the same as one
            // that differs.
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
    // The recalculation comes first, so the script is called only after the parameter list has
    // been brought up to date.
    XQElem::LibPartConnections::RecalculateCurrentKPSParamList(ODB::Ref<EDB::GeneralElem>(element));
    CallElemParamScript(element);
}

void MEPElement::CallElemParamScript(const ODB::Ref<MEPElement>& element) {
    // While a guard holds the element, both the script and the generation of ids after it are
    // skipped; nothing here queues them for later.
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
    // Repair has to precede the update, which hands the list to the ports: they rely on the arrays
    // and on a known first connection type.
    RestoreDamagedPortData(*element, parameters);
    element->UpdateDerivedDataInSymb(parameters);
    // Means that the list has been processed, not that a value in it differs from before.
    return XQElem::AdjustAddParResult::Adjusted;
}

bool MEPElement::CheckAndCorrect(XQElem::CheckedElements& checked,
                                 XQElem::IntegrityCheckOperations& operations, UInt32 flags,
                                 XQElem::IntegrityCheckMode mode) {
    // The base class name is required: an unqualified call would call this same method again
    // without end.
    return XQElem::ModelElement::CheckAndCorrect(checked, operations, flags, mode);
}

SubElemCreationParamScriptGuard::SubElemCreationParamScriptGuard(const ODB::Ref<MEPElement>& element)
    : guardedMEPElement(element) {
    // Guards for the same element must not be nested. The check runs before Add, since afterwards
    // the element would always be found in the set.
    QZ::Precondition(!ParamScriptSuspended(guardedMEPElement), "!ParamScriptSuspended (guardedMEPElement)");
    QZ::Precondition(QZ::Thread::IsMain(), "QZ::Thread::IsMain ()");
    // Remembers whether this guard put the element into the set, so that the destructor removes
    // only an entry of its own.
    added = GuardedElements().Add(guardedMEPElement);
}

// Ends the suspension at scope exit, on early returns as well. It must run on the main thread like
// the constructor, because it changes the same shared set.
SubElemCreationParamScriptGuard::~SubElemCreationParamScriptGuard() {
    QZ::Precondition(QZ::Thread::IsMain(), "QZ::Thread::IsMain ()");
    if (added) {
        GuardedElements().Delete(guardedMEPElement);
    }
}

// Asks about this one element only; scripts of other elements still run while a guard is alive.
bool SubElemCreationParamScriptGuard::ParamScriptSuspended(const ODB::Ref<MEPElement>& element) {
    QZ::Precondition(QZ::Thread::IsMain(), "QZ::Thread::IsMain ()");
    return GuardedElements().Contains(element);
}

}  // namespace MEPElem
