#pragma once
// Sums of one report over a group of KPK codes, for the group print of an all-KPK window.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/report/report_form_decl.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury {

// KPK code -> name, from the kpk book.
std::map<std::int64_t, std::string> kpkNames(const db::Table& kpkBook);

// The group code with the last two (or four) digits of `kpk` zeroed; -1 falls into group 0.
std::int64_t kpkGroup(std::int64_t kpk, int digits);

// The day the print heading names: the day after the report date; Form 2 in currency names the
// report date itself for a yearly report where the form says so.
text::Date groupHeadingDate(const TreasuryLayout& form, text::Date ddate, std::int64_t mk);

struct KpkGroupRow {
    std::string cname;
    std::int64_t nstr = 0;
    std::int64_t kekv = 0;
    bool lbold = false;
    std::int64_t kpk = 0;
    std::string ckpk;
    std::int64_t kpk_kod = 0;  // two-digit group of a KPK of the group
    // -1 where a cell of the group is crossed, else the group's sum.
    std::map<std::string, db::Decimal> amounts;
};

// Print rows of group `choice` ("-1": the window's own all-KPK rows) for the report of `id`, over the
// rows whose number is a multiple of 10, ordered by row number. The message for an empty choice is
// the caller's.
std::vector<KpkGroupRow> kpkGroupRows(const TreasuryLayout& form, const db::Table& report,
                                      const db::Table& kpkBook, const framework::report::ReportIdentity& id,
                                      std::int64_t choice);

}  // namespace pelt::reports::treasury
