#pragma once
// Annex 5 as a workbook: the registers of issued (section I) and received (section II) tax invoices of
// the annex's month, one row per counterparty and month with its sums, each with a total and the chief
// accountant's signature, under the sheet title, laid out and formatted as the sheet is shown.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/office/workbook.h"
#include "reports/tax/annex5_groups.h"

namespace pelt::reports::tax {

struct Annex5Sheet {
    text::Date annexDate;
    std::string title;         // [NDS_REPORT] D5_TITLE, by default the organisation's report name
    std::string buhName, buh;  // the chief accountant's post and name
    std::vector<Annex5Row> buyers, suppliers;
};

// The Ukrainian name of a month in the nominative ("Січень" ...); empty outside 1 to 12.
std::string monthName(int month);

// The workbook at `file`, built and not yet saved.
office::Workbook annex5Workbook(const std::filesystem::path& file, const Annex5Sheet& sheet);

}  // namespace pelt::reports::tax
