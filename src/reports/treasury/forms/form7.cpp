/*
 * Sets up Form 7, receivables and payables held in twenty cells, as one constant layout with its
 * totals, transfer file, prints, carry-over and debt import. The totals hook decides by report
 * type between a roll-up inside the report and a summary gathered from other reports. cells fixes
 * the field order, and the main field lists in declaration are that whole set or a subset of it,
 * so a new cell starts there.
 */
#include "framework/report/cells.h"
#include "reports/treasury/cell_rules.h"
#include "reports/treasury/transfer/fund_file.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "reports/treasury/treasury_totals.h"

namespace pelt::reports::treasury {

using Fields = std::vector<std::string>;
using framework::report::CompareOp;
using framework::report::ReportCondition;
using framework::report::ReportIdentity;

namespace {

// The 20 cells in the order the totals, the merge and the division walk them.
Fields cells() {
    // f2r and f9r are cells in their own right beside f2 and f9: the transfer file reads the two r
    // cells, while f2 and f9 are the ones left out of rounding.
    return {"f1",  "f2",  "f3",  "f4",  "f5",  "f6",  "f7",  "f8",  "f9",  "f10",
            "f11", "f12", "f13", "f14", "f15", "ff1", "ff2", "ff3", "f2r", "f9r"};
}

// Type 3 gathers the budget and special-account reports of the window's recipients flag (in the
// all-KPK view those of every KPK), type 4 the budget ones and type 5 the special-account ones with and
// without it; a summary type never takes rows of its own type. The other types roll up.
void totals(TreasuryForm& f, db::Table& t, const ReportCondition& shown) {
    const ReportIdentity& id = f.identity();
    const std::int64_t code = id.naditp;
    const Fields& columns = f.layout().sumFields;
    // Any code outside 3 to 5 rolls up and leaves at once, so the class arithmetic below meets
    // just the values 3, 4 and 5.
    if (code < 3 || code > 5) {
        rollUpCopy(t, shown, columns, id.nkpk, 0);
        return;
    }
    // Leaving out the report's own type keeps the stored result of an earlier run of the same
    // summary from being added into the new one.
    ReportCondition gather = f.typesPeriod().add("p_adi_tp", code, CompareOp::Ne);
    if (code == 3) gather.add("oderg", id.oderg);
    // The predicate picks reports by class: code 3 accepts classes 1 and 2, code 4 accepts 4 - 3 =
    // 1 and code 5 accepts 5 - 3 = 2.
    f.sumSummary(
        t, shown, gather, [code](int cls) { return code == 3 ? cls == 1 || cls == 2 : cls == code - 3; },
        columns);
}

// The F7 or P7 file of rows 10 to 560.
transfer::TransferLayout transferFile() {
    std::vector<std::int64_t> rows;
    // Both ends are included, which gives 56 row numbers.
    for (std::int64_t n = 10; n <= 560; n += 10) rows.push_back(n);
    // The file's field comes first in each pair and the cell second. The cells do not run in
    // numeric order: kvid is read from ff2, kzbd from f9r and knbd from ff3, so match them by name
    // and not by position.
    transfer::TransferLayout layout = transfer::transferLayout(std::string(kForm7kd), rows, "F7",
                                                               {{"dzalr", "f1"},
                                                                {"dvid", "f2r"},
                                                                {"dzalk", "f3"},
                                                                {"dspis", "f4"},
                                                                {"kzalr", "f5"},
                                                                {"kvid", "ff2"},
                                                                {"kzbd", "f9r"},
                                                                {"knbd", "ff3"},
                                                                {"kzalk", "f10"},
                                                                {"kzton", "f11"},
                                                                {"kspis", "f12"},
                                                                {"kbdd", "f13"},
                                                                {"kind", "f14"}});
    // Form 7km takes its fund rule from the same function, so a change in form7Fund affects both
    // transfer files.
    layout.fund = transfer::form7Fund();
    return layout;
}

TreasuryLayout declaration() {
    const Fields all = cells();
    Fields round = all;  // f2 and f9 keep their decimals
    // std::erase removes by value and does nothing for a name it does not find, so renaming a cell
    // without changing these lines would quietly bring its rounding back. The two calls leave 18
    // of the 20 names.
    std::erase(round, std::string("f2"));
    std::erase(round, std::string("f9"));
    // The grid has columns for ten of the twenty cells, numbered 4 to 13 in the headings. f9r, ff3
    // and f14 have no column but still go into the consolidated statements and the transfer file,
    // so absence from the grid does not mean that a cell can be dropped.
    TreasuryLayout form{{
        .formName = "7_kd",
        .table = std::string(kForm7kd),
        .c_str_name = "rad7k",
        .columns = withLead("Показники ---------------------------------------------------------- 1",
                            "КЕК ---------------------------------------------------------- 2",
                            "Код рядка ---------------------------------------------------------- 3",
                            {{"f1",
                              "Дебіторська заборгованність ------------------------- на початок року "
                              "---------------------------------------------------------- усього "
                              "-------------------------- 4",
                              0, 0},
                             {"f2r",
                              "Дебіторська заборгованість ------------------------- на звітну дату "
                              "---------------------------------------------------------- усього "
                              "---------------------------------------------------------- 5",
                              0, 0},
                             {"f3",
                              "Дебіторська заборгованість ------------------------- на звітну дату "
                              "---------------------------------------------------------- прострочена "
                              "---------------------------------------------------------- 6",
                              0, 0},
                             {"f4",
                              "Дебіторська заборгованість ------------------------- на звітну дату "
                              "---------------------------------------------------------- списана "
                              "---------------------------------------------------------- 7",
                              0, 0},
                             {"f5",
                              "Кредиторська заборгованість -------------------------- на початок року "
                              "-------------------------- усього "
                              "---------------------------------------------------------- 8",
                              0, 0},
                             {"ff2",
                              "Кредиторська заборгованість -------------------------- на звітну дату "
                              "-------------------------- усього "
                              "---------------------------------------------------------- 9",
                              0, 0},
                             {"f10",
                              "Кредиторська заборгованість -------------------------- на звітну дату "
                              "-------------------------- прострочена "
                              "---------------------------------------------------------- 10",
                              0, 0},
                             {"f11",
                              "Кредиторська заборгованість -------------------------- на звітну дату "
                              "-------------------------- термін оплати якої не настав "
                              "------------------------------------- 11",
                              0, 0},
                             {"f12",
                              "Кредиторська заборгованість -------------------------- на звітну дату "
                              "--------------------------- Списана "
                              "---------------------------------------------------------- 12",
                              0, 0},
                             {"f13",
                              "Зареєстровані фінансові зобов'язання -------------------------- на кінець "
                              "звітного періоду -------------------------- усього "
                              "---------------------------------------------------------- 13",
                              0, 0}}),
        .amountFields = framework::report::amountFields(form7kd()),
        .sumFields = all,
        .allKpkFields = all,
        .mergeFields = all,
        .roundFields = round,
        .div1000Fields = all,
        .nullFields = all,
        .crossMarks = true,
        .sendsToK = true,
        .carryUp =
            framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}},
    }};
    form.tableDecl = form7kd();
    form.windowName = "frm7kd";
    form.caption = "Форма №7";
    form.alwaysRecipients = true;
    form.totals = totals;
    // Row 10 has no KEKV and is typed in like a KEKV row.
    form.cellRule = treasuryCellRule(
        {.kekvShownAsX = [](std::int64_t kekv) { return kekv == 0; },
         .rowCodeOpen = [](std::int64_t) { return false; },
         .amountOpen = [](std::int64_t code, std::int64_t nstr) { return nstr == 10 || openInListA(code); }});
    form.prints = {.fields = all,
                   .keyFields = {"d_m", "m_k", "oderg", "p_adi_tp"},
                   .layout = "_7km_nk_2010",
                   .groupedLayout = "_7km_nk_2010",
                   // The statements show the cells of the grid and of the transfer file.
                   .consolidatedFields = {"f1", "f2r", "f3", "f4", "f5", "ff2", "f9r", "ff3", "f10", "f11",
                                          "f12", "f13", "f14"},
                   .consolidatedLayout = "a7kd",
                   .consolidatedYearly = true};
    form.transfer = transferFile();
    form.vorlenExpenses = false;
    // Each pair is an opening cell followed by the report-date cell that feeds it: f1 from f2r for
    // receivables, f5 from ff2 for payables. A carried f2r of 250 becomes an f1 of 250.
    form.carryOver = CarryOver{.cells = {{"f1", "f2r"}, {"f5", "ff2"}}};
    // Ordered differently from the carry-over pairs: both opening cells come first, f1 and f5, and
    // then both report-date cells, f2r and ff2. Form 7km lists its cells in the same order.
    form.debts = imports::DebtRules{.cells = {"f1", "f5", "f2r", "ff2"}};
    return form;
}

}  // namespace

// The object is constant and shared for the life of the program, so a variant of the form has to
// start from a copy.
const TreasuryLayout& form7Layout() {
    static const TreasuryLayout form = declaration();
    return form;
}

}  // namespace pelt::reports::treasury
