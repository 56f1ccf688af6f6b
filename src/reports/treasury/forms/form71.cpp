#include "framework/report/cells.h"
#include "framework/report/column_commands.h"
#include "reports/treasury/cell_rules.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "reports/treasury/treasury_totals.h"

namespace pelt::reports::treasury {

using Fields = std::vector<std::string>;
using framework::report::CompareOp;
using framework::report::ReportCondition;

namespace {

// The eight cells in the order the totals, the merge and the division walk them.
Fields cells() { return {"f1", "f2", "f2r", "f3", "f4", "f4r", "f5", "f6"}; }

// The cells of the printed form; f2 and f4 are older cells the prints, the file and rounding leave.
Fields printedCells() { return {"f1", "f2r", "f3", "f4r", "f5", "f6"}; }

// The KEKV roll-up (row 10 takes codes 2240, 2280 and 3150 that did not reach it; the 2800 row keeps
// what was typed), then a report of type 3 takes per row number the sums of the KPK's general- and
// special-fund rows of both recipients flags; in the all-KPK view those of every KPK, of the window's
// recipients flag.
void totals(TreasuryForm& f, db::Table& t, const ReportCondition& shown) {
    const framework::report::ReportIdentity& id = f.identity();
    const Fields& columns = f.layout().sumFields;
    rollUpCopy(t, shown, columns, id.nkpk, 0);
    if (id.naditp != 3) return;
    ReportCondition funds =
        f.typesPeriod().add("p_adi_tp", 1, CompareOp::Ge).add("p_adi_tp", 2, CompareOp::Le);
    if (id.nkpk == -1) funds.add("oderg", id.oderg);
    framework::report::sumByRowNumber(t, shown, t.fetch(funds.toQuery(t.decl())), columns, false);
}

// Z1 (general fund, type 1) or S1 (special fund, type 2) of the nine transfer rows.
transfer::TransferLayout transferFile() {
    transfer::TransferLayout layout = transfer::transferLayout(
        std::string(kForm7km1), {20, 30, 50, 60, 70, 100, 110, 120, 140}, "Z1",
        {{"dzalr", "f1"}, {"dvid", "f2r"}, {"kzalr", "f3"}, {"kvid", "f4r"}, {"kbdd", "f5"}, {"kind", "f6"}});
    layout.fund = transfer::FundFile{.general = {"Z1", 1}, .special = {"S1", 2}};
    return layout;
}

TreasuryLayout declaration() {
    const Fields all = cells();
    TreasuryLayout form{{
        .formName = "7_km_1",
        .table = std::string(kForm7km1),
        .c_str_name = "rad7km1",
        .columns = withLead("Показники 1", "КЕКВ 2", "Код рядка 3",
                            {{"f1", "Дебіторська заборгованність ---------- на початок року 4"},
                             {"f2r", "Дебіторська заборгованність(коп) ---------- на звітну дату 5"},
                             {"f3", "Кредиторська заборгованість ---------- на початок року 6"},
                             {"f4r", "Кредиторська заборгованість ---------- на звітну дату 7"},
                             {"f5",
                              "Зареєстровані фінансові зобов'язання на кінець звітного періоду "
                              "---------- усього 8"}}),
        .amountFields = framework::report::amountFields(form7km_1()),
        .sumFields = all,
        .allKpkFields = all,
        .mergeFields = all,
        .roundFields = printedCells(),
        .div1000Fields = all,
        .nullFields = all,
        .crossMarks = true,
        .sendsToK = true,
        .carryUp =
            framework::report::CarryUp{.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}},
    }};
    form.tableDecl = form7km_1();
    form.windowName = "frm7km_1";
    form.caption = "Форма №7км.1";
    form.totals = totals;
    // The total line (code 0, shown as "X") is never typed in.
    form.cellRule =
        treasuryCellRule({.kekvShownAsX = [](std::int64_t kekv) { return kekv == 0; },
                          .rowCodeOpen = [](std::int64_t) { return false; },
                          .amountOpen = [](std::int64_t code, std::int64_t) { return openInListA(code); }});
    form.prints = {.fields = all,
                   .keyFields = {"d_m", "m_k", "oderg", "p_adi_tp"},
                   .layout = "_7km_1_2010",
                   .groupedLayout = "_7km_1_2010",
                   .groupedKpkYearlyLayout = "7kd_1",
                   .groupedKpkLayout = "7km_1",
                   .quarterOfHeadingDate = true,
                   .consolidatedFields = printedCells(),
                   .consolidatedLayout = "a7km_1",
                   .consolidatedCaptions = {{"f1", "Дебіторська на початок року"},
                                            {"f2r", "Дебіторська на звітну дату"},
                                            {"f3", "Кредиторська на початок року"},
                                            {"f4r", "Кредиторська на звітну дату"},
                                            {"f5", "Зареєстровані зобов'язання"},
                                            {"f6", "з них кредиторська"}},
                   .consolidatedYearly = true};
    form.transfer = transferFile();
    form.vorlenExpenses = false;
    form.carryOver = CarryOver{.cells = {{"f1", "f2r"}, {"f3", "f4r"}}, .periodKinds = {3, 1, 2}};
    // The KPK's balances of the fund; no code book and no income row.
    form.debts =
        imports::DebtRules{.cells = {"f1", "f3", "f2r", "f4r"}, .codeBook = false, .incomeRow = false};
    return form;
}

}  // namespace

const TreasuryLayout& form71Layout() {
    static const TreasuryLayout form = declaration();
    return form;
}

}  // namespace pelt::reports::treasury
