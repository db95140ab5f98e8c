#pragma once

#include <source_location>

#include "Foundation/Types.hpp"
#include "Foundation/UniString.hpp"

namespace Loader {
struct ModuleInstance;
}

namespace Resources {

/// The kinds of string that a module asks for.
enum class StringKind : Int32 {
    Localized = 0,  ///< Text for people, in the language of the installation.
};

/// Loads the strings file of a loaded module (see StringTable) and answers the handle of the cache that holds
/// it, greater than 0. A missing or invalid file, or a null instance, gives 0 and one log warning.
Int64 OpenResourceImageCache(const Loader::ModuleInstance* instance);

/// Frees a cache. A handle that names no open cache is a broken precondition; false then.
bool ReleaseResourceImageCache(Int64 handle);

/// The string with that index in the string resource of that id, from the cache of `module`. A handle that
/// names no open cache, a missing resource or index, or an unknown kind give the empty text and a log warning
/// at the caller's location, once for each such string and handle.
QZ::UniString GetIndexedString(const std::source_location& where, Int32 resourceId, Int32 index, Int64 module,
                               StringKind kind);

/// The number of caches open at present.
UInt32 CountOpenResourceImageCaches();

}  // namespace Resources
