#include "exchange/branch/branch_transfer.h"

#include <fmt/format.h>

#include "exchange/transfer/taken_file.h"
#include "exchange/transfer/transfer_send.h"
#include "platform/db/table.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table_bridge.h"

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
    const std::string date = text::toStorageText(request.date);
    std::vector<transfer::ReportFiles> reports;
    for (const BranchReport* report : chosen) {
        transfer::FileCheck check{request.folder / report->file,
                                  fmt::format("Немає даних! \"{}\"", report->takeCaption),
                                  {"okpo", "datvz"},
                                  request.okpo,
                                  date};
        if (request.branch.hasTable(report->table))
            check.decl = db::Table::stored(request.branch, report->table).decl();
        reports.push_back({report->takeCaption, {std::move(check)}});
    }
    auto checked = transfer::checkReports(reports);
    BranchTakeResult result;
    result.refusals = transfer::writeChecked(
        request.branch, checked,
        [&](std::size_t r, std::vector<dbf::Table>& files) {
            const BranchReport* report = chosen[r];
            auto table = db::Table::stored(request.branch, report->table);
            table.markDeleted(ofDate(request.date));
            const dbf::FieldMatch match(files.front().fields, table.decl());
            for (const auto& row : files.front().rows) table.insert(match.recordOf(table, row));
            result.taken.push_back(fmt::format("\"{}\"", report->takeCaption));
        },
        "Дані не взято, база галузевих звітів не змінилася");
    return result;
}

}  // namespace pelt::exchange::branch
