#include "framework/params/report_books.h"

#include "schema/reference_books.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"

namespace pelt::framework::params {

ReportBooks::ReportBooks(const std::filesystem::path& dataFolder)
    : container_(shell::reportDatabaseOf(dataFolder), db::OpenMode::ReadOnly) {}

ReportBooks ReportBooks::current() { return ReportBooks(shell::appState().DB_R_PATH); }

db::Table ReportBooks::kpk() { return {container_, schema::kpk()}; }

db::Table ReportBooks::adiTp() { return {container_, schema::adi_tp()}; }

db::Table ReportBooks::zachto() { return db::Table::stored(container_, "zachto"); }

}  // namespace pelt::framework::params
