#pragma once
// Form 4-3.1's roll-up of the foreign-currency cells, made within one currency code.
#include <cstdint>
#include <span>
#include <string>

#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"

namespace pelt::reports::treasury {

// The rows numbered from here on are the totals of the currency codes that the report's total row
// does not hold: row kCodeTotalRows + code.
inline constexpr std::int64_t kCodeTotalRows = 1000;

// Rolls up `columns` (the foreign-currency cells) of the shown report by KEKV within one code: a row
// with rows below it takes only those of its own code. A row without a code is of the code of the
// nearest group above it that has one; a group of none takes the code of the first row below it that
// carries an amount in a code. Each other code that carries an amount gets a total row after the
// report's rows, replaced at every total; the codes of the rows stay. Rows of one number (a parent's, one
// per code) are taken in the order of their codes.
void currencyRollUp(db::Table& table, const framework::report::ReportCondition& shown,
                    const framework::report::ReportIdentity& id, std::span<const std::string> columns,
                    int planRepl);

}  // namespace pelt::reports::treasury
