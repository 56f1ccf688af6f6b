#pragma once
// The two prints of the production-plan report. The period print: the organisation's lines of every date
// in the period, summed per book row number, the qualities of the quality rows weighted by their volumes
// as the subordinates' merge weighs them, into Rep.dbf with the heading fields. The print by subordinate:
// each direct subordinate's lines of the report date with its name, by row number, into Rep.dbf.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/branch/prints/foot_table.h"
#include "reports/branch/prints/print_period.h"
#include "reports/branch/prints/print_table.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

struct PlanPrintRow {
    int nstr = 0;
    std::string cname;
    std::array<db::Decimal, 58> values{};
    bool isSum = false;
    std::string pkey;
    std::string orgi;  // the subordinate's name in the print by subordinate
};

// Every one of the 58 values is 0.
bool isEmptyRow(const PlanPrintRow& row);

// The organisation's own lines of the period (their live book rows' numbers and names), one per number,
// ordered by it, each value combined over the number's lines as periodFigures says. Throws db::DbError
// when the branch database lacks a table.
std::vector<PlanPrintRow> planPeriodRows(db::Container& branch, const PrintPeriod& period);

struct PlanPrintHead {
    std::string org;   // " по " and the organisation's name; empty for the root
    std::string orgi;  // the root organisation's name
    std::string capt;  // the period caption
};

// Rep.dbf in `folder`: nstr, cname, the 58 values, is_sum, pkey, org, orgi, capt; an older one deleted
// first. DbfError when it cannot be written.
void writePlanPeriodTable(const std::filesystem::path& folder, const std::vector<PlanPrintRow>& rows,
                          const PlanPrintHead& head);

// The subordinates' lines of `date` with a live book row of a number other than 0, in the subordinates'
// order, then stably by number. Throws ConsolidationError naming a subordinate whose branch database is
// missing, locked or lacks a table; then nothing is read.
std::vector<PlanPrintRow> planSubordinateRows(
    const std::vector<framework::consolidation::OrgLink>& subordinates, text::Date date,
    const std::filesystem::path& ownFile);

// Rep.dbf in `folder`: nstr, org (empty), cname, orgi and the 58 values; an older one deleted first.
void writePlanSubordinateTable(const std::filesystem::path& folder, const std::vector<PlanPrintRow>& rows);

// Answers whether the rows whose values are all 0 are printed.
using EmptyRowsQuestion = std::function<bool()>;

// The heading of the period print for the organisation of `context`.
PlanPrintHead planPrintHead(const BranchPrintContext& context, const PrintPeriod& period);

// The period print into `sab`: Rep.dbf of the period's rows (all-zero rows left out unless `printEmpty`
// answers yes, asked once the rows are read) and Foot.dbf of the signatures; gives the template to run,
// "marka_plan_no.sbx" when there is no signature. Throws db::DbError or dbf::DbfError.
std::filesystem::path printPlanPeriod(db::Container& branch, const PrintPeriod& period,
                                      const PlanPrintHead& head, const std::vector<Signature>& signatures,
                                      const std::filesystem::path& sab, const EmptyRowsQuestion& printEmpty);

// The print by subordinate into `sab`: "Нет данных" and nothing without subordinates; else Rep.dbf of
// their rows of `date` (all-zero rows left out unless `printEmpty` answers yes, asked once they are read);
// gives the three templates to run one after another. Throws as planSubordinateRows does, before anything
// is written.
std::vector<std::filesystem::path> printPlanBySubordinate(
    const std::vector<framework::consolidation::OrgLink>& subordinates, text::Date date,
    const std::filesystem::path& ownFile, const std::filesystem::path& sab,
    const EmptyRowsQuestion& printEmpty);

}  // namespace pelt::reports::branch
