/*
 * Turns the registers into two kinds of output: DBF tables for the workbook, and print jobs whose
 * in-memory tables feed the layouts. Both paths take the rows of the period sorted by date, write
 * them one by one, then add two total rows, one over all rows and one over the rows carrying the
 * correction mark. The database is only read, and stored invoice totals are used as they stand.
 * Values are matched to columns by position, so a field list and the code that fills its rows have
 * to change together.
 */
#include "reports/tax/invoice_register_prints.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "framework/tax_xml/values.h"
#include "platform/db/machine_order.h"
#include "platform/dbf/writer.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"

namespace pelt::reports::tax {
namespace {

using dbf::FieldType;
using lotrix::MemoryType;
using lotrix::MemoryValue;
using pelt::text::Date;

constexpr const char* kIssuedTotal = "Усього за звітний (податковий) період";
constexpr const char* kIssuedCorrections =
    "З них включено до уточнюючих розрахунків за звітний (податковий) період";
// The workbook's texts, with the Latin "i" the template's users know them by.
constexpr const char* kIssuedCorrectionsBook =
    "З них включено до уточнюючих розрахункiв за звiтний (податковий) перiод";
constexpr const char* kReceivedTotal = "Усього за звітний період";
constexpr const char* kReceivedCorrections = "З них включено до уточнюючих розрахунків за звітний період";
constexpr const char* kReceivedCorrectionsBook = "З них включено до уточнюючих розрахункiв за звітний період";
// The document kind whose rows without a tax number get 100000000000 in the workbook tables.
constexpr const char* kCheque = "ЧК";

// This order is both the order of the workbook's amount columns and the order in which sums()
// returns the totals.
constexpr std::array<const char*, 6> kIssuedAmounts = {"f30", "f17", "f28", "f14", "f16", "f15"};
// Positions matter here: writeReceivedBook takes f6, f9 and f10 by the indexes 0, 3 and 4, and
// writes index 4 as text.
constexpr std::array<const char*, 9> kReceivedAmounts = {"f6",  "f7",  "f8",  "f9", "f10",
                                                         "f11", "f12", "f13", "f14"};

std::string trimmed(const db::Value& v) { return std::string(pelt::text::trimBlanks(v.text())); }

std::string cut(const std::string& text, std::size_t chars) {
    return std::string(pelt::text::firstChars(text, chars));
}

// A value that cannot be parsed and an empty date are treated alike, so the helpers below have one
// case of "no date" to handle.
std::optional<Date> dateOf(const db::Value& v) {
    const auto d = pelt::text::parseStorageDate(v.date());
    if (!d || d->isEmpty()) return std::nullopt;
    return d;
}

std::string dottedDate(const db::Value& v) {
    const auto d = dateOf(v);
    return d ? pelt::text::toDayMonthYear(*d, '.') : std::string();
}

// No date becomes an empty cell instead of an invalid calendar date.
MemoryValue memoryDate(const db::Value& v) {
    const auto d = dateOf(v);
    if (!d) return std::monostate{};
    return std::chrono::year_month_day{std::chrono::year(d->year),
                                       std::chrono::month(static_cast<unsigned>(d->month)),
                                       std::chrono::day(static_cast<unsigned>(d->day))};
}

// Goes through the storage text so that the empty-date check of the overload above applies to
// period bounds too.
MemoryValue memoryDate(const Date& d) {
    return memoryDate(db::Value(db::DateText{pelt::text::toStorageText(d)}));
}

std::string upperTrimmed(const db::Value& v) { return db::keyText(v.text()); }

// Rows of the period by their date, rows of one date in stored order.
std::vector<db::Record> periodRows(const db::Table& table, const char* dateField, PrintPeriod period) {
    std::vector<db::Record> rows = rowsBetween(table, dateField, period.from, period.to);
    // The sort has to be stable: rowsBetween delivers stored order, and that order is kept within
    // one date.
    std::stable_sort(rows.begin(), rows.end(), [dateField](const db::Record& a, const db::Record& b) {
        return a[dateField].date() < b[dateField].date();
    });
    return rows;
}

// Adds up the named fields over the rows; with a markField only rows whose field holds the
// correction mark count. Two rows with f30 of 120 and 60, the second marked in f37, give 180 for a
// null markField and 60 for "f37". No matching rows give zeros.
template <std::size_t N>
std::array<db::Decimal, N> sums(const std::vector<db::Record>& rows, const std::array<const char*, N>& fields,
                                const char* markField) {
    std::array<db::Decimal, N> out{};
    for (const db::Record& r : rows) {
        if (markField && !hasCorrectionMark(r[markField].text())) continue;
        for (std::size_t i = 0; i < N; ++i) out[i] += r[fields[i]].decimal();
    }
    return out;
}

// The i-th character (from 0) of a text, or a blank.
std::string charAt(std::string_view text, std::size_t i) {
    // Walks by code points, not bytes, so a Cyrillic letter counts as one character. In "2015"
    // index 3 is "5" and index 4 is past the end, which yields the blank.
    std::size_t pos = 0;
    for (std::size_t n = 0; pos < text.size(); ++n) {
        const std::size_t start = pos;
        pelt::text::nextCodePoint(text, pos);
        if (n == i) return std::string(text.substr(start, pos - start));
    }
    return " ";
}

// Callers pass bossName or buhName first and boss or buh second, so the former stands left of the
// twenty underscores and the latter right of them.
std::string signatureLine(const std::string& post, const std::string& name) {
    return post + std::string(20, '_') + name;
}

// A table of a single row, built column by column. add() extends both vectors together, which
// keeps each value under its own field.
struct Values {
    std::vector<lotrix::MemoryField> fields;
    std::vector<MemoryValue> row;
    void add(std::string name, MemoryType type, MemoryValue value) {
        fields.push_back({std::move(name), type});
        row.push_back(std::move(value));
    }
    // Copies the contents, so one set of values can be given to several jobs, as issuedSectionJobs
    // does.
    print::PrintTable table(std::string name) const { return {std::move(name), fields, {row}}; }
};

// Year, month and quarter are taken from the start of the period alone.
void periodValues(Values& v, PrintPeriod period) {
    v.add("t_1_h4", MemoryType::Date, memoryDate(period.from));
    v.add("t_1_h5", MemoryType::Date, memoryDate(period.to));
    v.add("t_1_h7", MemoryType::Integer, static_cast<std::int32_t>(period.from.year));
    v.add("t_1_h9", MemoryType::Integer, static_cast<std::int32_t>(period.from.month));
    v.add("t_1_h8", MemoryType::Integer, static_cast<std::int32_t>(quarterOf(period.from.month)));
    // The flag depends on the distance between the two months: January to January gives 0 and
    // January to February gives 1, both false, while January to March gives 2 and sets it.
    const int span = period.to.month - period.from.month;
    v.add("lKvart", MemoryType::Logical, !(span == 0 || span == 1));
}

// One row for each undeleted head record, without regard to the period. The ticks h1 and h2 become
// "X" or a blank, and the other fields are trimmed text.
print::PrintTable headTable(const db::Table& nal1_main) {
    std::vector<lotrix::MemoryField> fields = {{"h1", MemoryType::Text}, {"h2", MemoryType::Text}};
    for (const char* f : {"h4", "h11", "h12", "h13", "h16", "h7", "h8", "h9", "h17", "h18", "h10"})
        fields.push_back({f, MemoryType::Text});
    for (int i = 1; i <= 8; ++i) fields.push_back({"d" + std::to_string(i), MemoryType::Text});
    print::PrintTable t{"lcHead", fields, {}};
    for (const db::Record& r : nal1_main.fetch()) {
        std::vector<MemoryValue> row = {std::string(r["h1"].logical() ? "X" : " "),
                                        std::string(r["h2"].logical() ? "X" : " ")};
        // The same names in the same order as in the field list above; a name added to one loop
        // only would shift the later columns.
        for (const char* f : {"h4", "h11", "h12", "h13", "h16", "h7", "h8", "h9", "h17", "h18", "h10"})
            row.emplace_back(trimmed(r[f]));
        for (const std::string& d : dateDigits(r["h20"])) row.emplace_back(d);
        t.rows.push_back(std::move(row));
    }
    return t;
}

// --- the workbook's tables ---

dbf::Value dbfAmount(const db::Decimal& d) { return d; }

// Writes one row per invoice and then the two totals. Texts are cut to the widths declared in the
// field list. Unlike the t_rep table of the printed section, this one has no f35 column.
void writeIssuedBook(const std::filesystem::path& file, const std::vector<db::Record>& rows,
                     PrintDialog dialog) {
    std::vector<dbf::Field> fields = {{"f7", FieldType::Numeric, 5},     {"f1", FieldType::Character, 10},
                                      {"f3", FieldType::Character, 12},  {"f33", FieldType::Character, 5},
                                      {"f8", FieldType::Character, 254}, {"f9", FieldType::Character, 12}};
    for (const char* f : kIssuedAmounts) fields.push_back({f, FieldType::Numeric, 15, 2});
    // Code page 1251 holds one byte per character, so the column widths can be counted in
    // characters.
    dbf::Writer w(file, fields, dbf::WriteOptions(text::CodePage::Cp1251));
    for (const db::Record& r : rows) {
        std::string taxNumber = trimmed(r["f9"]);
        // Only a blank tax number is replaced. A cheque gets 100000000000 in either dialog; any
        // other row gets "0" padded with blanks to the 12 characters of the column when printed
        // from the Issued dialog, and stays blank otherwise.
        if (taxNumber.empty()) {
            if (upperTrimmed(r["f33"]) == kCheque)
                taxNumber = "100000000000";
            else if (dialog == PrintDialog::Issued)
                taxNumber = "0" + std::string(11, ' ');
        }
        // f7 is text in the register but a number in the workbook, so only its leading number is
        // written. The values follow the order of the field list.
        std::vector<dbf::Value> values = {db::Decimal(framework::tax_xml::leadingNumber(r["f7"].text())),
                                          dottedDate(r["f1"]),
                                          cut(trimmed(r["f3"]), 12),
                                          cut(trimmed(r["f33"]), 5),
                                          cut(trimmed(r["f8"]), 254),
                                          cut(taxNumber, 12)};
        for (const char* f : kIssuedAmounts) values.push_back(dbfAmount(r[f].decimal()));
        w.append(values);
    }
    // A total row carries its label in the name column f8; the number is empty and the other text
    // columns are blank.
    auto total = [&](const char* text, const char* mark) {
        std::vector<dbf::Value> values = {std::monostate{}, std::string(),     std::string(),
                                          std::string(),    std::string(text), std::string()};
        for (const db::Decimal& s : sums(rows, kIssuedAmounts, mark)) values.push_back(dbfAmount(s));
        w.append(values);
    };
    total(kIssuedTotal, nullptr);
    // The corrections are a part of the first total, not an addition to it.
    total(kIssuedCorrectionsBook, "f37");
    w.finish();
}

// Chooses the text of column f10. With f6 = 120 and f9 = 120 the result is "X", whatever f10
// holds. With f9 = 0 an f10 of 20 gives "20.00", and a zero f10 gives an empty text in the
// Received dialog but a written zero elsewhere.
std::string exemptVat(const db::Decimal& f6, const db::Decimal& f9, const db::Decimal& f10,
                      PrintDialog dialog) {
    if (!f6.isZero() && !f9.isZero()) return "X";
    if (dialog == PrintDialog::Received && f10.isZero()) return {};
    return framework::tax_xml::twoDecimals(f10);
}

// Works like writeIssuedBook for nal1_1, except that a blank tax number is filled for cheques only
// and f10 is a text column.
void writeReceivedBook(const std::filesystem::path& file, const std::vector<db::Record>& rows,
                       PrintDialog dialog) {
    std::vector<dbf::Field> fields = {{"f1", FieldType::Numeric, 10},    {"f2", FieldType::Character, 10},
                                      {"f17", FieldType::Character, 10}, {"f3", FieldType::Character, 12},
                                      {"f16", FieldType::Character, 5},  {"f4", FieldType::Character, 254},
                                      {"f5", FieldType::Character, 12}};
    for (const char* f : {"f6", "f7", "f8", "f9"}) fields.push_back({f, FieldType::Numeric, 15, 2});
    // Declared as characters because exemptVat may put "X" or nothing in place of the amount.
    fields.push_back({"f10", FieldType::Character, 20});
    for (const char* f : {"f11", "f12", "f13", "f14"}) fields.push_back({f, FieldType::Numeric, 15, 2});
    dbf::Writer w(file, fields, dbf::WriteOptions(text::CodePage::Cp1251));
    // Writes the nine amounts in column order: indexes 0 to 3 are f6 to f9, then the ready text
    // stands in for index 4, and indexes 5 to 8 are f11 to f14.
    auto amounts = [&](std::vector<dbf::Value>& values, const std::array<db::Decimal, 9>& a,
                       std::string f10) {
        for (std::size_t i = 0; i < 4; ++i) values.push_back(dbfAmount(a[i]));
        values.emplace_back(std::move(f10));
        for (std::size_t i = 5; i < 9; ++i) values.push_back(dbfAmount(a[i]));
    };
    for (const db::Record& r : rows) {
        std::string taxNumber = trimmed(r["f5"]);
        if (taxNumber.empty() && upperTrimmed(r["f16"]) == kCheque) taxNumber = "100000000000";
        // The column has no decimals, so the row number is brought to scale 0 first.
        std::vector<dbf::Value> values = {r["f1"].decimal().rescaled(0),
                                          dottedDate(r["f2"]),
                                          dottedDate(r["f17"]),
                                          cut(trimmed(r["f3"]), 12),
                                          cut(trimmed(r["f16"]), 5),
                                          cut(trimmed(r["f4"]), 254),
                                          cut(taxNumber, 12)};
        std::array<db::Decimal, 9> a{};
        for (std::size_t i = 0; i < 9; ++i) a[i] = r[kReceivedAmounts[i]].decimal();
        amounts(values, a, exemptVat(a[0], a[3], a[4], dialog));
        w.append(values);
    }
    // Here the label sits in f4. The f10 total is always written as an amount, since the "X" of
    // exemptVat belongs to single rows.
    auto total = [&](const char* text, const char* mark) {
        std::vector<dbf::Value> values = {std::monostate{}, std::string(),     std::string(), std::string(),
                                          std::string(),    std::string(text), std::string()};
        const auto s = sums(rows, kReceivedAmounts, mark);
        amounts(values, s, framework::tax_xml::twoDecimals(s[4]));
        w.append(values);
    };
    total(kReceivedTotal, nullptr);
    total(kReceivedCorrectionsBook, "f19");
    w.finish();
}

// Spreads the head over columns of one character where the form has separate boxes, and writes one
// row per undeleted head record. The columns are declared first and filled below in the same
// order, so any change has to be made in both halves.
void writeHeadBook(const std::filesystem::path& file, const db::Table& nal1_main, const Signatories& s,
                   const OrgCard& card) {
    struct Column {
        std::string name;
        int width;
    };
    std::vector<Column> columns = {{"h1", 1},  {"h2", 1},   {"h41", 1}, {"h42", 1},
                                   {"h11", 8}, {"h12", 10}, {"h13", 9}, {"h16", 12}};
    for (int i = 1; i <= 4; ++i) columns.push_back({"h7" + std::to_string(i), 1});
    columns.push_back({"h8", 1});
    columns.push_back({"h91", 1});
    columns.push_back({"h92", 1});
    for (int i = 1; i <= 12; ++i) columns.push_back({"h17" + std::to_string(i), 1});
    columns.push_back({"h18", 30});
    // Sizes a column to its text, counted in characters. An empty name still gets width 1, and the
    // upper limit of 254 matches the cut applied when the names are written.
    auto width = [](const std::string& v) {
        std::size_t n = 0;
        for (std::size_t pos = 0; pos < v.size(); ++n) pelt::text::nextCodePoint(v, pos);
        return static_cast<int>(std::clamp<std::size_t>(n, 1, 254));
    };
    columns.push_back({"boss_name", width(s.bossName)});
    columns.push_back({"boss", width(s.boss)});
    columns.push_back({"buh_name", width(s.buhName)});
    columns.push_back({"buh", width(s.buh)});
    // The order in which the boxes of the two codes are laid out: boss1, boss6, boss2, boss7 and
    // so on. The same array names the columns and picks the characters, so the code "1234567890"
    // puts "1" in boss1 and "6" in boss6 although they are neighbours.
    constexpr std::array<int, 10> interleaved = {1, 6, 2, 7, 3, 8, 4, 9, 5, 10};
    for (const char* who : {"boss", "buh"})
        for (int i : interleaved) columns.push_back({who + std::to_string(i), 1});
    columns.push_back({"h10", 254});
    for (int i = 1; i <= 8; ++i) columns.push_back({"d" + std::to_string(i), 1});

    std::vector<dbf::Field> fields;
    for (const Column& c : columns) fields.push_back({c.name, FieldType::Character, c.width});
    dbf::Writer w(file, fields, dbf::WriteOptions(text::CodePage::Cp1251));
    for (const db::Record& r : nal1_main.fetch()) {
        std::vector<dbf::Value> v = {std::string(r["h1"].logical() ? "X" : " "),
                                     std::string(r["h2"].logical() ? "X" : " ")};
        const std::string h4 = trimmed(r["h4"]), h7 = trimmed(r["h7"]), h9 = trimmed(r["h9"]),
                          h17 = trimmed(r["h17"]);
        // h4 is split into its first two characters for h41 and h42; a shorter text leaves blanks.
        v.emplace_back(charAt(h4, 0));
        v.emplace_back(charAt(h4, 1));
        for (const char* f : {"h11", "h12", "h13", "h16"}) v.emplace_back(std::string(r[f].text()));
        for (std::size_t i = 0; i < 4; ++i) v.emplace_back(charAt(h7, i));
        v.emplace_back(cut(std::string(r["h8"].text()), 1));
        // The month is not padded: "3" fills h91 and leaves h92 blank, while "12" gives "1" and
        // "2".
        v.emplace_back(charAt(h9, 0));
        v.emplace_back(charAt(h9, 1));
        for (std::size_t i = 0; i < 12; ++i) v.emplace_back(charAt(h17, i));
        v.emplace_back(std::string(r["h18"].text()));
        // The order bossName, boss, buhName, buh is that of the column list, not that of the
        // signatures' codes below.
        for (const std::string* t : {&s.bossName, &s.boss, &s.buhName, &s.buh}) v.emplace_back(cut(*t, 254));
        // The boss's code goes before the accountant's columns buh1 to buh10, as declared above; a
        // short or blank code fills the remaining boxes with blanks.
        for (const std::string* code : {&card.bossIdkod, &card.buhIdkod})
            for (int i : interleaved) v.emplace_back(charAt(*code, static_cast<std::size_t>(i - 1)));
        v.emplace_back(std::string(r["h10"].text()));
        for (const std::string& d : dateDigits(r["h20"])) v.emplace_back(d);
        w.append(v);
    }
    w.finish();
}

}  // namespace

// Splits a date into day, month and year digits, so 5 March 2015 gives 0, 5, 0, 3, 2, 0, 1, 5. The
// result has eight elements in every case, blanks when there is no date; headTable and
// writeHeadBook rely on this to fill d1 to d8.
std::vector<std::string> dateDigits(const db::Value& date) {
    std::vector<std::string> out(8, " ");
    const auto d = dateOf(date);
    if (!d) return out;
    const std::string digits = framework::tax_xml::ddmmyyyy(*d);
    for (std::size_t i = 0; i < 8; ++i) out[i] = digits.substr(i, 1);
    return out;
}

// Writes the three tables into the folder sab under fixed names. Issued invoices are chosen by f1
// and received ones by f2, while the head is written whole, without regard to the period.
void writeRegisterWorkbookTables(const std::filesystem::path& sab, const db::Table& nal2_1,
                                 const db::Table& nal1_1, const db::Table& nal1_main, PrintPeriod period,
                                 PrintDialog dialog, const Signatories& signatories, const OrgCard& card,
                                 const std::function<void(const std::filesystem::path&)>& discard) {
    auto fresh = [&](const char* name) {
        const std::filesystem::path file = sab / name;
        std::error_code ec;
        // An old file is handed to discard before the writer opens its path; with no discard given
        // it is left in place. A failed existence check counts as no file and does not throw.
        if (discard && std::filesystem::exists(file, ec)) discard(file);
        return file;
    };
    writeIssuedBook(fresh("_t_2.dbf"), periodRows(nal2_1, "f1", period), dialog);
    writeReceivedBook(fresh("_t_1.dbf"), periodRows(nal1_1, "f2", period), dialog);
    writeHeadBook(fresh("_t1_main.dbf"), nal1_main, signatories, card);
}

namespace {

// The issued invoices as a table band: numbers, dates and the tax number print whole, names break only
// between words, a total row leaves its date empty.
print::TableBand issuedBand() {
    using print::Align;
    // Columns of this kind and the amounts pass a share of 0; only the two text columns f33 and f8
    // have one, 14 and 30.
    const auto code = [](const char* name, const char* caption, const char* number, const char* format = "") {
        return print::PrintColumn{name, caption, number, 0, format, Align::Center};
    };
    const auto text = [](const char* name, const char* caption, const char* number, int share) {
        return print::PrintColumn{name, caption, number, share, "", Align::Left};
    };
    const auto amount = [](const char* name, const char* caption, const char* number) {
        return print::PrintColumn{name, caption, number, 0, "%.2f", Align::Right};
    };
    // The source and the column names refer to the t_rep table built in issuedSectionJobs. Its
    // helper columns lRk, gr and kl are not printed by the band.
    return {.source = "t_rep",
            .columns = {code("f7", "№ з/п", "1"), code("f1", "Дата складання", "2", "%dt"),
                        code("f3", "Номер", "3"), text("f33", "Вид документа, тип причини, уточн.", "4", 14),
                        text("f8", "Найменування (П.І.Б. - для фізичної особи)", "5", 30),
                        code("f9", "Індивідуальний податковий номер", "6"),
                        amount("f30", "Загальна сума, включаючи ПДВ", "7"),
                        amount("f17", "Ставка 20% база оподаткування", "8"),
                        amount("f28", "Ставка 20% сума ПДВ", "9"),
                        amount("f14", "Ставка 0% база оподаткування", "10"),
                        amount("f16", "Звільнені від оподаткування", "11"),
                        amount("f15", "Експорт товарів та супутніх послуг", "12"),
                        amount("f35", "Постачання послуг за межами митної території України", "13")},
            .boldField = {},
            .crossMarks = true};
}

}  // namespace

// Returns two jobs in printing order, the head and then the table of invoices. The rows are read
// once, so the lines and both totals come from the same data.
std::vector<print::PrintJob> issuedSectionJobs(const db::Table& nal2_1, const db::Table& nal1_main,
                                               PrintPeriod period, const Signatories& s) {
    const std::vector<db::Record> rows = periodRows(nal2_1, "f1", period);
    std::vector<lotrix::MemoryField> fields = {{"f7", MemoryType::Text}, {"f1", MemoryType::Date},
                                               {"f3", MemoryType::Text}, {"f8", MemoryType::Text},
                                               {"f9", MemoryType::Text}, {"f33", MemoryType::Text}};
    // Differs from kIssuedAmounts by the seventh amount f35, which the band prints as its last
    // column.
    constexpr std::array<const char*, 7> amounts = {"f30", "f17", "f28", "f14", "f16", "f15", "f35"};
    for (const char* f : amounts) fields.push_back({f, MemoryType::Number});
    for (const char* f : {"lRk", "gr"}) fields.push_back({f, MemoryType::Logical});
    fields.push_back({"kl", MemoryType::Integer});
    print::PrintTable tRep{"t_rep", fields, {}};
    for (const db::Record& r : rows) {
        // The kind, f36 and f37 share one column and are joined without a separator: "ПН", "07"
        // and "У" print as "ПН07У".
        std::vector<MemoryValue> v = {
            trimmed(r["f7"]), memoryDate(r["f1"]), trimmed(r["f3"]),
            trimmed(r["f8"]), trimmed(r["f9"]),    trimmed(r["f33"]) + trimmed(r["f36"]) + trimmed(r["f37"])};
        for (const char* f : amounts) v.emplace_back(r[f].decimal());
        v.emplace_back(false);
        // gr flags the rows with a correction mark; kl is 0 for an invoice, 1 for the period total
        // and 2 for the corrections total.
        v.emplace_back(hasCorrectionMark(r["f37"].text()));
        v.emplace_back(std::int32_t{0});
        tRep.rows.push_back(std::move(v));
    }
    // The label goes into f33 here, not into f8 as in the workbook, and the date is left empty. gr
    // stays false even on the corrections total.
    auto total = [&](const char* text, const char* mark, std::int32_t kl) {
        std::vector<MemoryValue> v = {std::string(), std::monostate{}, std::string(),
                                      std::string(), std::string(),    std::string(text)};
        for (const db::Decimal& d : sums(rows, amounts, mark)) v.emplace_back(d);
        v.emplace_back(false);
        v.emplace_back(false);
        v.emplace_back(kl);
        tRep.rows.push_back(std::move(v));
    };
    total(kIssuedTotal, nullptr, 1);
    total(kIssuedCorrections, "f37", 2);

    Values vars;
    periodValues(vars, period);
    vars.add("lprint", MemoryType::Logical, true);
    vars.add("nch", MemoryType::Integer, std::int32_t{1});
    vars.add("t_2_f1", MemoryType::Text, signatureLine(s.bossName, s.boss));
    vars.add("t_2_f2", MemoryType::Text, signatureLine(s.buhName, s.buh));
    vars.add("H9", MemoryType::Text, std::string());
    vars.add("F9", MemoryType::Text, std::string());
    // Both jobs receive the same variables, but only the head job needs the head table.
    print::PrintJob head{.layout = "nal5_12", .tables = {headTable(nal1_main), vars.table("vars")}};
    print::PrintJob body{.layout = "t_2_new", .tables = {tRep, vars.table("vars")}, .bands = {issuedBand()}};
    return {head, body};
}

// Unlike the issued section this is a single job, with the rows, the head and the variables side
// by side and no table band.
print::PrintJob receivedSectionJob(const db::Table& nal1_1, const db::Table& nal1_main, PrintPeriod period,
                                   const Signatories& s, const OrgCard& card) {
    const std::vector<db::Record> rows = periodRows(nal1_1, "f2", period);
    // f3 stands before f17 here, the reverse of the workbook's order, so the two row builders
    // cannot share their values.
    std::vector<lotrix::MemoryField> fields = {{"f1", MemoryType::Number}, {"f2", MemoryType::Date},
                                               {"f3", MemoryType::Text},   {"f17", MemoryType::Date},
                                               {"f16", MemoryType::Text},  {"f4", MemoryType::Text},
                                               {"f5", MemoryType::Text}};
    for (const char* f : kReceivedAmounts) fields.push_back({f, MemoryType::Number});
    for (const char* f : {"lRK", "gr"}) fields.push_back({f, MemoryType::Logical});
    fields.push_back({"kl", MemoryType::Integer});
    print::PrintTable tRep{"t_rep", fields, {}};
    for (const db::Record& r : rows) {
        std::vector<MemoryValue> v = {r["f1"].decimal(),
                                      memoryDate(r["f2"]),
                                      trimmed(r["f3"]),
                                      memoryDate(r["f17"]),
                                      trimmed(r["f16"]) + trimmed(r["f18"]) + trimmed(r["f19"]),
                                      trimmed(r["f4"]),
                                      trimmed(r["f5"])};
        for (const char* f : kReceivedAmounts) v.emplace_back(r[f].decimal());
        v.emplace_back(false);
        v.emplace_back(hasCorrectionMark(r["f19"].text()));
        v.emplace_back(std::int32_t{0});
        tRep.rows.push_back(std::move(v));
    }
    // The label takes the f16 column. f10 is a plain number here, as the "X" of exemptVat is used
    // in the workbook only.
    auto total = [&](const char* text, const char* mark, std::int32_t kl) {
        std::vector<MemoryValue> v = {std::monostate{},  std::monostate{}, std::string(), std::monostate{},
                                      std::string(text), std::string(),    std::string()};
        for (const db::Decimal& d : sums(rows, kReceivedAmounts, mark)) v.emplace_back(d);
        v.emplace_back(false);
        v.emplace_back(false);
        v.emplace_back(kl);
        tRep.rows.push_back(std::move(v));
    };
    total(kReceivedTotal, nullptr, 1);
    total(kReceivedCorrections, "f19", 2);

    // The organisation's details come from the card and are blank where it has none.
    Values vars;
    vars.add("t_1_h1", MemoryType::Text, card.napos);
    vars.add("t_1_h2", MemoryType::Text, card.identif);
    vars.add("t_1_h3", MemoryType::Text, card.codnalog);
    vars.add("t_1_h6", MemoryType::Text, std::string());
    vars.add("t_1_f1", MemoryType::Text, signatureLine(s.bossName, s.boss));
    vars.add("t_1_f2", MemoryType::Text, signatureLine(s.buhName, s.buh));
    vars.add("_BOSS_IDKOD", MemoryType::Text, card.bossIdkod);
    vars.add("_BUH_IDKOD", MemoryType::Text, card.buhIdkod);
    periodValues(vars, period);
    return {.layout = "t_1_new", .tables = {tRep, headTable(nal1_main), vars.table("vars")}};
}

// Prints one invoice from two tables: nf with the single row of its header and totals, and NalREP
// with its lines. Nothing is summed here, so sumInvoice has to run after the last edit for the
// printed totals to agree with the lines.
print::PrintJob invoiceJob(const db::Record& invoice, const db::Table& nal2_2, const OrgCard& card) {
    Values nf;
    nf.add("nf01", MemoryType::Number, invoice["f01"].decimal());
    nf.add("nf02", MemoryType::Number, invoice["f02"].decimal());
    nf.add("nf1", MemoryType::Date, memoryDate(invoice["f1"]));
    // The document's number stays in f3 (nnumber); the form's seller tax number nf3 comes from the card.
    for (int i = 2; i <= 12; ++i) {
        const std::string f = "f" + std::to_string(i);
        nf.add("n" + f, MemoryType::Text, i == 3 ? card.identif : trimmed(invoice[f]));
    }
    nf.add("nnumber", MemoryType::Text, trimmed(invoice["f3"]));
    // From f13 on the fields are amounts and go in as numbers; f31 after them is text again.
    for (int i = 13; i <= 30; ++i) {
        const std::string f = "f" + std::to_string(i);
        nf.add("n" + f, MemoryType::Number, invoice[f].decimal());
    }
    nf.add("nf31", MemoryType::Text, trimmed(invoice["f31"]));

    std::vector<lotrix::MemoryField> fields = {{"ff1", MemoryType::Text},
                                               {"ff2", MemoryType::Date},
                                               {"ff3", MemoryType::Text},
                                               {"ff4", MemoryType::Text}};
    for (int i = 5; i <= 11; ++i) fields.push_back({"ff" + std::to_string(i), MemoryType::Number});
    print::PrintTable lines{"NalREP", fields, {}};
    // Lines come in the order of their numbers; an invoice without lines gives an empty table.
    for (const db::Record& l : invoiceLines(nal2_2, invoice["pkey"].text())) {
        // The table has no rows yet only at the first line, so "I" is printed once and the later
        // lines leave that column blank.
        std::vector<MemoryValue> v = {std::string(lines.rows.empty() ? "I" : ""), memoryDate(l["f2"]),
                                      trimmed(l["f3"]), trimmed(l["f4"])};
        // ff11 is the line total that sumInvoice stored in f11.
        for (int i = 5; i <= 11; ++i) v.emplace_back(l["f" + std::to_string(i)].decimal());
        lines.rows.push_back(std::move(v));
    }
    return {.layout = "nal2_2", .tables = {nf.table("nf"), lines}};
}

}  // namespace pelt::reports::tax
