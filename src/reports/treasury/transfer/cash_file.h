#pragma once
// The subordinates' cash file (setting EXP_KAS 1): per direct subordinate, the cash expenditure of
// its report per KPK and KEKV.
#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"
#include "reports/treasury/transfer/transfer_layout.h"

namespace pelt::reports::treasury::transfer {

// One direct subordinate, in the record order of the hierarchy.
struct CashSource {
    std::string okpo;         // codtown of its org row; the first eight characters are written
    const db::Table* report;  // its copy of the report table, read only
};

// Whether the organisation's settings hold EXP_KAS 1 (the last such row wins; none counts as 0).
bool exportsCashFile(const db::Table& settings, std::string_view org);

// The typed path as a file path ("\" or "/" as separators); nullopt for an empty text or one without
// ".DBF" in any case. A path without a folder names a file in the working folder.
std::optional<std::filesystem::path> cashFilePath(std::string_view typed);

// Creates the file's folder when missing; with no subordinate writes nothing and gives false. Otherwise
// writes the file (replacing one), the subordinates from the last to the first, and gives true. With
// the window's KPK -1 every KPK counts, else only that KPK; only the rows of the form's export list,
// summing its cash column. Throws dbf::DbfError on a write failure.
bool writeCashFile(const std::filesystem::path& file, std::span<const CashSource> subordinates,
                   const framework::report::ReportIdentity& id, const TransferLayout& layout,
                   std::optional<std::chrono::year_month_day> stamp = std::nullopt);

// The message shown after the file is written.
std::string cashFileDoneMessage(std::string_view typed);

// An answer that names no .dbf file (a folder, say) is asked again after this message.
inline constexpr std::string_view kCashFileNameMessage =
    "Вкажіть шлях та ім'я файлу з розширенням .dbf, наприклад C:\\KAZNA\\KAS.DBF.";
// The cash file is written from the subordinates' reports only.
inline constexpr std::string_view kCashFileNoSubordinatesMessage =
    "Організація не має підзвітних організацій, тож файл не створено.";

}  // namespace pelt::reports::treasury::transfer
