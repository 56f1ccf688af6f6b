#include "reports/annual/account_merge.h"

#include <algorithm>
#include <array>
#include <vector>

#include "framework/annex/annex_filter.h"
#include "framework/annex/subordinate_rows.h"
#include "framework/consolidation/field_widths.h"
#include "framework/report/cell_merge.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"

namespace pelt::reports::annual {
namespace {

namespace report = framework::report;
using framework::annex::SubordinateRows;
using framework::consolidation::FieldWidths;

constexpr std::int64_t kTotalRow = 9999;
// Annex 23: the subordinate a row was taken from; blank on the report's own rows.
constexpr const char* kFromOrg = "uorg";
constexpr std::array<const char*, 4> kInstitutionAmounts = {"sum_1_z", "sum_1_s", "sum_2_z", "sum_2_s"};

std::int64_t nstrOf(const db::Record& row) { return report::wholeOf(row["nstr"]); }

std::string trimmedText(const db::Value& cell) { return std::string(text::trimBlanks(cell.text())); }

bool sameAccount(const db::Record& own, const db::Record& source) {
    if (nstrOf(source) == kTotalRow) return nstrOf(own) == kTotalRow;
    return nstrOf(own) != kTotalRow && own["num"].text() == source["num"].text();
}

std::int64_t lastRowNumber(const std::vector<db::Record>& own) {
    std::int64_t last = 0;
    for (const db::Record& row : own)
        if (nstrOf(row) != kTotalRow) last = std::max(last, nstrOf(row));
    return last;
}

void mergeInto(db::Table& table, const FieldWidths& widths, db::Record& own, const SubordinateRows& from,
               const db::Record& source, int op) {
    db::FieldValues changed = {{"cname_kaz", trimmedText(source["cname_kaz"])}};
    if (const auto sum = report::mergedCell(own["sum_z"], source["sum_z"], op)) {
        own["sum_z"] = *sum;
        changed.emplace_back("sum_z", *sum);
    }
    widths.require(own, from.org, nstrOf(own));
    table.update(own.recno(), changed);
}

db::Record appendAccount(db::Table& table, const report::ReportCondition& condition, const db::Record& source,
                         std::int64_t nstr, bool consolidated, int op) {
    const db::Decimal amount =
        report::isCrossCell(source["sum_z"]) ? db::Decimal(0) : report::amountOf(source["sum_z"]);
    db::FieldValues values = framework::annex::reportValues(condition);
    values.insert(values.end(), {{"nstr", nstr},
                                 {"num", source["num"]},
                                 {"cname_kaz", trimmedText(source["cname_kaz"])},
                                 {"sum_z", op == 0 ? amount : -amount},
                                 {"what_d", source["what_d"]},
                                 {"is_sum", consolidated}});
    return *table.get(table.insert(values));
}

void flipConsolidated(db::Table& table, const report::ReportCondition& condition) {
    for (const db::Record& row : table.fetch(condition.toQuery(table.decl())))
        table.update(row.recno(), {{"is_sum", !row["is_sum"].logical()}});
}

}  // namespace

bool mergeSubordinateAccounts(const framework::consolidation::OrgTree& tree, db::Table& table,
                              const report::ReportCondition& condition, int op) {
    const std::vector<SubordinateRows> subordinates =
        framework::annex::readSubordinates(tree, table.decl(), condition);
    if (subordinates.empty()) return false;
    db::Transaction tx(table.container());
    std::vector<db::Record> own = table.fetch(condition.toQuery(table.decl()));
    report::sortByRowNumber(own);
    const bool consolidated = !own.empty() && own.front()["is_sum"].logical();
    const FieldWidths widths(table);
    for (const SubordinateRows& subordinate : subordinates) {
        for (const db::Record& source : subordinate.rows) {
            const auto match =
                std::ranges::find_if(own, [&](const db::Record& row) { return sameAccount(row, source); });
            if (match != own.end()) {
                mergeInto(table, widths, *match, subordinate, source, op);
            } else if (nstrOf(source) != kTotalRow) {
                own.push_back(
                    appendAccount(table, condition, source, lastRowNumber(own) + 1, consolidated, op));
                widths.require(own.back(), subordinate.org, nstrOf(own.back()));
            }
        }
    }
    flipConsolidated(table, condition);
    tx.commit();
    return true;
}

bool rebuildFromSubordinates(const framework::consolidation::OrgTree& tree, db::Table& table,
                             const report::ReportCondition& condition) {
    const std::vector<SubordinateRows> subordinates = framework::annex::readSubordinates(
        tree, framework::annex::readDeclWithout(table.decl(), kFromOrg), condition);
    if (subordinates.empty()) return false;
    db::Transaction tx(table.container());
    std::vector<db::Record> own;
    for (db::Record& row : table.fetch(condition.toQuery(table.decl()))) {
        if (trimmedText(row[kFromOrg]).empty())
            own.push_back(std::move(row));
        else
            table.markDeleted(row.recno());
    }
    for (const db::Record& row : own)
        if (!row["is_sum"].logical()) table.update(row.recno(), {{"is_sum", true}});
    std::int64_t nstr = lastRowNumber(own);
    for (const SubordinateRows& subordinate : subordinates) {
        for (const db::Record& source : subordinate.rows) {
            if (nstrOf(source) == kTotalRow) continue;
            db::FieldValues values = framework::annex::reportValues(condition);
            values.insert(values.end(), {{"nstr", ++nstr},
                                         {"cname", source["cname"]},
                                         {"what_d", source["what_d"]},
                                         {"is_sum", true},
                                         {kFromOrg, subordinate.org.key}});
            for (const char* f : kInstitutionAmounts) values.emplace_back(f, source[f]);
            table.insert(values);
        }
    }
    tx.commit();
    return true;
}

bool mergeSubordinatesByRowNumber(const framework::consolidation::OrgTree& tree, db::Table& table,
                                  const report::ReportCondition& condition,
                                  std::span<const std::string> amounts, bool joinNames, int op) {
    std::vector<db::Record> own = table.fetch(condition.toQuery(table.decl()));
    if (own.empty()) return false;
    const std::vector<SubordinateRows> subordinates =
        framework::annex::readSubordinates(tree, table.decl(), condition);
    if (subordinates.empty()) return false;
    report::sortByRowNumber(own);
    db::Transaction tx(table.container());
    const FieldWidths widths(table);
    for (const SubordinateRows& subordinate : subordinates) {
        for (const db::Record& source : subordinate.rows) {
            const auto match = std::ranges::find_if(
                own, [&](const db::Record& row) { return nstrOf(row) == nstrOf(source); });
            if (match == own.end()) continue;
            db::FieldValues changed;
            for (const std::string& f : amounts)
                if (const auto sum = report::mergedCell((*match)[f], source[f], op)) {
                    (*match)[f] = *sum;
                    changed.emplace_back(f, *sum);
                }
            if (joinNames) {
                const std::string mine = trimmedText((*match)["cname"]),
                                  theirs = trimmedText(source["cname"]);
                (*match)["cname"] = op != 0 ? std::string() : mine.empty() ? theirs : mine + ", " + theirs;
                changed.emplace_back("cname", (*match)["cname"]);
            }
            widths.require(*match, subordinate.org, nstrOf(*match));
            if (!changed.empty()) table.update(match->recno(), changed);
        }
    }
    flipConsolidated(table, condition);
    tx.commit();
    return true;
}

}  // namespace pelt::reports::annual
