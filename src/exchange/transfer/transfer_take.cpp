#include "exchange/transfer/transfer_take.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "exchange/transfer/taken_slice.h"
#include "exchange/transfer/transfer_send.h"
#include "platform/db/db_error.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table_bridge.h"
#include "platform/text/trim.h"

namespace pelt::exchange::transfer {

namespace {

struct TransferFile {
    std::string table;  // the receiving table
    dbf::Table rows;
    db::Decimal computer;
};

std::string textOf(const dbf::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return std::string(text::trimBlanks(*text));
    return {};
}

// The file of one table tested as the take needs it; the refusal message otherwise.
struct Tested {
    std::optional<TransferFile> file;
    std::string refusal;
};

Tested testFile(const TakeRequest& request, const TransferReport& report, const std::string& table,
                std::string_view noRows) {
    const auto path = request.folder / transferFileName(table);
    if (!std::filesystem::is_regular_file(path))
        return {{}, fmt::format("На диску немає файлу \"{}\"", report.takeCaption)};
    TransferFile file{table, {}, {}};
    try {
        file.rows = dbf::readFreeTable(path);
    } catch (const dbf::DbfError& error) {
        return {{}, fmt::format("Файл \"{}\" пошкоджено: {}", report.takeCaption, error.what())};
    }
    std::erase_if(file.rows.rows, [](const dbf::Row& row) { return row.deleted; });
    if (file.rows.rows.empty()) return {{}, std::string(noRows)};
    const auto okpo = dbf::fieldPosition(file.rows.fields, "okpo");
    const auto computer = dbf::fieldPosition(file.rows.fields, "comp_from");
    const auto datvz = dbf::fieldPosition(file.rows.fields, "datvz");
    if (!okpo || !computer || !datvz)
        return {{},
                fmt::format("Файл \"{}\" не є файлом передачі: немає поля okpo, comp_from або datvz",
                            report.takeCaption)};
    for (const auto& row : file.rows.rows)
        if (textOf(row.values[*okpo]) != text::trimBlanks(request.okpo))
            return {{}, fmt::format("Коди ОКПО для файлу \"{}\" не співпадають!", report.takeCaption)};
    const auto* number = std::get_if<db::Decimal>(&file.rows.rows.front().values[*computer]);
    if (!number) return {{}, fmt::format("Файл \"{}\" не має номера комп'ютера", report.takeCaption)};
    file.computer = *number;
    if (!request.report.hasTable(table))
        return {{}, fmt::format("У базі звітів немає таблиці {} для \"{}\"", table, report.takeCaption)};
    return {std::move(file), {}};
}

std::string noRowsMessage(const TransferReport& report, bool lines) {
    const bool captioned =
        report.kind == TakeKind::Simple ||
        (lines && report.kind == TakeKind::HeaderLines && report.takeCaption != "Додаток 15");
    return captioned ? fmt::format("Немає даних! \"{}\"", report.takeCaption) : std::string("Немає даних!");
}

// Marks the rows of `table` that the file brings back: its computer, its dates, its period kinds.
void removeSlice(db::Table& table, const TransferFile& file, const dbf::Table& datesFrom, bool byPeriodKind) {
    const TransferRows rows = allRows(datesFrom);
    std::vector<std::pair<std::string, std::vector<db::Value>>> fields = {
        {"datvz", distinctValues(rows, "datvz")}};
    if (byPeriodKind) fields.emplace_back("m_k", distinctValues(rows, "m_k"));
    markSlice(table, file.computer, fields);
}

int appendRows(db::Table& table, const TransferFile& file) {
    const dbf::FieldMatch match(file.rows.fields, table.decl());
    for (const auto& row : file.rows.rows) {
        db::Record record = match.recordOf(table, row);
        record["ncomp"] = file.computer;
        table.insert(record);
    }
    return static_cast<int>(file.rows.rows.size());
}

struct Accepted {
    const TransferReport* report;
    std::vector<TransferFile> files;
};

}  // namespace

TakeResult takeReports(const TakeRequest& request, std::span<const TransferReport* const> chosen) {
    TakeResult result;
    std::vector<Accepted> accepted;
    for (const TransferReport* report : takeOrder(chosen)) {
        const auto tables = tablesOf(*report, request.reportDate);
        Accepted entry{report, {}};
        std::string refusal;
        if (report->kind == TakeKind::HeaderLines)
            for (const auto& table : tables)
                if (!std::filesystem::is_regular_file(request.folder / transferFileName(table)))
                    refusal = fmt::format("На диску немає файлу \"{}\"", report->takeCaption);
        for (std::size_t i = 0; i < tables.size() && refusal.empty(); ++i) {
            const bool lines = report->kind == TakeKind::HeaderLines && i == 1;
            auto tested = testFile(request, *report, tables[i], noRowsMessage(*report, lines));
            if (tested.file)
                entry.files.push_back(std::move(*tested.file));
            else
                refusal = std::move(tested.refusal);
        }
        if (refusal.empty())
            accepted.push_back(std::move(entry));
        else
            result.refusals.push_back(std::move(refusal));
    }
    try {
        db::Transaction transaction(request.report);
        for (const Accepted& entry : accepted) {
            const bool byKind = entry.report->treasury;
            if (entry.report->kind == TakeKind::HeaderLines) {
                const TransferFile& head = entry.files[0];
                const TransferFile& body = entry.files[1];
                auto headers = db::Table::stored(request.report, head.table);
                auto lines = db::Table::stored(request.report, body.table);
                removeSlice(headers, head, head.rows, false);
                removeSlice(lines, head, head.rows, false);
                result.rows += appendHeadersAndLines(headers, lines, allRows(head.rows), allRows(body.rows),
                                                     head.computer);
            } else {
                for (const TransferFile& file : entry.files) {
                    auto table = db::Table::stored(request.report, file.table);
                    removeSlice(table, file, file.rows, byKind);
                    result.rows += appendRows(table, file);
                }
            }
            result.taken.emplace_back(entry.report->takeCaption);
        }
        transaction.commit();
    } catch (const db::DbError& error) {
        throw TransferError(fmt::format("Дані не взято, база звітів не змінилася: {}", error.what()));
    }
    return result;
}

}  // namespace pelt::exchange::transfer
