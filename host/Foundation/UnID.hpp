#pragma once

#include <compare>
#include <functional>

#include "Foundation/ErrorCode.hpp"
#include "Foundation/Guid.hpp"

namespace QZ {

class IChannel;
class OChannel;

/// The identity of a library part or a tool: a main GUID shared by all its revisions and the GUID of one
/// revision. The default value is the null id.
class UnID {
public:
    constexpr UnID() = default;
    constexpr explicit UnID(const Guid& main, const Guid& revision = Guid())
        : main(main), revision(revision) {}

    constexpr bool IsNull() const { return main.IsNull() && revision.IsNull(); }
    constexpr const Guid& GetMain() const { return main; }
    constexpr const Guid& GetRevision() const { return revision; }

    /// The main GUID, then the revision GUID.
    ErrorCode Read(IChannel& ic);
    ErrorCode Write(OChannel& oc) const;

    friend constexpr std::strong_ordering operator<=>(const UnID&, const UnID&) = default;
    friend constexpr bool operator==(const UnID&, const UnID&) = default;

private:
    Guid main;
    Guid revision;
};

inline constexpr UnID NULLUnID;

}  // namespace QZ

template <>
struct std::hash<QZ::UnID> {
    std::size_t operator()(const QZ::UnID& id) const noexcept {
        const std::hash<QZ::Guid> hash;
        return hash(id.GetMain()) ^ (hash(id.GetRevision()) * 31);
    }
};
