#pragma once
// Amounts of the window's KPK from the accounting product's postings, from 1 January of the report
// year to the report date, summed per code by the balance accounts typed into the import dialog, and
// written into the window's rows of Form 2, Form 2 in currency or Form 4-1.
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "exchange/form_dialogs/dialog_values.h"
#include "framework/report/report_condition.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/treasury/imports/connector.h"

namespace pelt::reports::treasury::imports {

enum class VorlenForm { Form2, Form2V, Form41 };

// The dialog's values with their defaults; nothing is remembered between runs.
using VorlenValues = exchange::form_dialogs::VorlenAccounts;

// cBs and cSs trimmed; in Form 4-1 a cSs of "00" becomes blank, so only the blank sub-accounts of cBs
// count.
VorlenValues afterDialog(VorlenForm form, VorlenValues values);

// Postings, chart of accounts and, except in Form 2 in currency, the cost-code book.
std::span<const SourceFile> vorlenFiles(VorlenForm form);

struct CodeTotal {
    db::Decimal received;  // none in Form 4-1
    db::Decimal cash;
    db::Decimal actual;
};
using CodeTotals = std::map<std::pair<std::int64_t, std::int64_t>, CodeTotal>;  // kpk, code

// bal_to_cur. `values` as the dialog hands them back (afterDialog is applied here).
CodeTotals vorlenCodeTotals(VorlenForm form, const DbfColumns& postings, const DbfColumns& chart,
                            std::int64_t nkpk, text::Date ddate, VorlenValues values);

// Replaces sum_fin, sum_kas and (as the form allows) sum_fak, in Form 4-1 rasx and fakt, of the
// window's rows with a matching KPK and code, in one transaction.
void writeVorlenTotals(db::Table& report, const framework::report::ReportCondition& window, VorlenForm form,
                       const CodeTotals& totals, const VorlenValues& values);

}  // namespace pelt::reports::treasury::imports
