#pragma once
// Error protocols of the consistency check: "Ошибок нет", or "Были найдены следующие ошибки:", an empty line
// and one line per failed rule; Windows 1251, lines ended by CR LF.
#include <filesystem>
#include <string>
#include <vector>

#include "framework/rules/scan_err.h"
#include "platform/text/date.h"

namespace pelt::exchange::archive {

inline constexpr const char* kNoErrors = "Ошибок нет";
inline constexpr const char* kErrorsFound = "Были найдены следующие ошибки:";

// "21_12_2026".
std::string protocolDayText(text::Date today);

// The error list of DoScanErr (each entry ended by CR) written as a protocol; replaces the file.
void writeProtocol(const std::filesystem::path& file, const std::string& errorList);
// The protocol's lines, UTF-8.
std::vector<std::string> readProtocol(const std::filesystem::path& file);
bool reportsErrors(const std::filesystem::path& file);

// Every protocol (*.txt) of an Errors folder, its code folders included, in name order.
std::vector<std::filesystem::path> protocolsIn(const std::filesystem::path& errorsFolder);

struct CheckSetup {
    std::filesystem::path rulesDb;  // the kazna.db whose is_err_month / is_err_year apply
    text::Date workingDate;         // CUR_DATE
    framework::rules::BudgetSettings budget;
};

// Runs the consistency rules over the report database `reportDb` with its all-KPK rows built for the run,
// which are rolled back afterwards: the database is left as it was. Gives the error list ("" when none).
std::string checkReports(const std::filesystem::path& reportDb, const CheckSetup& setup);

}  // namespace pelt::exchange::archive
