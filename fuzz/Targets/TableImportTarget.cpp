// Table import: the input names a domain ("duct" or "pipe") and holds a document of size tables, which is
// imported into that domain's tables of a new project, as the preferences dialog imports one.

#include "Targets/FuzzEnvironment.hpp"
#include "Targets/FuzzTargets.hpp"
#include "Tools/TableTools.hpp"

namespace Fuzzing {

namespace {

constexpr std::pair<std::string_view, XQAttr::MEPDomain> Domains[] = {{"duct", XQAttr::MEPDomain::Duct},
                                                                      {"pipe", XQAttr::MEPDomain::Pipe}};

bool RunTableImport(std::span<const UInt8> input) {
    Environment::Get();
    const NamedInput named = SplitNamedInput(input);
    for (const auto& [name, domain] : Domains) {
        if (named.name == name) {
            Workbench::StockProject stock;
            return !QZ::Failed(Workbench::ImportTables(stock.GetProject(), domain, TextOf(named.data)));
        }
    }
    return false;
}

QZ::Array<QZ::Bytes> TableImportSeeds() {
    return {JoinNamedInput("duct", BytesOf(ReadSampleTables("DuctTables.xml"))),
            JoinNamedInput("pipe", BytesOf(ReadSampleTables("PipeTables.xml")))};
}

}  // namespace

extern const Target TableImportTarget{"table-import", &RunTableImport, &TableImportSeeds};

}  // namespace Fuzzing
