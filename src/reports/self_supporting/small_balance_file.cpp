/*
 * Turns the open report into a dbf file in two stages: first the rows are matched with their book
 * entries, checked and converted in memory, then the file is created and filled. A report that
 * fails a check therefore leaves an earlier file of the same name untouched.
 */
#include "reports/self_supporting/small_balance_file.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

#include "platform/dbf/writer.h"
#include "reports/self_supporting/small_balance.h"

namespace pelt::reports::self_supporting {
namespace {

constexpr std::int64_t kLastRowCode = 999;

db::Decimal uncrossed(const db::Value& cell) {
    const db::Decimal amount = cell.decimal();
    return amount.isCross() ? db::Decimal() : amount;
}

}  // namespace

// The quarter is (month + 2) / 3 in whole numbers, so month 3 gives 5 / 3 = 1 and month 4 gives 6
// / 3 = 2; the year is padded, 2005 giving 05.
std::string smallBalanceFileName(text::Date date, std::int64_t codeSet) {
    return fmt::format("F1{:02}{}{}.dbf", date.year % 100, (date.month + 2) / 3, codeSet);
}

std::filesystem::path writeSmallBalanceFile(const SmallBalanceForm& form, const std::filesystem::path& folder,
                                            std::int64_t codeSet,
                                            std::optional<std::chrono::year_month_day> stamp) {
    std::vector<std::vector<dbf::Value>> records;
    std::vector<std::string> orphans;
    for (const db::Record& row : form.rows()) {
        const std::optional<db::Record> entry = form.entryOf(row["p_bal_spr"].text());
        // Rows without an entry are collected rather than refused at once, so that one message can
        // name them all; they are identified by nord, because the book code is gone with the
        // entry.
        if (!entry) {
            orphans.push_back(fmt::format("{} ({}; {})", row["nord"].decimal().rescaled(0).toString(),
                                          row["beg"].decimal().toString(), row["end"].decimal().toString()));
            continue;
        }
        if ((*entry)["is_group"].logical()) continue;
        const std::int64_t code = (*entry)["nstr"].decimal().rescaled(0).mantissa();
        // STROKA holds three digits, hence the upper limit; a code outside 0 to 999 stops the run
        // at once, ahead of the message about rows without an entry.
        if (code > kLastRowCode || code < 0)
            throw SmallBalanceFileError(
                fmt::format("Код рядка {} не вміщується у файл. Файл не записано.", code));
        records.push_back(
            {db::Decimal(code), uncrossed(row["beg"]).rescaled(3), uncrossed(row["end"]).rescaled(3)});
    }
    if (!orphans.empty())
        throw SmallBalanceFileError(fmt::format(
            "Рядки звіту без запису довідника (порядковий номер; початок; кінець): {}. Файл не записано.",
            fmt::join(orphans, ", ")));
    const std::filesystem::path file = folder / smallBalanceFileName(form.identity().ddate, codeSet);
    dbf::Writer writer(file,
                       {{"STROKA", dbf::FieldType::Numeric, 3, 0},
                        {"BEGIN", dbf::FieldType::Numeric, 16, 3},
                        {"Q", dbf::FieldType::Numeric, 16, 3}},
                       dbf::WriteOptions(text::CodePage::Cp1251, dbf::MemoFormat::Fpt, stamp));
    for (const auto& record : records) writer.append(record);
    writer.finish();
    return file;
}

}  // namespace pelt::reports::self_supporting
