/*
 * Holds the one environment that the fuzz targets share and converts raw inputs to and from named
 * ones. The environment is built when first asked for, and building it imports the duct and pipe
 * sample tables into its stock project. Splitting and joining are inverses as long as the name
 * holds no zero byte.
 */
#include "Targets/FuzzEnvironment.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Foundation/Report.hpp"
#include "Tools/TableTools.hpp"

namespace Fuzzing {

namespace {

QZ::Owner<Environment>& GetInstance() {
    static QZ::Owner<Environment> instance;
    return instance;
}

}  // namespace

Environment& Environment::Get() {
    QZ::Owner<Environment>& instance = GetInstance();
    if (instance == nullptr) {
        instance = std::make_unique<Environment>();
    }
    return *instance;
}

// Leaves the owner null, so a second call does nothing and a later Get builds a new environment.
void Environment::Close() {
    GetInstance().reset();
}

Environment::Environment() {
    for (const auto& [domain, file] : {std::pair{XQAttr::MEPDomain::Duct, "DuctTables.xml"},
                                       std::pair{XQAttr::MEPDomain::Pipe, "PipeTables.xml"}}) {
        QZ::Assert(!QZ::Failed(Workbench::ImportTables(stock.GetProject(), domain, ReadSampleTables(file))),
                   "ImportTables", "the sample size tables import");
    }
}

QZ::String ReadSampleTables(std::string_view file) {
    std::ifstream in(std::filesystem::path(MEP_FUZZ_TABLES) / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

QZ::Bytes BytesOf(std::string_view text) {
    return QZ::Bytes(text.begin(), text.end());
}

std::string_view TextOf(std::span<const UInt8> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Both parts are views into the input, which must outlive them. Only the first zero byte
// separates: in "duct", 0, data, the length is 4 and the data starts at byte 5.
NamedInput SplitNamedInput(std::span<const UInt8> input) {
    const auto zero = std::ranges::find(input, UInt8{0});
    if (zero == input.end()) {
        return {TextOf(input), {}};
    }
    const auto length = static_cast<std::size_t>(zero - input.begin());
    return {TextOf(input.first(length)), input.subspan(length + 1)};
}

QZ::Bytes JoinNamedInput(std::string_view name, std::span<const UInt8> data) {
    QZ::Bytes bytes = BytesOf(name);
    bytes.push_back(0);
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

}  // namespace Fuzzing
