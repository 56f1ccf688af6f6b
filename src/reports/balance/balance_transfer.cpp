#include "reports/balance/balance_transfer.h"

#include <fmt/format.h>

#include "framework/report/cells.h"
#include "reports/balance/balance_form.h"

namespace pelt::reports::balance {

namespace {

constexpr std::int64_t kLastF1Row = 670;

}  // namespace

std::string f1FileName(text::Date date, std::int64_t codeSet) {
    return fmt::format("F1{:02}{}{}.dbf", date.year % 100, (date.month + 2) / 3, codeSet);
}

const framework::transfer::TransferDecl& f1Declaration() {
    static const framework::transfer::TransferDecl decl{
        .prefix = "F1",
        .groupKey = {"nstr"},
        .keyFields = {{"STROKA", dbf::FieldType::Numeric, 3}},
        .keyValues = {},
        .amounts = {{.field = "BEGIN", .source = "beg"}, {.field = "Q", .source = "endr"}},
        .admit = {},
        .thousands = false,
        .skipZeroFirst = false,
        .codePage = text::CodePage::Cp1251};
    return decl;
}

framework::transfer::Groups f1Rows(const BalanceForm& form) {
    framework::transfer::Groups groups;
    for (const db::Record& row : form.rows()) {
        const BookRow* book = form.bookRowOf(row);
        if (book == nullptr || book->isGroup || book->nstr > kLastF1Row) continue;
        auto& sums = groups[{book->nstr}];
        if (!sums.empty()) continue;  // one row per number: the first in the window's order
        sums = {framework::report::amountOf(row["beg"]), framework::report::amountOf(row["endr"])};
    }
    return groups;
}

std::filesystem::path writeF1(const BalanceForm& form, const std::filesystem::path& folder,
                              std::int64_t codeSet, std::optional<std::chrono::year_month_day> stamp) {
    const std::filesystem::path file = folder / f1FileName(form.identity().ddate, codeSet);
    framework::transfer::TransferWriter writer(file, f1Declaration(), stamp);
    writer.append(f1Rows(form));
    writer.finish();
    return file;
}

}  // namespace pelt::reports::balance
