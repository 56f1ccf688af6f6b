/*
 * Keeps the fixed list of branch reports and handles the dates in their value tables through the
 * field `datvz`. rowsOfDate turns a date into a row condition, which removeDate uses to pick what
 * it marks. The empty date stands for rows without one, both in the list and in the condition.
 */
#include "reports/branch/report_dates.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include "platform/db/transaction.h"

namespace pelt::reports::branch {

namespace {

constexpr std::array<BranchReport, 6> kReports = {{
    {"tep_zvit", "tep_zvit", "Техніко-економічні показники"},
    {"zatr_vuz", "zatr_vuz", "Розрахунок витрат"},
    {"zatr_plan_vuz", "zatr_plan_vuz", "Розрахунок планової повної собівартості вугільної продукції"},
    {"marka_zvit", "marka_vuz", "Марки продукції"},
    {"marka_plan_zvit", "marka_plan_vuz", "Планові показники з виробництва"},
    {"work_zvit", "work_zvit", "Звіт з праці"},
}};

}  // namespace

std::span<const BranchReport> branchReports() { return kReports; }

std::optional<BranchReport> findBranchReport(std::string_view window, std::string_view table) {
    // Both names must match, because they can differ: "marka_zvit" goes with "marka_vuz", not with
    // a table of its own name.
    for (const auto& report : kReports)
        if (report.window == window && report.table == table) return report;
    return std::nullopt;
}

db::Query rowsOfDate(text::Date date) {
    // In SQL a comparison with NULL is not true, so rows without a date need their own condition.
    if (date.isEmpty()) return {.where = "datvz IS NULL"};
    return {.where = "datvz = :datvz", .params = {{"datvz", db::DateText{text::toStorageText(date)}}}};
}

ReportDates::ReportDates(db::Container& branch, std::string_view table)
    : branch_(branch), table_(db::Table::stored(branch, table)) {}

std::vector<text::Date> ReportDates::dates() const {
    // The set drops repeats, and its descending order puts the newest first: 1 January, 1 February
    // and 1 February again give February, then January.
    std::set<text::Date, std::greater<>> found;
    // A value that does not parse as a date is listed as the empty date.
    for (const auto& row : table_.fetch({.fields = {"datvz"}}))
        found.insert(text::parseStorageDate(row["datvz"].date()).value_or(text::Date{}));
    return {found.begin(), found.end()};
}

std::int64_t ReportDates::removeDate(text::Date date) {
    db::Transaction transaction(branch_);
    // The count is returned only once the commit has gone through.
    const auto marked = table_.markDeleted(rowsOfDate(date));
    transaction.commit();
    return marked;
}

}  // namespace pelt::reports::branch
