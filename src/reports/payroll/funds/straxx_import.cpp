/*
 * Computes the straxx cells of one quarter from the accounting tables and runs that computation as
 * a fund import. importStraxx turns the window's values into settings, then passes runFundImport a
 * list of tables and a callback to straxxCells. straxxCells takes quarter and year from the
 * record's date, sorts the ledger postings into sums, and lets groupPayroll, transfers and counts
 * add the parts that need pay rows, operations or staff cards. The results gather as field and
 * value pairs in one list, and the code here does not write to the record itself.
 */
#include "reports/payroll/funds/straxx_import.h"

#include <array>
#include <map>
#include <set>

#include "framework/imports/code_list.h"
#include "framework/record_set/quarter.h"
#include "framework/record_set/record_set.h"
#include "reports/payroll/funds/payroll_rows.h"

namespace pelt::reports::payroll::funds {
namespace {

using framework::imports::readCodeList;
using framework::imports::readCodeNumber;
using framework::params::IniBox;

std::string cell(const char* stem, int i) { return stem + std::to_string(i); }
void put(db::FieldValues& cells, const std::string& field, const db::Value& value) {
    cells.emplace_back(field, value);
}

// Row 14: the transfers of the quarter by the position of their month.
std::array<std::optional<db::Decimal>, 3> transfers(const std::vector<Posting>& postings,
                                                    const std::vector<Operation>& operations,
                                                    const std::vector<std::int64_t>& codes,
                                                    const std::optional<std::int64_t>& kekv,
                                                    const char* purpose, const Quarter& quarter,
                                                    const DepartmentRule& department) {
    // An empty entry means that no transfer matched in that month, which is not the same as a sum
    // of zero: straxxCells names the month only for a filled entry.
    std::array<std::optional<db::Decimal>, 3> sums{};
    for (const Posting& p : postings) {
        // Transfers are dated by data, whereas the accruals in straxxCells go by datareg. This
        // test has to stay ahead of the dereference of the date below.
        if (!quarter.holds(p.data) || !department.sameGroup(p)) continue;
        // A given code is compared with spz and the purpose text is ignored; the text is searched
        // for only when there is no code.
        if (kekv ? p.spz != *kekv : p.what.find(purpose) == std::string::npos) continue;
        if (!fitsOperation(p, operations, codes, false)) continue;
        auto& sum = sums[positionOf(*p.data) - 1];
        sum = sum.value_or(db::Decimal()) + p.summe;
    }
    return sums;
}

// Decimals compare exactly, which the == against cena in straxxCells relies on. The two rates are
// the 1,6% and 2,2% columns of the report. The literals must parse, as the result is dereferenced
// during start-up.
const db::Decimal kLowRate = *db::Decimal::parse("0.016");
const db::Decimal kHighRate = *db::Decimal::parse("0.022");

// A missing date passes here, and a date equal to before does not. The headcount in counts uses
// another condition: there the date is required and must be 2007 or later.
bool pensioner(const Card& c, Day before) { return c.nadosoc == 1 && (!c.datasoce || *c.datasoce < before); }
// Excluding nadosoc 1 keeps this group apart from the pensioners, so one row's pay enters at most
// one of the two. serviceman is tested independently and can overlap with either.
bool disabled(const Card& c) { return c.nadosoc != 1 && c.ktsz == "2"; }
bool serviceman(const Card& c) { return c.petna == 2; }

// The payroll of pensioners, disabled persons and servicemen over the months taken.
void groupPayroll(db::FieldValues& cells, const framework::imports::PayrollTables& tables,
                  const std::vector<Posting>& postings, const std::vector<Card>& current,
                  const std::vector<Card>& former, const Quarter& quarter, const DepartmentRule& department,
                  int q) {
    std::set<std::int64_t> accruals;
    for (const PayCode& code : readPayCodes(tables["snu"]))
        if (code.kdnu > 6000 && code.prum == 1) accruals.insert(code.kdnu);
    // A month takes part only if the ledger holds an accrual posting for it that passes the
    // department rule. Pay rows of a month without one are skipped further down, even if they fit
    // otherwise.
    std::set<int> months;
    for (const Posting& p : postings)
        if (quarter.holds(p.datareg) && department.posting(p) && accruals.contains(p.ndoc))
            months.insert(monthOf(*p.datareg));
    const Day before2009 = dayOf({2009, 1, 1});
    std::array<db::Decimal, 3> sums{};
    const auto add = [&](const std::vector<Card>& cards, const std::vector<PayRow>& rows) {
        // Cards are looked up by department and number together. emplace keeps the first card when
        // a key repeats, and the pointers stay valid because cards outlives the map.
        std::map<std::pair<std::int64_t, std::int64_t>, const Card*> byPerson;
        for (const Card& c : cards) byPerson.emplace(std::pair{c.kdo, c.tbn}, &c);
        for (const PayRow& r : rows) {
            if (!r.datvz || !quarter.holds(r.datvz) || !months.contains(monthOf(*r.datvz)) ||
                !accruals.contains(r.kdnu))
                continue;
            const auto found = byPerson.find({r.kdo, r.tbn});
            if (found == byPerson.end() || !department.card(found->second->kdo)) continue;
            const Card& c = *found->second;
            if (pensioner(c, before2009)) sums[0] += r.smp;
            if (disabled(c)) sums[1] += r.smp;
            if (serviceman(c)) sums[2] += r.smp;
        }
    };
    // Rows of promzar and nak are matched with current cards, rows of bacnak with former ones. The
    // sums run on over the three calls.
    add(current, readPayRows(tables["promzar"]));
    add(current, readPayRows(tables["nak"]));
    add(former, readPayRows(tables["bacnak"]));
    // For q = 2 the cells are rtd4, rtd5 and srtd2. They are put even when the sum is zero.
    put(cells, cell("rtd", 3 * q - 2), sums[0]);
    put(cells, cell("rtd", 3 * q - 1), sums[1]);
    put(cells, cell("srtd", q), sums[2]);
}

// The people of the quarter: current cards hired by its end, and those who left during it.
void counts(db::FieldValues& cells, const std::vector<Card>& current, const std::vector<Card>& former,
            const Quarter& quarter, const DepartmentRule& department, int q) {
    const Day from2007 = dayOf({2007, 1, 1});
    std::array<std::int64_t, 4> n{};  // pensioners, disabled, contract workers, servicemen
    // The four tests are independent, so one person can be counted in several groups.
    const auto count = [&](const Card& c) {
        if (!department.card(c.kdo)) return;
        if (c.nadosoc == 1 && c.datasoce && *c.datasoce >= from2007) ++n[0];
        if (c.ktsz == "2" && c.nadosoc == 0) ++n[1];
        if (c.vidr == 9) ++n[2];
        if (c.petna == 2) ++n[3];
    };
    // A current card without a hiring date is counted too; a former one is taken by its datay,
    // which has to fall in the quarter.
    for (const Card& c : current)
        if (!c.datap || *c.datap <= quarter.last) count(c);
    for (const Card& c : former)
        if (quarter.holds(c.datay)) count(c);
    const std::array<std::array<const char*, 4>, 4> fields = {{{"f11", "f22", "f33", "f44"},
                                                               {"f111", "f222", "f333", "f444"},
                                                               {"s1", "s2", "s3", "s4"},
                                                               {"d1", "d2", "d3", "d4"}}};
    // All sixteen cells are put: the quarter's own gets the count, the others 0. With q = 2 the
    // pensioners go to f22, while f11, f33 and f44 become 0.
    for (std::size_t group = 0; group < fields.size(); ++group)
        for (int k = 1; k <= 4; ++k) put(cells, fields[group][k - 1], db::Decimal(k == q ? n[group] : 0));
}

}  // namespace

// Month 1 is index 0. A number outside 1 to 12 gives empty text instead of reading past the table.
const char* monthName(int month) {
    static const char* const kNames[] = {"Січень", "Лютий",   "Березень", "Квітень", "Травень",  "Червень",
                                         "Липень", "Серпень", "Вересень", "Жовтень", "Листопад", "Грудень"};
    return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

// The order of the boxes is fixed by readStraxxSettings, which picks values and captions by index
// 0 to 6. A box inserted in the middle shifts the ones after it.
const framework::params::IniSectionDecl& straxxSettings() {
    static const framework::params::IniSectionDecl decl{
        .section = "straxx",
        .boxes = {{"tBs", "Бал.счет"},
                  {"tSs", "Субсчет"},
                  {"ndoc2", "Перераховано: з работодавця"},
                  {"ndoc3", "з особи"},
                  {"nFaki", "Группа отделов"},
                  IniBox{.key = "kekv2", .caption = "КЕКВ з работодавця", .stored = false},
                  IniBox{.key = "kekv3", .caption = "КЕКВ з особи", .stored = false}}};
    return decl;
}

// Values missing at the end are read as empty text, so a shorter list does not run out of range.
StraxxSettings readStraxxSettings(const std::vector<std::string>& values) {
    const auto& boxes = straxxSettings().boxes;
    auto value = [&](std::size_t i) { return i < values.size() ? values[i] : std::string(); };
    return {.tBS = framework::imports::trim(value(0)),
            .tSS = framework::imports::trim(value(1)),
            .ndoc2 = readCodeList(value(2), boxName(boxes[2])),
            .ndoc3 = readCodeList(value(3), boxName(boxes[3])),
            .nFaki = readCodeNumber(value(4), boxName(boxes[4])),
            .kekv2 = readCodeNumber(value(5), boxName(boxes[5])),
            .kekv3 = readCodeNumber(value(6), boxName(boxes[6]))};
}

db::FieldValues straxxCells(const StraxxSettings& s, const framework::imports::PayrollTables& tables,
                            const db::Record& record) {
    const std::vector<Posting> postings = readPostings(tables["balans"]);
    const std::vector<Operation> operations = readOperations(tables["oper"]);
    const DepartmentRule department(s.nFaki, readGroups(tables["sotd"]));
    const text::Date start = framework::record_set::recordDate(record);
    const int q = framework::record_set::quarterOf(start);
    const Quarter quarter(start);
    const Day yearStart = dayOf({start.year, 1, 1});
    db::FieldValues cells;

    // The first two maps are keyed by calendar month, because rsum and ssum number the months
    // through the year. The other two are keyed by position 1 to 3, as rn and sn exist once per
    // month of the quarter.
    std::map<int, db::Decimal> low, high, employers, insured;
    db::Decimal srn, ssn;
    for (const Posting& p : postings) {
        if (!p.datareg || !department.posting(p)) continue;
        const bool employer = p.ndoc == 99994 || p.ndoc == 699994;
        const bool person = p.ndoc == 333 || p.ndoc == 334;
        // Sums from the start of the year up to the quarter. In the first quarter both bounds are
        // the same day, so srn and ssn stay zero.
        if (*p.datareg >= yearStart && *p.datareg < quarter.first) {
            if (employer) srn += p.summe;
            if (person) ssn += p.summe;
        }
        if (!quarter.holds(p.datareg)) continue;
        const int month = monthOf(*p.datareg);
        // A May posting of an employer code at 0.016 adds kol to low[5], which becomes rsum5 and
        // ssum5; at 0.022 it becomes rsum17. In both cases its summe goes to position 2, rn2.
        if (employer && p.cena == kLowRate) low[month] += p.kol;
        if (employer && p.cena == kHighRate) high[month] += p.kol;
        if (employer) employers[positionOf(*p.datareg)] += p.summe;
        if (person) insured[positionOf(*p.datareg)] += p.summe;
    }
    // Months without a matching posting have no key, so no cell is put for them.
    for (const auto& [month, kol] : low) {
        put(cells, cell("rsum", month), kol);
        put(cells, cell("ssum", month), kol);
    }
    for (const auto& [month, kol] : high) put(cells, cell("rsum", month + 12), kol);
    const std::vector<Card> current = readCards(tables["stabn"]);
    const std::vector<Card> former = readCards(tables["backup"]);
    groupPayroll(cells, tables, postings, current, former, quarter, department, q);
    const OpeningBalance opening =
        openingBalance(readBalances(tables["ostatok"]), s.tBS, s.tSS, department, start.year);
    put(cells, "rad1", opening.owed);
    put(cells, "rad9", opening.due);
    put(cells, "srn", srn);
    put(cells, "ssn", ssn);
    const int firstMonth = 3 * q - 2;
    for (const auto& [position, sum] : employers) {
        put(cells, cell("rn", position), sum);
        put(cells, cell("mon", position), monthName(firstMonth + position - 1));
        put(cells, cell("mon_", position), monthName(firstMonth + position - 1));
    }
    for (const auto& [position, sum] : insured) put(cells, cell("sn", position), sum);
    const auto rp = transfers(postings, operations, s.ndoc2, s.kekv2, "50040100", quarter, department);
    const auto sp = transfers(postings, operations, s.ndoc3, s.kekv3, "50040200", quarter, department);
    // Unlike rn and sn, rp and sp are put for all three months, with zero where nothing was
    // transferred. mon_ may already have been put by the loop over employers; the name is the
    // same, so the repeat changes nothing.
    for (int position = 1; position <= 3; ++position) {
        put(cells, cell("rp", position), rp[position - 1].value_or(db::Decimal()));
        if (rp[position - 1]) put(cells, cell("mon_", position), monthName(firstMonth + position - 1));
        put(cells, cell("sp", position), sp[position - 1].value_or(db::Decimal()));
    }
    counts(cells, current, former, quarter, department, q);
    return cells;
}

FundImportResult importStraxx(db::Table& straxx, std::int64_t recno, const std::vector<std::string>& values,
                              const std::filesystem::path& vuzIni) {
    // The settings are read first, so a bad item ends the import before runFundImport is called.
    StraxxSettings settings;
    try {
        settings = readStraxxSettings(values);
    } catch (const framework::imports::CodeListError& e) {
        return {listStop(e)};
    }
    // The list has to match the tables that straxxCells and groupPayroll index. The callback holds
    // settings by reference, so it must not be kept after this function returns.
    const FundImport import{.aliases = {"snu", "nak", "ostatok", "balans", "oper", "backup", "bacnak",
                                        "stabn", "promzar", "sotd"},
                            .compute = [&settings](const auto& tables, const db::Record& r) {
                                return straxxCells(settings, tables, r);
                            }};
    return runFundImport(straxx, recno, import, straxxSettings(), values, vuzIni);
}

}  // namespace pelt::reports::payroll::funds
