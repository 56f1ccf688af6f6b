#pragma once
// The standard treasury transfer file of a report: "F" or "RK" + spending-unit code + two-digit year +
// quarter, one record per KPK and KEKV of the exported rows. The report table is only read.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/treasury/transfer/transfer_layout.h"

namespace pelt::reports::treasury::transfer {

struct TransferRequest {
    const TransferLayout* layout = nullptr;  // the form's transfer layout
    // ddate, naditp, dm, mk and, for Form 4-1, tp; the KPK and the recipients flag do not restrict.
    framework::report::ReportIdentity id;
    std::int64_t codeSet = 0;  // CODE_SET
    // lRound: with Form 2 in currency every cell is divided by 1000 before it is summed.
    bool thousands = false;
    // Date of the file header; today when unset.
    std::optional<std::chrono::year_month_day> stamp = std::nullopt;
};

// The exported rows: the request's date, budget kind, period kind and type, every KPK but -1.
framework::report::ReportCondition exportCondition(const TransferRequest& request);

// A report row with an amount that the file holds neither on its own listed row nor inside the listed
// row of a code group above it (the total line, code 0, names no code and does not count).
struct LeftOutRow {
    std::int64_t kpk = 0;
    std::int64_t kekv = 0;
    std::int64_t nstr = 0;
    auto operator<=>(const LeftOutRow&) const = default;
};

// The exported report's rows left out of the file, in KPK and KEKV order; none unless the layout
// names them. A group row is not named: its amount is that of the rows below it.
std::vector<LeftOutRow> leftOutRows(const db::Table& report, const TransferRequest& request);

// The end message's lines naming the rows left out; empty for none.
std::string leftOutText(const std::vector<LeftOutRow>& rows);

// "F310103.dbf" for code 310 and 30.09.2010.
std::string transferFileName(const TransferLayout& layout, std::int64_t codeSet, text::Date date);

// The file inside the folder as typed (trimmed, "\" or "/" as separators); nullopt for an empty folder.
std::optional<std::filesystem::path> transferTarget(std::string_view folder, const std::string& name);

// do_send_to_k: writes the file into the folder (made when missing), replacing one of that name, and
// gives its path;
// an empty folder writes nothing. Throws dbf::DbfError when the file cannot be written.
std::optional<std::filesystem::path> writeTransferFile(const db::Table& report,
                                                       const TransferRequest& request,
                                                       std::string_view folder);

}  // namespace pelt::reports::treasury::transfer
