/*
 * Declares the strax report as data and computes its totals. straxDecl hands the framework one
 * declaration made of two part windows, the cells carried from the previous quarter, the totals
 * function and the print layouts. The windows, carried and straxTotals are tied together only by
 * field names such as sum4 or rad18_2, put together from a stem and a number, so a renamed cell
 * has to change in all of them. straxTotals works on a single record in dependency order, setting
 * each total after the cells it adds.
 */
#include "reports/payroll/funds/strax_report.h"

#include <string>
#include <vector>

#include "framework/record_set/box_table.h"
#include "framework/record_set/record_set.h"
#include "reports/payroll/funds/record_cells.h"

namespace pelt::reports::payroll::funds {
namespace {

using framework::record_set::Box;
using framework::record_set::Carry;
using framework::record_set::PartDecl;

std::string n(const char* stem, int i) { return stem + std::to_string(i); }

// For quarter 3 this gives sum1 to sum6, sum_all_1 and sum_all_2, then the four fixed pairs. In
// quarter 1 both loops are empty and only the fixed pairs remain.
std::vector<Carry> carried(int quarter) {
    std::vector<Carry> cells;
    for (int month = 1; month <= 3 * (quarter - 1); ++month)
        cells.push_back({n("sum", month), n("sum", month)});
    for (int q = 1; q < quarter; ++q) cells.push_back({n("sum_all_", q), n("sum_all_", q)});
    // The first name is the cell filled, the second the cell it is taken from. rad4 and rad22 are
    // sums of opening and period, so they become the next report's opening rad2 and rad20, and
    // straxTotals adds the new months on top.
    for (auto [to, from] :
         {std::pair{"rad2", "rad4"}, {"rad20", "rad22"}, {"codnalog", "codnalog"}, {"p12", "p12"}})
        cells.push_back({to, from});
    return cells;
}

std::vector<Box> sectionOne() {
    std::vector<Box> boxes;
    framework::record_set::addBoxTable(
        boxes, {"1. Загальна сума виплат, на які нараховуються страхові внески (грн.)",
                "",
                {"І квартал (за місяцями)", "IІ квартал (за місяцями)", "IIІ квартал (за місяцями)",
                 "ІV квартал (за місяцями)", "Всього з початку року"},
                {"1-й місяць", "2-й місяць", "3-й місяць", "Разом"},
                [](std::size_t r, std::size_t c) {
                    // Both indexes start at 0. Row 1, column 2 gives q = 2 and m = 3, hence sum6,
                    // and column 3 of that row is sum_all_2. The fifth row holds the year in vsum1
                    // to vsum3 and vsum_all_1.
                    const int q = static_cast<int>(r) + 1, m = static_cast<int>(c) + 1;
                    if (q == 5) return m == 4 ? std::string("vsum_all_1") : n("vsum", m);
                    return m == 4 ? n("sum_all_", q) : n("sum", 3 * (q - 1) + m);
                }});
    return boxes;
}

// The number in a rad field equals the printed row, and the months of a row take a suffix: row 18
// has rad18 and rad18_1 to rad18_3. The sums given in brackets in the captions are the ones
// straxTotals carries out, so the two must stay in step.
std::vector<Box> sectionTwo() {
    const std::string s = "2. Розрахунок страхових внесків до Фонду (грн):";
    std::vector<Box> boxes = {{s, "1", "Кошти на початок року: Сума несплачених платежів", "rad1"},
                              {s, "2", "Нараховано: На початок періоду", "rad2"},
                              {s, "3", "За звітний період (за місяцями)", "rad3"}};
    for (int m = 1; m <= 3; ++m) boxes.push_back({s, "3", std::to_string(m) + "-й місяць", n("rad3_", m)});
    const std::vector<Box> rows = {
        {s, "4", "Разом (2 + 3)", "rad4"},
        {s, "5", "Донараховано при прийнятті звітності", "rad5"},
        {s, "6", "Нараховано за актами, усього", "rad6"},
        {s, "7", "в тому числі: - не прийнято до заліку витрат", "rad7"},
        {s, "8", "- донараховані суми страхових внесків", "rad8"},
        {s, "9", "-пені", "rad9"},
        {s, "10", "-штрафу", "rad10"},
        {s, "11", "Отримано від Фонду на поточний рахунок", "rad11"},
        {s, "12", "Списано заборгованості", "rad12"},
        {s, "13", "Списано пені", "rad13"},
        {s, "14", "Всього належить до сплати (1 + 4 + 5 + 6 + 11 - 12 - 13)", "rad14"},
        {s, "15", "Залишок заборгованості на кінець звітного періоду за Фондом", "rad15"},
        {s, "16", "Кошти на початок року: Заборгованість за Фондом", "rad16"},
        {s, "17", "Зараховано витрат по соціальному страхуванню: На початок періоду", "rad17"},
        {s, "18", "За звітний період (за місяцями)", "rad18"}};
    boxes.insert(boxes.end(), rows.begin(), rows.end());
    for (int m = 1; m <= 3; ++m) boxes.push_back({s, "18", std::to_string(m) + "-й місяць", n("rad18_", m)});
    boxes.insert(boxes.end(), {{s, "19", "Разом (17 + 18)", "rad19"},
                               {s, "19a", "З них фактично виплачено", "rad19a"},
                               {s, "20", "Перераховано: На початок періоду", "rad20"},
                               {s, "21", "За звітний період (за місяцями)", "rad21"}});
    for (int m = 1; m <= 3; ++m)
        boxes.push_back({s, "21", std::to_string(m) + " - й місяць", n("rad21_", m)});
    boxes.insert(boxes.end(),
                 {{s, "22", "Разом (20 + 21)", "rad22"},
                  {s, "23", "Перераховано за актами", "rad23"},
                  {s, "24", "в тому числі: - не прийнято до заліку витрат", "rad24"},
                  {s, "25", "- донараховані суми страхових внесків", "rad25"},
                  {s, "26", "- пені", "rad26"},
                  {s, "27", "- штрафу", "rad27"},
                  {s, "28", "Всього зараховано і заплачено (16 + 19 + 22 + 23)", "rad28"},
                  {s, "29", "Сума несплачених платежів (14 - 28)", "rad29"},
                  {s, "30", "в тому числі: недоїмка зі сплати страховиї внесків", "rad30"},
                  {s, "31", "пеня, штрафи", "rad31"},
                  {s, "32", "сума страхових внесків, строк сплати яких не настав", "rad32"},
                  {s, "33", "заборгованість хі сплати страхових внесків, пов'язана...", "rad33"}});
    return boxes;
}

PartDecl partOne() {
    std::vector<Box> boxes = {
        {"", "", "№ реєстрації", "codnalog"}, {"", "", "%", "p12"}, {"", "", "строки отрим. зп", "zpsrok"}};
    for (auto part : {sectionOne(), sectionTwo()}) boxes.insert(boxes.end(), part.begin(), part.end());
    return {"Первая часть отчета", std::move(boxes)};
}

// count must not exceed 4, the length of columns. The closing box takes the field named by year,
// here the bare stem: zaborg with count 3 gives zaborg1, zaborg2, zaborg3 and zaborg.
void quarterBoxes(std::vector<Box>& boxes, const std::string& section, const char* stem, const char* year,
                  const char* const (&columns)[4], int count) {
    for (int i = 1; i <= count; ++i) boxes.push_back({section, "", columns[i - 1], n(stem, i)});
    boxes.push_back({section, "", "Всього з початку року", year});
}

PartDecl partTwo() {
    static const char* const kQuarters[] = {"І квартал", "IІ квартал", "IIІ квартал", "ІV квартал"};
    std::vector<Box> boxes;
    quarterBoxes(boxes, "3. Середньооблікова чисельність персоналу в еквіваленті повної зайнятості (осіб)",
                 "chis", "chis", kQuarters, 4);
    quarterBoxes(boxes, "4. Фонд оплати праці (грн.)", "fot", "fot", kQuarters, 4);
    quarterBoxes(boxes, "5. Сума заборгованості з виплати зарабітної плати на кінець звітного періоду (грн.)",
                 "zaborg", "zaborg", kQuarters, 3);
    const std::string row29 = "Рядок 29 за періодами";
    boxes.insert(boxes.end(), {{row29, "", "за І квартал", "vnes1", true},
                               {row29, "", "за 1 півріччя", "vnes2", true},
                               {row29, "", "за 9 місяців", "vnes3", true},
                               {row29, "", "за рік", "vnes", true}});
    const std::string s6 = "6. Витрати по коштах Фонду з початку року (грн.)";
    // Field numbers run two behind the printed rows here: row 34 is sum32 and row 37 is sum35. The
    // total breaks the pattern, since row 38 is sum38.
    boxes.insert(
        boxes.end(),
        {{s6, "34", "Допомога у зв'язку з тимчасовою непрацездатністю: кількість потерпілих", "kol32"},
         {s6, "34", "Фактична кількість днів виплат допомоги", "fakt"},
         {s6, "34", "Сума всього", "sum32"},
         {s6, "35", "Страхова виплата при тимчасовому переведенні на легшу роботу: кількість потерпілих",
          "kol33"},
         {s6, "35", "Сума всього", "sum33"},
         {s6, "36", "Витрати на поховання потерпілого", "sum34"},
         {s6, "37", "Інши витрати", "sum35"},
         {s6, "38", "Разом (34 + 35 + 36 + 37)", "sum38"}});
    for (int i = 36; i <= 43; ++i) boxes.push_back({s6, "", "", n("kol", i), true});
    // 38 is left out because sum38 already has its box as the total above; listing it would give
    // one field two boxes.
    for (int i : {36, 37, 39, 40, 41, 42, 43, 44}) boxes.push_back({s6, "", "", n("sum", i), true});
    return {"Вторая часть отчета", std::move(boxes)};
}

}  // namespace

// The order of the steps matters: rad3 goes into rad4, rad4 into rad14, and rad14 with rad28 into
// rad29 and rad15. A step moved ahead of its source would add the value left from an earlier run.
// rad6 and rad23 are read as they stand in the record.
std::string straxTotals(db::Record& record) {
    RecordCells c(record);
    c.set("rad3", c.sum("rad3_", 1, 3));
    // Adds the same month position over the four quarters: for m = 2 these are sum2, sum5, sum8
    // and sum11.
    for (int m = 1; m <= 3; ++m)
        c.set(n("vsum", m), c.sum({n("sum", m), n("sum", m + 3), n("sum", m + 6), n("sum", m + 9)}));
    for (int q = 1; q <= 4; ++q) c.set(n("sum_all_", q), c.sum("sum", 3 * q - 2, 3 * q));
    c.set("vsum_all_1", c.sum("vsum", 1, 3));
    c.set("rad18", c.sum("rad18_", 1, 3));
    c.set("rad19", c.sum({"rad17", "rad18"}));
    c.set("rad21", c.sum("rad21_", 1, 3));
    c.set("rad22", c.sum({"rad20", "rad21"}));
    c.set("rad4", c.sum({"rad2", "rad3"}));
    c.set("rad28", c.sum({"rad16", "rad19", "rad22", "rad23"}));
    c.set("rad14", c.sum({"rad1", "rad4", "rad5", "rad6", "rad11"}) - c["rad12"] - c["rad13"]);
    // rad29 and rad15 take the same two sums in opposite directions. With rad14 at 500 and rad28
    // at 650, positive gets -150 for rad29 and 150 for rad15.
    c.set("rad29", positive(c["rad14"] - c["rad28"]));
    c.set("rad32", c["rad29"]);
    // Section 4 repeats the quarter totals of section 1, so figures typed into fot1 to fot4 or fot
    // are overwritten here.
    for (int q = 1; q <= 4; ++q) c.set(n("fot", q), c[n("sum_all_", q)]);
    c.set("fot", c.sum("fot", 1, 4));
    static const char* const kRow29[] = {"vnes1", "vnes2", "vnes3", "vnes"};
    const int month = framework::record_set::recordDate(record).month;
    // Only the cell of the record's own quarter is set, and the other three keep their values.
    // Month 7 gives index 2, vnes3; month 10 gives vnes. A date outside the first month of a
    // quarter sets none of them.
    if (month == 1 || month == 4 || month == 7 || month == 10) c.set(kRow29[(month - 1) / 3], c["rad29"]);
    c.set("rad15", positive(c["rad28"] - c["rad14"]));
    c.set("sum38", c.sum("sum", 32, 35));
    return {};
}

// Built at the first call and kept until the program ends, so the returned reference stays valid.
const framework::record_set::RecordSetDecl& straxDecl() {
    static const framework::record_set::RecordSetDecl decl{.table = "strax",
                                                           .parts = {partOne(), partTwo()},
                                                           .carried = carried,
                                                           .totals = straxTotals,
                                                           .layouts = {"strax", "strax1"}};
    return decl;
}

}  // namespace pelt::reports::payroll::funds
