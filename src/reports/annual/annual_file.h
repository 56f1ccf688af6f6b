#pragma once
// The annual treasury file: "F" + form + CODE_SET + two-digit year, one record per report row, the
// row number in `kodr` N(3) and the declared amounts N(16,2) as stored (a cross mark stays -1).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::annual {

// A row number the file cannot hold; what() names it, and nothing was written.
class AnnualFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The rows of one report table the file takes and the cell each amount field is written from.
struct AnnualFilePart {
    const db::Table* table = nullptr;
    framework::report::ReportCondition rows;
    std::vector<std::string> sources;  // one per amount field; an empty name writes 0.00
};

struct AnnualFileDecl {
    std::string form;                  // "5" makes F5...
    std::vector<std::string> amounts;  // the amount fields after `kodr`
};

inline constexpr std::int64_t kLargestFileRow = 999;

std::string annualFileName(std::string_view form, std::int64_t codeSet, text::Date date);

// Writes the file into `folder`, replacing one of that name, the parts' rows in ascending row number.
// Throws AnnualFileError before writing when a row number is above 999.
std::filesystem::path writeAnnualFile(const std::filesystem::path& folder, const AnnualFileDecl& decl,
                                      const std::vector<AnnualFilePart>& parts, std::int64_t codeSet,
                                      text::Date date, std::optional<std::chrono::year_month_day> stamp);

}  // namespace pelt::reports::annual
