#pragma once

#include <compare>
#include <functional>

#include "Foundation/Guid.hpp"

namespace QZ {
class IChannel;
class OChannel;
enum class ErrorCode : Int32;
}  // namespace QZ

namespace ODB {

/// The 128-bit identity of an object within an id space, and of an association. The default value is the
/// null id. A GUID converts implicitly, so that registrations can pass their GUIDs as ids.
class Id {
public:
    constexpr Id() = default;
    constexpr Id(const QZ::Guid& guid) : guid(guid) {}

    /// A new random id.
    static Id Generate();

    constexpr bool IsNull() const { return guid.IsNull(); }
    constexpr const QZ::Guid& ToGuid() const { return guid; }

    /// Sixteen bytes, as a GUID.
    QZ::ErrorCode Read(QZ::IChannel& ic);
    QZ::ErrorCode Write(QZ::OChannel& oc) const;

    friend constexpr std::strong_ordering operator<=>(const Id&, const Id&) = default;

private:
    QZ::Guid guid;
};

inline constexpr Id NullId;

}  // namespace ODB

template <>
struct std::hash<ODB::Id> {
    std::size_t operator()(const ODB::Id& id) const noexcept { return std::hash<QZ::Guid>{}(id.ToGuid()); }
};
