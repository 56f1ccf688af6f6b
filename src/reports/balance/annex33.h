#pragma once
// Annex 33 (form d_232y, table form_dod232y): receivables by programme, the programme totals taken
// from Form 7 and optionally broken down into KEKV rows typed in, rolled up by KEKV; a grand total
// "Разом: ". The report of type 3 is built from the reports of types 1 and 2.
#include <cstdint>

#include "framework/annex/annex_declaration.h"
#include "framework/annex/annex_form.h"
#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"

namespace pelt::reports::balance {

framework::annex::AnnexDeclaration annex33();
// Its totals (DOD_19_KEKV of the current organisation deciding whether the created KEKV rows stay) and
// its consolidation by row number with the subordinates' unpaired rows appended.
framework::annex::AnnexHooks annex33Hooks();

// "Додати списком": the report's rows replaced by one programme-total row per programme of Form 7
// (form7kd, row 20, the date and type, budget kind `gOrMBud` + 1, the annual period for a December date
// and the quarterly one otherwise, no recipients): c1, c4, c5 and c7 from f1, f4, f2r and f3 summed by
// programme (-1 counting 0), numbered 10, 20, ... in ascending code. One transaction; gives the
// programmes inserted.
int fillFromForm7(db::Table& annex, const framework::report::ReportCondition& report,
                  const framework::report::ReportIdentity& id, const db::Table& form7kd,
                  std::int64_t gOrMBud);

// "Додати списком" of the open report: a report with rows first asks the delete-all question, and No
// changes nothing; then fillFromForm7 from the report database's form7kd. False when nothing was filled.
bool from7(framework::annex::AnnexForm& form);

// The totals, KPK 0 counting as the whole institution's -1. Type 3: the rows of types 1 and 2 of the
// date summed by programme and KEKV in place of the report's rows. Any other type: the KEKV roll-up by
// programme, the grand total "Разом: " and the row numbers KPK x 1000 + KEKV (99999999999 + KEKV for the
// grand total). Without `keepCreated`, the rows other than totals whose programme and KEKV the report
// did not hold before are deleted. One transaction.
void annex33Totals(db::Table& table, const framework::report::ReportCondition& report,
                   const framework::report::ReportIdentity& id, bool keepCreated);

}  // namespace pelt::reports::balance
