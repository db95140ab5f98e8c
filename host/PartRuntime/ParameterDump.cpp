/*
 * Turns a parameter set into lines of text and hands them one at a time to a callback. The loop
 * asks GetVarType for each index first, and that type picks the getter and the text form in
 * FormatScalar or FormatCell. Nothing is kept between lines, and a result other than 0 from the
 * callback ends the walk at once.
 */
#include "PartRuntime/ParameterDump.hpp"

#include <charconv>

namespace KPS {

namespace {

// Gives the shortest digits that read back as the same double, whatever the locale, so 0.1 stays
// "0.1". The longest such text has 24 characters and fits the buffer; an error would give an empty
// text.
std::string FormatNumber(double value) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), error == std::errc{} ? end : buffer.data());
}

/// In double quotes, with the characters that would break the line or the quotes escaped.
std::string QuoteText(const QZ::UniString& text) {
    std::string quoted = "\"";
    for (const char c : text.ToUtf8()) {
        // Working byte by byte is fine for UTF-8: the bytes of a multi-byte character are all 0x80
        // or above, so none can be taken for a quote, a backslash or a control character.
        switch (c) {
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            case '\t': quoted += "\\t"; break;
            default: quoted += c;
        }
    }
    return quoted + "\"";
}

const char* TypeName(VarType type) {
    switch (type) {
        case VarType::Number: return "number";
        case VarType::Integer: return "integer";
        case VarType::Boolean: return "boolean";
        case VarType::Text: return "text";
        case VarType::Attribute: return "attribute";
        case VarType::None: break;
    }
    return "unknown";
}

// The type must be the one GetVarType gave for this index. The reads pass no status place, so with
// another type a failed read would print as 0 or an empty text.
std::string FormatScalar(const ParameterGetter& parameters, Int32 index, VarType type) {
    switch (type) {
        case VarType::Number: return FormatNumber(parameters.GetNumVar(index));
        case VarType::Integer: return std::to_string(parameters.GetIntVar(index));
        case VarType::Boolean: return parameters.GetIntVar(index) != 0 ? "true" : "false";
        case VarType::Text: return QuoteText(parameters.GetUStrVar(index));
        case VarType::Attribute: {
            const ADB::AttributeIndex attribute = parameters.GetAttrVar(index);
            return attribute.IsValid() ? std::to_string(attribute.ToQZAttributeIndex_Deprecated())
                                       : "invalid";
        }
        case VarType::None: break;
    }
    return {};
}

std::string FormatCell(const ParameterGetter& parameters, Int32 index, VarType type, Int32 i, Int32 j) {
    switch (type) {
        case VarType::Number: return FormatNumber(parameters.GetNumArrayVal(index, i, j));
        case VarType::Integer: return std::to_string(parameters.GetIntArrayVal(index, i, j));
        case VarType::Text: return QuoteText(parameters.GetUStrArrayVal(index, i, j));
        // Arrays hold numbers, integers or texts, so no cell has another type.
        default: return {};
    }
}

}  // namespace

Int16 KPSDumpVariableHdl(const ParameterGetter& parameters, DumpLineHandler handler) {
    if (handler == nullptr || parameters.IsNull()) {
        return StatusOk;
    }
    for (Int32 index = 0; index < parameters.GetVarNumber(); ++index) {
        bool isArray = false;
        Int32 rows = 0;
        Int32 columns = 0;
        const auto type =
            static_cast<VarType>(parameters.GetVarType(index, &isArray, &rows, &columns, nullptr));
        const UInt8 flags = parameters.GetVarFlags(index);
        // A 2 by 3 number array named "Cuts" with flags 3 gives "Cuts: number array 2 x 3, flags
        // 3"; its values follow in the row lines.
        std::string head = parameters.GetVarName(index) + ": " + TypeName(type) + (isArray ? " array" : "");
        if (isArray) {
            head += " " + std::to_string(rows) + " x " + std::to_string(columns);
        }
        if (flags != 0) {
            head += ", flags " + std::to_string(flags);
        }
        if (!isArray) {
            head += " = " + FormatScalar(parameters, index, type);
        }
        if (const Int16 stop = handler(QZ::UniString(std::move(head)), nullptr); stop != StatusOk) {
            return stop;
        }
        // Rows and columns count from 1, as the array getters expect. An array with rows but no
        // columns still gives a line per row, which ends after the colon.
        for (Int32 i = 1; isArray && i <= rows; ++i) {
            std::string line = "  row " + std::to_string(i) + ":";
            for (Int32 j = 1; j <= columns; ++j) {
                line += (j == 1 ? " " : ", ") + FormatCell(parameters, index, type, i, j);
            }
            if (const Int16 stop = handler(QZ::UniString(std::move(line)), nullptr); stop != StatusOk) {
                return stop;
            }
        }
    }
    return StatusOk;
}

}  // namespace KPS
