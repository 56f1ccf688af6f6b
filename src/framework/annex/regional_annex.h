#pragma once
// The annexes by region that left the reporting set: their 28 seed rows, one total row per period kind,
// and the merge of the subordinates into every own row of a number, a total row taking only the
// subordinates' total of its period kind.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/annex/annex_form.h"

namespace pelt::framework::annex {

// nstr 1 to 28 and the region's name in `nameField`; `numbered` also gives nomer the row number.
std::vector<db::FieldValues> regionalSeedRows(const std::string& nameField, bool numbered = false);

// The seed rows stamped with budget kind 3, period kind `mk` and no recipients, as the carry-up seeds an
// ancestor's report with them.
std::vector<db::FieldValues> regionalCarrySeeds(std::vector<db::FieldValues> seeds, std::int64_t mk);

// TotalKind::ByNamePerPeriod over the report: `kinds` (d_m, m_k, oderg) tell the period kind's row.
void periodTotal(db::Table& table, const report::ReportCondition& report, const Totals& totals,
                 const CrossRule& rule, const db::FieldValues& kinds);

// The balance columns of the report's rows, in their order; `kinds` (d_m, m_k, oderg) are the window's.
void applyBalances(db::Table& table, const report::ReportCondition& report,
                   const std::vector<Balance>& balances, const db::FieldValues& kinds);

// Each subordinate row into every own row of its number; a row numbered `totalRow` only into own rows
// of that number and the same m_k. is_sum toggles on the report's rows. Unchanged, changing nothing,
// without subordinates; a subordinate that cannot be read throws consolidation::ConsolidationError naming
// it; a row whose number no own row holds is listed as unmatched.
consolidation::ConsolidationResult mergeByPeriodKind(const consolidation::OrgTree& tree, db::Table& report,
                                                     const report::ReportCondition& condition,
                                                     std::span<const std::string> columns, std::int64_t totalRow,
                                                     int op);

// The merge of the regional annexes: the totals first, then mergeByPeriodKind, in one transaction; the rows
// it could not place are shown as every consolidation shows them.
AnnexHooks regionalHooks();

}  // namespace pelt::framework::annex
