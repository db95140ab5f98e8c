#pragma once

#include <filesystem>
#include <map>
#include <string_view>

#include "Foundation/Containers.hpp"
#include "Foundation/ErrorStatus.hpp"
#include "Foundation/Result.hpp"
#include "Foundation/Types.hpp"
#include "Foundation/UniString.hpp"

namespace Resources {

/// The string resources of one module, read from the strings file beside its shared library.
///
/// The file is UTF-8 text, one string a line:
///
///     # Connection types
///     50000 1 Slip joint
///     50000 2 Flange\nwith gasket
///
/// A line holds the resource id, a space, the index, then either nothing (an empty text) or a space and the
/// text, which runs to the end of the line. Both numbers are decimal, from 0 to 2147483647, without sign or
/// leading zeros. In the text, `\n` stands for a line break, `\t` for a tab and `\\` for a backslash; no
/// other backslash may appear. Empty lines and lines that begin with `#` are ignored. Lines end with a line
/// feed alone (no carriage return, no byte-order mark), and no resource id and index appear twice. Anything
/// else makes the whole file invalid.
class StringTable {
public:
    StringTable() = default;

    /// The table that the text describes; the error names the line at fault.
    static QZ::Result<StringTable, QZ::ErrorStatus> Parse(std::string_view text);
    static QZ::Result<StringTable, QZ::ErrorStatus> Load(const std::filesystem::path& path);

    /// Null when the table has no such string.
    const QZ::UniString* Find(Int32 resourceId, Int32 index) const;
    bool HasResource(Int32 resourceId) const;

private:
    std::map<std::pair<Int32, Int32>, QZ::UniString> strings;
};

/// Where a module's strings file lies: beside the module, named as the module without a leading "lib" and
/// without anything from its first dot, with ".strings" added. libMEPElements.so gives MEPElements.strings.
std::filesystem::path GetStringsFilePath(const std::filesystem::path& modulePath);

}  // namespace Resources
