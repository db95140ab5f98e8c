#pragma once

#include <compare>
#include <functional>
#include <string_view>

#include "Foundation/ErrorCode.hpp"
#include "Foundation/Types.hpp"

namespace QZ {
class IChannel;
class OChannel;
class ObjectState;
class XMLIChannel;
class XMLOChannel;
}  // namespace QZ

namespace ADB {

/// The kind of an attribute (layer, fill, line type, MEP system ...). The libraries that define the kinds
/// name their ids; this library only passes them along.
using AttributeTypeId = Int32;

/// The index of an attribute of a project: a layer, pen, fill, surface, line type, composite or MEP system.
/// Valid indices are positive; every other number stands for the one invalid index, which is the default.
class AttributeIndex {
public:
    constexpr AttributeIndex() = default;

    constexpr bool IsValid() const { return number > 0; }

    /// The plain number, for texts and interfaces that keep indices as integers; 0 for the invalid index.
    constexpr Int32 ToQZAttributeIndex_Deprecated() const { return number; }

    /// The number as an Int32.
    QZ::ErrorCode Read(QZ::IChannel& ic);
    QZ::ErrorCode Write(QZ::OChannel& oc) const;

    /// One element that holds the number: `ox.WriteXML("RoutingElementLayer", layer)`.
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix, std::string_view name);
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox, std::string_view name) const;

    /// The number under "index". Storing fails with BadParameter when the state holds that key already;
    /// restoring fails, leaving the index as it was, when the state holds no integer there.
    QZ::ErrorCode Store(QZ::ObjectState& os) const;
    QZ::ErrorCode Restore(const QZ::ObjectState& os);

    friend constexpr bool operator==(const AttributeIndex&, const AttributeIndex&) = default;
    friend constexpr std::strong_ordering operator<=>(const AttributeIndex&, const AttributeIndex&) = default;

private:
    friend constexpr AttributeIndex CreateAttributeIndex(Int32 number);

    Int32 number = 0;
};

/// The index of that number; the invalid index for a number below 1.
constexpr AttributeIndex CreateAttributeIndex(Int32 number) {
    AttributeIndex index;
    index.number = number > 0 ? number : 0;
    return index;
}

/// Composite structures share the index space of the other attributes.
constexpr AttributeIndex CreateCompositeIndex_Deprecated(Int32 number) {
    return CreateAttributeIndex(number);
}

inline constexpr AttributeIndex InvalidAttributeIndex;
/// The layer that every project has and that cannot be deleted.
inline constexpr AttributeIndex GeneralLayerAttributeIndex = CreateAttributeIndex(1);
/// The line type that every project has and that cannot be deleted.
inline constexpr AttributeIndex SolidLineAttributeIndex = CreateAttributeIndex(1);

}  // namespace ADB

template <>
struct std::hash<ADB::AttributeIndex> {
    std::size_t operator()(const ADB::AttributeIndex& index) const noexcept {
        return std::hash<Int32>{}(index.ToQZAttributeIndex_Deprecated());
    }
};
