/*
 * Describes form 4-3.1, whose rows keep amounts in hryvnias beside amounts in a foreign currency.
 * declaration() builds the layout that form431Layout() shares, and the layout carries totals for
 * the report's rows. Closing balances are computed row by row first and then rolled up, with the
 * two sets of cells kept apart, because amounts in different currencies cannot be added together.
 * The split rests on kCurrencyCells, which has to name each foreign currency cell that the layout
 * sums.
 */
#include <algorithm>

#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "reports/treasury/cell_rules.h"
#include "reports/treasury/currency_totals.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "reports/treasury/treasury_totals.h"

namespace pelt::reports::treasury {

using Fields = std::vector<std::string>;
using framework::report::amountOf;
using framework::report::isCrossCell;
using framework::report::ReportCondition;
using framework::report::ReportIdentity;

namespace {

// One closing balance: target = opening + received - spent - transferred.
struct Balance {
    // Holds field names, not amounts. The initialisers below go by position, so swapping two names
    // changes a sign in the formula without any error from the compiler.
    const char *target, *opening, *received, *spent, *transferred;
};

// The closing balances in hryvnias and in the currency of every row where none of the cells is crossed.
void closingBalances(db::Table& t, const ReportCondition& shown) {
    // The hryvnia balance goes to ostkr, while the currency balance goes to ostk_c; the field ostk
    // is not computed here.
    constexpr Balance kBalances[] = {{"ostkr", "ostn", "finans", "rasx", "pzal"},
                                     {"ostk_c", "ostn_c", "finans_c", "rasx_c", "pzal_c"}};
    for (const db::Record& r : t.fetch(shown.toQuery(t.decl()))) {
        db::FieldValues balances;
        for (const Balance& b : kBalances) {
            bool crossed = false;
            // The target is tested along with the four sources, so a crossed balance cell keeps
            // its mark. Each balance is judged alone: a cross in rasx_c stops ostk_c, while ostkr
            // of the same row is still computed.
            for (const char* f : {b.target, b.opening, b.received, b.spent, b.transferred})
                crossed = crossed || isCrossCell(r[f]);
            // With opening 100, received 50, spent 30 and transferred 20 the balance is 100 + 50 -
            // 30 - 20 = 100. A result of 0 or below is stored too.
            if (!crossed)
                balances.emplace_back(b.target, amountOf(r[b.opening]) + amountOf(r[b.received]) -
                                                    amountOf(r[b.spent]) - amountOf(r[b.transferred]));
        }
        // A row with crosses in both sets has nothing to store and is not updated.
        if (!balances.empty()) t.update(r.recno(), balances);
    }
}

// The cells kept in the row's foreign currency.
const Fields kCurrencyCells = {"ostn_c", "pzal_c", "finans_c", "rasx_c", "fakt_c", "ostk_c"};

// Type 3 sums the reports of every class but 0 and 3, of both recipients flags; any other report takes
// its closing balances and then rolls up by KEKV, the hryvnia cells whatever the row's code and the
// currency cells within one code.
void totals(TreasuryForm& f, db::Table& t, const ReportCondition& shown) {
    const ReportIdentity& id = f.identity();
    const Fields& columns = f.layout().sumFields;
    // The summed report skips the balances and both roll-ups; its rows keep what sumTypes wrote.
    if (id.naditp == 3) {
        f.sumTypes(t, shown, columns);
        return;
    }
    // Balances come before the roll-ups because ostkr and ostk_c are themselves among the cells
    // rolled up. In the reverse order the upper rows would add up the old balances.
    closingBalances(t, shown);
    // Works on a copy, since the layout is const and shared. Of the 15 summed fields the six
    // currency cells drop out and nine stay, among them rate_odd, which is kept in hryvnias.
    Fields hryvnia = columns;
    std::erase_if(hryvnia, [](const std::string& c) {
        return std::ranges::find(kCurrencyCells, c) != kCurrencyCells.end();
    });
    rollUpCopy(t, shown, hryvnia, id.nkpk, f.env().planRepl);
    currencyRollUp(t, shown, id, kCurrencyCells, f.env().planRepl);
}

// The statements' captions of the cells kept in both currencies and of the rate difference.
std::map<std::string, std::string> currencyCaptions() {
    return {{"ostn_c", "Залишок на початок року, ін. вал."},
            {"pzal_c", "Перераховано залишок, ін. вал."},
            {"finans_c", "Надійшло коштів, ін. вал."},
            {"rate_odd", "Курсова різниця"},
            {"rasx_c", "Касові видатки, ін. вал."},
            {"fakt_c", "Фактичні видатки, ін. вал."},
            {"ostk_c", "Залишок на кінець звітного періоду, ін. вал."}};
}

TreasuryLayout declaration() {
    const Fields all = {"zat",    "ostn_c", "ostn",   "pzal_c", "pzal",   "finans_c", "finans", "rate_odd",
                        "rasx_c", "rasx",   "fakt_c", "fakt",   "ostk_c", "ostk",     "ostkr"};
    // Returns a fresh list each time and leaves all unchanged. A name that is not in the list
    // removes nothing and raises no error, so a misspelt field would go unnoticed.
    auto without = [&](std::string_view field) {
        Fields fields = all;
        std::erase(fields, std::string(field));
        return fields;
    };
    const std::string dashes(20, '-');
    auto caption = [&](std::string_view title, int n) {
        return std::string(title) + " " + dashes + " " + std::to_string(n);
    };
    // Headings for columns that come in two currencies: the flag chooses the unit placed between
    // the two rulings. The title "Перераховано залишок" with true and 8 gives the foreign currency
    // column, and with false and 9 the hryvnia one.
    auto paired = [&](std::string_view title, bool currency, int n) {
        return std::string(title) + " " + dashes + " " + (currency ? "ін. вал." : "грн.") + " " + dashes +
               " " + std::to_string(n);
    };
    TreasuryLayout form{{
        .formName = "4_3_kd_1",
        .table = std::string(kForm431),
        .c_str_name = "rad43kd1",
        .columns =
            withLead(caption("Показники", 1), caption("КЕКВ та/або КККБ", 2), caption("Код рядка", 3),
                     {{"nkodval", caption("Цифровий код валюти", 4), 0, 0},
                      {"zat", caption("Затверджено кошторисом на рік", 5), 0, 0},
                      {"ostn_c", paired("Залишок коштів на початок року", true, 6), 0, 0},
                      {"ostn", paired("Залишок коштів на початок року", false, 7), 0, 0},
                      {"pzal_c", paired("Перераховано залишок", true, 8), 0, 0},
                      {"pzal", paired("Перераховано залишок", false, 9), 0, 0},
                      {"finans_c", paired("Надійшло коштів за звітний період", true, 10), 0, 0},
                      {"finans", paired("Надійшло коштів за звітний період", false, 11), 0, 0},
                      {"rate_odd", paired("Курсова різниця", false, 12), 0, 0},
                      {"rasx_c", paired("Касові видатки", true, 13), 0, 0},
                      {"rasx", paired("Касові видатки", false, 14), 0, 0},
                      {"fakt_c", paired("Фактичні  видатки", true, 15), 0, 0},
                      {"fakt", paired("Фактичні  видатки", false, 16), 0, 0},
                      {"ostk_c", paired("Залишок коштів на кінець звітного періоду", true, 17), 0, 0},
                      {"ostkr", paired("Залишок коштів на кінець звітного періоду", false, 18), 0, 0}}),
        .amountFields = framework::report::amountFields(form431()),
        .sumFields = all,
        .allKpkFields = all,
        .mergeFields = all,
        .roundFields = without("ostk"),
        .div1000Fields = all,
        .nullFields = without("ostkr"),
        .estimateColumns = {"zat", "", "", "ostn"},
        .crossMarks = true,
        .carryUp = framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild,
                                              .key = {"nstr"},
                                              .leftOutFrom = kCodeTotalRows,
                                              .codeApart = "nkodval"},
    }};
    form.tableDecl = form431();
    form.windowName = "frm43kd1";
    form.caption = "Форма №4-3.1";
    form.totals = totals;
    // The currency code column nkodval is named for every row, whereas amounts depend on list A.
    // No rule for showing a code as X is given, unlike in the other forms here.
    form.cellRule =
        treasuryCellRule({.rowCodeOpen = [](std::int64_t) { return false; },
                          .amountOpen = [](std::int64_t code, std::int64_t) { return openInListA(code); },
                          .everyRowColumns = {"nkodval"}});
    // The currency code is printed ahead of the 15 amounts, which makes 16 fields. It is kept out
    // of all because that list also drives summing, rounding and division by 1000, which would
    // spoil a code.
    Fields printed = {"nkodval"};
    printed.insert(printed.end(), all.begin(), all.end());
    form.prints = {.fields = printed,
                   .replacementByRow = true,
                   .keyFields = {"d_m", "m_k", "oderg", "p_adi_tp"},
                   .layout = "_4_3kd_1_n2010",
                   .groupedLayout = "_4_3kd_1_n2010",
                   .consolidatedFields = all,
                   .consolidatedLayout = "a4_3kd_1",
                   .consolidatedCaptions = currencyCaptions(),
                   .consolidatedYearly = true};
    form.vorlenExpenses = false;
    // The import settings name the hryvnia columns finans and rasx; the currency cells do not
    // appear in them.
    form.kazna = imports::KaznaCells{
        .financing = "finans", .cash = "rasx", .financingOnCode0 = true, .periodRange = true};
    return form;
}

}  // namespace

// One layout serves all callers; it is built on the first call and the reference stays valid until
// the program ends.
const TreasuryLayout& form431Layout() {
    static const TreasuryLayout form = declaration();
    return form;
}

}  // namespace pelt::reports::treasury
