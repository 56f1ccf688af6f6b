#pragma once
// The selection of part-timers (sovm): the employees of one worker kind with the hours they worked and
// the wage accrued over a period of months, scaled by the salary-rate percentage, for the layout sovm.
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/payroll/labour/payroll_sets.h"

namespace pelt::reports::payroll::labour {

struct PartTimerQuery {
    text::Date from, to;       // the entered dates
    int vidr = 10;             // 10: every kind
    db::Decimal lower, upper;  // rate bounds: above the lower, up to the upper
    int basis = 0;             // 1: accruals by their accounting month, else by their calculation month
    text::Date workingDate;    // CUR_DATE: nak rows booked in it do not count
};

struct PartTimerRow {
    std::string fio;
    text::Date datap, datay;
    std::string npr, no;
    std::int64_t kdo = 0, tbn = 0;
    db::Decimal clock, clockW, zarpl, zarplW;
    std::string pol;
    db::Decimal procent, pfuf;
};

// Captions of the dialog that hold Latin letters: the final "C", the "c" of "cовм." and the "p" of
// "pазовые".
inline constexpr const char* kPeriodCaption = "Выбрать данные за период: C";
inline constexpr const char* kWorkerKindCaption =
    "Вид работника 10-все. 0-осн. 1-cовм.2-с/хоз 8-вну.совм.9-pазовые";

inline constexpr const char* kDropEmptyQuestion = "Сотрудников с нулевыми суммами и часами удалить?";

// The rows ordered by fio (Windows-1251 byte order).
std::vector<PartTimerRow> selectPartTimers(const PayrollSets& sets, const PartTimerQuery& query);
// Removes the rows whose hours and wage are both 0.
void dropEmptyRows(std::vector<PartTimerRow>& rows);
// The job of layout sovm, with cdatb and cdate.
print::PrintJob partTimersJob(const std::vector<PartTimerRow>& rows, text::Date from, text::Date to);

// The employees of stabn and of backup not in stabn, whose department is in sotd, of the worker kind (10:
// every kind), not dismissed before `from`; by fio in Windows-1251 byte order.
std::vector<Employee> listedEmployees(const PayrollSets& sets, int vidr, text::Date from);
// Windows-1251 byte order of two texts.
bool cp1251Less(const std::string& a, const std::string& b);

}  // namespace pelt::reports::payroll::labour
