#pragma once
// The selection of leave and sick leave (otp_boln): the leave or sick-leave accruals of a period, one row
// per accrual, with the scheduled working days and hours that their period covers inside it, for the
// layout otp_boln.
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/payroll/labour/payroll_sets.h"

namespace pelt::reports::payroll::labour {

struct LeaveQuery {
    text::Date from, to;
    int vidr = 10;                      // 10: every kind
    int basis = 0;                      // 1: by the accounting month, else by the calculation month
    std::string leaveCodes, sickCodes;  // twelve groups of four characters separated by commas
    std::int64_t firstFiveDays = 0, laterDays = 0;
    int kind = 0;            // 0: the leave list, else the sick-leave list
    text::Date workingDate;  // CUR_DATE: nak rows booked in it are not listed
};

struct LeaveRow {
    std::int64_t tbn = 0, kdo = 0;
    std::string fio, npr, no, nnu;
    db::Decimal smp;
    text::Date month;  // datar or datvz, by the basis
    text::Date datnu, datku;
    db::Decimal t, clock, tr;
    std::int64_t ngraf = 0;
    int vidr = 0;
    db::Decimal pfuf, procent;
    std::int64_t kdnu = 0;
};

struct LeaveList {
    std::vector<LeaveRow> rows;  // of the worker kind, in print order
    int ludi = 0;                // employees listed
};

// The codes of a list: group k in characters 5k-4 to 5k-1, trimmed; an empty group reads 0.
std::vector<std::int64_t> codeList(const std::string& text);

LeaveList selectLeave(const PayrollSets& sets, const LeaveQuery& query);
// The job of layout otp_boln with lccaption, lccol, cdatb, cdate and ludi.
print::PrintJob leaveJob(const LeaveList& list, const LeaveQuery& query);

// The worker-kind caption of the dialog: the "c" of "cовм." and the "p" of "pазовые" are Latin.
inline constexpr const char* kLeaveKindCaption =
    "Выбрать по виду работников 10-все. 0-осн. 1-cовм.2-с/хоз 8-вну.совм.9-pазовые";

}  // namespace pelt::reports::payroll::labour
