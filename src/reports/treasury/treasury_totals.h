#pragma once
// The building blocks of the treasury totals: report-type classes, sums per row number written into
// a report, the limit total of Form 2, the roll-up copy and the total row of Form 4-1.
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "framework/report/closing_balance.h"
#include "framework/report/report_condition.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::reports::treasury {

// Class (adi_tp.tp) of every report type by its uid; a type missing here counts as class 0.
using TypeClasses = std::map<std::int64_t, int>;
TypeClasses reportTypeClasses(const db::Table* adiTp);
int classOf(const TypeClasses& classes, std::int64_t reportType);

// Whether a summary report of type `code` (3, 4 or 5) gathers the reports of class `cls`.
bool summaryClass(std::int64_t code, int cls);

// The rows of `condition` whose report type passes `takeClass`; with `fields`, only those (and the
// report type) are read.
std::vector<db::Record> rowsOfClasses(const db::Table& table,
                                      const framework::report::ReportCondition& condition,
                                      const TypeClasses& classes, const std::function<bool(int)>& takeClass,
                                      std::vector<std::string> fields = {});

// Form 2's limit total: the sum_lim of the rows other than 10 of `reports` goes into sum_lim of their
// rows 10, crossed or not; no other report is written.
void limitTotal(db::Table& table, const std::vector<db::Record>& reports);

// The shown rows numbered `nstr`.
std::vector<db::Record> rowsNumbered(const db::Table& table, const framework::report::ReportCondition& shown,
                                     std::int64_t nstr);
// Writes the `columns` of `rows` back into their table rows, so that they keep what a total overwrote.
void putBack(db::Table& table, const std::vector<db::Record>& rows, std::span<const std::string> columns);

// The KEKV roll-up of the shown rows on a copy, written back column by column; with `balance`, each
// row first takes its balance (as seterest gives it), and the balance's column is written back too.
void rollUpCopy(db::Table& table, const framework::report::ReportCondition& shown,
                std::span<const std::string> columns, std::int64_t kpk, int planRepl,
                const framework::report::BalanceFormula* balance = nullptr);

// Form 4-1's total row after the roll-up: the running totals of rows 11 to 60, the closing balances
// and row 70's cash expenditure. `zal10` is row 10's zal before the roll-up.
void form41TotalRow(db::Table& table, const framework::report::ReportCondition& shown,
                    std::span<const std::string> columns, const db::Value& zal10);

}  // namespace pelt::reports::treasury
