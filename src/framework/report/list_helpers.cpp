/*
 * Small independent helpers for lists and prints. MyRecCount and do_copy_col turn a
 * ReportCondition into a query over the table's own declaration, so an empty condition adds no
 * restriction; the others work on values, text or rows already in memory.
 */
#include "framework/report/list_helpers.h"

#include <fmt/format.h>

#include "platform/db/transaction.h"

namespace pelt::framework::report {

std::int64_t MyRecCount(const db::Table& table, const ReportCondition& condition) {
    return table.count(condition.toQuery(table.decl()));
}

std::string gen_nstr_str(std::int64_t n) { return fmt::format("{:03}", n); }

bool is_in_interval(const db::Value& reportDate, const db::Value& rowDate, int /*periodKind*/) {
    return reportDate.date() == rowDate.date();
}

bool is_d(const db::Decimal& /*n*/) { return false; }

db::Decimal get_n_for_rep(const db::Decimal& n) { return n; }

void set_sn_for_rep(std::vector<db::Record>& cursor, int count) {
    // Walks backwards from the last row and stops at whichever runs out first, the count or the
    // rows.
    for (auto row = cursor.rbegin(); row != cursor.rend() && count > 0; ++row, --count) (*row)["gr"] = 1;
}

std::int64_t do_copy_col(db::Table& table, std::string_view source, std::string_view target,
                         const ReportCondition& condition) {
    // Both names are looked up in the declaration before the transaction starts, and the declared
    // spelling is used to read and write.
    const std::string from = table.decl().field(source).name;
    const std::string to = table.decl().field(target).name;
    std::int64_t written = 0;
    db::Transaction tx(table.container());
    for (const db::Record& row : table.fetch(condition.toQuery(table.decl()))) {
        table.update(row.recno(), {{to, row[from]}});
        ++written;
    }
    // The updates are committed together after the last row, not one by one.
    tx.commit();
    return written;
}

std::string_view just_field(std::string_view name) {
    const auto dot = name.find('.');
    // Just the first dot splits: "a.b.c" gives "b.c" here and "a" in just_alias.
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

std::string_view just_alias(std::string_view name) {
    const auto dot = name.find('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

}  // namespace pelt::framework::report
