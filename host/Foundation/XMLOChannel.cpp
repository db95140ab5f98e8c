/*
 * Builds the document as one growing string, where every byte passes through Append and so through
 * the capacity check. A start tag is left without its ">" until the next call shows whether a
 * version, a child, text or an end tag follows. The stack of open names gives both the depth for
 * indenting and the name for each end tag. The WriteXML overloads here turn their value into text
 * and hand it to WriteValue, which writes start tag, escaped text and end tag in one go.
 * WriteStartElement and WriteEndElement calls must pair up, innermost first.
 */
#include "Foundation/XMLOChannel.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace QZ {

namespace {

constexpr std::string_view Declaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";
constexpr std::size_t IndentWidth = 2;

bool IsNameStart(unsigned char c) {
    // Bytes from 0x80 up belong to multi-byte characters and pass one by one; IsXMLName checks
    // separately that they form valid UTF-8.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

bool IsNameChar(unsigned char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

/// Valid UTF-8 without the control characters that XML 1.0 cannot hold (all below 0x20 but tab, line feed and
/// carriage return).
bool IsXMLText(std::string_view text) {
    const auto isControl = [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20
        // without the cast.
        return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
    };
    return UniString::IsValidUtf8(text) && std::none_of(text.begin(), text.end(), isControl);
}

/// An element name without a namespace prefix.
bool IsXMLName(std::string_view name) {
    // The first character has the stricter rule: "x2" is a name, "2x" is not. A colon fails the
    // loop below, so "a:b" is refused.
    if (name.empty() || !IsNameStart(static_cast<unsigned char>(name.front())) || !IsXMLText(name)) {
        return false;
    }
    for (const char c : name) {
        if (!IsNameChar(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

/// A carriage return is written as a reference, since readers turn a raw one into a line feed.
String Escape(std::string_view text) {
    String escaped;
    // A lower bound only, as each reference is longer than the character it replaces.
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '\r': escaped += "&#13;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace

XMLOChannel::XMLOChannel(std::size_t capacity) : capacity(capacity) {
    // No line feed follows the declaration; the indent of the root element brings it. A capacity
    // below the 38 bytes of the declaration puts the channel in its failed state from the start.
    Append(Declaration);
}

ErrorCode XMLOChannel::Append(std::string_view part) {
    if (Failed(GetStatus())) {
        return GetStatus();
    }
    // The text never grows past the capacity, so the subtraction cannot wrap around. A part that
    // does not fit is refused whole: with a capacity of 40, the declaration leaves 2 bytes, the
    // line feed before the root fits, and "<a" is then refused.
    if (part.size() > capacity - text.size()) {
        return Fail(ErrorCode::WriteFailed, "The target takes no more data.");
    }
    text += part;
    return NoError;
}

// Does nothing when no start tag is pending, so it can be called before any content.
ErrorCode XMLOChannel::CloseStartTag() {
    if (!startPending) {
        return GetStatus();
    }
    startPending = false;
    return Append(">");
}

ErrorCode XMLOChannel::AppendIndent(std::size_t depth) {
    // Depth 2 gives a line feed and four spaces; depth 0 gives the line feed alone.
    return Append("\n" + String(depth * IndentWidth, ' '));
}

ErrorCode XMLOChannel::WriteStartElement(std::string_view name) {
    if (Failed(GetStatus())) {
        return GetStatus();
    }
    if (!IsXMLName(name)) {
        return Fail(ErrorCode::BadParameter,
                    "\"" + String(name) + "\" cannot be the name of an XML element.");
    }
    if (open.empty() && rootWritten) {
        return Fail(ErrorCode::BadParameter,
                    "An XML document has one root element; <" + String(name) + "> cannot follow it.");
    }
    if (!open.empty()) {
        hasChildren = true;
    }
    // The parent's start tag has to be closed before the child's line begins. The depth is taken
    // before the new name is pushed, so the root has depth 0.
    const ErrorCode code =
        FirstError([&] { return CloseStartTag(); }, [&] { return AppendIndent(open.size()); },
                   [&] { return Append("<" + String(name)); });
    // The state changes only once the tag is written, so the stack holds no element whose start
    // tag failed.
    if (!Failed(code)) {
        open.emplace_back(name);
        startPending = true;
        startHasVersion = false;
        hasChildren = false;
    }
    return code;
}

ErrorCode XMLOChannel::WriteEndElement() {
    if (Failed(GetStatus())) {
        return GetStatus();
    }
    if (open.empty()) {
        return Fail(ErrorCode::BadParameter, "An end tag was written where no element is open.");
    }
    // The name is popped first so that the size of the stack is again the depth at which the start
    // tag was written. A child of the root has depth 1 both times, and its two tags line up.
    const String name = std::move(open.back());
    open.pop_back();
    ErrorCode code = NoError;
    // Nothing was written since the start tag, so the element becomes "<a/>". An empty value from
    // WriteValue has already closed its start tag and gives "<a></a>" instead.
    if (startPending) {
        startPending = false;
        code = Append("/>");
    } else {
        // After plain text the end tag follows directly, as added white space would become part of
        // the value.
        code = FirstError([&] { return hasChildren ? AppendIndent(open.size()) : NoError; },
                          [&] { return Append("</" + name + ">"); });
    }
    // The parent holds this element, so its end tag goes on a line of its own.
    hasChildren = !open.empty();
    if (open.empty()) {
        // From here on WriteStartElement refuses another root.
        rootWritten = true;
        return FirstError([&] { return code; }, [&] { return Append("\n"); });
    }
    return code;
}

ErrorCode XMLOChannel::WriteVersion(ClassVersion version) {
    if (Failed(GetStatus())) {
        return GetStatus();
    }
    // An attribute fits only while the start tag lacks its ">", which the first child or text
    // adds. Version 2, 1 comes out as version="2.1".
    if (!startPending || startHasVersion) {
        return Fail(ErrorCode::BadParameter,
                    "A class version can only be written once, directly after the start of its element.");
    }
    startHasVersion = true;
    return Append(" version=\"" + std::to_string(version.main) + "." + std::to_string(version.minor) + "\"");
}

ErrorCode XMLOChannel::WriteValue(std::string_view name, std::string_view value) {
    if (Failed(GetStatus())) {
        return GetStatus();
    }
    // Checked before the start tag, so a bad value leaves no half-written element in the text.
    if (!IsXMLText(value)) {
        return Fail(ErrorCode::BadParameter, "The value of <" + String(name) +
                                                 "> is no valid UTF-8 or holds a control character that XML "
                                                 "cannot represent.");
    }
    return FirstError([&] { return WriteStartElement(name); }, [&] { return CloseStartTag(); },
                      [&] { return Append(Escape(value)); }, [&] { return WriteEndElement(); });
}

// The template can be defined here because it is private and only the overloads below use it. 32
// characters hold the longest results: 20 for an Int64, 24 for a double in shortest form.
template <class Number>
ErrorCode XMLOChannel::WriteNumber(std::string_view name, Number value) {
    char digits[32];
    const std::to_chars_result result = std::to_chars(std::begin(digits), std::end(digits), value);
    return WriteValue(name, std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

ErrorCode XMLOChannel::WriteXML(std::string_view name, bool value) {
    return WriteValue(name, value ? "true" : "false");
}

ErrorCode XMLOChannel::WriteXML(std::string_view name, Int8 value) {
    // std::to_chars writes the 8-bit types as numbers too, so 65 becomes "65" and not "A".
    return WriteNumber(name, value);
}

ErrorCode XMLOChannel::WriteXML(std::string_view name, UInt8 value) {
    return WriteNumber(name, value);
}

ErrorCode XMLOChannel::WriteXML(std::string_view name, Int16 value) {
    return WriteNumber(name, value);
}

ErrorCode XMLOChannel::WriteXML(std::string_view name, UInt16 value) {
    return WriteNumber(name, value);
}

ErrorCode XMLOChannel::WriteXML(std::string_view name, Int32 value) {
    return WriteNumber(name, value);
}

ErrorCode XMLOChannel::WriteXML(std::string_view name, UInt32 value) {
    return WriteNumber(name, value);
}

ErrorCode XMLOChannel::WriteXML(std::string_view name, Int64 value) {
    return WriteNumber(name, value);
}

ErrorCode XMLOChannel::WriteXML(std::string_view name, UInt64 value) {
    return WriteNumber(name, value);
}

ErrorCode XMLOChannel::WriteXML(std::string_view name, double value) {
    // The reader takes finite numbers only, so what could not be read back is not written.
    if (!std::isfinite(value) && !Failed(GetStatus())) {
        return Fail(ErrorCode::BadParameter, "The value of <" + String(name) + "> is not a finite number.");
    }
    return WriteNumber(name, value);
}

ErrorCode XMLOChannel::WriteXML(std::string_view name, const UniString& value) {
    return WriteValue(name, value.ToUtf8());
}

ErrorCode XMLOChannel::WriteXML(std::string_view name, const Guid& value) {
    return WriteValue(name, value.ToUniString().ToUtf8());
}

}  // namespace QZ
