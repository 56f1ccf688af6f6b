/*
 * Checks how outstanding debts are taken from the outside accounting tables into the treasury debt
 * forms. DebtFiles writes the four source tables and the ini file that names them; DebtReport
 * holds the database a form is filled in. Some tests stop halfway: debtBalances is checked on its
 * own through summary, and writeDebts is fed the fixed figures of someBalances. The others run
 * importDebts from the ini file to the report's cells, with a lambda in place of the dialog. Cells
 * are compared as one string per report, so a row too many or too few fails as well as a wrong
 * amount.
 */
#include "reports/treasury/imports/debt_import.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "framework/report/cells.h"
#include "import_fixture.h"
#include "reports/treasury/treasury_form.h"
#include "schema/reference_books.h"
#include "schema/system_tables.h"

namespace pelt::test {
namespace {

using reports::treasury::form71Layout;
using reports::treasury::form7Layout;
using reports::treasury::TreasuryLayout;

using namespace reports::treasury::imports;

// The programme of sources 1, 2 and 3 in ist.dbf, and of the form that DebtReport sets up; the two
// must agree for an import to find anything.
constexpr std::int64_t kKpk = 1011010;
// An income code: zachto.dbf gives it op 20, which sends its balances to Form 7's income row
// instead of the list of codes.
constexpr std::int64_t kIncome = 25010100;

// Balances of 31.03.2010's report: 1 January, 1 April and an earlier month's opening.
struct Balance {
    const char* bs;
    // Blanks count here: " 1" and "1 " are different accounts of 364.
    const char* ss;
    // The source number, matched with kist of ist.dbf, which gives the source's programme and
    // fund.
    int stat;
    std::int64_t nreg;
    dbf::Value date;
    const char* debit;
    const char* credit;
};
const dbf::Value kJan = day(2010, 1, 1), kApr = day(2010, 4, 1);
// The rows to be left out carry amounts that would show in a sum. If the unmarked account got in,
// for example, the closing debit of 2210 would be 725 instead of 25.
const std::vector<Balance> kBalances = {
    {"364", " 1", 1, 2210, kJan, "10", "1"},
    {"364", " 1", 1, 2210, kApr, "20", "2"},
    {"675", "  ", 2, 2210, kApr, "5", "50"},                // a second source of the KPK's general fund
    {"364", " 1", 1, 2210, day(2010, 3, 1), "900", "900"},  // neither date
    {"364", " 1", 3, 2210, kApr, "300", "30"},              // special fund
    {"364", " 1", 3, 2210, kJan, "0", "33"},
    {"364", " 1", 4, 2210, kApr, "4000", "400"},  // another programme's source
    {"364", "1 ", 1, 2210, kApr, "700", "70"},    // an account the chart does not mark
    {"364", " 1", 1, 2111, kJan, "3", "0"},
    {"364", " 1", 1, 2800, kApr, "6", "0"},  // a code the code book lacks
    {"364", " 1", 1, kIncome, kJan, "11", "12"},
    {"364", " 1", 2, kIncome, kApr, "13", "14"},
    {"364", " 1", 1, 2210, day(2011, 1, 1), "8", "9"},  // after an annual report
};

// Writes the outside tables afresh for each test, so a test may remove, lock or overwrite one of
// them without touching the others.
struct DebtFiles {
    explicit DebtFiles(const std::vector<Balance>& balances = kBalances) {
        std::vector<std::vector<dbf::Value>> rows;
        for (const Balance& b : balances)
            rows.push_back({b.bs, b.ss, num(std::to_string(b.stat)), num(std::to_string(b.nreg)), b.date,
                            num(b.debit), num(b.credit)});
        writeOutsideTable(dir / "ostatok.dbf",
                          {C("bs", 3), C("ss", 2), N("stat", 3), N("nreg", 10), D("datareg"),
                           N("summedeb", 15, 2), N("summekre", 15, 2)},
                          rows);
        // Sources as text, the way some installations keep them.
        writeOutsideTable(dir / "ist.dbf", {C("kist", 3), C("kfk", 10), N("fond", 1)},
                          {{"1", "1011010", num("0")},
                           {"2", "1011010", num("0")},
                           {"3", "1011010", num("1")},
                           {"4", "1011020", num("0")},
                           {"5", "-1", num("0")}});
        // Only accounts with semerka 1 count as debts. 364 is listed twice, and the leading blank
        // alone tells the marked account from the unmarked one.
        writeOutsideTable(dir / "ssb.dbf", {C("bs", 3), C("ss", 2), N("semerka", 1)},
                          {{"364", " 1", num("1")}, {"675", "", num("1")}, {"364", "1", num("0")}});
        // Code 2800 is left out on purpose: Form 7 drops its balance of 6, while Form 7.1, which
        // does not use this book, keeps it.
        writeOutsideTable(
            dir / "zachto.dbf", {N("spz", 10), N("op", 3)},
            {{num("2210"), num("0")}, {num("2111"), num("10")}, {num(std::to_string(kIncome)), num("20")}});
        // One key per table, for example VORLEN_PATH_TO_SSB with the full path of ssb.dbf; the
        // message about a missing file quotes the same key.
        std::string ini = "[VORLEN_PATH]\n";
        for (const char* t : {"OSTATOK", "IST", "SSB", "ZACHTO"})
            ini += std::string("VORLEN_PATH_TO_") + t + "=" + (dir / (lower(t) + ".dbf")).string() + "\n";
        writeBytes(dir / "vuz.ini", ini);
    }

    static std::string lower(std::string s) {
        // tolower is undefined for negative values other than EOF, hence the cast to unsigned char
        // first.
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
    // The order matters: debtBalances gets bare paths and has to tell the tables apart by
    // position. Form 7.1's case is given the same four.
    std::vector<std::filesystem::path> paths() const {
        return {dir / "ostatok.dbf", dir / "ist.dbf", dir / "ssb.dbf", dir / "zachto.dbf"};
    }

    TempDir dir;
};

std::string text(const DebitCredit& s) { return s.debit.toString(2) + "/" + s.credit.toString(2); }

// Code by code: opening, then closing debit/credit; then the income row's.
std::string summary(const DebtBalances& b) {
    // The expected strings list codes in ascending order, and a code without a balance on a date
    // is absent, not shown as zero.
    std::string out;
    for (const auto& [code, s] : b.opening) out += std::to_string(code) + " " + text(s) + "; ";
    out += "| ";
    for (const auto& [code, s] : b.closing) out += std::to_string(code) + " " + text(s) + "; ";
    return out + "| " + text(b.incomeOpening) + " " + text(b.incomeClosing);
}

// In the first case sources 1 and 2 add up for 2210 on 1 April: debit 20 + 5 = 25, credit 2 + 50 =
// 52. The rows of 1 March, of the special fund, of programme 1011020 and of the unmarked account
// stay out.
TEST(DebtImport, BalancesBySourceFundProgrammeAndDate) {
    const DebtFiles files;
    const DebtRules& form7 = *form7Layout().debts;
    const DebtRules& form71 = *form71Layout().debts;
    struct Case {
        const char* name;
        const DebtRules* rules;
        DebtQuery query;
        std::string expected;
    } cases[] = {
        {"every source of the KPK's general fund",
         &form7,
         {.kpk = kKpk, .ddate = {2010, 3, 31}},
         "2111 3.00/0.00; 2210 10.00/1.00; | 2210 25.00/52.00; | 11.00/12.00 13.00/14.00"},
        {"one source",
         &form7,
         {.kpk = kKpk, .ddate = {2010, 3, 31}, .source = 2},
         "| 2210 5.00/50.00; | 0.00/0.00 13.00/14.00"},
        {"a number that is no source",
         &form7,
         {.kpk = kKpk, .ddate = {2010, 3, 31}, .source = 9},
         "| | 0.00/0.00 0.00/0.00"},
        {"special fund",
         &form7,
         {.kpk = kKpk, .ddate = {2010, 3, 31}, .fund = 1},
         "2210 0.00/33.00; | 2210 300.00/30.00; | 0.00/0.00 0.00/0.00"},
        {"all programmes: only a source of programme -1",
         &form7,
         {.kpk = -1, .ddate = {2010, 3, 31}},
         "| | 0.00/0.00 0.00/0.00"},
        {"annual report: the closing date is 1 January of the next year",
         &form7,
         {.kpk = kKpk, .ddate = {2010, 12, 31}},
         "2111 3.00/0.00; 2210 10.00/1.00; | 2210 8.00/9.00; | 11.00/12.00 0.00/0.00"},
        {"Form 7.1: the KPK's sources, no code book, income codes taken as codes",
         &form71,
         {.kpk = kKpk, .ddate = {2010, 3, 31}},
         "2111 3.00/0.00; 2210 10.00/1.00; 25010100 11.00/12.00; | 2210 25.00/52.00; 2800 6.00/0.00; "
         "25010100 13.00/14.00; | 0.00/0.00 0.00/0.00"},
    };
    for (const Case& c : cases) {
        // Names the failing case in the output, since all cases share one EXPECT_EQ.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(summary(debtBalances(*c.rules, files.paths(), c.query)), c.expected);
    }
}

// A report database with Form 7's and Form 7.1's tables, the row book of both and the report types.
struct DebtReport {
    DebtReport() : db(dir / "kazna.db", db::OpenMode::Create) {
        // The row-number columns must be added before the loop below, because both ensureTable and
        // the db::Table opened later work from this declaration.
        db::TableDecl book = schema::zachto();
        for (const char* c : {"rad7k", "rad7km1", "rad7km"}) book.fields.push_back(db::fields::N(c, 6, 0));
        for (const db::TableDecl& d :
             {reports::treasury::form7kd(), reports::treasury::form7km_1(), reports::treasury::form7km(),
              book, schema::adi_tp(), schema::vuz_info(), schema::corr_for_x()})
            db::ensureTable(db, d);
        zachto = std::make_unique<db::Table>(db, book);
        vuzInfo = std::make_unique<db::Table>(db, schema::vuz_info());
        corrForX = std::make_unique<db::Table>(db, schema::corr_for_x());
        // Each entry is a code with its row on Form 7 and on Form 7.1; 0 means the form has no
        // such row. So 2800 appears on Form 7.1 only and 3110 on Form 7 only. Code 0 holds row 10,
        // the income row of Form 7.
        for (auto [kekv, rad7k, rad7km1] : std::vector<std::tuple<int, int, int>>{
                 {0, 10, 10}, {2111, 40, 20}, {2210, 100, 30}, {2800, 0, 40}, {3110, 200, 0}})
            zachto->insert({{"kekv", kekv},
                            {"cname", "рядок"},
                            {"rad7k", rad7k},
                            {"rad7km1", rad7km1},
                            {"rad7km", rad7k}});
    }

    // The form is handed pointers to tables owned by this struct, so it must not outlive it. The
    // tests declare the DebtReport first, which destroys the form before it.
    std::unique_ptr<reports::treasury::TreasuryForm> form(const TreasuryLayout& layout, db::Table& report) {
        auto f = std::make_unique<reports::treasury::TreasuryForm>(
            layout,
            framework::report::ReportTables{
                .report = report, .zachto = *zachto, .vuzInfo = vuzInfo.get(), .corrForX = corrForX.get()},
            framework::report::ReportEnv{});
        // The identity is filled in before setUp. Its date, 31.03.2010, makes 1 January the
        // opening and 1 April the closing date of the balances.
        f->identity() = {.ddate = {2010, 3, 31}, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1, .oderg = false};
        f->setUp();
        return f;
    }

    // "nstr:cell=value" of every row of the window, for the cells given.
    static std::string cells(const reports::treasury::TreasuryForm& f,
                             const std::vector<std::string>& fields) {
        std::vector<db::Record> rows = f.table().fetch(f.condition().toQuery(f.table().decl()));
        // Sorted by number, not by text, so row 40 comes before row 100 and the result does not
        // depend on the order of fetching.
        std::sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
            return framework::report::wholeOf(a["nstr"]) < framework::report::wholeOf(b["nstr"]);
        });
        std::string out;
        for (const db::Record& r : rows) {
            out += std::to_string(framework::report::wholeOf(r["nstr"])) + ":";
            for (const std::string& field : fields)
                out += " " + framework::report::amountOf(r[field]).toString(0);
            out += "; ";
        }
        return out;
    }

    // Declared before db because members are built in this order: the folder has to exist when the
    // constructor opens kazna.db in it. Destruction runs backwards, so the tables go before the
    // container and the container before the folder.
    TempDir dir;
    db::Container db;
    std::unique_ptr<db::Table> zachto, vuzInfo, corrForX;
};

// All twelve amounts differ, so a figure in the wrong cell can be recognised. 2111 has only an
// opening balance and 3110 only a closing one, which leaves the other side of their rows at 0.
DebtBalances someBalances() {
    DebtBalances b;
    b.opening[2210] = {db::Decimal(10), db::Decimal(1)};
    b.opening[2111] = {db::Decimal(3), db::Decimal(4)};
    b.closing[2210] = {db::Decimal(20), db::Decimal(2)};
    b.closing[3110] = {db::Decimal(7), db::Decimal(8)};
    b.incomeOpening = {db::Decimal(11), db::Decimal(12)};
    b.incomeClosing = {db::Decimal(13), db::Decimal(14)};
    return b;
}

TEST(DebtImport, Form7ListsAnEmptyReportAndReplacesItsCells) {
    DebtReport r;
    db::Table form7(r.db, reports::treasury::form7kd());
    auto f = r.form(form7Layout(), form7);
    const DebtRules& rules = *form7Layout().debts;
    // Twelve cells of the four rows below take an amount other than 0; the end message counts them.
    EXPECT_EQ(writeDebts(*f, rules, someBalances(), 0), std::size_t{12});
    // Opening debit and credit, then closing debit and credit. Twelve is four amounts each in rows
    // 10 and 100 and two each in rows 40 and 200.
    const std::vector<std::string> cells = {"f1", "f5", "f2r", "ff2"};
    EXPECT_EQ(DebtReport::cells(*f, cells), "10: 11 12 13 14; 40: 3 4 0 0; 100: 10 1 20 2; 200: 0 0 7 8; ")
        << "the rows come from the row book";

    // A crossed cell stays crossed; a second import gives what the first gave.
    framework::report::ReportCondition row2210 = f->condition();
    row2210.add("nstr", 100);
    const db::Record cell = form7.fetch(row2210.toQuery(form7.decl())).at(0);
    // -1 marks a crossed cell. This one is the opening credit of 2210, which the first import set
    // to 1.
    form7.update(cell.recno(), {{"f5", db::Decimal(-1)}});
    // One less than before, as the crossed f5 is neither written nor counted.
    EXPECT_EQ(writeDebts(*f, rules, someBalances(), 0), std::size_t{11});
    EXPECT_EQ(DebtReport::cells(*f, cells), "10: 11 12 13 14; 40: 3 4 0 0; 100: 10 -1 20 2; 200: 0 0 7 8; ");
}

// Rows follow rad7km1 here, so 2210 lands in row 30. The 7 and 8 of 3110 have no row to go to, and
// the income amounts are not written: row 10 stays at 0.
TEST(DebtImport, Form71ReplacesWithoutAnIncomeRow) {
    DebtReport r;
    db::Table form71(r.db, reports::treasury::form7km_1());
    auto f = r.form(form71Layout(), form71);
    const DebtRules& rules = *form71Layout().debts;
    writeDebts(*f, rules, someBalances(), 1);
    writeDebts(*f, rules, someBalances(), 1);
    EXPECT_EQ(DebtReport::cells(*f, {"f1", "f3", "f2r", "f4r"}),
              "10: 0 0 0 0; 20: 3 4 0 0; 30: 10 1 20 2; 40: 0 0 0 0; ")
        << "importing twice gives what importing once gives";
}

TEST(DebtImport, SpecialFundOpeningCreditAndClearedReport) {
    DebtReport r;
    db::Table form7(r.db, reports::treasury::form7kd());
    auto f = r.form(form7Layout(), form7);
    // A copy, so the two rules changed below do not alter the layout's own.
    DebtRules rules = *form7Layout().debts;
    rules.specialOpeningCredit = "f10";
    rules.clearsReport = true;
    writeDebts(*f, rules, someBalances(), 0);
    // The last argument is the fund. Fund 0 put the opening credits in f5; fund 1 puts them in
    // f10, and f5 reads 0 again because the rows were listed anew.
    writeDebts(*f, rules, someBalances(), 1);
    EXPECT_EQ(DebtReport::cells(*f, {"f1", "f5", "f10", "f2r", "ff2"}),
              "10: 11 0 12 13 14; 40: 3 0 4 0 0; 100: 10 0 1 20 2; 200: 0 0 0 7 8; ")
        << "the second import starts from fresh rows";
}

// A missing or locked file comes back as an ImportStop with a title and text for the user, while a
// table that cannot be read throws. In each case the report must stay without rows.
TEST(DebtImport, MissingLockedOrDamagedFileChangesNothing) {
    const auto digest = [](reports::treasury::TreasuryForm& f) {
        return DebtReport::cells(f, {"f1", "f5", "f2r", "ff2"});
    };
    // Stands for a user who confirms the dialog with 0, meaning all sources of the programme and
    // fund.
    const auto askZero = [] { return std::optional<std::int64_t>(0); };
    const DebtRules& rules = *form7Layout().debts;
    {
        DebtFiles files;
        std::filesystem::remove(files.dir / "ssb.dbf");
        DebtReport r;
        db::Table form7(r.db, reports::treasury::form7kd());
        auto f = r.form(form7Layout(), form7);
        const auto stop = importDebts(*f, rules, files.dir / "vuz.ini", 0, askZero);
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->title, "Импорт");
        EXPECT_EQ(stop->text,
                  "Невозможно найти файл ssb.dbf\rПроверьте путь в vuz.ini (VORLEN_PATH_TO_SSB=путь)");
        EXPECT_EQ(digest(*f), "");
    }
    {
        DebtFiles files;
        DebtReport r;
        db::Table form7(r.db, reports::treasury::form7kd());
        auto f = r.form(form7Layout(), form7);
        const int fd = ::open((files.dir / "zachto.dbf").c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        // A flock lock belongs to the open file description, so it conflicts with a flock taken
        // through another open of the file even inside this one process.
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        bool asked = false;
        const auto stop = importDebts(*f, rules, files.dir / "vuz.ini", 0, [&] {
            asked = true;
            return std::optional<std::int64_t>(0);
        });
        ::close(fd);
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->title, "Проверка доступа к файлу");
        EXPECT_EQ(stop->text, "Нет доступа к файлу zachto.dbf!");
        EXPECT_FALSE(asked) << "the dialog comes after the access test";
        EXPECT_EQ(digest(*f), "");
    }
    {
        DebtFiles files;
        writeBytes(files.dir / "ostatok.dbf", std::string(40, '\x03'));
        DebtReport r;
        db::Table form7(r.db, reports::treasury::form7kd());
        auto f = r.form(form7Layout(), form7);
        EXPECT_ANY_THROW(importDebts(*f, rules, files.dir / "vuz.ini", 0, askZero));
        EXPECT_EQ(digest(*f), "") << "a damaged file lists no rows";
    }
    {
        // A table without the field the import reads.
        DebtFiles files;
        // Replaces ist.dbf with a table that lacks fond, the field that tells the general fund
        // from the special one.
        writeOutsideTable(files.dir / "ist.dbf", {C("kist", 3), C("kfk", 10)}, {{"1", "1011010"}});
        DebtReport r;
        db::Table form7(r.db, reports::treasury::form7kd());
        auto f = r.form(form7Layout(), form7);
        EXPECT_ANY_THROW(importDebts(*f, rules, files.dir / "vuz.ini", 0, askZero));
        EXPECT_EQ(digest(*f), "");
    }
}

TEST(DebtImport, CancelledDialogWritesNothingAndConfirmedImportFillsTheReport) {
    DebtFiles files;
    DebtReport r;
    db::Table form7(r.db, reports::treasury::form7kd());
    auto f = r.form(form7Layout(), form7);
    const DebtRules& rules = *form7Layout().debts;
    // No stop is returned for a cancelled dialog either, so the result alone does not tell
    // cancelled from done; the cells have to be looked at.
    EXPECT_FALSE(importDebts(*f, rules, files.dir / "vuz.ini", 0, [] { return std::nullopt; }));
    EXPECT_EQ(DebtReport::cells(*f, {"f1"}), "");
    EXPECT_FALSE(
        importDebts(*f, rules, files.dir / "vuz.ini", 0, [] { return std::optional<std::int64_t>(1); }));
    // The dialog chose source 1, so 2210 closes at 20/2 without the 5/50 of source 2, and the
    // closing income of 13/14, also from source 2, is missing.
    EXPECT_EQ(DebtReport::cells(*f, {"f1", "f5", "f2r", "ff2"}),
              "10: 11 12 0 0; 40: 3 0 0 0; 100: 10 1 20 2; 200: 0 0 0 0; ");
}

TEST(DebtImport, NamedColumnFormListsItsReportAfreshOnceTheDialogIsConfirmed) {
    DebtFiles files;
    DebtReport r;
    db::Table form7km(r.db, reports::treasury::form7km());
    auto f = r.form(reports::treasury::form7kmLayout(), form7km);
    // The rows are listed beforehand, so the test starts from a report that already holds
    // something to lose.
    f->insert_list();
    framework::report::ReportCondition row2210 = f->condition();
    row2210.add("nstr", 100);
    // 999 is a mark that no import could produce from these balances: it must survive the
    // cancelled dialog and be gone after the confirmed one.
    form7km.update(form7km.fetch(row2210.toQuery(form7km.decl())).at(0).recno(),
                   {{"begin_d", db::Decimal(999)}});
    const DebtRules& rules = *reports::treasury::form7kmLayout().debts;
    const std::vector<std::string> cells = {"begin_d", "budget1_k", "ne_budget1_k", "now_d", "total2_k"};
    EXPECT_FALSE(importDebts(*f, rules, files.dir / "vuz.ini", 1, [] { return std::nullopt; }));
    EXPECT_EQ(DebtReport::cells(*f, {"begin_d"}), "10: 0; 40: 0; 100: 999; 200: 0; ") << "cancelled: kept";

    EXPECT_FALSE(
        importDebts(*f, rules, files.dir / "vuz.ini", 1, [] { return std::optional<std::int64_t>(0); }));
    // Source 3 is the only one of the special fund: it opens at 0/33 and closes at 300/30, all on
    // code 2210 in row 100.
    EXPECT_EQ(DebtReport::cells(*f, cells),
              "10: 0 0 0 0 0; 40: 0 0 0 0 0; 100: 0 0 33 300 30; 200: 0 0 0 0 0; ")
        << "a special-fund report's opening payables go to ne_budget1_k";
    EXPECT_FALSE(
        importDebts(*f, rules, files.dir / "vuz.ini", 0, [] { return std::optional<std::int64_t>(0); }));
    // Back on the general fund the opening credit of 1 goes to budget1_k, and the 33 left in
    // ne_budget1_k by the previous import is gone.
    EXPECT_EQ(DebtReport::cells(*f, cells),
              "10: 11 12 0 13 14; 40: 3 0 0 0 0; 100: 10 1 0 25 52; 200: 0 0 0 0 0; ")
        << "the KPK's sources; the rows listed afresh";
}

}  // namespace
}  // namespace pelt::test
