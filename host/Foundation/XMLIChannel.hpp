#pragma once

#include <string_view>

#include "Foundation/Channel.hpp"

namespace QZ {

/// What comes next in an XML input channel.
enum class XMLToken : Int32 {
    None = 0,          ///< The document is read to its end, or the channel has failed.
    StartElement = 1,  ///< An element that the innermost open one (or the document) holds.
    EndElement = 2,    ///< The innermost open element holds no further element.
};

/// Reads an XML document in order, element by element. The whole document is parsed when the channel is made;
/// a document that is malformed or has a document type declaration (no DTD, no external entities) fails the
/// channel at once. Text is taken as it is, without trimming; numbers must be the whole text, without white
/// space, in the form that XMLOChannel writes (independent of the locale); bools are "true", "false", "1" or
/// "0"; GUIDs have the 8-4-4-4-12 form, with or without braces.
///
/// The status is sticky, and a failed read leaves its target as it was. Malformed input, a missing element
/// and a value that is not of the type asked for fail with ReadFailed and a message that gives the line.
class XMLIChannel : public Channel {
public:
    /// The text is copied.
    explicit XMLIChannel(std::string_view text);
    XMLIChannel(const XMLIChannel&) = delete;
    XMLIChannel& operator=(const XMLIChannel&) = delete;
    ~XMLIChannel();

    /// A peek that reads nothing. The second form also gives the name of an element that starts next.
    XMLToken GetNextToken() const;
    XMLToken GetNextToken(UniString& name) const;

    /// Enters the next element, which must have that name.
    ErrorCode ReadStartElement(std::string_view name);
    /// Leaves the innermost open element, which must have that name, skipping what was not read of it.
    ErrorCode ReadEndElement(std::string_view name);
    /// The class version recorded on the innermost open element; none when it has none.
    Optional<ClassVersion> GetVersion() const;

    /// Reads the next element, which must have that name and hold only text, as a value.
    ErrorCode ReadXML(std::string_view name, bool& value);
    ErrorCode ReadXML(std::string_view name, Int8& value);
    ErrorCode ReadXML(std::string_view name, UInt8& value);
    ErrorCode ReadXML(std::string_view name, Int16& value);
    ErrorCode ReadXML(std::string_view name, UInt16& value);
    ErrorCode ReadXML(std::string_view name, Int32& value);
    ErrorCode ReadXML(std::string_view name, UInt32& value);
    ErrorCode ReadXML(std::string_view name, Int64& value);
    ErrorCode ReadXML(std::string_view name, UInt64& value);
    ErrorCode ReadXML(std::string_view name, double& value);
    ErrorCode ReadXML(std::string_view name, UniString& value);
    ErrorCode ReadXML(std::string_view name, Guid& value);

    /// A value of a type that reads itself by name: `value.ReadXML(ix, name)`.
    template <class T>
        requires requires(T& value, XMLIChannel& ix, std::string_view name) { value.ReadXML(ix, name); }
    ErrorCode ReadXML(std::string_view name, T& value) {
        return value.ReadXML(*this, name);
    }

private:
    struct Document;

    /// The text of the next element, which is entered and left again; `line` is where the element starts.
    ErrorCode ReadText(std::string_view name, String& text, std::size_t& line);
    template <class Number>
    ErrorCode ReadNumber(std::string_view name, Number& value);
    ErrorCode FailWithValue(std::string_view name, std::size_t line, std::string_view text,
                            std::string_view expected);

    Owner<Document> document;
};

/// The scope of one element read: its start when made, its end when it ends.
class XMLITag {
public:
    XMLITag(XMLIChannel& ix, std::string_view name)
        : ix(ix), name(name), opened(!Failed(ix.ReadStartElement(name))), version(ix.GetVersion()) {}
    XMLITag(const XMLITag&) = delete;
    XMLITag& operator=(const XMLITag&) = delete;
    ~XMLITag() {
        if (opened) {
            ix.ReadEndElement(name);
        }
    }

    ErrorCode GetStatus() const { return ix.GetStatus(); }
    /// The class version that the element carries; none when it carries none or could not be entered.
    Optional<ClassVersion> GetVersion() const { return opened ? version : std::nullopt; }

private:
    XMLIChannel& ix;
    String name;
    bool opened;
    Optional<ClassVersion> version;
};

}  // namespace QZ
