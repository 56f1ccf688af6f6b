/*
 * Declares the annex stored in table dov_10 and supplies the hook for its totals. One list of seed
 * rows drives both: annex12 turns it into seed values for the form and for the push-up, while
 * remark uses it to find those rows again and restore their marks. The hook adds nothing up.
 * Changing a seed's code or crossed fields therefore affects the seeded rows and the Sum button
 * together.
 */
#include "reports/annexes/annex12.h"

#include <algorithm>
#include <array>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"

namespace pelt::reports::annexes {

using namespace framework::annex;

namespace {

// An empty crossed list has a meaning: remark then blanks the row's name instead of writing
// crosses.
struct SeedRow {
    std::int64_t kpk;
    const char* cname;
    std::vector<std::string> crossed;
};

const std::array<SeedRow, 3>& seedRows() {
    static const std::array<SeedRow, 3> rows = {
        {{-1, "", {}},
         {602100, "На початок періоду", {"nad_r", "kas", "zal_k"}},
         {401201, "Довгострокові зобов'язання", {"zal_p", "kas", "zal_k"}}}};
    return rows;
}

db::FieldValues seedValues(const SeedRow& seed) {
    db::FieldValues values = {{"kpk", seed.kpk}, {"cname", seed.cname}, {"nstr", 0}};
    // A crossed field is marked by the value -1. Programme 602100 gets six values: kpk, cname,
    // nstr 0, and -1 in nad_r, kas and zal_k.
    for (const std::string& field : seed.crossed) values.emplace_back(field, db::Decimal(-1));
    return values;
}

// The Sum button: the first row of each seed programme gets its name or its crosses back.
void remark(AnnexForm& form) {
    db::Table& table = form.table();
    const std::vector<db::Record> rows = table.fetch(form.condition().toQuery(table.decl(), "nstr"));
    db::Transaction tx(table.container());
    for (const SeedRow& seed : seedRows()) {
        const auto first = std::ranges::find_if(
            rows, [&](const db::Record& row) { return framework::report::wholeOf(row["kpk"]) == seed.kpk; });
        // A seed with no row among those fetched is skipped, not created again.
        if (first == rows.end()) continue;
        // Holds only the fields to restore, so the names of crossed rows and the other amounts are
        // not part of the update.
        db::FieldValues values;
        if (seed.crossed.empty()) values.emplace_back("cname", "");
        for (const std::string& field : seed.crossed) values.emplace_back(field, db::Decimal(-1));
        table.update(first->recno(), values);
    }
    // Reached only when the updates have all passed, so the rows are committed together.
    tx.commit();
}

}  // namespace

AnnexDeclaration annex12() {
    // Shared by five field lists of the form and by the subordinate print. A new amount column
    // needs an entry here as well as in columns.
    const std::vector<std::string> amounts = {"zat_k", "zat_p", "zal_p", "nad_r", "nad_z", "kas", "zal_k"};
    AnnexDeclaration annex;
    annex.form = {.formName = "dov_10",
                  .table = "dov_10",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvPerKpk,
                  .columns = {{"kpk", "Код КПКВК та КФБЗ", 1, 8},
                              {"cname", "Назва кодів", 2, 30},
                              {"zat_k", "Затверджено на звітний рік", 3, 14},
                              {"zat_p", "Затверджено на звітний період (рік)", 4, 14},
                              {"zal_p", "Залишок коштів на початок звітного року", 5, 14},
                              {"nad_r", "Надійшло кошті за звітний період (рік)", 6, 14},
                              {"nad_z", "Направлено надходжень на здійснення видатків", 7, 14},
                              {"kas", "Касові видатки за звітний період (рік)", 8, 14},
                              {"zal_k", "Залишок на кінець звітного періоду (року)", 9, 14}},
                  .amountFields = amounts,
                  .sumFields = amounts,
                  .mergeFields = amounts,
                  .roundFields = amounts,
                  .div1000Fields = amounts};
    annex.caption = "Додаток 12";
    annex.filter = FilterKind::DateOnly;
    annex.buttons = {.insert = false, .svTotalStr = true};
    for (const SeedRow& seed : seedRows()) annex.seeds.rows.push_back(seedValues(seed));
    annex.seeds.key = "kpk";
    annex.totals = {.kind = TotalKind::Hook};
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = {"kpk"}};
    // Has to follow the loop that fills annex.seeds.rows, which it reads; earlier it would pick up
    // an empty list.
    annex.pushUp = PushUp{
        .carry = {.policy = framework::report::CarryPolicy::Merge, .key = {"kpk"}, .seed = annex.seeds.rows},
        .seeding = EmptySeeding::BeforeParentLookup};
    annex.insertion = Insertion::Blank;
    annex.formPrint = {.layout = "dov_10", .plainLayout = "_dov_10", .ofReportType = true};
    annex.subordinatePrint = LinePrint{.layout = "adov_10", .amounts = amounts, .orderNumber = "kpk"};
    return annex;
}

AnnexHooks annex12Hooks() {
    AnnexHooks hooks;
    hooks.totals = remark;
    return hooks;
}

}  // namespace pelt::reports::annexes
