/*
 * Builds the values of one strrax record and its ppk15 payment rows from the accounting tables.
 * importStrrax turns the window's texts into settings, then hands runFundImport two callbacks: one
 * computes the cells through strraxCells, the other replaces the payment rows. The callbacks share
 * the local payments and key, so the computing one has to run first. strraxCells only reads: it
 * picks postings by document code, account, department and date, and collects pairs of field and
 * value. A month without matching postings gives no pair for its section II and III.A fields.
 */
#include "reports/payroll/funds/strrax_import.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "framework/imports/code_list.h"
#include "framework/record_set/quarter.h"
#include "framework/record_set/record_set.h"
#include "platform/text/codepage.h"
#include "reports/payroll/funds/fund_tables.h"
#include "reports/payroll/funds/payroll_rows.h"
#include "reports/payroll/funds/straxx_import.h"
#include "reports/payroll/funds/strrax_report.h"

namespace pelt::reports::payroll::funds {
namespace {

using framework::imports::readCodeList;
using framework::imports::readCodeNumber;
using framework::params::IniBox;

// The text must parse, since the result is dereferenced at once; the callers here pass literals.
db::Decimal rate(const char* text) { return *db::Decimal::parse(text); }
// Joins a field name around its number: "n", 2 and "fot5" give n2fot5.
std::string cell(const char* stem, int k, const char* tail = "") { return stem + std::to_string(k) + tail; }
db::Decimal nonNegative(const db::Decimal& v) { return v < db::Decimal() ? db::Decimal() : v; }

// The fund account: the account itself, and its subaccount unless "00" (an empty one matches nothing).
struct AccountRule {
    // Held by reference, so the settings must outlive the rule.
    const StrraxSettings& s;
    bool fits(const std::string& bs, const std::string& ss) const {
        return !s.tBS.empty() && bs == s.tBS && (s.tSS == "00" || (!s.tSS.empty() && ss == s.tSS));
    }
};

// The payment rows of the quarter's transfers: per calendar month, its documents in date and number order.
std::vector<PaymentRow> paymentRows(const std::vector<Posting>& postings,
                                    const std::vector<Operation>& operations, const StrraxSettings& s,
                                    const AccountRule& account, const Quarter& quarter,
                                    const DepartmentRule& department) {
    // The ordered key merges postings of one document on one day and makes the loop below run by
    // date, then by number. A document posted on two days keeps two entries.
    std::map<std::pair<Day, std::int64_t>, db::Decimal> groups;  // date and document
    for (const Posting& p : postings)
        if (quarter.holds(p.data) && fitsOperation(p, operations, s.ndoc2, false) &&
            account.fits(p.bsdeb, p.ssdeb) && department.sameGroup(p))
            groups[{*p.data, p.ndoc}] += p.summe;
    std::vector<PaymentRow> rows;
    int month = 0;
    for (const auto& [key, summe] : groups) {
        // The keys ascend by date, so a change of month opens the next row. The start value 0
        // matches no month, so the first group opens a row before rows.back() is used. A month
        // without transfers gets no row.
        if (monthOf(key.first) != month) {
            month = monthOf(key.first);
            rows.push_back({monthName(month), {}});
        }
        // Documents 12 and 15 of one month follow its name as "№12№15", while their amounts add up
        // in summe.
        rows.back().nd += "№" + std::to_string(key.second);
        rows.back().summe += summe;
    }
    return rows;
}

// The rows whose documents do not all fit the text of ppk15.nd, with the numbers left out.
std::string cutPaymentsNotice(const std::vector<PaymentRow>& payments) {
    const int width = ppk15Table().find("nd")->width;
    std::string notice;
    for (const PaymentRow& p : payments) {
        // The width counts characters while size() counts bytes, so the text is cut first and the
        // byte lengths are compared after.
        const std::size_t kept = text::firstChars(p.nd, static_cast<std::size_t>(width)).size();
        if (kept == p.nd.size()) continue;
        // When the cut falls inside a number, the search goes back to its "№" and the whole number
        // is reported as left out. When the cut falls right before a "№", the report starts there.
        const std::size_t lost = std::min(p.nd.rfind("№", kept), kept);  // from the number cut through
        notice += fmt::format("Рядок «{}» платіжних документів довший за {} знаки; до нього не ввійшли: {}\n",
                              p.nd.substr(0, p.nd.find("№")), width, p.nd.substr(lost));
    }
    if (!notice.empty()) notice.pop_back();
    return notice;
}

}  // namespace

// Solves W = 0.01 * x1 + 0.005 * x05 with x1 + x05 = B. For W 80 and B 10000, the 0,5 % part of
// the whole base is 50, the other 30 times 200 gives x1 6000, x05 is 4000, and the contributions
// are 60 and 20.
WithheldSplit splitWithheld(const db::Decimal& W, const db::Decimal& B) {
    const db::Decimal zero;
    WithheldSplit split;
    // Without a base there is no pay to divide, so the whole amount goes to the 1 % contribution
    // and both pay cells stay zero.
    if (B == zero) {
        split.c1 = W;
    } else if (W <= rate("0.005") * B) {
        split.x05 = B;
        split.c05 = W;
    } else {
        split.x1 = (W - rate("0.005") * B) * db::Decimal(200);
        // A W above 1 % of the base would give more pay than there is. With W 120 and B 10000, x1
        // comes to 14000 and is held at 10000; x05 is then zero and c1 takes all 120.
        if (split.x1 > B) split.x1 = B;
        split.x05 = B - split.x1;
        if (split.x05 == zero) {
            split.c1 = W;
        } else {
            split.c1 = rate("0.01") * split.x1;
            split.c05 = rate("0.005") * split.x05;
        }
    }
    // Negative parts become zero before rounding to two decimals.
    return {nonNegative(split.x1).rescaled(2), nonNegative(split.x05).rescaled(2),
            nonNegative(split.c1).rescaled(2), nonNegative(split.c05).rescaled(2)};
}

const framework::params::IniSectionDecl& strraxSettings() {
    // readStrraxSettings picks values by position, so the order of the boxes is part of the
    // contract: seven named ones, then n1 to n8.
    static const framework::params::IniSectionDecl decl = [] {
        framework::params::IniSectionDecl d{.section = "strrax",
                                            .boxes = {{"tBs", "Бал.счет"},
                                                      {"tSs", "Бал.счет"},
                                                      {"nFaki", "Группа отделов"},
                                                      {"ndoc2", "в фонд"},
                                                      {"ndoc3", "від фонду"},
                                                      {"fu_kdnu", "Код налога с работника"},
                                                      {"fk_kdnu", "Код корректировки налога"}}};
        // The first four lists, the ones marked as shown, also feed the section IV rows; row 14
        // uses all eight.
        for (int i = 1; i <= 8; ++i)
            d.boxes.push_back(IniBox{.key = cell("n", i), .caption = std::to_string(i), .shown = i <= 4});
        return d;
    }();
    return decl;
}

StrraxSettings readStrraxSettings(const std::vector<std::string>& values) {
    const auto& boxes = strraxSettings().boxes;
    // A value missing at the end of the list reads as an empty text.
    auto value = [&](std::size_t i) { return i < values.size() ? values[i] : std::string(); };
    StrraxSettings s{.tBS = framework::imports::trim(value(0)),
                     .tSS = framework::imports::trim(value(1)),
                     .nFaki = readCodeNumber(value(2), boxName(boxes[2])),
                     .ndoc2 = readCodeList(value(3), boxName(boxes[3])),
                     .ndoc3 = readCodeList(value(4), boxName(boxes[4])),
                     .n = {}};
    // The lists n1 to n8 start after the seven named boxes, hence the offset 7.
    for (std::size_t i = 0; i < s.n.size(); ++i) s.n[i] = readCodeList(value(7 + i), boxes[7 + i].key);
    return s;
}

StrraxCells strraxCells(const StrraxSettings& s, const framework::imports::PayrollTables& tables,
                        const db::Record& record, const db::Decimal& utog) {
    const std::vector<Posting> postings = readPostings(tables["balans"]);
    const std::vector<Operation> operations = readOperations(tables["oper"]);
    const auto groups = readGroups(tables["sotd"]);
    const DepartmentRule department(s.nFaki, groups);
    const AccountRule account{s};
    const text::Date start = framework::record_set::recordDate(record);
    const int q = framework::record_set::quarterOf(start);
    const Quarter quarter(start);
    const Day yearStart = dayOf({start.year, 1, 1});
    StrraxCells out;
    auto put = [&out](const std::string& field, const db::Decimal& v) { out.cells.emplace_back(field, v); };

    // Rows 1 and 13: the fund account at the start of the year.
    db::Decimal debit, credit;
    // Only balances dated exactly 1 January count; later ones are passed over.
    for (const BalanceRow& b : readBalances(tables["ostatok"]))
        if (b.datareg && *b.datareg == yearStart && account.fits(b.bs, b.ss) && department.balance(b)) {
            debit += b.summedeb;
            credit += b.summekre;
        }
    // The net balance goes to one side, and the other is written as zero to replace an earlier
    // value. Credit 500 and debit 300 give a1 200 and a13 0; equal sides give zero in both.
    put("a1", credit > debit ? credit - debit : db::Decimal());
    put("a13", credit > debit ? db::Decimal() : debit - credit);

    // Row 9: received from the fund since the start of the year.
    db::Decimal received;
    // Counts from 1 January to the end of the quarter, not the quarter alone. The fund account is
    // on the credit side here, on the debit side in paymentRows.
    for (const Posting& p : postings)
        if (p.data && *p.data >= yearStart && *p.data <= quarter.last &&
            fitsOperation(p, operations, s.ndoc3, false) && account.fits(p.bskre, p.sskre) &&
            department.posting(p))
            received += p.summe;
    put("a9", received);

    // Row 15: the transfers of the quarter.
    out.payments = paymentRows(postings, operations, s, account, quarter, department);
    db::Decimal transferred;
    for (const PaymentRow& r : out.payments) transferred += r.summe;
    // This is the quarter's amount alone; strraxTotals later replaces a15 with s plus the sum of
    // the ppk15 rows.
    put("a15", transferred);

    // Section IV: the quarter's benefits by their documents, every department.
    put("iv_36", {});
    put("iv_46", {});
    static const char* const kRows[][2] = {
        {"iv_31", "iv_41"}, {"iv_32", "iv_42"}, {"iv_33", "iv_43"}, {"iv_38", "iv_48"}};
    // Box n1 feeds the first pair, n2 the second, and so on to n4: kol goes to the first field and
    // summe to the second. A document code listed in two boxes counts in both rows.
    for (std::size_t i = 0; i < 4; ++i) {
        db::Decimal days, sum;
        for (const Posting& p : postings)
            if (quarter.holds(p.datareg) && listed(s.n[i], p.ndoc)) {
                days += p.kol;
                sum += p.summe;
            }
        put(kRows[i][0], days);
        put(kRows[i][1], sum);
    }

    // Row 14: the expenses credited in each month; before 2007 a first quarter also takes the old
    // contribution documents of other rates.
    std::set<std::int64_t> credited;
    // Merging the lists into a set makes a posting count once in row 14 even if its code is in
    // several boxes.
    for (const auto& list : s.n) credited.insert(list.begin(), list.end());
    const bool oldYear = start.year < 2007 && q == 1;
    const auto oldDocument = [&](const Posting& p) {
        // The rate is compared at two decimals, so 0.3201 counts as 0.32.
        const db::Decimal c = p.cena.rescaled(2);
        return oldYear && (p.ndoc == 99991 || p.ndoc == 699991) && c != rate("0.32") && c != rate("0.04") &&
               c != rate("0.42");
    };
    for (int k = 1; k <= 3; ++k) {
        // Only postings registered on the first day of the month match. In the second quarter k 1
        // gives 1 April, and the sum goes to a14_3.
        const Day month = dayOf({start.year, 3 * q - 3 + k, 1});
        db::Decimal sum;
        for (const Posting& p : postings)
            if (p.datareg && *p.datareg == month && department.posting(p) &&
                (credited.contains(p.ndoc) || oldDocument(p)))
                sum += p.summe;
        put(cell("a14_", k + 2), sum);
    }

    // Sections II and III.A by month, and the month's base for the withheld split.
    const auto inSotd = [&](std::int64_t kdo) {
        const auto found = groups.find(kdo);
        return found != groups.end() && (!s.nFaki || found->second == *s.nFaki);
    };
    // An empty optional means that no posting matched, which differs from a sum of zero: the first
    // writes no cell, the second writes 0.
    struct Month {
        std::optional<db::Decimal> base5, contributions5, base2, base4, contributions2, contributions4;
        db::Decimal base;
        std::optional<db::Decimal> withheld;
    };
    std::array<Month, 3> months{};
    const auto add = [](std::optional<db::Decimal>& sum, const db::Decimal& v) {
        sum = sum.value_or(db::Decimal()) + v;
    };
    for (const Posting& p : postings) {
        if (!p.datareg) continue;
        // Turns the calendar month into 1 to 3 within the quarter: in the third quarter August
        // gives 8 - 6 = 2, and May gives -1 and is skipped.
        const int k = monthOf(*p.datareg) - (3 * q - 3);
        if (k < 1 || k > 3) continue;
        Month& m = months[k - 1];
        // Withheld amounts are taken before the check of p.data, so they depend on the
        // registration date alone.
        if ((p.ndoc == 366 || p.ndoc == 367) && *p.datareg == dayOf({start.year, 3 * q - 3 + k, 1}) &&
            department.posting(p))
            add(m.withheld, p.summe);
        if (!quarter.holds(p.data)) continue;
        // Document 99992 gives both the base (kol) and the contribution (summe); 699992 adds to
        // the contribution only.
        const bool accrual = p.ndoc == 99992, contribution = accrual || p.ndoc == 699992;
        const bool at5 = p.cena == rate("0.005"), at2 = p.cena == rate("0.015"),
                   at4 = p.cena == rate("0.014");
        const bool counts = department.posting(p);
        if (counts && accrual && at5) add(m.base5, p.kol);
        if (counts && contribution && at5) add(m.contributions5, p.summe);
        if (accrual && at2 && p.kdodeb == p.kdokre && inSotd(p.kdodeb)) add(m.base2, p.kol);
        if (accrual && at4 && inSotd(p.kdodeb)) add(m.base4, p.kol);
        if (counts && contribution && at2) add(m.contributions2, p.summe);
        if (counts && contribution && at4) add(m.contributions4, p.summe);
        // The base of the split joins the 1,5 % and 1,4 % accruals chosen by department.posting,
        // so it can differ from base2 plus base4, which are chosen by inSotd.
        if (counts && accrual && (at2 || at4)) m.base += p.kol;
    }
    for (int k = 1; k <= 3; ++k) {
        const Month& m = months[k - 1];
        const auto write = [&](const std::string& field, const std::optional<db::Decimal>& v) {
            if (v) put(field, *v);
        };
        if (utog == db::Decimal(1)) {
            write(cell("n", k, "fot5"), m.base5);
            write(cell("r", k, "fot5"), m.contributions5);
        }
        write(cell("n", k, "fot2"), m.base2);
        write(cell("n", k, "fot4"), m.base4);
        write(cell("r", k, "fot2"), m.contributions2);
        write(cell("r", k, "fot4"), m.contributions4);
        // Without withheld postings the four cells of the split are not written.
        if (!m.withheld) continue;
        const WithheldSplit split = splitWithheld(*m.withheld, m.base);
        put(cell("n", k, "vn2"), split.x1);
        put(cell("n", k, "vn5"), split.x05);
        put(cell("r", k, "vn2"), split.c1);
        put(cell("r", k, "vn5"), split.c05);
    }
    return out;
}

FundImportResult importStrrax(db::Table& strrax, db::Table& ppk15, std::int64_t recno,
                              const std::vector<std::string>& values, const db::Decimal& utog,
                              const std::filesystem::path& vuzIni) {
    StrraxSettings settings;
    // The settings are read before the import starts, so a bad code list stops it with nothing
    // changed.
    try {
        settings = readStrraxSettings(values);
    } catch (const framework::imports::CodeListError& e) {
        return {listStop(e)};
    }
    // Filled while computing, then read when the rows are replaced and for the notice.
    std::vector<PaymentRow> payments;
    std::string key;
    const FundImport import{
        .aliases = {"balans", "snu", "promzar", "stabn", "sotd", "nak", "bacnak", "backup", "ostatok",
                    "oper"},
        .compute =
            [&](const auto& tables, const db::Record& r) {
                StrraxCells cells = strraxCells(settings, tables, r, utog);
                payments = std::move(cells.payments);
                key = std::string(r["pkey"].text());
                // What plus added goes first; the quarter's own cells then overwrite theirs.
                db::FieldValues written = sectionFourTakenBack(r);
                for (auto& [field, value] : cells.cells) {
                    // A field already listed is replaced in place, so the import's value wins over
                    // the one taken back. If plus raised iv_31 from 7 to 12, the list first holds
                    // 7, and the imported days then replace it.
                    const auto same = std::ranges::find(written, field, &db::FieldValues::value_type::first);
                    if (same != written.end())
                        same->second = std::move(value);
                    else
                        written.emplace_back(field, std::move(value));
                }
                return written;
            },
        .more =
            [&] {
                // Has to come before the inserts: they leave typed unset, which COALESCE reads as
                // 0, so the new rows would match the condition too.
                ppk15.markDeleted(db::Query{.where = "pkey_strrax = :key AND COALESCE(typed, 0) = 0",
                                            .params = {{"key", key, "pkey_strrax"}}});
                ppk15.pack();
                for (const PaymentRow& p : payments)
                    ppk15.insert(db::FieldValues{{"pkey_strrax", key}, {"nd", p.nd}, {"nd_summe", p.summe}});
            }};
    FundImportResult result = runFundImport(strrax, recno, import, strraxSettings(), values, vuzIni);
    // The notice about cut rows is made only when the import was not stopped.
    if (!result.stop) result.notice = cutPaymentsNotice(payments);
    return result;
}

}  // namespace pelt::reports::payroll::funds
