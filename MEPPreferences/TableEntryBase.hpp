#pragma once

#include "Export.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Foundation/Object.hpp"

namespace QZ {
class XMLIChannel;
class XMLOChannel;
}  // namespace QZ

namespace MEPPreferences {

/// A row of a size table: a plain value with a binary and an XML form, no identity and no object-state form.
/// Lengths are held in metres; the XML form writes them in millimetres.
///
/// Comparisons between rows of different classes never hold: `IsEqual` and `HasSameKey` are false.
class MEP_API TableEntryBase : public QZ::Object {
public:
    ~TableEntryBase() override;

    virtual QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const = 0;
    /// A failed read keeps what was read before the failing value.
    virtual QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) = 0;
    /// Whether the row can be used: its key and its sizes are set.
    virtual bool IsValid() const = 0;
    /// Key equal and sizes each within `eps`; descriptions are not compared.
    virtual bool IsEqual(const TableEntryBase& other, double eps) const = 0;
    virtual bool HasSameKey(const TableEntryBase& other) const = 0;

protected:
    TableEntryBase() = default;
    TableEntryBase(const TableEntryBase&) = default;
    TableEntryBase& operator=(const TableEntryBase&) = default;

    /// The other row as a row of this one's class, or null when it is of another class.
    template <class Row>
    const Row* AsSameClass(const TableEntryBase& other) const {
        return other.GetClassInfo() == GetClassInfo() ? dynamic_cast<const Row*>(&other) : nullptr;
    }
};

/// A length or size counts as set when its magnitude exceeds this, in metres.
inline constexpr double SetValueTolerance = 1e-5;
/// The tolerance with which tables compare their rows.
inline constexpr double RowEqualityTolerance = 1e-5;

inline bool IsSet(double value) {
    return value > SetValueTolerance || value < -SetValueTolerance;
}

inline bool IsWithin(double left, double right, double eps) {
    const double difference = left - right;
    return difference <= eps && -difference <= eps;
}

}  // namespace MEPPreferences
