/*
 * Turns a module's strings file into a map from resource id and index to text. Loading reads the
 * whole file and hands it to the parser, which checks the encoding, then takes each line apart
 * from the front: id, space, index, and the escaped text. The first error ends parsing and no
 * partial table is returned. Lookups then work on the sorted map alone.
 */
#include "Resources/StringTable.hpp"

#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>

#include <utf8proc.h>

namespace Resources {

namespace {

constexpr char CommentMark = '#';
constexpr std::string_view StringsFileExtension = ".strings";
constexpr std::string_view LibraryPrefix = "lib";

using TableResult = QZ::Result<StringTable, QZ::ErrorStatus>;

QZ::ErrorStatus LineError(std::size_t line, std::string_view problem) {
    return {QZ::ErrorCode::ReadFailed,
            QZ::UniString("line " + std::to_string(line) + ": " + QZ::String(problem))};
}

// Steps through the text one code point at a time; utf8proc gives a negative length for a
// malformed sequence. An empty text is valid.
bool IsValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto remaining = static_cast<utf8proc_ssize_t>(text.size());
    while (remaining > 0) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, remaining, &codePoint);
        if (length <= 0) {
            return false;
        }
        bytes += length;
        remaining -= length;
    }
    return true;
}

/// Takes a decimal number from 0 to Int32's maximum off the front of `text`.
bool TakeNumber(std::string_view& text, Int32& number) {
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    const std::size_t length = static_cast<std::size_t>(stop - text.data());
    // The sign test is needed beside the range test because from_chars reads "-0" as 0. "0" passes
    // with length 1, "007" fails on its leading zero, and 2147483648 fails with an out-of-range
    // error.
    if (error != std::errc{} || number < 0 || text.front() == '-' || (length > 1 && text.front() == '0')) {
        return false;
    }
    // Only the digits are removed, so the caller must check what follows them. On failure the text
    // stays untouched.
    text.remove_prefix(length);
    return true;
}

bool Unescape(std::string_view text, std::string& result) {
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            result += text[i];
            continue;
        }
        // Moves on to the character after the backslash; a backslash at the very end has none and
        // is an error. The result may then hold part of the text.
        if (++i == text.size()) {
            return false;
        }
        switch (text[i]) {
            case 'n': result += '\n'; break;
            case 't': result += '\t'; break;
            case '\\': result += '\\'; break;
            default: return false;
        }
    }
    return true;
}

}  // namespace

TableResult StringTable::Parse(std::string_view text) {
    // Checking the whole text first lets the loop cut it at ASCII characters, which never occur
    // inside a multi-byte UTF-8 sequence.
    if (!IsValidUtf8(text)) {
        return QZ::ErrorStatus(QZ::ErrorCode::ReadFailed, "the file is not valid UTF-8");
    }
    StringTable table;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t lineEnd = text.find('\n');
        std::string_view line = text.substr(0, lineEnd);
        // The last line may lack a line feed: the search then gives npos, the line takes all that
        // is left, and the text becomes empty, which ends the loop.
        text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
        ++lineNumber;
        if (line.empty() || line.front() == CommentMark) {
            continue;
        }
        if (line.find('\r') != std::string_view::npos) {
            return LineError(lineNumber, "a carriage return; lines must end with a line feed alone");
        }
        Int32 resourceId = 0;
        Int32 index = 0;
        if (!TakeNumber(line, resourceId)) {
            return LineError(lineNumber, "the resource id is not a number from 0 to 2147483647");
        }
        if (!line.starts_with(' ')) {
            return LineError(lineNumber, "a single space must follow the resource id");
        }
        line.remove_prefix(1);
        if (!TakeNumber(line, index)) {
            return LineError(lineNumber, "the index is not a number from 0 to 2147483647");
        }
        if (!line.empty() && !line.starts_with(' ')) {
            return LineError(lineNumber, "a single space must follow the index");
        }
        std::string value;
        // "50000 1" leaves an empty rest and "50000 1 " leaves one space; both give an empty text.
        // Only the separating space is dropped, so further spaces belong to the text.
        if (!line.empty() && !Unescape(line.substr(1), value)) {
            return LineError(lineNumber, "a backslash that is not \\n, \\t or \\\\");
        }
        if (!table.strings.try_emplace({resourceId, index}, std::move(value)).second) {
            return LineError(lineNumber, "the resource id and index appeared before");
        }
    }
    return table;
}

TableResult StringTable::Load(const std::filesystem::path& path) {
    // Binary mode keeps carriage returns that text mode would drop on Windows, so the parser can
    // see them.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return QZ::ErrorStatus(QZ::ErrorCode::ReadFailed, QZ::UniString(path.string() + " cannot be opened"));
    }
    const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        return QZ::ErrorStatus(QZ::ErrorCode::ReadFailed, QZ::UniString(path.string() + " cannot be read"));
    }
    TableResult parsed = Parse(content);
    if (parsed.IsErr()) {
        // Puts the path before the parser's message, which knows only the line, and keeps its
        // error code.
        return QZ::ErrorStatus(parsed.UnwrapErr().GetCode(),
                               QZ::UniString(path.string() + ", ") + parsed.UnwrapErr().GetMessage());
    }
    return parsed;
}

const QZ::UniString* StringTable::Find(Int32 resourceId, Int32 index) const {
    const auto found = strings.find({resourceId, index});
    // The pointer leads into the map, so it must not be used after the table is destroyed.
    return found != strings.end() ? &found->second : nullptr;
}

bool StringTable::HasResource(Int32 resourceId) const {
    // Pairs sort by id first, so this finds the first entry with this id or a later one. With only
    // {50000, 1} stored, a search for 49999 lands on that entry, and the id comparison rejects it.
    const auto first = strings.lower_bound({resourceId, std::numeric_limits<Int32>::min()});
    return first != strings.end() && first->first.first == resourceId;
}

std::filesystem::path GetStringsFilePath(const std::filesystem::path& modulePath) {
    std::string name = modulePath.filename().string();
    if (name.starts_with(LibraryPrefix)) {
        name.erase(0, LibraryPrefix.size());
    }
    // Without a dot the search gives npos, and erasing from there would throw; the cap at the size
    // makes it erase nothing. libParts.so.2 becomes Parts.
    name.erase(std::min(name.find('.'), name.size()));
    return modulePath.parent_path() / (name + QZ::String(StringsFileExtension));
}

}  // namespace Resources
