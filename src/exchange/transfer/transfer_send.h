#pragma once
// The send of the report transfer: one transfer table per chosen report table, holding the rows of the
// report date (for the treasury forms, of the period kind too), each followed by comp_from and okpo.
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/transfer/transfer_reports.h"
#include "platform/db/container.h"
#include "platform/db/decimal.h"
#include "platform/dbf/field.h"
#include "platform/text/date.h"

namespace pelt::exchange::transfer {

// A transfer that cannot start or a file that cannot be written; the message says why.
class TransferError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kCompFromWidth = 10;
dbf::Field compFromField();
// The value of comp_from: the integer part of COMP_N.
db::Decimal computerStamp(const db::Decimal& computer);
dbf::Field okpoField();

struct SendRequest {
    db::Container& report;         // the organisation's kazna.db
    std::filesystem::path folder;  // must exist
    text::Date reportDate;         // a month end
    PeriodKind periodKind = PeriodKind::Quarter;
    std::optional<db::Decimal> computer;  // COMP_N; a send needs it
    std::string okpo;                     // codtown of the organisation
    bool replaceKekv = false;             // the treasury forms pass through the organisation's zam_kekv pairs
};

// The folder a typed folder text names: trimmed, with or without a final separator.
std::filesystem::path folderOf(std::string_view folderText);
// The report date of a typed date: the last day of its month; nullopt for an invalid date.
std::optional<text::Date> reportDateOf(std::string_view dateText);

// Writes the files of every chosen report; gives the files written. TransferError before anything is
// written when the computer number is missing or the folder does not exist.
std::vector<std::filesystem::path> sendReports(const SendRequest& request,
                                               std::span<const TransferReport* const> chosen);

}  // namespace pelt::exchange::transfer
