#include "reports/tax/annex5_groups.h"

#include <map>
#include <tuple>

#include "platform/text/trim.h"

namespace pelt::reports::tax {
namespace {

std::vector<Annex5Group> grouped(const std::vector<Annex5Row>& rows, const RowFilter& take, bool byMonth) {
    std::map<std::tuple<std::string, int, int>, Annex5Group> groups;
    for (const Annex5Row& r : rows) {
        if (!take(r)) continue;
        const int year = byMonth ? r.period.year : 0, month = byMonth ? r.period.month : 0;
        Annex5Group& g = groups[{r.code, year, month}];
        g.code = r.code;
        g.year = year;
        g.month = month;
        g.col1 += r.col1;
        g.col2 += r.col2;
        g.last = r;
    }
    std::vector<Annex5Group> out;
    for (auto& [key, g] : groups) out.push_back(std::move(g));
    return out;
}

}  // namespace

std::vector<Annex5Row> annexRows(const db::Table& section, std::string_view key) {
    const bool first = section.decl().find("lInshi") != nullptr;
    std::vector<Annex5Row> rows;
    for (const db::Record& r :
         section.fetch({.where = "main = :main", .params = {{"main", std::string(key)}}}))
        rows.push_back({std::string(text::trimBlanks(r["cname"].text())),
                        std::string(text::trimBlanks(r["cname1"].text())), r["col1"].decimal(),
                        r["col2"].decimal(),
                        text::parseStorageDate(r["period"].date()).value_or(text::Date{}),
                        r["lOsn"].logical(), r[first ? "lInshi" : "lnet"].logical()});
    return rows;
}

std::vector<Annex5Group> groupByCode(const std::vector<Annex5Row>& rows, const RowFilter& take) {
    return grouped(rows, take, false);
}

std::vector<Annex5Group> groupByCodeAndMonth(const std::vector<Annex5Row>& rows, const RowFilter& take) {
    return grouped(rows, take, true);
}

std::pair<db::Decimal, db::Decimal> sums(const std::vector<Annex5Row>& rows, const RowFilter& take) {
    std::pair<db::Decimal, db::Decimal> s;
    for (const Annex5Row& r : rows)
        if (take(r)) s.first += r.col1, s.second += r.col2;
    return s;
}

}  // namespace pelt::reports::tax
