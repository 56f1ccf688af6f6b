#pragma once
// The grading of employees by pay intervals (grad): for one month, per department, the employees counted
// in fourteen intervals of their accrued pay, and those not graded with the reason, for the layouts Grad
// and NoGrad. The thirteen upper bounds pred22 to pred34 are kept in section Grad of vuz.ini.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "platform/db/decimal.h"
#include "platform/text/date.h"
#include "reports/payroll/labour/payroll_sets.h"

namespace pelt::reports::payroll::labour {

using GradeBounds = std::array<db::Decimal, 13>;  // pred22 to pred34

struct GradeQuery {
    text::Date month;          // any day of the month graded
    int vidr = 0;              // 10: every kind
    db::Decimal rateBound;     // per cent: procent or pfuf must be above it
    db::Decimal workBound;     // per cent: the worked share must be above it
    int overtime = 0;          // 1 counts overtime hours
    std::string stipendCodes;  // codes of stipends, in any text
    text::Date workingDate;    // CUR_DATE: nak and bacnak rows booked on it are left out
};

struct GradeDepartment {
    std::string no;
    std::int64_t kdo = 0, faki = 0;
    std::string fakiname;
    std::array<std::int64_t, 14> counts{};  // fpred21 to fpred34
    std::int64_t sumall = 0;
};

struct NotGraded {
    std::string fio, sotd, primit;
    std::int64_t kdo = 0;
};

struct Grading {
    std::vector<GradeDepartment> departments;  // by group, then code
    std::vector<NotGraded> notGraded;          // by department code, then name
    std::string lcmonth;                       // "за " and the month name and year
};

inline constexpr const char* kOutOfSelection = "Не подходит по условиям выборки";
inline constexpr const char* kTooLittleWork = "Отр. меньше необх. или нет табеля";
inline constexpr const char* kNoAccruals = "Нет начислений";
// The worker-kind caption: the "c" of "cовм." and the "p" of "pазовые" are Latin.
inline constexpr const char* kGradeKindCaption =
    "Вид работника 10-все. 0-осн. 1-cовм.2-с/хоз 8-вну.совм.9-pазовые";

GradeBounds defaultGradeBounds();
// The bounds of section Grad, the default of each missing one.
GradeBounds loadGradeBounds(const std::filesystem::path& vuzIni);
// Writes pred22 to pred34, and pred1 to pred15, pred20 (0) and pred21 (150) beside them.
void storeGradeBounds(const std::filesystem::path& vuzIni, const GradeBounds& bounds);

// The column of an amount: the first bound in order that it does not exceed (0 for pred22), 13 above all.
int gradeColumn(const db::Decimal& amount, const GradeBounds& bounds);

Grading gradeEmployees(const PayrollSets& sets, const GradeQuery& query, const GradeBounds& bounds);
// NoGrad (only with `withList`) and Grad, in that order.
std::vector<print::PrintJob> gradingJobs(const Grading& grading, const GradeBounds& bounds, bool withList);

}  // namespace pelt::reports::payroll::labour
