#include "exchange/head/copied_members.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/consolidation/folder_levels.h"
#include "framework/consolidation/subordinate_reader.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/names.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"

namespace pelt::exchange::head {

namespace {

namespace cons = framework::consolidation;
using Records = std::vector<db::Record>;
constexpr std::size_t kMaxLevels = 10;  // the main file and the nine it attaches

db::DateText dateOf(const WalkSetup& setup) { return db::DateText{text::toStorageText(setup.reportDate)}; }

std::string schemaOf(std::size_t level) { return level == 0 ? "main" : fmt::format("lv{}", level); }

// The children's rows of the date, total rows left out, in row-number order (children last to first).
Records childRows(db::Container& main, const std::vector<cons::FolderLevel>& levels, std::size_t index,
                  const WalkSetup& setup, const SumMember& member) {
    const db::Query query{.where = "datvz = :d AND nstr <> 9999", .params = {{"d", dateOf(setup)}}};
    Records all;
    const auto& children = levels[index].children;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        Records rows;
        if (index > 0 && child->key == levels[index - 1].org.key) {
            rows = db::Table::stored(main, member.table, schemaOf(index - 1)).fetch(query);
        } else {
            cons::readOrgReports(*child, [&](db::Container& db) {
                cons::requireOrgTable(*child, db, member.table);
                rows = db::Table::stored(db, member.table).fetch(query);
            });
        }
        std::ranges::move(rows, std::back_inserter(all));
    }
    if (index == 0) all.insert(all.end(), setup.sharedRows.begin(), setup.sharedRows.end());
    std::ranges::stable_sort(all, {}, [](const db::Record& row) { return row["nstr"].decimal(); });
    return all;
}

void copyInto(db::Table& table, const Records& rows, const db::Decimal& computer) {
    int number = 0;
    for (const db::Record& from : rows) {
        db::Record row = table.blank();
        for (std::size_t i = 0; i < row.size(); ++i) {
            const auto at = from.layout().find(row.nameAt(i));
            if (at && !db::sameName(row.nameAt(i), table.decl().generatedKey)) row.at(i) = from.at(*at);
        }
        row["ncomp"] = computer;
        row["nstr"] = ++number;
        if (row.layout().find("is_sum")) row["is_sum"] = true;
        table.insert(row);
    }
}

}  // namespace

int copyUpTheTree(const WalkSetup& setup, const SumMember& member) {
    const cons::OrgDirectory orgs(setup.tree);
    const std::vector<cons::FolderLevel> levels = cons::folderLevelsFrom(setup.tree, orgs);
    if (levels.size() > kMaxLevels)
        throw std::runtime_error("Дерево організацій надто глибоке для підсумовування в одній транзакції.");
    if (levels.empty()) throw std::runtime_error("Немає організації з власним каталогом для підсумовування.");
    db::Container main(levels.front().org.reportDb);
    for (std::size_t i = 1; i < levels.size(); ++i) main.attach(levels[i].org.reportDb, schemaOf(i));
    db::Transaction transaction(main);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Records rows = childRows(main, levels, i, setup, member);
        auto table = db::Table::stored(main, member.table, schemaOf(i));
        table.markDeleted(
            {.where = "datvz = :d AND ncomp = :m", .params = {{"d", dateOf(setup)}, {"m", setup.computer}}});
        copyInto(table, rows, setup.computer);
    }
    transaction.commit();
    return static_cast<int>(levels.size());
}

}  // namespace pelt::exchange::head
