/*
 * Writes the chosen reports out as free tables, one file per table. sendReports checks the
 * request, prepares the two stamp columns once, then for each table fetches the rows of the date,
 * replaces KEKV codes where asked and writes the file. The small functions before it normalise
 * what the user typed and define the stamp fields, whose names the take requires.
 */
#include "exchange/transfer/transfer_send.h"

#include <fmt/format.h>

#include "framework/consolidation/kekv_replacement.h"
#include "platform/db/table.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table_bridge.h"
#include "platform/text/trim.h"

namespace pelt::exchange::transfer {

namespace {

std::vector<db::Record> rowsOfDate(const db::Table& table, const SendRequest& request, bool byPeriodKind) {
    db::Query query{.where = "datvz = :datvz",
                    .params = {{"datvz", db::DateText{text::toStorageText(request.reportDate)}}}};
    if (byPeriodKind) {
        query.where += " AND m_k = :m_k";
        // The enum values are the stored codes, so Year is searched as m_k = 3; renumbering
        // PeriodKind would select other rows.
        query.params.push_back({"m_k", static_cast<int>(request.periodKind)});
    }
    return table.fetch(query);
}

}  // namespace

dbf::Field compFromField() { return {"comp_from", dbf::FieldType::Numeric, kCompFromWidth, 0}; }
db::Decimal computerStamp(const db::Decimal& computer) {
    std::int64_t mantissa = computer.mantissa();
    // Each step drops one decimal digit without rounding: mantissa 1275 with scale 2 (12.75)
    // becomes 12.
    for (int i = 0; i < computer.scale(); ++i) mantissa /= 10;
    return db::Decimal(mantissa);
}

dbf::Field okpoField() { return {"okpo", dbf::FieldType::Character, 10, 0}; }

std::filesystem::path folderOf(std::string_view folderText) {
    // Final separators go one by one while more than one character is left, so "C:\Out\" becomes
    // "C:/Out" and a lone "/" survives.
    std::string text(text::trimBlanks(folderText));
    while (text.size() > 1 && (text.back() == '\\' || text.back() == '/')) text.pop_back();
    for (char& c : text)
        if (c == '\\') c = '/';
    return text;
}

std::optional<text::Date> reportDateOf(std::string_view dateText) {
    const auto date = text::parseDayMonthYear(dateText);
    if (!date || date->year == 0) return std::nullopt;
    // Any day of the month will do: 15/02/2024 becomes 29/02/2024, matching the month ends that
    // datvz is compared with.
    return text::lastDayOfMonth(*date);
}

std::vector<std::filesystem::path> sendReports(const SendRequest& request,
                                               std::span<const TransferReport* const> chosen) {
    if (!request.computer)
        throw TransferError("Не задано номер комп'ютера (COMP_N) цієї установки: передача неможлива.");
    if (request.folder.empty() || !std::filesystem::is_directory(request.folder))
        throw TransferError("Операция прервана!\nПроверте путь, имя директории или файла!");
    const db::Decimal computer = computerStamp(*request.computer);
    // Both columns ignore the row index, so every row of every file gets the same computer and
    // code.
    const std::vector<dbf::ExtraColumn> stamp = {
        {compFromField(), [&](std::size_t) { return dbf::Value{computer}; }},
        {okpoField(), [&](std::size_t) { return dbf::Value{request.okpo}; }}};
    std::vector<std::filesystem::path> written;
    for (const TransferReport* report : chosen) {
        for (const std::string& name : tablesOf(*report, request.reportDate)) {
            // Tested table by table, so files written before a missing table is met stay in the
            // folder.
            if (!request.report.hasTable(name))
                throw TransferError(fmt::format("У базі звітів немає таблиці {}.", name));
            const auto table = db::Table::stored(request.report, name);
            auto rows = rowsOfDate(table, request, report->treasury);
            // Done between fetch and write, so the file carries the replaced codes.
            if (report->treasury && request.replaceKekv)
                framework::consolidation::replaceKekv(
                    rows, db::Table::stored(request.report, "zam_kekv"),
                    framework::consolidation::transferShape(table.decl(), false));
            const auto file = request.folder / transferFileName(name);
            try {
                dbf::writeFreeTable(file, table.decl(), rows, stamp);
            } catch (const dbf::DbfError& error) {
                // Rethrown as TransferError with the file's path, so that a caller handles one
                // error type for the whole send.
                throw TransferError(fmt::format("Не вдалося записати {}: {}", file.string(), error.what()));
            }
            written.push_back(file);
        }
    }
    return written;
}

}  // namespace pelt::exchange::transfer
