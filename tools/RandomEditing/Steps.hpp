#pragma once

#include <string>
#include <string_view>

#include "Foundation/Containers.hpp"
#include "Foundation/Types.hpp"

/// Seeded random editing of a project with the host's tools, checked after every step.
namespace RandomEditing {

/// The edits a user makes, in the order of their names.
enum class StepKind : UInt8 {
    Draw,           ///< Draws a run, at times from a free port or onto the free end of another run.
    Move,           ///< Moves a node of a run.
    Insert,         ///< Inserts a node into a leg.
    Split,          ///< Splits a run at an inner node.
    Merge,          ///< Joins two runs whose free ends meet.
    Reverse,        ///< Reverses a run.
    Offset,         ///< Moves a leg sideways.
    Branch,         ///< Draws a run onto a leg or an inner node of another, which makes a tee.
    Dissolve,       ///< Removes a tee and joins what met there.
    Place,          ///< Places a terminal, accessory, take-off or flexible segment.
    Delete,         ///< Deletes a run or a placed element.
    ChangeTable,    ///< Changes a row of a size table, or gives a run's leg another table.
    SaveAndReopen,  ///< Saves the project and goes on with the file opened again.
};

/// One edit: its kind and the number from which it draws every choice, so that a list of steps replays the
/// same edits on the same project.
struct Step {
    StepKind kind;
    UInt32 draw;

    friend bool operator==(const Step&, const Step&) = default;
};

/// "draw", "move" ... "save".
std::string_view NameOf(StepKind kind);

/// The steps that the seed gives: a mix in which drawing and branching come often enough to keep the
/// project full.
QZ::Array<Step> MakeSteps(UInt64 seed, UInt32 count);

/// "draw:17 branch:3 ...", which ParseSteps reads back.
std::string DescribeSteps(const QZ::Array<Step>& steps);
/// Empty for text that is no step list.
QZ::Optional<QZ::Array<Step>> ParseSteps(std::string_view text);

}  // namespace RandomEditing
