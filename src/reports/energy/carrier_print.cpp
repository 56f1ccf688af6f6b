/*
 * Collects the subordinates' report rows by book key, then writes and prints one table for each
 * key. printCarriers does all the reading first, asks about the lines of zeros, and only then
 * orders the keys and hands the lines of each to carrierTable. That function turns them into rows
 * holding every amount twice, as printable text and as a number. The reasons go to a second table,
 * whose content also decides which template runs.
 */
#include "reports/energy/carrier_print.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "framework/consolidation/subordinate_reader.h"
#include "platform/db/table.h"
#include "platform/text/trim.h"
#include "reports/energy/energy_layout.h"
#include "reports/energy/kpk_tariff.h"
#include "reports/energy/print_texts.h"
#include "shell/core/messages.h"

namespace pelt::reports::energy {
namespace {

using dbf::FieldType;

// Rounded to scale 0, so that the mantissa is the whole number itself.
std::int64_t whole(const db::Value& v) { return v.decimal().rescaled(0).mantissa(); }
std::string trimmed(const db::Value& v) { return std::string(text::trimBlanks(v.text())); }

// n35 is left out because it holds text, the reason, and has no number to test or sum.
std::vector<std::string> amounts() {
    std::vector<std::string> out;
    for (int n = 1; n <= 39; ++n)
        if (n != 35) out.push_back(fmt::format("n{}", n));
    return out;
}

// A crossed amount is -1 and not zero, so a line with a single cross does not count as empty.
bool allZero(const db::Record& r) {
    for (const std::string& f : amounts())
        if (!r[f].decimal().isZero()) return false;
    return true;
}

}  // namespace

std::vector<Subordinate> subordinatesInOrder(const framework::consolidation::OrgTree& tree) {
    const db::Table org = db::Table::stored(tree.system, "org");
    std::vector<Subordinate> out;
    for (framework::consolidation::OrgLink& link :
         framework::consolidation::OrgDirectory(tree).addedChildrenOf(tree.currentOrg)) {
        // The link's key is read here, before the link is moved into the result. A subordinate
        // without an org row gets order number 0 and so sorts ahead of the positive ones.
        const auto rows = org.fetch({.where = "pkey = :key", .params = {{.name = "key", .value = link.key}}});
        out.push_back(
            {std::move(link), rows.empty() ? 0 : rows.front()["iord"].decimal().rescaled(0).mantissa()});
    }
    return out;
}

PrintTable carrierTable(const std::vector<CarrierLine>& lines, const db::Record* ownBookRow,
                        const ReportId& id, const PrintPlace& place) {
    // nstr holds the subordinate's order number, 999999 by default.
    PrintTable out{{{"nstr", FieldType::Numeric, 10, 0},
                    {"_nstr", FieldType::Numeric, 5, 0},
                    {"kpk1", FieldType::Numeric, 8, 0},
                    {"kpk2", FieldType::Numeric, 8, 0},
                    {"kpk3", FieldType::Numeric, 8, 0},
                    {"cname", FieldType::Character, 254}},
                   {}};
    // The fields added from here on must stay in step with the values pushed for each line below,
    // as a row is matched to its fields by position alone.
    for (int n = 1; n <= 39; ++n)
        out.fields.push_back({fmt::format("n{}", n), FieldType::Character, n == 35 ? 254 : 20});
    for (const std::string& f : amounts()) out.fields.push_back({"_" + f, FieldType::Numeric, 17, 2});
    out.fields.insert(out.fields.end(), {{"org", FieldType::Character, 254},
                                         {"myyear", FieldType::Numeric, 4, 0},
                                         {"datar", FieldType::Date},
                                         {"period", FieldType::Character, 60},
                                         {"data", FieldType::Character, 60}});
    for (const char* k : {"kol2", "kol1", "kol3", "kol0"})
        out.fields.push_back({k, FieldType::Numeric, 7, 0});

    // Without an own book row every formula reads as empty, so none of them equals "-1" and no
    // number is blanked on that ground.
    const auto formula = [&](const std::string& f) {
        return ownBookRow ? trimmed((*ownBookRow)["f_" + f]) : std::string();
    };
    const std::string& tariff = currentLayout().tariff();  // the mean over the organisations with one
    // A set of names, so an organisation with several lines counts once in the divisor.
    std::set<std::string> tariffNames;
    std::vector<const CarrierLine*> tariffed;
    for (const CarrierLine& l : lines)
        if (!l.values[tariff].decimal().isZero()) {
            tariffNames.insert(l.orgName);
            tariffed.push_back(&l);
        }
    // For a single kpk each tariff is divided by the number of organisations having one, so that
    // the column's sum is their mean: 10 and 12 from two organisations become 5 and 6, together
    // 11. For all kpk the tariffs stay whole and the kol counts are filled instead.
    const std::int64_t divisor = id.kpk == -1 ? 1 : static_cast<std::int64_t>(tariffNames.size());
    // Gives two figures for the tariffed lines that `same` accepts: how many there are, and how
    // many different values `distinct` takes among them.
    const auto count = [&](const auto& same, const auto& distinct) {
        std::set<std::int64_t> seen;
        std::int64_t rows = 0;
        for (const CarrierLine* t : tariffed)
            if (same(*t)) {
                ++rows;
                seen.insert(distinct(*t));
            }
        return std::pair{rows, static_cast<std::int64_t>(seen.size())};
    };
    const std::chrono::year_month_day january{std::chrono::year(id.date.year), std::chrono::January,
                                              std::chrono::day(1)};
    for (const CarrierLine& l : lines) {
        const std::int64_t kpk1 = zeroedDigits(l.kpk, 1), kpk3 = zeroedDigits(l.kpk, 4);
        std::vector<dbf::Value> row = {db::Decimal(l.bookRow == 9999 ? 9999 : l.iord),
                                       db::Decimal(l.bookRow),
                                       db::Decimal(kpk1),
                                       db::Decimal(l.kpk),
                                       db::Decimal(kpk3),
                                       l.orgName};
        for (int n = 1; n <= 39; ++n) {
            const std::string f = fmt::format("n{}", n);
            row.emplace_back(n == 35 ? trimmed(l.values[f])
                                     : amountText(f, l.values[f].decimal(), formula(f), true));
        }
        for (const std::string& f : amounts()) {
            const db::Decimal v = l.values[f].decimal();
            // The numeric copy has no way to show a cross, so a crossed amount or one with the
            // formula "-1" goes in as 0 and adds nothing to a sum.
            db::Decimal number = v.isCross() || formula(f) == "-1" ? db::Decimal(0) : v;
            // The divisor is 0 when no line has a tariff, and the division is skipped then.
            if (f == tariff)
                number = divisor == 0 ? db::Decimal(0) : db::Decimal::divide(number, db::Decimal(divisor), 2);
            row.emplace_back(number.rescaled(2));
        }
        row.insert(row.end(), {place.ustanova, db::Decimal(id.date.year), january, periodHeading(id.date),
                               dateHeading(id.date)});
        // These stay 0 in a print for one kpk. Otherwise each level counts the members of the
        // level below it: two tariffed lines of one code and one of another code in the same kpk1
        // group give kol2 2 or 1, and kol1 2 for all three.
        std::int64_t kol2 = 0, kol1 = 0, kol3 = 0, kol0 = 0;
        if (id.kpk == -1) {
            kol2 = count([&](const CarrierLine& t) { return t.kpk == l.kpk; },
                         [](const CarrierLine& t) { return t.kpk; })
                       .first;
            kol1 = count([&](const CarrierLine& t) { return zeroedDigits(t.kpk, 1) == kpk1; },
                         [](const CarrierLine& t) { return t.kpk; })
                       .second;
            kol3 = count([&](const CarrierLine& t) { return zeroedDigits(t.kpk, 4) == kpk3; },
                         [](const CarrierLine& t) { return zeroedDigits(t.kpk, 1); })
                       .second;
            kol0 = count([](const CarrierLine&) { return true; },
                         [](const CarrierLine& t) { return zeroedDigits(t.kpk, 4); })
                       .second;
        }
        // The same order as the kol fields were declared in, which is not the order of their
        // digits.
        for (std::int64_t k : {kol2, kol1, kol3, kol0}) row.emplace_back(db::Decimal(k));
        out.rows.push_back(std::move(row));
    }
    return out;
}

void printCarriers(const ReportTables& own, const ReportId& id, const std::string& picked,
                   std::vector<Subordinate> subordinates, const std::function<bool()>& keepEmpty,
                   const PrintPlace& place) {
    if (picked.empty()) return;
    if (subordinates.empty()) {
        shell::messages().show(shell::MessageIcon::None, "", "Нет данных");
        return;
    }
    // Stable, so subordinates with equal order numbers keep the order they were passed in.
    std::stable_sort(subordinates.begin(), subordinates.end(),
                     [](const Subordinate& a, const Subordinate& b) { return a.iord < b.iord; });
    struct Key {
        std::string key;
        std::int64_t kod;
    };
    // Holds the keys as they are first met, each with the kod it is sorted by later; the lines
    // themselves wait in byKey.
    std::vector<Key> keys;
    std::map<std::string, std::vector<CarrierLine>> byKey;
    for (const Subordinate& s : subordinates)
        framework::consolidation::readOrgReports(s.link, [&](db::Container& reports) {
            framework::consolidation::requireOrgTable(s.link, reports, own.layout.table);
            framework::consolidation::requireOrgTable(s.link, reports, "energo_spr");
            // Built anew for each subordinate, because its report rows refer to the keys of its
            // own book.
            std::map<std::string, db::Record> book;
            for (db::Record& b : db::Table::stored(reports, "energo_spr").fetch())
                book.emplace(trimmed(b["pkey"]), std::move(b));
            const db::Table report = db::Table::stored(reports, own.layout.table);
            for (db::Record& r : report.fetch({.where = "datvz = :datvz",
                                 .params = {{.name = "datvz", .value = dateValue(id.date)}}})) {
                const std::int64_t kpk = whole(r["kpk_kod"]);
                // -1 takes every positive kpk; any other number, 0 included, takes only the rows
                // with exactly that kpk.
                if (id.kpk == -1 ? kpk <= 0 : kpk != id.kpk) continue;
                const auto b = book.find(trimmed(r["energo_spr"]));
                // A row is passed over when its book entry is absent or has row number 0.
                if (b == book.end() || whole(b->second["nstr"]) == 0) continue;
                // The key is looked for as stored and then trimmed, so blanks around it do not
                // prevent a match.
                if (picked.find(std::string(b->second["pkey"].text()) + ",") == std::string::npos &&
                    picked.find(b->first + ",") == std::string::npos)
                    continue;
                if (!byKey.contains(b->first)) keys.push_back({b->first, whole(b->second["kod"])});
                // The record is moved last, after everything needed from it has been read.
                byKey[b->first].push_back({s.link.name, s.iord, whole(b->second["nstr"]), kpk, std::move(r)});
            }
        });
    const bool keep = keepEmpty();
    // Has to come before the codes are listed: suffixes[i] is used for keys[i] below, so both must
    // follow the sorted order.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.kod < b.kod; });
    std::vector<std::int64_t> codes;
    for (const Key& k : keys) codes.push_back(k.kod);
    const std::vector<std::string> suffixes = carrierSuffixes(codes);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A copy, as lines may be erased from it while the first line in byKey is still needed for
        // the book row number.
        std::vector<CarrierLine> lines = byKey[keys[i].key];
        std::stable_sort(lines.begin(), lines.end(), [](const CarrierLine& a, const CarrierLine& b) {
            return a.kpk != b.kpk ? a.kpk < b.kpk : a.iord < b.iord;
        });
        // Lines with kpk 0 are exempt, so a print for kpk 0 shows its zero lines whatever the
        // answer was.
        if (!keep) std::erase_if(lines, [](const CarrierLine& l) { return l.kpk != 0 && allZero(l.values); });
        const std::int64_t bookRow = byKey[keys[i].key].front().bookRow;
        // The formulas come from the own book, found by the row number that the first line read
        // for this key had in its subordinate's book.
        const std::vector<db::Record> ownBook = own.book.fetch(
            {.where = "nstr = :nstr", .params = {{.name = "nstr", .value = db::Decimal(bookRow)}}});
        const PrintTable table = carrierTable(lines, ownBook.empty() ? nullptr : &ownBook.front(), id, place);
        PrintTable reasons{{{"n35", FieldType::Character, 254}}, {}};
        for (const CarrierLine& l : lines)
            if (!trimmed(l.values["n35"]).empty()) reasons.rows.push_back({trimmed(l.values["n35"])});
        std::stable_sort(reasons.rows.begin(), reasons.rows.end(), [](const auto& a, const auto& b) {
            return std::get<std::string>(a[0]) < std::get<std::string>(b[0]);
        });
        writePrintTable(place.sab / ("energo" + suffixes[i] + ".dbf"), table);
        // The name is the same for every key, so each pass replaces the reasons of the one before;
        // the template is started in the same pass, after both tables are written.
        writePrintTable(place.sab / "energo37.dbf", reasons);
        const std::string base = id.kpk == -1 && place.kpkSum ? "energo_new" : "energo_new1";
        // With reasons the name takes "_svod", without them "_sv": a print of all kpk with sums
        // and no reasons runs energo_new_sv plus the suffix.
        place.runRep(place.sab / (base + (reasons.rows.empty() ? "_sv" : "_svod") + suffixes[i] + ".sbx"));
    }
}

}  // namespace pelt::reports::energy
