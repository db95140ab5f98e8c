#pragma once

#include <algorithm>
#include <initializer_list>

#include "AddParWrapper.hpp"
#include "Foundation/Types.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPortParameters.hpp"

// The library-part parameters through which the settings of MEP elements know their ports and insulation.
namespace MEPElem::MEPElementDefaultParameters {

using PortParameter::NumberConnections;
using PortParameter::NumConnectionData;
using PortParameter::StrConnectionData;
inline constexpr const char* InsShow = "MEP_InsShow";
inline constexpr const char* InsThickness = "MEP_InsThickness";
inline constexpr const char* SetProgramName = "SetProgram";
using PortParameter::Position;
inline constexpr const char* MEPVersion = "MEP_version";
inline constexpr const char* CoveredCableTray = "MEP_CoveredCableTray";

// Columns of the connection arrays.
inline constexpr int WidthColumn = PortColumn::Width;
inline constexpr int HeightColumn = PortColumn::Height;
inline constexpr int MEPSystemChangedColumn = PortColumn::DirtyFlag;
inline constexpr int ShapeColumn = PortColumn::Shape;
inline constexpr int ConnectionTypeColumn = PortColumn::ConnectionType;
inline constexpr int MEPSystemColumn = PortColumn::MEPSystem;

inline bool IsMEPParameterList(const KPS::Parameters& parameters) {
    return std::ranges::any_of(
        std::initializer_list<const char*>{Position, NumberConnections, SetProgramName, MEPVersion},
        [&](const char* name) { return AddParWrapper::IsParamAvailable(parameters, name); });
}

/// The port rows that both the count and the string array hold: a negative count gives none.
inline Int32 GetStringRowCount(const KPS::Parameters& parameters) {
    const Int32 count = AddParWrapper::GetInt(parameters, NumberConnections);
    int rows = 0;
    if (AddParWrapper::GetVarType(parameters, StrConnectionData, nullptr, nullptr, &rows, nullptr) !=
        KPS::StatusOk) {
        return 0;
    }
    return std::clamp(count, 0, rows);
}

}  // namespace MEPElem::MEPElementDefaultParameters
