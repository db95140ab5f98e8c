#pragma once

#include <string>
#include <string_view>

#include "Foundation/Report.hpp"

namespace Testing {

/// Declares, for the life of the object, that the code under test will report something. Every report that no
/// live expectation matches fails the running test, and so does an expectation that was not met.
///
///     const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, "GetPortCount () > index");
class ExpectedReports {
public:
    /// Matches reports of the kind whose text contains `text`; `count` of them must arrive.
    ExpectedReports(QZ::Report::Kind kind, std::string_view text, int count = 1);
    ExpectedReports(const ExpectedReports&) = delete;
    ExpectedReports& operator=(const ExpectedReports&) = delete;
    ~ExpectedReports();

    int GetSeen() const { return seen; }

    /// Routes every report to the test framework. Main calls it once.
    static void InstallSink();

private:
    bool Matches(const QZ::Report& report) const;

    QZ::Report::Kind kind;
    std::string text;
    int count;
    int seen = 0;
    ExpectedReports* outer;
};

}  // namespace Testing
