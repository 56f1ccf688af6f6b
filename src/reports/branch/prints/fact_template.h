#pragma once
// The report-generator template of the factor analysis: one sheet of up to three months of the year,
// each month with the previous year's fact, this year's plan and fact, the per cent and the two
// differences, per subordinate organisation and in total.
#include <filesystem>
#include <string>
#include <vector>

namespace pelt::reports::branch {

// The field of the data table holding, on every row, month k's total fact over its total plan.
inline constexpr const char* kTotalPercent = "ProcAll";

// The first months of the sheets of a year printed up to `lastMonth`: 1, 4, 7, 10 as far as it goes.
std::vector<int> factAnalysisSheets(int lastMonth);

// Writes the sheet beginning with `firstMonth` at `templ`; the organisation's name and the title only on
// the sheet of January. Throws TemplateReplaceError when the file cannot be replaced.
void fact_analize_sab(int year, int lastMonth, const std::string& orgName, const std::filesystem::path& templ,
                      int firstMonth);

}  // namespace pelt::reports::branch
