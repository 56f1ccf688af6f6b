#include "framework/report/estimate_fill.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "framework/report/cells.h"
#include "platform/db/transaction.h"

namespace pelt::framework::report {
namespace {

std::vector<std::string> estimateColumns(const EstimateFill& fill) {
    switch (fill.sum) {
        case EstimateSum::Approved:
            return {"summe"};
        case EstimateSum::Remainder:
            return {"summe13"};
        case EstimateSum::Plan:
        case EstimateSum::Limits: {
            std::vector<std::string> out;
            const char* prefix = fill.sum == EstimateSum::Plan ? "summep" : "summel";
            for (int m = 1; m <= fill.month; ++m) out.push_back(fmt::format("{}{}", prefix, m));
            return out;
        }
    }
    return {};
}

// The fund code the material kind selects, or nullopt for every fund.
std::optional<int> fundCode(const EstimateFill& fill) {
    const bool chooses =
        fill.sum == EstimateSum::Limits ? fill.f4Mat == "1" : fill.f4Mat == "1" || fill.f4Mat == "2";
    if (!chooses || fill.kind == 3) return std::nullopt;
    return fill.kind == 1 ? 0 : 1;
}

}  // namespace

void fillFromEstimate(db::Table& report, const ReportCondition& condition, std::string_view field,
                      const db::Table& koshto, const EstimateFill& fill) {
    const std::string target = report.decl().field(field).name;
    const std::vector<std::string> columns = estimateColumns(fill);
    const std::optional<int> fund = fundCode(fill);
    db::Transaction tx(report.container());
    for (const db::Record& row : report.fetch(condition.toQuery(report.decl()))) {
        if (isCrossCell(row[target])) continue;
        ReportCondition match;
        match.add("myear", yearOf(row["datvz"]))
            .add("kpk", row["kpk"])
            .add("kekv", row["kekv"])
            .add("uid_adi_tp", row["p_adi_tp"])
            .add("vuz_", fill.reportKey);
        if (fund) match.add("kode_set", *fund);
        const db::Query query = match.toQuery(koshto.decl());
        db::Decimal total;
        for (const std::string& c : columns) total += koshto.sum(c, query);
        report.update(row.recno(), {{target, total}});
    }
    tx.commit();
}

}  // namespace pelt::framework::report
