/*
 * Pairs each corpus folder name with the entry that takes its inputs, in one constant table handed
 * out as a span; a name here must match its folder.
 */
#include "fuzz/fuzz_targets.h"

namespace pelt::fuzz {

std::span<const Target> targets() {
    // Static storage outlives the call, so the returned span stays valid; a plain local array
    // would leave it dangling.
    static constexpr Target kTargets[] = {
        {"dbf", readDbf},
        {"ini", readIni},
        {"template", parseTemplate},
        {"rule_formula", parseRuleFormula},
        {"row_formula", evaluateRowFormula},
        {"archive", readArchive},
        {"transfer", readTransferTable},
        {"extract", extractArchive},
        {"receive", receiveArchive},
        {"take", takeTransferFile},
        {"treasury_client", readTreasuryClient},
        {"print", generateWithData},
        {"foreign_db", openForeignDatabase},
        {"payroll", readPayrollTable},
        {"invoices", importInvoicePostings},
        {"report_take", takeReportFile},
        {"head_take", takeHeadFile},
        {"restore", restoreArchive},
        {"markers", finishMarker},
    };
    return kTargets;
}

}  // namespace pelt::fuzz
