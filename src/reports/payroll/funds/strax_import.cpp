/*
 * Fills the accident-insurance report from the accounting tables. The window's texts are parsed
 * into settings first, then the shared import runner calls the cell computation with the loaded
 * tables. One pass over the postings feeds several totals, each with its own test of date,
 * department or accounts, and the cells are put together afterwards. Totals kept in maps or
 * optionals yield a cell only when a posting reached them, while plain totals are written even at
 * 0.
 */
#include "reports/payroll/funds/strax_import.h"

#include <map>

#include "framework/imports/code_list.h"
#include "framework/record_set/record_set.h"
#include "reports/payroll/funds/payroll_rows.h"

namespace pelt::reports::payroll::funds {
namespace {

using framework::imports::readCodeList;
using framework::imports::readCodeNumber;
using framework::params::IniBox;

// The index ties this list to the keys below, to the parsed expenses and to the boxes from
// position 6 on, so the four must change together.
constexpr const char* kExpenseCells[] = {"sum32", "sum33", "sum36", "sum37", "sum38",
                                         "sum39", "sum40", "sum41", "sum42", "sum43"};
constexpr const char* kExpenseKeys[] = {"n32", "n33", "n36", "n37", "n38", "n39", "n40", "n41", "n42", "n43"};

bool isAccident(const Posting& p) { return p.ndoc == 99993 || p.ndoc == 699993; }

void put(db::FieldValues& cells, const std::string& field, const db::Decimal& value) {
    cells.emplace_back(field, value);
}

std::string cell(const char* stem, int i) { return stem + std::to_string(i); }

}  // namespace

// The order of the boxes matters: readStraxSettings takes the texts by position, so a box put in
// the middle would shift the meaning of those after it.
const framework::params::IniSectionDecl& straxSettings() {
    static const framework::params::IniSectionDecl decl = [] {
        framework::params::IniSectionDecl d{
            .section = "strax",
            .boxes = {{"tBs", "Бал.счет"},
                      {"tSs", "Субсчет"},
                      {"nFaki", "Группа отделов"},
                      {"ndoc1", "Зараховано витрат по соціальному страхуванню:"},
                      {"ndoc2", "Перераховано: В фонд"},
                      {"ndoc3", "Из фонда"},
                      {"n32", "34"},
                      {"n33", "35"},
                      {"n36", "36"},
                      {"n37", "37"}}};
        // Adds n38 to n43 at positions 10 to 15, disabled and without a caption.
        for (int i = 38; i <= 43; ++i)
            d.boxes.push_back(IniBox{.key = cell("n", i), .caption = "", .enabled = false});
        return d;
    }();
    return decl;
}

StraxSettings readStraxSettings(const std::vector<std::string>& values) {
    const auto& boxes = straxSettings().boxes;
    // A list shorter than the boxes reads as empty texts for the rest.
    auto value = [&](std::size_t i) { return i < values.size() ? values[i] : std::string(); };
    StraxSettings s{.tBS = framework::imports::trim(value(0)),
                    .tSS = framework::imports::trim(value(1)),
                    .nFaki = readCodeNumber(value(2), boxName(boxes[2])),
                    .ndoc1 = readCodeList(value(3), boxName(boxes[3])),
                    .ndoc2 = readCodeList(value(4), boxName(boxes[4])),
                    .ndoc3 = readCodeList(value(5), boxName(boxes[5])),
                    .expenses = {}};
    for (std::size_t i = 0; i < s.expenses.size(); ++i)
        s.expenses[i] = readCodeNumber(value(6 + i), kExpenseKeys[i]);
    return s;
}

db::FieldValues straxCells(const StraxSettings& s, const framework::imports::PayrollTables& tables,
                           const db::Record& record) {
    const std::vector<Posting> postings = readPostings(tables["balans"]);
    const std::vector<Operation> operations = readOperations(tables["oper"]);
    const DepartmentRule department(s.nFaki, readGroups(tables["sotd"]));
    const text::Date start = framework::record_set::recordDate(record);
    const Quarter quarter(start);
    db::FieldValues cells;

    // Section 1 and row 3: the accrual postings registered in the quarter, by registration month.
    std::map<int, db::Decimal> base, accrued;
    std::map<int, db::Decimal> credited;  // row 18 by position
    db::Decimal row17, row11;
    std::array<db::Decimal, 3> row21{};
    std::array<std::optional<std::pair<db::Decimal, db::Decimal>>, 10> expenses{};
    for (const Posting& p : postings) {
        const bool counts = department.posting(p);
        // An accrual registered in May adds its kol to base[5], later sum5, and its summe to
        // accrued[2], later rad3_2. The posting date plays no part here.
        if (counts && isAccident(p) && quarter.holds(p.datareg)) {
            base[monthOf(*p.datareg)] += p.kol;
            accrued[positionOf(*p.datareg)] += p.summe;
        }
        // Stands before the posting date test, so a posting registered on the first day of the
        // quarter counts whatever its posting date.
        if (counts && listed(s.ndoc1, p.ndoc) && p.datareg && *p.datareg == quarter.first) row17 += p.summe;
        // From here on the posting date decides whether a posting belongs to the quarter; one
        // without that date is skipped.
        if (!quarter.holds(p.data)) continue;
        // The quarter is tested on data, but the month comes from datareg: a posting dated in
        // January and registered for February goes to rad18_2.
        if (counts && listed(s.ndoc1, p.ndoc) && p.datareg) credited[positionOf(*p.datareg)] += p.summe;
        // Row 21 goes by group codes, compares subaccounts and takes the month from the posting
        // date; row 11 below goes by departments and compares the main accounts alone.
        if (department.groupCodes(p) && fitsOperation(p, operations, s.ndoc2, true))
            row21[positionOf(*p.data) - 1] += p.summe;
        if (counts && fitsOperation(p, operations, s.ndoc3, false)) row11 += p.summe;
        // The loop does not stop at a match, so a code entered in two boxes counts in both.
        for (std::size_t i = 0; i < expenses.size(); ++i)
            if (counts && s.expenses[i] && p.ndoc == *s.expenses[i]) {
                auto& e = expenses[i];
                // The pair comes into being with the first matching posting, which later tells an
                // expense without postings from one that adds up to 0.
                if (!e) e.emplace();
                e->first += p.kol;
                e->second += p.summe;
            }
    }
    for (const auto& [month, kol] : base) put(cells, cell("sum", month), kol);

    // The balance is that of 1 January of the report's year, for a later quarter too.
    const OpeningBalance opening =
        openingBalance(readBalances(tables["ostatok"]), s.tBS, s.tSS, department, start.year);
    put(cells, "rad1", opening.owed);
    put(cells, "rad16", opening.due);
    for (const auto& [position, sum] : accrued) put(cells, cell("rad3_", position), sum);
    put(cells, "rad17", row17);
    for (const auto& [position, sum] : credited) put(cells, cell("rad18_", position), sum);
    for (int i = 0; i < 3; ++i) put(cells, cell("rad21_", i + 1), row21[i]);
    put(cells, "rad11", row11);
    for (std::size_t i = 0; i < expenses.size(); ++i) {
        if (!expenses[i]) continue;
        // The first expense, n32, is the one that also reports its kol.
        if (i == 0) put(cells, "fakt", expenses[i]->first);
        put(cells, kExpenseCells[i], expenses[i]->second);
    }
    const auto& snu = tables["snu"];
    const std::size_t p12 = snu.at("p12");
    // The first row not marked deleted supplies p12; a table without such a row leaves the cell
    // out.
    for (const dbf::Row& r : snu.table().rows)
        if (!r.deleted) {
            put(cells, "p12", snu.amount(r, p12));
            break;
        }
    return cells;
}

// Parses the texts before any table is read, so a code list error stops the import at once.
FundImportResult importStrax(db::Table& strax, std::int64_t recno, const std::vector<std::string>& values,
                             const std::filesystem::path& vuzIni) {
    StraxSettings settings;
    try {
        settings = readStraxSettings(values);
    } catch (const framework::imports::CodeListError& e) {
        return {listStop(e)};
    }
    // The lambda can hold the settings by reference because runFundImport is done with it before
    // this function returns. The texts are passed on as typed, since they and not the parsed codes
    // go to vuz.ini.
    const FundImport import{.aliases = {"snu", "sotd", "nak", "ostatok", "balans", "oper"},
                            .compute = [&settings](const auto& tables, const db::Record& r) {
                                return straxCells(settings, tables, r);
                            }};
    return runFundImport(strax, recno, import, straxSettings(), values, vuzIni);
}

}  // namespace pelt::reports::payroll::funds
