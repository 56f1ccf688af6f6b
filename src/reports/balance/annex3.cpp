/*
 * Declares the cash-flow annex and computes its group totals and closing balances. annex3Totals
 * reads the report's rows once, builds the sums in memory and then writes them back in one
 * transaction. Cells with a cross mark count as zero and are left as they are. The hook runs that
 * step first and then sumOtherReportTypes, which takes the closing balance c6 as well as the
 * totalled columns.
 */
#include "reports/balance/annex3.h"

#include <map>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "reports/balance/report_types_sum.h"

namespace pelt::reports::balance {

using namespace framework::annex;

namespace {

// The working columns in their order: the grid's, the totals', the merge's and the closing balance's.
const std::vector<std::string>& working() {
    static const std::vector<std::string> fields = {"c1", "c2", "c7", "c3", "c5", "c6"};
    return fields;
}

// The columns the group totals compute: every working column but the closing balance.
const std::vector<std::string>& totalled() {
    // c6 is left out because it is derived in each row from that row's own columns, after the
    // totals are in place.
    static const std::vector<std::string> fields = {"c1", "c2", "c7", "c3", "c5"};
    return fields;
}

// One computed row: its number, the detail rows it adds up and the fields it is computed for.
// Fields not listed keep what the row already holds.
struct Group {
    std::int64_t row;
    std::vector<std::int64_t> details;
    std::vector<std::string> fields;
};

using Cells = std::map<std::string, db::Decimal>;

// A cell holding the cross mark when it got the focus takes no typing; every other cell does.
framework::report::CellVerdict crossedCellsClosed(std::string_view, const framework::report::GridRowKeys&,
                                                  bool crossed, framework::report::CellEvent) {
    return {.open = !crossed, .stores = !crossed};
}

}  // namespace

AnnexDeclaration annex3() {
    // c4, the exchange difference, is rounded, divided and printed with the others but neither totalled
    // nor merged; the grid does not show it.
    const std::vector<std::string> all = {"c1", "c2", "c7", "c3", "c5", "c6", "c4"};
    AnnexDeclaration annex;
    annex.form = {.formName = "d_groshi_y",
                  .table = "dod_groshi_y",
                  .c_str_name = "groshiy",
                  .rowMode = framework::report::RowMode::Numbered,
                  .columns = {{"cname", "Показники", 1, 40},
                              {"nstr", "Код рядка", 2, 6},
                              {"c1", "Залишок на початок року", 3, 16},
                              {"c2", "Перераховано залишок", 4, 16},
                              {"c7", "Отримано залишок", 5, 16},
                              {"c3", "Надходження за звітний рік", 6, 16},
                              {"c5", "Касові видатки (перераховано з інших рахунків) за звітний рік", 7, 16},
                              {"c6", "Залишок на кінець звітного року", 8, 16}},
                  .amountFields = all,
                  .sumFields = working(),
                  .mergeFields = working(),
                  .roundFields = all,
                  .div1000Fields = all,
                  .crossMarks = true,
                  .cellRule = {.evaluate = crossedCellsClosed, .crossTestOnEnter = true}};
    annex.caption = "Звіт про рух грошових коштів (Додаток 3)";
    annex.readOnlyFields = {"cname", "nstr"};
    annex.filter = FilterKind::DateType;
    annex.buttons = {.svTotalStr = true, .uv = true};
    // The sums come from annex3Hooks(), so the declaration needs those hooks beside it.
    annex.totals = {.kind = TotalKind::Hook, .fields = working()};
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = {"nstr"}, .seedWhenEmpty = true};
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}}};
    annex.insertion = Insertion::Picker;
    annex.formPrint = {.layout = "d_groshi_y_2010",
                       .innerJoinKpk = true,
                       .words = DateWords::ReportDate,
                       .nominativeMonth = true};
    annex.subordinatePrint = LinePrint{.layout = "dod_groshi_y_svod", .amounts = all};
    return annex;
}

AnnexHooks annex3Hooks() {
    return {.totals = [](AnnexForm& form) {
        // The totals are committed before the second step starts, so that step finds the new
        // values in the table.
        annex3Totals(form.table(), form.condition());
        sumOtherReportTypes(form, working());
    }};
}

void annex3Totals(db::Table& table, const framework::report::ReportCondition& report) {
    using framework::report::amountOf;
    using framework::report::isCrossCell;
    using framework::report::wholeOf;
    // A crossed cell is tested for first and taken as zero, so a crossed detail adds nothing to
    // its group.
    const auto counted = [](const db::Value& cell) {
        return isCrossCell(cell) ? db::Decimal(0) : amountOf(cell);
    };
    // This one list serves both passes: the sums are taken from it, and the writing loop below
    // updates its records in memory.
    std::vector<db::Record> rows = table.fetch(report.toQuery(table.decl(), "nstr"));
    std::map<std::int64_t, Cells> cells;  // the first row of each number
    for (const db::Record& row : rows) {
        Cells& line = cells.try_emplace(wholeOf(row["nstr"])).first->second;
        // A filled line means the number was met before, so a repeated number does not add up: two
        // rows 101 with 5 and 7 contribute 5.
        if (!line.empty()) continue;
        for (const std::string& f : totalled()) line[f] = counted(row[f]);
    }
    // A detail row absent from the report counts as zero.
    const auto detail = [&](std::int64_t nstr, const std::string& field) {
        const auto found = cells.find(nstr);
        return found == cells.end() ? db::Decimal(0) : found->second[field];
    };
    // Each group reads the stored detail rows, never another group's result, so the order of the
    // groups does not matter. Rows 210 and 220 are computed for c3 alone and feed neither row 200
    // nor row 400.
    const std::vector<Group> groups = {{100, {101, 102}, totalled()},
                                       {200, {201, 202}, totalled()},
                                       {300, {301, 302}, totalled()},
                                       {210, {211, 212, 213, 214}, {"c3"}},
                                       {220, {221, 222, 223}, {"c3"}}};
    std::map<std::int64_t, Cells> totals;
    for (const Group& group : groups)
        for (const std::string& f : group.fields)
            for (const std::int64_t d : group.details) totals[group.row][f] += detail(d, f);
    // The reference stays valid while other entries of `totals` are used, because a std::map does
    // not move its elements.
    Cells& grand = totals[400];
    for (const std::string& f : totalled()) {
        grand[f] = db::Decimal(0);
        // Row 400 adds the fresh group sums, not the stored cells, and takes a group just when its
        // own row is in the report. With row 100 = 12, row 200 = 8 and no row 300, it is 20 even
        // if rows 301 and 302 hold amounts. A cross in a group's cell does not stop its sum from
        // counting here.
        for (const std::int64_t group : {100, 200, 300})
            if (cells.contains(group)) grand[f] += totals[group][f];
    }

    db::Transaction tx(table.container());
    // Each row with a total's number gets that total, repeated rows included.
    for (db::Record& row : rows) {
        const auto total = totals.find(wholeOf(row["nstr"]));
        db::FieldValues values;
        if (total != totals.end())
            for (const auto& [field, sum] : total->second)
                if (!isCrossCell(row[field])) {
                    values.emplace_back(field, sum);
                    // The record in memory is updated too, because c6 below is computed from it;
                    // without this a total row's closing balance would come from the old amounts.
                    row[field] = sum;
                }
        // The closing balance is c1 - c2 + c7 + c3 - c5, for detail and total rows alike: 100 - 20
        // + 5 + 50 - 35 gives 100.
        if (!isCrossCell(row["c6"]))
            values.emplace_back("c6", counted(row["c1"]) - counted(row["c2"]) + counted(row["c7"]) +
                                          counted(row["c3"]) - counted(row["c5"]));
        // Nothing is left to write when c6 is crossed and the row has no uncrossed total cell;
        // such a row is not touched.
        if (!values.empty()) table.update(row.recno(), values);
    }
    tx.commit();
}

}  // namespace pelt::reports::balance
