/*
 * Counts the employees of one month in pay intervals per department and records a reason for those
 * it cannot place. gradeEmployees first sums pay and stipends by employee key, then tests each
 * department's staff in turn for selection, worked share and pay, and gradeColumn picks the
 * interval of those who pass. gradingJobs adds the department counts up to totals and builds the
 * print tables. The bounds travel as one array from loadGradeBounds through both steps, so grading
 * and printing must be given the same array for the printed limits to match the counts.
 */
#include "reports/payroll/labour/selections/grading.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "framework/imports/month_names.h"
#include "platform/text/ini_file.h"
#include "reports/payroll/labour/selections/month_hours.h"
#include "reports/payroll/labour/selections/part_timers.h"

namespace pelt::reports::payroll::labour {
namespace {

using db::Decimal;
using lotrix::MemoryType;
using lotrix::MemoryValue;

constexpr const char* kSection = "Grad";
constexpr int kBoundDefaults[13] = {185, 200, 225, 250, 275, 300, 325, 365, 400, 500, 1000, 2000, 2000};
constexpr const char* kPayRows[] = {"5010", "5020", "5030", "5040", "5050", "5060",
                                    "5070", "5080", "5090", "5100", "5110"};

std::string predName(int n) { return "pred" + std::to_string(n); }

// Looks for a row code at any position in the text, so a strotru that names several rows matches
// if one of them is in the list.
bool payRow(const std::string& strotru) {
    return std::any_of(std::begin(kPayRows), std::end(kPayRows),
                       [&](const char* row) { return strotru.find(row) != std::string::npos; });
}

}  // namespace

GradeBounds defaultGradeBounds() {
    GradeBounds b;
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = kBoundDefaults[i];
    return b;
}

GradeBounds loadGradeBounds(const std::filesystem::path& vuzIni) {
    GradeBounds b = defaultGradeBounds();
    for (std::size_t i = 0; i < b.size(); ++i)
        if (const auto v = text::ReadFileIni(vuzIni, kSection, predName(22 + int(i))))
            b[i] = db::Decimal::parse(*v).value_or(Decimal(0));
    return b;
}

void storeGradeBounds(const std::filesystem::path& vuzIni, const GradeBounds& bounds) {
    text::IniFile file = text::IniFile::load(vuzIni);
    // loadGradeBounds reads from pred22 on, so the fixed values written here and in the next two
    // lines have no effect on the bounds it returns.
    for (int n = 1; n <= 15; ++n) file.setValue(kSection, predName(n), "0");
    file.setValue(kSection, "pred20", "0");
    file.setValue(kSection, "pred21", "150");
    for (std::size_t i = 0; i < bounds.size(); ++i)
        file.setValue(kSection, predName(22 + int(i)), bounds[i].toString());
    file.save(vuzIni);
}

// The first match wins, so the bounds have to ascend; one that is lower than an earlier bound
// never receives an amount. A bound belongs to its own interval: with the defaults, 185 gives 0,
// 185.01 gives 1 and 2000.01 gives 13.
int gradeColumn(const Decimal& amount, const GradeBounds& bounds) {
    for (std::size_t i = 0; i < bounds.size(); ++i)
        if (amount <= bounds[i]) return int(i);
    return 13;
}

Grading gradeEmployees(const PayrollSets& sets, const GradeQuery& q, const GradeBounds& bounds) {
    const text::Date m0{q.month.year, q.month.month, 1};
    std::map<EmployeeKey, Decimal> pay, stipend;
    auto take = [&](const Accrual& a) {
        // datar is compared for equality with the first of the month, so a row dated on another
        // day of the same month is not counted.
        if (a.datar != m0 || a.kdnu <= 6000 || !payRow(a.code->strotru)) return;
        pay[{a.kdo, a.tbn}] += a.smp;
        // Stipends are added to pay as well as to their own sum, and the comparison of the two
        // further down relies on that. The code is searched for as text: 6101 is found in
        // "6101,6102".
        if (!q.stipendCodes.empty() && q.stipendCodes.find(std::to_string(a.kdnu)) != std::string::npos)
            stipend[{a.kdo, a.tbn}] += a.smp;
    };
    sets.eachAccrual(take, {.bookedOut = q.workingDate, .dismissedBookedOut = true});

    std::vector<Employee> staff = staffSet(sets);
    // Sorting by key fixes the order within a department; the stable sort of the rejected list
    // later keeps that order for equal names.
    std::stable_sort(staff.begin(), staff.end(),
                     [](const Employee& a, const Employee& b) { return a.key() < b.key(); });
    Grading g;
    // Every department gets an entry, including those without staff, which print with zero counts.
    for (const auto& [kdo, faki] : sets.departments)
        g.departments.push_back({sets.departmentNames.at(kdo), kdo, faki, sets.groupNames.at(kdo)});
    std::stable_sort(g.departments.begin(), g.departments.end(),
                     [](const GradeDepartment& a, const GradeDepartment& b) {
                         return std::tie(a.faki, a.kdo) < std::tie(b.faki, b.kdo);
                     });
    for (GradeDepartment& d : g.departments) {
        for (const Employee& e : staff) {
            if (e.kdo != d.kdo) continue;
            auto reject = [&](const char* reason) { g.notGraded.push_back({e.fio, d.no, reason, d.kdo}); };
            // The rate must be strictly above the bound: with a bound of 50, a rate of exactly 50
            // fails.
            const bool rated = e.procent > q.rateBound || e.pfuf > q.rateBound;
            // The tests run from here down and the first failure ends them, so an employee is
            // listed with one reason at most. A datay on the first of the month or earlier fails,
            // one on the second passes.
            if (!(e.datay.isEmpty() || e.datay > m0) || !rated || (q.vidr != 10 && q.vidr != e.vidr)) {
                reject(kOutOfSelection);
                continue;
            }
            const MonthHours h = monthHours(sets, e, m0, q.overtime);
            const Decimal share =
                h.scheduled.isZero() ? Decimal(0) : Decimal::divide(h.worked * e.rateShare(), h.scheduled, 6);
            // The bound is a percentage and the share a fraction, hence the division by 100. With
            // a bound of 50 at a full rate, 80 of 160 hours give 0.5 and are rejected, while 81
            // give 0.50625 and pass. Even with a bound of 0, an employee without scheduled hours
            // is rejected, because 0 is not above 0.
            if (share <= Decimal::divide(q.workBound, 100, 6)) {
                reject(kTooLittleWork);
                continue;
            }
            const auto a = pay.find(e.key());
            const auto b = stipend.find(e.key());
            const Decimal amount = a == pay.end() ? Decimal(0) : a->second;
            const Decimal stipends = b == stipend.end() ? Decimal(0) : b->second;
            // Pay made up of stipends alone is not graded: 900 with 900 in stipends is rejected,
            // while 1200 with 900 in stipends is graded by the full 1200.
            if (amount > Decimal(0) && amount > stipends) {
                ++d.counts[std::size_t(gradeColumn(amount, bounds))];
                ++d.sumall;
            } else {
                reject(kNoAccruals);
            }
        }
    }
    std::stable_sort(g.notGraded.begin(), g.notGraded.end(), [](const NotGraded& a, const NotGraded& b) {
        return a.kdo != b.kdo ? a.kdo < b.kdo : cp1251Less(a.fio, b.fio);
    });
    g.lcmonth = "за " + framework::imports::urmonth(m0) + " " + std::to_string(m0.year);
    return g;
}

std::vector<print::PrintJob> gradingJobs(const Grading& g, const GradeBounds& bounds, bool withList) {
    print::PrintTable val{"val", {{"lcmonth", MemoryType::Text}}, {{g.lcmonth}}};
    // Each field is appended together with its value, because the single row of val is matched to
    // the fields by position.
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        val.fields.push_back({predName(22 + int(i)), MemoryType::Number});
        val.rows[0].emplace_back(bounds[i]);
    }
    std::array<std::int64_t, 14> sums{};
    std::int64_t sumsumall = 0;
    print::PrintTable departments{"grad",
                                  {{"no", MemoryType::Text},
                                   {"kdo", MemoryType::Integer},
                                   {"faki", MemoryType::Integer},
                                   {"fakiname", MemoryType::Text}},
                                  {}};
    // The count columns are numbered one below their upper bounds: fpred21 holds the amounts up to
    // pred22, and fpred34 those above pred34.
    for (int c = 0; c < 14; ++c)
        departments.fields.push_back({"fpred" + std::to_string(21 + c), MemoryType::Integer});
    departments.fields.push_back({"sumall", MemoryType::Integer});
    for (const GradeDepartment& d : g.departments) {
        std::vector<MemoryValue> row = {d.no, std::int32_t(d.kdo), std::int32_t(d.faki), d.fakiname};
        for (std::size_t c = 0; c < 14; ++c) {
            row.emplace_back(std::int32_t(d.counts[c]));
            sums[c] += d.counts[c];
        }
        row.emplace_back(std::int32_t(d.sumall));
        sumsumall += d.sumall;
        departments.rows.push_back(std::move(row));
    }
    for (std::size_t c = 0; c < 14; ++c) {
        val.fields.push_back({"sum" + std::to_string(21 + c), MemoryType::Integer});
        val.rows[0].emplace_back(std::int32_t(sums[c]));
    }
    val.fields.push_back({"sumsumall", MemoryType::Integer});
    val.rows[0].emplace_back(std::int32_t(sumsumall));

    std::vector<print::PrintJob> jobs;
    if (withList) {
        print::PrintTable list{"nograd",
                               {{"fio", MemoryType::Text},
                                {"sotd", MemoryType::Text},
                                {"primit", MemoryType::Text},
                                {"kdo", MemoryType::Integer}},
                               {}};
        for (const NotGraded& n : g.notGraded)
            list.rows.push_back({n.fio, n.sotd, n.primit, std::int32_t(n.kdo)});
        // val is copied here because the Grad job below moves it away; the list job therefore has
        // to be built first.
        jobs.push_back({"NoGrad", {std::move(list), val}, {}, {}});
    }
    jobs.push_back({"Grad", {std::move(departments), std::move(val)}, {}, {}});
    return jobs;
}

}  // namespace pelt::reports::payroll::labour
