#pragma once
// Annex 13 (form d_akb_2006 on table dod_akb_2006): the execution of the estimate of four social funds on
// the row book's lines of `rad_akb_2006`, one amount column per fund; no totals. Its print is one sheet
// per fund.
#include <vector>

#include "framework/annex/annex_declaration.h"
#include "framework/print/print_job.h"
#include "platform/text/date.h"

namespace pelt::reports::annexes::kpk {

framework::annex::AnnexDeclaration fundEstimateAnnex();

// The four sheets of "Звіт" made from the form print of the report: each with the fund's column as
// `summe`, its name as `nazva_fondu` and the period kind as `_m_k`; the month named (nominative) from
// the report date for the first fund and from the day after it for the others.
std::vector<print::PrintJob> fundSheets(const print::PrintJob& formPrint, text::Date ddate, std::int64_t mk);

}  // namespace pelt::reports::annexes::kpk
