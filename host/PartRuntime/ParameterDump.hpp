#pragma once

#include "Foundation/Guid.hpp"
#include "PartRuntime/ParameterGetter.hpp"

namespace KPS {

/// Receives one line of a dump, without its line end. `id` is always null: a parameter set has no identity
/// of its own. A result other than 0 stops the dump.
using DumpLineHandler = Int16 (*)(const QZ::UniString& line, const QZ::Guid* id);

/// Calls the handler for each line of a text dump of the parameters, for diagnostics: one line per single
/// value ("A: number = 0.4", "Name: text = \"Bend\"", flags shown when not 0), and for an array a line with
/// its type and dimensions followed by one line per row ("  row 1: 0, 1, 0"). A null set gives no line.
/// Answers 0, or the first result of the handler that was not 0.
Int16 KPSDumpVariableHdl(const ParameterGetter& parameters, DumpLineHandler handler);

}  // namespace KPS
