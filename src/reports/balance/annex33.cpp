/*
 * Declares Annex 33, fills it from Form 7 and computes its totals. The fill groups the Form 7 rows
 * by programme in memory, then replaces the report's rows in one transaction; from7 puts the
 * user's confirmation and the table check in front of it. The totals remember which programme and
 * KEKV pairs the report held, rebuild the derived rows, and may then delete the pairs that the
 * rebuild added. The hooks connect the totals and the consolidation to the form.
 */
#include "reports/balance/annex33.h"

#include <map>
#include <set>
#include <utility>

#include "framework/annex/annex_filter.h"
#include "framework/annex/kekv_rollup.h"
#include "framework/annex/key_merge.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "platform/text/date.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::reports::balance {

using namespace framework::annex;
using framework::report::amountOf;
using framework::report::ReportCondition;
using framework::report::wholeOf;

namespace {

// These eight columns are the ones totalled, merged and written by the fill; rounding has its own
// shorter list in the declaration.
const std::vector<std::string>& amounts() {
    static const std::vector<std::string> fields = {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8"};
    return fields;
}

}  // namespace

AnnexDeclaration annex33() {
    const std::string start = "Дебіторська заборгованість на початок року  --------------------------- ";
    const std::string atDate =
        "Дебіторська забогованість на звітну дату ----------------------------------------- ";
    AnnexDeclaration annex;
    annex.form = {
        .formName = "d_232y",
        .table = "form_dod232y",
        .c_str_name = "kekv",
        .rowMode = framework::report::RowMode::KekvOneKpk,
        .columns =
            {{"kpk", "Коди програмної класифікації видатків державного бюджету", 1, 9},
             {"kekv", "КЕКВ", 2, 6},
             {"c1", start + "всього", 3, 16},
             {"c2", start + "строк позовної давності якої минув", 4, 16},
             {"c3",
              "Дебіторська заборгованість із простроченим строком позовної давності, що настав протягом "
              "звітного року",
              5, 16},
             {"c4", "Списана дебіторська заборгованість протягом року", 6, 16},
             {"c5", atDate + "всього", 7, 16},
             {"c6", atDate + "до одного місяці", 8, 16},
             {"c7", atDate + "прострочена", 9, 16},
             {"c8", atDate + "строк позовної давності якої минув", 10, 16}},
        .amountFields = amounts(),
        .sumFields = amounts(),
        .mergeFields = amounts(),
        .roundFields = {"c1", "c2", "c3", "c4"},
        .div1000Fields = amounts()};
    annex.caption = "Додаток 33";
    annex.filter = FilterKind::DateType;
    annex.buttons = {.svTotalStr = true, .uv = true};
    annex.totals = {.kind = TotalKind::Hook, .fields = amounts()};
    annex.insertion = Insertion::Blank;
    annex.formPrint = {.layout = "_d_232y_2010", .words = DateWords::NextDay};
    annex.subordinatePrint = LinePrint{.layout = "ad_232y_2010", .amounts = amounts()};
    return annex;
}

AnnexHooks annex33Hooks() {
    return {
        .totals =
            [](AnnexForm& form) {
                // Read anew at each totalling, so a changed setting applies from the next run. Any
                // value but 0 keeps the created rows.
                const bool keep = shell::appState().settingNumber("DOD_19_KEKV") != db::Decimal(0);
                annex33Totals(form.table(), form.condition(), form.identity(), keep);
            },
        .consolidate =
            [](AnnexForm& form, const framework::consolidation::OrgTree& tree, int op) {
                return AnnexForm::shownOutcome(mergeByKey(tree, form.table(), form.condition(),
                                                          {.amounts = amounts(), .key = kProgrammeKekv}, op));
            }};
}

int fillFromForm7(db::Table& annex, const ReportCondition& report,
                  const framework::report::ReportIdentity& id, const db::Table& form7kd,
                  std::int64_t gOrMBud) {
    // These conditions pick one Form 7 row per programme and variant: for a December date m_k is
    // 3, for any other month 1, and a `gOrMBud` of 0 looks for d_m 1. Programme -1 is excluded, as
    // its row would otherwise become a programme of its own.
    ReportCondition programmes;
    programmes.add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("p_adi_tp", id.naditp)
        .add("d_m", gOrMBud + 1)
        .add("nstr", 20)
        .add("kpk", -1, framework::report::CompareOp::Ne)
        .add("m_k", id.ddate.month == 12 ? 3 : 1)
        .add("oderg", false);
    // Keyed by programme, so several Form 7 rows of one programme add up: f1 of 100 and 50 gives
    // c1 = 150. The map's ascending order also decides the row numbers below.
    std::map<std::int64_t, std::map<std::string, db::Decimal>> sums;
    const std::vector<std::pair<std::string, std::string>> taken = {
        {"c1", "f1"}, {"c5", "f2r"}, {"c7", "f3"}, {"c4", "f4"}};
    for (const db::Record& row : form7kd.fetch(programmes.toQuery(form7kd.decl()))) {
        // The entry is made before any cell is looked at, so a programme whose cells are all
        // crossed still gets its row, with zeros.
        auto& programme = sums[wholeOf(row["kpk"])];
        for (const auto& [cell, from] : taken)
            if (!framework::report::isCrossCell(row[from])) programme[cell] += amountOf(row[from]);
    }
    // The deletion and the inserts share one transaction, so the old rows do not go without the
    // new ones arriving. When Form 7 yields no programme, the report is left empty and the result
    // is 0.
    db::Transaction tx(annex.container());
    annex.markDeleted(report.toQuery(annex.decl()));
    std::int64_t nstr = 0;
    for (const auto& [kpk, cells] : sums) {
        // Starting from the condition's own values puts the new row inside the report being
        // filled.
        db::FieldValues values = report.equalValues();
        // A braced list is evaluated from left to right and `nstr` grows within it, so three
        // programmes get 10, 20 and 30.
        values.insert(values.end(), {{"pkey", annex.newKey()},
                                     {"nstr", nstr += 10},
                                     {"kpk", kpk},
                                     {"kekv", kTotalKekv},
                                     {"cname", "Разом за програмою " + std::to_string(kpk)}});
        // Every amount column is written: c2, c3, c6 and c8 have no source in Form 7 and so
        // receive 0.
        for (const std::string& f : amounts()) {
            const auto found = cells.find(f);
            values.emplace_back(f, found == cells.end() ? db::Decimal(0) : found->second);
        }
        annex.insert(values);
    }
    tx.commit();
    return static_cast<int>(sums.size());
}

bool from7(AnnexForm& form) {
    db::Table& table = form.table();
    // The question comes up only when the report has rows; an empty one goes straight to the fill.
    if (table.count(form.condition().toQuery(table.decl())) > 0 &&
        !shell::messages().ask("Удаление", "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!"))
        return false;
    // Must precede Table::stored, which opens the table by this name. The report's rows are still
    // untouched here, so leaving costs nothing.
    if (!table.container().hasTable("form7kd")) {
        shell::messages().show(shell::MessageIcon::Stop, "Додаток 33", "Немає таблиці форми 7 «form7kd».");
        return false;
    }
    const db::Table form7 = db::Table::stored(table.container(), "form7kd");
    fillFromForm7(table, form.condition(), form.identity(), form7, form.env().gOrMBud);
    return true;
}

void annex33Totals(db::Table& table, const ReportCondition& report,
                   const framework::report::ReportIdentity& id, bool keepCreated) {
    db::Transaction tx(table.container());
    // Comes before the pairs are collected, so that the grand total is recognised by KPK -1 and
    // the pairs are recorded under the code they will be compared with later.
    wholeInstitution(table, report);
    std::set<std::pair<std::int64_t, std::int64_t>> before;  // KEKV, KPK
    // The old grand total is dropped because insertGrandTotal adds a new one; keeping it would
    // leave two. The other rows are remembered, including KEKV rows created and kept by an earlier
    // run, which therefore survive even when `keepCreated` is now false.
    for (const db::Record& row : table.fetch(report.toQuery(table.decl()))) {
        const std::int64_t kpk = wholeOf(row["kpk"]), kekv = wholeOf(row["kekv"]);
        if (kekv == kTotalKekv && kpk == -1)
            table.markDeleted(row.recno());
        else
            before.insert({kekv, kpk});
    }
    if (id.naditp == 3) {
        combineFundTypes(table, report, id.ddate, amounts());
    } else {
        const KekvRollUp rollUp{.amounts = amounts()};
        // The order matters: the grand total is added after the programmes are rolled up, and the
        // numbering comes last so that it covers the created rows too. Programme 2201160 with KEKV
        // 2110 gets 2201162110, below the grand total's base of 99999999999.
        rollUpProgrammes(table, report, rollUp);
        insertGrandTotal(table, report, rollUp, "Разом: ");
        renumberByProgramme(table, report, 99999999999);
    }
    // Repeated because the steps above have changed the rows, and the comparison below needs the
    // same form of KPK as in `before`.
    wholeInstitution(table, report);
    if (!keepCreated)
        for (const db::Record& row : table.fetch(report.toQuery(table.decl()))) {
            const std::int64_t kekv = wholeOf(row["kekv"]);
            // If a programme held only KEKV 2111 and the roll-up added 2110, the pair 2110 is not
            // in `before` and its row goes. Total rows stay even when they are new.
            if (kekv != kTotalKekv && !before.contains({kekv, wholeOf(row["kpk"])}))
                table.markDeleted(row.recno());
        }
    tx.commit();
}

}  // namespace pelt::reports::balance
