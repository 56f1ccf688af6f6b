/*
 * Holds the columns, headings and total rules of two statements as constant data. form3() spells
 * its rules out, while form4() generates them with addColumnSums and rowsFrom and leaves its last
 * column to rowTotal. A term is a column letter followed by a row code, so a70 is f1 of row 70 and
 * b70 is f2 of the same row. Each declaration is a function static built on the first call, so its
 * reference stays valid and its address identifies the form.
 */
#include "reports/self_supporting/fixed_rules.h"

namespace pelt::reports::self_supporting {
namespace {

// The sum, in each of the first `columns` columns, of `sources` into `row`.
void addColumnSums(std::vector<FixedRule>& rules, std::int64_t row, const std::vector<std::int64_t>& sources,
                   int columns) {
    // Column index 0 pairs the letter a with the field f1. For row 50 with sources 10 to 40 the
    // first rule is f1 = a10+a20+a30+a40 and, with eight columns, the last is f8 =
    // h10+h20+h30+h40.
    for (int c = 0; c < columns; ++c) {
        const std::string letter = columnLetter(static_cast<std::size_t>(c));
        std::string terms;
        for (const std::int64_t source : sources)
            terms += (terms.empty() ? "" : "+") + letter + std::to_string(source);
        // The field name must be one that amountColumns gives for the form, since rules are looked
        // up by those names and one under another name would not be found.
        rules.push_back({row, "f" + std::to_string(c + 1), terms});
    }
}

// Row codes go in tens and both ends are included: 10 to 40 gives 10, 20, 30, 40. A last code off
// the step, such as 45, still ends at 40, and a first code above the last gives an empty list.
std::vector<std::int64_t> rowsFrom(std::int64_t first, std::int64_t last) {
    std::vector<std::int64_t> rows;
    for (std::int64_t row = first; row <= last; row += 10) rows.push_back(row);
    return rows;
}

// The runs of dashes are separators that printCaption cuts at, and the closing number becomes the
// printed column number. The f1 heading thus prints as "За звітний період, Надходження" with the
// number 3.
std::vector<ColumnHeading> form3Headings() {
    const std::string now = "За звітний період -------------------- ";
    const std::string before = "За попередній період -------------------- ";
    return {{"cname", "Показники ------------------------------------------------ 1"},
            {"nstr", "Код рядка ----------------- 2"},
            {"f1", now + "Надходження -------------------------- 3"},
            {"f2", now + "Видаток -------------------------- 4"},
            {"f3", before + "Надходження -------------------------------- 5"},
            {"f4", before + "Видаток ------------------------- 6"}};
}

std::vector<ColumnHeading> form4Headings() {
    return {{"cname", "Стаття ------------------------------------------------------------ 1"},
            {"nstr", "Код рядка ------------------------ 2"},
            {"f1", "Статутний капітал ------------------------------------- 3"},
            {"f2", "Пайовий капітал ----------------------------- 4"},
            {"f3", "Додатковий вкладений капітал ------------------------------ 5"},
            {"f4", "Інший додатковий капітал ------------------------------- 6"},
            {"f5", "Резервний капітал ------------------------------ 7"},
            {"f6", "Нерозподілений прибуток ------------------------------- 8"},
            {"f7", "Неоплачений капітал ------------------------------ 9"},
            {"f8", "Вилучений капітал ------------------------------ 10"},
            {"f9", "Разом -------------------------- 11"}};
}

}  // namespace

// a: inflow (f1), b: outflow (f2) of the reporting period. A total's inflow is its rows' inflows less
// their outflows, its outflow the outflows less the inflows.
const FixedRuleForm& form3() {
    // Each rule reads only rows with a smaller code than its own, so totals can build on earlier
    // totals: 400 adds 170, 300 and 390. With 500 of inflows and 700 of outflows among its rows,
    // row 70 gets 500-700 = -200 in f1 and 200 in f2. Row 420 swaps the sides of row 40, taking
    // the outflow as its f1.
    static const FixedRuleForm form{.formName = "f3",
                                    .table = "f3",
                                    .book = "f3_spr",
                                    .caption = "ЗВІТ ПРО РУХ ГРОШОВИХ КОШТІВ - ФОРМА №3",
                                    .amountCount = 4,
                                    .headings = form3Headings(),
                                    .rules = {
                                        {70, "f1", "a10+a20+a30+a40+a50+a60-b30-b40-b50"},
                                        {70, "f2", "b30+b40+b50-a10-a20-a30-a40-a50-a60"},
                                        {120, "f1", "a70+a80+a90+a100+a110-b80-b90-b100-b110"},
                                        {120, "f2", "b70+b80+b90+b100+b110-a80-a90-a100-a110"},
                                        {150, "f1", "a120-b120-b130-b140"},
                                        {150, "f2", "b120+b130+b140-a120"},
                                        {170, "f1", "a150+a160"},
                                        {170, "f2", "b150+b160"},
                                        {280, "f1", "a180+a190+a200+a210+a220+a230-b240-b250-b260-b270"},
                                        {280, "f2", "b240+b250+b260+b270-a180-a190-a200-a210-a220-a230"},
                                        {300, "f1", "a280+a290"},
                                        {300, "f2", "b280+b290"},
                                        {370, "f1", "a310+a320+a330-b340-b350-b360"},
                                        {370, "f2", "b340+b350+b360-a310-a320-a330"},
                                        {390, "f1", "a370+a380"},
                                        {390, "f2", "b370+b380"},
                                        {400, "f1", "a170+a300+a390"},
                                        {400, "f2", "b170+b300+b390"},
                                        {420, "f1", "b40"},
                                        {420, "f2", "a40"},
                                        {430, "f1", "a400-b400+a410+a420-b420"},
                                    }};
    return form;
}

// Rows 50, 290 and 300 sum their rows column by column; the total column adds the eight before it.
const FixedRuleForm& form4() {
    // The lambda lets the rules be appended before the object becomes const. The three calls add
    // 24 rules, eight for each total row.
    static const FixedRuleForm form = [] {
        FixedRuleForm f{.formName = "f4",
                        .table = "f4",
                        .book = "f4_spr",
                        .caption = "ЗВІТ ПРО ВЛАСНИЙ КАПІТАЛ - ФОРМА №4",
                        .amountCount = 9,
                        .headings = form4Headings(),
                        .rules = {},
                        .rowTotal = {.first = 10, .last = 300, .cell = "f9"}};
        addColumnSums(f.rules, 50, rowsFrom(10, 40), 8);
        addColumnSums(f.rules, 290, rowsFrom(60, 260), 8);
        // Rows 270 and 280 lie outside the range summed into 290, so adding them here counts them
        // once.
        addColumnSums(f.rules, 300, {50, 270, 280, 290}, 8);
        return f;
    }();
    return form;
}

}  // namespace pelt::reports::self_supporting
