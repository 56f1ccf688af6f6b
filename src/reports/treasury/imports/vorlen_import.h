#pragma once
// Amounts of the window's KPK from the accounting product's postings, from 1 January of the report
// year to the report date, summed per code by the balance accounts typed into the import dialog, and
// written into the window's rows of Form 2, Form 2 in currency or Form 4-1.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "exchange/form_dialogs/dialog_values.h"
#include "framework/report/report_condition.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/codepage.h"
#include "platform/text/date.h"
#include "reports/treasury/imports/connector.h"

namespace pelt::reports::treasury::imports {

// How a form reads the accounting product's postings and which of its cells take the sums.
struct VorlenRules {
    std::size_t files = 3;           // postings, chart of accounts and, with 3, the cost-code book
    std::string cash, actual;        // the cells of the cash and the actual expenditure
    std::string received;            // the cell of the receipts; empty: the form has none and code 0 no cash
    bool currency = false;           // codes above 9999 skipped, returns marked kateg1 1 and counted as cash,
                                     // the currency expense list, the actual cell always written
    bool blankSubAccount00 = false;  // a cSs of "00" becomes blank
    // The cost-code book's column of the row numbers that the accrued income and the receipts go to by
    // group; empty: the form takes the code totals alone.
    std::string groupRowColumn;
    bool transferredBalance = false;     // the receipts of row 10's own codes (op 0) give pzal too
    bool groupsOfBookCodesOnly = false;  // the codes the cost-code book lacks give no receipts
    // Postings without a code (spz 0) give no cash: their returns in and their payments out count for
    // nothing; a form without receipts always reads them so.
    bool uncodedGiveNoCash = false;
    std::optional<text::CodePage>
        expenseSubAccountPage;  // the page the expense sides' sub-accounts are read in
};

// The dialog's values with their defaults; nothing is remembered between runs.
using VorlenValues = exchange::form_dialogs::VorlenAccounts;

// cBs and cSs trimmed; with blankSubAccount00 a cSs of "00" becomes blank, so only the blank sub-accounts of
// cBs count.
VorlenValues afterDialog(const VorlenRules& form, VorlenValues values);

// Postings, chart of accounts and, as the form reads it, the cost-code book.
std::span<const SourceFile> vorlenFiles(const VorlenRules& form);
// All three files.
std::span<const SourceFile> accountingFiles();

struct CodeTotal {
    db::Decimal received;  // none in Form 4-1
    db::Decimal cash;
    db::Decimal actual;
};
using CodeTotals = std::map<std::pair<std::int64_t, std::int64_t>, CodeTotal>;  // kpk, code

// bal_to_cur. `values` as the dialog hands them back (afterDialog is applied here).
CodeTotals vorlenCodeTotals(const VorlenRules& form, const DbfColumns& postings, const DbfColumns& chart,
                            std::int64_t nkpk, text::Date ddate, VorlenValues values);
// The same with the postings read record by record from their file, only those of the window kept.
CodeTotals vorlenCodeTotals(const VorlenRules& form, const std::filesystem::path& postings,
                            const DbfColumns& chart, std::int64_t nkpk, text::Date ddate,
                            VorlenValues values);

// Replaces sum_fin, sum_kas and (as the form allows) sum_fak, in Form 4-1 rasx and fakt, of the
// window's rows with a matching KPK and code, in one transaction.
std::size_t writeVorlenTotals(db::Table& report, const framework::report::ReportCondition& window,
                              const VorlenRules& form, const CodeTotals& totals, const VorlenValues& values);

}  // namespace pelt::reports::treasury::imports
