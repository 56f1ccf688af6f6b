#pragma once
// Which direct subordinates have a report for a date, per programme of the head organisation's KPK book.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/consolidation/org_links.h"
#include "framework/print/print_job.h"
#include "platform/text/date.h"

namespace pelt::exchange::received {

struct ReportChoice {
    std::string key, table, title;
};

// The catalogue's reports of the treasury forms and the energy report, by title.
std::vector<ReportChoice> offeredReports(db::Container& system);

// True when the comma-separated list holds the code as a whole item.
bool kfkHolds(std::string_view list, std::int64_t code);

struct OrgZvitRow {
    std::int64_t kpk = 0;
    std::string cname;
    bool da = false;
    int kod = 0;         // the subordinate's number, from 1
    std::int64_t n = 0;  // its iord
};

// With `emptyRows` a code is paired with the subordinates whose KFK holds it and every pair is listed;
// without, every code with every subordinate and only the pairs found. Ordered by kpk, then n.
std::vector<OrgZvitRow> receivedReports(const framework::consolidation::OrgTree& tree,
                                        const std::filesystem::path& headReportDb, std::string_view table,
                                        text::Date date, bool emptyRows);

// What the print hands its layout besides the list.
struct PrintPeriod {
    std::string title;  // of the chosen report as the list shows it
    text::Date date;
    int kind = 1;  // 1 quarter, 2 month, 3 year
};

// The reference date: the date itself for the year, otherwise the day after it.
text::Date referenceDate(text::Date date, int kind);

// Table cap: CAPTION (the title, trimmed), DATVZ and DATE_REF (dd/mm/yyyy), M_K; table kv: the four texts by
// quarter; table mes: the thirteen month names in the genitive; table cur: the list.
print::PrintJob orgZvitJob(const std::vector<OrgZvitRow>& rows, const PrintPeriod& period);

}  // namespace pelt::exchange::received
