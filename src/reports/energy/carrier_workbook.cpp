/*
 * Builds the sheets of the consolidated workbook in two stages. carrierEntries reads the
 * subordinates' reports, groups the lines by book key, adds the totals and puts the lines in print
 * order; carrierWorkbook then lays out one such entry under a fixed heading. The values of a line
 * follow the order of sheetFields throughout, from the reading through the totals to the columns,
 * so a change to that order moves the figures under other headings.
 */
#include "reports/energy/carrier_workbook.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "framework/consolidation/subordinate_reader.h"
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

const std::vector<std::string>& sheetFields() {
    static const std::vector<std::string> fields = [] {
        // The first field of the formula order is skipped, so the order must hold at least one
        // field.
        std::vector<std::string> f(layout2010().formulaOrder.begin() + 1, layout2010().formulaOrder.end());
        return f;  // z_d .. zf_k, fakt
    }();
    return fields;
}

std::int64_t whole(const db::Value& v) { return v.decimal().rescaled(0).mantissa(); }
std::string trimmed(const db::Value& v) { return std::string(text::trimBlanks(v.text())); }

// The total of `group`: -1 where every line is crossed, else the sum of the others (r recomputed from the
// total's settlements and consumption, the tariff the mean of those above 0 as the layout declares).
std::vector<db::Decimal> totalOf(const std::vector<const SheetLine*>& group) {
    std::vector<db::Decimal> out;
    for (std::size_t f = 0; f < sheetFields().size(); ++f) {
        // Kept to three decimals, as is the mean, so that the figures of a total share one scale.
        db::Decimal sum = db::Decimal(0).rescaled(3);
        framework::consolidation::MeanOfPositives above0;
        std::int64_t counted = 0;
        // A crossed value is passed over and not summed as -1: 5, -1 and 3 give 8. Sum and mean
        // are gathered together, and the field's rule picks one of them afterwards.
        for (const SheetLine* l : group)
            if (!l->values[f].isCross()) {
                sum = (sum + l->values[f]).rescaled(3);
                above0.add(l->values[f]);
                ++counted;
            }
        const bool mean =
            layout2010().ruleOf(sheetFields()[f]).how == framework::consolidation::Combine::MeanAboveZero;
        // Tells "all crossed" from a true zero: -1 and -1 stay -1, while -1 and 0 give 0.
        if (counted == 0)
            out.push_back(db::Decimal(-1));
        else if (mean)
            out.push_back(above0.mean(3));
        else
            out.push_back(sum);
    }
    // Comes after the loop because it works on the finished totals of the other fields.
    layout2010().recompute(sheetFields(), out);
    return out;
}

// As -1 is not zero, a line with a crossed value is kept even when its other values are all 0.
bool allZero(const SheetLine& l) {
    return std::all_of(l.values.begin(), l.values.end(), [](const db::Decimal& v) { return v.isZero(); });
}

std::vector<SheetLine> withTotals(std::vector<SheetLine> lines, bool groups) {
    // The pointers lead into `lines`, so nothing may be added to it until every total is reckoned;
    // the totals are therefore collected apart and appended at the end.
    std::map<std::int64_t, std::vector<const SheetLine*>> byCode;
    for (const SheetLine& l : lines) byCode[l.code].push_back(&l);
    std::vector<SheetLine> totals;
    for (const auto& [code, group] : byCode) totals.push_back({9999, code, code, "Всього", totalOf(group)});
    std::vector<SheetLine> extra;
    if (groups) {
        // Groups are summed from the totals of the codes and not from the lines, so a tariff here
        // is a mean of means: codes with 3 (from 2 and 4) and 5 give 4.
        for (const int digits : {2, 4}) {
            std::map<std::int64_t, std::vector<const SheetLine*>> byGroup;
            for (const SheetLine& t : totals) byGroup[zeroedDigits(t.code, digits)].push_back(&t);
            // Added to g this gives the upper end of the group: 1010000 with four digits becomes
            // 1019999.
            const std::int64_t nines = digits == 2 ? 99 : 9999;
            for (const auto& [g, group] : byGroup)
                extra.push_back({9999, g, g + nines, "Всього по " + std::to_string(g), totalOf(group)});
        }
        std::vector<const SheetLine*> all;
        for (const SheetLine& t : totals) all.push_back(&t);
        extra.push_back({9999, 9999999, 9999999, "Разом", totalOf(all)});
    }
    // The order of appending matters. A code's total has the same sort key as its lines, and the
    // stable sort in carrierEntries leaves it behind them only because it is added after them.
    lines.insert(lines.end(), totals.begin(), totals.end());
    lines.insert(lines.end(), extra.begin(), extra.end());
    return lines;
}

// January stands alone; later months are shown as a span that begins with January.
std::string period(const text::Date& date) {
    return date.month == 1 ? "січень" : "січень - " + std::string(monthName(date.month));
}

}  // namespace

std::vector<CarrierEntry> carrierEntries(const ReportId& id, const std::string& picked,
                                         std::vector<Subordinate> subordinates,
                                         const std::function<bool()>& keepEmpty, bool kpkSum) {
    // This also settles the order within one code on the sheet, since the later sort by key is
    // stable and leaves the lines as they were read.
    std::stable_sort(subordinates.begin(), subordinates.end(),
                     [](const Subordinate& a, const Subordinate& b) { return a.iord < b.iord; });
    std::vector<std::string> keys;
    std::map<std::string, std::vector<SheetLine>> byKey;
    std::map<std::string, std::int64_t> kodOf;
    for (const Subordinate& s : subordinates)
        framework::consolidation::readOrgReports(s.link, [&](db::Container& reports) {
            framework::consolidation::requireOrgTable(s.link, reports, "energo_zvit");
            framework::consolidation::requireOrgTable(s.link, reports, "energo_spr");
            // The keys of a report row are resolved in the book of the same subordinate, so the
            // map lives for one reading only.
            std::map<std::string, db::Record> book;
            for (db::Record& b : db::Table::stored(reports, "energo_spr").fetch())
                book.emplace(trimmed(b["pkey"]), std::move(b));
            const db::Table report = db::Table::stored(reports, "energo_zvit");
            for (const db::Record& r : report.fetch({.where = "datvz = :datvz",
                                       .params = {{.name = "datvz", .value = dateValue(id.date)}}})) {
                const std::int64_t kpk = whole(r["kpk_kod"]);
                if (id.kpk == -1 ? kpk <= 0 : kpk != id.kpk) continue;
                const auto b = book.find(trimmed(r["energo_spr"]));
                // Unlike the carrier print, only the trimmed key is looked for in `picked`.
                if (b == book.end() || whole(b->second["nstr"]) == 0 ||
                    picked.find(b->first + ",") == std::string::npos)
                    continue;
                SheetLine line{s.iord, kpk, kpk, s.link.name, {}};
                // Filled in the order of sheetFields, which totalOf and the sheet's columns rely
                // on.
                for (const std::string& f : sheetFields()) line.values.push_back(r[f].decimal());
                if (!byKey.contains(b->first)) keys.push_back(b->first);
                byKey[b->first].push_back(std::move(line));
                // Set again with each line, so the kod from the last subordinate read is the one
                // that orders and heads the entry.
                kodOf[b->first] = whole(b->second["kod"]);
            }
        });
    // Asked once, when the reading is done, and the answer holds for all the keys.
    const bool keep = keepEmpty();
    // Each key already has its entry in kodOf, so the lookups in the comparison add nothing to the
    // map.
    std::stable_sort(keys.begin(), keys.end(),
                     [&](const auto& a, const auto& b) { return kodOf[a] < kodOf[b]; });
    std::vector<std::int64_t> codes;
    for (const std::string& k : keys) codes.push_back(kodOf[k]);
    const std::vector<std::string> names = carrierSuffixes(codes);
    std::vector<CarrierEntry> out;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Totals come before the empty lines are dropped. Were a zero line removed first, a column
        // of -1 and 0 would total -1 and not 0.
        std::vector<SheetLine> lines = withTotals(byKey[keys[i]], id.kpk == -1 && kpkSum);
        // Totals are tested as well, so one made only of zeros disappears with its lines. The
        // entry stays even if no line is left.
        if (!keep) std::erase_if(lines, allZero);
        std::stable_sort(lines.begin(), lines.end(),
                         [](const SheetLine& a, const SheetLine& b) { return a.sortKey < b.sortKey; });
        out.push_back({names[i], kodOf[keys[i]], std::move(lines)});
    }
    return out;
}

office::Workbook carrierWorkbook(const CarrierEntry& entry, const std::filesystem::path& file,
                                 const text::Date& date, const std::string& ustanova) {
    office::Workbook book(file);
    office::Worksheet& s = book.addSheet("zvit");
    const std::string year = std::to_string(date.year), when = text::toDayMonthYear(date), per = period(date);
    // The text goes into the top left cell of the range, which is the cell that stays visible
    // after merging.
    const auto merged = [&](const std::string& range, const std::string& text) {
        const CellRange r = parseRange(range);
        s.setText(r.firstRow, r.firstColumn, text);
        s.merge(r);
    };
    merged("A2:AF2", "Дані про стан розрахунків");
    merged("A3:AF3", "по бюджетних установах і організаціях, які фінансуються з місцевого бюджету,");
    merged("A4:AF4",
           "за спожиті енергоносії та житлово-комунальні послуги по " + ustanova + " станом на " + when);
    s.updateFormat(parseRange("A2:AF4"), [](office::Format& f) {
        f.horizontal = office::HAlign::Center;
        f.bold = true;
    });
    for (const char* r : {"A6:A11", "B6:B11", "C6:C11", "D6:D11"}) merged(r, "");
    merged("E6:F7", "Заборгованість на 01.01." + year + " р (згідно форми 7 казначейського звіту) ");
    merged("E8:E11", "Д");
    merged("F8:F11", "К");
    merged("G6:J7", "Потреба на " + year + " рік:");
    merged("K6:N7", "Передбачено у місцевих бюджетах на " + year + " рік");
    merged("O6:R7", "Передбачені кошти у місцевих  бюджетах на " + per + " " + year + " рік");
    for (const char* r : {"G8:J8", "K8:N8", "O8:R8"}) merged(r, "в т. ч.:");
    for (const char* r : {"G9:G11", "K9:K11", "O9:O11"}) merged(r, "фізичні обсяги*");
    merged("H9:H11", "Всього вартісні показники (8+9)");
    merged("L9:L11", "всього вартісні показники (12+13)");
    merged("P9:P11", "всього вартісні показники (16+17)");
    merged("I9:I11", "Загал. фонд");
    for (const char* r : {"M9:M11", "Q9:Q11"}) merged(r, "Загал. Фонд");
    for (const char* r : {"J9:J11", "N9:N11", "R9:R11"}) merged(r, "Спеціал. Фонд");
    merged("S6:T7", "Факт. спож. на " + per + "  (заг + спец)");
    merged("S8:S11", "фіз. обсяги");
    merged("T8:T11", "тис. грн.");
    merged("U6:W7", "Проведено розрахунків з підприємствами - надавачами послуг на " + per +
                        "  (згідно форми 2 казначейського звіту)");
    merged("U8:W8", "в т. ч.:");
    merged("U9:U11", "Всього (22+23)");
    merged("V9:V11", "поточний рік");
    merged("W9:W11", "минулі роки");
    merged("X6:X11", "Рівень розрахунків, % (21/19*100)");
    merged("Y6:Z10", "Сума списанної заборгованості минулих років");
    merged("AA6:AB10", "Заборгованість минулих років, виявлена внаслідок перерахунку (перевірки)");
    // The two headings above end at row 10, which leaves row 11 of columns Y to AB free for these
    // single cells.
    for (const auto& [c, t] : {std::pair{25, "Д"}, {26, "К"}, {27, "Д"}, {28, "К"}}) s.setText(11, c, t);
    merged("AC6:AF7", "Заборгованість на " + when + " (згідно форми 7 казначейського звіту)");
    merged("AC8:AD8", "в т. ч.:");
    merged("AC9:AC11", "кредит. минулих років (5-23 -26+28)");
    merged("AD9:AD11", "К-т. заб. пот. року на звітну дату");
    merged("AE8:AF9", "Всього");
    merged("AE10:AE11", "Д");
    merged("AF10:AF11", "К (29+30)");
    merged("AG6:AG11", "Тариф");
    // The first cell of the numbering row carries the carrier's code in place of a number.
    s.setNumber(12, 1, static_cast<double>(entry.kod));
    // The numbers run one behind the sheet's columns: I, the ninth, shows 8 and J shows 9, which
    // is what "(8+9)" over H refers to.
    for (int c = 2; c <= 33; ++c) s.setText(12, c, std::to_string(c - 1));

    // Row 12 ends the heading. Three lines take rows 13 to 15; with none, `last` is 12 and lies
    // before `first`.
    const int first = 13, last = 12 + static_cast<int>(entry.lines.size());
    for (std::size_t i = 0; i < entry.lines.size(); ++i) {
        const int row = first + static_cast<int>(i);
        const SheetLine& l = entry.lines[i];
        // A cross is shown as "X" and a zero leaves the cell blank. This holds for the leading
        // numbers too, so an order number of 0 is not printed.
        const auto put = [&](int column, const db::Decimal& v) {
            if (v.isCross())
                s.setText(row, column, "X");
            else if (!v.isZero())
                s.setAmount(row, column, v);
        };
        // A total has no order number or codes of its own to show; its name in column D tells what
        // it sums.
        if (!l.total()) {
            put(1, db::Decimal(l.number));
            put(2, db::Decimal(zeroedDigits(l.code, 1)));
            put(3, db::Decimal(l.code));
        }
        s.setText(row, 4, l.name);
        // The first field lands in column 5, E, right after the name.
        for (std::size_t f = 0; f < l.values.size(); ++f) put(5 + static_cast<int>(f), l.values[f]);
    }
    s.setColumnWidth(1, 35, 8.43);
    // Must follow the general width, which covers column 4 too and would otherwise replace this
    // one.
    s.setColumnWidth(4, 4, 25.29);
    s.setRowHeight(9, 75.75);
    s.setRowHeight(10, 45.75);
    s.setRowHeight(11, 30.75);
    s.updateFormat(parseRange("A6:AG12"), [](office::Format& f) { f.bold = true; });
    s.updateFormat(parseRange("A6:AF12"), [](office::Format& f) { f.horizontal = office::HAlign::Center; });
    s.updateFormat(parseRange("AG6"), [](office::Format& f) { f.horizontal = office::HAlign::Center; });
    s.updateFormat(parseRange("E6:AF11"), [](office::Format& f) {
        f.vertical = office::VAlign::Center;
        f.wrap = true;
    });
    // With no lines the grid still closes under the numbering row; 33 is column AG.
    s.updateFormat(CellRange{6, 1, std::max(last, 12), 33},
                   [](office::Format& f) { f.borders = office::Borders::all(office::Line::Thin); });
    const std::uint32_t green = office::paletteColour(35), lime = office::paletteColour(43);
    const auto fill = [&](const CellRange& r, std::uint32_t colour) {
        s.updateFormat(r, [&](office::Format& f) { f.fill = colour; });
    };
    fill(parseRange("E6:F11"), green);
    fill(parseRange("AE8:AF11"), green);
    // Without lines the ranges below would start at row 13 and end at row 12.
    if (!entry.lines.empty()) {
        s.updateFormat(CellRange{first, 1, last + 1, 33}, [](office::Format& f) { f.wrap = true; });
        // For three lines the first of these is E13:E15.
        for (const char* c : {"E", "F", "H", "L", "P", "U", "X", "AC", "AE", "AF"})
            fill(parseRange(fmt::format("{0}{1}:{0}{2}", c, first, last)), green);
        // Runs after the green columns so that a total's row is lime all the way across them. It
        // stops at column 32, AF, so the tariff in AG keeps its plain look.
        for (std::size_t i = 0; i < entry.lines.size(); ++i)
            if (entry.lines[i].total()) {
                const int row = first + static_cast<int>(i);
                s.updateFormat(CellRange{row, 1, row, 32}, [&](office::Format& f) {
                    f.fill = lime;
                    f.bold = true;
                });
            }
    }
    s.pageSetup() = energyWorkbookPage();
    s.select(1, 1);
    return book;
}

}  // namespace pelt::reports::energy
