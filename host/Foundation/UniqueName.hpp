#pragma once

#include "Foundation/ErrorStatus.hpp"
#include "Foundation/FunctionRef.hpp"
#include "Foundation/HashSet.hpp"
#include "Foundation/Report.hpp"
#include "Foundation/Result.hpp"
#include "Foundation/UniString.hpp"

namespace QZUtils {

/// A name that the test accepts: `base` itself when it is accepted, else the first accepted of "base (1)",
/// "base (2)" ... up to "base (maxNumber)". `forbidden`, when given, holds characters that a valid name may
/// not contain; they are dropped from the base first. Fails when no candidate is accepted or nothing of the
/// base is left.
QZ::Result<QZ::UniString, QZ::ErrorStatus> GenerateValidAndUniqueName(
    const QZ::UniString& base, QZ::FunctionRef<bool(const QZ::UniString&)> isAccepted,
    const QZ::UniString* forbidden, UInt32 maxNumber);

/// How ids are compared when new objects are checked against existing ones.
enum class IDComparison { CaseSensitive, CaseInsensitive };

/// Gives every new object whose id is also the id of an existing object a new one, from `generate(id,
/// isAccepted)` (as GenerateValidAndUniqueName does). A new id avoids the ids of all existing and all new
/// objects and the ids generated before it; clashes among the new objects alone are left. When the generator
/// fails, no object gets a new id and its error code is returned.
template <class ExistingRange, class NewRange, class GetID, class SetID, class Generate>
QZ::ErrorCode ResolveNewObjectsByIDs(const ExistingRange& existingObjects, NewRange&& newObjects,
                                     IDComparison comparison, GetID getID, SetID setID, Generate generate) {
    const auto normalised = [&](const QZ::UniString& id) {
        return comparison == IDComparison::CaseInsensitive ? id.ToUpper() : id;
    };
    QZ::HashSet<QZ::UniString> existing;
    for (const auto& object : existingObjects) {
        existing.Add(normalised(getID(object)));
    }
    QZ::HashSet<QZ::UniString> taken = existing;
    for (const auto& object : newObjects) {
        taken.Add(normalised(getID(object)));
    }

    // New ids are given only once all are found, so that a failure renames nothing.
    QZ::Array<QZ::Pair<std::size_t, QZ::UniString>> renamed;
    std::size_t position = 0;
    for (const auto& object : newObjects) {
        const QZ::UniString id = getID(object);
        if (existing.Contains(normalised(id))) {
            const auto isAccepted = [&](const QZ::UniString& candidate) {
                return !taken.Contains(normalised(candidate));
            };
            const QZ::Result<QZ::UniString, QZ::ErrorStatus> generatedID = generate(id, isAccepted);
            if (!QZ::Assert(generatedID.IsOk(), "generatedID.IsOK ()")) {
                return generatedID.UnwrapErr().GetCode();
            }
            taken.Add(normalised(generatedID.Unwrap()));
            renamed.emplace_back(position, generatedID.Unwrap());
        }
        ++position;
    }
    position = 0;
    auto next = renamed.begin();
    for (auto& object : newObjects) {
        if (next != renamed.end() && next->first == position) {
            setID(object, next->second);
            ++next;
        }
        ++position;
    }
    return QZ::NoError;
}

}  // namespace QZUtils
