/*
 * Describes the staff-pay reports as data: each form becomes one PayDeclaration holding its table,
 * grid columns, cells, row formulas, column totals, fixed rows and layouts. Small helpers generate
 * cell names and formula texts, and three builders cover the families of similar forms, so that a
 * form is mostly a caption, its groups and a row count. All declarations are built once, on the
 * first lookup, and then shared by reference through payDeclaration. Column names, totals and
 * start values are derived from the same category count, so a change to a form's groups has to
 * keep that count in step.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "reports/payroll/pay_declaration.h"

namespace pelt::reports::payroll {
namespace {

using framework::report::ReportCondition;

// Both ends are included: numbered("n", 1, 3) gives n1, n2, n3. The list is empty when `to` is
// below `from`.
std::vector<std::string> numbered(std::string_view prefix, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(fmt::format("{}{}", prefix, i));
    return names;
}

// "s1+s2+...": the rows from..to without `skipped`.
std::string rowSum(int from, int to, int skipped = 0) {
    std::string text;
    for (int i = from; i <= to; ++i) {
        // The default of 0 skips nothing, because the callers start at row 1.
        if (i == skipped) continue;
        // The sign goes before every term but the first written, so a skipped row leaves no double
        // plus: rowSum(1, 4, 3) gives "s1+s2+s4".
        if (!text.empty()) text += '+';
        text += fmt::format("s{}", i);
    }
    return text;
}

// Shared by the category annexes and the breakdowns; the names are the same on both sides of each
// pair.
const std::vector<std::pair<std::string, std::string>> kBookRow = {
    {"cname", "cname"}, {"formula", "formula"}, {"bstr", "bstr"}};

// The formula is captured by value because the returned function outlives this call. The date is
// ignored: the total row has the same caption and number 999 in every period.
std::function<std::vector<FixedRow>(const text::Date&)> totalRow(std::string formula) {
    return [formula](const text::Date&) { return std::vector<FixedRow>{{999, "Разом", formula, true}}; };
}

// Rows of staff categories, three cells each (staff list, actual headcount, spending) and the three
// totals after them: the headcount rows cross their spending cells, the payment rows their headcounts.
struct CategoryLayout {
    // Counts the categories without the total, so `groups` needs exactly one entry more than this
    // number.
    int categories;
    // Values of nstr; a row not listed here is treated as a payment row.
    std::vector<std::int64_t> headcountRows;
    std::vector<std::string> groups;  // the categories' names, then "ВСЬОГО"
    std::string spending;             // the label of a spending cell
};

// Builds the grid from `groups`, while the cell lists elsewhere come from `categories`; the two
// agree only while groups.size() is categories + 1.
std::vector<PayColumn> categoryColumns(const CategoryLayout& layout, bool withCode) {
    std::vector<PayColumn> columns;
    if (withCode) columns.push_back({"kod", "Код", false});
    columns.push_back({"nstr", "№з/п", false});
    columns.push_back({"cname", "Виплати", false});
    // Group g owns the cells g*3+1 to g*3+3, so the second group (g = 1) gets n4, n5 and n6.
    for (std::size_t g = 0; g < layout.groups.size(); ++g) {
        // The total is recognised by its position at the end, not by its name, and its headings
        // leave out the headcount words.
        const bool total = g + 1 == layout.groups.size();
        const std::string head = layout.groups[g] + " ___________________ ";
        const std::string headcount = total ? head : head + "Чисельність ______________ ";
        columns.push_back({fmt::format("n{}", g * 3 + 1), headcount + "Штат"});
        columns.push_back({fmt::format("n{}", g * 3 + 2), headcount + "Факт"});
        columns.push_back({fmt::format("n{}", g * 3 + 3), head + layout.spending});
    }
    return columns;
}

// Adds one column total for each of the three kinds of cell, so staff list, actual headcount and
// spending are never mixed in one sum.
PayArithmetic categoryArithmetic(const std::string& part, int categories) {
    const int cells = (categories + 1) * 3;
    PayArithmetic arithmetic{.part = part, .formulas = {{"formula", numbered("n", 1, cells)}}, .totals = {}};
    // With 3 categories and kind 2 the total is n11 and its addends are n2, n5 and n8: the same
    // position in every group, three cells apart.
    for (int kind = 1; kind <= 3; ++kind) {
        CategoryTotal total{.total = fmt::format("n{}", categories * 3 + kind), .addends = {}};
        for (int c = 0; c < categories; ++c) total.addends.push_back(fmt::format("n{}", c * 3 + kind));
        arithmetic.totals.push_back(std::move(total));
    }
    return arithmetic;
}

// Gives the initial cells of a new row by its number. The layout is captured by value, since the
// declaration keeps the function after the builder has returned.
std::function<db::FieldValues(std::int64_t)> categoryStart(CategoryLayout layout) {
    return [layout](std::int64_t nstr) {
        const bool headcount = std::find(layout.headcountRows.begin(), layout.headcountRows.end(), nstr) !=
                               layout.headcountRows.end();
        db::FieldValues cells;
        for (int i = 1; i <= (layout.categories + 1) * 3; ++i) {
            const bool spending = i % 3 == 0;
            // A cell is crossed with -1 when both flags agree. In a headcount row the spending
            // cells n3, n6 and so on get -1 and the rest 0; in a payment row n1 and n2 get -1 and
            // n3 gets 0.
            cells.emplace_back(fmt::format("n{}", i), db::Decimal(spending == headcount ? -1 : 0));
        }
        return cells;
    };
}

// Annex 5 has two formula fields, form1 for the persons in n1 and formula for the sums in n2, so
// one row can add up different rows in its two cells. Its type_id among the consolidated codes is
// also what consolidatedPrintJob recognises this form by.
PayDeclaration annex5() {
    PayDeclaration d{
        .formName = "d_5",
        .table = "d_5",
        .book = "d_5_spr",
        .caption =
            "Додаток 5. Звіт про фактичні видатки за КЕКВ 1112 (грошове забезпечення) та чисельність "
            "особового складу",
        .columns = {{"kod", "№з/п", false},
                    {"cname", "Найменування виплат", false},
                    {"n1", "Фактична кількість осіб рядового і начальницького складу", true, true},
                    {"n2", "Сума (грн.)"},
                    {"type_id", "Розділ"}},
        .cells = {"n1", "n2"},
        .arithmetic = {.part = "d_5", .formulas = {{"form1", {"n1"}}, {"formula", {"n2"}}}, .totals = {}},
        .bookCopies = {{"kod", "kod"},
                       {"cname", "cname"},
                       {"form1", "form1"},
                       {"form", "formula"},
                       {"bstr", "bstr"},
                       {"type_id", "type_id"}},
        .merge = MergeOrder::EveryOwnRow,
        .fixedRows = {},
        .layout = "d_5",
        .plainLayout = "_d_5",
        .svodLayout = "d_5_svod",
        .svodCodes = {"type_id", "kod"}};
    // Set as a function of the date because the caption of row 101 contains the report year.
    d.fixedRows = [](const text::Date& date) {
        // Every fixed row carries section 3, which places it after sections 1 and 2 in the
        // consolidated list and puts its n2 into that section's sum.
        const db::FieldValues section3 = {{"type_id", 3}};
        return std::vector<FixedRow>{
            {101, fmt::format("Призначено на {} рік", date.year), "", true, section3},
            {102, "Витрачено:", "", false, section3},
            {103, "        січень-березень", "", false, section3},
            {104, "        січень-червень", "", false, section3},
            {105, "        січень-вересень", "", false, section3},
            {106, "        січень-грудень", "", false, section3},
            {107, "Очікувані виплати на рік", "", true, section3},
            {108, "Планується:", "", false, section3},
            {109, "        зменшити (-)", "", false, section3},
            {110, "        витребувати (+)", "", false, section3},
        };
    };
    return d;
}

// One name serves as form, table and layout, and the book and the other layouts are derived from
// it: "d_6" gives "d_6_spr", "_d_6" and "d_6_svod".
PayDeclaration categoryAnnex(std::string name, std::string caption, CategoryLayout layout,
                             std::string totalFormula, bool withCode) {
    const int cells = (layout.categories + 1) * 3;
    // The layout is read by several initialisers and so is passed on without a move; the caption
    // and the total formula are used once and can be moved.
    PayDeclaration d{.formName = name,
                     .table = name,
                     .book = name + "_spr",
                     .caption = std::move(caption),
                     .columns = categoryColumns(layout, withCode),
                     .cells = numbered("n", 1, cells),
                     .arithmetic = categoryArithmetic(name, layout.categories),
                     .bookCopies = kBookRow,
                     .merge = MergeOrder::EveryOwnRow,
                     .fixedRows = totalRow(std::move(totalFormula)),
                     .startCells = categoryStart(layout),
                     .layout = name,
                     .plainLayout = "_" + name,
                     .svodLayout = name + "_svod"};
    // The code needs all three places together: the grid column made by categoryColumns, the copy
    // from the book, and the code field of the consolidated list.
    if (withCode) {
        d.bookCopies.emplace_back("kod", "kod");
        d.svodCodes = {"kod"};
    }
    return d;
}

// The last group is the total column. Unlike the category annexes, there is one spending cell per
// group, no headcount cells and no start values.
PayDeclaration breakdown(std::string name, std::string caption, std::vector<std::string> groups,
                         int totalRows) {
    const int cells = static_cast<int>(groups.size());
    std::vector<PayColumn> columns = {{"nstr", "№з/п", false}, {"cname", "Види виплат", false}};
    for (int i = 0; i < cells; ++i)
        columns.push_back({fmt::format("n{}", i + 1),
                           groups[static_cast<std::size_t>(i)] + " _____________________ Фактичні видатки"});
    // The last cell is the sum of those before it: with four groups n4 = n1 + n2 + n3. The name is
    // copied here, as the declaration below still needs it.
    PayArithmetic arithmetic{.part = name,
                             .formulas = {{"formula", numbered("n", 1, cells)}},
                             .totals = {{fmt::format("n{}", cells), numbered("n", 1, cells - 1)}}};
    // Row 999 adds the rows 1 to totalRows, so that parameter must follow the number of the last
    // row that belongs in the total.
    return {.formName = name,
            .table = name,
            .book = name + "_spr",
            .caption = std::move(caption),
            .columns = std::move(columns),
            .cells = numbered("n", 1, cells),
            .arithmetic = std::move(arithmetic),
            .bookCopies = kBookRow,
            .merge = MergeOrder::FirstMatch,
            .fixedRows = totalRow(rowSum(1, totalRows)),
            .layout = name,
            .plainLayout = "_" + name,
            .svodLayout = name + "_svod"};
}

// Row 999 of the breakdown to Annex 6 shows the spending of Annex 6's row 12 of the same report.
RowsStep annex6Spending(db::Table& report, const ReportCondition& condition) {
    // Annex 6 is looked up in the container of the breakdown itself, so both tables have to live
    // in the same report database.
    const db::Table annex6 = db::Table::stored(report.container(), "d_6");
    // The condition is copied before the row number is added; the caller's condition stays as it
    // was.
    const std::vector<db::Record> rows12 =
        annex6.fetch(ReportCondition(condition).add("nstr", 12).toQuery(annex6.decl()));
    // Without a row 12 these stay at zero, and row 999 then shows zeros. Several matching rows
    // would be added together.
    db::Decimal n6, n9, n12;
    for (const db::Record& row : rows12) {
        n6 += row["n6"].decimal();
        n9 += row["n9"].decimal();
        n12 += row["n12"].decimal();
    }
    // The three sums are captured by value, so Annex 6 is read once, when the step is made, and
    // not again when it is applied to rows.
    return [n6, n9, n12](std::vector<db::Record>& rows) {
        for (db::Record& row : rows) {
            if (row["nstr"].decimal() != db::Decimal(999)) continue;
            // n6, n9 and n12 are the spending cells of Annex 6's second group, third group and
            // total, which match the three columns of this breakdown. The first group, in n3, has
            // no column here.
            row["n1"] = n6;
            row["n2"] = n9;
            row["n3"] = n12;
        }
    };
}

// The breakdown of pay and allowance expenses and the headcount and pay report: formulas of sums and
// differences per column, four evaluations, the total column of the funds or of the pay components.
PayDeclaration expenseReport(std::string formName, std::string table, std::string caption, int cells,
                             std::vector<PayColumn> columns, CategoryTotal total) {
    // The form name and the table name may differ, and the book follows the table. The empty
    // fixed-row function means that these reports get no row 999, and quarterWords selects the
    // period phrase instead of the month range in the prints.
    return {.formName = std::move(formName),
            .table = table,
            .book = table + "_spr",
            .caption = std::move(caption),
            .columns = std::move(columns),
            .cells = numbered("f", 1, cells),
            .arithmetic = {.part = table,
                           .formulas = {{"formula", numbered("f", 1, cells)}},
                           .totals = {std::move(total)},
                           .grammar = FormulaGrammar::Arithmetic},
            .bookCopies = {{"cname", "cname"}, {"kekv", "kekv"}, {"formula", "formula"}},
            .merge = MergeOrder::FirstMatch,
            .fixedRows = [](const text::Date&) { return std::vector<FixedRow>{}; },
            .sumPasses = 4,
            .svodCodes = {"kekv"},
            .codeLabel = false,
            .quarterWords = true};
}

// The form is looked up as "raz1" but stored in "roz1". The total f1 stands before its parts f2
// and f3, unlike in the other forms, where it is the last cell.
PayDeclaration payrollBreakdown() {
    PayDeclaration d =
        expenseReport("raz1", "roz1", "РОЗШИФРОВКА видатків по оплаті праці та грошовому забезпеченню", 3,
                      {{"kekv", "КЕКВ", false},
                       {"cname", "Найменування видатків", false},
                       {"f1", "Фактичні видатки(грн.)"},
                       {"f2", "загальний фонд"},
                       {"f3", "спеціальний фонд"}},
                      {"f1", {"f2", "f3"}});
    // The same layout serves both settings of digit grouping.
    d.layout = d.plainLayout = "roz1";
    // A non-empty template is what makes printReport offer the document as an alternative to the
    // layout print.
    d.documentTemplate = "roz1.sab";
    d.currentNumberAfterList = 50;
    d.svodLayout = "aroz1";
    return d;
}

// The total f10 adds the pay components f4 to f9 and leaves out the headcounts f1 to f3. The
// "(6-11)" in its heading means printed column numbers: nstr and cname are columns 1 and 2, so f4
// is column 6 and f9 is column 11.
PayDeclaration headcountAndPay() {
    const std::string headcount = "Чисельність --------------------- ";
    PayDeclaration d = expenseReport("ch1", "ch1", "Чисельність і грошове утримання", 10,
                                     {{"nstr", "№", false},
                                      {"cname", "Показники", false},
                                      {"f1", headcount + "По штату"},
                                      {"f2", headcount + "Фактична середньо - спискова"},
                                      {"f3", headcount + "Списочна на кінець звітного періоду"},
                                      {"f4", "Посадовий оклад"},
                                      {"f5", "Оклад за спеціальне звання та ранг"},
                                      {"f6", "Надбавка за вислугу років"},
                                      {"f7", "Надбавка за ризик"},
                                      {"f8", "Надбавка за безперервну службу"},
                                      {"f9", "Додаткові види грошового забезпечення та зарплати"},
                                      {"f10", "Всього (6-11)", false}},
                                     {"f10", numbered("f", 4, 9)});
    d.formulaRowsFromZero = true;
    d.formulasFromBook = true;
    d.byKpk = false;
    d.layout = "a2";
    d.plainLayout = "_a2";
    d.svodLayout = "aa2";
    d.documentTemplate = "ch1.sab";
    d.currentIndexAfterList = 7;
    d.lastRowAfterSum = true;
    return d;
}

// The transparent comparison std::less<> lets payDeclaration search by string_view without
// building a string.
std::map<std::string, PayDeclaration, std::less<>> makeDeclarations() {
    std::map<std::string, PayDeclaration, std::less<>> forms;
    // The key is copied from the declaration before the declaration is moved into the map. A
    // second form with the same name would be dropped silently, since emplace keeps the first
    // entry.
    const auto add = [&](PayDeclaration d) { forms.emplace(d.formName, std::move(d)); };
    add(annex5());
    const std::string annex6 = "Додаток 6. Звіт про чисельність і фактичні видатки на заробітну плату";
    // Five categories and the total make 18 cells. Rows 1 and 15 are the headcount rows; row 15 is
    // left out of the formula of row 999, while row 1 stays in it.
    add(categoryAnnex("d_5_1", "Додаток 5.1. Звіт про чисельність і фактичні видатки на грошове забезпечення",
                      {5,
                       {1, 15},
                       {"Вищий начальн. склад", "Старший начальн. склад", "Середній начальн. склад",
                        "Молодший начальн. склад і рядові", "Курсанти, слухачи", "ВСЬОГО"},
                       "Факт. видатки"},
                      rowSum(1, 19, 15), false));
    // Three categories and the total make 12 cells. annex6Spending reads n6, n9 and n12 of this
    // form by name, so a change to its groups must be carried over there.
    add(categoryAnnex("d_6", annex6,
                      {3,
                       {1, 13},
                       {"Державні службовці", "Керівні працівники, професіонали, фахівці, службовці",
                        "Робітники", "ВСЬОГО"},
                       "Фактичні видатки"},
                      rowSum(1, 15, 13), true));
    add(breakdown(
        "dr_5_1",
        "Розшифровка (до додатка 5.1) інших додаткових виплат по видам і категоріях особового складу",
        {"Старший начальницький склад", "Середній начальницький склад", "Молодший начальницький склад",
         "ВСЬОГО"},
        8));
    PayDeclaration dr6 = breakdown(
        "dr_6", annex6, {"Керівні посади, професіонали, фахівці, службовці", "Робітники", "ВСЬОГО"}, 6);
    // The step ties this form to "d_6"; "dr_5_1" has no such link.
    dr6.lastStep = annex6Spending;
    add(std::move(dr6));
    add(payrollBreakdown());
    add(headcountAndPay());
    return forms;
}

// The map is built on the first call, and the language guarantees a single initialisation even
// with concurrent callers. It is never changed afterwards, so references into it stay valid.
const std::map<std::string, PayDeclaration, std::less<>>& declarations() {
    static const auto forms = makeDeclarations();
    return forms;
}

}  // namespace

// The returned reference points into the shared map and may be kept. An unknown name throws
// instead of giving an empty declaration.
const PayDeclaration& payDeclaration(std::string_view formName) {
    const auto it = declarations().find(formName);
    if (it == declarations().end()) throw std::out_of_range("no staff-pay form " + std::string(formName));
    return it->second;
}

// The names come in the map's key order, not in the order of registration: ch1, d_5, d_5_1, d_6,
// dr_5_1, dr_6, raz1.
std::vector<std::string> payFormNames() {
    std::vector<std::string> names;
    for (const auto& [name, decl] : declarations()) names.push_back(name);
    return names;
}

}  // namespace pelt::reports::payroll
