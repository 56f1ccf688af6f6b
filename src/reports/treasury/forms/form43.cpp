/*
 * Describes form 4-3, with a yearly approved amount and a second one, lim, for the period.
 * declaration() builds the layout once for form43Layout(), and the layout carries totals, which
 * either sums other reports by type or rolls up this one and then sets its end remainders. The
 * transfer file uses the form's columns but narrows them twice: lim goes out for a short list of
 * codes, and rows with code 0 are refused.
 */
#include <algorithm>
#include <array>

#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "reports/treasury/cell_rules.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "reports/treasury/treasury_totals.h"

namespace pelt::reports::treasury {

using Fields = std::vector<std::string>;
using framework::report::ReportCondition;
using framework::report::ReportIdentity;
using framework::report::wholeOf;

namespace {

// Types 3 and 5 sum the reports of their classes, of either recipients flag; any other report rolls
// up by KEKV and then takes its end remainder on every row.
void totals(TreasuryForm& f, db::Table& t, const ReportCondition& shown) {
    const ReportIdentity& id = f.identity();
    const Fields& columns = f.layout().sumFields;
    // Both types leave before the roll-up and the remainder step, so their rows keep what sumTypes
    // wrote.
    if (id.naditp == 3 || id.naditp == 5) {
        f.sumTypes(t, shown, columns);
        return;
    }
    // The roll-up must come first: seterest then works on the rolled-up amounts, and in the
    // reverse order the remainders would be set from amounts still to change.
    rollUpCopy(t, shown, columns, id.nkpk, f.env().planRepl);
    framework::report::seterest(t, shown, "", "", "", "", 43);
}

// The KEKV codes whose approved-for-the-period amount goes out as zatvp.
constexpr std::array<std::int64_t, 10> kLimitKekv = {0, 2110, 2120, 2220, 2230, 2270, 2281, 2282, 2700, 5000};

// SK: every KPK and KEKV of the export rows but code 0; the fields the form has no cells for stay
// blank. The subordinates' cash file sums the cash expenditure.
transfer::TransferLayout transferFile() {
    // Fields without a matching column are marked blank by name, so each field of the file still
    // has an entry. As for the balance, ostk is filled from ostkr, not from the form column that
    // is itself called ostk.
    transfer::TransferLayout layout = transfer::transferLayout(
        std::string(kForm43),
        {50,  60,  70,  90,  100, 110, 120, 130, 140, 150, 170, 180, 190, 200, 210, 220, 240,
         250, 260, 280, 290, 310, 320, 330, 340, 370, 390, 400, 420, 430, 450, 460, 470, 480,
         490, 510, 520, 530, 540, 550, 580, 590, 600, 620, 630, 640, 660, 670, 680},
        "SK",
        {{"zat", "zat"},
         {"zatvp", "lim",
          [](const db::Record& r, const ReportIdentity&) {
              // Exact codes are compared, not groups: 2110 lets lim through, while 2111 does not,
              // although it begins with the same digits. The search is linear, so the list needs
              // no sorting.
              return std::ranges::find(kLimitKekv, wholeOf(r["kekv"])) != kLimitKekv.end();
          }},
         {"ostn", "ostn"},
         {"pzal", "pzal"},
         {.field = "ozal", .source = "", .blank = true},
         {.field = "ndoch", .source = "", .blank = true},
         {"finans", "finans"},
         {"rasx", "rasx"},
         {.field = "kvpz", .source = "", .blank = true},
         {"fakt", "fakt"},
         {.field = "faktz", .source = "", .blank = true},
         {"ostk", "ostkr"}});
    // Adds a condition to the test that transferLayout already installed. The capture copies that
    // test before the assignment replaces it; calling layout.file.admit from inside the lambda
    // would call the lambda itself. Code 0 is refused first, and any other code must still pass
    // the earlier test.
    layout.file.admit = [onList = layout.file.admit](const db::Record& r) {
        return wholeOf(r["kekv"]) != 0 && onList(r);
    };
    layout.cashColumn = "rasx";
    layout.namesLeftOut = true;
    return layout;
}

TreasuryLayout declaration() {
    // Sums take in ostk and ostkr, while eight has ostkr alone. The lists further down differ in
    // the same two names: div1000Fields has both, roundFields just ostkr and nullFields just ostk.
    // A change to one list does not reach the others.
    const Fields sum = {"zat", "ostn", "pzal", "fakt", "rasx", "finans", "ostk", "ostkr", "lim"};
    const Fields eight = {"zat", "ostn", "pzal", "finans", "rasx", "fakt", "lim", "ostkr"};
    // Round brackets matter here: they give 56 hyphens, while braces would be read as a list of
    // two characters.
    const std::string hyphens(56, '-');
    auto caption = [&](std::string_view text, int n) {
        return std::string(text) + " " + hyphens + " " + std::to_string(n);
    };
    TreasuryLayout form{{
        .formName = "4_3_kd",
        .table = std::string(kForm43),
        .c_str_name = "rad43k",
        .columns =
            withLead(caption("Показники", 1), caption("КЕКВ", 2), caption("Код рядка", 3),
                     {{"zat", caption("Затверджено кошторисом на рік", 4), 0, 0},
                      {"lim", "Затверджено на відповідний період " + std::string(19, '-') + " 5", 0, 0},
                      {"ostn", caption("Залишок на початок року", 6), 0, 0},
                      {"pzal", caption("Перераховано залишок", 7), 0, 0},
                      {"finans", caption("Надійшло коштів", 8), 0, 0},
                      {"rasx", caption("Касові видатки усього", 9), 0, 0},
                      {"fakt", caption("Фактичні видатки усього", 10), 0, 0},
                      {"ostkr", "Залишок на кінець звітного періоду" + hyphens + " 11", 0, 0}}),
        .amountFields = framework::report::amountFields(form43()),
        .sumFields = sum,
        .allKpkFields = eight,
        .mergeFields = eight,
        .roundFields = {"zat", "lim", "ostn", "pzal", "finans", "rasx", "fakt", "ostkr"},
        .div1000Fields = {"zat", "lim", "ostn", "pzal", "finans", "rasx", "fakt", "ostk", "ostkr"},
        .nullFields = {"zat", "ostn", "pzal", "finans", "rasx", "fakt", "ostk", "lim"},
        .estimateColumns = {"zat", "lim", "", "ostn"},
        .crossMarks = true,
        .sendsToK = true,
        .carryUp =
            framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}},
    }};
    form.tableDecl = form43();
    form.windowName = "frm43kd";
    form.caption = "Форма №4-3";
    form.totals = totals;
    // A code of 0 is the one shown as X. Amounts open by list A alone, as the row number is
    // ignored, and no row code is open.
    form.cellRule =
        treasuryCellRule({.kekvShownAsX = [](std::int64_t kekv) { return kekv == 0; },
                          .rowCodeOpen = [](std::int64_t) { return false; },
                          .amountOpen = [](std::int64_t code, std::int64_t) { return openInListA(code); }});
    // The consolidated list leaves out ostk, which the plain print list has.
    form.prints = {.fields = {"zat", "ostn", "pzal", "finans", "rasx", "fakt", "ostk", "ostkr", "lim"},
                   .replacementLimit = "lim",
                   .keyFields = {"d_m", "m_k", "oderg", "p_adi_tp"},
                   .layout = "_4_3km_2010",
                   .groupedLayout = "_4_3km_2010",
                   .consolidatedFields = {"zat", "ostn", "pzal", "finans", "rasx", "fakt", "ostkr", "lim"},
                   .consolidatedLayout = "a4_3kd",
                   .consolidatedCaptions = {{"lim", "Затверджено на відповідний період"}},
                   .consolidatedYearly = true};
    form.transfer = transferFile();
    form.cashFile = true;
    // Here received names finans, so the imported files have a column for receipts beside those
    // for cash and actual expenditure.
    form.vorlen = {
        .files = 2, .cash = "rasx", .actual = "fakt", .received = "finans", .uncodedGiveNoCash = true};
    form.kazna = imports::KaznaCells{.financing = "finans", .cash = "rasx", .financingOnCode0 = true};
    return form;
}

}  // namespace

// Shared by every caller and built on first use; changing the layout at run time is ruled out by
// const.
const TreasuryLayout& form43Layout() {
    static const TreasuryLayout form = declaration();
    return form;
}

}  // namespace pelt::reports::treasury
