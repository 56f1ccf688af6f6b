#pragma once
// The average headcount and wage fund selection (sredn_chisl): per department over whole months, the
// full-time equivalents, the full-rate count, the working-time fund and the wage fund, each also for women,
// for the layouts chisl_fot and chisl_frv.
#include <optional>
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/payroll/labour/payroll_sets.h"

namespace pelt::reports::payroll::labour {

struct HeadcountQuery {
    text::Date from, to;
    int overtime = 0;   // 1 adds clockis
    int vidr = 10;      // 10: every kind
    db::Decimal lower;  // a rate at least this selects; 999 selects everybody
    std::string excludedCodes;
    int kind = 0;  // 1: the working-time-fund layout, else the wage-fund layout
};

struct HeadcountRow {
    std::int64_t kdo = 0;
    db::Decimal kol, kolW;
    std::int64_t faki = 0;
    std::string fakiname, cname;
    db::Decimal fot, fotW, frv, frvW;
    std::int64_t poln = 0;
};

inline constexpr const char* kBadPeriod = "Неверно указан период!";
// The worker-kind caption: the "c" of "cовм." and the "p" of "pазовые" are Latin.
inline constexpr const char* kHeadcountKindCaption =
    "Вид работника 10-все. 0-осн. 1-cовм.2-с/хоз 8-вну.совм.9-pазовые";

// The same day a month later (the last day of that month when it is shorter), less one day: 15 January
// gives 14 February, 31 January 27 February.
text::Date monthLaterLessADay(text::Date date);

// The department rows by group, then name; nullopt for an end before the start or an empty date.
std::optional<std::vector<HeadcountRow>> selectHeadcount(const PayrollSets& sets,
                                                         const HeadcountQuery& query);
// The job of chisl_frv (kind 1) or chisl_fot, with cdatb (the first of the start month) and cdate.
print::PrintJob headcountJob(const std::vector<HeadcountRow>& rows, const HeadcountQuery& query);

}  // namespace pelt::reports::payroll::labour
