#pragma once

#include <cmath>
#include <string_view>
#include <variant>

#include "Export.hpp"
#include "Foundation/Containers.hpp"
#include "Foundation/ErrorCode.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/Object.hpp"
#include "Foundation/Types.hpp"
#include "Foundation/UniString.hpp"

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

/// An infinite value is no size: a row holding one is not valid, so that it sizes no element.
inline bool IsSet(double value) {
    return std::isfinite(value) && (value > SetValueTolerance || value < -SetValueTolerance);
}

inline bool IsWithin(double left, double right, double eps) {
    const double difference = left - right;
    return difference <= eps && -difference <= eps;
}

/// One value that a row class stores. A number is a key (set when not 0, equal when the same) or, as a
/// double, a size (set when `IsSet`, equal within the tolerance); a text is neither set nor compared.
template <class Row>
struct RowField {
    /// Whether the value is a length in metres, which the XML form writes in millimetres, or is written as
    /// held.
    enum class Unit { AsHeld, Metres };

    std::variant<UInt32 Row::*, double Row::*, QZ::UniString Row::*> member;
    /// The member's name, as the warnings of a failed read or write give it.
    std::string_view name;
    /// The XML element; `XMLTag_<tag>` names it in warnings.
    std::string_view xmlTag;
    /// Metres are exchanged in millimetres.
    Unit unit = Unit::AsHeld;
};

/// A record stored in an earlier main version, read into the current layout by a function of the class.
template <class Row>
struct EarlierVersion {
    UInt8 mainVersion;
    QZ::ErrorCode (Row::*read)(QZ::IChannel& ic);
};

/// The stored forms of one row class, on top of those of its base.
///
/// Binary: a frame of the class's version holding the base's record, then `fields`. XML: the class's element
/// when it names one (otherwise its children go into the element of the class below it), holding the base's
/// children, then `xmlFields` (`fields` when empty).
template <class Row>
struct RowLayout {
    std::string_view xmlTag;
    QZ::Array<RowField<Row>> fields;
    QZ::Array<RowField<Row>> xmlFields;
    /// The key classes: a class below writes and reads their children as its own, without a warning of
    /// their own.
    bool xmlPartOfDerived = false;
    /// The warnings of a failed XML read or write quote the element names instead of naming their constants.
    bool quotesXMLNames = false;
    /// When set, a record of another main version than the class's is read by one of `earlierVersions`, or
    /// fails; otherwise every record is read as the current layout.
    bool readsOnlyKnownVersions = false;
    QZ::Array<EarlierVersion<Row>> earlierVersions;
    /// Of the concrete classes: the table class that holds rows of them.
    std::string_view tableClassName;
    std::string_view tableClassGuid;
};

/// Each row class describes its forms in a private `static const RowLayout<Row>& Layout()` and befriends
/// this.
struct LayoutAccess {
    template <class Row>
    static const RowLayout<Row>& Of() {
        return Row::Layout();
    }
};

/// The forms, validity and comparison of a row class, driven by its layout: each class of a row's chain
/// frames, checks and compares its own fields and leaves the rest to its base. The bodies are compiled in
/// the module, once for each class.
template <class Self, class Base>
class MEP_API RowLevel : public QZ::AbstractClass<Self, Base> {
public:
    using QZ::AbstractClass<Self, Base>::AbstractClass;

    QZ::ErrorCode Read(QZ::IChannel& ic) override;
    QZ::ErrorCode Write(QZ::OChannel& oc) const override;
    QZ::ErrorCode WriteXML(QZ::XMLOChannel& ox) const override;
    QZ::ErrorCode ReadXML(QZ::XMLIChannel& ix) override;

    /// The base's checks, then each field of this class set.
    bool IsValid() const override;
    /// Of the same class, equal in the base, then each field of this class equal.
    bool IsEqual(const TableEntryBase& other, double eps) const override;

protected:
    /// What the current version holds inside the frame: the base's record, the fields, the channel's status.
    QZ::ErrorCode ReadCurrentLayout(QZ::IChannel& ic);
};

/// A concrete row class: made and copied by the host's forms, named by its layout.
template <class Self, class Base>
class TableRow : public QZ::ConcreteClass<Self, RowLevel<Self, Base>> {
public:
    using QZ::ConcreteClass<Self, RowLevel<Self, Base>>::ConcreteClass;

    static std::string_view GetXMLTag() { return LayoutAccess::Of<Self>().xmlTag; }
    static std::string_view GetParentTableClassName() { return LayoutAccess::Of<Self>().tableClassName; }
    static QZ::Guid GetParentTableClassGuid() { return QZ::Guid(LayoutAccess::Of<Self>().tableClassGuid); }
};

}  // namespace MEPPreferences
