#include "Foundation/XMLIChannel.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <pugixml.hpp>

#include "Foundation/Report.hpp"

namespace QZ {

namespace {

constexpr const char* VersionAttribute = "version";

/// Whitespace-only text is kept where it is an element's only content, so values are not trimmed; between
/// elements it is layout. A document type declaration is parsed only to be refused.
constexpr unsigned int ParseOptions =
    pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_doctype;

pugi::xml_node FirstElement(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) {
        node = node.next_sibling();
    }
    return node;
}

String Quoted(std::string_view name) {
    return "<" + String(name) + ">";
}

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    Number parsed{};
    const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) {
        return false;
    }
    // "nan" and "inf" parse as numbers, but no stored quantity may be one: they would flow into geometry.
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(parsed)) {
            return false;
        }
    }
    value = parsed;
    return true;
}

Optional<ClassVersion> ParseVersion(std::string_view text) {
    const std::size_t dot = text.find('.');
    ClassVersion version;
    if (dot == std::string_view::npos || !ParseNumber(text.substr(0, dot), version.main) ||
        !ParseNumber(text.substr(dot + 1), version.minor)) {
        return std::nullopt;
    }
    return version;
}

}  // namespace

struct XMLIChannel::Document {
    struct Level {
        pugi::xml_node element;  // the document node at the bottom level
        pugi::xml_node next;     // the next element to read in it; null at its end
        Optional<ClassVersion> version;
    };

    pugi::xml_document xml;
    String source;
    Array<Level> levels;

    /// The 1-based line of a byte offset into the source.
    std::size_t LineAt(std::ptrdiff_t offset) const {
        const auto end = source.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(source));
        return static_cast<std::size_t>(std::count(source.begin(), end, '\n')) + 1;
    }

    std::size_t LineOf(pugi::xml_node node) const { return LineAt(node.offset_debug()); }

    /// "line 4" of the element or the end of the innermost open element, for messages.
    String Where(pugi::xml_node node) const {
        if (!node) {
            node = levels.back().element;
        }
        return node.type() == pugi::node_document ? String("at the end of the XML")
                                                  : "in line " + std::to_string(LineOf(node)) + " of the XML";
    }
};

XMLIChannel::XMLIChannel(std::string_view text) : document(std::make_unique<Document>()) {
    document->source = String(text);
    const pugi::xml_parse_result result = document->xml.load_buffer(
        document->source.data(), document->source.size(), ParseOptions, pugi::encoding_utf8);
    document->levels.push_back({document->xml, FirstElement(document->xml.first_child()), std::nullopt});
    if (!result) {
        Fail(ErrorCode::ReadFailed, "The XML is malformed in line " +
                                        std::to_string(document->LineAt(result.offset)) + ": " +
                                        result.description() + ".");
        return;
    }
    for (const pugi::xml_node node : document->xml.children()) {
        if (node.type() == pugi::node_doctype) {
            Fail(ErrorCode::ReadFailed, "The XML has a document type declaration, which is not accepted.");
            return;
        }
    }
}

XMLIChannel::~XMLIChannel() = default;

XMLToken XMLIChannel::GetNextToken() const {
    UniString name;
    return GetNextToken(name);
}

XMLToken XMLIChannel::GetNextToken(UniString& name) const {
    if (Failed(GetStatus())) {
        return XMLToken::None;
    }
    const Document::Level& level = document->levels.back();
    if (level.next) {
        name = UniString(level.next.name());
        return XMLToken::StartElement;
    }
    return document->levels.size() > 1 ? XMLToken::EndElement : XMLToken::None;
}

ErrorCode XMLIChannel::ReadStartElement(std::string_view name) {
    if (Failed(GetStatus())) {
        return GetStatus();
    }
    Document::Level& level = document->levels.back();
    const pugi::xml_node next = level.next;
    if (!next) {
        const String end = level.element.type() == pugi::node_document
                               ? String("the XML ends")
                               : Quoted(level.element.name()) + " ends " + document->Where({});
        return Fail(ErrorCode::ReadFailed, "The element " + Quoted(name) + " is missing: " + end + ".");
    }
    if (next.name() != name) {
        return Fail(ErrorCode::ReadFailed, "The element " + Quoted(name) +
                                               " is missing: " + Quoted(next.name()) +
                                               " comes in its place " + document->Where(next) + ".");
    }
    Optional<ClassVersion> version;
    if (const pugi::xml_attribute attribute = next.attribute(VersionAttribute)) {
        version = ParseVersion(attribute.value());
        if (!version) {
            return Fail(ErrorCode::ReadFailed, "The version \"" + String(attribute.value()) + "\" of " +
                                                   Quoted(name) + " " + document->Where(next) +
                                                   " is not of the form main.minor.");
        }
    }
    level.next = FirstElement(next.next_sibling());
    document->levels.push_back({next, FirstElement(next.first_child()), version});
    return NoError;
}

ErrorCode XMLIChannel::ReadEndElement(std::string_view name) {
    if (Failed(GetStatus())) {
        return GetStatus();
    }
    const bool isOpen = document->levels.size() > 1 && document->levels.back().element.name() == name;
    if (!Precondition(isOpen, "the innermost open element is the one closed")) {
        return Fail(ErrorCode::BadParameter,
                    "The element " + Quoted(name) + " is closed but is not the one open.");
    }
    document->levels.pop_back();
    return NoError;
}

Optional<ClassVersion> XMLIChannel::GetVersion() const {
    return document->levels.back().version;
}

ErrorCode XMLIChannel::ReadText(std::string_view name, String& text, std::size_t& line) {
    if (Failed(ReadStartElement(name))) {
        return GetStatus();
    }
    const Document::Level level = document->levels.back();
    document->levels.pop_back();
    line = document->LineOf(level.element);
    if (level.next) {
        return Fail(ErrorCode::ReadFailed, "The element " + Quoted(name) + " " +
                                               document->Where(level.element) +
                                               " holds elements where a value was expected.");
    }
    String content;
    for (const pugi::xml_node child : level.element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            content += child.value();
        }
    }
    text = std::move(content);
    return NoError;
}

ErrorCode XMLIChannel::FailWithValue(std::string_view name, std::size_t line, std::string_view text,
                                     std::string_view expected) {
    return Fail(ErrorCode::ReadFailed, "The value \"" + String(text) + "\" of " + Quoted(name) + " in line " +
                                           std::to_string(line) + " of the XML is not " + String(expected) +
                                           ".");
}

template <class Number>
ErrorCode XMLIChannel::ReadNumber(std::string_view name, Number& value) {
    String text;
    std::size_t line = 0;
    if (Failed(ReadText(name, text, line))) {
        return GetStatus();
    }
    if (!ParseNumber(text, value)) {
        return FailWithValue(
            name, line, text,
            std::is_floating_point_v<Number> ? "a number" : "a whole number in the range allowed");
    }
    return NoError;
}

ErrorCode XMLIChannel::ReadXML(std::string_view name, bool& value) {
    String text;
    std::size_t line = 0;
    if (Failed(ReadText(name, text, line))) {
        return GetStatus();
    }
    if (text == "true" || text == "1") {
        value = true;
    } else if (text == "false" || text == "0") {
        value = false;
    } else {
        return FailWithValue(name, line, text, "\"true\" or \"false\"");
    }
    return NoError;
}

ErrorCode XMLIChannel::ReadXML(std::string_view name, Int8& value) {
    return ReadNumber(name, value);
}

ErrorCode XMLIChannel::ReadXML(std::string_view name, UInt8& value) {
    return ReadNumber(name, value);
}

ErrorCode XMLIChannel::ReadXML(std::string_view name, Int16& value) {
    return ReadNumber(name, value);
}

ErrorCode XMLIChannel::ReadXML(std::string_view name, UInt16& value) {
    return ReadNumber(name, value);
}

ErrorCode XMLIChannel::ReadXML(std::string_view name, Int32& value) {
    return ReadNumber(name, value);
}

ErrorCode XMLIChannel::ReadXML(std::string_view name, UInt32& value) {
    return ReadNumber(name, value);
}

ErrorCode XMLIChannel::ReadXML(std::string_view name, Int64& value) {
    return ReadNumber(name, value);
}

ErrorCode XMLIChannel::ReadXML(std::string_view name, UInt64& value) {
    return ReadNumber(name, value);
}

ErrorCode XMLIChannel::ReadXML(std::string_view name, double& value) {
    return ReadNumber(name, value);
}

ErrorCode XMLIChannel::ReadXML(std::string_view name, UniString& value) {
    String text;
    std::size_t line = 0;
    if (Failed(ReadText(name, text, line))) {
        return GetStatus();
    }
    if (!UniString::IsValidUtf8(text)) {
        return Fail(ErrorCode::ReadFailed, "The text of " + Quoted(name) + " in line " +
                                               std::to_string(line) + " of the XML is not valid UTF-8.");
    }
    value = UniString(std::move(text));
    return NoError;
}

ErrorCode XMLIChannel::ReadXML(std::string_view name, Guid& value) {
    String text;
    std::size_t line = 0;
    if (Failed(ReadText(name, text, line))) {
        return GetStatus();
    }
    const Optional<Guid> guid = Guid::TryParse(text);
    if (!guid) {
        return FailWithValue(name, line, text, "a GUID");
    }
    value = *guid;
    return NoError;
}

}  // namespace QZ
