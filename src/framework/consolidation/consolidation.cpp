#include "framework/consolidation/consolidation.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"

namespace pelt::framework::consolidation {

namespace {

// The main file plus the files SQLite lets one connection attach.
constexpr std::size_t kMaxFilesPerTransaction = 11;

struct SourceRow {
    db::Record row;
    const OrgLink* org;
    std::int64_t nstr;
};

[[noreturn]] void failFor(const OrgLink& org, std::string_view what) {
    throw ConsolidationError(
        fmt::format("Організація «{}»: {}. Операцію перервано, жодних змін не внесено.", org.name, what));
}

std::vector<db::Record> rowsOf(db::Container& container, const std::string& schema, const OrgLink& org,
                               const OpenReport& open) {
    const db::TableDecl& decl = open.report.decl();
    if (!container.hasTable(decl.name, schema))
        failFor(org, fmt::format("немає таблиці звіту «{}»", decl.name));
    const db::Table report(container, decl, schema);
    const bool pairs = org.zamK && open.selection.withPairs;
    if (pairs && !container.hasTable("zam_kekv", schema)) failFor(org, "немає таблиці замін КЕКВ zam_kekv");
    if (!pairs) return contributedRows(report, nullptr, false, open.selection);
    const db::Table zamKekv = db::Table::stored(container, "zam_kekv", schema);
    return contributedRows(report, &zamKekv, true, open.selection);
}

// Another organisation's rows through a read-only connection of its own.
std::vector<db::Record> readOrg(const OrgLink& org, const OpenReport& open) {
    if (!std::filesystem::exists(org.reportDb))
        failFor(org, fmt::format("не знайдено базу даних звітів «{}»", org.reportDb.string()));
    try {
        db::Container container(org.reportDb, db::OpenMode::ReadOnly);
        return rowsOf(container, std::string(db::kMainSchema), org, open);
    } catch (const db::DbError& e) {
        failFor(org, e.what());
    }
}

void append(std::vector<SourceRow>& combined, std::vector<db::Record> rows, const OrgLink& org) {
    for (db::Record& row : rows) {
        const std::int64_t nstr = report::wholeOf(row["nstr"]);
        combined.push_back({std::move(row), &org, nstr});
    }
}

// The combined set in row-number order; organisations taken from the last found to the first.
void sortCombined(std::vector<SourceRow>& combined) {
    std::stable_sort(combined.begin(), combined.end(),
                     [](const SourceRow& a, const SourceRow& b) { return a.nstr < b.nstr; });
}

// Offers each combined row to the targets until the hook takes it: first the targets of the same row
// number, then the others in order. Rows nobody took are listed.
void offer(std::vector<db::Record>& targets, const std::vector<SourceRow>& combined, const RowHook& hook,
           int op, std::vector<UnmatchedRow>& unmatched) {
    std::multimap<std::int64_t, std::size_t> byNumber;
    std::vector<std::int64_t> numbers;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        numbers.push_back(report::wholeOf(targets[i]["nstr"]));
        byNumber.emplace(numbers.back(), i);
    }
    for (const SourceRow& source : combined) {
        const std::int64_t nstr = source.nstr;
        const auto [from, to] = byNumber.equal_range(nstr);
        bool taken = false;
        for (auto it = from; it != to && !taken; ++it) taken = hook(targets[it->second], source.row, op);
        for (std::size_t i = 0; i < targets.size() && !taken; ++i)
            taken = numbers[i] != nstr && hook(targets[i], source.row, op);
        if (!taken) unmatched.push_back({source.org->name, nstr, report::wholeOf(source.row["kekv"])});
    }
}

// One row per row number of the children's rows, as the first of them, its amounts cleared.
std::vector<db::Record> rebuiltRows(const std::vector<SourceRow>& combined, const db::TableDecl& decl) {
    const std::vector<std::string> amounts = report::amountFields(decl);
    std::vector<db::Record> rows;
    std::set<std::int64_t> numbers;
    for (const SourceRow& source : combined) {
        if (!numbers.insert(source.nstr).second) continue;
        db::Record row = source.row;
        for (const std::string& column : amounts)
            if (!report::isCrossCell(row[column])) row[column] = db::Decimal(0);
        if (row.layout().find("pkey")) row["pkey"] = db::Value{};
        row["is_sum"] = true;
        rows.push_back(std::move(row));
    }
    return rows;
}

// The ancestors from the parent up to the root.
std::vector<OrgLink> ancestorsOf(const OrgTree& tree, const OrgDirectory& orgs) {
    std::vector<OrgLink> chain;
    std::set<std::string> seen{tree.currentOrg};
    for (auto parent = orgs.parentOf(tree.currentOrg); parent && seen.insert(*parent).second;
         parent = orgs.parentOf(*parent))
        chain.push_back(orgs.linkOf(*parent));
    return chain;
}

// Attaches every ancestor after the first to `container` and detaches them when it ends.
class AttachedAncestors {
public:
    AttachedAncestors(db::Container& container, const std::vector<OrgLink>& chain) : container_(container) {
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const std::string alias = fmt::format("anc{}", i);
            try {
                container_.attach(chain[i].reportDb, alias);
            } catch (const db::DbError& e) {
                failFor(chain[i], e.what());
            }
            aliases_.push_back(alias);
        }
    }
    ~AttachedAncestors() {
        for (const std::string& alias : aliases_) {
            try {
                container_.detach(alias);
            } catch (const db::DbError&) {  // the connection closes with the operation anyway
            }
        }
    }
    AttachedAncestors(const AttachedAncestors&) = delete;
    AttachedAncestors& operator=(const AttachedAncestors&) = delete;

    std::string schemaOf(std::size_t level) const {
        return level == 0 ? std::string(db::kMainSchema) : aliases_[level - 1];
    }

private:
    db::Container& container_;
    std::vector<std::string> aliases_;
};

}  // namespace

std::string ConsolidationResult::message() const {
    if (unmatched.empty()) return {};
    std::string text = "Рядки підзвітних організацій, яких немає у звіті (не додано):";
    for (const UnmatchedRow& row : unmatched)
        text += fmt::format("\n{}: рядок {}, КЕКВ {}", row.org, row.nstr, row.kekv);
    return text;
}

bool is_uorg_sum(const db::Table& report, const report::ReportCondition& condition) {
    db::Cursor rows = report.select(condition.toQuery(report.decl()));
    return rows.next() && rows.record()["is_sum"].logical();
}

ConsolidationResult do_sum_uorg(const OrgTree& tree, OpenReport& open, const RowHook& hook, int op) {
    ConsolidationResult result;
    db::Table& report = open.report;
    const db::Query query = open.selection.condition.toQuery(report.decl());
    if (report.count(query) == 0) return result;
    const OrgDirectory orgs(tree);
    const std::vector<OrgLink> subordinates = orgs.childrenOf(tree.currentOrg);
    if (subordinates.empty()) return result;

    std::vector<SourceRow> combined;
    for (auto it = subordinates.rbegin(); it != subordinates.rend(); ++it)
        append(combined, readOrg(*it, open), *it);
    sortCombined(combined);

    db::Transaction tx(report.container());
    std::vector<db::Record> targets = report.fetch(query);
    offer(targets, combined, hook, op, result.unmatched);
    for (db::Record& row : targets) {
        row["is_sum"] = !row["is_sum"].logical();
        report.update(row);
    }
    tx.commit();
    result.changed = true;
    return result;
}

ConsolidationResult do_sum_org_all(const OrgTree& tree, OpenReport& open, const RowHook& hook) {
    ConsolidationResult result;
    const OrgDirectory orgs(tree);
    const std::vector<OrgLink> chain = ancestorsOf(tree, orgs);
    if (chain.empty()) return result;
    if (chain.size() > kMaxFilesPerTransaction)
        throw ConsolidationError(fmt::format(
            "Над організацією «{}» {} рівнів, а за один раз можна перерахувати не більше {}. Підсумки не "
            "перенесено, жодних змін не внесено.",
            orgs.nameOf(tree.currentOrg), chain.size(), kMaxFilesPerTransaction));
    for (const OrgLink& org : chain)
        if (!std::filesystem::exists(org.reportDb))
            failFor(org, fmt::format("не знайдено базу даних звітів «{}»", org.reportDb.string()));

    const db::TableDecl& decl = open.report.decl();
    std::unique_ptr<db::Container> container;
    try {
        container = std::make_unique<db::Container>(chain.front().reportDb);
    } catch (const db::DbError& e) {
        failFor(chain.front(), e.what());
    }
    const AttachedAncestors attached(*container, chain);
    try {
        db::Transaction tx(*container);
        std::string below = tree.currentOrg;
        for (std::size_t level = 0; level < chain.size(); ++level) {
            const OrgLink& ancestor = chain[level];
            const std::vector<OrgLink> children = orgs.childrenOf(ancestor.key);
            std::vector<SourceRow> combined;
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                if (it->key == tree.currentOrg)
                    append(combined, contributedRows(open.report, open.zamKekv, it->zamK, open.selection),
                           *it);
                else if (level > 0 && it->key == below)
                    append(combined, rowsOf(*container, attached.schemaOf(level - 1), *it, open), *it);
                else
                    append(combined, readOrg(*it, open), *it);
            }
            sortCombined(combined);

            if (!container->hasTable(decl.name, attached.schemaOf(level)))
                failFor(ancestor, fmt::format("немає таблиці звіту «{}»", decl.name));
            std::vector<db::Record> rows = rebuiltRows(combined, decl);
            offer(rows, combined, hook, 0, result.unmatched);
            try {
                db::Table target(*container, decl, attached.schemaOf(level));
                target.markDeleted(open.selection.condition.toQuery(decl));
                for (const db::Record& row : rows) target.insert(row);
            } catch (const db::DbError& e) {
                failFor(ancestor, e.what());
            }
            below = ancestor.key;
        }
        tx.commit();
    } catch (const db::DbError& e) {
        std::string names;
        for (const OrgLink& org : chain) names += fmt::format("{}«{}»", names.empty() ? "" : ", ", org.name);
        throw ConsolidationError(fmt::format(
            "Підсумки не перенесено до організацій {}, жодних змін не внесено: {}", names, e.what()));
    }
    result.changed = true;
    return result;
}

}  // namespace pelt::framework::consolidation
