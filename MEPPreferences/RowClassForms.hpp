#pragma once

#include <algorithm>
#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include "Diagnostics.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/ClassInfo.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "PreferenceXMLTags.hpp"
#include "Registration/ValueClassForms.hpp"
#include "TableEntryBase.hpp"

// What the row classes share in their sources: the registration forms of their classes, and the bodies of
// RowLevel, which each row class's source instantiates for its class.
namespace MEPPreferences::RowForms {

/// An abstract row base with a base class.
inline QZ::ClassInfo BuildBaseClassInfo(std::string_view name, const QZ::Guid& guid,
                                        const QZ::ClassInfo& base, QZ::ClassVersion version) {
    return QZ::ClassInfo(name, {guid, &base, version});
}

/// A concrete row class.
inline QZ::ClassInfo BuildLeafClassInfo(std::string_view name, const QZ::Guid& guid,
                                        MEPElem::ConstructorFunction constructor, const QZ::ClassInfo& base,
                                        QZ::ClassVersion version) {
    return QZ::ClassInfo(name, {guid, QZ::Constructor{constructor}, &base, version});
}

/// The code, warning on failure with the text that `parts` make up; the text is made only then. `where` is
/// the row class's function that the step belongs to.
inline QZ::ErrorCode Warned(QZ::ErrorCode code, std::initializer_list<std::string_view> parts,
                            const std::source_location& where) {
    if (QZ::Failed(code)) {
        std::string text;
        for (const std::string_view part : parts) {
            text += part;
        }
        QZ::Warn(text, where);
    }
    return code;
}

/// How the warnings of a row class name its XML elements: by the named constants, or, for a class whose
/// reads and writes spell the names out, quoted.
struct XMLNames {
    bool quoted = false;

    std::string_view Open() const { return quoted ? "\"" : "XMLTag_"; }
    std::string_view Close() const { return quoted ? "\"" : ""; }
    std::string_view Scale() const { return quoted ? " * 1000" : " * 1000.0"; }
};

/// The place of a row class's function, for its warnings. `here` is a lambda of that function: the compiler
/// names a lambda with the row's classes filled in, where it names the function by its template.
template <class Lambda>
std::source_location Here(Lambda&& here) {
    return here();
}

/// The class's name without its namespace, as a call of one of its functions names it.
inline std::string_view ShortName(const QZ::ClassInfo& info) {
    const std::string_view name = info.GetName();
    const std::size_t separator = name.rfind("::");
    return separator == std::string_view::npos ? name : name.substr(separator + 2);
}

/// Writes the element `tag` around what `body` writes into it. The element is closed on every way out; the
/// result is the first failure, that of closing included.
template <class Body>
QZ::ErrorCode WriteElement(QZ::XMLOChannel& ox, std::string_view tag, XMLNames names, Body&& body,
                           const std::source_location& where) {
    QZ::ErrorCode code = QZ::NoError;
    {
        const QZ::XMLTag element(ox, tag);
        code = QZ::FirstError(
            [&] {
                return Warned(element.GetStatus(),
                              {"ox.WriteStartElement (", names.Open(), tag, names.Close(), ")"}, where);
            },
            body);
    }
    return QZ::Failed(code) ? code : ox.GetStatus();
}

/// Reads the element `tag` and what `body` reads from it.
template <class Body>
QZ::ErrorCode ReadElement(QZ::XMLIChannel& ix, std::string_view tag, XMLNames names, Body&& body,
                          const std::source_location& where) {
    return QZ::FirstError(
        [&] {
            return Warned(ix.ReadStartElement(tag),
                          {"ix.ReadStartElement (", names.Open(), tag, names.Close(), ")"}, where);
        },
        body,
        [&] {
            return Warned(ix.ReadEndElement(tag),
                          {"ix.ReadEndElement (", names.Open(), tag, names.Close(), ")"}, where);
        });
}

/// Rejects a version that the reader does not know. The channel fails too: the readers of arrays and of
/// whole objects stop on the channel's status, and a row that was skipped would lose data without a word.
inline QZ::ErrorCode UnknownVersion(QZ::IChannel& ic, const std::source_location& where) {
    QZ::Warn("Unsupported object version", where);
    return ic.Fail(QZ::ErrorCode::BadParameter,
                   "A row of a size table was stored by a later version of the program and cannot be read.");
}

template <class Row>
QZ::ErrorCode WriteFields(QZ::OChannel& oc, const Row& row, const QZ::Array<RowField<Row>>& fields,
                          const std::source_location& where) {
    for (const RowField<Row>& field : fields) {
        const QZ::ErrorCode code =
            std::visit([&](auto member) { return oc.Write(row.*member); }, field.member);
        if (QZ::Failed(Warned(code, {"oc.Write (", field.name, ")"}, where))) {
            return code;
        }
    }
    return QZ::NoError;
}

template <class Row>
QZ::ErrorCode ReadFields(QZ::IChannel& ic, Row& row, const QZ::Array<RowField<Row>>& fields,
                         const std::source_location& where) {
    for (const RowField<Row>& field : fields) {
        const QZ::ErrorCode code =
            std::visit([&](auto member) { return ic.Read(row.*member); }, field.member);
        if (QZ::Failed(Warned(code, {"ic.Read (", field.name, ")"}, where))) {
            return code;
        }
    }
    return QZ::NoError;
}

template <class Row>
QZ::ErrorCode WriteXMLFields(QZ::XMLOChannel& ox, const Row& row, const QZ::Array<RowField<Row>>& fields,
                             XMLNames names, const std::source_location& where) {
    for (const RowField<Row>& field : fields) {
        QZ::ErrorCode code = QZ::NoError;
        if (const auto* length = std::get_if<double Row::*>(&field.member);
            length != nullptr && field.unit == RowField<Row>::Unit::Metres) {
            code = Warned(ox.WriteXML(field.xmlTag, row.**length * MillimetresPerMetre),
                          {"ox.WriteXML (", names.Open(), field.xmlTag, names.Close(), ", ", field.name,
                           names.Scale(), ")"},
                          where);
        } else {
            code = Warned(
                std::visit([&](auto member) { return ox.WriteXML(field.xmlTag, row.*member); }, field.member),
                {"ox.WriteXML (", names.Open(), field.xmlTag, names.Close(), ", ", field.name, ")"}, where);
        }
        if (QZ::Failed(code)) {
            return code;
        }
    }
    return QZ::NoError;
}

/// Lengths are held in metres as soon as they are read, so that a failed read keeps what it read in metres.
template <class Row>
QZ::ErrorCode ReadXMLFields(QZ::XMLIChannel& ix, Row& row, const QZ::Array<RowField<Row>>& fields,
                            XMLNames names, const std::source_location& where) {
    for (const RowField<Row>& field : fields) {
        const QZ::ErrorCode code = Warned(
            std::visit([&](auto member) { return ix.ReadXML(field.xmlTag, row.*member); }, field.member),
            {"ix.ReadXML (", names.Open(), field.xmlTag, names.Close(), ", ", field.name, ")"}, where);
        if (QZ::Failed(code)) {
            return code;
        }
        if (const auto* length = std::get_if<double Row::*>(&field.member);
            length != nullptr && field.unit == RowField<Row>::Unit::Metres) {
            row.** length /= MillimetresPerMetre;
        }
    }
    return QZ::NoError;
}

template <class Row>
bool FieldIsSet(const Row& row, const RowField<Row>& field) {
    return std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(row.*member)>;
            if constexpr (std::is_same_v<Value, double>) {
                return IsSet(row.*member);
            } else if constexpr (std::is_same_v<Value, UInt32>) {
                return row.*member != 0;
            } else {
                return true;
            }
        },
        field.member);
}

template <class Row>
bool FieldIsEqual(const Row& row, const Row& other, const RowField<Row>& field, double eps) {
    return std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(row.*member)>;
            if constexpr (std::is_same_v<Value, double>) {
                return IsWithin(row.*member, other.*member, eps);
            } else if constexpr (std::is_same_v<Value, UInt32>) {
                return row.*member == other.*member;
            } else {
                return true;
            }
        },
        field.member);
}

template <class Row>
const QZ::Array<RowField<Row>>& XMLOrder(const RowLayout<Row>& layout) {
    return layout.xmlFields.empty() ? layout.fields : layout.xmlFields;
}

/// TableEntryBase stores nothing: the classes on it have no base record and no base children.
template <class Base>
inline constexpr bool HasBaseForms = !std::is_same_v<Base, TableEntryBase>;

/// The base's part of a record, which `call` reads or writes; a failure warns with the base's `function`.
template <class Base, class Call>
QZ::ErrorCode BaseRecord(Call&& call, std::string_view function, const std::source_location& where) {
    if constexpr (HasBaseForms<Base>) {
        return Warned(call(), {ShortName(Base::classInfo), function}, where);
    } else {
        return QZ::NoError;
    }
}

/// The base's XML children, which `call` reads or writes. A key class's children count as the caller's
/// own: their failure warns only for the child.
template <class Base, class Call>
QZ::ErrorCode BaseChildren(Call&& call, std::string_view function, const std::source_location& where) {
    if constexpr (HasBaseForms<Base>) {
        const QZ::ErrorCode code = call();
        return LayoutAccess::Of<Base>().xmlPartOfDerived
                   ? code
                   : Warned(code, {ShortName(Base::classInfo), function}, where);
    } else {
        return QZ::NoError;
    }
}

}  // namespace MEPPreferences::RowForms

namespace MEPPreferences {

template <class Self, class Base>
QZ::ErrorCode RowLevel<Self, Base>::Write(QZ::OChannel& oc) const {
    const std::source_location where = RowForms::Here([] { return std::source_location::current(); });
    const QZ::OutputFrame frame(oc, &Self::classInfo);
    return QZ::FirstError(
        [&] { return RowForms::BaseRecord<Base>([&] { return Base::Write(oc); }, "::Write (oc)", where); },
        [&] {
            return RowForms::WriteFields(oc, static_cast<const Self&>(*this), LayoutAccess::Of<Self>().fields,
                                         where);
        },
        [&] { return oc.GetStatus(); });
}

template <class Self, class Base>
QZ::ErrorCode RowLevel<Self, Base>::ReadCurrentLayout(QZ::IChannel& ic) {
    const std::source_location where = RowForms::Here([] { return std::source_location::current(); });
    return QZ::FirstError(
        [&] { return RowForms::BaseRecord<Base>([&] { return Base::Read(ic); }, "::Read (ic)", where); },
        [&] {
            return RowForms::ReadFields(ic, static_cast<Self&>(*this), LayoutAccess::Of<Self>().fields,
                                        where);
        },
        [&] { return ic.GetStatus(); });
}

template <class Self, class Base>
QZ::ErrorCode RowLevel<Self, Base>::Read(QZ::IChannel& ic) {
    const std::source_location where = RowForms::Here([] { return std::source_location::current(); });
    const QZ::InputFrame frame(ic, &Self::classInfo);
    return QZ::FirstError([&] { return MEPElem::Warned(frame.GetStatus(), "frame.GetStatus ()", where); },
                          [&] {
                              const RowLayout<Self>& layout = LayoutAccess::Of<Self>();
                              const UInt8 stored = frame.GetVersion().main;
                              if (!layout.readsOnlyKnownVersions ||
                                  stored == Self::classInfo.GetVersion().value_or(QZ::ClassVersion{}).main) {
                                  return ReadCurrentLayout(ic);
                              }
                              const auto earlier = std::ranges::find(layout.earlierVersions, stored,
                                                                     &EarlierVersion<Self>::mainVersion);
                              if (earlier == layout.earlierVersions.end()) {
                                  return RowForms::UnknownVersion(ic, where);
                              }
                              return (static_cast<Self&>(*this).*(earlier->read))(ic);
                          });
}

template <class Self, class Base>
QZ::ErrorCode RowLevel<Self, Base>::WriteXML(QZ::XMLOChannel& ox) const {
    const std::source_location where = RowForms::Here([] { return std::source_location::current(); });
    const RowLayout<Self>& layout = LayoutAccess::Of<Self>();
    const RowForms::XMLNames names{layout.quotesXMLNames};
    const auto children = [&] {
        return QZ::FirstError(
            [&] {
                return RowForms::BaseChildren<Base>([&] { return Base::WriteXML(ox); }, "::WriteXML (ox)",
                                                    where);
            },
            [&] {
                return RowForms::WriteXMLFields(ox, static_cast<const Self&>(*this),
                                                RowForms::XMLOrder(layout), names, where);
            });
    };
    return layout.xmlTag.empty() ? children()
                                 : RowForms::WriteElement(ox, layout.xmlTag, names, children, where);
}

template <class Self, class Base>
QZ::ErrorCode RowLevel<Self, Base>::ReadXML(QZ::XMLIChannel& ix) {
    const std::source_location where = RowForms::Here([] { return std::source_location::current(); });
    const RowLayout<Self>& layout = LayoutAccess::Of<Self>();
    const RowForms::XMLNames names{layout.quotesXMLNames};
    const auto children = [&] {
        return QZ::FirstError(
            [&] {
                return RowForms::BaseChildren<Base>([&] { return Base::ReadXML(ix); }, "::ReadXML (ix)",
                                                    where);
            },
            [&] {
                return RowForms::ReadXMLFields(ix, static_cast<Self&>(*this), RowForms::XMLOrder(layout),
                                               names, where);
            });
    };
    return layout.xmlTag.empty() ? children()
                                 : RowForms::ReadElement(ix, layout.xmlTag, names, children, where);
}

template <class Self, class Base>
bool RowLevel<Self, Base>::IsValid() const {
    if constexpr (RowForms::HasBaseForms<Base>) {
        if (!Base::IsValid()) {
            return false;
        }
    }
    const auto& self = static_cast<const Self&>(*this);
    return std::ranges::all_of(LayoutAccess::Of<Self>().fields, [&](const RowField<Self>& field) {
        return RowForms::FieldIsSet(self, field);
    });
}

template <class Self, class Base>
bool RowLevel<Self, Base>::IsEqual(const TableEntryBase& other, double eps) const {
    const Self* row = this->template AsSameClass<Self>(other);
    if (row == nullptr) {
        return false;
    }
    if constexpr (RowForms::HasBaseForms<Base>) {
        if (!Base::IsEqual(other, eps)) {
            return false;
        }
    }
    const auto& self = static_cast<const Self&>(*this);
    return std::ranges::all_of(LayoutAccess::Of<Self>().fields, [&](const RowField<Self>& field) {
        return RowForms::FieldIsEqual(self, *row, field, eps);
    });
}

}  // namespace MEPPreferences
