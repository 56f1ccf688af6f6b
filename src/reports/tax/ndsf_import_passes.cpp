/*
 * Turns the payroll tables into the income and tax totals of one income-tax pass. IncomeTaxLookups
 * is built first from the code, kind, staff and department tables, while AccrualRows gathers the
 * live accrual rows. runIncomeTaxPass sends the current and then the dismissed rows through
 * passOver, where a Selection picks rows by date and adjacent rows of one employee form a run.
 * employeeRun splits a run by income kind, works out the tax of the other kinds and leaves the
 * main kind the rest of the tax withheld.
 */
#include "reports/tax/ndsf_import_passes.h"

#include <algorithm>
#include <array>

#include "framework/imports/accounting_tables.h"

namespace pelt::reports::tax {
namespace {

using framework::imports::codeOf;
using framework::imports::DbfColumns;
using framework::imports::PayrollTables;

// Kinds index IncomeTaxLookups::percents directly, so its 181 entries must grow if kLastKind
// rises.
constexpr std::int64_t kFirstKind = 101, kLastKind = 180;
constexpr std::int64_t kAllowanceCode = 681;

// The share p percent of `a`, to the finest scale a decimal keeps.
db::Decimal percentOf(const db::Decimal& a, const db::Decimal& p) {
    if (a.isZero() || p.isZero()) return {};
    const db::Decimal product = a * p;
    // Moving the scale by two divides by 100 without losing a digit: a product of 18517.50,
    // mantissa 1851750 at scale 2, becomes 185.1750 at scale 4. Only products too near kMaxScale
    // are really divided.
    if (product.scale() + 2 <= db::Decimal::kMaxScale)
        return db::Decimal::fromMantissa(product.mantissa(), product.scale() + 2);
    return db::Decimal::divide(product, db::Decimal(100), db::Decimal::kMaxScale);
}

// try_emplace keeps the first live row of a kdo and tbn, so a later duplicate changes nothing. A
// bso of 0 is stored as no base code, which leaves the choice of main kind to vidr.
IncomeTaxLookups::StaffMap staffOf(const DbfColumns& staff) {
    IncomeTaxLookups::StaffMap out;
    out.reserve(staff.records().size());
    const std::size_t kdo = staff.at("kdo"), tbn = staff.at("tbn"), vidr = staff.at("vidr"),
                      bso = staff.at("bso");
    for (const dbf::Record r : staff.records()) {
        if (r.deleted()) continue;
        const std::int64_t base = staff.whole(r, bso);
        out.try_emplace(
            {staff.whole(r, kdo), staff.whole(r, tbn)},
            IncomeTaxLookups::Staff{staff.whole(r, vidr), base ? std::optional(base) : std::nullopt});
    }
    return out;
}

// The accrual file's selection of one pass, with the amount of each row.
struct Selection {
    IncomeTaxPass pass;
    const IncomeTaxImportSettings& settings;
    bool dismissed;
    std::optional<std::chrono::year_month_day> from, to;
    // The paid pass: each month typed, with its share, when one of its boxes holds a share above 0.
    std::vector<std::pair<std::chrono::year_month_day, db::Decimal>> paidMonths;

    Selection(IncomeTaxPass p, const IncomeTaxImportSettings& s, bool d)
        : pass(p), settings(s), dismissed(d) {
        std::array<std::optional<std::chrono::year_month_day>, 6> months;
        for (std::size_t i = 0; i < 6; ++i) months[i] = ymdOf(s.months[i]);
        from = months[0];
        if (from) to = std::chrono::sys_days(*ymdOf(monthAfter(s.months[0]))) - std::chrono::days(1);
        for (const auto& month : months) {
            if (!month || std::any_of(paidMonths.begin(), paidMonths.end(),
                                      [&](const auto& m) { return m.first == *month; }))
                continue;
            bool selected = false;
            for (std::size_t i = 0; i < 6; ++i)
                selected = selected || (months[i] == month && !s.percents[i].isZero());
            if (!selected) continue;
            // M3 to M6 before M1 and M2 when one month is typed twice.
            for (std::size_t i : {2, 3, 4, 5, 0, 1})
                if (months[i] == month) {
                    // One box's share is taken and shares are not added up: March in M1 with 60
                    // and in M3 with 40 counts with 40.
                    paidMonths.emplace_back(*month, s.percents[i]);
                    break;
                }
        }
    }

    // The share of smp the row counts with, or none when the pass leaves it out.
    std::optional<db::Decimal> share(const std::optional<std::chrono::year_month_day>& datvz) const {
        if (!datvz) return std::nullopt;
        if (pass == IncomeTaxPass::Accrued) {
            if (!from || *datvz < *from || *datvz > *to) return std::nullopt;
            return db::Decimal(100);
        }
        // The dates must be equal, not just in the same month: a row dated 15 March does not match
        // a box holding 1 March.
        for (const auto& [month, share] : paidMonths)
            if (month == *datvz) return share;
        return std::nullopt;
    }
};

IncomeTaxPassTotals& operator+=(IncomeTaxPassTotals& a, const IncomeTaxPassTotals& b) {
    a.income += b.income;
    a.tax += b.tax;
    return a;
}

// A run is a stretch of kept rows with the same kdo and tbn. Rows that come back after another
// employee's start a new run with its own allowance, so the order of the rows affects the result.
IncomeTaxPassTotals passOver(const std::vector<AccrualRow>& pay, const IncomeTaxLookups::StaffMap& staff,
                             const IncomeTaxLookups& lookups, const Selection& selection) {
    const IncomeTaxImportSettings& s = selection.settings;
    const bool paid = selection.pass == IncomeTaxPass::Paid;
    IncomeTaxPassTotals totals;
    std::optional<IncomeTaxLookups::StaffKey> runKey;
    std::vector<AccrualLine> lines;
    const auto flush = [&] {
        if (!runKey) return;
        const auto found = staff.find(*runKey);
        totals += employeeRun(selection.pass, lookups,
                              found == staff.end() ? IncomeTaxLookups::Staff{} : found->second, lines)
                      .totals();
        lines.clear();
    };
    for (const AccrualRow& r : pay) {
        const auto share = selection.share(r.datvz);
        if (!share || !lookups.inGroup(r.kdo)) continue;
        // These filters narrow the paid pass only. An empty source list, a department of 0 or a
        // personnel number of 0 switches its own test off.
        if (paid) {
            if (!lookups.sources.empty() && !lookups.sources.contains(r.stat)) continue;
            if (!selection.dismissed &&
                ((s.department != 0 && r.kdo != s.department) || (s.personnel != 0 && r.tbn != s.personnel)))
                continue;
        }
        const IncomeTaxLookups::StaffKey key{r.kdo, r.tbn};
        if (runKey != key) {
            flush();
            runKey = key;
        }
        // The full smp travels beside the scaled amount because employeeRun sums covered income
        // from it: smp 1000 at a share of 40 gives amount 400 and smp 1000.
        lines.push_back({r.kdnu, paid ? percentOf(r.smp, *share) : r.smp, r.smp, r.sfonda});
    }
    // The loop flushes only when the key changes, so the last run is still pending here.
    flush();
    return totals;
}

}  // namespace

CodeSet codeSet(const std::vector<std::int64_t>& codes) { return {codes.begin(), codes.end()}; }

std::optional<std::chrono::year_month_day> ymdOf(const text::Date& d) {
    if (d.isEmpty()) return std::nullopt;
    return framework::imports::ymd(d);
}

IncomeTaxLookups::IncomeTaxLookups(const PayrollTables& tables, const IncomeTaxImportInput& input)
    : current(staffOf(tables["stabn"])),
      dismissed(staffOf(tables["backup"])),
      taxCodes(codeSet(input.settings.taxCodes)),
      sickCodes(codeSet(input.settings.sickCodes)),
      sources(codeSet(input.settings.sources)) {
    const DbfColumns& snu = tables["snu"];
    const std::size_t kdnu = snu.at("kdnu"), oznaka = snu.at("oznaka"), upod = snu.at("upod"),
                      korka = snu.at("korka");
    for (const dbf::Record r : snu.records()) {
        if (r.deleted()) continue;
        const std::int64_t code = codeOf(snu, r, kdnu);
        const bool kindText = !framework::imports::trim(snu.text(r, oznaka)).empty();
        const std::int64_t kind = kindText ? codeOf(snu, r, oznaka) : 0;
        // A tax code counts as having a kind even when its oznaka is blank; otherwise employeeRun
        // would drop its lines before adding up the tax withheld. A kind below 101 becomes 0 and
        // falls to the main kind. One above 180 is kept, so the upper bound must be checked before
        // percents is indexed.
        codes.try_emplace(code, Code{kindText || taxCodes.contains(code), kind >= kFirstKind ? kind : 0,
                                     snu.whole(r, upod) == 1, snu.whole(r, korka) == 1});
    }
    const DbfColumns& kinds = tables["oznaka"];
    const std::size_t kind = kinds.at("oznaka"), percent = kinds.at("proc_pod");
    std::array<bool, kLastKind + 1> seen{};
    for (const dbf::Record r : kinds.records()) {
        const std::int64_t k = codeOf(kinds, r, kind);
        if (r.deleted() || k < kFirstKind || k > kLastKind || seen[static_cast<std::size_t>(k)]) continue;
        seen[static_cast<std::size_t>(k)] = true;
        percents[static_cast<std::size_t>(k)] = kinds.amount(r, percent);
    }
    if (input.group != 0) {
        const DbfColumns& sotd = tables["sotd"];
        const std::size_t kdo = sotd.at("kdo"), faki = sotd.at("faki");
        std::unordered_set<std::int64_t> departments;
        for (const dbf::Record r : sotd.records())
            if (!r.deleted() && sotd.whole(r, faki) == input.group) departments.insert(sotd.whole(r, kdo));
        // A group that matches no department leaves the filter unset, and inGroup then accepts
        // every department instead of none.
        if (!departments.empty()) group = std::move(departments);
    }
}

IncomeTaxPassTotals EmployeeTaxes::totals() const {
    IncomeTaxPassTotals t;
    for (const KindTax& k : kinds) t += {k.income, k.tax};
    return t;
}

EmployeeTaxes employeeRun(IncomeTaxPass pass, const IncomeTaxLookups& lookups,
                          const IncomeTaxLookups::Staff& staff, const std::vector<AccrualLine>& lines) {
    const auto kindOf = [&](std::int64_t code) -> const IncomeTaxLookups::Code* {
        const auto found = lookups.codes.find(code);
        return found == lookups.codes.end() || !found->second.hasKind ? nullptr : &found->second;
    };
    // The main kind starts as 101 for vidr 0 and 102 otherwise. A base code with a kind overrides
    // it: 101 to 180 is used as it is, anything else gives 101 even when vidr is not 0.
    std::int64_t main = staff.vidr == 0 ? kFirstKind : kFirstKind + 1;
    if (staff.base)
        if (const auto* base = kindOf(*staff.base))
            main = base->kind >= kFirstKind && base->kind <= kLastKind ? base->kind : kFirstKind;
    // The kinds the run touches, in ascending order: a kind without income or covered sums adds nothing.
    struct Sums {
        std::int64_t kind;
        db::Decimal taxable, other, covered;
    };
    std::vector<Sums> sums;
    sums.reserve(8);
    // Finds the kind's sums or inserts them at their sorted place. An insertion can move the
    // elements, so a returned reference holds only until the next call.
    const auto of = [&](std::int64_t kind) -> Sums& {
        auto at = std::lower_bound(sums.begin(), sums.end(), kind,
                                   [](const Sums& s, std::int64_t k) { return s.kind < k; });
        if (at == sums.end() || at->kind != kind) at = sums.insert(at, Sums{kind, {}, {}, {}});
        return *at;
    };
    // The main kind is entered even if no line belongs to it, so the loop below is sure to set
    // mainSums.
    of(main);
    db::Decimal withheld, allowance, code681, coveredTaxable;
    for (const AccrualLine& line : lines) {
        const IncomeTaxLookups::Code* code = kindOf(line.code);
        if (!code) continue;
        if (line.code > 6000) {
            Sums& k = of(code->kind >= kFirstKind && code->kind <= kLastKind ? code->kind : main);
            if (code->taxable) {
                k.taxable += line.amount;
                if (code->allowance) coveredTaxable += line.smp;
            } else {
                k.other += line.amount;
            }
            if (code->allowance) k.covered += line.smp;
        }
        if (lookups.taxCodes.contains(line.code)) {
            withheld += line.amount;
            allowance += line.sfonda;
            if (line.code == kAllowanceCode) code681 += line.smp;
        }
    }
    // The sfonda of the tax lines stands when code 681 has a sum, or in the accrued pass when it
    // is not zero. Without code 681, an sfonda of 500 is kept in the accrued pass but replaced by
    // coveredTaxable in the paid one.
    if (code681.isZero() && (pass == IncomeTaxPass::Paid || allowance.isZero())) allowance = coveredTaxable;

    const bool accrued = pass == IncomeTaxPass::Accrued;
    EmployeeTaxes run{.main = main, .kinds = {}};
    run.kinds.reserve(sums.size());
    db::Decimal others;  // V
    const Sums* mainSums = nullptr;
    for (const Sums& k : sums) {
        if (k.kind == main) {
            mainSums = &k;
            continue;
        }
        const db::Decimal& base = k.taxable;
        const db::Decimal& percent = lookups.percents[static_cast<std::size_t>(k.kind)];
        db::Decimal tax;
        if (!k.covered.isZero()) {
            // Covered kinds use up the allowance in ascending order. With 500 at the start, a base
            // of 300 is untaxed and leaves 200; a next base of 1000 at 15 percent is taxed on 800,
            // giving 120, and leaves 0.
            if (allowance >= base) {
                allowance -= base;
            } else if (!percent.isZero()) {
                tax = percentOf(base - allowance, percent);
                allowance = db::Decimal();
            }
        } else {
            tax = percentOf(base, percent);
        }
        others += tax;
        const db::Decimal income = k.taxable + k.other;
        if (!income.isZero()) run.kinds.push_back({k.kind, accrued ? income : db::Decimal(), tax});
    }
    const db::Decimal mainIncome = mainSums->taxable + mainSums->other;
    // The main kind's own percent is not applied. Withheld 200 with 120 for the others leaves it
    // 80; withheld 100 would leave -20.
    const db::Decimal mainTax = withheld - others;
    if (!mainIncome.isZero() || !mainTax.isZero())
        run.kinds.push_back({main, accrued ? mainIncome : db::Decimal(), mainTax});
    return run;
}

IncomeTaxPassTotals runIncomeTaxPass(IncomeTaxPass pass, const IncomeTaxAccruals& accruals,
                                     const IncomeTaxLookups& lookups,
                                     const IncomeTaxImportSettings& settings) {
    IncomeTaxPassTotals totals =
        passOver(accruals.current.rows, lookups.current, lookups, {pass, settings, false});
    totals += passOver(accruals.dismissed.rows, lookups.dismissed, lookups, {pass, settings, true});
    return totals;
}

void AccrualRows::add(const DbfColumns& t, const dbf::Record& r) {
    // Column positions are looked up on the first record and reused, so one AccrualRows must be
    // fed from tables of the same layout. The order of the names must match the indexes read
    // below.
    if (fields_.empty())
        for (const char* f : {"kdo", "tbn", "kdnu", "stat", "datvz", "smp", "sfonda"})
            fields_.push_back(t.at(f));
    // A deleted record is read too: a value that cannot be read stops the import wherever it is.
    AccrualRow row{t.whole(r, fields_[0]), t.whole(r, fields_[1]), t.whole(r, fields_[2]),
                   t.whole(r, fields_[3]), t.date(r, fields_[4]),  t.amount(r, fields_[5]),
                   t.amount(r, fields_[6])};
    if (!r.deleted()) rows.push_back(row);
}

}  // namespace pelt::reports::tax
