#pragma once

#include <string_view>

#include "Diagnostics.hpp"
#include "Foundation/ClassInfo.hpp"
#include "Foundation/Guid.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "Registration/ValueClassForms.hpp"

// What the row classes share in their sources: the registration forms of their classes and the framing of
// their XML elements.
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

/// Writes the element `tag` around what `body` writes into it. The element is closed on every way out; the
/// result is the first failure, that of closing included.
template <class Body>
QZ::ErrorCode WriteElement(QZ::XMLOChannel& ox, std::string_view tag, std::string_view startText,
                           Body&& body) {
    QZ::ErrorCode code = QZ::NoError;
    {
        const QZ::XMLTag element(ox, tag);
        code = QZ::FirstError([&] { return MEPElem::Warned(element.GetStatus(), startText); }, body);
    }
    return QZ::Failed(code) ? code : ox.GetStatus();
}

/// Reads the element `tag` and what `body` reads from it.
template <class Body>
QZ::ErrorCode ReadElement(QZ::XMLIChannel& ix, std::string_view tag, std::string_view startText,
                          std::string_view endText, Body&& body) {
    return QZ::FirstError([&] { return MEPElem::Warned(ix.ReadStartElement(tag), startText); }, body,
                          [&] { return MEPElem::Warned(ix.ReadEndElement(tag), endText); });
}

/// A length written in millimetres.
inline QZ::ErrorCode WriteLength(QZ::XMLOChannel& ox, std::string_view tag, double metres,
                                 std::string_view expression) {
    return MEPElem::Warned(ox.WriteXML(tag, metres * 1000.0), expression);
}

/// Rejects a version that the reader does not know. The channel fails too: the readers of arrays and of
/// whole objects stop on the channel's status, and a row that was skipped would lose data without a word.
inline QZ::ErrorCode UnknownVersion(QZ::IChannel& ic) {
    QZ::Warn("Unsupported object version");
    return ic.Fail(QZ::ErrorCode::BadParameter,
                   "A row of a size table was stored by a later version of the program and cannot be read.");
}

}  // namespace MEPPreferences::RowForms
