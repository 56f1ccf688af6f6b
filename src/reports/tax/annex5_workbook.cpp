#include "reports/tax/annex5_workbook.h"

#include "platform/office/format.h"

namespace pelt::reports::tax {
namespace {

using office::CellRange;

constexpr int kA = 1, kB = 2, kC = 3, kD = 4, kE = 5, kF = 6;

std::string dotted(const text::Date& d) { return d.isEmpty() ? std::string() : text::toDayMonthYear(d, '.'); }

void mergedText(office::Worksheet& ws, const CellRange& range, const std::string& text) {
    ws.setText(range.firstRow, range.firstColumn, text);
    ws.merge(range);
}

// An amount or a number; 0 stays empty, as the shown sheet hides zeros.
void amount(office::Worksheet& ws, int row, int column, const db::Decimal& value) {
    if (!value.isZero()) ws.setAmount(row, column, value);
}

// The register's rows from `first`: one per group, the total, an empty row and the signature; gives the
// row after the signature.
int registerRows(office::Worksheet& ws, int first, const std::vector<Annex5Row>& rows, const Annex5Sheet& s) {
    int row = first, nn = 0;
    for (const Annex5Group& g : groupByCodeAndMonth(rows, everyRow)) {
        ws.setNumber(row, kA, ++nn);
        ws.setText(row, kB, g.last.name);
        ws.setText(row, kC, g.code);
        amount(ws, row, kD, g.col1);
        amount(ws, row, kE, g.col2);
        ws.setText(row, kF, dotted(g.last.period));
        ++row;
    }
    const auto [total1, total2] = sums(rows, everyRow);
    ws.setText(row, kB, "Разом:");
    amount(ws, row, kD, total1);
    amount(ws, row, kE, total2);
    row += 2;
    ws.setText(row, kB, s.buhName);
    ws.setText(row, kC, s.buh);
    ws.updateFormat({first, kD, row, kE}, [](office::Format& f) { f.numberFormat = "0.00"; });
    return row + 1;
}

void bordered(office::Worksheet& ws, const CellRange& range) {
    ws.updateFormat(range, [](office::Format& f) { f.borders = office::Borders::all(office::Line::Thin); });
}

void filled(office::Worksheet& ws, const CellRange& range) {
    const std::uint32_t green = office::paletteColour(4);
    ws.updateFormat(range, [green](office::Format& f) { f.fill = green; });
}

}  // namespace

std::string monthName(int month) {
    static const char* const kNames[] = {"Січень", "Лютий",   "Березень", "Квітень", "Травень",  "Червень",
                                         "Липень", "Серпень", "Вересень", "Жовтень", "Листопад", "Грудень"};
    return month >= 1 && month <= 12 ? kNames[month - 1] : std::string();
}

office::Workbook annex5Workbook(const std::filesystem::path& file, const Annex5Sheet& s) {
    office::Workbook book(file);
    office::Worksheet& ws = book.addSheet("dodatok5");
    const std::string period = monthName(s.annexDate.month) + " " + std::to_string(s.annexDate.year);

    mergedText(ws, {2, kA, 3, kA}, "№ з/п");
    mergedText(ws, {2, kB, 3, kF}, s.title);
    mergedText(ws, {4, kA, 5, kA}, "№ з\\п");
    mergedText(ws, {4, kB, 4, kC}, "РЕЄСТР ВИДАНИХ ПОДАТКОВИХ НАКЛАДНИХ " + period);
    mergedText(ws, {5, kB, 5, kC}, "Платник податку - покупець (індивідуальний податковий номер)");
    mergedText(ws, {4, kD, 5, kD}, "Обсяг поставки (без ПДВ)");
    mergedText(ws, {4, kE, 5, kE}, "Сума ПДВ");
    mergedText(ws, {4, kF, 5, kF}, "Дата");
    const int afterFirst = registerRows(ws, 6, s.buyers, s);  // 9 + k1
    ws.updateFormat({2, kA, 5, kF}, [](office::Format& f) {
        f.horizontal = office::HAlign::Center;
        f.vertical = office::VAlign::Justify;
        f.wrap = true;
    });
    ws.updateFormat({2, kA, 3, kF}, [](office::Format& f) { f.bold = true; });
    filled(ws, {2, kA, 3, kA});
    filled(ws, {4, kB, 5, kF});
    bordered(ws, {2, kA, afterFirst - 1, kF});

    const int title = afterFirst + 1, head = title + 1;  // 10 + k1, 11 + k1
    mergedText(ws, {title, kA, title, kF}, s.title);
    ws.updateFormat({title, kA, title, kF}, [](office::Format& f) { f.bold = true; });
    mergedText(ws, {head, kA, head + 1, kA}, "№ з/п");
    mergedText(ws, {head, kB, head, kC}, "РЕЄСТР ОТРИМАНИХ ПОДАТКОВИХ НАКЛАДНИХ " + period);
    mergedText(ws, {head + 1, kB, head + 1, kC}, "Постачальник (індивідуальний податковий номер)");
    mergedText(ws, {head, kD, head + 1, kD}, "Обсяг поставки (без ПДВ)");
    mergedText(ws, {head, kE, head + 1, kE}, "Сума ПДВ");
    mergedText(ws, {head, kF, head + 1, kF}, "Дата");
    const int end = registerRows(ws, head + 2, s.suppliers, s);  // 16 + k1 + k2
    ws.updateFormat({head, kA, head + 1, kF}, [](office::Format& f) {
        f.horizontal = office::HAlign::Center;
        f.vertical = office::VAlign::Bottom;
        f.wrap = true;
    });
    filled(ws, {head, kA, head + 1, kF});
    bordered(ws, {head, kA, end - 1, kF});

    ws.setColumnWidth(kA, kA, 3.14);
    ws.setColumnWidth(kB, kB, 47.86);
    ws.setColumnWidth(kC, kC, 16);
    ws.setColumnWidth(kD, kE, 11.43);
    ws.select(4, kA);
    return book;
}

}  // namespace pelt::reports::tax
