#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Foundation/Containers.hpp"
#include "Foundation/Report.hpp"
#include "ObjectDatabase/Ref.hpp"
#include "RandomEditing/Steps.hpp"

namespace EDB {
class Project;
}

namespace RandomEditing {

/// A report that a step may give without fault, and the reason it may.
struct AllowedReport {
    QZ::Report::Kind kind;
    std::string_view text;
    std::string_view reason;
};

/// A stock project edited one step at a time with the host's tools. Steps that find nothing to work on (a
/// merge without two meeting ends, say) change nothing.
class RandomEditor {
public:
    /// Save files go into the folder, which must exist.
    explicit RandomEditor(std::filesystem::path folder);
    RandomEditor(const RandomEditor&) = delete;
    RandomEditor& operator=(const RandomEditor&) = delete;
    ~RandomEditor();

    /// Makes the edit; what it did, in words, for the step list of a failure.
    std::string Apply(const Step& step);

    /// The reports that the step being applied may give.
    const QZ::Array<AllowedReport>& GetAllowedReports() const;
    /// What the step itself found wrong: a save that failed, a project that opened otherwise than saved.
    const QZ::Array<std::string>& GetFaults() const;
    /// The elements that the step deleted on purpose.
    const QZ::Array<ODB::Id>& GetDeleted() const;

    /// The project being edited: after a save and reopen, the one opened.
    const ODB::Ref<EDB::Project>& GetProject() const;
    /// Whether the last step opened the project again, which gives every object a new identity.
    bool Reopened() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Where a run of steps first failed the checker.
struct Failure {
    UInt32 step;                  ///< Index of the step after which the checker failed.
    std::string message;          ///< The faults, one per line.
    QZ::Array<std::string> done;  ///< What each step up to the failing one did.
    std::string project;          ///< The project after the failing step (DescribeProject).
};

/// The runs' nodes and parts and every other element's ports, a line each, in the order of the element set:
/// equal for a project and the one opened from its file.
std::string DescribeProject(const ODB::Ref<EDB::Project>& project);

/// Applies the steps to a new stock project and checks it after each (ProjectChecker, and every report that
/// the step may not give); stops at the first failure. Progress, when given, hears of every step.
QZ::Optional<Failure> RunSteps(
    const QZ::Array<Step>& steps, const std::filesystem::path& folder,
    const std::function<void(UInt32 index, const std::string& done)>& progress = {});

/// The text that replays a failure: the seed, the failing step and the step list up to it.
std::string DescribeFailure(UInt64 seed, const QZ::Array<Step>& steps, const Failure& failure);

}  // namespace RandomEditing
