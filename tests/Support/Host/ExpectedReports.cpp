/*
 * Matches incoming reports against the expectations currently alive. These form a linked list from
 * the newest outwards, which constructors extend and destructors shorten. The sink counts a report
 * on the first match or fails the test.
 */
#include "Support/Host/ExpectedReports.hpp"

#include <gtest/gtest.h>

namespace Testing {

namespace {

ExpectedReports* innermost = nullptr;

}  // namespace

ExpectedReports::ExpectedReports(QZ::Report::Kind kind, std::string_view text, int count)
    : kind(kind), text(text), count(count), outer(innermost) {
    innermost = this;
}

ExpectedReports::~ExpectedReports() {
    // Expectations may end in any order (a test may keep several in a container): unlink this one wherever
    // it stands in the chain.
    for (ExpectedReports** link = &innermost; *link != nullptr; link = &(*link)->outer) {
        // The link is either the head or some expectation's outer pointer, so one assignment
        // removes this object from any position.
        if (*link == this) {
            *link = outer;
            break;
        }
    }
    EXPECT_EQ(seen, count) << "reports containing \"" << text << "\"";
}

bool ExpectedReports::Matches(const QZ::Report& report) const {
    return report.kind == kind && report.text.find(text) != std::string::npos;
}

void ExpectedReports::InstallSink() {
    QZ::SetReportSink([](const QZ::Report& report) {
        for (ExpectedReports* expected = innermost; expected != nullptr; expected = expected->outer) {
            if (expected->Matches(report)) {
                ++expected->seen;
                // One report counts once: if two live expectations match, the newer one takes it.
                return;
            }
        }
        ADD_FAILURE_AT(report.file.c_str(), static_cast<int>(report.line))
            << "unexpected report from " << report.function << ": " << report.text
            << (report.description.empty() ? "" : " (" + report.description + ")");
    });
}

}  // namespace Testing
