#pragma once
// The financial-results statements of a demo installation: this year's and last year's postings of
// sales revenue in the accounting product's balans and oldbal, which the root's Form 2 imports, and
// Forms 2 and 2-m of every organisation below the root listed, filled and totalled, for the root to
// add up (a subordinate's operating result is a loss, so that the loss lines carry figures).
#include <filesystem>

#include "framework/report/report_form_decl.h"

namespace pelt::reports::self_supporting {

// The report the demo fills: 31 December of `year`, the demo's programme, the special fund.
framework::report::ReportIdentity demoStatementReport(int year);

// `dataRoot` holds the root organisation's folder and the system database.
void writeDemoStatements(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni,
                         int year);

}  // namespace pelt::reports::self_supporting
