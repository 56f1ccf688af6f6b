#pragma once
// The debt reports' transfer file of one fund: the user picks the general or the special fund, which
// gives the name prefix and the report type exported; rows with a fixed file KEKV are coded by their
// row number, and each KPK's record of the closing KEKV is followed by a total record of the KPK.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/table.h"
#include "reports/treasury/transfer/transfer_file.h"

namespace pelt::reports::treasury::transfer {

inline constexpr std::string_view kFundTitle = "Какой фонд?";
inline constexpr std::string_view kFundQuestion =
    "Необходимо указать фонд: Да - загальний фонд, Нет - Спеціальний фонд";

// Form 7's funds in either of its tables: F7 (type 1) without row 10, or P7 (type 2); rows 10 and 20
// go out as KEKV 0 and 1, and each KPK's record of 3240 is followed by record 9999 with them.
FundFile form7Fund();

// Writes the file of the chosen fund into the folder (made when missing), replacing one of that name;
// every KPK of the request's date, budget kind and period kind, whatever the request's KPK and type.
// An empty folder writes nothing. Throws dbf::DbfError when the file cannot be written.
std::optional<std::filesystem::path> writeFundFile(const db::Table& report, const TransferRequest& request,
                                                   bool generalFund, std::string_view folder);

}  // namespace pelt::reports::treasury::transfer
