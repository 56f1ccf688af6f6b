#include "reports/branch/subordinate_sums.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "platform/db/transaction.h"
#include "reports/branch/branch_reader.h"
#include "reports/branch/letter_map.h"
#include "reports/branch/report_dates.h"

namespace pelt::reports::branch {

namespace consolidation = framework::consolidation;

namespace {

std::vector<db::Record> readSubordinate(const consolidation::OrgLink& org, std::string_view table,
                                        text::Date date, const std::filesystem::path& ownFile) {
    std::vector<db::Record> rows;
    readBranchDatabase(org, ownFile, {table}, [&](db::Container& branch) {
        rows = db::Table::stored(branch, table).fetch(rowsOfDate(date));
    });
    return rows;
}

}  // namespace

bool sumSubordinates(db::Container& branch, std::string_view table, std::span<const std::string_view> values,
                     text::Date date, const std::vector<consolidation::OrgLink>& subordinates, int op,
                     const AfterMerge& afterMerge) {
    if (subordinates.empty()) return false;
    std::vector<db::Record> incoming;
    for (const auto& org : subordinates) {
        auto rows = readSubordinate(org, table, date, branch.path());
        incoming.insert(incoming.end(), rows.begin(), rows.end());
    }
    sortByRowNumber(incoming);

    auto own = db::Table::stored(branch, table);
    auto ofDate = rowsOfDate(date);
    ofDate.order = "pkey";
    auto rows = own.fetch(ofDate);
    std::map<int, db::Record*> first;
    for (auto& row : rows) first.try_emplace(rowNumber(row), &row);
    for (const auto& in : incoming) {
        const auto found = first.find(rowNumber(in));
        if (found == first.end()) continue;
        db::Record& row = *found->second;
        for (const auto field : values) {
            auto& cell = row[field];
            const auto current = cell.decimal();
            const auto theirs = valueOrZero(in, field);
            if (current.isCross() || theirs.isCross()) continue;
            cell = op == 0 ? current + theirs : current - theirs;
        }
    }
    if (afterMerge) afterMerge(rows, incoming, op);
    db::Transaction transaction(branch);
    for (const auto& row : rows) {
        db::FieldValues changed;
        for (const auto field : values) changed.emplace_back(std::string(field), row[field]);
        changed.emplace_back("is_sum", !row["is_sum"].logical());
        own.update(row.recno(), changed);
    }
    transaction.commit();
    return true;
}

}  // namespace pelt::reports::branch
