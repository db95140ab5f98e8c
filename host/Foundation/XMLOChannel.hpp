#pragma once

#include <limits>
#include <string_view>

#include "Foundation/Channel.hpp"

namespace QZ {

/// Writes an XML document: elements without attributes, one child element per value, and optionally a class
/// version on an element. Names must be XML names. Text is escaped; numbers are written independently of the
/// locale, doubles in the shortest form that reads back exactly, bools as "true" and "false", GUIDs in the
/// 8-4-4-4-12 form without braces.
///
/// The status is sticky: after the first failure (a full target, a bad name, text that XML cannot hold, a
/// misplaced call) every operation does nothing and returns that failure.
class XMLOChannel : public Channel {
public:
    /// Writing more than `capacity` bytes fails with WriteFailed, as on a full disk.
    explicit XMLOChannel(std::size_t capacity = std::numeric_limits<std::size_t>::max());

    /// The document so far, from the XML declaration on; it is complete once its root element is closed.
    std::string_view GetText() const { return text; }

    /// A document has one root element; writing a second one fails with BadParameter.
    ErrorCode WriteStartElement(std::string_view name);
    /// Closes the innermost open element.
    ErrorCode WriteEndElement();
    /// Records a class version on the element just opened; fails with BadParameter once it has content.
    ErrorCode WriteVersion(ClassVersion version);

    /// One element with the value as its text.
    ErrorCode WriteXML(std::string_view name, bool value);
    ErrorCode WriteXML(std::string_view name, Int8 value);
    ErrorCode WriteXML(std::string_view name, UInt8 value);
    ErrorCode WriteXML(std::string_view name, Int16 value);
    ErrorCode WriteXML(std::string_view name, UInt16 value);
    ErrorCode WriteXML(std::string_view name, Int32 value);
    ErrorCode WriteXML(std::string_view name, UInt32 value);
    ErrorCode WriteXML(std::string_view name, Int64 value);
    ErrorCode WriteXML(std::string_view name, UInt64 value);
    ErrorCode WriteXML(std::string_view name, double value);
    ErrorCode WriteXML(std::string_view name, const UniString& value);
    ErrorCode WriteXML(std::string_view name, const char* value) { return WriteXML(name, UniString(value)); }
    ErrorCode WriteXML(std::string_view name, const Guid& value);

    /// A value of a type that writes itself under a name: `value.WriteXML(ox, name)`.
    template <class T>
        requires requires(const T& value, XMLOChannel& ox, std::string_view name) {
            value.WriteXML(ox, name);
        }
    ErrorCode WriteXML(std::string_view name, const T& value) {
        return value.WriteXML(*this, name);
    }

private:
    ErrorCode WriteValue(std::string_view name, std::string_view value);
    ErrorCode Append(std::string_view part);
    ErrorCode CloseStartTag();
    ErrorCode AppendIndent(std::size_t depth);

    template <class Number>
    ErrorCode WriteNumber(std::string_view name, Number value);

    String text;
    std::size_t capacity;
    Array<String> open;         // the names of the open elements, outermost first
    bool startPending = false;  // the innermost start tag still lacks its ">"
    bool startHasVersion = false;
    bool hasChildren = false;  // the innermost element holds elements
    bool rootWritten = false;
};

/// The scope of one element: the start tag when made, the end tag when it ends.
class XMLTag {
public:
    XMLTag(XMLOChannel& ox, std::string_view name) : ox(ox), opened(!Failed(ox.WriteStartElement(name))) {}
    XMLTag(const XMLTag&) = delete;
    XMLTag& operator=(const XMLTag&) = delete;
    ~XMLTag() {
        if (opened) {
            ox.WriteEndElement();
        }
    }

    ErrorCode GetStatus() const { return ox.GetStatus(); }

private:
    XMLOChannel& ox;
    bool opened;
};

}  // namespace QZ
