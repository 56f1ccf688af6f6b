/*
 * Sorts the wages and withheld contributions of one payroll month into two rate groups. The first
 * zarplata gathers the payroll rows into one AccrualMonth per department, employee and accrual
 * month, keeping the payroll month's sums apart from those of other payroll months.
 * addAccrualMonth then picks the group, and moves earlier amounts across when the new sums change
 * the side of the threshold. The second zarplata writes the four totals into the strrax record.
 */
#include "reports/payroll/funds/zarplata.h"

#include <map>
#include <tuple>

namespace pelt::reports::payroll::funds {
namespace {

Day on(int y, int m, int d) { return dayOf({y, m, d}); }

// The parse result is dereferenced unchecked, so pass only literals that are valid decimals.
db::Decimal amount(const char* text) { return *db::Decimal::parse(text); }

using Key = std::tuple<std::int64_t, std::int64_t, std::optional<Day>>;  // kdo, tbn, datar

}  // namespace

db::Decimal incomeCeiling(const std::optional<Day>& month) {
    // Newest first, because the first start date not after the month wins: May 2007 skips the 2008
    // rows and October 2007 and gets 8415. A new ceiling belongs at the front; the first row also
    // serves the months after it.
    static const std::pair<Day, std::int64_t> kCeilings[] = {
        {on(2008, 10, 1), 10035}, {on(2008, 7, 1), 9735}, {on(2008, 4, 1), 9705}, {on(2008, 1, 1), 9495},
        {on(2007, 10, 1), 8520},  {on(2007, 4, 1), 8415}, {on(2007, 1, 1), 7875}, {on(2006, 10, 1), 5050},
        {on(2006, 4, 1), 4960},   {on(2006, 1, 1), 4830}, {on(2005, 1, 1), 4100}, {on(2003, 6, 1), 2660},
        {on(2002, 5, 1), 2200},   {on(2001, 3, 1), 1600}, {on(1998, 12, 1), 1000}};
    if (month)
        for (const auto& [from, ceiling] : kCeilings)
            if (*month >= from) return db::Decimal(ceiling);
    return db::Decimal(9'999'999'999);
}

std::optional<db::Decimal> subsistenceThreshold(const std::optional<Day>& month) {
    struct Range {
        Day from, to;
        const char* threshold;
    };
    // Both ends are included: 1 June 2004 gives 365 and 2 June 386.73. Months before May 2004 or
    // after December 2008 have no threshold.
    static const Range kRanges[] = {
        {on(2008, 10, 1), on(2008, 12, 31), "669"}, {on(2008, 7, 1), on(2008, 9, 30), "649"},
        {on(2008, 4, 1), on(2008, 6, 30), "647"},   {on(2008, 1, 1), on(2008, 3, 31), "633"},
        {on(2007, 10, 1), on(2007, 12, 31), "568"}, {on(2007, 4, 1), on(2007, 9, 30), "561"},
        {on(2007, 1, 1), on(2007, 3, 31), "525"},   {on(2006, 10, 1), on(2006, 12, 31), "505"},
        {on(2006, 4, 1), on(2006, 9, 30), "496"},   {on(2006, 1, 1), on(2006, 3, 31), "483"},
        {on(2005, 1, 1), on(2005, 12, 31), "453"},  {on(2004, 6, 2), on(2004, 12, 31), "386.73"},
        {on(2004, 5, 1), on(2004, 6, 1), "365"}};
    if (month)
        for (const Range& r : kRanges)
            if (*month >= r.from && *month <= r.to) return amount(r.threshold);
    return std::nullopt;
}

void addAccrualMonth(MonthContributions& t, const AccrualMonth& m) {
    const db::Decimal zero;
    const db::Decimal X = incomeCeiling(m.datar);
    const std::optional<db::Decimal> T = subsistenceThreshold(m.datar);
    const db::Decimal &C = m.contribution, &F = m.income, &BC = m.otherContribution, &B = m.otherIncome;
    if (B == zero) {
        // With nothing from other payroll months the base is the income cut at the ceiling, while
        // the group is chosen by the uncut income. For November 2008 an income of 12000 adds 10035
        // to base1; one of exactly 669 still goes to base05.
        const db::Decimal D = F > X ? X : F;
        if (T && F > *T) {
            t.base1 += D;
            t.contributions1 += C;
        } else {
            t.base05 += D;
            t.contributions05 += C;
        }
        return;
    }
    // D is the part of F that counts beside the income B of other payroll months. With X = 10035,
    // B = 9000 and F = 2000 leave room for 1035; B = 11000 and F = -2000 give -1035, since only
    // the drop below the ceiling is taken back.
    db::Decimal D = F;
    if (F + B < zero || (B > X && F + B > X))
        D = zero;
    else if (B > X && F < zero && F + B < X)
        D = F + B - X;
    else if (F + B > X)
        D = X - B;
    // B1 is the other months' base, cut at the ceiling unless F is negative; a correction needs
    // the uncut sum to find where the month ends up.
    const db::Decimal B1 = B > X && F >= zero ? X : B;
    const db::Decimal S = F + B1;
    if (!T) {  // the other months' base is in that group already
        t.base05 += D;
        t.contributions05 += C;
    } else if (B1 > *T && S > *T) {
        t.base1 += D;
        t.contributions1 += C;
    } else if (B1 < *T && S <= *T) {
        t.base05 += D;
        t.contributions05 += C;
    } else if (S <= *T) {  // the month falls back under the threshold
        // The other months' amounts change group along with this one. With T = 669, B = 700, BC =
        // 7, F = -100 and C = -1, base1 loses 700 and base05 gains 600, contributions1 loses 7 and
        // contributions05 gains 6. A total can thus become negative.
        t.base1 -= B1;
        t.contributions1 -= BC;
        t.base05 += F + B1;
        t.contributions05 += C + BC;
    } else {  // the month crosses the threshold
        // The reverse move: B = 600, BC = 3, F = 400 and C = 7 add 1000 and 10 to the 1 % group
        // and take 600 and 3 from the other.
        t.base1 += D + B1;
        t.contributions1 += C + BC;
        t.base05 -= B1;
        t.contributions05 -= BC;
    }
}

MonthContributions zarplata(const framework::imports::PayrollTables& tables, std::int64_t fu_kdnu, Day fk_mi,
                            std::int64_t faki) {
    std::map<std::int64_t, std::int64_t> subject;  // kdnu -> soc
    // emplace keeps the first soc when a code is listed twice.
    for (const PayCode& code : readPayCodes(tables["snu"])) subject.emplace(code.kdnu, code.soc);
    const auto groups = readGroups(tables["sotd"]);
    const auto counts = [&](std::int64_t kdo) {
        const auto found = groups.find(kdo);
        // A department missing from sotd counts as group 0, so it is included only when faki is 0.
        const std::int64_t group = found == groups.end() ? 0 : found->second;
        return faki == 0 || group == faki;
    };
    const auto isIncome = [&](std::int64_t kdnu) {
        const auto found = subject.find(kdnu);
        return kdnu >= 6000 && found != subject.end() && found->second != 0;
    };
    std::map<Key, AccrualMonth> months;
    const auto add = [&](const char* alias, bool other) {
        for (const PayRow& r : readPayRows(tables[alias])) {
            if (!counts(r.kdo)) continue;
            // A row without datvz is not of the month, so it falls under the other payroll months
            // where those are accepted; promzar gives rows of fk_mi alone.
            const bool ofMonth = r.datvz && *r.datvz == fk_mi;
            if (!ofMonth && !other) continue;
            AccrualMonth& m = months[{r.kdo, r.tbn, r.datar}];
            m.datar = r.datar;
            db::Decimal& contribution = ofMonth ? m.contribution : m.otherContribution;
            db::Decimal& income = ofMonth ? m.income : m.otherIncome;
            if (r.kdnu == fu_kdnu) contribution += r.smp;
            if (isIncome(r.kdnu)) income += r.smp;
        }
    };
    add("nak", true);
    add("promzar", false);
    add("bacnak", true);
    // Only the accrual months that the payroll month has rows of are counted.
    std::map<Key, bool> present;
    // A second pass is needed because months also holds keys made by other payroll months' rows
    // alone. A row of whatever code makes its month present, even if it added to neither sum.
    for (const char* alias : {"nak", "promzar", "bacnak"})
        for (const PayRow& r : readPayRows(tables[alias]))
            if (r.datvz && *r.datvz == fk_mi && counts(r.kdo)) present[{r.kdo, r.tbn, r.datar}] = true;
    MonthContributions totals;
    for (const auto& [key, month] : months)
        if (present.contains(key)) addAccrualMonth(totals, month);
    return totals;
}

void zarplata(db::Table& strrax, std::int64_t recno, const framework::imports::PayrollTables& tables,
              std::int64_t fu_kdnu, std::int64_t /*fk_kdnu*/, Day fk_mi, int qi, std::int64_t faki) {
    const MonthContributions t = zarplata(tables, fu_kdnu, fk_mi, faki);
    if (qi < 0 || qi > 2) return;
    // Fields are numbered from 1: qi = 1 writes n2vn2, r2vn2, n2vn5 and r2vn5, replacing their
    // values.
    const std::string m = std::to_string(qi + 1);
    strrax.update(recno, {{"n" + m + "vn2", t.base1},
                          {"r" + m + "vn2", t.contributions1},
                          {"n" + m + "vn5", t.base05},
                          {"r" + m + "vn5", t.contributions05}});
}

}  // namespace pelt::reports::payroll::funds
