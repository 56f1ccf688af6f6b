#include "reports/tax/annex5_print.h"

namespace pelt::reports::tax {
namespace {

using lotrix::MemoryType;

db::Decimal whole(const db::Decimal& d) { return d.rescaled(0); }

std::string dotted(const text::Date& d) { return d.isEmpty() ? std::string() : text::toDayMonthYear(d, '.'); }

}  // namespace

print::PrintTable annexHeadValues(const db::Record& head) {
    print::PrintTable hdr{"hdr", {}, {{}}};
    const auto put = [&hdr](std::string name, std::string value) {
        hdr.fields.push_back({std::move(name), MemoryType::Text});
        hdr.rows[0].emplace_back(std::move(value));
    };
    for (const char* kind : {"h1", "h2", "h3"}) put(kind, head[kind].logical() ? "X" : "");
    for (int f = 4; f <= 24; ++f)
        put("h" + std::to_string(f), std::string(head["h" + std::to_string(f)].text()));
    put("datap", dotted(text::parseStorageDate(head["datap"].date()).value_or(text::Date{})));
    return hdr;
}

std::vector<print::PrintTable> sectionOnePrint(const db::Record& head, const std::vector<Annex5Row>& rows) {
    const auto all = sums(rows, everyRow);
    const auto others = sums(rows, [](const Annex5Row& r) { return r.other; });
    const auto main = sums(rows, [](const Annex5Row& r) { return r.osn; });
    print::PrintTable tot{"tot", {}, {{}}};
    for (auto [name, value] : {std::pair{"lc5", all.first},
                               {"lc6", all.second},
                               {"lc1", others.first},
                               {"lc2", others.second},
                               {"lc9", main.first},
                               {"lc10", main.second}}) {
        tot.fields.push_back({name, MemoryType::Number});
        tot.rows[0].emplace_back(whole(value));
    }
    print::PrintTable nal2{
        "nal2", {{"f9", MemoryType::Text}, {"f17", MemoryType::Number}, {"f28", MemoryType::Number}}, {}};
    for (const Annex5Group& g : groupByCode(rows, [](const Annex5Row& r) { return !r.other; }))
        nal2.rows.push_back({g.code, g.col1, g.col2});
    if (nal2.rows.empty()) nal2.rows.push_back({std::string(), db::Decimal(), db::Decimal()});
    return {annexHeadValues(head), tot, nal2};
}

std::vector<print::PrintTable> sectionTwoPrint(const db::Record& head, const std::vector<Annex5Row>& rows) {
    print::PrintTable lccur{"lccur",
                            {{"nn", MemoryType::Integer},
                             {"f5", MemoryType::Text},
                             {"datanchv", MemoryType::Text},
                             {"f7", MemoryType::Number},
                             {"f8", MemoryType::Number},
                             {"gr_p", MemoryType::Integer},
                             {"_month", MemoryType::Integer},
                             {"lc3", MemoryType::Number},
                             {"lc4", MemoryType::Number},
                             {"lc7", MemoryType::Number},
                             {"lc8", MemoryType::Number}},
                            {}};
    // A supplier's month merges its rows of both groups; the merged row goes with its last row's group.
    const std::vector<Annex5Group> groups = groupByCodeAndMonth(rows, everyRow);
    for (int gr = 0; gr <= 1; ++gr) {
        const auto inGroup = [gr](const Annex5Row& r) { return r.other == (gr == 1); };
        const auto all = sums(rows, inGroup);
        const auto main = sums(rows, [&](const Annex5Row& r) { return inGroup(r) && r.osn; });
        std::int32_t nn = 0;
        for (const Annex5Group& g : groups) {
            if (g.last.other != (gr == 1)) continue;
            lccur.rows.push_back({++nn, g.code, dotted(g.last.period), g.col1, g.col2, std::int32_t(gr),
                                  std::int32_t(g.month), whole(all.first), whole(all.second),
                                  whole(main.first), whole(main.second)});
        }
        if (nn == 0)
            lccur.rows.push_back({std::int32_t(1), std::string(), std::string(), db::Decimal(), db::Decimal(),
                                  std::int32_t(gr), std::int32_t(0), whole(all.first), whole(all.second),
                                  whole(main.first), whole(main.second)});
    }
    return {annexHeadValues(head), lccur};
}

}  // namespace pelt::reports::tax
