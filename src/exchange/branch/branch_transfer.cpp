#include "exchange/branch/branch_transfer.h"

#include <algorithm>

#include <fmt/format.h>

#include "exchange/transfer/transfer_send.h"
#include "platform/db/db_error.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table_bridge.h"
#include "platform/text/trim.h"

namespace pelt::exchange::branch {

namespace {

using transfer::TransferError;

constexpr BranchReport kReports[] = {
    {"Розрахунок витрат", "zatr_vuz", "_zatr.dbf", "Розрахунок витрат"},
    {"Розрахунок планової повної собівартості вугілля", "zatr_plan_vuz", "_zatrplan.dbf",
     "Розрахунок планової повної собівартості"},
    {"Аналіз показників виробництва", "marka_vuz", "_marka.dbf", "Аналіз показників"},
    {"Планові показники з виробництва", "marka_plan_vuz", "_markaplan.dbf",
     "Планові показники з виробництва"},
    {"Техніко-економічні показники", "tep_zvit", "_tep.dbf", "Техніко-економічні показники"},
    {"Звіт з праці", "work_zvit", "_work.dbf", "Звіт з праці"},
};

db::Query ofDate(text::Date date) {
    return {.where = "datvz = :d", .params = {{"d", db::DateText{text::toStorageText(date)}}}};
}

}  // namespace

std::span<const BranchReport> branchReports() { return kReports; }

std::vector<std::filesystem::path> sendBranch(const BranchSend& request,
                                              std::span<const BranchReport* const> chosen) {
    if (!request.computer)
        throw TransferError("Не задано номер комп'ютера (COMP_N) цієї установки: передача неможлива.");
    if (!std::filesystem::is_directory(request.folder))
        throw TransferError("Операция прервана!\nПроверте путь, имя директории или файла!");
    const db::Decimal computer = transfer::computerStamp(*request.computer);
    const std::vector<dbf::ExtraColumn> stamp = {
        {transfer::compFromField(), [&](std::size_t) { return dbf::Value{computer}; }},
        {transfer::okpoField(), [&](std::size_t) { return dbf::Value{request.okpo}; }}};
    std::vector<std::filesystem::path> written;
    for (const BranchReport* report : chosen) {
        const auto table = db::Table::stored(request.branch, report->table);
        const auto file = request.folder / report->file;
        try {
            dbf::writeFreeTable(file, table.decl(), table.fetch(ofDate(request.date)), stamp);
        } catch (const dbf::DbfError& error) {
            throw TransferError(fmt::format("Не вдалося записати {}: {}", file.string(), error.what()));
        }
        written.push_back(file);
    }
    return written;
}

BranchTakeResult takeBranch(const BranchTake& request, std::span<const BranchReport* const> chosen) {
    BranchTakeResult result;
    struct Accepted {
        const BranchReport* report;
        dbf::Table rows;
    };
    std::vector<Accepted> accepted;
    const std::string date = text::toStorageText(request.date);
    for (const BranchReport* report : chosen) {
        const auto path = request.folder / report->file;
        if (!std::filesystem::is_regular_file(path)) {
            result.refusals.push_back(fmt::format("На диску немає файлу \"{}\"", report->takeCaption));
            continue;
        }
        dbf::Table rows;
        try {
            rows = dbf::readFreeTable(path);
        } catch (const dbf::DbfError& error) {
            result.refusals.push_back(
                fmt::format("Файл \"{}\" пошкоджено: {}", report->takeCaption, error.what()));
            continue;
        }
        const auto okpo = dbf::fieldPosition(rows.fields, "okpo");
        const auto datvz = dbf::fieldPosition(rows.fields, "datvz");
        if (!okpo || !datvz) {
            result.refusals.push_back(fmt::format("Файл \"{}\" не є файлом передачі", report->takeCaption));
            continue;
        }
        std::erase_if(rows.rows, [&](const dbf::Row& row) {
            return row.deleted || dbf::fromFreeValue(row.values[*datvz]).date() != date;
        });
        const bool foreign = std::ranges::any_of(rows.rows, [&](const dbf::Row& row) {
            const auto* code = std::get_if<std::string>(&row.values[*okpo]);
            return !code || text::trimBlanks(*code) != text::trimBlanks(request.okpo);
        });
        if (foreign) {
            result.refusals.push_back(
                fmt::format("Коди ОКПО для файлу \"{}\" не співпадають!", report->takeCaption));
            continue;
        }
        accepted.push_back({report, std::move(rows)});
    }
    try {
        db::Transaction transaction(request.branch);
        for (const auto& [report, rows] : accepted) {
            auto table = db::Table::stored(request.branch, report->table);
            table.markDeleted(ofDate(request.date));
            const dbf::FieldMatch match(rows.fields, table.decl());
            for (const auto& row : rows.rows) table.insert(match.recordOf(table, row));
            if (!rows.rows.empty()) result.taken.push_back(fmt::format("\"{}\"", report->takeCaption));
        }
        transaction.commit();
    } catch (const db::DbError& error) {
        throw TransferError(
            fmt::format("Дані не взято, база галузевих звітів не змінилася: {}", error.what()));
    }
    return result;
}

}  // namespace pelt::exchange::branch
