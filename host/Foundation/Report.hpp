#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace QZ {

/// Something that a developer should hear of. Reporting never stops the program.
struct Report {
    /// The check or the log call that made the report.
    enum class Kind { Precondition, Assertion, Warning, LogWarning, LogError };

    Kind kind;
    std::string text;  ///< The failing expression, or the message.
    std::string description;
    std::string function;  ///< The qualified name, without arguments: "MEPElem::MEPElement::GetPort".
    std::string file;
    unsigned line;
};

using ReportSink = std::function<void(const Report&)>;

/// Installs the receiver of all reports and returns the former one. An empty sink stands for standard error.
ReportSink SetReportSink(ReportSink sink);

[[gnu::cold]] void SendReport(Report::Kind kind, std::string_view text, std::string_view description,
                              const std::source_location& where);

/// Reports what the caller owed but did not supply. Returns `holds`, so that the code can stay safe.
inline bool Precondition(bool holds, std::string_view expression, std::string_view description = {},
                         const std::source_location& where = std::source_location::current()) {
    if (!holds) {
        SendReport(Report::Kind::Precondition, expression, description, where);
    }
    return holds;
}

/// Reports what should never happen. Returns `holds`, so that the code can stay safe.
inline bool Assert(bool holds, std::string_view expression, std::string_view description = {},
                   const std::source_location& where = std::source_location::current()) {
    if (!holds) {
        SendReport(Report::Kind::Assertion, expression, description, where);
    }
    return holds;
}

inline void Warn(std::string_view text, const std::source_location& where = std::source_location::current()) {
    SendReport(Report::Kind::Warning, text, {}, where);
}

inline void LogWarning(std::string_view text,
                       const std::source_location& where = std::source_location::current()) {
    SendReport(Report::Kind::LogWarning, text, {}, where);
}

inline void LogError(std::string_view text,
                     const std::source_location& where = std::source_location::current()) {
    SendReport(Report::Kind::LogError, text, {}, where);
}

}  // namespace QZ
