#pragma once
// Annex 13 as its treasury transfer file: "od" + code + year + quarter + "p" for the general fund (the
// rows of report type 1) or "op" + code + year + quarter for the special fund (report type 2), one file
// row per report row of the date, whatever its KPK, rows of one number not merged.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::annexes {

enum class Fund { General, Special };

// A file that cannot be written as the rows stand; what() is the message for the user.
class Annex13FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Annex13File {
    std::int64_t code = 0;  // CODE_SET
    bool thousands = true;  // "Округлять до 1000": amounts / 1000 to three decimals
    std::optional<std::chrono::year_month_day> stamp = {};  // the file's date; none: today
};

// The setting CODE_SET as the file's code; Annex13FileError when it is empty or not a whole number.
std::int64_t annex13Code(std::string_view codeSet);

std::string annex13FileName(Fund fund, std::int64_t code, text::Date ddate);

// Writes the file into `folder` (made when missing; a file of that name replaced) and gives its path.
// A row number above 999 stops it with Annex13FileError before anything is written; a file that cannot
// be written throws dbf::DbfError.
std::filesystem::path writeAnnex13File(const db::Table& report, text::Date ddate, Fund fund,
                                       const Annex13File& options, const std::filesystem::path& folder);

}  // namespace pelt::reports::annexes
