#pragma once
// The import of Form 5 from the accounting product: part 1 from the balances file `ostatok` (the
// balances of each row's accounts, each on its account's side, on 1 January of the report year and of
// the next), part 2 from the postings of the report's year in the postings file `balans` (the posting
// formulas of its rows, then rows 611 to 750 by the operation-code lists of section form5 of vuz.ini). Both
// files are checked before anything is read, the code dialog runs between reading and the lists, and every
// row is written in one transaction.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/imports/posting_formula.h"
#include "framework/imports/source_files.h"
#include "framework/two_part/two_part_report.h"
#include "reports/annual/accounting_files.h"

namespace pelt::reports::annual {

inline constexpr int kForm5Lists = 13;
inline constexpr std::string_view kForm5ListSection = "form5";

struct Form5ImportResult {
    std::vector<std::string> failures;  // part-2 rows whose posting formula could not be valued
    std::string message() const;
};

// `sum` of every row whose `formula` is not empty takes the value of that posting formula over the postings
// of `year`; the rows whose formula cannot be valued keep theirs and are listed.
Form5ImportResult valuePostingFormulas(std::vector<db::Record>& rows,
                                       const framework::imports::PostingsTable& postings, int year);

// Runs an import and shows its stop, the rows it could not value, or the failure that changed nothing.
void showImportOutcome(
    const std::function<std::variant<Form5ImportResult, framework::imports::ImportStop>()>& run);

// `codeDialog` runs after the posting formulas, before the lists are read.
std::variant<Form5ImportResult, framework::imports::ImportStop> importForm5(
    framework::two_part::TwoPartReport& report, const std::filesystem::path& vuzIni,
    const std::function<void()>& codeDialog);

// importForm5 with its messages: a stop, the rows not valued, or a failure that changed nothing.
void do_import_form5(framework::two_part::TwoPartReport& report, const std::filesystem::path& vuzIni,
                     const std::function<void()>& codeDialog);

}  // namespace pelt::reports::annual
