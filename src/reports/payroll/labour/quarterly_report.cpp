/*
 * Turns the payroll sets into the rows of the quarterly report and stores them. runQuarterly
 * checks the start date, reads the sets for the period, takes the interval bounds from the report
 * database, computes, and then replaces the stored rows in one transaction. computeQuarterly runs
 * the stages over one Run, gathers their results by row code and joins them to the fixed list of
 * labels. Reading and computing come before the write, so a stop leaves the stored report rows as
 * they were.
 */
#include "reports/payroll/labour/quarterly_report.h"

#include <fmt/format.h>

#include "framework/text/month_name.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/monthly_report.h"
#include "reports/payroll/labour/quarterly_rows.h"
#include "reports/payroll/labour/quarterly_stages.h"

namespace pelt::reports::payroll::labour {
namespace {

using db::Decimal;

// What a row shows, by code.
struct Figures {
    // The empty defaults let a row name just the figures it has; the others stay zero.
    Decimal summe = {}, fot = {}, srKol = {}, chas = {}, kol = {}, sumall = {};
};

}  // namespace

std::string quarterMonthName(text::Date start, int months) {
    if (start.month != 1 || start.day != 1 || months % 3 != 0 || months < 3 || months > 12) return "***";
    return framework::text::ukrmonth(months, 1);
}

std::string quarterlyPeriodText(text::Date start, int months) {
    const std::string month = quarterMonthName(start, months);
    return month == "***" ? month : month + " " + std::to_string(start.year) + " р.";
}

// A bound number of 0 means the label has no such bound, and " до " is put in only between two
// bounds. A number that `bounds` does not hold shows as 0.
std::string rowLabel(const QuarterlyRowLabel& row, const PredBounds& bounds) {
    auto bound = [&](int k) {
        const auto b = bounds.find(k);
        return boundText(b == bounds.end() ? Decimal(0) : b->second);
    };
    std::string what = row.what;
    if (row.boundFrom != 0) what += bound(row.boundFrom);
    if (row.boundTo != 0) what += (row.boundFrom != 0 ? " до " : "") + bound(row.boundTo);
    return what;
}

// The width is a minimum: 1000 gets six leading spaces, and a number longer than ten characters is
// not cut.
std::string boundText(const Decimal& bound) { return fmt::format("{:>10}", bound.rounded(0).toString()); }

QuarterlyReport computeQuarterly(const PayrollSets& sets, const QuarterlyOptions& options,
                                 const PredBounds& bounds, text::Date workingDate) {
    using namespace quarterly;
    QuarterlyOptions o = options;
    // The decimals are settled on the copy before the Run is built. runQuarterly passes its own
    // through the same function for the table, so the amounts are rounded to the places the
    // columns have.
    o.decimals = amountDecimals(o.decimals);
    const Run run(sets, o);
    const Headcounts heads = headcountsAtEnd(run);
    const std::vector<const Employee*> list = periodEmployees(run);
    const Decimal womenFund = womenPayFund(run, list);
    const PaySums pay = paySums(run, workingDate);
    const Intervals intervals = payIntervals(run, list, bounds);
    const Decimal hours = womenHours(run);
    const std::map<std::string, Decimal> effective = effectiveDateSums(run);
    const Movement moves = staffMovement(run);

    auto sumOf = [&](const char* code) {
        const auto s = effective.find(code);
        return s == effective.end() ? Decimal(0) : s->second;
    };
    // Division keeps six places and rounding comes last: 1234567.89 in thousands with one decimal
    // becomes 1234.567890, then 1234.6.
    auto section3 = [&](const Decimal& v) {
        return (o.thousands == 1 ? Decimal::divide(v, 1000, 6) : v).rounded(o.decimals);
    };
    // These amounts are in thousands whatever the `thousands` option says. Where a caller rounds
    // first, the places apply to the undivided amount: 12345.67 with no decimals becomes 12346,
    // then 12.346.
    auto inThousands = [](const Decimal& v) { return Decimal::divide(v, 1000, 6); };
    const Decimal additional = pay.allowance + pay.bonus + pay.r5030;
    int halfPaid = 0;
    for (int k = 21; k <= 34; ++k) halfPaid += intervals.counts[std::size_t(k)];
    int above31 = 0;
    for (int k = 31; k <= 34; ++k) above31 += intervals.counts[std::size_t(k)];

    std::map<std::string, Figures> f;
    f["3020"] = {.kol = moves.hired, .sumall = moves.hiredWomen};
    f["3040"] = {.kol = moves.left, .sumall = moves.leftWomen};
    f["3070"] = {.kol = moves.onRegister, .sumall = moves.onRegisterWomen};
    // Material aid is not added, because addRow has already put it into the incentive sum.
    f["5010"].summe = section3(pay.incentive + pay.basic + additional);
    f["5020"].summe = section3(pay.basic);
    f["5030"].summe = section3(additional);
    f["5040"].summe = section3(pay.allowance);
    f["5050"].summe = section3(pay.bonus);
    f["5060"].summe = section3(pay.incentive);
    f["5070"].summe = section3(pay.materialAid);
    f["5080"].summe = section3(sumOf("5080"));
    f["5090"].summe = section3(sumOf("5090"));
    f["5100"].summe = section3(pay.sick);
    f["5110"].summe = section3(pay.sickFirstDays);
    f["6010"].kol = halfPaid;
    // Intervals 21 to 30 go to rows 6020 to 6110 in steps of ten; 25, for example, gives 6020 + 4
    // * 10 = 6060. Intervals 31 to 34 share row 6120, so rows 6020 to 6120 add up to 6010.
    for (int k = 21; k <= 30; ++k)
        f[std::to_string(6020 + (k - 21) * 10)].kol = intervals.counts[std::size_t(k)];
    f["6120"].kol = above31;
    f["6130"].kol = intervals.fullNorm;
    // Those on the maternity schedule are part of the main headcount, so they are taken off the
    // women's figure here.
    f["7010"] = {.fot = inThousands(womenFund), .srKol = heads.mainWomen - heads.maternity, .chas = hours};
    f["7020"] = {.fot = inThousands(sumOf("7020").rounded(o.decimals)), .srKol = heads.main};
    f["7030"] = {.fot = inThousands(pay.external.rounded(o.decimals)), .srKol = heads.external};
    f["7040"] = {.fot = inThousands(pay.civil.rounded(o.decimals)), .srKol = heads.civil};

    QuarterlyReport report;
    const std::string monthi = quarterlyPeriodText(o.start, o.months);
    // The label list sets which rows appear and in what order. A label without figures still gives
    // a row, while a figure whose code has no label would not be shown.
    for (const QuarterlyRowLabel& label : kQuarterlyRows) {
        TrudRow row{
            .rad = label.rad, .what = rowLabel(label, bounds), .razdel = label.razdel, .monthi = monthi};
        if (const auto v = f.find(label.rad); v != f.end()) {
            row.summe = v->second.summe;
            row.fot = v->second.fot;
            row.srKol = v->second.srKol;
            row.chas = v->second.chas;
            row.kol = v->second.kol;
            row.sumall = v->second.sumall;
        }
        report.rows.push_back(std::move(row));
    }
    // The records are copied out, since the pointers lead into the sets, which runQuarterly drops
    // on return.
    for (const Employee* e : undatedArchive(run)) {
        const auto faki = sets.departments.find(e->kdo);
        report.undated.push_back({e->kdo, e->tbn, e->ngraf, e->bso,
                                  faki == sets.departments.end() ? 0 : faki->second, e->vidr, e->procent,
                                  e->pfuf, e->fio, e->pol});
    }
    return report;
}

std::variant<QuarterlyReport, framework::imports::ImportStop> runQuarterly(
    db::Container& reportDb, const std::filesystem::path& vuzIni, const QuarterlyOptions& o,
    text::Date workingDate) {
    if (!o.startValid) return framework::imports::ImportStop{"Звіт з праці", kInvalidReportDate};
    // The stages look at the period's sheets and accruals only.
    const ReadScope scope =
        o.months >= 1 ? ReadScope{o.start, quarterly::periodLastDay(o.start, o.months)} : ReadScope{};
    auto read = readPayrollSets(kQuarterlyTables, vuzIni, scope);
    if (auto* stop = std::get_if<framework::imports::ImportStop>(&read)) return *stop;
    const PayrollSets& sets = std::get<PayrollSets>(read);

    // The table must exist before it is fetched; with no rows in it the bounds stay empty and read
    // as 0.
    db::ensureTable(reportDb, sprPredTable());
    PredBounds bounds;
    // The number is stored as a decimal; at scale 0 its mantissa is the whole number itself.
    for (const db::Record& r : db::Table(reportDb, sprPredTable()).fetch())
        bounds[int(r["num"].decimal().rescaled(0).mantissa())] = r["summe"].decimal();
    QuarterlyReport report = computeQuarterly(sets, o, bounds, workingDate);

    db::Transaction tx(reportDb);
    // The chosen decimals are part of the table's definition, so the columns are adjusted before
    // the rows go in, and both are committed together.
    db::ensureTable(reportDb, trudTable(amountDecimals(o.decimals)));
    db::Table trud(reportDb, trudTable(amountDecimals(o.decimals)));
    replaceTrudRows(trud, report.rows);
    tx.commit();
    return report;
}

print::PrintJob undatedArchiveJob(const std::vector<UndatedRecord>& records) {
    using lotrix::MemoryType;
    print::PrintTable list{"lcBack",
                           {{"kdo", MemoryType::Integer},
                            {"tbn", MemoryType::Integer},
                            {"vidr", MemoryType::Integer},
                            {"ngraf", MemoryType::Integer},
                            {"procent", MemoryType::Number},
                            {"pfuf", MemoryType::Number},
                            {"bso", MemoryType::Integer},
                            {"F1", MemoryType::Integer},
                            {"fio", MemoryType::Text},
                            {"dataJ", MemoryType::Text},
                            {"pol", MemoryType::Text},
                            {"datap", MemoryType::Text},
                            {"faki", MemoryType::Integer}},
                           {}};
    // The values must follow the order of the columns above. dataJ and datap go out blank, F1 is 2
    // in each row, and the whole numbers are narrowed to 32 bits, so larger keys would not
    // survive.
    for (const UndatedRecord& r : records)
        list.rows.push_back({std::int32_t(r.kdo), std::int32_t(r.tbn), std::int32_t(r.vidr),
                             std::int32_t(r.ngraf), r.procent, r.pfuf, std::int32_t(r.bso), std::int32_t(2),
                             r.fio, std::string(), r.pol, std::string(), std::int32_t(r.faki)});
    return {"trud_back", {std::move(list)}, {}, {}};
}

}  // namespace pelt::reports::payroll::labour
