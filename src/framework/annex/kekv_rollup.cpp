/*
 * Builds the parent, programme and grand totals of annexes kept by programme and KEKV, and also
 * combines fund types and renumbers rows. The roll-up loads the report into memory by programme,
 * lets each level read the rows made by the level before, and only then writes the differences to
 * the table. The grand total reads the table again, so it must run after the roll-up has stored
 * the programme totals. Rows are handled in row-number order wherever a "first" or "last" row
 * decides a value.
 */
#include "framework/annex/kekv_rollup.h"

#include <map>
#include <optional>
#include <set>

#include "framework/report/cells.h"

namespace pelt::framework::annex {
namespace {

using framework::report::amountOf;
using framework::report::ReportCondition;
using framework::report::wholeOf;
using Cells = std::map<std::string, db::Decimal>;

// A row of one programme as the roll-up sees it; a row the roll-up makes has no record number yet.
struct CodeRow {
    std::optional<std::int64_t> recno;
    std::int64_t kekv = 0;
    Cells cells;
    std::string bank;
    // Set when a made row takes this one's place. The entry stays in the vector so that its stored
    // record can still be deleted at the end.
    bool removed = false;
};

std::vector<db::Record> byRowNumber(const db::Table& table, const ReportCondition& report) {
    std::vector<db::Record> rows = table.fetch(report.toQuery(table.decl()));
    framework::report::sortByRowNumber(rows);
    return rows;
}

void addCells(Cells& sums, const Cells& cells) {
    for (const auto& [field, amount] : cells) sums[field] += amount;
}

Cells zero(const KekvRollUp& rollUp) {
    Cells cells;
    for (const std::string& f : rollUp.amounts) cells[f] = db::Decimal(0);
    return cells;
}

db::FieldValues cellValues(const Cells& cells) {
    db::FieldValues values;
    for (const auto& [field, amount] : cells) values.emplace_back(field, amount);
    return values;
}

// The report's own field values come first, so that the new row carries what the report is
// selected by. The bank is written only when the roll-up names a field for it.
db::FieldValues newRow(const ReportCondition& report, const KekvRollUp& rollUp, std::int64_t kpk,
                       std::int64_t kekv, const Cells& cells, const std::string& bank) {
    db::FieldValues values = report.equalValues();
    values.insert(values.end(), {{"kpk", kpk}, {"kekv", kekv}, {"is_sum", false}});
    if (!rollUp.bank.empty()) values.emplace_back(rollUp.bank, bank);
    const db::FieldValues amounts = cellValues(cells);
    values.insert(values.end(), amounts.begin(), amounts.end());
    return values;
}

// One programme's rows rolled up in memory; the programme total and the bank of the last row summed.
struct Programme {
    std::vector<CodeRow> rows;
    Cells total;
    std::string lastBank;
    // Set only by a group whose parent is 0; KEKV-0 rows join the total without setting it.
    bool reachedZero = false;

    // One level of the roll-up. Levels must run in ascending order, since each takes up the
    // parents made by the one before: 2211 goes into 2210 at level 10, 2210 into 2200 at 100, 2200
    // into 2000 at 1000, and 2000 into the total at 10000.
    void rollUp(std::int64_t level) {
        std::map<std::int64_t, std::pair<Cells, std::string>> groups;
        for (const CodeRow& row : rows) {
            // At level 100 the code 2210 passes, 2211 is skipped as no multiple of 10 and 2200 as
            // already a parent. KEKV 0 is a multiple of everything, so no level takes it. Replaced
            // rows are skipped, or their amounts would count beside those of the row that replaced
            // them.
            if (row.removed || row.kekv % (level / 10) != 0 || row.kekv % level == 0) continue;
            auto& group = groups[row.kekv / level * level];
            addCells(group.first, row.cells);
            group.second = row.bank;
        }
        // The groups are complete before any row is added, because adding to `rows` while walking
        // it would invalidate the walk. Parents come in ascending order, so lastBank ends as the
        // bank of the highest parent's group.
        for (auto& [parent, group] : groups) {
            lastBank = group.second;
            if (parent == 0) {
                reachedZero = true;
                addCells(total, group.first);
                continue;
            }
            // A row already holding the parent code, typed or left by an earlier roll-up, gives
            // way to the new sums, so repeating the roll-up does not add them twice. A parent code
            // without child rows forms no group and keeps its amounts.
            for (CodeRow& row : rows)
                if (row.kekv == parent) row.removed = true;
            rows.push_back(
                {.recno = std::nullopt, .kekv = parent, .cells = group.first, .bank = group.second});
        }
    }
};

// The programme's KEKV-0 rows: every one joins its total.
std::vector<const CodeRow*> uncodedRows(const Programme& programme) {
    // The pointers lead into programme.rows, so they hold only until a row is added; call this
    // after the last level.
    std::vector<const CodeRow*> rows;
    for (const CodeRow& row : programme.rows)
        if (!row.removed && row.kekv == 0) rows.push_back(&row);
    return rows;
}

}  // namespace

void rollUpProgrammes(db::Table& table, const ReportCondition& report, const KekvRollUp& rollUp) {
    std::map<std::int64_t, Programme> programmes;
    std::map<std::int64_t, std::int64_t> totalRows;  // the first total row of each programme
    for (const db::Record& record : byRowNumber(table, report)) {
        const std::int64_t kpk = wholeOf(record["kpk"]), kekv = wholeOf(record["kekv"]);
        if (kekv == kTotalKekv) {
            // Keeps the first total row by row number; later ones of the same programme are
            // neither summed nor changed here.
            totalRows.try_emplace(kpk, record.recno());
            continue;
        }
        CodeRow row{.recno = record.recno(), .kekv = kekv, .cells = {}, .bank = {}};
        for (const std::string& f : rollUp.amounts) row.cells[f] = amountOf(record[f]);
        if (!rollUp.bank.empty()) row.bank = std::string(record[rollUp.bank].text());
        programmes[kpk].rows.push_back(std::move(row));
    }
    for (auto& [kpk, programme] : programmes) {
        programme.total = zero(rollUp);
        for (const std::int64_t level : {10, 100, 1000, 10000}) programme.rollUp(level);
        for (const CodeRow* row : uncodedRows(programme)) {
            addCells(programme.total, row->cells);
            programme.lastBank = row->bank;
        }
        // Only differences are written: a replaced stored row is deleted, a made row still
        // standing is inserted, and other stored rows are not touched.
        for (const CodeRow& row : programme.rows) {
            if (row.recno && row.removed) table.markDeleted(*row.recno);
            if (!row.recno && !row.removed)
                table.insert(newRow(report, rollUp, kpk, row.kekv, row.cells, row.bank));
        }
        // Comes after the code rows are written, so skipping affects the total alone; a total row
        // already stored keeps its values.
        if (rollUp.totalNeedsCodes && !programme.reachedZero) continue;
        if (const auto found = totalRows.find(kpk); found != totalRows.end()) {
            table.update(found->second, cellValues(programme.total));
            continue;
        }
        db::FieldValues total = newRow(report, rollUp, kpk, kTotalKekv, programme.total, programme.lastBank);
        total.emplace_back("cname", "Разом за програмою " + std::to_string(kpk) + ": ");
        table.insert(total);
    }
}

void insertGrandTotal(db::Table& table, const ReportCondition& report, const KekvRollUp& rollUp,
                      const std::string& name) {
    const std::vector<db::Record> rows = byRowNumber(table, report);
    // Collected in a pass of its own, because a programme's total row may come after its code
    // rows.
    std::set<std::int64_t> totalled;
    for (const db::Record& row : rows)
        if (wholeOf(row["kekv"]) == kTotalKekv) totalled.insert(wholeOf(row["kpk"]));
    Cells sums = zero(rollUp);
    std::string bank;
    for (const db::Record& row : rows) {
        const bool total = wholeOf(row["kekv"]) == kTotalKekv;
        // With a total row present the code rows are already inside it: 2210 holding 100 and a
        // total of 100 must give 100, not 200. Without one, the programme's rows are counted
        // themselves.
        if (!total && totalled.contains(wholeOf(row["kpk"]))) continue;
        for (const std::string& f : rollUp.amounts) sums[f] += amountOf(row[f]);
        if (!rollUp.bank.empty()) bank = std::string(row[rollUp.bank].text());
    }
    db::FieldValues total = newRow(report, rollUp, 0, kTotalKekv, sums, bank);
    total.emplace_back("cname", name);
    table.insert(total);
}

void combineFundTypes(db::Table& table, const ReportCondition& report, const text::Date& date,
                      const std::vector<std::string>& amounts) {
    // Selected by the date alone, since the rows to combine belong to other types than the
    // report's own; the type is checked row by row.
    ReportCondition sources;
    sources.add("datvz", db::DateText{text::toStorageText(date)});
    using Code = std::pair<std::int64_t, std::int64_t>;  // KEKV, KPK
    std::map<Code, std::pair<Cells, db::Value>> groups;
    for (const db::Record& row : byRowNumber(table, sources)) {
        const std::int64_t type = wholeOf(row["p_adi_tp"]);
        if (type != 1 && type != 2) continue;
        auto& group = groups[{wholeOf(row["kekv"]), wholeOf(row["kpk"])}];
        for (const std::string& f : amounts) group.first[f] += amountOf(row[f]);
        group.second = row["nstr"];
    }
    // Deleted only after all sums are in memory. When the date has no rows of types 1 and 2, the
    // report is left empty.
    table.markDeleted(report.toQuery(table.decl()));
    for (const auto& [code, group] : groups) {
        db::FieldValues values = report.equalValues();
        values.insert(values.end(), {{"kekv", code.first}, {"kpk", code.second}, {"nstr", group.second}});
        const db::FieldValues cells = cellValues(group.first);
        values.insert(values.end(), cells.begin(), cells.end());
        table.insert(values);
    }
}

void wholeInstitution(db::Table& table, const ReportCondition& report) {
    ReportCondition zero = report;
    zero.add("kpk", 0);
    for (const db::Record& row : table.fetch(zero.toQuery(table.decl())))
        table.update(row.recno(), {{"kpk", -1}});
}

void renumberByProgramme(db::Table& table, const ReportCondition& report, std::int64_t zeroKpkBase) {
    for (const db::Record& row : table.fetch(report.toQuery(table.decl()))) {
        const std::int64_t kpk = wholeOf(row["kpk"]), kekv = wholeOf(row["kekv"]);
        // The base applies only while a row still holds KPK 0; after wholeInstitution has turned
        // it into -1, the row is numbered by the general formula.
        table.update(row.recno(), {{"nstr", kpk == 0 ? zeroKpkBase + kekv : kpk * 1000 + kekv}});
    }
}

}  // namespace pelt::framework::annex
