#pragma once
// One run of the report check as its dialogs make it: the lines they list and print, and the
// temporary all-programme rows around a run for every programme.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/rules/scan_err.h"

namespace pelt::db {
class Container;
}

namespace pelt::framework::rules {

inline constexpr std::string_view kNoErrors = "Ошибок нет";
inline constexpr std::string_view kErrorsFound = "Были найдены следующие ошибки:";

// "Ошибок нет", or the head line, an empty line and the error text cut at its carriage returns
// (text after the last one dropped).
std::vector<std::string> checkListLines(bool ok, std::string_view lcListErr);

struct CheckRun {
    std::string dateText = {};               // day/month/year as typed; empty or invalid matches no row
    std::optional<std::int64_t> kpk = {};    // nothing chosen: 0
    std::optional<std::int64_t> adiTp = {};  // nothing chosen: 0
    bool year = false;                       // "Год": the annual rules
    // Build the all-programme rows before a run for kpk -1 and remove them after it.
    bool buildAllKpk = false;
};

// Runs the rules of `ruleDb` (the table of the chosen period) over `reports` and gives the lines of
// the result. With buildAllKpk and kpk -1 the all-programme rows exist only during the run.
std::vector<std::string> runCheck(db::Container& reports, const std::filesystem::path& ruleDb,
                                  const CheckRun& run, const BudgetSettings& settings,
                                  const ScanProgress& progress = {});

}  // namespace pelt::framework::rules
