/*
 * Fills a benefit application from payroll tables: importBenefit() checks the application, turns
 * the window's boxes into code lists, loads the tables, stores the settings and then rewrites the
 * application's rows in a transaction. selectAccruals() joins payroll rows with staff, department
 * and kind tables in memory. Its result feeds two separate outputs: the part-1 totals are summed
 * straight from the accruals by list1 to list4, while part 2 goes through benefitLines(), which
 * groups them. The checks that can refuse the import stand before storeIniSection() and the
 * transaction, so that order has to be kept.
 */
#include "reports/tax/bol_import.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "framework/imports/code_list.h"
#include "framework/imports/payroll_tables.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"

namespace pelt::reports::tax {
namespace {

using framework::imports::DbfColumns;
using framework::imports::ImportStop;
using framework::imports::PayrollTables;
using framework::imports::trim;

constexpr std::string_view kTitle = "Импорт";

bool in(const std::vector<std::int64_t>& list, std::int64_t code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// A missing date becomes an empty Date. selectAccruals() drops the row when datvz is the missing
// one, but keeps it with an empty bound when it is datnu or datku.
text::Date dateOf(const std::optional<std::chrono::year_month_day>& d) {
    if (!d) return {};
    return {static_cast<int>(d->year()), static_cast<int>(static_cast<unsigned>(d->month())),
            static_cast<int>(static_cast<unsigned>(d->day()))};
}

// A value that does not parse gives an empty Date, which importBenefit() treats as no end date.
text::Date storedDate(const db::Value& v) { return text::parseStorageDate(v.date()).value_or(text::Date{}); }

// The class of an accrual: 2 care, 3 pregnancy, 4 first five days, 1 incapacity, 0 none.
int classOf(std::int64_t code, const BenefitLists& l) {
    // The order of the tests decides for a code found in several lists: one in both list2 and fund
    // is class 2, one in both firstDays and fund is class 4.
    if (in(l.list2, code)) return 2;
    if (in(l.list3, code)) return 3;
    if (in(l.firstDays, code)) return 4;
    if (in(l.fund, code)) return 1;
    return 0;
}

// Takes a class from classOf(). Class 4 has no cause of its own and would give 0, so
// benefitLines() turns it into 1 before calling.
int causeOf(int kind) { return kind == 2 ? 10 : kind == 3 ? 8 : kind == 1 ? 1 : 0; }

// Built once, on the first call. Each name in kBenefitFiles needs an entry in `fields`, since at()
// throws for a name without one.
const std::vector<framework::imports::PayrollRead>& benefitReads() {
    static const std::vector<framework::imports::PayrollRead> reads = [] {
        const std::vector<std::string> staff = {"kdo", "tbn", "fioukr", "identif", "vidr"};
        const std::vector<std::string> pay = {"kdo",   "tbn",   "kdnu", "smp",   "datvz",
                                              "datnu", "datku", "t",    "bowhat"};
        const std::map<std::string_view, std::vector<std::string>> fields = {
            {"sotd", {"kdo"}},   {"stabn", staff},  {"nak", pay},
            {"promzar", pay},    {"backup", staff}, {"bacnak", pay},
            {"graf", {"ngraf"}}, {"snu", {"kdnu"}}, {"holiday", {"yeary"}}};
        std::vector<framework::imports::PayrollRead> out;
        for (std::string_view alias : kBenefitFiles) out.push_back({alias, fields.at(alias)});
        return out;
    }();
    return reads;
}

struct Person {
    std::string name, identif;
    std::int64_t vidr;
};
using People = std::map<std::pair<std::int64_t, std::int64_t>, std::vector<Person>>;

// Staff records by department and personnel number (kdo, tbn). Records that share the pair are all
// kept, and each of them later yields its own accrual.
People peopleOf(const DbfColumns& staff) {
    People out;
    const std::size_t kdo = staff.at("kdo"), tbn = staff.at("tbn"), name = staff.at("fioukr"),
                      identif = staff.at("identif"), vidr = staff.at("vidr");
    for (const dbf::Row& r : staff.table().rows)
        if (!r.deleted)
            out[{staff.whole(r, kdo), staff.whole(r, tbn)}].push_back(
                {trim(staff.text(r, name)), trim(staff.text(r, identif)), staff.whole(r, vidr)});
    return out;
}

// How many undeleted rows hold each value of the field. selectAccruals() uses the counts as the
// multiplicity of a join, so a value absent here means no match.
std::map<std::int64_t, int> countsOf(const DbfColumns& table, const char* field) {
    std::map<std::int64_t, int> out;
    const std::size_t f = table.at(field);
    for (const dbf::Row& r : table.table().rows)
        if (!r.deleted) ++out[table.whole(r, f)];
    return out;
}

std::vector<BenefitAccrual> selectAccruals(const PayrollTables& tables, const BenefitLists& lists,
                                           const text::Date& from, const text::Date& to) {
    const auto departments = countsOf(tables["sotd"], "kdo");
    const auto kinds = countsOf(tables["snu"], "kdnu");
    const People current = peopleOf(tables["stabn"]), archived = peopleOf(tables["backup"]);
    std::vector<BenefitAccrual> out;
    // Rows of nak and promzar look their person up in stabn, rows of bacnak in backup.
    for (const auto& [alias, people] :
         {std::pair{"nak", &current}, {"promzar", &current}, {"bacnak", &archived}}) {
        const DbfColumns& pay = tables[alias];
        const std::size_t kdo = pay.at("kdo"), tbn = pay.at("tbn"), kdnu = pay.at("kdnu"),
                          smp = pay.at("smp"), datvz = pay.at("datvz"), datnu = pay.at("datnu"),
                          datku = pay.at("datku"), t = pay.at("t"), bowhat = pay.at("bowhat");
        for (const dbf::Row& r : pay.table().rows) {
            if (r.deleted) continue;
            const text::Date when = dateOf(pay.date(r, datvz));
            const std::int64_t code = pay.whole(r, kdnu);
            // Both ends of the period are included. The empty date is tested apart from the range,
            // so an undated row is never taken.
            if (when.isEmpty() || when < from || when > to || !in(lists.selected, code)) continue;
            const auto staff = people->find({pay.whole(r, kdo), pay.whole(r, tbn)});
            const auto kind = kinds.find(code);
            // As in an inner join, a row without a staff record or without its kind in snu is left
            // out.
            if (staff == people->end() || kind == kinds.end()) continue;
            for (const Person& p : staff->second) {
                if (lists.workerKind != 10 && p.vidr != lists.workerKind) continue;
                // The staff record's department, as the join takes it.
                const auto department = departments.find(pay.whole(r, kdo));
                if (department == departments.end()) continue;
                const BenefitAccrual a{p.name,
                                       p.identif,
                                       code,
                                       pay.amount(r, smp),
                                       pay.amount(r, t),
                                       dateOf(pay.date(r, datnu)),
                                       dateOf(pay.date(r, datku)),
                                       trim(pay.text(r, bowhat))};
                // Repeated rows in sotd and snu multiply the accrual as a join would: a department
                // listed twice and a kind listed once give 2 * 1 = 2 copies, and both count in the
                // later sums.
                for (int copies = department->second * kind->second; copies > 0; --copies) out.push_back(a);
            }
        }
    }
    return out;
}

}  // namespace

// The order of the boxes is a contract: importBenefit() takes `values` by position, box 0 as the
// worker kind and boxes 1 to 7 as the code lists in the order of the BenefitLists members. Moving
// a box means changing both places.
const framework::params::IniSectionDecl& benefitImportDecl() {
    static const framework::params::IniSectionDecl decl{
        .section = "other",
        .boxes = {
            {.key = "vidr", .caption = "Вид працівника", .fallback = "0"},
            {.key = "kod_boln", .caption = "Вкажіть коди Н/У для больничних та поховання"},
            {.key = "kod_boln1", .caption = "Вкажіть код больничн. на перші 5 днів"},
            {.key = "kod_boln2", .caption = "Вкажіть код больн. по соцстраху"},
            {.key = "kod_boln11",
             .caption = "по тимчас. непрацездатності за винятком догляду за хвор. дитиною або  членом сім'ї"},
            {.key = "kod_boln12", .caption = "по тимчас. непрац.  за хвор. дит або хвор. член сім."},
            {.key = "kod_boln13", .caption = "по вагітності та пологах"},
            {.key = "kod_boln14", .caption = "на поховання"},
        }};
    return decl;
}

// Works in two passes: the first groups by the class from classOf(), the second folds class 4 into
// class 1 and groups again. The maps also sort, so the lines come out by name, identif, covered
// days, burial and class, which is the order importBenefit() numbers them in.
std::vector<BenefitLine> benefitLines(const std::vector<BenefitAccrual>& accruals,
                                      const BenefitLists& lists) {
    using Key = std::tuple<std::string, std::string, text::Date, text::Date, bool, int>;
    // The first line under a key is stored whole; later ones add only days and sums, so the
    // document number of the first one stays.
    const auto group = [](std::map<Key, BenefitLine>& groups, const Key& key, const BenefitLine& add) {
        auto [at, fresh] = groups.try_emplace(key, add);
        if (fresh) return;
        at->second.days += add.days;
        at->second.fundDays += add.fundDays;
        at->second.sum += add.sum;
        at->second.fundSum += add.fundSum;
    };
    std::map<Key, BenefitLine> first;
    for (const BenefitAccrual& a : accruals) {
        const bool burial = in(lists.list4, a.code);
        const int kind = classOf(a.code, lists);
        // Only a code in fund and not in firstDays counts towards fundDays and fundSum; the others
        // add zero there and still add to days and sum.
        const bool fund = in(lists.fund, a.code) && !in(lists.firstDays, a.code);
        // In this pass the line's `cause` holds the class; the second pass replaces it with the
        // real cause.
        group(first, {a.name, a.identif, a.from, a.to, burial, kind},
              {a.name, a.identif, a.document, a.from, a.to, burial, kind, a.days,
               fund ? a.days : db::Decimal(), a.sum, fund ? a.sum : db::Decimal()});
    }
    // The first five days join the days at the fund's expense.
    std::map<Key, BenefitLine> merged;
    for (const auto& [firstKey, found] : first) {
        Key key = firstKey;
        BenefitLine line = found;
        // Example for one person and the same covered days: 9 days of class 1 (fundDays 9) and 5
        // days of class 4 (fundDays 0) become one line with 14 days, 9 of them the fund's. Class 1
        // sorts first, so its document number is the one kept. Lines with different dates stay
        // apart.
        if (std::get<5>(key) == 4) std::get<5>(key) = 1;
        line.cause = causeOf(std::get<5>(key));
        group(merged, key, line);
    }
    std::vector<BenefitLine> out;
    for (const auto& [key, line] : merged) out.push_back(line);
    return out;
}

BenefitImportOutcome importBenefit(const BenefitTables& t, std::int64_t recno,
                                   const std::vector<std::string>& values, const BenefitImportRun& run) {
    const auto head = t.heads.get(recno);
    if (!head || head->deleted()) return {std::string(kTitle), "Заяву не знайдено."};
    const std::string key(head->operator[]("pkey").text());
    const text::Date start = storedDate((*head)["dates"]), end = storedDate((*head)["datepo"]);
    if (end.isEmpty()) return {std::string(kTitle), std::string(kNoEndDate)};
    // The question is put only when part 2 already has rows and a callback is set; without a
    // callback the import goes on. A refusal returns an outcome with empty texts and `changed`
    // false.
    if (!benefitRows(t.part2, key).empty() && run.ask && !run.ask(kReplacePart2)) return {};

    BenefitLists lists;
    try {
        const auto& boxes = benefitImportDecl().boxes;
        // A box missing from `values` is read as an empty string, so a short vector does not run
        // out of range.
        const auto list = [&](std::size_t i) {
            return framework::imports::readSlotList(i < values.size() ? values[i] : std::string(),
                                                    boxes[i].caption);
        };
        const auto kind =
            framework::imports::readCodeNumber(values.empty() ? std::string() : values[0], boxes[0].caption);
        // Positional: the boxes fill workerKind, selected, firstDays, fund and list1 to list4 in
        // turn. Without a number the worker kind is 0, which takes only staff whose vidr is 0.
        lists = {kind.value_or(0), list(1), list(2), list(3), list(4), list(5), list(6), list(7)};
    } catch (const framework::imports::CodeListError& e) {
        return {std::string(kTitle), e.what()};
    }
    auto read = framework::imports::readPayrollTables(benefitReads(), run.vuzIni);
    if (const auto* stop = std::get_if<ImportStop>(&read)) return {stop->title, stop->text};
    // Stored before the transaction, so the settings stay stored even if the database write fails;
    // both outcomes below therefore report `stored`.
    const bool stored = framework::params::storeIniSection(benefitImportDecl(), values, run.vuzIni);

    // The period is widened to whole months: 15 March to 10 April selects accruals dated 1 March
    // to 30 April.
    const text::Date from{start.year, start.month, 1};
    const std::vector<BenefitAccrual> accruals =
        selectAccruals(std::get<PayrollTables>(read), lists, from, text::lastDayOfMonth(end));
    const std::vector<BenefitLine> lines = benefitLines(accruals, lists);
    const std::vector<db::Record> part1 = benefitRows(t.part1, key);
    try {
        db::Transaction transaction(t.heads.container());
        for (const db::Record& r : benefitRows(t.part2, key)) t.part2.markDeleted(r.recno());
        const std::vector<std::int64_t>* kinds[] = {&lists.list1, &lists.list2, &lists.list3, &lists.list4};
        // Row i of part 1 gets the total of list i, matched by the number nstr begins with. An
        // accrual whose code stands in two lists counts in both rows, and a list without accruals
        // overwrites its row with zeros.
        for (int i = 1; i <= 4; ++i) {
            db::Decimal days, sum;
            for (const BenefitAccrual& a : accruals)
                if (in(*kinds[i - 1], a.code)) days += a.days, sum += a.sum;
            for (const db::Record& r : part1)
                if (!trim(r["nstr"].text()).empty() &&
                    framework::imports::leadingNumber(r["nstr"].text()) == i)
                    t.part1.update(r.recno(), {{"n1", days}, {"n2", sum.rounded(2)}});
        }
        int number = 0;
        for (const BenefitLine& l : lines) {
            db::FieldValues row = {{"bol_main_id", key},     {"nstr", std::to_string(++number)},
                                   {"cname", l.name},        {"n1", l.identif},
                                   {"n2", l.document},       {"n3", db::Decimal(l.cause)},
                                   {"n7", l.sum.rounded(2)}, {"n8", l.fundSum.rounded(2)}};
            // Burial lines get no period and no days. The period is joined with " - ", and
            // splitPeriod() in the print code cuts it at the first dash, so the dates themselves
            // must stay free of dashes.
            if (!l.burial) {
                row.emplace_back("n4",
                                 text::toDayMonthYear(l.from, '.') + " - " + text::toDayMonthYear(l.to, '.'));
                row.emplace_back("n5", l.days.rounded(2));
                row.emplace_back("n6", l.fundDays.rounded(2));
            }
            t.part2.insert(row);
        }
        transaction.commit();
    } catch (const db::DbError& e) {
        return {std::string(kTitle), std::string("Заяву не записано: ") + e.what(), false, stored};
    }
    return {{}, {}, true, stored};
}

}  // namespace pelt::reports::tax
