/*
 * Builds the declarations that the regional and the reason-list annexes have in common, and holds
 * the all-programme build for the lists. Each builder turns a few differing values into a full
 * AnnexDeclaration, which the caller may still adjust before returning it. Within a builder later
 * parts read earlier ones, so the order of the assignments matters. allProgrammesBy works on an
 * open form instead and takes its columns from that form's declaration.
 */
#include "reports/annexes/unused/regional_form.h"

#include <map>

#include "framework/annex/cross_rule.h"
#include "framework/annex/regional_annex.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"

namespace pelt::reports::annexes::unused {

using namespace framework::annex;
using framework::report::amountOf;
using framework::report::wholeOf;

// Expands the short description of one regional annex. Its `amounts` serve as amount, sum, merge
// and null fields and as the totalled fields, so a new amount column has to be listed there as
// well as in `columns`.
AnnexDeclaration regionalDeclaration(const RegionalForm& regional, std::int64_t mk) {
    AnnexDeclaration annex;
    std::vector<framework::report::FormColumn> columns;
    if (regional.numbered) columns.push_back({"nomer", "№ з/п", 1, 4});
    columns.push_back({regional.nameField, "Області", static_cast<int>(columns.size()) + 1, 30});
    // Numbers are given by position, and whatever the caller put in `number` is overwritten. The
    // first own column becomes 2 after the region's name, or 3 when nomer stands before it.
    for (framework::report::FormColumn column : regional.columns) {
        column.number = static_cast<int>(columns.size()) + 1;
        columns.push_back(std::move(column));
    }
    annex.form = {.formName = regional.formName,
                  .table = regional.table,
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = std::move(columns),
                  .amountFields = regional.amounts,
                  .sumFields = regional.amounts,
                  .allKpkFields = regional.allKpk.empty() ? regional.amounts : regional.allKpk,
                  .mergeFields = regional.amounts,
                  .roundFields = {},
                  .div1000Fields = {},
                  .nullFields = regional.amounts};
    annex.form.nameLabel = regional.nameField;
    annex.caption = regional.caption;
    annex.annualCaption = regional.annualCaption;
    annex.readOnlyFields = {regional.nameField};
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.fixedBudgetKind = 3;
    annex.allKpkOpening = true;
    // Rows cannot be inserted, deleted singly or added from a list here, so the set of regions
    // comes from the seeds, which are also put back after everything is deleted.
    annex.buttons = {.insert = false, .deleteOne = false, .addList = false};
    annex.seeds = {.rows = regionalSeedRows(regional.nameField, regional.numbered),
                   .onOpening = true,
                   .afterDeleteAll = true};
    annex.totals = {.kind = TotalKind::ByNamePerPeriod,
                    .fields = regional.amounts,
                    .name = regional.total,
                    .nameField = regional.nameField,
                    .balances = regional.balances};
    annex.consolidation = {.kind = ConsolidationKind::MergeEvery};
    // Reads the seed rows and the total's row number from the declaration, so it must follow the
    // assignments of seeds and totals. The total row is left out of the carry.
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Merge,
                                    .key = {"nstr"},
                                    .seed = regionalCarrySeeds(annex.seeds.rows, mk),
                                    .leftOutFrom = annex.totals.row}};
    annex.formPrint = {.layout = regional.layout,
                       .plainLayout = "_" + regional.layout,
                       .innerJoinKpk = true,
                       .byPeriodKind = true,
                       .cursor = "tmp",
                       .kpkAliases = regional.kpkAliases};
    return annex;
}

void allProgrammesBy(AnnexForm& form, const std::string& key) {
    db::Table& table = form.table();
    // The report's own rows are the ones to be written; they are fetched first, so an empty report
    // ends here before anything is summed.
    const std::vector<db::Record> own = table.fetch(form.condition().toQuery(table.decl()));
    if (own.empty()) return;
    framework::report::ReportCondition programmes;
    // The kpk condition keeps rows with kpk 0 out of the sources, so an all-programme row stored
    // that way does not feed its own sum.
    programmes.add("datvz", db::DateText{text::toStorageText(form.identity().ddate)})
        .add("p_adi_tp", form.identity().naditp)
        .add("kpk", 0, framework::report::CompareOp::Gt);
    const std::vector<std::string>& columns = form.annex().form.allKpkFields;
    // Sums by key value, then by column: two programmes with 10 and 15 in the row keyed 3 give 25
    // for that row.
    std::map<std::int64_t, std::map<std::string, db::Decimal>> sums;
    for (const db::Record& row : table.fetch(programmes.toQuery(table.decl())))
        for (const std::string& c : columns) sums[wholeOf(row[key])][c] += amountOf(row[c]);
    const CrossRule rule;
    db::Transaction tx(table.container());
    for (const db::Record& row : own) {
        db::FieldValues values;
        // The sum replaces the stored amount, so a repeated run gives the same result. A key that
        // no programme row has gets 0 rather than keeping its old amount.
        const auto found = sums.find(wholeOf(row[key]));
        for (const std::string& c : columns)
            if (!rule.crossed(row[c]))
                values.emplace_back(c, found == sums.end() ? db::Decimal(0) : found->second[c]);
        // A row whose columns are all crossed has nothing to write and is passed over.
        if (!values.empty()) table.update(row.recno(), values);
    }
    tx.commit();
}

// Turns an ordered list of texts into an annex whose rows are numbered by position: the first
// reason gets num 1. Inserting a text in the middle renumbers those after it, and with them the
// rows a total hook picks by number.
AnnexDeclaration reasonListDeclaration(const std::string& formName, const std::string& caption,
                                       const std::vector<std::string>& reasons,
                                       std::vector<std::string> key) {
    const std::vector<std::string> amounts = {"sum"};
    AnnexDeclaration annex;
    annex.form = {.formName = formName,
                  .table = formName,
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"num", "№з/п", 1, 4}, {"cname", "Показники", 2, 60}, {"sum", "Сума", 3, 16}},
                  .amountFields = amounts,
                  .sumFields = amounts,
                  .allKpkFields = {},
                  .mergeFields = amounts,
                  .roundFields = amounts,
                  .div1000Fields = amounts,
                  .nullFields = {}};
    annex.caption = caption;
    annex.buttons.insert = false;  // rows come only from the list
    for (std::size_t i = 0; i < reasons.size(); ++i)
        annex.seeds.rows.push_back({{"num", static_cast<std::int64_t>(i + 1)}, {"cname", reasons[i]}});
    annex.seeds.key = "num";
    // With this kind the declaration alone gives no total; the annex's hooks have to supply
    // totalsOver.
    annex.totals = {.kind = TotalKind::Hook, .fields = amounts};
    // The key is copied here and moved in the next statement, so the two must not be swapped.
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = key};
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Merge,
                                    .key = std::move(key),
                                    .seed = annex.seeds.rows}};
    annex.formPrint = {.layout = formName,
                       .plainLayout = "_" + formName,
                       .innerJoinKpk = true,
                       .orderBy = "num",
                       .cursor = "tmp",
                       .kpkAliases = {"nkpk"}};
    return annex;
}

}  // namespace pelt::reports::annexes::unused
