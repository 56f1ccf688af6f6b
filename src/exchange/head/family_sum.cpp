#include "exchange/head/family_sum.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "framework/consolidation/field_widths.h"
#include "framework/consolidation/subordinate_reader.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/names.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "shell/core/folder_owners.h"

namespace pelt::exchange::head {

namespace {

using Records = std::vector<db::Record>;
constexpr int kMaxAttached = 9;

const db::Value& valueOf(const db::Record& row, std::string_view field) {
    static const db::Value empty;
    const auto at = row.layout().find(field);
    return at ? row.at(*at) : empty;
}

void setIfPresent(db::Record& row, std::string_view field, const db::Value& value) {
    if (const auto at = row.layout().find(field)) row.at(*at) = value;
}

// Values compared as the report stores them: numbers by value, texts and dates by their text.
bool lessValue(const db::Value& a, const db::Value& b) {
    const bool numberA =
        std::holds_alternative<db::Decimal>(a.variant()) || std::holds_alternative<std::int64_t>(a.variant());
    const bool numberB =
        std::holds_alternative<db::Decimal>(b.variant()) || std::holds_alternative<std::int64_t>(b.variant());
    if (numberA && numberB) return a.decimal() < b.decimal();
    return a.toString() < b.toString();
}

std::vector<db::Value> keyOf(const db::Record& row, const std::vector<std::string>& fields) {
    std::vector<db::Value> key;
    for (const auto& field : fields) key.push_back(valueOf(row, field));
    return key;
}

bool lessKey(const std::vector<db::Value>& a, const std::vector<db::Value>& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lessValue);
}

bool sameValue(const db::Value& a, const db::Value& b) { return !lessValue(a, b) && !lessValue(b, a); }

// A text that is equal for values sameValue finds equal.
std::string matchText(const db::Value& value) {
    if (std::holds_alternative<db::Decimal>(value.variant()) ||
        std::holds_alternative<std::int64_t>(value.variant())) {
        const db::Decimal number = value.decimal();
        return number.rescaled(db::Decimal::kMaxScale).toString();
    }
    return value.toString();
}

// What a refused sum leaves: the rows taken stay, the sums of the tree are not rebuilt.
constexpr std::string_view kSumsLeft = "Суми за деревом не оновлено.";

// Adds the subordinate's cells into the parent's; a sum wider than its field stops the walk naming `from`.
void addRow(db::Record& parent, const db::Record& subordinate, const std::vector<std::string>& cells,
            const framework::consolidation::FieldWidths& widths,
            const framework::consolidation::OrgLink& from) {
    for (const auto& cell : cells) {
        const auto at = subordinate.layout().find(cell);
        if (!at) continue;
        const db::Decimal sum = addCell(framework::report::amountOf(parent[cell]),
                                        framework::report::amountOf(subordinate.at(*at)));
        const std::size_t into = parent.layout().at(cell);
        if (!widths.fits(into, sum.mantissa(), sum.scale()))
            widths.refuse(into, sum, from, framework::report::wholeOf(valueOf(parent, "nstr")), kSumsLeft);
        parent.at(into) = sum;
    }
}

// The rows a level adds, each with the organisation it was read from.
struct Union {
    Records rows;
    std::vector<framework::consolidation::OrgLink> from;
};

struct Level {
    framework::consolidation::OrgLink link;
    std::string schema;
};

class Walk {
public:
    Walk(const WalkSetup& setup, const SumMember& member)
        : setup_(setup),
          member_(member),
          tree_(setup.tree),
          owners_(setup.tree.system, setup.tree.root, setup.tree.thisOrg) {}

    int run() {
        std::vector<Level> levels;
        for (std::string key = setup_.tree.currentOrg; !key.empty();) {
            if (levels.size() > static_cast<std::size_t>(kMaxAttached))
                throw std::runtime_error(
                    "Дерево організацій надто глибоке для підсумовування в одній транзакції.");
            // An organisation in another's folder has no rows of its own: that one's level holds them.
            if (owners_.isOwner(key))
                levels.push_back(
                    {tree_.linkOf(key), levels.empty() ? "main" : fmt::format("lv{}", levels.size())});
            if (!tree_.inTree(key)) break;
            key = tree_.parentOf(key).value_or("");
        }
        if (levels.empty())
            throw std::runtime_error("Немає організації з власним каталогом для підсумовування.");
        readBooks();
        db::Container main(levels.front().link.reportDb);
        for (std::size_t i = 1; i < levels.size(); ++i)
            main.attach(levels[i].link.reportDb, levels[i].schema);
        db::Transaction transaction(main);
        for (std::size_t i = 0; i < levels.size(); ++i) rebuild(main, levels, i);
        transaction.commit();
        return static_cast<int>(levels.size());
    }

private:
    void readBooks() {
        if (member_.built != BuiltRows::BalSpr && member_.built != BuiltRows::RowBook) return;
        db::Container current(setup_.currentReportDb, db::OpenMode::ReadOnly);
        if (!current.hasTable(member_.source)) return;
        for (auto& row : db::Table::stored(current, member_.source).fetch()) {
            const auto nstr = framework::report::wholeOf(valueOf(row, "nstr"));
            if (member_.nstrUpTo && nstr > *member_.nstrUpTo) continue;
            if (member_.nstrAbove && nstr <= *member_.nstrAbove) continue;
            book_.push_back(std::move(row));
        }
    }

    db::Query dateQuery() const {
        db::Query query{.where = "datvz = :d",
                        .params = {{"d", db::DateText{text::toStorageText(setup_.reportDate)}}}};
        if (member_.built == BuiltRows::Copies) query.where += " AND nstr <> 9999";
        return query;
    }

    // The children whose rows a level adds: a child in another's folder is that one's data, counted
    // once there, and its own children stand in its place.
    std::vector<framework::consolidation::OrgLink> childrenWithRows(const std::string& key,
                                                                    std::set<std::string>& seen) const {
        std::vector<framework::consolidation::OrgLink> out;
        for (auto& child : tree_.childrenOf(key)) {
            if (!seen.insert(child.key).second) continue;
            if (owners_.isOwner(child.key)) {
                out.push_back(std::move(child));
                continue;
            }
            for (auto& grandchild : childrenWithRows(child.key, seen)) out.push_back(std::move(grandchild));
        }
        return out;
    }

    Union unionOf(db::Container& main, const std::vector<Level>& levels, std::size_t index) {
        Records all;
        std::vector<framework::consolidation::OrgLink> from;
        std::set<std::string> seen{levels[index].link.key};
        auto children = childrenWithRows(levels[index].link.key, seen);
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            Records rows;
            if (index > 0 && child->key == levels[index - 1].link.key) {
                rows = db::Table::stored(main, member_.table, levels[index - 1].schema).fetch(dateQuery());
            } else {
                framework::consolidation::readOrgReports(*child, [&](db::Container& db) {
                    framework::consolidation::requireOrgTable(*child, db, member_.table);
                    rows = db::Table::stored(db, member_.table).fetch(dateQuery());
                });
            }
            for (auto& row : rows) {
                all.push_back(std::move(row));
                from.push_back(*child);
            }
        }
        if (index == 0)
            for (const auto& row : setup_.sharedRows) {
                all.push_back(row);
                from.push_back(levels[index].link);
            }
        auto order = member_.groupFields;
        order.push_back(member_.matchField);
        std::vector<std::vector<db::Value>> keys;
        keys.reserve(all.size());
        for (const auto& row : all) keys.push_back(keyOf(row, order));
        std::vector<std::size_t> positions(all.size());
        for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = i;
        std::stable_sort(positions.begin(), positions.end(),
                         [&](std::size_t a, std::size_t b) { return lessKey(keys[a], keys[b]); });
        Union sorted;
        sorted.rows.reserve(all.size());
        for (const std::size_t i : positions) {
            sorted.rows.push_back(std::move(all[i]));
            sorted.from.push_back(std::move(from[i]));
        }
        return sorted;
    }

    // The rows a group starts from, each with its amount cells at 0.
    Records builtRows(db::Container& main, const Level& level, const db::Table& table, const Records& group) {
        Records out;
        const auto fresh = [&] { return table.blank(); };
        std::string column = member_.source;
        if (member_.built == BuiltRows::Pbalance)
            column =
                framework::report::wholeOf(valueOf(group.front(), "p_adi_tp")) == 1 ? "bal_raz1" : "bal_raz2";
        const bool fromZachto = member_.built == BuiltRows::Zachto || member_.built == BuiltRows::Pbalance;
        const bool zachtoHasColumn = fromZachto && main.hasTable("zachto", level.schema) &&
                                     db::Table::stored(main, "zachto", level.schema).decl().find(column);
        if (zachtoHasColumn) {
            for (const auto& z : db::Table::stored(main, "zachto", level.schema).fetch()) {
                const auto number = framework::report::wholeOf(valueOf(z, column));
                if (number == 0) continue;
                auto row = fresh();
                for (const char* field : {"cname", "kekv", "lbold"})
                    if (member_.built == BuiltRows::Zachto || std::string_view(field) == "cname")
                        setIfPresent(row, field, valueOf(z, field));
                row["nstr"] = number;
                out.push_back(std::move(row));
            }
        } else if (member_.built == BuiltRows::BalSpr) {
            for (const auto& b : book_) {
                if (!sameValue(valueOf(b, "p_adi_tp"), valueOf(group.front(), "p_adi_tp"))) continue;
                auto row = fresh();
                setIfPresent(row, "p_bal_spr", valueOf(b, "pkey"));
                setIfPresent(row, "nord", valueOf(b, "nstr"));
                setIfPresent(row, "lbold", valueOf(b, "lbold"));
                out.push_back(std::move(row));
            }
        } else if (member_.built == BuiltRows::RowBook) {
            for (const auto& b : book_) {
                auto row = fresh();
                for (const char* field : {"nstr", "cname", "formula", "formula2"})
                    setIfPresent(row, field, valueOf(b, field));
                out.push_back(std::move(row));
            }
        } else if (member_.built == BuiltRows::Fixed) {
            for (const auto& fixedRow : member_.fixed) {
                auto row = fresh();
                for (const auto& [field, value] : fixedRow.fields) setIfPresent(row, field, value);
                out.push_back(std::move(row));
            }
        } else if (member_.built == BuiltRows::OnePerGroup) {
            auto row = fresh();
            row["nstr"] = ++running_;
            out.push_back(std::move(row));
        } else {
            // One row per row number of the subordinates, named as the first of them.
            const auto cells = amountCells(table.decl());
            std::set<std::string> numbers;
            for (const auto& sub : group) {
                if (!numbers.insert(matchText(valueOf(sub, member_.matchField))).second) continue;
                auto row = fresh();
                for (std::size_t i = 0; i < row.size(); ++i) {
                    const auto& name = row.nameAt(i);
                    if (db::sameName(name, table.decl().generatedKey) ||
                        std::ranges::find(cells, name) != cells.end())
                        continue;
                    row.at(i) = valueOf(sub, name);
                }
                out.push_back(std::move(row));
            }
        }
        for (auto& row : out) {
            for (std::size_t f = 0; f < member_.groupFields.size(); ++f)
                if (!(member_.built == BuiltRows::Fixed && member_.groupFields[f] == "oderg"))
                    setIfPresent(row, member_.groupFields[f], valueOf(group.front(), member_.groupFields[f]));
        }
        return out;
    }

    void rebuild(db::Container& main, const std::vector<Level>& levels, std::size_t index) {
        const Union taken = unionOf(main, levels, index);
        const Records& all = taken.rows;
        auto table = db::Table::stored(main, member_.table, levels[index].schema);
        auto removal = dateQuery();
        if (member_.built == BuiltRows::Copies) {
            removal = {.where = "datvz = :d AND ncomp = :m",
                       .params = {{"d", db::DateText{text::toStorageText(setup_.reportDate)}},
                                  {"m", setup_.computer}}};
        }
        table.markDeleted(removal);
        running_ = 0;
        if (member_.built == BuiltRows::Copies) {
            for (const auto& sub : all) {
                auto row = table.blank();
                for (std::size_t i = 0; i < row.size(); ++i)
                    if (!db::sameName(row.nameAt(i), table.decl().generatedKey))
                        row.at(i) = valueOf(sub, row.nameAt(i));
                row["ncomp"] = setup_.computer;
                row["nstr"] = ++running_;
                setIfPresent(row, "is_sum", true);
                table.insert(row);
            }
            return;
        }
        const auto cells = amountCells(table.decl());
        const framework::consolidation::FieldWidths widths(table);
        std::vector<std::vector<db::Value>> groupKeys;
        groupKeys.reserve(all.size());
        for (const auto& row : all) groupKeys.push_back(keyOf(row, member_.groupFields));
        for (std::size_t from = 0; from < all.size();) {
            std::size_t to = from;
            while (to < all.size() && !lessKey(groupKeys[from], groupKeys[to])) ++to;
            const Records group(all.begin() + static_cast<std::ptrdiff_t>(from),
                                all.begin() + static_cast<std::ptrdiff_t>(to));
            Records rows = builtRows(main, levels[index], table, group);
            std::unordered_map<std::string, std::vector<std::size_t>> byMatch;
            for (std::size_t r = 0; r < rows.size(); ++r)
                byMatch[matchText(rows[r][member_.matchField])].push_back(r);
            for (std::size_t at = from; at < to; ++at) {
                const db::Record& sub = all[at];
                if (member_.built == BuiltRows::OnePerGroup) {
                    if (framework::report::wholeOf(valueOf(sub, "nstr")) != 9999)
                        addRow(rows.front(), sub, cells, widths, taken.from[at]);
                    continue;
                }
                const auto found = byMatch.find(matchText(valueOf(sub, member_.matchField)));
                if (found == byMatch.end()) continue;
                for (const std::size_t r : found->second) addRow(rows[r], sub, cells, widths, taken.from[at]);
            }
            for (auto& row : rows) {
                setIfPresent(row, "is_sum", true);
                table.insert(row);
            }
            from = to;
        }
    }

    const WalkSetup& setup_;
    const SumMember& member_;
    framework::consolidation::OrgDirectory tree_;
    shell::FolderOwners owners_;
    Records book_;
    int running_ = 0;
};

}  // namespace

std::vector<std::string> amountCells(const db::TableDecl& decl) {
    std::vector<std::string> cells;
    const bool balance = db::sameName(decl.name, "balance");
    for (const auto& field : decl.fields) {
        if (!field.isScaled() || db::sameName(field.name, "nstr")) continue;
        if (balance ? field.width == 16 : field.width >= 10) cells.push_back(field.name);
    }
    return cells;
}

db::Decimal addCell(const db::Decimal& parent, const db::Decimal& subordinate) {
    if (parent.isCross() || subordinate.isCross()) return parent;
    return parent + subordinate;
}

int sumUpTheTree(const WalkSetup& setup, const SumMember& member) { return Walk(setup, member).run(); }

}  // namespace pelt::exchange::head
