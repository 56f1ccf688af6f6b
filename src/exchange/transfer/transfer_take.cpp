/*
 * Brings transfer files into the report database in three stages. First it describes the files
 * each report needs and has checkReports read them; then it takes the computer number from each
 * file and refuses reports that lack one or whose table is absent; last, writeChecked runs the
 * replacement of the accepted reports in one transaction. The vectors order, tablesOfReport,
 * checked and accepted share one index per report, so none may be filtered or reordered alone.
 */
#include "exchange/transfer/transfer_take.h"

#include <algorithm>

#include <fmt/format.h>

#include "exchange/transfer/taken_file.h"
#include "exchange/transfer/taken_slice.h"
#include "exchange/transfer/transfer_send.h"
#include "platform/db/table.h"
#include "platform/dbf/table_bridge.h"

namespace pelt::exchange::transfer {

namespace {

// One file ready to be written; computer is the comp_from of its first row and becomes the ncomp
// of every row appended from it.
struct TransferFile {
    std::string table;  // the receiving table
    dbf::Table rows;
    db::Decimal computer;
};

std::string noRowsMessage(const TransferReport& report, bool lines) {
    // The caption is named for simple reports and for the lines file of HeaderLines reports except
    // "Додаток 15"; header files and the energy report get the plain message.
    const bool captioned =
        report.kind == TakeKind::Simple ||
        (lines && report.kind == TakeKind::HeaderLines && report.takeCaption != "Додаток 15");
    return captioned ? fmt::format("Немає даних! \"{}\"", report.takeCaption) : std::string("Немає даних!");
}

// Marks the rows of `table` that the file brings back: its computer, its dates, its period kinds.
void removeSlice(db::Table& table, const TransferFile& file, const dbf::Table& datesFrom, bool byPeriodKind) {
    // The dates may come from another file than the rows to be written: the lines of a HeaderLines
    // report are marked by their header's dates.
    const TransferRows rows = allRows(datesFrom);
    std::vector<std::pair<std::string, std::vector<db::Value>>> fields = {
        {"datvz", distinctValues(rows, "datvz")}};
    // Treasury files hold one period kind, so without this condition a quarter's file would also
    // remove the month and year rows of the same date.
    if (byPeriodKind) fields.emplace_back("m_k", distinctValues(rows, "m_k"));
    markSlice(table, file.computer, fields);
}

int appendRows(db::Table& table, const TransferFile& file) {
    const dbf::FieldMatch match(file.rows.fields, table.decl());
    for (const auto& row : file.rows.rows) {
        db::Record record = match.recordOf(table, row);
        // Set last, so it wins over an ncomp that the file itself may carry.
        record["ncomp"] = file.computer;
        table.insert(record);
    }
    return static_cast<int>(file.rows.rows.size());
}

}  // namespace

TakeResult takeReports(const TakeRequest& request, std::span<const TransferReport* const> chosen) {
    const auto order = takeOrder(chosen);
    std::vector<ReportFiles> reports;
    std::vector<std::vector<std::string>> tablesOfReport;
    for (const TransferReport* report : order) {
        ReportFiles files{report->takeCaption, {}};
        tablesOfReport.push_back(tablesOf(*report, request.reportDate));
        const auto& tables = tablesOfReport.back();
        for (std::size_t i = 0; i < tables.size(); ++i) {
            const bool lines = report->kind == TakeKind::HeaderLines && i == 1;
            // No date is given to the check, so the file's rows of every date are taken;
            // reportDate only chooses the energy table.
            FileCheck check{request.folder / transferFileName(tables[i]),
                            noRowsMessage(*report, lines),
                            {"okpo", "comp_from", "datvz"},
                            request.okpo};
            // A table that does not exist has no declaration to check against; the report is
            // refused further down instead.
            if (request.report.hasTable(tables[i]))
                check.decl = db::Table::stored(request.report, tables[i]).decl();
            files.files.push_back(std::move(check));
        }
        reports.push_back(std::move(files));
    }
    auto checked = checkReports(reports);
    // May hold the first file of a report whose second is then refused; that does no harm, since
    // only reports without a refusal reach the write.
    std::vector<std::vector<TransferFile>> accepted(order.size());
    for (std::size_t r = 0; r < order.size(); ++r) {
        auto& report = checked[r];
        for (std::size_t i = 0; i < report.files.size() && report.refusal.empty(); ++i) {
            const auto& table = tablesOfReport[r][i];
            // Dereferenced without a test because comp_from is among the fields the check
            // requires; front() below likewise relies on files without rows having been refused.
            const auto computer = *dbf::fieldPosition(report.files[i].fields, "comp_from");
            const auto* number = std::get_if<db::Decimal>(&report.files[i].rows.front().values[computer]);
            if (!number)
                report.refusal = fmt::format("Файл \"{}\" не має номера комп'ютера", order[r]->takeCaption);
            else if (!request.report.hasTable(table))
                report.refusal =
                    fmt::format("У базі звітів немає таблиці {} для \"{}\"", table, order[r]->takeCaption);
            else
                accepted[r].push_back({table, std::move(report.files[i]), *number});
        }
    }
    TakeResult result;
    // Refusals set in the loop above sit in checked, so they are reported together with those of
    // the file check.
    result.refusals = writeChecked(
        request.report, checked,
        [&](std::size_t r, std::vector<dbf::Table>&) {
            // The tables passed in are ignored, since their contents were moved into accepted.
            const TransferReport* report = order[r];
            const auto& files = accepted[r];
            if (report->kind == TakeKind::HeaderLines) {
                const TransferFile& head = files[0];
                const TransferFile& body = files[1];
                auto headers = db::Table::stored(request.report, head.table);
                auto lines = db::Table::stored(request.report, body.table);
                // Both slices are marked by the header file's computer and dates, and before
                // anything is appended, so old lines go together with their headers and the new
                // rows stay unmarked.
                removeSlice(headers, head, head.rows, false);
                removeSlice(lines, head, head.rows, false);
                result.rows += appendHeadersAndLines(headers, lines, allRows(head.rows), allRows(body.rows),
                                                     head.computer);
            } else {
                for (const TransferFile& file : files) {
                    auto table = db::Table::stored(request.report, file.table);
                    removeSlice(table, file, file.rows, report->treasury);
                    result.rows += appendRows(table, file);
                }
            }
            // Counted during the transaction, but if a write fails the exception leaves the
            // function and this result never reaches the caller.
            result.taken.emplace_back(report->takeCaption);
        },
        "Дані не взято, база звітів не змінилася");
    return result;
}

}  // namespace pelt::exchange::transfer
