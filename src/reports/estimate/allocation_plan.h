#pragma once
// The plans of allocations (general and changes): the lines of the current organisation and of its
// direct subordinates for one report type, KPK and year, rounded to whole hryvnias month by month and
// grouped per KEKV and organisation.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/db/decimal.h"
#include "platform/db/record.h"
#include "platform/text/date.h"

namespace pelt::reports::estimate {

// One organisation's estimate rows as read.
struct PlanSource {
    std::string orgKey;  // empty for the current organisation
    std::string
        orgCode;  // "0" for the current organisation, else the five characters before the folder's end
    std::string orgName;
    std::vector<db::Record> rows;
};

struct PlanLine {
    std::int64_t kekv = 0;
    std::int64_t kpk = 0;
    std::string kname;
    std::string dataiz;  // storage text of one row of the group
    std::string orgCode, orgName;
    std::int64_t myear = 0, zminflag = 0, uidAdiTp = 0;
    db::Decimal suml;                 // year total, the rounded line totals summed
    std::array<db::Decimal, 12> s{};  // month totals, each row's month rounded before summing
};

struct PlanRequest {
    std::int64_t type = 0;  // the editor's report type
    std::int64_t kpk = 0;
    int year = 0;
    text::Date changeDate;  // DATZ; empty: every row passes the date test
    bool changesOnly = false;
};

// A row passes the date test when no date is given, its dataiz is empty, or dataiz lies on or before the
// given date in the given date's year.
bool passesChangeDate(const text::Date& given, const db::Value& dataiz);
// Plan months when any row read has a non-zero summep, estimate months otherwise.
bool takesPlanMonths(const std::vector<PlanSource>& sources);

// The grouped lines, by KEKV and then the current organisation first, then the subordinates by code and
// key; rows whose KEKV the row book (kekv -> name) lacks drop out.
std::vector<PlanLine> planLines(const std::vector<PlanSource>& sources, const PlanRequest& request,
                                const std::map<std::int64_t, std::string>& kekvNames);
// Sum of the month totals of every line.
db::Decimal planTotal(const std::vector<PlanLine>& lines);
// The total in words with "гривня", "гривні", "гривень"; empty for 0.
std::string planTotalWords(const db::Decimal& total);

}  // namespace pelt::reports::estimate
