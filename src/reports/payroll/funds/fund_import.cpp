/*
 * Carries an import from the payroll tables to the stored report and turns the outcome into the
 * window's reply. Cells are computed before the transaction opens, and the settings go to vuz.ini
 * after the commit, so a stop never leaves changed settings behind. Database and table-file
 * exceptions become stops here; other exception types pass through to the caller.
 */
#include "reports/payroll/funds/fund_import.h"

#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/dbf/dbf_error.h"

namespace pelt::reports::payroll::funds {

FundImportResult runFundImport(db::Table& table, std::int64_t recno, const FundImport& import,
                               const framework::params::IniSectionDecl& settings,
                               const std::vector<std::string>& values, const std::filesystem::path& vuzIni) {
    auto read = framework::imports::readPayrollTables(import.aliases, vuzIni);
    if (auto* stop = std::get_if<framework::imports::ImportStop>(&read)) return {*stop};
    const auto& tables = std::get<framework::imports::PayrollTables>(read);
    try {
        const auto record = table.get(recno);
        // A number that yields no record, or a deleted one, ends the import before anything is
        // computed.
        if (!record || record->deleted())
            return {framework::imports::ImportStop{"Импорт", "Звіт не знайдено."}};
        const db::FieldValues cells = import.compute(tables, *record);
        db::Transaction transaction(table.container());
        // An import with no cells still runs `more`, commits and stores the settings. An exception
        // from `more` skips the commit, so the cells of this update are not kept either.
        if (!cells.empty()) table.update(recno, cells);
        if (import.more) import.more();
        transaction.commit();
    } catch (const db::DbError& e) {
        return {framework::imports::ImportStop{"Импорт", std::string("Звіт не записано: ") + e.what()}};
    } catch (const dbf::DbfError& e) {
        // A damaged payroll table read on the way: the import's own stop, nothing written.
        return {framework::imports::ImportStop{"Импорт", std::string("Звіт не записано: ") + e.what()}};
    }
    return {std::nullopt, framework::params::storeIniSection(settings, values, vuzIni)};
}

framework::record_set::ImportReply replyOf(const FundImportResult& result) {
    if (result.stop) return {false, result.stop->title, result.stop->text};
    std::string message = result.notice;
    if (!result.settingsStored)
        message += (message.empty() ? "" : "\n") + std::string(framework::params::kIniWriteFailed);
    if (message.empty()) return {true};
    return {true, "Импорт", message};
}

framework::imports::ImportStop listStop(const std::exception& e) { return {"Импорт", e.what()}; }

std::string boxName(const framework::params::IniBox& box) {
    return box.caption.empty() ? box.key : box.caption;
}

}  // namespace pelt::reports::payroll::funds
