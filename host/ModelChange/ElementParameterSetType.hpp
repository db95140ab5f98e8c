#pragma once

#include <compare>

#include "Foundation/Types.hpp"

namespace XQUtil {
class FieldGroup;
}

namespace MCE {

/// A group of element parameters, as the evaluation of model changes sorts the changes of an element:
/// its geometry, its floor-plan and section display, its model display. The groups the host knows are
/// named in ElementDatabase/ElementParameterSets.hpp.
class ElementParameterSetType {
public:
    constexpr explicit ElementParameterSetType(UInt32 id) : id(id) {}

    constexpr UInt32 GetId() const { return id; }
    /// The group of tool-settings fields that holds the parameters of this set.
    XQUtil::FieldGroup GetFieldGroup() const;

    friend constexpr bool operator==(const ElementParameterSetType&,
                                     const ElementParameterSetType&) = default;

private:
    UInt32 id;
};

/// The field property of a stored field: the parameter set that the field belongs to.
/// `ODB::Field<double, 0>("mXSize", 0.0, MCE::FieldParameterSetType(EDB::GeometryAndPositioning))`.
class FieldParameterSetType {
public:
    constexpr explicit FieldParameterSetType(ElementParameterSetType type) : type(type) {}

    constexpr ElementParameterSetType GetType() const { return type; }

    friend constexpr bool operator==(const FieldParameterSetType&, const FieldParameterSetType&) = default;

private:
    ElementParameterSetType type;
};

}  // namespace MCE
