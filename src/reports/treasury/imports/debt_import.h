#pragma once
// Receivables and payables from the accounting product's balances (ostatok joined to its sources,
// chart of accounts and, where the window reads it, its code book), at 1 January of the report year
// and at the day after the report date, written into the debt cells of the window's rows.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/report/report_form.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/treasury/imports/connector.h"

namespace pelt::reports::treasury::imports {

// The cells that take the debit and the credit balances of each date.
struct DebtCells {
    std::string openingDebit, openingCredit, closingDebit, closingCredit;
};

// How a window reads the balances and writes them.
struct DebtRules {
    DebtCells cells;
    // The opening credit's cell of a special-fund report; empty: the same as the general fund's.
    std::string specialOpeningCredit = {};
    bool codeBook = true;       // zachto read: expenses are its codes of a kind other than 20
    bool incomeRow = true;      // row 10 takes the totals of the income codes (kind 20)
    bool clearsReport = false;  // the report's rows are deleted and listed afresh before the writing
};

// ostatok, ist, ssb and, with the code book, zachto: the files tested in this order.
std::vector<SourceFile> debtFiles(const DebtRules& rules);

// Class 2 (special account) reads the special fund 1; every other class the general fund 0.
int fundOfClass(int typeClass);

struct DebitCredit {
    db::Decimal debit, credit;
};
struct DebtBalances {
    std::map<std::int64_t, DebitCredit> opening, closing;  // expenditure by code
    DebitCredit incomeOpening, incomeClosing;
};

struct DebtQuery {
    std::int64_t kpk = 0;
    text::Date ddate = {};
    int fund = 0;
    std::int64_t source = 0;  // 0: every source of the fund
};

// Reads the files (paths in the order of debtFiles) whole before anything is written; an error when
// one is damaged or lacks a field.
DebtBalances debtBalances(const DebtRules& rules, std::span<const std::filesystem::path> files,
                          const DebtQuery& query);

// Lists the report's rows from the row book when it has none (with clearsReport: always, after
// deleting them), then puts the balances into the rows whose KEKV is not 0 and, with incomeRow, the
// income totals into row 10, replacing what the cells held; crossed cells are left as they are. One
// transaction. Gives the number of cells given an amount other than 0.
std::size_t writeDebts(framework::report::ReportForm& form, const DebtRules& rules,
                       const DebtBalances& balances, int fund);

// The whole import: the files found and tested in the order of debtFiles (the first failure is
// returned), the source number asked (nullopt: cancelled, nothing written), every file read, then the
// report written (`filled`, when given, takes writeDebts' count once written). A damaged file throws before
// anything is written.
using AskSource = std::function<std::optional<std::int64_t>()>;
std::optional<ImportStop> importDebts(framework::report::ReportForm& form, const DebtRules& rules,
                                      const std::filesystem::path& vuzIni, int fund,
                                      const AskSource& askSource,
                                      std::optional<std::size_t>* filled = nullptr);

}  // namespace pelt::reports::treasury::imports
