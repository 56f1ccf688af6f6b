#include "reports/estimate/request_checks.h"

#include <fmt/format.h>

#include "framework/text/month_name.h"

namespace pelt::reports::estimate {

namespace {

// Column numbers as printed: index 0 is column 3.
constexpr int kFirstColumn = 3;
constexpr int kTotalWithheld = 4 - kFirstColumn;
constexpr int kCash = 12 - kFirstColumn;
constexpr int kTransfer = 13 - kFirstColumn;
constexpr int kTotalRow = 4;    // row 5, "Разом:"
constexpr int kBetweenRow = 9;  // row 10, numbered "6"
constexpr int kDueRow = 10;     // row 11, numbered "7"
constexpr const char* kColumn4Text = "Сума у 4 колонці не дорівнює сумі 5-11!";

using Row = std::array<db::Decimal, kSectionOneColumns>;

// Columns 5 to 11 of the row.
db::Decimal withheld(const Row& row) {
    db::Decimal sum;
    for (int c = 5 - kFirstColumn; c <= 11 - kFirstColumn; ++c) sum += row[c];
    return sum;
}

std::string rowTitle(int row) { return fmt::format("Увага! Строка {}!", row); }

}  // namespace

std::vector<CheckMessage> checkSectionOne(SectionOneCells& cells) {
    std::vector<CheckMessage> out;
    Row total{}, firstTwo{};
    for (int r = 0; r < 4; ++r) {
        Row& row = cells[r];
        const db::Decimal parts = withheld(row);
        if (row[kTotalWithheld].isZero())
            row[kTotalWithheld] = parts;
        else if (row[kTotalWithheld] != parts)
            out.push_back({rowTitle(r + 1), kColumn4Text});
        const db::Decimal paid = row[0] - row[kTotalWithheld];
        if (paid != row[kCash] && paid != row[kTransfer])
            out.push_back({rowTitle(r + 1), "3-4 Не равно 12 или 13!"});
        for (int c = 0; c < kSectionOneColumns; ++c) {
            total[c] += row[c];
            if (r < 2) firstTwo[c] += row[c];
        }
    }
    Row& totalRow = cells[kTotalRow];
    for (int c = 0; c < kSectionOneColumns; ++c)
        if (totalRow[c].isZero()) totalRow[c] = total[c];
    if (totalRow[kTotalWithheld] != withheld(totalRow)) out.push_back({rowTitle(5), kColumn4Text});
    for (int c = 0; c < kSectionOneColumns; ++c) {
        if (total[c] - cells[2][c] == firstTwo[c]) continue;
        const int n = c + kFirstColumn;
        out.push_back(
            {"Увага!",
             fmt::format("Стр 5 кол {0} - стр 3 кол {0} не дорівнює стр 1 кол {0} + стр 2 кол {0}", n)});
    }
    Row& dueRow = cells[kDueRow];
    for (int c = 0; c < kSectionOneColumns; ++c) {
        const db::Decimal due = total[c] - cells[kBetweenRow][c];
        if (dueRow[c].isZero()) {
            dueRow[c] = due;
        } else if (dueRow[c] != due) {
            const int n = c + kFirstColumn;
            out.push_back(
                {"Увага!", fmt::format("Стр 7 кол {0} не дорівнює стр 5 кол {0} - стр 6 кол {0}", n)});
        }
    }
    return out;
}

std::vector<CheckMessage> checkSectionThree(const SectionThreeCells& cells) {
    std::vector<CheckMessage> out;
    for (int c = 0; c < kSectionThreeColumns; ++c) {
        if (cells[2][c] == cells[0][c] - cells[1][c]) continue;
        const int n = c + kFirstColumn;
        out.push_back({"Увага!", fmt::format("Стр 3 кол {0} не дорівнює стр 1 кол {0} - стр 2 кол {0}", n)});
    }
    return out;
}

DateLine dateLine(text::Date date) {
    if (date.isEmpty()) return {};
    return {fmt::format("{:02}", date.day), framework::text::ukrmonth(date, 2),
            fmt::format("{:04}", date.year)};
}

}  // namespace pelt::reports::estimate
