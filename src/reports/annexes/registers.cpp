/*
 * Declares the table and window of the Form 2 register, builds its print, and makes the date words
 * that the register prints share. form2RegisterPrint turns the date into words once, repeats them
 * on each line of tmp1 and hands the same words to registerDateTable for the single row of "val".
 * Fields and values are matched by position, so the order of the declared fields and the order of
 * the values pushed must change together.
 */
#include "reports/annexes/registers.h"

#include "framework/annex/date_words.h"
#include "framework/print/heading_words.h"
#include "framework/report/cells.h"
#include "platform/text/trim.h"
#include "schema/report_fields.h"

namespace pelt::reports::annexes {
namespace {

using lotrix::MemoryType;
using lotrix::MemoryValue;

// One list gives the amounts of r_form2 and of tmp1, and the order in which the values are read
// for printing. sum_plan has no column in the window or the printed band, so it reaches the print
// only as data.
const std::vector<std::string> kForm2Amounts = {"sum_zat", "sum_zatvp", "sum_plan", "sum_ostn",
                                                "sum_fin", "sum_kas",   "sum_fak",  "sum_ostk"};

// Narrows to the 32-bit integer cells of the print table; a seven-digit KPK such as 3121000 fits.
std::int32_t int32(std::int64_t v) { return static_cast<std::int32_t>(v); }

}  // namespace

// The range is half open: 3121000 and 3121999 belong to it, 3122000 does not.
bool isSubvention(std::int64_t kpk) { return kpk >= 3121000 && kpk < 3122000; }

db::TableDecl r_form2() {
    using namespace db::fields;
    using namespace schema::report_fields;
    // oderg is a one-digit number because the rule in form2Register gives 0, 1 or 2, which a
    // yes/no flag could not hold.
    Fields fields = {key(), reportDate(), rowNumber(), kpkCode(), reportType(), N("oderg", 1, 0)};
    for (const std::string& f : kForm2Amounts) fields.push_back(amount(f));
    fields.push_back(consolidated());
    return keyed("r_form2", fields, {"nstr", "p_adi_tp"});
}

std::vector<std::string> registerDateWords(text::Date date) {
    // Integer division gives the quarter: March is 5 / 3 = 1, April 6 / 3 = 2, December 14 / 3 =
    // 4. The order of the four words below is fixed, since registerDateTable picks the year and
    // the quarter by position and the print tables take all four in that order.
    const int quarter = (date.month + 2) / 3;
    return {print::rightAligned10(date.day), print::rightAligned10(date.year), print::periodPhrase(quarter),
            framework::annex::nominativeMonth(date.month)};
}

// Expects the four words in the order registerDateWords gives them. The period is added as a fifth
// value, so the row matches the five declared fields.
print::PrintTable registerDateTable(const std::vector<std::string>& words) {
    print::PrintTable val{"val",
                          {{"MyDay", MemoryType::Text},
                           {"MyYear", MemoryType::Text},
                           {"MyQuarter", MemoryType::Text},
                           {"MyMonth", MemoryType::Text},
                           {"MyPeriod", MemoryType::Text}},
                          {}};
    // "перше півріччя 2026 року", or "2026 рік" at the year's end.
    const std::string year(text::trimBlanks(words[1]));
    // The year's end is recognised by comparing phrases, because only the words, not the quarter's
    // number, are passed in.
    const std::string period =
        words[2] == print::periodPhrase(4) ? year + " рік" : words[2] + " " + year + " року";
    val.rows.push_back({words.begin(), words.end()});
    val.rows.back().emplace_back(period);
    return val;
}

// In the field pairs the register's column comes first and the source's second: sum_zatvp is read
// from sum_lim and sum_ostk from sum_ostkr.
framework::reg::RegisterDecl form2Register() {
    return {
        .formName = "r_f_2",
        .caption = "Реєстр форм звітів про надходження і використання коштів загального фонду(Додаток 29)",
        .table = "r_form2",
        .source = "form2",
        .sourceRow = 10,
        .fields = {{"sum_zat", "sum_zat"},
                   {"sum_zatvp", "sum_lim"},
                   {"sum_plan", "sum_plan"},
                   {"sum_ostn", "sum_ostn"},
                   {"sum_fin", "sum_fin"},
                   {"sum_kas", "sum_kas"},
                   {"sum_fak", "sum_fak"},
                   {"sum_ostk", "sum_ostkr"}},
        .oderg = [](const db::Record& row) -> std::int64_t {
            // The subvention test comes first, so KPK 3121500 gives 2 whatever its flag; other
            // programmes give 1 with the flag set and 0 without it.
            if (isSubvention(framework::report::wholeOf(row["kpk"]))) return 2;
            return row["oderg"].logical() ? 1 : 0;
        },
        .roundFields = {"sum_zat", "sum_plan", "sum_fin", "sum_kas", "sum_fak", "sum_ostk"},
        .columns = {{"nstr", "№ з/п"},
                    {"kpk", "КПК", false},
                    {"sum_zat", "Затверджено кошторисом на рік"},
                    {"sum_zatvp", "Затверджено на відповідний період"},
                    {"sum_ostn", "Залишок на початок року"},
                    {"sum_fin", "Надійшло коштів за звітний період"},
                    {"sum_kas", "Касові видатки"},
                    {"sum_fak", "Фактичні видатки"},
                    {"sum_ostk", "Залишок на кінець звітного періоду"},
                    {"", "Тип", false, true}}};
}

print::PrintJob form2RegisterPrint(const std::vector<framework::reg::RegisterLine>& lines, text::Date date,
                                   std::optional<int> qvartal, bool separated,
                                   print::PrintRequisites requisites) {
    const std::vector<std::string> words = registerDateWords(date);
    print::PrintTable tmp1{"tmp1",
                           {{"nstr", MemoryType::Integer},
                            {"kpk", MemoryType::Integer},
                            {"p_adi_tp", MemoryType::Integer},
                            {"oderg", MemoryType::Integer}},
                           {}};
    for (const std::string& f : kForm2Amounts) tmp1.fields.push_back({f, MemoryType::Number});
    for (const char* f : {"tp_name", "MyDay", "MyYear", "MyQuarter", "MyMonth"})
        tmp1.fields.push_back({f, MemoryType::Text});
    tmp1.fields.push_back({"tp_id", MemoryType::Integer});
    tmp1.fields.push_back({"gr", MemoryType::Integer});
    for (const framework::reg::RegisterLine& line : lines) {
        const db::Record& r = line.row;
        // A row needs 19 values to match the fields above: four whole numbers, eight amounts, the
        // type name, four date words, tp_id and gr.
        std::vector<MemoryValue> values = {
            int32(framework::report::wholeOf(r["nstr"])), int32(framework::report::wholeOf(r["kpk"])),
            int32(framework::report::wholeOf(r["p_adi_tp"])), int32(framework::report::wholeOf(r["oderg"]))};
        for (const std::string& f : kForm2Amounts) values.emplace_back(framework::report::amountOf(r[f]));
        values.emplace_back(line.typeName);
        values.insert(values.end(), words.begin(), words.end());
        // tp_id is 1 and gr is 0 on every line of this print, whereas registerLinesPrint takes
        // both from the line.
        values.insert(values.end(), {std::int32_t{1}, std::int32_t{0}});
        tmp1.rows.push_back(std::move(values));
    }
    // The band refers to the fields of tmp1 by name, so printed columns can be reordered without
    // touching the rows.
    print::TableBand band{
        "tmp1",
        {{"nstr", "№ з/п", "1", 5, "", print::Align::Center},
         {"kpk", "КПК", "2", 8, "", print::Align::Center},
         {"tp_name", "Тип", "3", 20, "", print::Align::Left},
         {"sum_zat", "Затверджено кошторисом на рік", "4", 14, "%14.2f", print::Align::Right},
         {"sum_zatvp", "Затверджено на відповідний період", "5", 14, "%14.2f", print::Align::Right},
         {"sum_ostn", "Залишок на початок року", "6", 14, "%14.2f", print::Align::Right},
         {"sum_fin", "Надійшло коштів за звітний період", "7", 14, "%14.2f", print::Align::Right},
         {"sum_kas", "Касові видатки", "8", 14, "%14.2f", print::Align::Right},
         {"sum_fak", "Фактичні видатки", "9", 14, "%14.2f", print::Align::Right},
         {"sum_ostk", "Залишок на кінець звітного періоду", "10", 14, "%14.2f", print::Align::Right}},
        ""};
    // The test is whether qvartal holds a value, not which one, so even 0 selects the quarterly
    // layout; separated counts only when it is empty.
    const std::string layout = qvartal ? "r_f_2knew_2010" : separated ? "r_f_2" : "_r_f_2";
    return {layout, {std::move(tmp1), registerDateTable(words)}, {std::move(band)}, std::move(requisites)};
}

}  // namespace pelt::reports::annexes
