#pragma once

#include "Foundation/Report.hpp"

namespace Fuzzing {

/// Whether a report shows a fault in the code under fuzzing. Damaged input may be logged and warned of, but
/// an input that breaks a precondition or an assertion got past a reader that should have refused it.
inline bool IsFault(const QZ::Report& report) {
    return report.kind == QZ::Report::Kind::Precondition || report.kind == QZ::Report::Kind::Assertion;
}

}  // namespace Fuzzing
