/*
 * Builds a year of demo ledger postings and treasury documents and writes them, with the chart,
 * code books and key tables they refer to, to the paths an ini file names. postings() and
 * documents() draw on the same constant tables of monthly amounts, so the accounting and the
 * treasury side share most of their flows; the own revenues' account appears in the documents
 * alone. Treasury tables refer to one another by text keys, so a key used in one has to be written
 * in the other. writeDemoSources pairs each path key with a writer and runs the writers in the
 * order of the imports' file lists.
 */
#include "reports/treasury/imports/demo_sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "reports/treasury/imports/connector.h"
#include "reports/treasury/imports/kazna_import.h"
#include "reports/treasury/imports/outside_tables.h"
#include "reports/treasury/imports/vorlen_import.h"

namespace pelt::reports::treasury::imports {
namespace {

using namespace outside;
using Rows = std::vector<std::vector<dbf::Value>>;

// The names are Ukrainian, which code page 866 cannot hold.
void writeTable(const std::filesystem::path& file, std::vector<dbf::Field> fields, const Rows& rows) {
    writeOutsideTable(file, std::move(fields), rows, text::CodePage::Cp1251);
}

constexpr const char* kTeaching = "2201160";  // the university's main programme
constexpr const char* kResearch = "2201040";

// Monthly amounts of one code: financed, paid out and spent.
struct CodeFlow {
    const char* code;
    // "0" means no financing and is compared as text, so "0.00" would produce a financing entry.
    const char* financed;
    const char* paid;
    const char* spent;
    const char* creditor;  // the account the payment settles
};

// Where paid and spent differ, the creditor account keeps a balance: 2210 pays 8500 against 8200
// spent, 300 over each month, and 2273 pays 13700 against 13900, 200 short. The 2120 amounts are
// 22% of those of 2111, here and in the other sets that hold both codes.
constexpr CodeFlow kGeneralFund[] = {{"2111", "120000", "118000", "118000", "661"},
                                     {"2120", "26400", "25960", "25960", "651"},
                                     {"2210", "9000", "8500", "8200", "675"},
                                     {"2240", "6000", "5800", "5800", "675"},
                                     {"2273", "14000", "13700", "13900", "675"}};
// Once a quarter.
constexpr CodeFlow kResearchFund[] = {{"2111", "40000", "39000", "39000", "661"},
                                      {"2120", "8800", "8580", "8580", "651"}};
constexpr CodeFlow kSpecialFund[] = {{"2210", "0", "21000", "20500", "675"},
                                     {"2240", "0", "9000", "9000", "675"}};

// Own revenues of the special fund: income code, accrued and received each month, Form 4-1 row.
struct Revenue {
    const char* code;
    // Accrued less received stays on account 364: 52000 less 50000 leaves 2000 a month for
    // 25010100, and nothing for 25010300.
    const char* accrued;
    const char* received;
    const char* row;
};
constexpr Revenue kRevenues[] = {{"25010100", "52000", "50000", "20"}, {"25010300", "4000", "4000", "40"}};

// The own revenues' account of Form 4-4 (fund F3): monthly receipts under code 0 and their payments.
constexpr const char* kOwnReceipts = "52000";
// The payments come to 48600 a month, so 3400 of the 52000 received stays on the account.
constexpr CodeFlow kOwnRevenueFund[] = {{"2111", "0", "30000", "30000", "661"},
                                        {"2120", "0", "6600", "6600", "651"},
                                        {"2240", "0", "12000", "12000", "675"}};

bool quarterEnd(unsigned month) { return month % 3 == 0; }

// Gives 301 postings: 23 a month (15 for the general fund, 4 for the special fund, 4 for
// revenues), 6 more at each of the four quarter ends, and the refund.
std::vector<Posting> postings(int year) {
    std::vector<Posting> out;
    // Each code passes through up to three entries: financing from 701 to the bank account 321,
    // payment from 321 to the creditor account, and spending from the creditor account to the
    // expense account. `sub` is the fund's sub-account of 321 and 701; the expense account takes "
    // 1" for both funds.
    const auto flows = [&](const char* kpk, const dbf::Value& date, std::span<const CodeFlow> codes,
                           const char* sub, const char* expense) {
        for (const CodeFlow& c : codes) {
            if (std::string_view(c.financed) != "0")
                out.push_back({kpk, c.code, date, "321", sub, "701", sub, c.financed});
            out.push_back({kpk, c.code, date, c.creditor, "  ", "321", sub, c.paid});
            out.push_back({kpk, c.code, date, expense, " 1", c.creditor, "  ", c.spent});
        }
    };
    for (unsigned month = 1; month <= 12; ++month) {
        const dbf::Value date = day(year, month, 15);
        flows(kTeaching, date, kGeneralFund, " 1", "801");
        if (quarterEnd(month)) flows(kResearch, date, kResearchFund, " 1", "801");
        flows(kTeaching, date, kSpecialFund, " 2", "802");
        for (const Revenue& r : kRevenues) {
            // Accrual raises the debt on 364 against income 711, and receipt moves it to the bank
            // account 321.
            out.push_back({kTeaching, r.code, date, "364", " 2", "711", "  ", r.accrued});
            out.push_back({kTeaching, r.code, date, "321", " 2", "364", " 2", r.received});
        }
    }
    // A supplier's refund: a return posting onto the bank account lowers the cash expenditure.
    out.push_back({kTeaching, "2240", day(year, 3, 20), "321", " 1", "675", "  ", "300", "-1"});
    return out;
}

// The account and sub-account pairs used by postings() have to be listed here with the same
// blanks: " 1" is padded on the left, and two blanks mean no sub-account.
void writeChart(const std::filesystem::path& file) {
    writeTable(file, {C("bs", 3), C("ss", 2), N("bank", 1), C("name", 60)},
               {{"321", " 1", num("1"), "Реєстраційний рахунок загального фонду"},
                {"321", " 2", num("1"), "Реєстраційний рахунок спеціального фонду"},
                {"364", " 2", num("0"), "Розрахунки за доходами спеціального фонду"},
                {"651", "  ", num("0"), "Розрахунки з соціального страхування"},
                {"661", "  ", num("0"), "Розрахунки із заробітної плати"},
                {"675", "  ", num("0"), "Розрахунки з постачальниками"},
                {"701", " 1", num("0"), "Асигнування загального фонду"},
                {"701", " 2", num("0"), "Асигнування спеціального фонду"},
                {"711", "  ", num("0"), "Доходи від плати за послуги"},
                {"801", " 1", num("0"), "Видатки загального фонду"},
                {"802", " 1", num("0"), "Видатки спеціального фонду"}});
}

// The cost codes with the row numbers of the forms (the accounting product keeps them as text); the
// revenues keep Form 4-1's receipt rows in Form 4-2.
void writeCostCodes(const std::filesystem::path& file) {
    // Eleven fields in all, three here and eight row numbers; the values built by entry() follow
    // this order by position, so a field added to one needs its value in the other.
    std::vector<dbf::Field> fields = {N("spz", 8), C("sodi", 100), N("op", 1)};
    for (const char* rad : {"rad7k", "rad8k", "rad7m", "rad8m", "rad2k", "rad41k", "rad42k", "rad43k"})
        fields.push_back(C(rad, 6));
    const auto entry = [](const char* code, const char* name, const char* rad2k, const char* rad41k) {
        // An empty rad2k marks a revenue, whose Form 4-1 row is repeated for Form 4-2: 25010100
        // has "20" in both, while 2111, with rad2k "50", leaves rad42k empty.
        const char* rad42k = std::string_view(rad2k).empty() ? rad41k : "";
        return std::vector<dbf::Value>{num(code), name, num("0"), "", "", "", "", rad2k, rad41k, rad42k, ""};
    };
    writeTable(file, std::move(fields),
               {entry("2111", "Заробітна плата", "50", "110"),
                entry("2120", "Нарахування на оплату праці", "70", "130"),
                entry("2210", "Предмети, матеріали, обладнання та інвентар", "90", "150"),
                entry("2240", "Оплата послуг (крім комунальних)", "120", "180"),
                entry("2273", "Оплата електроенергії", "180", "240"),
                entry("25010100", "Плата за послуги, що надаються бюджетними установами", "", "20"),
                entry("25010300", "Плата за оренду майна бюджетних установ", "", "40")});
}

// The treasury client's accounts: key, fund, programme.
struct Account {
    const char* key;
    const char* fund;
    const char* kpk;
};
// The fund keys F1 to F3 are the pkey values of the fund table written in writeDemoSources. The
// account keys become part of the statement and line keys, so they must stay unique.
constexpr Account kAccounts[] = {
    {"A1", "F1", kTeaching}, {"A2", "F2", kTeaching}, {"A3", "F1", kResearch}, {"A4", "F3", kTeaching}};

// The month takes two digits: account A1 in February gives VA102. The result has to fit the 10
// characters of the statement table's pkey.
std::string statementKey(const char* account, unsigned month) {
    return fmt::format("V{}{:02}", account, month);
}
// The account is part of the key because accounts share codes: 2210 is KA1_2210 for the general
// fund and KA2_2210 for the special one. The longest, KA2_25010100, has 12 characters and the
// field holds 14.
std::string lineKey(const char* account, const char* code) { return fmt::format("K{}_{}", account, code); }

// Each code's KEKV line of each account.
Rows kekvLines() {
    // Fifteen lines, one for each account and code that documents() refers to; a code added to a
    // flow table appears here by itself, but a new account needs its own loop.
    Rows rows;
    const auto add = [&](const char* account, const char* code) {
        rows.push_back({lineKey(account, code), num(code)});
    };
    for (const CodeFlow& c : kGeneralFund) add("A1", c.code);
    for (const CodeFlow& c : kResearchFund) add("A3", c.code);
    for (const CodeFlow& c : kSpecialFund) add("A2", c.code);
    for (const Revenue& r : kRevenues) add("A2", r.code);
    // Code 0 carries the receipts of the own revenues' account, which documents() books in one sum
    // without a KEKV.
    add("A4", "0");
    for (const CodeFlow& c : kOwnRevenueFund) add("A4", c.code);
    return rows;
}

std::vector<TreasuryDocument> documents() {
    std::vector<TreasuryDocument> out;
    // Financing (type 1) and payments (type 3) of the account's codes, at most four lines a document.
    const auto flows = [&](const char* account, unsigned month, std::span<const CodeFlow> codes) {
        // The five general-fund codes make two rounds: the first four together, then 2273 alone,
        // each with a financing and a payment document.
        for (std::size_t from = 0; from < codes.size(); from += 4) {
            TreasuryDocument financing{statementKey(account, month), 1, false, {}};
            TreasuryDocument payment{statementKey(account, month), 3, false, {}};
            for (std::size_t i = from; i < std::min(codes.size(), from + 4); ++i) {
                // Codes financed with "0" get no line here, so a round of special-fund codes ends
                // with an empty financing document, which is dropped below.
                if (std::string_view(codes[i].financed) != "0")
                    financing.lines.emplace_back(codes[i].financed, lineKey(account, codes[i].code));
                payment.lines.emplace_back(codes[i].paid, lineKey(account, codes[i].code));
            }
            if (!financing.lines.empty()) out.push_back(std::move(financing));
            out.push_back(std::move(payment));
        }
    };
    for (unsigned month = 1; month <= 12; ++month) {
        flows("A1", month, kGeneralFund);
        if (quarterEnd(month)) flows("A3", month, kResearchFund);
        flows("A2", month, kSpecialFund);
        // The revenues as financing (Form 4-1's receipts) and as credited cash (Form 4-2's).
        for (const int type : {1, 4}) {
            // Both types carry the same amounts, so each receipt is recorded once as financing and
            // once as credited cash.
            TreasuryDocument revenues{statementKey("A2", month), type, false, {}};
            for (const Revenue& r : kRevenues) revenues.lines.emplace_back(r.received, lineKey("A2", r.code));
            out.push_back(std::move(revenues));
        }
        out.push_back({statementKey("A4", month), 1, false, {{kOwnReceipts, lineKey("A4", "0")}}});
        flows("A4", month, kOwnRevenueFund);
    }
    // A financing document reversed in February: its amount leaves the cash expenditure.
    out.push_back({statementKey("A1", 2), 1, true, {{"500", lineKey("A1", "2240")}}});
    return out;
}

// Gives 48 rows, twelve for each of the four accounts. A3 has documents only at quarter ends, so
// its other statements stand without any.
Rows statements(int year) {
    Rows rows;
    for (const Account& a : kAccounts)
        for (unsigned month = 1; month <= 12; ++month)
            rows.push_back({statementKey(a.key, month), a.key, day(year, month, 15)});
    return rows;
}

Rows codeBook() {
    Rows rows;
    // The general fund's codes suffice for expenditure, since the research, special and
    // own-revenue sets use only codes from among them. A code new to one of those sets would have
    // to be added here too.
    for (const CodeFlow& c : kGeneralFund) rows.push_back({num(c.code), false, "", ""});
    // The revenues' rows of Form 4-1 are those of Form 4-2 as well.
    for (const Revenue& r : kRevenues) rows.push_back({num(r.code), true, r.row, r.row});
    rows.push_back({num("0"), false, "", ""});  // receipts
    return rows;
}

Rows accounts() {
    Rows rows;
    // "B1" is the key of the single row of the budget table.
    for (const Account& a : kAccounts) rows.push_back({a.key, a.fund, num(a.kpk), "B1"});
    return rows;
}

}  // namespace

void writeDemoSources(const std::filesystem::path& vuzIni, int year) {
    using Writer = std::function<void(const std::filesystem::path&)>;
    // The keys must cover both file lists walked below: at() throws for a listed file that has no
    // writer. The year is captured by value in the two lambdas whose rows carry dates.
    const std::map<std::string_view, Writer> writers = {
        {"VORLEN_PATH_TO_BALANS", [year](const auto& f) { writePostings(f, postings(year)); }},
        {"VORLEN_PATH_TO_SSB", writeChart},
        {"VORLEN_PATH_TO_ZACHTO", writeCostCodes},
        {"KAZNA_PATH_TO_VIPISKA",
         [year](const auto& f) {
             writeTable(f, {C("pkey", 10), C("accid", 10), D("date_vip")}, statements(year));
         }},
        {"KAZNA_PATH_TO_DOCS", [](const auto& f) { writeDocuments(f, documents()); }},
        {"KAZNA_PATH_TO_KPK",
         [](const auto& f) {
             writeTable(f, {N("kpk", 8)}, {{num(kTeaching)}, {num(kResearch)}});
         }},
        {"KAZNA_PATH_TO_ACC",
         [](const auto& f) {
             writeTable(f, {C("pkey", 10), C("fondid", 10), N("kpk", 8), C("budget", 10)}, accounts());
         }},
        {"KAZNA_PATH_TO_FOND",
         [](const auto& f) {
             writeTable(f, {C("pkey", 10), C("fond", 5), C("fondname", 60)},
                        {{"F1", "1", "Загальний фонд"},
                         {"F2", "2", "Спеціальний фонд"},
                         {"F3", "3", "Власні надходження"}});
         }},
        {"KAZNA_PATH_TO_KEKV_ACC",
         [](const auto& f) {
             writeTable(f, {C("pkey", 14), N("zachto", 8)}, kekvLines());
         }},
        {"KAZNA_PATH_TO_ZACHTO",
         [](const auto& f) {
             writeTable(f, {N("kekv", 8), L("lprofit"), C("form41k", 5), C("form42k", 4)}, codeBook());
         }},
        {"KAZNA_PATH_TO_BUDGET",
         [](const auto& f) {
             writeTable(f, {C("pkey", 10), C("budgetname", 60)}, {{"B1", "Державний бюджет України"}});
         }},
    };
    // Taking the lists from the import modules means that the demo writes the very files they
    // name, accounting first and treasury after.
    const std::span<const SourceFile> accounting = accountingFiles();
    const std::span<const SourceFile> treasury = kaznaFiles();
    std::vector<SourceFile> files(accounting.begin(), accounting.end());
    files.insert(files.end(), treasury.begin(), treasury.end());
    for (const SourceFile& file : files) {
        const std::filesystem::path path = configuredPath(vuzIni, file.key);
        // An ini without one of the paths ends the run at that file; those written before it stay
        // on disk.
        if (path.empty())
            throw std::runtime_error(fmt::format("У {} немає шляху {}", vuzIni.string(), file.key));
        std::filesystem::create_directories(path.parent_path());
        writers.at(file.key)(path);
    }
}

}  // namespace pelt::reports::treasury::imports
