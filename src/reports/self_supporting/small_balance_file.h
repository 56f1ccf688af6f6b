#pragma once
// Form 1-m's treasury file: "F1", the two-digit year, the quarter and CODE_SET (F110445.dbf for 31
// December 2010 and code 45); one record per row of the report that is not a heading, in nord order:
// STROKA N(3,0) the book row code, BEGIN N(16,3) beg, Q N(16,3) end, a cross written as 0; code page
// 1251. A file of that name is replaced.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/text/date.h"

namespace pelt::reports::self_supporting {

class SmallBalanceForm;

// A report that cannot be written: a row code the file's field cannot hold, or rows whose book entry is
// gone (listed by order number and amounts).
class SmallBalanceFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string smallBalanceFileName(text::Date date, std::int64_t codeSet);

// Writes the file into `folder` and gives its path; `stamp` is the header's date (today when unset).
// Throws SmallBalanceFileError before anything is written, dbf::DbfError when the file cannot be.
std::filesystem::path writeSmallBalanceFile(const SmallBalanceForm& form, const std::filesystem::path& folder,
                                            std::int64_t codeSet,
                                            std::optional<std::chrono::year_month_day> stamp = std::nullopt);

}  // namespace pelt::reports::self_supporting
