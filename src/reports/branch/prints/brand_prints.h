#pragma once
// The prints of the production analysis by coal brand, both into marka1.dbf and Foot.dbf of the print
// folder, then a spreadsheet template. The period print sums the organisation's rows of every date of the
// period by the print position of their brand rows, sets the previous year's quarter beside them and runs
// the brand rows' formulas once over the sums. The consolidated print lists every direct subordinate's
// rows of the report date, brand row by brand row, with its own previous-year figures.
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/formula/run.h"
#include "platform/db/decimal.h"
#include "reports/branch/prints/foot_table.h"
#include "reports/branch/prints/print_period.h"

namespace pelt::db {
class Container;
}

namespace pelt::reports::branch {

// "1 квартал 2009 року", "1 півріччя …", "9 місяців …", "2009 рік" for the date's quarter.
std::string quarterCaption(text::Date date);
// The month of the day after the date, two digits.
std::string monthAfterText(text::Date date);
// The period caption a year before: both dates moved back a year, 29 February to 28 February.
std::string periodCaptionYearBefore(const PrintPeriod& period);

// The previous-year columns of the period print in their order (the consolidated print has the first 19):
// the stored name and the fact field it shows over last year's quarter, combined as the period's figures.
struct PreviousYearColumn {
    std::string_view stored;
    std::string_view fact;
};
std::span<const PreviousYearColumn> previousYearColumns();

// One printed row: its brand row's numbers and name, then the 154 values and the previous-year figures in
// the orders above.
struct BrandPrintRow {
    int nstr = 0;
    int nstrPlan = 0;
    std::string cname;
    std::string org;  // the subordinate's name, consolidated print only
    std::vector<db::Decimal> values;
    std::vector<db::Decimal> lastYear;
    // All 154 values are zero (previous-year figures do not count).
    bool empty() const;
};

struct BrandPrintHead {
    std::string quartet = {}, quarter = {};
    int myyear = 0;
    std::string org = {};   // empty for the root organisation, else " по " and its name
    std::string orgi = {};  // the root organisation's name (the consolidated print: the current one's)
    std::string capt = {}, capt1 = {};
    std::string mmon = {};
};

// The period rows of the organisation, one per print position in ascending order, each value combined over
// the position's rows as periodFigures says with the quality rows by the lowest row number, evaluated once
// by the brand rows' formulas (failures listed in `failures`).
std::vector<BrandPrintRow> periodRows(db::Container& branch, text::Date reportDate, const PrintPeriod& period,
                                      framework::formula::RunResult* failures = nullptr);
// The subordinates' rows of the date in print-position order, subordinates in the given order. Throws
// ConsolidationError naming a subordinate whose branch database cannot be read.
std::vector<BrandPrintRow> subordinateRows(const std::vector<framework::consolidation::OrgLink>& subordinates,
                                           const std::filesystem::path& ownFile, text::Date reportDate);

// marka1.dbf in the period layout (198 fields), empty rows marked deleted unless `keepEmpty`.
void writePeriodTable(const std::filesystem::path& folder, const BrandPrintHead& head,
                      const std::vector<BrandPrintRow>& rows, bool keepEmpty);
// marka1.dbf in the consolidated layout (184 fields), empty rows left out unless `keepEmpty`.
void writeSubordinateTable(const std::filesystem::path& folder, const BrandPrintHead& head,
                           const std::vector<BrandPrintRow>& rows, bool keepEmpty);

// What the window gives the prints.
struct BrandPrintRequest {
    std::filesystem::path sabFolder = {};
    bool isRoot = true;
    std::string ustanova = {};  // the current organisation's name
    std::string rootName = {};
    std::vector<Signature> signatures = {};
    std::vector<framework::consolidation::OrgLink> subordinates = {};  // by iord
    std::function<void(const std::filesystem::path& templ)> run = {};
};

// The period print; false, nothing written, when the period is refused (its message shown).
bool printBrandPeriod(db::Container& branch, text::Date reportDate, const PrintPeriod& period,
                      const BrandPrintRequest& request);
// The consolidated print; false, nothing written, without a subordinate ("Нет данных" shown).
bool printBrandSubordinates(db::Container& branch, text::Date reportDate, const BrandPrintRequest& request);

}  // namespace pelt::reports::branch
