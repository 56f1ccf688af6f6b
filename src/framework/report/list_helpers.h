#pragma once
// Small helpers of lists and prints: row counts, row-number text, the date test of report
// conditions, signature-page rows, column copy and qualified field names.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/record.h"
#include "platform/db/table.h"
#include "platform/db/value.h"

namespace pelt::framework::report {

// Unmarked rows of the table that satisfy the condition.
std::int64_t MyRecCount(const db::Table& table, const ReportCondition& condition = {});
// The digits of n with zeros in front up to three characters: 5 -> "005", 1234 -> "1234".
std::string gen_nstr_str(std::int64_t n);
// True when the two dates are equal; the period kind does not change the answer.
bool is_in_interval(const db::Value& reportDate, const db::Value& rowDate, int periodKind);
bool is_d(const db::Decimal& n);
db::Decimal get_n_for_rep(const db::Decimal& n);
// Sets gr = 1 in the last `count` rows of a print cursor (all of them when it has fewer).
void set_sn_for_rep(std::vector<db::Record>& cursor, int count);
// target := source in every unmarked row of the condition. Gives the number of rows written.
std::int64_t do_copy_col(db::Table& table, std::string_view source, std::string_view target,
                         const ReportCondition& condition = {});
// The part after the first ".", or the whole text.
std::string_view just_field(std::string_view name);
// The part before the first ".", or the whole text.
std::string_view just_alias(std::string_view name);

}  // namespace pelt::framework::report
