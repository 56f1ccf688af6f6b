/*
 * Declares the straxx report's windows, carried cells and print layout, and computes its totals.
 * partOne and partTwo map table positions to field names by index arithmetic, and carried and
 * straxxTotals use the same numbering, so a change to one scheme touches all of them. On a new
 * quarter the year-to-date sums become opening values; straxxTotals then adds the quarter's months
 * to them and works on to the balances. Its returned text is empty unless the breakdown of row 21
 * disagrees with that row.
 */
#include "reports/payroll/funds/straxx_report.h"

#include <array>
#include <vector>

#include "framework/record_set/box_table.h"

#include "reports/payroll/funds/record_cells.h"

namespace pelt::reports::payroll::funds {
namespace {

using framework::record_set::Box;
using framework::record_set::Carry;
using framework::record_set::PartDecl;

std::string n(const char* stem, int i) { return stem + std::to_string(i); }
// The digit stands for the quarter and the length for the line: repeat('2', 3) is f222, quarter 2
// on the third line of section 3.
std::string repeat(char digit, int times) {
    return "f" + std::string(static_cast<std::size_t>(times), digit);
}

// The cells of quarter k (1 to 3) that a later quarter carries.
void quarterCells(std::vector<Carry>& cells, int k) {
    // For k = 2 the cells are rsum4 to rsum6, rsum16 to rsum18, ssum4 to ssum6, rtd4 to rtd6,
    // tsum3, tsum4, tsum16, f2, f22 and f222. Each keeps its name in the new record.
    auto same = [&cells](const std::string& f) { cells.push_back({f, f}); };
    for (int m = 3 * k - 2; m <= 3 * k; ++m) {
        same(n("rsum", m));
        same(n("rsum", m + 12));
        same(n("ssum", m));
        same(n("rtd", m));
    }
    same(n("tsum", 2 * k - 1));
    same(n("tsum", 2 * k));
    same(n("tsum", 14 + k));
    // A single character is enough, as carried passes k from 1 up to the quarter before the
    // current one.
    const char digit = static_cast<char>('0' + k);
    for (int times = 1; times <= 3; ++times) same(repeat(digit, times));
}

std::vector<Carry> carried(int quarter) {
    // tsum11 to tsum14 each add an opening sum and three months, so carrying them into srn, ssn,
    // srp and ssp rolls the year to date forward. The months rn, sn, rp and sp are not in the
    // list, as they belong to a single quarter.
    std::vector<Carry> cells = {
        {"srn", "tsum11"}, {"ssn", "tsum12"}, {"srp", "tsum13"}, {"ssp", "tsum14"}, {"codnalog", "codnalog"}};
    for (int k = 1; k < quarter; ++k) quarterCells(cells, k);
    return cells;
}

const char* const kQuarters[] = {"І квартал", "ІI квартал", "ІII квартал", "ІV квартал"};

PartDecl partOne() {
    using framework::record_set::addBoxTable;
    const std::string s1 = "1. Загальна сума виплат, на які нараховуються страхові внески (грн.)";
    std::vector<Box> b = {{"", "", "№ реєстрації", "codnalog"},
                          {"", "", "Загальна сума фактичних видатків, кр. 661", "kr661"}};
    // Rows: the three months and the total of each quarter, then of the year; columns: the two rates and
    // the insured persons.
    std::vector<std::string> rows;
    // Gives twenty rows in groups of four, three months and a total. The field function below
    // depends on this grouping when it divides the row index by 4.
    for (const std::string quarter :
         {kQuarters[0], kQuarters[1], kQuarters[2], kQuarters[3], "Всього з початку року"}) {
        for (int m = 1; m <= 3; ++m) rows.push_back(quarter + ", " + std::to_string(m) + "-й місяць");
        rows.push_back(quarter + ", Разом");
    }
    addBoxTable(b, {s1,
                    "",
                    rows,
                    {"1,6%", "2,2%", "для застрахованих осіб"},
                    [](std::size_t r, std::size_t c) -> std::string {
                        // Row 6 is quarter 2, month 3: rsum6, rsum18 and ssum6. Row 7 is that
                        // quarter's total: tsum3, tsum16 and tsum4. Rows 16 to 19 are the year, so
                        // row 16 gives vrsum1, vrsum4 and vssum1. The second rate lies 12 months
                        // further on in rsum but 3 further on in vrsum.
                        const int q = static_cast<int>(r / 4) + 1, m = static_cast<int>(r % 4) + 1;
                        if (q == 5) {
                            if (m == 4) return std::array{"tsum9", "tsum19", "tsum10"}[c];
                            return c == 2 ? n("vssum", m) : n("vrsum", m + 3 * static_cast<int>(c));
                        }
                        if (m == 4) return n("tsum", std::array{2 * q - 1, 14 + q, 2 * q}[c]);
                        const int month = 3 * (q - 1) + m;
                        return c == 2 ? n("ssum", month) : n("rsum", month + 12 * static_cast<int>(c));
                    }});
    addBoxTable(b, {"для застрахованих осіб",
                    "",
                    {kQuarters[0], kQuarters[1], kQuarters[2], kQuarters[3], "Усього з початку року"},
                    {"рядок 1", "рядок 2", "рядок 3", "рядок 4"},
                    [](std::size_t r, std::size_t c) {
                        // Row 1, column 2 is rtd6 and column 3 is srtd2. In the year row the first
                        // three columns are ssrtd1 to ssrtd3 and the last is srtd5.
                        const int q = static_cast<int>(r) + 1, line = static_cast<int>(c) + 1;
                        if (q == 5) return line == 4 ? std::string("srtd5") : n("ssrtd", line);
                        return line == 4 ? n("srtd", q) : n("rtd", 3 * (q - 1) + line);
                    }});
    const std::string s2 = "2. Розрахунок страхових внесків до Фонду (грн):";
    // The employers' and the insured persons' share at the start, by month (with the month's name), the
    // row without a caption and the total.
    const auto breakdown = [&](const char* row, std::array<const char*, 2> start, const char* employers,
                               const char* insured, const char* month, std::array<const char*, 2> rest,
                               std::array<const char*, 2> total) {
        addBoxTable(b, {s2,
                        row,
                        {"На початок періоду", "За звітний період, місяць 1", "За звітний період, місяць 2",
                         "За звітний період, місяць 3", "", "Разом"},
                        {"Роботодавці", "Застраховані особи", "місяць"},
                        [=](std::size_t r, std::size_t c) -> std::string {
                            if (r == 0) return c < 2 ? start[c] : "";
                            if (r == 4) return c < 2 ? rest[c] : "";
                            if (r == 5) return c < 2 ? total[c] : "";
                            return n(std::array{employers, insured, month}[c], static_cast<int>(r));
                        }});
    };
    b.push_back(
        {s2, "1", "Заборгованість на початок року за  платниками, у т.ч. із страхових внесків", "rad1"});
    b.push_back({s2, "2", "Нараховано:", "rad2"});
    breakdown("2", {"srn", "ssn"}, "rn", "sn", "mon", {"krn", "ksn"}, {"tsum11", "tsum12"});
    b.push_back(
        {s2, "13", "Заборгованість на початок року за  платниками, у т.ч. із страхових внесків", "rad9"});
    b.push_back({s2, "14", "Перераховано:", "rad10"});
    breakdown("14", {"srp", "ssp"}, "rp", "sp", "mon_", {"krp", "ksp"}, {"tsum13", "tsum14"});
    return {"Первая часть отчета", std::move(b)};
}

// The rad numbers do not follow the printed rows: row 11 is rad7, row 12 is rad8 and row 21 is
// rad13. Use the field names, not the captions' row numbers, when comparing with straxxTotals.
PartDecl partTwo() {
    const std::string s2 = "2. Розрахунок страхових внесків до Фонду (грн):";
    std::vector<Box> b = {
        {s2, "3", "Донараховано страхових внесків, у тому числі: самостійно платником", "rad3"},
        {s2, "4",
         "Нараховано за актами за звітний період та пеня, самостійно нарахована платником, усього (сума "
         "рядків 5-8)",
         "rad4"},
        {s2, "5", "донараховані суми страхових внесків", "rad4_1"},
        {s2, "6", "-штрафу", "rad4_2"},
        {s2, "7", "-пені", "rad4_3"},
        {s2, "8", "пеня, самостійно нарахована платником", "rad8_1"},
        {s2, "9", "Списано заборгованості", "rad5"},
        {s2, "10", "Списано пені", "rad6"},
        {s2, "11", "УСЬОГО до сплати ", "rad7"},
        {s2, "12", "Залишок заборгованості на кінець звітного періоду за Фондом", "rad8"},
        {s2, "15",
         "Перераховано за актами за звітний  період та пеня, самостійно нарахована платником, усього (сума "
         "рядків "
         "16-18)",
         "rad11"},
        {s2, "16", "- донараховані суми страхових внесків", "rad11_1"},
        {s2, "17", "штраф", "rad11_2"},
        {s2, "18", "пені", "rad11_3"},
        {s2, "19", "Повернуто зайво перераховані суми", "rad19"},
        {s2, "20", "Усього враховано і сплачено (рядки 13+14+15-19)", "rad20"},
        {s2, "21", "Залишок заборгованості на кінець звітного періоду за платниками", "rad13"},
        {s2, "22", "в тому числі: недоїмка за платником зі сплати страхових внесків", "rad13_1"},
        {s2, "23", "сума страхових внесків, строк сплати яких не настав", "rad13_2"},
        {s2, "24", "реструктуризована заборгованість", "rad13_3"},
        {s2, "25", "штраф", "rad14"},
        {s2, "26", "пеня", "rad15"}};
    const char* const kPeriods[] = {"за I квартал", "за I півріччя", "за 9 місяців", "за рік"};
    const std::string s3 =
        "3. Середньооблікова чисельність працівників в еквіваленті повної зайнятості (осіб)";
    const char* const kLines[] = {"Усього", "у тому числі: пенсіонерів", "інвалідів", "3.1 іноземців"};
    for (int line = 1; line <= 4; ++line)
        for (int p = 1; p <= 4; ++p)
            b.push_back({s3, "", std::string(kLines[line - 1]) + ", " + kPeriods[p - 1],
                         repeat(static_cast<char>('0' + p), line)});
    const std::string s6 = "6. Заборгованість з вилати з урахуванням заборгованості за минулі роки";
    b.push_back({s6, "", "на початок року", "f0"});
    // Here the period is told by the number of zeros, not by a digit: f00 is the first quarter and
    // f00000 the year, while f0 is the start of the year.
    const char* const kSix[] = {"f00", "f000", "f0000", "f00000"};
    for (int p = 0; p < 4; ++p) b.push_back({s6, "", kPeriods[p], kSix[p]});
    // s1 to s4 and d1 to d4 are also the cells that counts in the import fills for contract
    // workers and servicemen.
    for (auto [section, stem] :
         {std::pair{"4. Середня чисельність працівників, які у звітному періоді працювали за договорами "
                    "цивільно-правового характеру (осіб)",
                    "s"},
          {"5. Кількість осіб, яким у звітному періоді нараховано грошове зебезпечення (осіб)", "d"}})
        for (int p = 1; p <= 4; ++p) b.push_back({section, "", kPeriods[p - 1], n(stem, p)});
    return {"Вторая часть отчета", std::move(b)};
}

}  // namespace

// Totals are set from the months upwards, and later steps read the cells set before: tsum11 and
// tsum12 give rad2, rad2 goes into rad7, and rad7 with rad20 gives the closing balances. The check
// text is returned only at the end, so the cells are filled whether or not the check agrees.
std::string straxxTotals(db::Record& record) {
    RecordCells c(record);
    for (int m = 1; m <= 3; ++m) {
        // For m = 1 the low rate adds rsum1, rsum4, rsum7 and rsum10, and the high rate below adds
        // rsum13, rsum16, rsum19 and rsum22 into vrsum4.
        c.set(n("vrsum", m), c.sum({n("rsum", m), n("rsum", m + 3), n("rsum", m + 6), n("rsum", m + 9)}));
        c.set(n("vrsum", m + 3),
              c.sum({n("rsum", m + 12), n("rsum", m + 15), n("rsum", m + 18), n("rsum", m + 21)}));
        c.set(n("vssum", m), c.sum({n("ssum", m), n("ssum", m + 3), n("ssum", m + 6), n("ssum", m + 9)}));
    }
    // These add the three months alone; tsum11 to tsum14 below add the opening sum as well.
    for (auto [to, stem] : {std::pair{"krn", "rn"}, {"ksn", "sn"}, {"krp", "rp"}, {"ksp", "sp"}})
        c.set(to, c.sum(stem, 1, 3));
    for (int q = 1; q <= 4; ++q) {
        // For q = 3 tsum5 adds rsum7 to rsum9, tsum6 adds ssum7 to ssum9, and tsum17 adds rsum19
        // to rsum21. Over four quarters this fills tsum1 to tsum8 and tsum15 to tsum18, leaving 9
        // to 14 and 19 for the year totals.
        c.set(n("tsum", 2 * q - 1), c.sum("rsum", 3 * q - 2, 3 * q));
        c.set(n("tsum", 2 * q), c.sum("ssum", 3 * q - 2, 3 * q));
        c.set(n("tsum", 14 + q), c.sum("rsum", 3 * q + 10, 3 * q + 12));
    }
    c.set("tsum9", c.sum("vrsum", 1, 3));
    c.set("tsum19", c.sum("vrsum", 4, 6));
    c.set("tsum10", c.sum("vssum", 1, 3));
    // With srn at 100 and rn1 to rn3 at 10, 20 and 30, tsum11 is 160, and the next quarter's
    // record opens with srn = 160.
    c.set("tsum11", c["srn"] + c.sum("rn", 1, 3));
    c.set("tsum12", c["ssn"] + c.sum("sn", 1, 3));
    c.set("tsum13", c["srp"] + c.sum("rp", 1, 3));
    c.set("tsum14", c["ssp"] + c.sum("sp", 1, 3));
    c.set("rad2", c.sum({"tsum11", "tsum12"}));
    c.set("rad10", c.sum({"tsum13", "tsum14"}));
    c.set("rad4", c.sum({"rad4_1", "rad4_2", "rad4_3", "rad8_1"}));
    c.set("rad7", c.sum({"rad1", "rad2", "rad3", "rad4"}) - c["rad5"] - c["rad6"]);
    c.set("rad11", c.sum("rad11_", 1, 3));
    c.set("rad20", c.sum({"rad9", "rad10", "rad11"}) - c["rad19"]);
    // rad12 has no box in either part, so this copy of rad20 is the only thing here that fills it.
    c.set("rad12", c["rad20"]);
    c.set("rad8", positive(c["rad20"] - c["rad7"]));
    c.set("rad13", positive(c["rad7"] - c["rad20"] + c["rad13_1"] - c["rad15"]));
    // When the four other cells add up to zero, rad14 takes the whole of rad13 and the comparison
    // below agrees: rad13 = 120 gives rad14 = 120. Otherwise rad14 keeps the value already in the
    // record.
    if (c.sum({"rad13_1", "rad13_2", "rad13_3", "rad15"}) == db::Decimal()) c.set("rad14", c["rad13"]);
    const bool differs = c["rad13"] != c.sum({"rad13_1", "rad13_2", "rad13_3", "rad14", "rad15"});
    for (int line = 1; line <= 3; ++line)
        c.set(n("ssrtd", line),
              c.sum({n("rtd", line), n("rtd", line + 3), n("rtd", line + 6), n("rtd", line + 9)}));
    c.set("srtd5", c.sum("srtd", 1, 4));
    return differs ? kRow21Check : std::string();
}

// The declaration is made once, at the first call, and lives until the program ends. carried and
// straxxTotals go in as callbacks, so their signatures are set by the framework's declaration
// type.
const framework::record_set::RecordSetDecl& straxxDecl() {
    static const framework::record_set::RecordSetDecl decl{.table = "straxx",
                                                           .createLabel = "Квартал",
                                                           .parts = {partOne(), partTwo()},
                                                           .carried = carried,
                                                           .totals = straxxTotals,
                                                           .layouts = {"straxx"}};
    return decl;
}

}  // namespace pelt::reports::payroll::funds
