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

std::vector<IncomingRow> readSubordinate(const consolidation::OrgLink& org, std::string_view table,
                                         std::span<const std::string_view> values, text::Date date,
                                         const std::filesystem::path& ownFile) {
    std::vector<IncomingRow> rows;
    readBranchDatabase(org, ownFile, {table}, [&](db::Container& branch) {
        const auto source = db::Table::stored(branch, table);
        for (const auto& row : source.fetch(rowsOfDate(date))) {
            IncomingRow in{rowNumber(row), {}};
            for (const auto field : values)
                in.values.push_back(row.layout().find(field) ? row[field].decimal() : db::Decimal());
            rows.push_back(std::move(in));
        }
    });
    return rows;
}

}  // namespace

bool sumSubordinates(db::Container& branch, std::string_view table, std::span<const std::string_view> values,
                     text::Date date, const std::vector<consolidation::OrgLink>& subordinates, int op,
                     const AfterMerge& afterMerge) {
    if (subordinates.empty()) return false;
    std::vector<IncomingRow> incoming;
    for (const auto& org : subordinates) {
        auto rows = readSubordinate(org, table, values, date, branch.path());
        incoming.insert(incoming.end(), rows.begin(), rows.end());
    }
    std::stable_sort(incoming.begin(), incoming.end(),
                     [](const IncomingRow& a, const IncomingRow& b) { return a.nstr < b.nstr; });

    auto own = db::Table::stored(branch, table);
    auto ofDate = rowsOfDate(date);
    ofDate.order = "pkey";
    auto rows = own.fetch(ofDate);
    std::map<int, db::Record*> first;
    for (auto& row : rows) first.try_emplace(rowNumber(row), &row);
    for (const auto& in : incoming) {
        const auto found = first.find(in.nstr);
        if (found == first.end()) continue;
        db::Record& row = *found->second;
        for (std::size_t i = 0; i < values.size(); ++i) {
            auto& cell = row[values[i]];
            const auto current = cell.decimal();
            if (current.isCross() || in.values[i].isCross()) continue;
            cell = op == 0 ? current + in.values[i] : current - in.values[i];
        }
    }
    if (afterMerge) afterMerge(incoming, rows, op);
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
