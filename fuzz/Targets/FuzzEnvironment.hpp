#pragma once

#include <string_view>

#include "Foundation/Containers.hpp"
#include "Tools/StockProject.hpp"

namespace Fuzzing {

/// What every target needs: a stock project with the sample size tables, whose library set is the default
/// one while it lives. The program attaches the module before first use (Workbench::LinkedModule).
class Environment {
public:
    /// Made on first use; lives until Close or the end of the program.
    static Environment& Get();
    /// Closes the project, while the module is still attached; harmless twice.
    static void Close();

    Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    Workbench::StockProject& GetStock() { return stock; }

private:
    Workbench::StockProject stock;
};

/// The sample size tables of a domain's document: "DuctTables.xml" or "PipeTables.xml".
QZ::String ReadSampleTables(std::string_view file);

/// The bytes of the text, and back.
QZ::Bytes BytesOf(std::string_view text);
std::string_view TextOf(std::span<const UInt8> bytes);

/// An input that names what it is for: the name, a zero byte, then the data. Empty data for an input without
/// a zero byte.
struct NamedInput {
    std::string_view name;
    std::span<const UInt8> data;
};
NamedInput SplitNamedInput(std::span<const UInt8> input);
QZ::Bytes JoinNamedInput(std::string_view name, std::span<const UInt8> data);

}  // namespace Fuzzing
