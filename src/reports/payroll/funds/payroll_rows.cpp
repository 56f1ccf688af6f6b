/*
 * Turns the payroll files into plain structs and holds the shared tests the imports put to them.
 * The readers follow one pattern: column positions are looked up once, then each row not marked
 * deleted becomes a struct, with its texts trimmed. The structs are filled by position, so the
 * order of values in a reader must match the order of fields in the header. Dates become whole
 * calendar days, which the quarter and opening balance rules compare directly.
 */
#include "reports/payroll/funds/payroll_rows.h"

#include <algorithm>

#include "platform/text/case_fold.h"

namespace pelt::reports::payroll::funds {
namespace {

using framework::imports::DbfColumns;
using framework::imports::trim;

// Keeps a cell without a date as nullopt, which Quarter::holds counts as outside the quarter.
std::optional<Day> dayAt(const DbfColumns& t, const dbf::Row& row, std::size_t field) {
    const auto d = t.date(row, field);
    return d ? std::optional<Day>(Day(*d)) : std::nullopt;
}

}  // namespace

std::vector<Posting> readPostings(const DbfColumns& t) {
    const std::size_t ndoc = t.at("ndoc"), data = t.at("data"), datareg = t.at("datareg"), kol = t.at("kol"),
                      cena = t.at("cena"), summe = t.at("summe"), bsdeb = t.at("bsdeb"),
                      ssdeb = t.at("ssdeb"), bskre = t.at("bskre"), sskre = t.at("sskre"),
                      kdodeb = t.at("kdodeb"), kdokre = t.at("kdokre"), grupend = t.at("grupend"),
                      grupenk = t.at("grupenk"), spz = t.at("spz"), what = t.at("what");
    std::vector<Posting> rows;
    rows.reserve(t.table().rows.size());
    for (const dbf::Row& r : t.table().rows) {
        if (r.deleted) continue;
        // Neighbouring strings or integers share a type, so two of them swapped would still
        // compile and put, say, a debit account in the credit field.
        rows.push_back({t.whole(r, ndoc), dayAt(t, r, data), dayAt(t, r, datareg), t.amount(r, kol),
                        t.amount(r, cena), t.amount(r, summe), trim(t.text(r, bsdeb)), trim(t.text(r, ssdeb)),
                        trim(t.text(r, bskre)), trim(t.text(r, sskre)), t.whole(r, kdodeb),
                        t.whole(r, kdokre), t.whole(r, grupend), t.whole(r, grupenk), t.whole(r, spz),
                        trim(t.text(r, what))});
    }
    return rows;
}

std::vector<Card> readCards(const DbfColumns& t) {
    const std::size_t kdo = t.at("kdo"), tbn = t.at("tbn"), nadosoc = t.at("nadosoc"), petna = t.at("petna"),
                      vidr = t.at("vidr"), ktsz = t.at("ktsz"), datasoce = t.at("datasoce"),
                      datap = t.at("datap");
    // This column may be missing, so it is looked for among the fields by name, in any letter
    // case, instead of through at(). Without it the cards get nullopt for datay.
    std::optional<std::size_t> datay;
    for (std::size_t i = 0; i < t.table().fields.size(); ++i)
        if (text::equalsIgnoreCase(t.table().fields[i].name, "datay")) datay = i;
    std::vector<Card> cards;
    for (const dbf::Row& r : t.table().rows)
        if (!r.deleted)
            cards.push_back({t.whole(r, kdo), t.whole(r, tbn), t.whole(r, nadosoc), t.whole(r, petna),
                             t.whole(r, vidr), trim(t.text(r, ktsz)), dayAt(t, r, datasoce),
                             dayAt(t, r, datap), datay ? dayAt(t, r, *datay) : std::nullopt});
    return cards;
}

std::vector<PayRow> readPayRows(const DbfColumns& t) {
    const std::size_t kdo = t.at("kdo"), tbn = t.at("tbn"), kdnu = t.at("kdnu"), smp = t.at("smp"),
                      datvz = t.at("datvz"), datar = t.at("datar");
    std::vector<PayRow> rows;
    rows.reserve(t.table().rows.size());
    for (const dbf::Row& r : t.table().rows)
        if (!r.deleted)
            rows.push_back({t.whole(r, kdo), t.whole(r, tbn), t.whole(r, kdnu), t.amount(r, smp),
                            dayAt(t, r, datvz), dayAt(t, r, datar)});
    return rows;
}

std::vector<PayCode> readPayCodes(const DbfColumns& t) {
    const std::size_t kdnu = t.at("kdnu"), prum = t.at("prum"), p12 = t.at("p12"), soc = t.at("soc");
    std::vector<PayCode> codes;
    // The values go in field order, soc before p12, not in the order of the lookups above.
    for (const dbf::Row& r : t.table().rows)
        if (!r.deleted)
            codes.push_back({t.whole(r, kdnu), t.whole(r, prum), t.whole(r, soc), t.amount(r, p12)});
    return codes;
}

std::vector<BalanceRow> readBalances(const DbfColumns& t) {
    const std::size_t bs = t.at("bs"), ss = t.at("ss"), kdo = t.at("kdo"), datareg = t.at("datareg"),
                      deb = t.at("summedeb"), kre = t.at("summekre");
    std::vector<BalanceRow> rows;
    for (const dbf::Row& r : t.table().rows)
        if (!r.deleted)
            rows.push_back({trim(t.text(r, bs)), trim(t.text(r, ss)), t.whole(r, kdo), dayAt(t, r, datareg),
                            t.amount(r, deb), t.amount(r, kre)});
    return rows;
}

std::vector<Operation> readOperations(const DbfColumns& t) {
    const std::size_t op = t.at("op"), bsdeb = t.at("bsdeb"), bskre = t.at("bskre"), ssdeb = t.at("ssdeb"),
                      sskre = t.at("sskre");
    // Both accounts come before both subaccounts here, unlike in Posting, where each account is
    // followed by its subaccount.
    std::vector<Operation> rows;
    for (const dbf::Row& r : t.table().rows)
        if (!r.deleted)
            rows.push_back({t.whole(r, op), trim(t.text(r, bsdeb)), trim(t.text(r, bskre)),
                            trim(t.text(r, ssdeb)), trim(t.text(r, sskre))});
    return rows;
}

std::map<std::int64_t, std::int64_t> readGroups(const DbfColumns& t) {
    const std::size_t kdo = t.at("kdo"), faki = t.at("faki");
    std::map<std::int64_t, std::int64_t> groups;
    // emplace leaves an existing key alone, which is what makes the first row of a department win;
    // assignment through the index would let the last one win.
    for (const dbf::Row& r : t.table().rows)
        if (!r.deleted) groups.emplace(t.whole(r, kdo), t.whole(r, faki));
    return groups;
}

Day dayOf(const text::Date& d) {
    return Day(std::chrono::year_month_day{std::chrono::year(d.year),
                                           std::chrono::month(static_cast<unsigned>(d.month)),
                                           std::chrono::day(static_cast<unsigned>(d.day))});
}

Quarter::Quarter(const text::Date& start) : first(dayOf(start)) {
    const std::chrono::year_month_day s(first);
    // Three months on, less one day: a start on 1 April gives 1 July and so 30 June as the last
    // day, which still belongs to the quarter.
    last = Day(s + std::chrono::months(3)) - std::chrono::days(1);
}

int monthOf(Day day) {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(day).month()));
}

// May is (5 - 1) % 3 + 1 = 2. The place is counted in calendar quarters, so it agrees with a
// Quarter's own months when that one starts in January, April, July or October.
int positionOf(Day day) { return (monthOf(day) - 1) % 3 + 1; }

bool listed(std::span<const std::int64_t> list, std::int64_t code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// One and the same operation has to satisfy both the code and the accounts; a listed code on one
// row and matching accounts on another do not count. With no codes or no operations the answer is
// false.
bool fitsOperation(const Posting& p, std::span<const Operation> operations,
                   std::span<const std::int64_t> codes, bool subaccounts) {
    return std::any_of(operations.begin(), operations.end(), [&](const Operation& o) {
        return listed(codes, o.op) && o.bsdeb == p.bsdeb && o.bskre == p.bskre &&
               (!subaccounts || (o.ssdeb == p.ssdeb && o.sskre == p.sskre));
    });
}

DepartmentRule::DepartmentRule(std::optional<std::int64_t> group, std::map<std::int64_t, std::int64_t> groups)
    : group_(group), groups_(std::move(groups)) {}

// Reads group_ unchecked, so callers first make sure a group is set. A department absent from the
// map belongs to no group.
bool DepartmentRule::ofGroup(std::int64_t department) const {
    const auto found = groups_.find(department);
    return found != groups_.end() && found->second == *group_;
}

// A posting between two different departments is left out even when both belong to the group.
bool DepartmentRule::posting(const Posting& p) const {
    return !group_ || (p.kdodeb == p.kdokre && ofGroup(p.kdodeb));
}

bool DepartmentRule::balance(const BalanceRow& b) const { return !group_ || ofGroup(b.kdo); }

// Looks the group codes up as department codes in the map, whereas sameGroup compares them with
// the group number itself.
bool DepartmentRule::groupCodes(const Posting& p) const {
    return !group_ || (p.grupend == p.grupenk && ofGroup(p.grupend));
}

bool DepartmentRule::sameGroup(const Posting& p) const {
    return !group_ || (p.grupend == *group_ && p.grupenk == *group_);
}

bool DepartmentRule::card(std::int64_t kdo) const { return !group_ || ofGroup(kdo); }

// Adds up both sides over the matching rows before comparing them: debits of 100 and credits of
// 250 give owed 150 and due 0. Equal sides give 0 in both.
OpeningBalance openingBalance(const std::vector<BalanceRow>& rows, const std::string& tBS,
                              const std::string& tSS, const DepartmentRule& department, int year) {
    // Without this exit an empty account would be compared over zero characters and match every
    // row.
    if (tBS.empty()) return {};
    db::Decimal debit, credit;
    const Day yearStart = dayOf({year, 1, 1});
    for (const BalanceRow& b : rows) {
        // A setting of 65 matches rows of 651, and a setting of 651 matches rows of 65. The
        // subaccount has to be equal in full unless the setting is 00, so an empty one takes rows
        // with a blank subaccount.
        const std::size_t n = std::min(b.bs.size(), tBS.size());
        if (b.datareg && *b.datareg == yearStart && b.bs.compare(0, n, tBS, 0, n) == 0 &&
            (tSS == "00" || b.ss == tSS) && department.balance(b)) {
            debit += b.summedeb;
            credit += b.summekre;
        }
    }
    if (credit > debit) return {credit - debit, {}};
    return {{}, debit - credit};
}

}  // namespace pelt::reports::payroll::funds
