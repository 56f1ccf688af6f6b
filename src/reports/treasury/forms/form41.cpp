/*
 * Describes form 4-1 as data plus one totals routine: declaration() gathers the columns, field
 * lists, cell rules, print, transfer and import settings into a layout, and form41Layout() hands
 * out the one shared copy. The layout also carries the function totals, which works on the table
 * rows of the report shown. There the summary by material kind gets the first chance; otherwise
 * the rows are rolled up and row 10 is finished last. Fields are named by plain strings, so a new
 * column has to be entered under the same spelling in each list that should handle it.
 */
#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "reports/treasury/cell_rules.h"
#include "reports/treasury/kind_totals.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "reports/treasury/treasury_totals.h"

namespace pelt::reports::treasury {

using Fields = std::vector<std::string>;
using framework::report::ReportCondition;
using framework::report::ReportIdentity;
using framework::report::wholeOf;

namespace {

// The totals: the summary cases by material kind, then the ordinary report rolls up and totals row
// 10's balances.
void totals(TreasuryForm& f, db::Table& t, const ReportCondition& shown) {
    // True ends the work here: after a summary case neither the roll-up nor the row 10 step runs.
    if (kindTotals(f, t, shown, false)) return;
    const ReportIdentity& id = f.identity();
    const Fields& columns = f.layout().sumFields;
    // The copy alone is narrowed to row 10; shown has to stay as it is, because the roll-up and
    // the total row below work on the whole report.
    ReportCondition row10 = shown;
    row10.add("nstr", 10);
    // Row 10's zal is read before rollUpCopy touches the table, so form41TotalRow receives the
    // amount as it stood before the roll-up. A report without row 10 gives 0, which also keeps
    // front() from being called on an empty vector.
    const std::vector<db::Record> total = t.fetch(row10.toQuery(t.decl()));
    const db::Value zal10 = total.empty() ? db::Value(db::Decimal(0)) : total.front()["zal"];
    rollUpCopy(t, shown, columns, id.nkpk, f.env().planRepl);
    form41TotalRow(t, shown, columns, zal10);
}

// Each entry pairs a field of the file with the form column that fills it, and a third member,
// where given, is a test on the row. The names differ twice: ozal is filled from zal, and ostk
// from ostkr, not from the form's own ostk. The test on zat refuses row 10, while row 20 passes.
transfer::TransferLayout transferFile() {
    transfer::TransferLayout layout = transfer::transferLayout(
        "form41", {10,  20,  30,  40,  50,  60,  70,  110, 120, 130, 150, 160, 170, 180, 190, 200,
                   220, 230, 240, 250, 260, 280, 290, 310, 320, 340, 350, 360, 380, 390, 400, 410,
                   440, 460, 470, 490, 500, 520, 530, 540, 550, 560, 580, 590, 600, 610},
        "RK",
        {{"zat", "zat", [](const db::Record& r, const ReportIdentity&) { return wholeOf(r["nstr"]) != 10; }},
         {"zatvp", ""},
         {"ostn", "ostn"},
         {"pzal", "pzal"},
         {"ozal", "zal"},
         {"ndoch", "ndoch"},
         {"finans", "finans"},
         {"rasx", "rasx"},
         {"kvpz", "kvpz"},
         {"fakt", "fakt"},
         {"faktz", "faktz"},
         {"ostk", "ostkr"}});
    layout.byMaterial = true;
    return layout;
}

TreasuryLayout declaration() {
    const Fields all = {"zat", "ostn", "pzal", "ndoch", "finans", "rasx",
                        "zal", "kvpz", "fakt", "faktz", "ostkr",  "ostk"};
    // The first ten names of all, zat to faktz, so ostkr and ostk are left out of rounding. The
    // cut goes by position: a name inserted among the first ten would push faktz out.
    const Fields round(all.begin(), all.begin() + 10);
    constexpr std::string_view kTail = " ------------------------------------------------------ ";
    // Builds a heading from title, ruling and column number, so "КЕКВ" and 2 give the title, the
    // hyphens and then 2. The numbers are typed by hand and must be renumbered when a column is
    // inserted.
    auto caption = [&](std::string_view text, int n) {
        return std::string(text) + std::string(kTail) + std::to_string(n);
    };
    TreasuryLayout form{{
        .formName = "4_1_kd",
        .table = std::string(kForm41),
        .c_str_name = "rad41k",
        .columns = withLead(
            caption("Показники", 1), caption("КЕКВ", 2), caption("Код рядка", 3),
            {{"zat", caption("Затверджено кошторисом на рік", 4), 0, 0},
             {"ostn", caption("Залишок на початок року", 5), 0, 0},
             {"pzal", caption("Перераховано залишок", 6), 0, 0},
             {"zal", "Отримано залишок  ---------------------------------   7", 0, 0},
             {"ndoch", caption("Нараховано доходів", 8), 0, 0},
             {"finans", caption("Надійшло коштів", 9), 0, 0},
             {"rasx", caption("Касові видатки -------------------- усього", 10), 0, 0},
             {"kvpz",
              caption("Касові видатки -------------------- направлено на погашення заборгова- ності "
                      "загального "
                      "фонду",
                      11),
              0, 0},
             {"fakt", caption("Фактичні видатки ------------------ усього", 12), 0, 0},
             {"faktz",
              caption("Фактичні видатки -------------------- проведені за видатками загального фонду", 13), 0,
              0},
             {"ostkr", caption("Залишок на кінець звітного періоду", 14), 0, 0}}),
        .amountFields = framework::report::amountFields(form41()),
        .sumFields = all,
        .allKpkFields = all,
        .mergeFields = all,
        .roundFields = round,
        .div1000Fields = all,
        .nullFields = all,
        .estimateColumns = {"zat", "", "", "ostn"},
        .crossMarks = true,
        .byMaterial = true,
        .alwaysRecipients = true,
        .sendsToK = true,
        .carryUp =
            framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}},
    }};
    form.tableDecl = form41();
    form.windowName = "frm41kd";
    form.caption = "Форма №4-1";
    form.currencyOption = true;
    form.valutaKey = "4_1_valuta";
    form.totals = totals;
    // An amount opens through either of two tests: its code is in list A, or its row lies from 20
    // to 60, both ends included. Row 40 is therefore open whatever its code, while row 70 depends
    // on the code alone.
    form.cellRule = treasuryCellRule(
        {.kekvShownAsX = [](std::int64_t kekv) { return kekv <= 11; },
         .rowCodeOpen = openInListC,
         .amountOpen = [](std::int64_t code,
                          std::int64_t nstr) { return openInListA(code) || (nstr >= 20 && nstr <= 60); },
         .everyRowColumns = {"ostn", "pzal", "zal", "ostkr"},
         .rowCodeOnLeave = true});
    // These lists name ostk as well as ostkr, although the headings above have a column for ostkr
    // alone.
    form.prints = {.fields = {"zat", "ostn", "pzal", "ndoch", "finans", "rasx", "kvpz", "fakt", "faktz",
                              "ostk", "ostkr", "zal"},
                   .replacementByRow = true,
                   .keyFields = {"d_m", "m_k", "oderg", "p_adi_tp", "tp"},
                   .layout = "_4_1km_2010",
                   .groupedLayout = "_4_1km_2010",
                   .consolidatedFields = {"zat", "ostn", "pzal", "ndoch", "finans", "rasx", "kvpz", "fakt",
                                          "faktz", "ostkr", "ostk", "zal"},
                   .consolidatedLayout = "a4_1kd",
                   .waitWhileAskingEmptyLines = true};
    form.transfer = transferFile();
    form.vorlen = {.files = 3,
                   .cash = "rasx",
                   .actual = "fakt",
                   .blankSubAccount00 = true,
                   .groupRowColumn = "rad41k",
                   .transferredBalance = true};
    form.kazna = imports::KaznaCells{.financing = "finans", .cash = "rasx", .incomeRows = true};
    return form;
}

}  // namespace

// The layout is built on the first call and kept until the program ends, so callers may hold the
// reference. The language makes this first initialisation happen once even when threads race for
// it.
const TreasuryLayout& form41Layout() {
    static const TreasuryLayout form = declaration();
    return form;
}

}  // namespace pelt::reports::treasury
