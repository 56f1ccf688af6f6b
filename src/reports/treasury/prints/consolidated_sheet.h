#pragma once
// The consolidated sheet of Forms 2 and 2 in currency: the form's rows down the left and, for every
// amount column, a block of a total column and one column per direct subordinate.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"
#include "platform/office/workbook.h"
#include "reports/treasury/prints/subordinate_reports.h"
#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury::prints {

inline constexpr std::string_view kNoSubordinatesMessage = "Нет данных";

struct BookRow {
    std::string name;
    std::int64_t kekv = 0;
    std::int64_t nstr = 0;
};

// The rows of the row book whose row-number column `column` is not 0, ordered by it.
std::vector<BookRow> rowBook(const db::Table& zachto, std::string_view column);

// Fills the sheet. Subordinates come in hierarchy order and are numbered from the last one found. A
// value stands on the sheet row of its row number; row numbers the book lacks follow below the book's
// rows, without a total. A crossed cell is written as the text "X", which the totals do not add.
void fillConsolidatedSheet(office::Worksheet& sheet, const TreasuryLayout& form,
                           const framework::report::ReportIdentity& id, const std::vector<BookRow>& book,
                           const std::vector<SubordinateReport>& subordinates);

// A workbook at `file` with the filled sheet; the caller saves and opens it.
office::Workbook consolidatedWorkbook(std::filesystem::path file, const TreasuryLayout& form,
                                      const framework::report::ReportIdentity& id,
                                      const std::vector<BookRow>& book,
                                      const std::vector<SubordinateReport>& subordinates);

}  // namespace pelt::reports::treasury::prints
