/*
 * Calculates, declares and prints the strrax report. strraxSum loads a record with its previous
 * quarter and payment total, strraxTotals works on it in memory, and the result is saved in one
 * transaction. The totals run in a fixed order: carry-over, the plus or minus of section IV,
 * sections II and III.A, section IV, then section III, which reads the results before it. The
 * is_plus flag and the plus_added text together record what plus did; minus and the import use
 * them to undo it. The part declarations and the calculations name the same fields, built from a
 * prefix and a rate suffix.
 */
#include "reports/payroll/funds/strrax_report.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/record_set/quarter.h"
#include "platform/db/transaction.h"
#include "reports/payroll/funds/record_cells.h"

namespace pelt::reports::payroll::funds {
namespace {

// Suffixes of the charged-pay fields, not percentages: 5 is 0,5%, 7 is 0,7%, 2 is 1,5%, 3 is 2,0%
// and 4 is 1,4%, as kChargedRows captions them. The 1,9% row is not in this list.
const char* const kFotRates[] = {"5", "7", "2", "3", "4"};
// The same suffix can mean another rate here: 25 is 0,25%, 2 is 1% and 5 is 0,5%.
const char* const kVnRates[] = {"25", "2", "5"};

std::string f(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

// The start of the quarter from the previous report's year to date: section II, III.A, rows 14 and 15.
void carry(RecordCells& c, const db::Record& p, db::Record& record) {
    for (const char* x : kFotRates) {
        // The quarter-start field of suffix 2 is spelled stof2, so the common naming rule cannot
        // build it. The same exception returns wherever the start column is read.
        c.set(std::string_view(x) == "2" ? "stof2" : f("sfot", x), p[f("fot", x)].decimal());
        c.set(f("rsfot", x), p[f("rfot", x)].decimal());
    }
    for (const char* x : kVnRates) {
        c.set(f("svn", x), p[f("vn", x)].decimal());
        c.set(f("rsvn", x), p[f("rvn", x)].decimal());
    }
    // sfot, rsfot, svn and rsvn are summed again from their rates in sectionsTwoAndThreeA; a14_1
    // and s keep the carried amounts and are added into rows 14 and 15.
    for (auto [to, from] : {std::pair{"sfot", "fot"},
                            {"rsfot", "rfot"},
                            {"svn", "vn"},
                            {"rsvn", "rvn"},
                            {"a14_1", "a14"},
                            {"s", "a15"}})
        c.set(to, p[from].decimal());
    record["codnalog"] = p["codnalog"];
}

// The section IV fields that the plus button adds from the previous report.
const std::vector<std::string>& sectionFour() {
    // This list sets the reach of plus, of its record and of taking back. A field missing here is
    // neither added nor restored.
    static const std::vector<std::string> kFields = [] {
        std::vector<std::string> fields;
        for (int i = 31; i <= 38; ++i) fields.push_back("iv_" + std::to_string(i));
        for (int i = 41; i <= 48; ++i) fields.push_back("iv_" + std::to_string(i));
        for (const char* name : {"iv_399", "iv_499", "iv_410", "iv_411", "iv_412", "iv_413", "iv_414"})
            fields.emplace_back(name);
        for (int i = 51; i <= 55; ++i) fields.push_back("iv_" + std::to_string(i));
        for (int i = 61; i <= 66; ++i) fields.push_back("iv_" + std::to_string(i));
        for (int i = 71; i <= 79; ++i) fields.push_back("iv_" + std::to_string(i));
        return fields;
    }();
    return kFields;
}

// Plus adds the previous report's values, then folds three rows into their neighbours.
void addSectionFour(RecordCells& c, const db::Record* previous) {
    // Without a previous report nothing is added, but the folding below still runs.
    if (previous)
        for (const std::string& field : sectionFour()) c.set(field, c[field] + (*previous)[field].decimal());
    // The source rows keep their values, so running this twice would add them twice; strraxTotals
    // guards against that with is_plus.
    for (auto [to, from] : {std::pair{"iv_35", "iv_36"}, {"iv_47", "iv_49"}, {"iv_37", "iv_39"}})
        c.set(to, c[to] + c[from]);
}

// What plus added is kept with the report as "field=amount;" pairs, so that minus and an import take back
// exactly that, whatever the previous report holds by then.
constexpr const char* kPlusAdded = "plus_added";

// Comparing the record before and after also catches the folding. With iv_35 at 2 and iv_36 at 1,
// and a previous report holding 4 and 3, plus gives 6 and 4, folding makes iv_35 10, and the text
// records 8 for iv_35 and 3 for iv_36. Fields that did not change are left out.
std::string addedText(const db::Record& before, const db::Record& after) {
    std::string text;
    for (const std::string& field : sectionFour()) {
        const db::Decimal added = after[field].decimal() - before[field].decimal();
        if (!added.isZero()) text += field + "=" + added.toString() + ";";
    }
    return text;
}

// Subtracts each recorded amount from the present value, so changes made to the cell after plus
// are kept.
void takeBackAdded(RecordCells& c, std::string_view text) {
    while (!text.empty()) {
        // A last pair without its semicolon is still read, because the end falls back to the
        // length of the text.
        const std::size_t end = std::min(text.find(';'), text.size());
        const std::string_view pair = text.substr(0, end);
        // The limit matters for that last pair: removing more characters than the view holds is
        // undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string field(pair.substr(0, equals));
        // Pairs without "=", with a name outside section IV or with an amount that does not parse
        // are passed over, so the text can change no other cell.
        if (std::ranges::find(sectionFour(), field) == sectionFour().end()) continue;
        if (const auto added = db::Decimal::parse(pair.substr(equals + 1))) c.set(field, c[field] - *added);
    }
}

void takeBack(db::Record& record) {
    RecordCells c(record);
    takeBackAdded(c, record[kPlusAdded].text());
    // The flag and the text are cleared together: a second minus then has nothing to subtract, and
    // plus can be used again.
    record["is_plus"] = false;
    record[kPlusAdded] = std::string();
}

// The array length in the parameter selects the overload: five suffixes for charged pay, three for
// withheld.
db::Decimal sumOf(const RecordCells& c, std::string_view stem, const char* const (&rates)[5]) {
    db::Decimal total;
    for (const char* x : rates) total += c[f(stem, x)];
    return total;
}

db::Decimal sumOf(const RecordCells& c, std::string_view stem, const char* const (&rates)[3]) {
    db::Decimal total;
    for (const char* x : rates) total += c[f(stem, x)];
    return total;
}

// Works from the months up: the quarter per rate, then the year to date as quarter start plus
// quarter, then the totals over the rates. With sfot5 at 1000 and months of 100, 200 and 300,
// kvafot5 is 600 and fot5 is 1600, which the next report carries as its sfot5.
void sectionsTwoAndThreeA(RecordCells& c) {
    // The monthly totals come first because kvavn is summed from them.
    for (const char* m : {"n1", "n2", "n3"}) {
        c.set(f(m, "fot"), sumOf(c, f(m, "fot"), kFotRates));
        c.set(f(m, "vn"), sumOf(c, f(m, "vn"), kVnRates));
    }
    for (const char* x : kFotRates)
        c.set(f("kvafot", x), c.sum({f("n1fot", x), f("n2fot", x), f("n3fot", x)}));
    for (const char* x : kVnRates) c.set(f("kvavn", x), c.sum({f("n1vn", x), f("n2vn", x), f("n3vn", x)}));
    c.set("kvavn", c.sum({"n1vn", "n2vn", "n3vn"}));
    c.set("kvafot", sumOf(c, "kvafot", kFotRates));
    // Listed by name because stof2 does not follow the stem, so sumOf would miss it.
    c.set("sfot", c.sum({"sfot5", "sfot7", "stof2", "sfot3", "sfot4"}));
    c.set("svn", sumOf(c, "svn", kVnRates));
    for (const char* x : kFotRates)
        c.set(f("fot", x),
              c[std::string_view(x) == "2" ? std::string("stof2") : f("sfot", x)] + c[f("kvafot", x)]);
    c.set("fot", c["sfot"] + c["kvafot"]);
    for (const char* x : kVnRates) c.set(f("vn", x), c[f("svn", x)] + c[f("kvavn", x)]);
    c.set("vn", c["svn"] + c["kvavn"]);
    // The per-rate fields must be ready before the totals over the rates below read them.
    for (const char* x : kFotRates) {
        c.set(f("rkvafot", x), c.sum({f("r1fot", x), f("r2fot", x), f("r3fot", x)}));
        c.set(f("rfot", x), c[f("rsfot", x)] + c[f("rkvafot", x)]);
    }
    for (const char* x : kVnRates) {
        c.set(f("rkvavn", x), c.sum({f("r1vn", x), f("r2vn", x), f("r3vn", x)}));
        c.set(f("rvn", x), c[f("rsvn", x)] + c[f("rkvavn", x)]);
    }
    // rsfot9 is added separately, since suffix 9 is not among kFotRates.
    c.set("rsfot", sumOf(c, "rsfot", kFotRates) + c["rsfot9"]);
    for (const char* stem : {"rkvafot", "r1fot", "r2fot", "r3fot", "rfot"})
        c.set(stem, sumOf(c, stem, kFotRates));
    for (const char* stem : {"rsvn", "rkvavn", "r1vn", "r2vn", "r3vn", "rvn"})
        c.set(stem, sumOf(c, stem, kVnRates));
}

void sectionFourTotals(RecordCells& c) {
    c.set("iv_65", c.sum({"iv_61", "iv_62", "iv_63", "iv_64", "iv_66"}));
    c.set("iv_77", c.sum({"iv_71", "iv_73", "iv_74", "iv_75", "iv_76", "iv_79", "iv_78"}));
    // Has to precede iv_414, which includes it, as does iv_412. With iv_410 at 100, iv_411 at 50,
    // iv_413 at 20 and iv_499 at 1000, iv_412 is 150 and iv_414 is 1170.
    c.set("iv_499", c.sum("iv_4", 1, 8));
    c.set("iv_412", c.sum({"iv_410", "iv_411"}));
    c.set("iv_414", c.sum({"iv_412", "iv_413", "iv_499"}));
}

// Needs rfot and rvn from sectionsTwoAndThreeA. Within the section each line uses earlier ones: a2
// goes into a11, a14_2 into a14, and a14 and a15 into a16.
void sectionThree(RecordCells& c, const db::Decimal& payments) {
    c.set("a2", c.sum({"rfot", "rvn"}));
    c.set("a11", c.sum({"a1", "a2", "a3", "a3_1", "a4", "a5", "a6", "a7", "a8", "a9"}) - c["a10"]);
    c.set("a14_2", c.sum({"a14_3", "a14_4", "a14_5"}));
    c.set("a14", c.sum({"a14_1", "a14_2"}));
    // The payments are those of the present quarter; s brings the earlier ones of the year.
    c.set("a15", c["s"] + payments);
    c.set("a16", c.sum({"a13", "a14", "a15"}));
    // Rows 17 and 12 take the same difference with opposite signs: a11 at 900 and a16 at 700 pass
    // 200 for a17 and -200 for a12.
    c.set("a17", positive(c["a11"] - c["a16"]));
    c.set("a12", positive(c["a16"] - c["a11"]));
}

using framework::record_set::Box;
using framework::record_set::PartDecl;

// The section II or III.A field of a row stem in a column.
std::string gridField(const char* prefix, const char* stem) {
    return std::string_view(prefix) == "s" && std::string_view(stem) == "fot2" ? "stof2" : f(prefix, stem);
}

struct GridRow {
    const char* caption;
    const char* stem;
};
constexpr GridRow kChargedRows[] = {{"0,5%", "fot5"}, {"0,7%", "fot7"}, {"1,5%", "fot2"}, {"2,0%", "fot3"},
                                    {"1,4%", "fot4"}, {"1,9%", "fot9"}, {"ВСЬОГО", "fot"}};
// The 0,25% row must stay first: the two-rate layout skips it by starting from index 1.
constexpr GridRow kWithheldRows[] = {{"0,25%", "vn25"}, {"1%", "vn2"}, {"0,5%", "vn5"}, {"ВСЬОГО", "vn"}};
// The order fixes both the column numbers and the numbers in the Vqtextbox names. The empty prefix
// is the year to date, so its field is the bare stem.
constexpr std::pair<const char*, const char*> kColumns[] = {{"На початок звіт.кварталу", "s"},
                                                            {"За звітний квартал", "kva"},
                                                            {"1-й місяць", "n1"},
                                                            {"2-й місяць", "n2"},
                                                            {"3-й місяць", "n3"},
                                                            {"Всього з початку року", ""}};
constexpr const char* kWithheld = "З/ПЛАТА, З ЯКОЇ УТРИМУЮТЬСЯ СТРАХОВІ ВНЕСКИ";
constexpr const char* kWide = "99999999.99";

// A column's prefix in section II or III.A.
std::string prefixOf(const std::string& prefix, bool threeA) {
    if (!threeA) return prefix;
    return prefix.empty() ? "r" : (prefix[0] == 'n' ? "r" + prefix.substr(1) : "r" + prefix);
}

// The six cells of a row; `name` names a box (empty: after its field).
template <class Name>
void gridRow(std::vector<Box>& b, const std::string& section, const std::string& block, const GridRow& row,
             bool threeA, Name name, const std::string& mask) {
    int column = 0;
    for (const auto& [caption, prefix] : kColumns) {
        // The field is built from the prefix after the section's change, so both sections share
        // the same row stems.
        const std::string field = gridField(prefixOf(prefix, threeA).c_str(), row.stem);
        b.push_back({.section = section,
                     .row = "",
                     .caption = row.caption,
                     .field = field,
                     .name = name(column),
                     .block = block,
                     .mask = mask,
                     .maxLength = field == "sfot5" ? 10 : 0,
                     .column = column + 1});
        ++column;
    }
}

PartDecl partOne() {
    std::vector<Box> b = {
        {"", "", "І. СЕРЕДНЬООБЛІКОВА ЧИСЕЛЬНІСТЬ ПРАЦЮЮЧИХ В ЕКВІВАЛЕНТІ ПОВНОЇ ЗАЙНЯТОСТІ (*)", "chis"},
        {"", "", "в т.ч. жінок", "chisw"},
        {"", "", "Реєстраційний код страхувальника", "codnalog"}};
    const std::string two =
        "II. НАРАХОВАНА СУМА ФОНДУ ОПЛАТИ ПРАЦІ (ДОХОДУ),  З ЯКОЇ СПРАВЛЯЮТЬСЯ СТРАХОВІ ВНЕСКИ";
    const std::string threeA =
        "ІІІ.А РОЗРАХУНКИ ВНЕСКІВ НА ЗАГАЛЬНООБОВ'ЯЗКОВЕ ДЕРЖАВНЕ СОЦІАЛЬНЕ СТРАХУВАННЯ (НАРАХОВАНО І "
        "УТРИМАНО ВНЕСКІВ)";
    const auto byField = [](int) { return std::string(); };
    // The same rows are laid out twice, first with the pay fields of section II, then with the
    // contribution fields of III.A.
    for (const auto& [section, second] : {std::pair{two, false}, {threeA, true}}) {
        for (const GridRow& row : kChargedRows) gridRow(b, section, "", row, second, byField, "");
        // The three-rate layout in boxes named after their fields; section III.A's rate cells are narrower.
        for (const GridRow& row : kWithheldRows)
            gridRow(b, kWithheld, kThreeRates, row, second, byField,
                    second && std::string_view(row.stem) != "vn" ? "999999.99" : kWide);
        // The two-rate layout: Vqtextbox1 to 18 in section II, 19 to 36 in III.A, numbered down each column.
        for (int rate = 0; rate < 3; ++rate)
            gridRow(
                b, kWithheld, kTwoRates, kWithheldRows[rate + 1], second,
                [first = second ? 18 : 0, rate](int column) {
                    // Six columns of three rates make 18 boxes a section, so III.A starts after
                    // 18. Its third column (2 here) and second rate (1 here) give 18 + 6 + 1 + 1,
                    // Vqtextbox26.
                    return "Vqtextbox" + std::to_string(first + column * 3 + rate + 1);
                },
                kWide);
    }
    PartDecl part{"Первая часть отчета", std::move(b)};
    // The captions are added in the order that gridRow numbers the columns.
    for (const auto& column : kColumns) part.columns.emplace_back(column.first);
    return part;
}

PartDecl partTwo() {
    const std::string s3 =
        "ІІІ. РОЗРАХУННКИ ПО КОШТАХ ЗАГАЛЬНООБОВ'ЯЗКОВОГО ДЕРЖАВНОГО СОЦІАЛЬНОГО СТРАХУВАННЯ";
    std::vector<Box> b = {
        {s3, "1", "Заборгованність за страхувальником на початок року", "a1"},
        {s3, "1,1", "Заборгованність по актах примйому-передачі", "a1_1"},
        {s3, "2", "Нараховано і утримано внесків з початку року", "a2"},
        {s3, "3.1", "Донараховано самостійно внесків, пені: внесків", "a3"},
        {s3, "3.2", "пені", "a3_1"},
        {s3, "4", "Нараховано за актами ревізій: внесків", "a4"},
        {s3, "5", "пені", "a5"},
        {s3, "6", "Отримано часткову вартість путівок", "a6"},
        {s3, "7", "Не прийнято до зарахування витрат", "a7"},
        {s3, "8", "Стягнено штрафів", "a8"},
        {s3, "9", "Отримано від Фонду на розрахунковий рахунок", "a9"},
        {s3, "10", "Списано згідно законодавства \"-\"", "a10"},
        {s3, "11", "ВСЬОГО (р.1...+р.9-р.10)", "a11"},
        {s3, "12", "Заборгованість за Фондом на кінець звітного періоду (р.16-р.11)", "a12"},
        {s3, "13", "Заборгованість за Фондом на поч.року", "a13"},
        {s3, "13.1", "Заборгованість по актах прийому-передачі", "a13_1"},
        {s3, "14", "На початок кварталу ", "a14_1"},
        {s3, "14", "За звітний квартал", "a14_2"},
        {s3, "14", "1-й місяць", "a14_3"},
        {s3, "14", "2-й місяць", "a14_4"},
        {s3, "14", "3-й місяць", "a14_5"},
        {s3, "14", "Всього зараховано", "a14"},
        {s3, "15", "Перераховано з початку року", "a15"},
        {s3, "16", "ВСЬОГО (р.13+...+р.15)", "a16"},
        {s3, "17", "Зборгованість за страхувальником на кінецьзвітного періоду (р.11-р.16)", "a17"}};
    const std::string p9 = "\"Отримано від Фонду з початку року\" (ІІІ. р.9)";
    const char* const kNine[] = {
        "На початок кварталу", "За звітний квартал (рр.3-5)", "На розрахунковий рахунок страхувальника",
        ("Застрохованими особами на особами на особові рахунки, відпвідно до част. 4 ст. 50 "
         "Закону України № 2240-ІІІ"),
        "Витрати за банківські послуги відповідно до частини 4 ст. 50  Закону України № 2240-ІІІ"};
    // Fields iiip9_1 to iiip9_5 count from 1 while the captions are indexed from 0.
    for (int i = 1; i <= 5; ++i)
        b.push_back({p9, std::to_string(i), kNine[i - 1], "iiip9_" + std::to_string(i)});
    // The carried start amount for row 15; sectionThree adds the payments to it.
    b.push_back({"ПЕРЕРАХУВАННЯ З ПОЧАТКУ РОКУ (ІІІ.Р.15)", "", "На початок кварталу", "s"});
    const std::string s2a =
        "ІІ.А ЗАБОРГОВАНІСТЬ З ВИПЛАТИ З/ПЛАТИ З УРАХУВАННЯМ ЗАБОРГОВАНОСТІ ЗА МИНУЛІ РОКИ";
    b.push_back({s2a, "", "На початок року", "saldob"});
    b.push_back({s2a, "", "На кінець звітного періоду", "saldoe"});
    return {"Вторая часть отчета", std::move(b)};
}

PartDecl partThree() {
    const std::string s4 = "IV. ВИТРАТИ ЗА РАХУНОК СТРАХОВИХ ВНЕСКІВ";
    // One printed row with a varying number of cells, each a column caption and its field; some
    // rows have five cells, others one.
    struct Row {
        const char* number;
        const char* caption;
        std::vector<std::pair<const char*, const char*>> cells;
    };
    const Row rows[] = {
        {"1",
         "По тимчасовій непрацездатності (за винятком допомоги по догляду за хворою дитиною або хворим "
         "членом сім'ї",
         {{"Днів", "iv_31"},
          {"Сума", "iv_41"},
          {"Чорнобиль, днів", "iv_51"},
          {"Чорнобиль, сума", "iv_61"},
          {"Заборгованість", "iv_71"}}},
        {"2",
         "По тимчасовій непрацездатності по догляду за хворою дитиною або хворим членом сім'ї",
         {{"Днів", "iv_32"},
          {"Сума", "iv_42"},
          {"Чорнобиль, днів", "iv_53"},
          {"Чорнобиль, сума", "iv_63"},
          {"Заборгованість", "iv_73"}}},
        {"3",
         "По вагітності і пологах",
         {{"Днів", "iv_33"},
          {"Сума", "iv_43"},
          {"Чорнобиль, днів", "iv_54"},
          {"Чорнобиль, сума", "iv_64"},
          {"Заборгованість", "iv_74"}}},
        {"4", "На поховання (кількість виплат, сума)", {{"Кількість", "iv_38"}, {"Сума", "iv_48"}}},
        {"5",
         "ВСЬОГО сума допомоги (р.1 + р.2 + р.3 + р.4)",
         {{"Сума", "iv_499"}, {"Чорнобиль, сума", "iv_65"}, {"Заборгованість", "iv_77"}}},
        {"10",
         "Часткове фінансування санаторіїв-профілакторіїв (за рахунок страхових внесків)",
         {{"Сума", "iv_410"}}},
        {"11",
         "Часткове фінансування оздоровлення дітей у дитячих оздоровчих закладах (кількість путівок, сума)",
         {{"Кількість", "iv_399"}, {"Сума", "iv_411"}}},
        {"12", "ВСЬОГО(р.8+р.9)", {{"Сума", "iv_412"}}},
        {"13", "Інші витрати (якщо є - додати пояснювальну записку)", {{"Сума", "iv_413"}}},
        {"14", "Розом витрат(р.9 + р.12 + р.13)(ІІІ.р.14)", {{"Сума", "iv_414"}}}};
    std::vector<Box> b;
    // Each cell becomes a box of its own, captioned with the row's text, a colon and the column's
    // name.
    for (const Row& r : rows)
        for (const auto& [column, field] : r.cells)
            b.push_back({s4, r.number, std::string(r.caption) + ": " + column, field});
    for (int i = 1; i <= 5; ++i)
        b.push_back({"V. РОЗШИФРОВКА ЗАБОРГОВАНОСТІ ЗА СТРАХУВАЛЬНИКОМ (ІІІ.Р.17)", std::to_string(i), "",
                     "v" + std::to_string(i)});
    // The printed numbers part from the field numbers after the second row: vi3 is row 3.1 and vi5
    // is row 3.3.
    const char* const kSix[] = {"1", "2", "3.1", "3.2", "3.3"};
    for (int i = 1; i <= 5; ++i)
        b.push_back({"VI. РОЗШИФРОВКА ЗАБОРГОВАНОСТІ ЗА ФОНДОМ (III.р.12)", kSix[i - 1], "",
                     "vi" + std::to_string(i)});
    return {"Третья часть отчета", std::move(b)};
}

// Section II's rows that the second rounding button rounds: all but "2,0%" and "0,25%".
std::vector<std::string> sectionTwoRounded() {
    std::vector<std::string> fields;
    // The stems go through gridField for all six columns, so the list holds stof2 and not sfot2. A
    // new row in the grids is not rounded until its stem is added here.
    for (const char* stem : {"fot5", "fot7", "fot2", "fot4", "fot9", "fot", "vn2", "vn5", "vn"})
        for (const auto& column : kColumns) fields.push_back(gridField(column.second, stem));
    return fields;
}

}  // namespace

const framework::record_set::RecordSetDecl& strraxDecl() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const framework::record_set::RecordSetDecl decl{.table = "strrax",
                                                           .parts = {partOne(), partTwo(), partThree()},
                                                           .layouts = {"strrax", "strrax1"},
                                                           .roundSome = sectionTwoRounded()};
    return decl;
}

// Changes the given record in memory and saves nothing; the caller stores it. An op other than Add
// or TakeBack leaves the plus state alone and only recalculates.
void strraxTotals(db::Record& record, const db::Record* previous, const db::Decimal& payments,
                  SectionFour op) {
    RecordCells c(record);
    // Comes before the calculations, which build the year to date on the carried amounts. Without
    // a previous report the quarter-start cells keep what the record holds.
    if (previous) carry(c, *previous, record);
    // The flag makes both operations single: Add on a record already added to, or TakeBack on one
    // without it, does nothing to section IV.
    const bool added = record["is_plus"].logical();
    if (op == SectionFour::Add && !added) {
        // The copy is needed because the cells write straight into the record, and addedText
        // compares the two states.
        const db::Record before = record;
        addSectionFour(c, previous);
        // Taken before sectionFourTotals runs, so the text holds what plus changed and not the
        // effect of recalculating.
        record[kPlusAdded] = addedText(before, record);
        record["is_plus"] = true;
    } else if (op == SectionFour::TakeBack && added) {
        takeBack(record);
    }
    // Section III comes last because its row 2 reads the totals of III.A.
    sectionsTwoAndThreeA(c);
    sectionFourTotals(c);
    sectionThree(c, payments);
}

void strraxSum(framework::record_set::RecordSet& strrax, std::int64_t recno, const db::Table& ppk15,
               SectionFour op) {
    db::Record record = strrax.record(recno);
    const auto previous = strrax.previousQuarter(record);
    // Sums the record's ppk15 rows, both imported and typed by hand.
    const db::Decimal payments =
        ppk15.sum("nd_summe", {.where = "pkey_strrax = :key",
                               .params = {{"key", std::string(record["pkey"].text()), "pkey_strrax"}}});
    strraxTotals(record, previous ? &*previous : nullptr, payments, op);
    // Opened after the calculation, so the transaction covers just the update.
    db::Transaction transaction(strrax.table().container());
    strrax.table().update(record);
    transaction.commit();
}

db::FieldValues sectionFourTakenBack(const db::Record& record) {
    // No pairs when plus is not in force, so the import then writes its own cells alone.
    if (!record["is_plus"].logical()) return {};
    // Works on a copy: the caller's record stays as it was and the change goes back as pairs.
    db::Record taken = record;
    takeBack(taken);
    db::FieldValues cells;
    for (const std::string& field : sectionFour()) cells.emplace_back(field, taken[field]);
    // The flag and the text go with the amounts; if they stayed in the record, a later minus would
    // subtract the same amounts again.
    cells.emplace_back("is_plus", false);
    cells.emplace_back(kPlusAdded, std::string());
    return cells;
}

// The two layouts show the same fields in different boxes, so no more than one is chosen for utog
// 1 or 0. Another value gets the defaults of WithheldLayouts.
WithheldLayouts withheldLayouts(const db::Decimal& utog) {
    if (utog == db::Decimal(1)) return {.threeRates = true, .twoRates = false};
    if (utog == db::Decimal()) return {.threeRates = false, .twoRates = true};
    return {};
}

db::Decimal utogOf(const db::Table& settings, std::string_view org) {
    db::Decimal value;
    for (const db::Record& r : settings.fetch()) {
        // The loop does not stop at a match, so the last UTOG row of the organisation decides;
        // without one the result is zero.
        if (r["p_child"].text() != org || r["c_name"].text() != "UTOG") continue;
        std::string_view text = r["c_val"].text();
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
        std::size_t end = 0;
        // Takes the number at the front of the text and ignores what follows: " 1 abc" gives 1. A
        // point counts only after a digit, so ".5" yields no number and becomes zero.
        while (end < text.size() &&
               (std::isdigit(static_cast<unsigned char>(text[end])) || (text[end] == '.' && end > 0)))
            ++end;
        while (end > 0 && text[end - 1] == '.') --end;
        value = db::Decimal::parse(text.substr(0, end)).value_or(db::Decimal());
    }
    return value;
}

std::vector<print::PrintTable> strraxPrintTables(const db::Table& strrax, const db::Record& record,
                                                 db::Table& ppk15, const db::Decimal& utog) {
    const std::string key(record["pkey"].text());
    const db::Query rows{.where = "pkey_strrax = :key", .params = {{"key", key, "pkey_strrax"}}};
    // The print table gets one row for each payment, so a report without payments needs an empty
    // one to print at all. This row is stored in ppk15, and since typed is not set, the next
    // import removes it.
    if (ppk15.count(rows) == 0) ppk15.insert(db::FieldValues{{"pkey_strrax", key}});
    const print::PrintTable head = framework::record_set::printCopy(strrax, record);
    print::PrintTable copy{"tmp1", head.fields, {}};
    // The three added columns must stay in the order in which the loop below appends their values.
    copy.fields.push_back({"nd", lotrix::MemoryType::Text});
    copy.fields.push_back({"nd_summe", lotrix::MemoryType::Number});
    copy.fields.push_back({"UTOG", lotrix::MemoryType::Number});
    for (const db::Record& payment : ppk15.fetch(rows)) {
        // Every payment row repeats the record's cells, taken from the first row of the copy,
        // which therefore must not be empty.
        std::vector<lotrix::MemoryValue> row = head.rows.front();
        row.emplace_back(std::string(payment["nd"].text()));
        row.emplace_back(payment["nd_summe"].decimal());
        row.emplace_back(utog);
        copy.rows.push_back(std::move(row));
    }
    // The second table holds the record's cells without the payments, under the name rec.
    print::PrintTable once = head;
    once.name = "rec";
    return {std::move(copy), std::move(once)};
}

}  // namespace pelt::reports::payroll::funds
