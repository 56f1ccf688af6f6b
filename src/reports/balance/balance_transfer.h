#pragma once
// The balance transfer file F1 for the treasury: every shown data row numbered up to 670, its row
// number, beg and endr as stored (a -1 included), named "F1", the two-digit year, the quarter and the
// spending-unit code.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "framework/transfer/transfer_writer.h"
#include "platform/text/date.h"

namespace pelt::reports::balance {

class BalanceForm;

// "F1264220.dbf" for 31 December 2026 and the code 220.
std::string f1FileName(text::Date date, std::int64_t codeSet);

const framework::transfer::TransferDecl& f1Declaration();

// The file's rows, one per row number.
framework::transfer::Groups f1Rows(const BalanceForm& form);

// Writes the file into `folder` (a file of that name replaced) and gives its path; throws dbf::DbfError
// when it cannot be written.
std::filesystem::path writeF1(const BalanceForm& form, const std::filesystem::path& folder,
                              std::int64_t codeSet, std::optional<std::chrono::year_month_day> stamp);

class PozaForm;

// The off-balance breakdown's file PR: every row of the report with its number, f1, f2, f3 and f4r as
// stored. "PR09421.dbf" for 31 December 2009 and the code 21.
std::string prFileName(text::Date date, std::int64_t codeSet);
const framework::transfer::TransferDecl& prDeclaration();
framework::transfer::Groups prRows(const PozaForm& form);
std::filesystem::path writePR(const PozaForm& form, const std::filesystem::path& folder, std::int64_t codeSet,
                              std::optional<std::chrono::year_month_day> stamp);

}  // namespace pelt::reports::balance
