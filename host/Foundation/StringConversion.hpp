#pragma once

#include "Foundation/ErrorCode.hpp"
#include "Foundation/Types.hpp"
#include "Foundation/UniString.hpp"

namespace QZ {

/// How much of a text a number must take up.
enum class ConversionMode : Int32 {
    Prefix = 0,     ///< A number at the start; what follows it is ignored.
    WholeText = 1,  ///< The whole text is the number.
};

/// What becomes of white space around a number.
enum class WhiteSpaceMode : Int32 {
    Refused = 0,  ///< None is allowed.
    Skipped = 1,  ///< Spaces, tabs and line breaks before the number (and, for the whole text, after it).
};

/// Converts a decimal number independently of the locale: an optional "-", digits and, for doubles, a
/// fraction and an exponent; no "+", no hexadecimal. BadParameter, and `value` unchanged, for a text that
/// holds no such number or one out of the type's range.
ErrorCode strtovalue(const UniString& text, Int16& value, ConversionMode mode, WhiteSpaceMode whiteSpace);
ErrorCode strtovalue(const UniString& text, UInt16& value, ConversionMode mode, WhiteSpaceMode whiteSpace);
ErrorCode strtovalue(const UniString& text, Int32& value, ConversionMode mode, WhiteSpaceMode whiteSpace);
ErrorCode strtovalue(const UniString& text, UInt32& value, ConversionMode mode, WhiteSpaceMode whiteSpace);
ErrorCode strtovalue(const UniString& text, Int64& value, ConversionMode mode, WhiteSpaceMode whiteSpace);
ErrorCode strtovalue(const UniString& text, UInt64& value, ConversionMode mode, WhiteSpaceMode whiteSpace);
ErrorCode strtovalue(const UniString& text, double& value, ConversionMode mode, WhiteSpaceMode whiteSpace);

}  // namespace QZ
