#include "Foundation/Report.hpp"

#include <iostream>
#include <mutex>
#include <utility>

namespace QZ {

namespace {

struct SinkSlot {
    std::mutex mutex;
    ReportSink sink;
};

SinkSlot& GetSinkSlot() {
    static SinkSlot slot;
    return slot;
}

std::string_view KindName(Report::Kind kind) {
    switch (kind) {
        case Report::Kind::Precondition: return "precondition failed";
        case Report::Kind::Assertion: return "assertion failed";
        case Report::Kind::Warning: return "warning";
        case Report::Kind::LogWarning: return "log warning";
        case Report::Kind::LogError: return "log error";
    }
    return "report";
}

void WriteToStandardError(const Report& report) {
    std::cerr << report.file << ':' << report.line << ": " << report.function << ": " << KindName(report.kind)
              << ": " << report.text;
    if (!report.description.empty()) {
        std::cerr << " (" << report.description << ')';
    }
    std::cerr << std::endl;
}

/// "void MEPElem::MEPElement::GetPort(UInt32) const" becomes "MEPElem::MEPElement::GetPort".
std::string QualifiedName(std::string_view signature) {
    std::size_t open = signature.find('(');
    if (signature.substr(0, open).ends_with("operator")) {
        open = signature.find('(', open + 2);
    }
    const std::string_view head = signature.substr(0, open);
    int depth = 0;
    for (std::size_t i = head.size(); i-- > 0;) {
        const char c = head[i];
        depth += c == '>' ? 1 : c == '<' ? -1 : 0;
        if (c == ' ' && depth == 0) {
            return std::string(head.substr(i + 1));
        }
    }
    return std::string(head);
}

}  // namespace

ReportSink SetReportSink(ReportSink sink) {
    SinkSlot& slot = GetSinkSlot();
    const std::lock_guard lock(slot.mutex);
    return std::exchange(slot.sink, std::move(sink));
}

void SendReport(Report::Kind kind, std::string_view text, std::string_view description,
                const std::source_location& where) {
    const Report report{kind,
                        std::string(text),
                        std::string(description),
                        QualifiedName(where.function_name()),
                        where.file_name(),
                        static_cast<unsigned>(where.line())};
    ReportSink sink;
    {
        SinkSlot& slot = GetSinkSlot();
        const std::lock_guard lock(slot.mutex);
        sink = slot.sink;
    }
    if (sink) {
        sink(report);
    } else {
        WriteToStandardError(report);
    }
}

}  // namespace QZ
