/*
 * Declares a form of amounts by code and computes its totals. totalAnnex16 runs in one
 * transaction: it drops the old total row, then either rolls the typed codes up to thousands
 * (rollUp, programmeTotal) or, for type 3, rebuilds the rows from types 1 and 2 (combineTypes),
 * and lastly inserts a new total row. The helpers pass rows through the table, not through memory,
 * so each step fetches again what the step before it wrote. annex16Hooks connects these totals,
 * the merges and the opening of an empty report to the form.
 */
#include "reports/annexes/kpk/annex16.h"

#include <algorithm>
#include <map>
#include <optional>

#include "framework/annex/annex_filter.h"
#include "framework/consolidation/consolidation.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "reports/annexes/kpk/kvk_merge.h"

namespace pelt::reports::annexes::kpk {

using namespace framework::annex;
using framework::report::amountOf;
using framework::report::ReportCondition;
using framework::report::wholeOf;

namespace {

constexpr std::int64_t kTotalCode = 9999;
// n4 has no column in the form, yet it is summed and stored with the others. kMerged leaves it
// out, so the merge of subordinates and the rounding do not list it.
const std::vector<std::string> kAmounts = {"n1", "n2", "n3", "n4", "n4r"};
const std::vector<std::string> kMerged = {"n1", "n2", "n3", "n4r"};

std::int64_t codeOf(const db::Record& row) { return wholeOf(row["kekv"]); }

// Running sums by field name. A field that was never added, or was erased, is written by into() as
// a default Decimal, so a built row still gets a value for each field asked for.
struct Sums {
    std::map<std::string, db::Decimal> of;
    void add(const db::Record& row) {
        for (const std::string& f : kAmounts) of[f] += amountOf(row[f]);
    }
    void into(db::FieldValues& values, const std::vector<std::string>& fields) const {
        for (const std::string& f : fields) {
            const auto sum = of.find(f);
            values.emplace_back(f, sum == of.end() ? db::Decimal() : sum->second);
        }
    }
};

// The rows of the report in the order they were entered.
std::vector<db::Record> rowsOf(const db::Table& table, const ReportCondition& report) {
    return table.fetch(report.toQuery(table.decl()));
}

// Works on rows fetched earlier and marks each one with this code, so duplicates of the total row
// go as well.
void deleteRows(db::Table& table, const std::vector<db::Record>& rows, std::int64_t code) {
    for (const db::Record& row : rows)
        if (codeOf(row) == code) table.markDeleted(row.recno());
}

// A row the totals build: the report's keys, its code, sums and consolidated mark.
void insertBuilt(db::Table& table, const db::FieldValues& head, std::int64_t code, const Sums& sums,
                 std::vector<std::pair<std::string, db::Value>> more = {}) {
    db::FieldValues values = head;
    values.emplace_back("kekv", code);
    sums.into(values, kAmounts);
    values.insert(values.end(), more.begin(), more.end());
    table.insert(values);
}

// The amounts of the parents recomputed from their children for the units, tens and hundreds in turn.
// A parent's first row keeps its typed texts and takes the sums (further rows of its code go); a parent
// without a row gets one.
void rollUp(db::Table& table, const ReportCondition& report, const db::FieldValues& head, bool consolidated) {
    // The order of levels matters, since each takes in the sums stored by the one before. A row
    // 2111 gives 2110 at level 10, 2110 gives 2100 at level 100, and 2100 gives 2000 at level
    // 1000. The rows are fetched anew each time for that reason.
    for (const std::int64_t level : {10, 100, 1000}) {
        const std::vector<db::Record> rows = rowsOf(table, report);
        std::map<std::int64_t, Sums> parents;
        for (const db::Record& row : rows) {
            const std::int64_t code = codeOf(row);
            // Takes the codes exactly one step below this level: at 100, 2110 passes, 2111 fails
            // the first test and 2200 the second. Code 0 fails the second test at each level, so
            // rows without a code never roll up.
            if (code % (level / 10) == 0 && code % level != 0) parents[code - code % level].add(row);
        }
        // Just the parents that have children are here. A typed 2200 with no row below it keeps
        // its own amounts and still counts towards 2000.
        for (const auto& [parent, sums] : parents) {
            const auto kept = std::ranges::find_if(
                rows, [&, parent = parent](const db::Record& row) { return codeOf(row) == parent; });
            if (kept == rows.end()) {
                insertBuilt(table, head, parent, sums);
                continue;
            }
            // Further rows with the parent's code must go, or the next level would add them on top
            // of the recomputed sum.
            for (auto other = std::next(kept); other != rows.end(); ++other)
                if (codeOf(*other) == parent) table.markDeleted(other->recno());
            db::FieldValues values = {{"is_sum", consolidated}};
            sums.into(values, kAmounts);
            table.update(kept->recno(), values);
        }
    }
}

// The thousands and the first row without a code; a report of one row without a code is its own total.
std::optional<Sums> programmeTotal(const std::vector<db::Record>& rows, std::size_t typedRows) {
    // Thousands 2000 and 3000 with an uncoded row give the sum of the three. Thousands alone give
    // their own sum. An uncoded row without thousands gives a total only if it was the single
    // typed row; otherwise there is none.
    Sums total;
    bool thousands = false;
    for (const db::Record& row : rows) {
        const std::int64_t code = codeOf(row);
        // The second test shuts out code 0, which is divisible by 1000 too and is handled
        // separately below.
        if (code % 1000 == 0 && code % 10000 != 0) {
            total.add(row);
            thousands = true;
        }
    }
    const auto uncoded = std::ranges::find_if(rows, [](const db::Record& row) { return codeOf(row) == 0; });
    if (uncoded == rows.end()) return thousands ? std::optional(total) : std::nullopt;
    if (!thousands && typedRows != 1) return std::nullopt;
    total.add(*uncoded);
    return total;
}

// Type 3: one row per code of types 1 and 2 of the date and programme; their total rows give the total.
std::optional<Sums> combineTypes(db::Table& table, const ReportCondition& report, const db::FieldValues& head,
                                 const framework::report::ReportIdentity& id) {
    // The report's own rows are rebuilt from scratch, so nothing typed into a type 3 report
    // outlives its totals.
    for (const db::Record& row : rowsOf(table, report)) table.markDeleted(row.recno());
    // The condition names the date and programme but no type, so the fetch also brings rows of
    // other types; the loop skips those.
    ReportCondition programme;
    programme.add("datvz", db::DateText{text::toStorageText(id.ddate)}).add("kpk", id.nkpk);
    std::map<std::int64_t, std::pair<Sums, db::Value>> codes;  // the sums and one source row number
    for (const db::Record& row : rowsOf(table, programme)) {
        const std::int64_t type = wholeOf(row["p_adi_tp"]);
        if (type != 1 && type != 2) continue;
        auto& [sums, nstr] = codes[codeOf(row)];
        sums.add(row);
        // When both types have the code, the row fetched last gives its number to the combined
        // row.
        nstr = row["nstr"];
    }
    std::optional<Sums> total;
    for (const auto& [code, entry] : codes) {
        // The total rows of types 1 and 2 are added together instead of being recomputed. Those
        // reports must therefore be totalled first: if neither has a 9999 row, type 3 gets no
        // total.
        if (code == kTotalCode)
            total = entry.first;
        else
            insertBuilt(table, head, code, entry.first, {{"nstr", entry.second}});
    }
    return total;
}

}  // namespace

void totalAnnex16(db::Table& table, const ReportCondition& report,
                  const framework::report::ReportIdentity& id) {
    db::Transaction tx(table.container());
    db::FieldValues head = report.equalValues();
    // The mark is read before any row is deleted or inserted, and travels in head to the rows
    // built below.
    const bool consolidated = framework::consolidation::is_uorg_sum(table, report);
    head.emplace_back("is_sum", consolidated);
    const std::vector<db::Record> typed = rowsOf(table, report);
    // The old total must go before the roll-up: 9999 is not a multiple of ten and would be added
    // into a parent 9990.
    deleteRows(table, typed, kTotalCode);
    std::optional<Sums> total;
    if (id.naditp == 3) {
        total = combineTypes(table, report, head, id);
    } else {
        // Counted after the old total is deleted and before parents are inserted, so it covers
        // typed rows and parents built by earlier runs. A report of one uncoded row counts as 1 on
        // each run, not as 2 from the second run on.
        const std::size_t typedRows = rowsOf(table, report).size();
        rollUp(table, report, head, consolidated);
        const std::vector<db::Record> rows = rowsOf(table, report);
        total = programmeTotal(rows, typedRows);
        // Parents built by rollUp have no number yet and get it here. Programme 1011020 with code
        // 2111 gives 1011020000 + 2111 = 1011022111, so rows of one programme sort by code.
        for (const db::Record& row : rows)
            table.update(row.recno(), {{"nstr", id.nkpk * 1000 + codeOf(row)}});
    }
    if (total) {
        // The copy drops n4, so the total row stores a default Decimal there even though n4 was
        // summed.
        Sums shown = *total;
        shown.of.erase("n4");
        insertBuilt(table, head, kTotalCode, shown,
                    {{"cname", std::string("Разом: ")}, {"nstr", kAnnex16TotalNumber}});
    }
    tx.commit();
}

AnnexDeclaration annex16(std::int64_t mk) {
    const std::string start = "Кредиторська заборгованість на початок року\n-----\n",
                      taken = "Взято зобов'язань протягом року\n-----\n";
    AnnexDeclaration annex;
    annex.form = {.formName = "d_30y_n",
                  .table = "d_30y_n",
                  .c_str_name = "",
                  .rowMode = framework::report::RowMode::KekvOneKpk,
                  .columns = {{"kekv", "КЕКВ та/або КККБ", 1, 8},
                              {"cname", "Найменування", 2, 30},
                              {"n1", start + "сума", 3, 16},
                              {"d1", start + "дата виникнення", 4, 10},
                              {"c1", start + "підстава", 5, 30},
                              {"n2", taken + "сума", 6, 16},
                              {"c2", taken + "підстава", 7, 30},
                              {"n3", "Погашено зобо'язань", 8, 16},
                              {"n4r", "Кредиторська заборгованість на звітну дату", 9, 16}},
                  .amountFields = kAmounts,
                  .sumFields = kAmounts,
                  .allKpkFields = kAmounts,
                  .mergeFields = kMerged,
                  .roundFields = kMerged,
                  .div1000Fields = kAmounts};
    annex.caption = mk == 3 ? "Додаток 29" : "Додаток 16";
    annex.readOnlyFields = {"cname"};  // the name shows, and prints, beside the code
    annex.filter = FilterKind::DateTypeKpk;
    annex.openingMode = framework::report::RowMode::SetByForm;
    annex.minusOneIsAmount = true;
    annex.allKpkOpening = true;
    annex.buttons = {.addList = false};
    // The kind Hook leaves the computation to hooks.totals, which calls totalAnnex16; the
    // declaration and the hooks have to be used together.
    annex.totals = {.kind = TotalKind::Hook};
    annex.insertion = Insertion::BlankKpkPeriod;
    annex.formPrint = {.layout = "d_30y_n", .plainLayout = "_d_30y_n"};
    return annex;
}

AnnexHooks annex16Hooks() {
    KvkMerge merge{.amounts = kMerged,
                   .rule = {.crosses = false},
                   .totalRow = kTotalCode,
                   .key = "kekv",
                   .totalField = "kekv",
                   .copiesName = false};
    AnnexHooks hooks;
    hooks.totals = [](AnnexForm& form) { totalAnnex16(form.table(), form.condition(), form.identity()); };
    hooks.consolidate = [merge](AnnexForm& form, const framework::consolidation::OrgTree& tree, int op) {
        return AnnexForm::shownOutcome(
            mergeSubordinatesByKvk(tree, form.table(), form.condition(), merge, op));
    };
    // The sum over programmes starts from the subordinates' merge and changes four settings: n4 is
    // included, a rule of its own applies, total rows take part and names are copied. Each lambda
    // holds its merge by value because both locals end with this function.
    KvkMerge allKpk = merge;
    allKpk.amounts = kAmounts;
    allKpk.ownRule = CrossRule{.crosses = true};
    allKpk.totalsTakePart = true;
    allKpk.copiesName = true;
    hooks.allKpk = [allKpk](AnnexForm& form) { sumAllKpkByKvk(form.table(), form.identity(), allKpk); };
    hooks.opened = [](AnnexForm& form) {
        if (form.table().count(form.condition().toQuery(form.table().decl())) == 0) form.insertRow();
    };
    return hooks;
}

}  // namespace pelt::reports::annexes::kpk
