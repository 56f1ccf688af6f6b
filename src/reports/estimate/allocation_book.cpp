/*
 * Turns budget estimate rows and a DBF register of obligations into wide book lines, and those
 * lines into print jobs. Both halves work alike: each source line is filed under its own code and
 * its coarser ones, the codes found become the columns in ascending order and are cut into sheets,
 * and each sheet gets a heading line of sums followed by one line per change date or document. The
 * number in c_st tells which sheet a line belongs to. The estimate rows come from the caller, the
 * obligation tables from readObligationTables, and the print functions take finished lines.
 */
#include "reports/estimate/allocation_book.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "framework/params/table_values.h"
#include "platform/dbf/dbf_error.h"
#include "platform/text/trim.h"
#include "reports/estimate/print_values.h"

namespace pelt::reports::estimate {

namespace {

using framework::imports::DbfColumns;
using framework::imports::trim;
using framework::params::wholeNumber;
using lotrix::MemoryType;
using lotrix::MemoryValue;

// The order matters: readObligationTables takes the checked paths by position, the register first
// and the organisations second.
const framework::imports::SourceFile kFiles[] = {
    {"VORLEN_PATH_TO_ZOBOV", "zobov.dbf", "zobov.dbf"},
    {"VORLEN_PATH_TO_POS", "pos.dbf", "pos.dbf"},
};

// A source line of either part of the book, rolled up into each of its codes.
struct SourceLine {
    std::int64_t kekv = 0;
    db::Decimal summe = {};
    text::Date date = {};
    std::string pidstava = {};  // allocations; the obligation's text for obligations
    std::int64_t nreg = 0;
    std::string napos = {};
};

// code -> the lines that count for it, rolled up.
using ByCode = std::map<std::int64_t, std::vector<SourceLine>>;

// Files one copy per code, so the sum for a code needs only that code's own lines. A line of 2111
// lands under 0, 2000, 2100, 2110 and 2111; adding the sums of different codes together would
// count it several times. The copy's kekv is the code it is filed under, not the source code.
void rollUp(ByCode& byCode, const SourceLine& line) {
    for (const std::int64_t code : rolledUpCodes(line.kekv)) {
        SourceLine copy = line;
        copy.kekv = code;
        byCode[code].push_back(std::move(copy));
    }
}

db::Decimal sumOf(const std::vector<SourceLine>& lines) {
    db::Decimal total;
    for (const SourceLine& l : lines) total += l.summe;
    return total;
}

// Text that does not parse gives the empty date: the row still counts, and its line has a blank
// date cell.
text::Date dateOf(const db::Value& v) { return text::parseStorageDate(v.date()).value_or(text::Date{}); }

std::vector<std::optional<BookSlot>> emptySlots(std::size_t n) {
    return std::vector<std::optional<BookSlot>>(n);
}

// The codes of each sheet: the first takes `first` codes, every further one `further`.
std::vector<std::vector<std::int64_t>> sheetsOf(const std::vector<std::int64_t>& codes, std::size_t first,
                                                std::size_t further) {
    // Starts with one sheet even when there are no codes, so the callers still put out a heading
    // line.
    std::vector<std::vector<std::int64_t>> sheets(1);
    for (const std::int64_t code : codes) {
        // The limit is that of the sheet being filled, so it is worked out anew for each code: 25
        // codes with a first of 9 and a further of 11 make sheets of 9, 11 and 5.
        const std::size_t room = sheets.size() == 1 ? first : further;
        if (sheets.back().size() == room) sheets.emplace_back();
        sheets.back().push_back(code);
    }
    return sheets;
}

// Brings character and numeric key columns to one form, so that the two tables can be joined even
// if one holds the text "12" and the other the number 12. Leading zeros in text are kept, so "012"
// is a different key.
std::string keyText(const DbfColumns& t, const dbf::Row& row, std::size_t field) {
    const std::string text = trim(t.text(row, field));
    return std::holds_alternative<std::string>(row.values[field]) ? text
                                                                  : std::to_string(t.whole(row, field));
}

std::int32_t int32(std::int64_t v) { return static_cast<std::int32_t>(v); }

// An empty date becomes an empty cell, since a year_month_day with month and day 0 is no calendar
// date.
MemoryValue dateValue(const text::Date& d) {
    if (d.isEmpty()) return std::monostate{};
    return std::chrono::year_month_day{std::chrono::year(d.year), std::chrono::month(d.month),
                                       std::chrono::day(d.day)};
}

// Cells meet their fields by position alone, so the pushes onto a row must keep the order and the
// conditions of the field list. Allocations have 4 leading fields and 11 pairs, obligations 6
// leading fields and 10 pairs.
print::PrintTable bookTable(const std::string& name, const std::vector<BookLine>& lines, std::size_t slots,
                            bool obligations) {
    print::PrintTable t{name, {}, {}};
    if (obligations)
        // A registration number has up to ten digits, past what a 32-bit field holds; the layout formats
        // it as a number.
        t.fields = {{"nreg", MemoryType::Number}, {"sorder", MemoryType::Text}, {"napos", MemoryType::Text}};
    t.fields.push_back({"kpk", MemoryType::Integer});
    if (!obligations) t.fields.push_back({"pidstava", MemoryType::Text});
    t.fields.push_back({"dataiz", MemoryType::Date});
    t.fields.push_back({"c_st", MemoryType::Integer});
    for (std::size_t k = 1; k <= slots; ++k) {
        t.fields.push_back({"kekv" + std::to_string(k), MemoryType::Number});
        t.fields.push_back({"summe" + std::to_string(k), MemoryType::Number});
    }
    for (const BookLine& l : lines) {
        std::vector<MemoryValue> row;
        if (obligations) row = {db::Decimal(l.nreg), l.sorder, l.napos};
        row.emplace_back(int32(l.kpk));
        if (!obligations) row.emplace_back(l.pidstava);
        row.push_back(dateValue(l.dataiz));
        row.emplace_back(int32(l.c_st));
        for (std::size_t k = 0; k < slots; ++k) {
            // A line with fewer columns than slots is filled up with vacant ones. The conditional
            // makes a temporary optional, which the reference keeps alive until the end of the
            // loop pass.
            const auto& slot = k < l.columns.size() ? l.columns[k] : std::nullopt;
            // A vacant slot leaves both cells empty; a slot with a code but no amount fills the
            // code cell alone.
            row.push_back(slot ? MemoryValue(db::Decimal(slot->kekv)) : MemoryValue{});
            row.push_back(slot && slot->summe ? MemoryValue(*slot->summe) : MemoryValue{});
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

print::PrintJob bookJob(std::string layout, print::PrintTable table, std::int64_t kpk, int year) {
    return {.layout = std::move(layout),
            .tables = {std::move(table), valueTable({{"sel_kpk", int32(kpk)}, {"sel_year", int32(year)}})},
            .bands = {},
            .requisites = {}};
}

}  // namespace

// For example, 2210 gives 0, 2000, 2200 and 2210, while 20000 gives only itself and so does not
// count towards the total 0.
std::vector<std::int64_t> rolledUpCodes(std::int64_t kekv) {
    std::vector<std::int64_t> codes = {kekv};
    for (const std::int64_t unit : {10, 100, 1000})
        if (kekv % unit != 0) codes.push_back(kekv - kekv % unit);
    if (kekv % 10000 != 0) codes.push_back(0);
    std::ranges::sort(codes);
    // Short codes reach 0 more than once: 50 gets it from the units 100 and 1000 and again from
    // the total. A repeat left in would make rollUp count the amount twice, and unique drops only
    // neighbours, hence the sort before it.
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

// Works in two passes: the rows are first filed by code, approved amounts apart from changes, and
// then laid out sheet by sheet.
AllocationSheets allocationSheets(std::span<const db::Record> koshto,
                                  const std::map<std::int64_t, std::int64_t>& classOfType, std::int64_t kpk,
                                  int year) {
    ByCode approved;                          // budget class, the KPK and year
    std::map<text::Date, ByCode> changes;     // the same, by date of change
    std::map<text::Date, std::string> dates;  // changes of the KPK, any year and type
    for (const db::Record& row : koshto) {
        if (wholeNumber(row["kpk"]) != kpk) continue;
        const bool change = wholeNumber(row["zminflag"]) == 1;
        const SourceLine line{.kekv = wholeNumber(row["kekv"]),
                              .summe = row["summe"].decimal(),
                              .date = dateOf(row["dataiz"]),
                              .pidstava = std::string(text::trimBlanks(row["pidstava"].text()))};
        // Must stay ahead of the year and class test: a change of another year or class still gets
        // its dated line, with vacant slots unless a change that counts has the same date. The
        // first row read for a date supplies the text.
        if (change) dates.try_emplace(line.date, line.pidstava);
        // A type that classOfType does not know is skipped like one of another class.
        const auto cls = classOfType.find(wholeNumber(row["uid_adi_tp"]));
        if (wholeNumber(row["myear"]) != year || cls == classOfType.end() || cls->second != 1) continue;
        rollUp(change ? changes[line.date] : approved, line);
    }
    // Only approved codes become columns. If 2111 is the one approved code, a change of 2120 has
    // no column of its own but still adds to those of 0, 2000 and 2100.
    std::vector<std::int64_t> codes;
    for (const auto& [code, lines] : approved) codes.push_back(code);

    AllocationSheets out;
    // Sheet 1 has 11 - 2 = 9 slots to fill, which keeps firstSlot + i below within the 11 columns.
    const auto sheets = sheetsOf(codes, kAllocationSlots - kFirstSheetFreeSlots, kAllocationSlots);
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        std::vector<BookLine>& target = s == 0 ? out.first : out.further;
        const std::size_t firstSlot = s == 0 ? kFirstSheetFreeSlots : 0;
        const int sheet = static_cast<int>(s) + 1;
        BookLine head{
            .kpk = kpk, .dataiz = kBookMarkerDate, .c_st = sheet, .columns = emptySlots(kAllocationSlots)};
        // The heading takes its text from the first approved row under the sheet's lowest code.
        // Without approved rows the single sheet has no codes, and front() would have nothing to
        // return.
        if (!sheets[s].empty()) head.pidstava = approved.at(sheets[s].front()).front().pidstava;
        std::vector<BookLine> dated;
        for (const auto& [date, pidstava] : dates)
            dated.push_back({.kpk = kpk,
                             .dataiz = date,
                             .c_st = sheet,
                             .pidstava = pidstava,
                             .columns = emptySlots(kAllocationSlots)});
        for (std::size_t i = 0; i < sheets[s].size(); ++i) {
            const std::int64_t code = sheets[s][i];
            const std::size_t slot = firstSlot + i;
            head.columns[slot] = BookSlot{code, sumOf(approved.at(code))};
            for (BookLine& line : dated) {
                const auto day = changes.find(line.dataiz);
                // The date comes only from changes outside the year or class, so its slots stay
                // vacant.
                if (day == changes.end()) continue;
                const auto lines = day->second.find(code);
                if (lines != day->second.end()) line.columns[slot] = BookSlot{code, sumOf(lines->second)};
            }
        }
        target.push_back(std::move(head));
        target.insert(target.end(), dated.begin(), dated.end());
    }
    return out;
}

// The span views a static array and stays valid for the whole run.
std::span<const framework::imports::SourceFile> obligationFiles() { return kFiles; }

std::variant<ObligationTables, framework::imports::ImportStop> readObligationTables(
    const std::filesystem::path& vuzIni) {
    auto checked = framework::imports::checkSourceFiles(obligationFiles(), vuzIni);
    if (const auto* stop = std::get_if<framework::imports::ImportStop>(&checked)) return *stop;
    const auto& paths = std::get<std::vector<std::filesystem::path>>(checked);
    try {
        ObligationTables tables{framework::imports::readColumns(paths[0]),
                                framework::imports::readColumns(paths[1])};
        return tables;
    } catch (const dbf::DbfError& e) {
        // A file may pass the check and still fail to read; the caller gets that as a stop too,
        // while exceptions of other types pass through.
        return framework::imports::ImportStop{"Импорт", e.what()};
    }
}

std::vector<BookLine> obligationSheets(const DbfColumns& zobov, const DbfColumns& pos, std::int64_t kpk) {
    std::map<std::string, std::string> partners;
    const std::size_t posKey = pos.at("kpos"), posName = pos.at("napos");
    // When a key repeats, the first row not deleted gives the name.
    for (const dbf::Row& r : pos.table().rows)
        if (!r.deleted) partners.try_emplace(keyText(pos, r, posKey), trim(pos.text(r, posName)));

    const std::size_t fKpk = zobov.at("kpk"), fData = zobov.at("data"), fNreg = zobov.at("nreg"),
                      fKpos = zobov.at("kpos");
    // The index p ties a code to its sum and text: spz goes with s1 and sorder1, spz1 with s2 and
    // sorder2, and so on to spz3 with s4 and sorder4. The three arrays must keep the same order.
    const std::array<std::size_t, 4> fKekv = {zobov.at("spz"), zobov.at("spz1"), zobov.at("spz2"),
                                              zobov.at("spz3")};
    const std::array<std::size_t, 4> fSum = {zobov.at("s1"), zobov.at("s2"), zobov.at("s3"), zobov.at("s4")};
    const std::array<std::size_t, 4> fText = {zobov.at("sorder1"), zobov.at("sorder2"), zobov.at("sorder3"),
                                              zobov.at("sorder4")};
    ByCode byCode;
    using Document = std::pair<text::Date, std::int64_t>;
    std::map<Document, SourceLine> documents;  // the first line of each document
    for (const dbf::Row& r : zobov.table().rows) {
        if (r.deleted || zobov.whole(r, fKpk) != kpk) continue;
        const auto partner = partners.find(keyText(zobov, r, fKpos));
        // A register row without a known organisation drops out whole, from the totals as well as
        // from the document lines.
        if (partner == partners.end()) continue;
        const auto day = zobov.date(r, fData);
        const text::Date date =
            day ? text::Date{static_cast<int>(day->year()), static_cast<int>(unsigned(day->month())),
                             static_cast<int>(unsigned(day->day()))}
                : text::Date{};
        for (std::size_t p = 0; p < 4; ++p) {
            const std::int64_t kekv = zobov.whole(r, fKekv[p]);
            // A part with code 0 is skipped; filed, it would add its amount to the total column.
            if (kekv == 0) continue;
            const SourceLine line{.kekv = kekv,
                                  .summe = zobov.amount(r, fSum[p]),
                                  .date = date,
                                  .pidstava = trim(zobov.text(r, fText[p])),
                                  .nreg = zobov.whole(r, fNreg),
                                  .napos = partner->second};
            // The first part with a code gives the document its text and organisation; later parts
            // and rows of the same date and number only add amounts.
            documents.try_emplace({date, line.nreg}, line);
            rollUp(byCode, line);
        }
    }
    std::vector<std::int64_t> codes;
    for (const auto& [code, lines] : byCode) codes.push_back(code);

    std::vector<BookLine> out;
    const auto sheets = sheetsOf(codes, kObligationSlots, kObligationSlots);
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const int sheet = static_cast<int>(s) + 1;
        BookLine totals{
            .kpk = kpk, .dataiz = kBookMarkerDate, .c_st = sheet, .columns = emptySlots(kObligationSlots)};
        std::vector<BookLine> lines;
        // Each sheet repeats all documents, even those with no amount in its columns.
        for (const auto& [doc, first] : documents)
            lines.push_back({.kpk = kpk,
                             .dataiz = doc.first,
                             .c_st = sheet,
                             .nreg = doc.second,
                             .sorder = first.pidstava,
                             .napos = first.napos,
                             .columns = emptySlots(kObligationSlots)});
        for (std::size_t i = 0; i < sheets[s].size(); ++i) {
            const std::int64_t code = sheets[s][i];
            const std::vector<SourceLine>& source = byCode.at(code);
            totals.columns[i] = BookSlot{code, sumOf(source)};
            for (BookLine& line : lines) {
                // Stays empty until a line matches, so a document without this code keeps a vacant
                // slot, while amounts that cancel out show as 0. A document with 100 on 2210 and
                // 50 on 2240 shows 150 under 2200, where both parts are filed.
                std::optional<db::Decimal> sum;
                for (const SourceLine& l : source)
                    if (l.date == line.dataiz && l.nreg == line.nreg)
                        sum = sum.value_or(db::Decimal()) + l.summe;
                if (sum) line.columns[i] = BookSlot{code, sum};
            }
        }
        out.push_back(std::move(totals));
        out.insert(out.end(), lines.begin(), lines.end());
    }
    return out;
}

// The flag picks the layout and the table name as a pair, so it has to agree with the member of
// AllocationSheets the lines come from.
print::PrintJob allocationPrintJob(const std::vector<BookLine>& lines, bool firstSheet, std::int64_t kpk,
                                   int year) {
    return bookJob(firstSheet ? "knigaAsigH" : "knigaAsig",
                   bookTable(firstSheet ? "_kTable1" : "_kTable2", lines, kAllocationSlots, false), kpk,
                   year);
}

print::PrintJob obligationPrintJob(const std::vector<BookLine>& lines, std::int64_t kpk, int year) {
    return bookJob("knigaAsigH1", bookTable("_kTable1", lines, kObligationSlots, true), kpk, year);
}

}  // namespace pelt::reports::estimate
