/*
 * Turns the estimate rows of several organisations into plan lines in whole hryvnias, then totals
 * them in figures and in words. planLines first settles which set of month columns to read for all
 * sources and then filters, groups and rounds the rows. planTotal works on its lines, and
 * planTotalWords on that total.
 */
#include "reports/estimate/allocation_plan.h"

#include <algorithm>
#include <tuple>

#include "framework/text/amount_in_words.h"

namespace pelt::reports::estimate {

namespace {

// The rescaling has to come first, as a mantissa ignores the decimal point: 2111.00 held with two
// decimals has the mantissa 211100.
std::int64_t whole(const db::Value& v) { return v.decimal().rescaled(0).mantissa(); }

}  // namespace

bool passesChangeDate(const text::Date& given, const db::Value& dataiz) {
    if (given.isEmpty() || dataiz.isEmpty() || dataiz.date().empty()) return true;
    const auto date = text::parseStorageDate(dataiz.date());
    // A date that does not parse passes, like an empty one.
    if (!date) return true;
    // With 15 June 2024 given, 1 March 2024 passes, but 16 June 2024 and 31 December 2023 do not.
    return date->year == given.year && std::tie(date->month, date->day) <= std::tie(given.month, given.day);
}

// Looks at the rows before any filter, so a single row of another type, KPK or year switches all
// lines to the plan months.
bool takesPlanMonths(const std::vector<PlanSource>& sources) {
    for (const PlanSource& source : sources)
        for (const db::Record& row : source.rows)
            if (row["summep"].decimal() != db::Decimal(0)) return true;
    return false;
}

std::vector<PlanLine> planLines(const std::vector<PlanSource>& sources, const PlanRequest& request,
                                const std::map<std::int64_t, std::string>& kekvNames) {
    const std::string prefix = takesPlanMonths(sources) ? "summep" : "summe";
    // (kekv, own first, code, key) -> line
    std::map<std::tuple<std::int64_t, bool, std::string, std::string>, PlanLine> groups;
    for (const PlanSource& source : sources) {
        for (const db::Record& row : source.rows) {
            if (request.changesOnly && whole(row["zminflag"]) != 1) continue;
            if (!passesChangeDate(request.changeDate, row["dataiz"])) continue;
            const std::int64_t kekv = whole(row["kekv"]);
            const auto name = kekvNames.find(kekv);
            if (name == kekvNames.end()) continue;
            if (whole(row["uid_adi_tp"]) != request.type || whole(row["kpk"]) != request.kpk ||
                whole(row["myear"]) != request.year)
                continue;
            // The flag in the key is false for the current organisation, and false sorts before
            // true.
            auto [it, fresh] =
                groups.try_emplace({kekv, !source.orgKey.empty(), source.orgCode, source.orgKey});
            PlanLine& line = it->second;
            // The first row of a group sets dataiz and zminflag; later ones only add amounts.
            if (fresh) {
                line = {.kekv = kekv,
                        .kpk = request.kpk,
                        .kname = name->second,
                        .dataiz = std::string(row["dataiz"].date()),
                        .orgCode = source.orgCode,
                        .orgName = source.orgName,
                        .myear = request.year,
                        .zminflag = whole(row["zminflag"]),
                        .uidAdiTp = request.type};
            }
            // The year is rounded once per row, from the exact months, so it can differ from the
            // months shown: twelve times 10.40 gives months of 10, together 120, but 125 in suml.
            db::Decimal unrounded;
            for (int m = 0; m < 12; ++m) {
                const db::Decimal month = row[prefix + std::to_string(m + 1)].decimal();
                unrounded += month;
                line.s[static_cast<std::size_t>(m)] += month.rounded(0);
            }
            line.suml += unrounded.rounded(0);
        }
    }
    std::vector<PlanLine> lines;
    for (auto& [key, line] : groups) lines.push_back(std::move(line));
    return lines;
}

// Adds the rounded months and not suml, which makes 120 in such a case.
db::Decimal planTotal(const std::vector<PlanLine>& lines) {
    db::Decimal total;
    for (const PlanLine& line : lines)
        for (const db::Decimal& month : line.s) total += month;
    return total;
}

std::string planTotalWords(const db::Decimal& total) {
    // A negative total gives no words either.
    if (total <= db::Decimal(0)) return {};
    return framework::text::CurrencyToUkr(total, "гривня", "гривні", "гривень", 2);
}

}  // namespace pelt::reports::estimate
