/*
 * Sums one date's report rows per book row number and lays the result out as a statement sheet.
 * groupLines picks the rows by programme code, gathers them by number and turns the layout's
 * fields into one value each; groupWorkbook writes those lines under a fixed heading. The two are
 * tied by position alone: the order of layout.formulaOrder in the first is the order of the
 * columns from C onwards in the second. A value of -1 passes between them as a crossed cell and
 * ends as an X on the sheet.
 */
#include "reports/energy/group_workbook.h"

#include <fmt/format.h>

#include <map>

#include "platform/office/cell_range.h"
#include "platform/office/format.h"
#include "platform/office/worksheet.h"
#include "platform/text/trim.h"
#include "reports/energy/kpk_tariff.h"
#include "reports/energy/print_texts.h"
#include "reports/energy/workbook_page.h"

namespace pelt::reports::energy {
namespace {

using office::CellRange;
using office::parseRange;

// At scale 0 the mantissa is the integer itself, so programme codes and row numbers can be
// compared and used as map keys.
std::int64_t whole(const db::Value& v) { return v.decimal().rescaled(0).mantissa(); }

// Decides whether a row's programme belongs to the choice. A picked 70100 takes 70101 because
// clearing two digits gives 70100, and a picked 70000 takes it by clearing four. A picked -1 takes
// all programmes but not the stored all-KPK rows, which would count the same amounts a second
// time. Text that is not a number takes nothing.
bool takes(std::int64_t kpk, const ReportId& id, const std::optional<std::string>& picked) {
    if (!picked) return kpk == id.kpk;
    const std::string_view text = text::trimBlanks(*picked);
    if (text.empty()) return kpk == -1;
    const auto code = db::Decimal::parse(text);
    if (!code) return false;
    const std::int64_t g = code->rescaled(0).mantissa();
    if (g == -1) return kpk != -1;
    return zeroedDigits(kpk, 2) == g || zeroedDigits(kpk, 4) == g;
}

std::string period(const text::Date& date) {
    return date.month == 1 ? "січень" : "січень-" + std::string(monthName(date.month));
}

}  // namespace

std::vector<GroupLine> groupLines(const ReportTables& t, const ReportId& id,
                                  const std::optional<std::string>& picked) {
    // Keys are trimmed here and at the lookup, so blank padding cannot keep a row from its book
    // row; emplace keeps the first book row when a key repeats. The groups below hold pointers
    // into this map, so it must outlive them and keep its entries.
    std::map<std::string, db::Record> book;
    for (db::Record& b : t.book.fetch())
        book.emplace(std::string(text::trimBlanks(b["pkey"].text())), std::move(b));
    struct Group {
        const db::Record* book;
        std::vector<db::Record> rows;
    };
    std::map<std::int64_t, Group> groups;
    for (db::Record& r : t.report.fetch(
             {.where = "datvz = :datvz", .params = {{.name = "datvz", .value = dateValue(id.date)}}})) {
        const auto b = book.find(std::string(text::trimBlanks(r["energo_spr"].text())));
        // A row whose book row was not fetched is dropped here, whatever its programme.
        if (b == book.end() || !takes(whole(r["kpk_kod"]), id, picked)) continue;
        // The key is the row number, not the book key: rows that refer to different book rows with
        // one number fall into one group, and the book row met first supplies its code and name.
        Group& g = groups.try_emplace(whole(b->second["nstr"]), Group{&b->second, {}}).first->second;
        g.rows.push_back(std::move(r));
    }
    std::vector<GroupLine> out;
    for (const auto& [nstr, g] : groups) {
        GroupLine line{g.book->operator[]("kod").decimal(),
                       std::string(text::trimBlanks(g.book->operator[]("cname").text())),
                       {}};
        for (const std::string& f : t.layout.formulaOrder) {
            const int decimals = t.report.decl().field(f).decimals;
            db::Decimal sum = db::Decimal(0).rescaled(decimals);
            std::vector<ProgrammeTariff> programmes;
            // Counting the uncrossed cells keeps a sum of real zeros apart from a field crossed
            // throughout: cells -1, 5 and 0 give 5, cells -1 and 0 give 0, cells -1 and -1 give
            // -1.
            std::int64_t counted = 0;
            for (const db::Record& r : g.rows)
                if (!r[f].decimal().isCross()) {
                    // Crosses are left out before adding, as each -1 would otherwise lower the sum
                    // by one. Rescaling after each step holds the sum at the field's declared
                    // decimals.
                    sum = (sum + r[f].decimal()).rescaled(decimals);
                    programmes.push_back({whole(r["kpk_kod"]), r[f].decimal()});
                    ++counted;
                }
            // The tariff is the programmes' hierarchical mean, as the all-KPK build makes it.
            if (counted == 0)
                line.values.push_back(db::Decimal(-1));
            else if (t.layout.ruleOf(f).how == framework::consolidation::Combine::MeanAboveZero)
                line.values.push_back(tariffMean(programmes, decimals));
            else
                line.values.push_back(sum);
        }
        // This must follow the loop, because the level of settlements comes from the finished
        // sums; adding up the programmes' percentages would be meaningless. The values have to
        // stand in formulaOrder, as they were pushed.
        t.layout.recompute(t.layout.formulaOrder, line.values);
        out.push_back(std::move(line));
    }
    return out;
}

office::Workbook groupWorkbook(const std::vector<GroupLine>& lines, const std::filesystem::path& file,
                               const text::Date& date, const std::string& ustanova, const std::string& code,
                               bool tariff) {
    office::Workbook book(file);
    office::Worksheet& s = book.addSheet("zvit");
    const int lastColumn = tariff ? 32 : 31;
    const std::string last = tariff ? "AF" : "AE";
    const std::string year = std::to_string(date.year), when = text::toDayMonthYear(date), per = period(date);
    // The text goes into the top-left cell, the one that still shows once the range is merged.
    const auto merged = [&](const std::string& range, const std::string& text) {
        const CellRange r = parseRange(range);
        s.setText(r.firstRow, r.firstColumn, text);
        s.merge(r);
    };
    merged("B2:AE2", "Дані про стан розрахунків");
    merged("B3:AE3", "по бюджетних установах і організаціях, які фінансуються з місцевого бюджету,");
    merged("B4:AE4",
           "за спожиті енергоносії та житлово-комунальні послуги по " + ustanova + "  станом на " + when);
    for (const char* r : {"B2:AE2", "B3:AE3", "B4:AE4"})
        s.updateFormat(parseRange(r), [](office::Format& f) { f.horizontal = office::HAlign::Center; });
    s.setText(5, 1, code);
    s.setText(5, 31, "тис. грн.");
    merged("A6:B11", "");
    merged("C6:C11", "кількість установ");
    merged("D6:E7", "Заборгованість на 01.01." + year + " (згідно форми 7)");
    merged("D8:D11", "Д");
    merged("E8:E11", "К");
    // The numbers in the captions refer to the column numbers written in row 12: the total of the
    // F block stands in column 7 and names 8+9, which are H and I. Moving a column means changing
    // these texts, and those over W and AB, as well.
    const struct {
        const char* range;
        std::string caption;
        const char* inclusive;
        const char* total;
    } blocks[] = {{"F", "Потреба на " + year + " рік", "в т. ч.:", "всього вартісні показники (8+9)"},
                  {"J", "Передбачено у місцевих бюджетах на " + year + " рік",
                   "в т.ч.:", "всього вартісні показники (12+13)"},
                  {"N", "Передбачені кошти у місцевих бюджетах на " + per + " " + year + " рік",
                   "в т. ч.:", "всього вартісні показники (16+17)"}};
    for (const auto& b : blocks) {
        // One letter places a whole block of four columns: "F1" gives column 6, so col(0) to
        // col(3) are F to I.
        const int first = parseRange(std::string(b.range) + "1").firstColumn;
        const auto col = [&](int k) { return office::columnName(first + k); };
        merged(col(0) + "6:" + col(3) + "7", b.caption);
        merged(col(0) + "8:" + col(3) + "8", b.inclusive);
        merged(col(0) + "9:" + col(0) + "11", "фізичні обсяги*");
        merged(col(1) + "9:" + col(1) + "11", b.total);
        merged(col(2) + "9:" + col(2) + "11", "загал. Фонд");
        merged(col(3) + "9:" + col(3) + "11", "спеціал. Фонд");
    }
    merged("R6:S7", "Факт. спож. на " + per + " (заг + спец)");
    merged("R8:R11", "фіз. обсяги*");
    merged("S8:S11", "тис. грн.");
    merged("T6:V7", "Проведено розрахунків з підприємствами - надавачами послуг на " + per);
    merged("T8:V8", "в т. ч.:");
    merged("T9:T11", "всього");
    merged("U9:U11", "поточний рік");
    merged("V9:V11", "минулі роки");
    merged("W6:W11", "Рівень розрахунків, % (21/19*100)");
    merged("X6:Y10", "Сума списаної заборгованості минулих років");
    s.setText(11, 24, "Д");
    s.setText(11, 25, "К");
    merged("Z6:AA10", "Заборгованість минулих років, виявлена внаслідок перерахунку (перевірки)");
    s.setText(11, 26, "Д");
    s.setText(11, 27, "К");
    merged("AB6:AE7", "Заборгованість на " + when + " (згідно форми 7 казначейського звіту)");
    merged("AB8:AC8", "в т. ч.:");
    merged("AB9:AB11", "кредит. минулих років (5-22-25+27)");
    merged("AC9:AC11", "к-т. заб. пот. року на звітну дату");
    merged("AD8:AE9", "Всього");
    merged("AD10:AD11", "Д");
    merged("AE10:AE11", "К");
    if (tariff) merged("AF6:AF11", "Тариф");
    for (int c = 1; c <= lastColumn; ++c) s.setText(12, c, std::to_string(c));

    // Data starts right below the number row. With no lines lastData is 12, so the borders end at
    // the heading and the data formatting is skipped.
    const int firstData = 13, lastData = 12 + static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = firstData + static_cast<int>(i);
        const GroupLine& l = lines[i];
        // A zero writes nothing, so an empty cell stands for 0; this holds for the line's code in
        // column A too.
        const auto put = [&](int column, const db::Decimal& v) {
            if (v.isCross())
                s.setText(row, column, "X");
            else if (!v.isZero())
                s.setAmount(row, column, v);
        };
        put(1, l.kod);
        s.setText(row, 2, l.cname);
        // Column 3 takes values[0], so a line must bring at least 29 values, or 30 with the
        // tariff; the index is not checked.
        for (int c = 3; c <= lastColumn; ++c) put(c, l.values[static_cast<std::size_t>(c - 3)]);
    }
    // Look: widths, heights, bold headings, the header block centred and wrapped, borders, yellow fills.
    s.setColumnWidth(1, lastColumn, 8.43);
    s.setRowHeight(7, 28.5);
    s.setRowHeight(11, 29.25);
    // The format calls overlap on purpose: each callback sets just its own fields, so bold,
    // centring, wrapping and borders add up on the heading cells.
    s.updateFormat(CellRange{1, 1, 12, lastColumn}, [](office::Format& f) { f.bold = true; });
    s.updateFormat(CellRange{6, 1, 11, lastColumn}, [](office::Format& f) {
        f.horizontal = office::HAlign::Center;
        f.vertical = office::VAlign::Center;
        f.wrap = true;
    });
    const int bottom = std::max(lastData, 12);
    s.updateFormat(CellRange{6, 1, bottom, lastColumn},
                   [](office::Format& f) { f.borders = office::Borders::all(office::Line::Thin); });
    const std::uint32_t yellow = office::paletteColour(6);
    const auto fill = [&](const CellRange& r) {
        s.updateFormat(r, [&](office::Format& f) { f.fill = yellow; });
    };
    fill(parseRange("D6:E11"));
    fill(parseRange("AD8:AE11"));
    fill(parseRange("AE5"));
    s.updateFormat(parseRange("AE5"), [](office::Format& f) { f.bold = true; });
    if (!lines.empty()) {
        s.updateFormat(CellRange{firstData, 3, lastData, lastColumn}, [](office::Format& f) {
            f.horizontal = office::HAlign::Center;
            f.vertical = office::VAlign::Bottom;
        });
        // The last line is styled apart from the others. With three lines, rows 13 and 14 get
        // wrapped names and yellow columns, while row 15 is filled from edge to edge. With a
        // single line these ranges would run from row 13 back to row 12, hence the test here and
        // in the loop below.
        if (lastData > firstData)
            s.updateFormat(CellRange{firstData, 2, lastData - 1, 2},
                           [](office::Format& f) { f.wrap = true; });
        for (const char* c : {"D", "E", "G", "K", "O", "T", "W", "AB", "AD", "AE"})
            if (lastData > firstData)
                fill(parseRange(fmt::format("{0}{1}:{0}{2}", c, firstData, lastData - 1)));
        fill(CellRange{lastData, 1, lastData, lastColumn});
    }
    s.pageSetup() = energyWorkbookPage();
    s.select(4, 1);
    return book;
}

}  // namespace pelt::reports::energy
