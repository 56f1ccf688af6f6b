#include "reports/energy/energy_sums.h"

#include <algorithm>
#include <map>
#include <set>

#include "framework/consolidation/subordinate_reader.h"
#include "framework/report/cell_merge.h"
#include "platform/db/transaction.h"
#include "reports/energy/kpk_tariff.h"

namespace pelt::reports::energy {
namespace {

std::int64_t wholeOf(const db::Value& v) { return v.decimal().rescaled(0).mantissa(); }

}  // namespace

void buildAllKpk(const ReportTables& t, const text::Date& date) {
    if (t.report.count() == 0) return;
    const std::vector<db::Record> sources = t.report.fetch(
        {.where = "datvz = :datvz AND kpk_kod > 0", .params = {{.name = "datvz", .value = dateValue(date)}}});
    std::map<std::int64_t, std::vector<const db::Record*>> byRow;
    for (const db::Record& s : sources) byRow[wholeOf(s["nstr"])].push_back(&s);
    const std::string& tariff = t.layout.tariff;
    db::Transaction tx(t.report.container());
    for (const db::Record& target : t.report.fetch(reportQuery({date, -1}))) {
        const auto found = byRow.find(wholeOf(target["nstr"]));
        const std::vector<const db::Record*> none;
        const std::vector<const db::Record*>& rows = found == byRow.end() ? none : found->second;
        db::FieldValues values;
        for (const std::string& field : t.layout.summedForAllKpk) {
            if (target[field].decimal().isCross()) continue;
            const int decimals = t.report.decl().field(field).decimals;
            if (field == tariff) {
                std::vector<ProgrammeTariff> tariffs;
                for (const db::Record* s : rows)
                    tariffs.push_back({wholeOf((*s)["kpk_kod"]), (*s)[field].decimal()});
                values.emplace_back(field, tariffMean(tariffs, decimals));
                continue;
            }
            db::Decimal sum = db::Decimal(0).rescaled(decimals);
            for (const db::Record* s : rows)
                if (!(*s)[field].decimal().isCross()) sum = (sum + (*s)[field].decimal()).rescaled(decimals);
            values.emplace_back(field, sum);
        }
        t.report.update(target.recno(), values);
    }
    tx.commit();
}

std::vector<db::Record> subordinateRows(const EnergyLayout& layout,
                                        const std::vector<framework::consolidation::OrgLink>& subordinates,
                                        const ReportId& id, std::vector<std::size_t>* owners) {
    std::vector<db::Record> out;
    for (std::size_t i = 0; i < subordinates.size(); ++i) {
        const auto& link = subordinates[i];
        framework::consolidation::readOrgReports(link, [&](db::Container& reports) {
            framework::consolidation::requireOrgTable(link, reports, layout.table);
            const db::Table table = db::Table::stored(reports, layout.table);
            for (db::Record& r : table.fetch(reportQuery(id))) {
                out.push_back(std::move(r));
                if (owners) owners->push_back(i);
            }
        });
    }
    return out;
}

bool sumSubordinates(const ReportTables& t, const ReportId& id,
                     const std::vector<framework::consolidation::OrgLink>& subordinates, SumOp op) {
    std::vector<std::size_t> owners;
    const std::vector<db::Record> taken = subordinateRows(t.layout, subordinates, id, &owners);
    std::vector<std::size_t> order(taken.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return wholeOf(taken[a]["nstr"]) < wholeOf(taken[b]["nstr"]);
    });
    std::vector<db::Record> report = t.report.fetch(reportQuery(id));
    const int mergeOp = op == SumOp::Add ? 0 : 1;
    std::set<std::size_t> reached;  // report rows a subordinate row merged into
    for (const std::size_t i : order) {
        const db::Record& source = taken[i];
        const auto target = std::find_if(report.begin(), report.end(), [&](const db::Record& r) {
            return wholeOf(r["nstr"]) == wholeOf(source["nstr"]);
        });
        if (target == report.end()) continue;
        reached.insert(static_cast<std::size_t>(target - report.begin()));
        for (const std::string& field : t.layout.merged)
            if (auto merged = framework::report::mergedCell((*target)[field], source[field], mergeOp))
                (*target)[field] = merged->rescaled(t.report.decl().field(field).decimals);
    }
    const std::string& tariff = t.layout.tariff;
    for (std::size_t r = 0; r < report.size(); ++r) {
        db::Record& row = report[r];
        const db::Decimal own = row[tariff].decimal();
        if (!t.layout.mergeAveragesTariff) {
            if (reached.contains(r)) row[tariff] = db::Decimal(0).rescaled(own.scale());
        } else {
            std::set<std::size_t> counted;  // subordinates whose tariff reaches the row number
            for (std::size_t i = 0; i < taken.size(); ++i)
                if (wholeOf(taken[i]["nstr"]) == wholeOf(row["nstr"]) &&
                    taken[i][tariff].decimal() > db::Decimal(0))
                    counted.insert(owners[i]);
            if (!counted.empty() && !own.isCross())
                row[tariff] =
                    op == SumOp::Add
                        ? db::Decimal::divide(own, db::Decimal(static_cast<std::int64_t>(counted.size())),
                                              own.scale())
                        : db::Decimal(0).rescaled(own.scale());
        }
        row["is_sum"] = !row["is_sum"].logical();
    }
    db::Transaction tx(t.report.container());
    for (const db::Record& row : report) t.report.update(row);
    tx.commit();
    return !report.empty() && report.front()["is_sum"].logical();
}

}  // namespace pelt::reports::energy
