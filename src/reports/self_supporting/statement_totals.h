#pragma once
// The totalling of a financial-results statement: one pass in ascending row code over the computed
// lines, s<row> reading the reporting period and f<row> the previous one (the same text with "s" read
// as "f"), a computed line starting at 0, so that a later computed line counts 0 and an earlier one
// its signed value; then the form's sign rule on the cells written. Entered and imported lines are
// never changed; a crossed cell counts 0 and a crossed result keeps its mark.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/formula/run.h"
#include "framework/report/report_condition.h"
#include "platform/db/record.h"
#include "platform/db/table.h"
#include "reports/self_supporting/statement_decl.h"

namespace pelt::reports::self_supporting {

// The formula of each row code: that of its first unmarked book entry in row-code order.
std::map<std::int64_t, std::string> bookFormulas(const db::Table& book);

// The rows of one report of `table`, computed in place in ascending row code; the rows not computed
// are listed.
framework::formula::RunResult computeStatement(const StatementDecl& decl, db::Table& table,
                                               std::vector<db::Record>& rows,
                                               const std::map<std::int64_t, std::string>& formulas);

// The same over the report's rows in `table`, the changed amounts written in one transaction.
framework::formula::RunResult totalStatement(const StatementDecl& decl, db::Table& table,
                                             const framework::report::ReportCondition& condition,
                                             const db::Table& book);

}  // namespace pelt::reports::self_supporting
