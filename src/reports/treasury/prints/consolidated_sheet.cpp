/*
 * Lays out a sheet with report rows down the side and blocks of columns across, one block per
 * amount field. rowBook supplies the ordered rows, and fillConsolidatedSheet first gives each row
 * number a sheet row, then writes the subordinates' values by that map, and last adds block
 * headings and total formulas. consolidatedWorkbook wraps the filled sheet in a workbook.
 */
#include "reports/treasury/prints/consolidated_sheet.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "framework/report/cells.h"
#include "platform/office/cell_range.h"
#include "platform/text/trim.h"
#include "reports/treasury/prints/heading_words.h"

namespace pelt::reports::treasury::prints {

using framework::report::wholeOf;

namespace {

void bold(office::Worksheet& sheet, int row, int column) {
    sheet.updateFormat(office::CellRange::cell(row, column), [](office::Format& f) { f.bold = true; });
}

}  // namespace

std::vector<BookRow> rowBook(const db::Table& zachto, std::string_view column) {
    // A multimap sorts by row number and keeps rows that share one, in the order they were read.
    std::multimap<std::int64_t, BookRow> ordered;
    db::Cursor rows = zachto.select();
    while (rows.next()) {
        const db::Record& r = rows.record();
        const std::int64_t nstr = wholeOf(r[std::string(column)]);
        if (nstr != 0)
            ordered.emplace(
                nstr, BookRow{std::string(text::trimBlanks(r["cname"].text())), wholeOf(r["kekv"]), nstr});
    }
    std::vector<BookRow> book;
    for (auto& [nstr, row] : ordered) book.push_back(std::move(row));
    return book;
}

void fillConsolidatedSheet(office::Worksheet& sheet, const TreasuryLayout& form,
                           const framework::report::ReportIdentity& id, const std::vector<BookRow>& book,
                           const std::vector<SubordinateReport>& subordinates) {
    const int n = static_cast<int>(subordinates.size());
    // A block is a total column followed by n subordinate columns. With n = 3 the first block
    // takes columns 4 to 7 and the second 8 to 11.
    const int w = n + 1;
    sheet.setText(1, 1, form.prints.sheetTitle);
    sheet.setText(1, 2, budgetLetter(id.dm));
    sheet.setText(1, 3,
                  id.mk == 2                              ? " (місячна)"
                  : id.mk == 3 && form.prints.sheetYearly ? " (річна)"
                                                          : " (квартальна)");
    sheet.setText(1, 4, "Дата: " + text::toDayMonthYear(id.ddate));
    sheet.setText(1, 5, "КПК: " + std::to_string(id.nkpk));
    sheet.updateRowFormat(1, [](office::Format& f) { f.bold = true; });
    const char* const labels[] = {"Наименование", "КЕКВ", "Номер строки"};
    for (int c = 1; c <= 3; ++c) {
        sheet.setText(3, c, labels[c - 1]);
        bold(sheet, 3, c);
    }

    // Sheet rows: the book's rows, then the row numbers only the subordinates hold.
    std::map<std::int64_t, int> rowOf;
    // Data starts at row 5, under the title in row 1 and the headings in rows 3 and 4.
    int next = 5;
    for (const BookRow& b : book) {
        sheet.setText(next, 1, b.name);
        sheet.setNumber(next, 2, static_cast<double>(b.kekv));
        sheet.setNumber(next, 3, static_cast<double>(b.nstr));
        // If the book repeats a row number, emplace keeps the first sheet row for it, and the
        // values go there. The counter still moves on, so the repeated line keeps a row of its
        // own.
        rowOf.emplace(b.nstr, next++);
    }
    // Collected in full before rows are assigned, so the added rows come out sorted and without
    // repeats. The first subordinate holding a number gives the name and code. The pointers refer
    // to records owned by the subordinates argument, which must not change meanwhile.
    std::map<std::int64_t, const db::Record*> extra;
    for (const SubordinateReport& s : subordinates)
        for (const db::Record& r : s.rows)
            if (!rowOf.contains(wholeOf(r["nstr"]))) extra.emplace(wholeOf(r["nstr"]), &r);
    for (const auto& [nstr, r] : extra) {
        sheet.setText(next, 1, std::string(text::trimBlanks((*r)["cname"].text())));
        sheet.setNumber(next, 2, static_cast<double>(wholeOf((*r)["kekv"])));
        sheet.setNumber(next, 3, static_cast<double>(nstr));
        rowOf.emplace(nstr, next++);
    }

    const auto& blocks = form.prints.sheetBlocks;
    for (int j = 1; j <= n; ++j) {
        // Counts from the end: with three subordinates, column 1 of a block holds the third one.
        const SubordinateReport& s = subordinates[static_cast<std::size_t>(n - j)];
        // Every column is named, so a subordinate without rows is seen to have reported nothing.
        for (std::size_t g = 0; g < blocks.size(); ++g) {
            const int column = 4 + static_cast<int>(g) * w + j;
            sheet.setText(4, column, s.name);
            bold(sheet, 4, column);
        }
        for (const db::Record& r : s.rows) {
            // The lookup cannot miss, since the numbers absent from the book were given rows
            // above.
            const int row = rowOf.at(wholeOf(r["nstr"]));
            for (std::size_t g = 0; g < blocks.size(); ++g) {
                const int column = 4 + static_cast<int>(g) * w + j;
                const db::Value& v = r[blocks[g].first];
                if (framework::report::isCrossCell(v))
                    sheet.setText(row, column, "X");
                else
                    sheet.setAmount(row, column, framework::report::amountOf(v));
            }
        }
    }

    if (!book.empty()) {
        // The last row of the book: 20 book rows end at row 24. Rows added after it get no
        // formula.
        const int last = 4 + static_cast<int>(book.size());
        for (std::size_t g = 0; g < blocks.size(); ++g) {
            // A block without a caption gets neither heading nor formulas, and its total column
            // stays empty.
            if (blocks[g].second.empty()) continue;
            const int first = 4 + static_cast<int>(g) * w;
            sheet.merge({3, first, 3, first + w - 1});
            sheet.setText(3, first, blocks[g].second);
            bold(sheet, 3, first);
            sheet.setText(4, first, "Всего");
            // For row 5 of the first block with n = 3 the formula is =SUM(R5C5:R5C7), leaving out
            // the total's own column 4.
            for (int r = 5; r <= last; ++r)
                sheet.setFormulaR1C1(r, first,
                                     fmt::format("=SUM(R{0}C{1}:R{0}C{2})", r, first + 1, first + n));
        }
    }
    sheet.autoFitColumns(1, 3 + static_cast<int>(blocks.size()) * w);
}

office::Workbook consolidatedWorkbook(std::filesystem::path file, const TreasuryLayout& form,
                                      const framework::report::ReportIdentity& id,
                                      const std::vector<BookRow>& book,
                                      const std::vector<SubordinateReport>& subordinates) {
    office::Workbook workbook(std::move(file));
    fillConsolidatedSheet(workbook.addSheet("Зведена"), form, id, book, subordinates);
    return workbook;
}

}  // namespace pelt::reports::treasury::prints
