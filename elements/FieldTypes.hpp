#pragma once

#include "Export.hpp"
#include "Foundation/Channel.hpp"
#include "Geometry/Vector3.hpp"
#include "ObjectDatabase/FieldTypeFactory.hpp"

/// The stored forms of the module's field values that differ from the database's defaults. The other value
/// types of the module's fields (enumerations as 32-bit integers, optional DN keys, connection types, plan
/// points, attribute indices, story visibility) take the defaults, which are the forms they need.
namespace MEPElem::FieldForms {

/// Three doubles; in an object state a nested state with "x", "y" and "z". Exact equality, so a NaN component
/// makes a vector unequal even to itself.
struct MEP_API Vector3Form {
    using Vector = Geometry::Vector3<double>;

    static constexpr bool hasEquality = true;
    static constexpr bool hasOrdering = false;
    static bool Equal(const Vector& left, const Vector& right) { return left == right; }
    static bool Less(const Vector&, const Vector&) { return false; }

    static QZ::ErrorCode Read(QZ::IChannel& ic, Vector& vector);
    static QZ::ErrorCode Write(QZ::OChannel& oc, const Vector& vector);
    /// BadParameter, and nothing added, when the state holds the key already.
    static QZ::ErrorCode Store(QZ::ObjectState& os, std::string_view key, const Vector& vector);
    /// BadParameter, and the vector unchanged, unless all three components are there.
    static QZ::ErrorCode Restore(const QZ::ObjectState& os, std::string_view key, Vector& vector);

    static QZ::ErrorCode StoreComponents(QZ::ObjectState& os, const Vector& vector);
    static QZ::ErrorCode RestoreComponents(const QZ::ObjectState& os, Vector& vector);
};

/// A framed count and the vectors; in an object state a list of nested states, one per vector.
struct MEP_API Vector3ArrayForm {
    using Vectors = QZ::Array<Geometry::Vector3<double>>;

    static constexpr bool hasEquality = true;
    static constexpr bool hasOrdering = false;
    static bool Equal(const Vectors& left, const Vectors& right) { return left == right; }
    static bool Less(const Vectors&, const Vectors&) { return false; }

    /// Empties the array first, then appends vector by vector; stops at the first error.
    static QZ::ErrorCode Read(QZ::IChannel& ic, Vectors& vectors);
    static QZ::ErrorCode Write(QZ::OChannel& oc, const Vectors& vectors);
    static QZ::ErrorCode Store(QZ::ObjectState& os, std::string_view key, const Vectors& vectors);
    static QZ::ErrorCode Restore(const QZ::ObjectState& os, std::string_view key, Vectors& vectors);
};

}  // namespace MEPElem::FieldForms

template <>
struct ODB::FieldValueTraits<Geometry::Vector3<double>> : MEPElem::FieldForms::Vector3Form {};

template <>
struct ODB::FieldValueTraits<QZ::Array<Geometry::Vector3<double>>> : MEPElem::FieldForms::Vector3ArrayForm {};
