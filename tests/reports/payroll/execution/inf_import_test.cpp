/*
 * Runs the import of payroll postings and balances into the execution report on small dbf tables
 * and checks the rows that come out. The fixture writes departments, sources, postings and
 * balances; a test varies the settings or the dates, calls run and reads the q1 report back as one
 * line of text per row. Many of the written rows are there to be refused, so a changed filter
 * shows up as a changed amount or an extra row. The last test goes through several ways an import
 * stops and checks that the report and the ini keep their content.
 */
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "framework/imports/import_end.h"
#include "inf_fixture.h"
#include "reports/payroll/execution/inf_import.h"

namespace pelt::reports::payroll::execution {
namespace {

using test::amt;
using test::day;
using test::num;
using test::PayrollRow;

// A wage posting. The document number ndoc decides which columns it reaches, the source stat
// decides its fund, and the default date of 15 February lies inside q1.
PayrollRow wage(long kdo, long kfk, long ndoc, const char* summe, long stat,
                dbf::Value data = day(2026, 2, 15)) {
    return {{"kdodeb", num(std::to_string(kdo).c_str())},
            {"kfk", num(std::to_string(kfk).c_str())},
            {"spz", num("2111")},
            {"ndoc", num(std::to_string(ndoc).c_str())},
            {"summe", num(summe)},
            {"stat", num(std::to_string(stat).c_str())},
            {"data", std::move(data)}};
}

// Accounts are given as "651/ 1": the first three characters become the bs field and the text from
// the fifth on the ss field, so the slash is skipped and the blank stays, giving "651" and " 1".
// The literals must keep this shape, since both offsets are fixed.
PayrollRow charge(long kdnu, const char* debit, const char* credit, const char* summe) {
    return {{"kdodeb", num("1")},
            {"kfk", num("2201160")},
            {"spz", num("2120")},
            {"kdnu", num(std::to_string(kdnu).c_str())},
            {"summe", num(summe)},
            {"stat", num("10")},
            {"data", day(2026, 3, 1)},
            {"bsdeb", std::string(debit, 3)},
            {"ssdeb", std::string(debit + 4)},
            {"bskre", std::string(credit, 3)},
            {"sskre", std::string(credit + 4)}};
}

// A balance of account bs/ss on 31 March 2026, the last day of q1. Debit and credit stand apart
// and the import takes debit minus credit, so 20 and 5 give 15.
PayrollRow rest(long kdo, long stat, long nreg, const char* bs, const char* ss, const char* deb,
                const char* kre) {
    return {{"kdo", num(std::to_string(kdo).c_str())},
            {"stat", num(std::to_string(stat).c_str())},
            {"nreg", num(std::to_string(nreg).c_str())},
            {"bs", std::string(bs)},
            {"ss", std::string(ss)},
            {"datareg", day(2026, 3, 31)},
            {"summedeb", num(deb)},
            {"summekre", num(kre)}};
}

// gtest builds a new fixture for each test, so the constructor writes the tables anew before every
// test body.
struct InfImport : test::InfFixture {
    InfImport() {
        // The blanks around the first name must be gone in the report's cname. Departments 3 and
        // 5, used further down, are left out here on purpose of the refusal they test.
        write("sotd", {{{{"kdo", num("1")}, {"no", std::string("  Факультет ")}}},
                       {{{"kdo", num("2")}, {"no", std::string("Библиотека")}}}});
        // Sources 10 and 20 differ in fund, 0 and 1. Source 30 has KFK 0, so the balance written
        // for it has no row to go to; source 99 of one posting is not listed.
        write("ist", {{{{"kist", num("10")}, {"fond", num("0")}, {"kfk", num("2201160")}}},
                      {{{"kist", num("20")}, {"fond", num("1")}, {"kfk", num("2201160")}}},
                      {{{"kist", num("30")}, {"fond", num("0")}, {"kfk", num("0")}}}});
        // The refused postings at the end have the amounts 1, 2, 4, 8 and 16, so a wrong total
        // tells which of them slipped in: n5 of 1018 instead of 1000 would mean 2 and 16.
        write("balans", {
                            {wage(1, 2201160, 7, "1000", 10)},           // lists 1 and 5
                            {wage(1, 2201160, 115, "200", 20)},          // lists 3 and 12: twice into n7
                            {wage(1, 2201160, 15, "50", 10)},            // in no list: 115 is not 15
                            {charge(66100, "651/ 1", "311/ 1", "300")},  // debit listed: cash
                            {charge(66102, "812/ 1", "651/ 1", "370")},  // credit listed: actual
                            {charge(66101, "651/ 1", "651/ 1", "999")},  // another operation
                            {wage(2, 2201160, 7, "500", 10)},
                            {wage(2, 2201170, 7, "10", 10)},
                            {wage(2, 2201160, 999, "40", 10)},
                            {wage(1, 2201180, 999, "70", 10)},  // a row of zeros, dropped
                            {wage(3, 2201160, 7, "1", 10)},     // no such department
                            {wage(1, 2201160, 7, "2", 99)},     // no such source
                            {wage(1, 0, 7, "4", 10)},           // KFK 0
                            {wage(1, 2201160, 7, "8", 10, day(2026, 4, 1))},
                            {wage(1, 2201160, 7, "16", 10), true},  // marked deleted
                        });
        // Just the first balance counts. The others differ from it in one point each: nreg 2111
        // instead of 2120, the source with KFK 0, an unknown department, and account 652/01 where
        // the settings list 652/10.
        write("ostatok", {{rest(1, 10, 2120, "651", " 1", "20", "5")},
                          {rest(1, 10, 2111, "651", " 1", "100", "0")},
                          {rest(1, 30, 2120, "651", " 1", "100", "0")},
                          {rest(5, 10, 2120, "651", " 1", "100", "0")},
                          {rest(1, 10, 2120, "652", "01", "100", "0")}});
    }
    // Index i holds setting i + 1: 0, 2, 4 and 11 are the code lists 1, 3, 5 and 12, then 13 is
    // the fund and 14 the accounts. The rest stay empty. A list may end with a comma or, like list
    // 12, without one.
    std::vector<std::string> settings(const char* fund = "2", const char* accounts = "651/ 1,652/10,") const {
        std::vector<std::string> v(15);
        v[0] = "7,12,";
        v[2] = "115,";
        v[4] = "7,";
        v[11] = "115";
        v[13] = fund;
        v[14] = accounts;
        return v;
    }
    // The range selects source rows by date and an empty one stands for q1. The period the rows
    // are stored under is q1 in either case.
    InfImportResult run(const std::vector<std::string>& values, InfPeriod range = {}) {
        if (range.start.isEmpty()) range = q1;
        return runInfImport(inf, q1, range, values, ini);
    }
    // The report's rows as "nstr kpk kdo cname" and the cells asked for.
    std::vector<std::string> rows(std::initializer_list<const char*> cells) const {
        // The lines keep the order of reportRows, so comparing them also checks the numbering and
        // the sort.
        std::vector<std::string> out;
        for (const db::Record& r : reportRows(inf, q1)) {
            std::string line = r["nstr"].decimal().toString(0) + " " + r["kpk"].decimal().toString(0) + " " +
                               r["kdo"].decimal().toString(0) + " " + std::string(r["cname"].text());
            for (const char* c : cells) line += " " + std::string(c) + "=" + r[c].decimal().toString(2);
            out.push_back(line);
        }
        return out;
    }
};

// Fund 2 takes postings of both sources, 0 and 1 just those whose source has that fond. From fund
// 2 to fund 0 department 1 loses the 200 of source 20, which counted twice, so n7 falls from 400
// to 0 and n4 from 2400 to 2000.
TEST_F(InfImport, PostingsAndBalancesBecomeRowsPerKfkAndDepartmentByTheFund) {
    struct Case {
        const char* fund;
        std::vector<std::string> rows;
    };
    // Fund 2: department 1 wages 1000 (n5, n9) + 2*200 (n7) = 2400; actual 370, cash 300 + 20 - 5.
    const std::vector<Case> cases = {
        {"2",
         {"1 2201160 1 Факультет n4=2400.00 n5=1000.00 n7=400.00 n9=1000.00 n16=370.00 n17=2770.00 "
          "n19=315.00 "
          "n20=2715.00",
          "2 2201160 2 Библиотека n4=1000.00 n5=500.00 n7=0.00 n9=500.00 n16=0.00 n17=1000.00 n19=0.00 "
          "n20=1000.00",
          "3 2201170 2 Библиотека n4=20.00 n5=10.00 n7=0.00 n9=10.00 n16=0.00 n17=20.00 n19=0.00 n20=20.00"}},
        {"0",
         {"1 2201160 1 Факультет n4=2000.00 n5=1000.00 n7=0.00 n9=1000.00 n16=370.00 n17=2370.00 n19=315.00 "
          "n20=2315.00",
          "2 2201160 2 Библиотека n4=1000.00 n5=500.00 n7=0.00 n9=500.00 n16=0.00 n17=1000.00 n19=0.00 "
          "n20=1000.00",
          "3 2201170 2 Библиотека n4=20.00 n5=10.00 n7=0.00 n9=10.00 n16=0.00 n17=20.00 n19=0.00 n20=20.00"}},
        // The special fund holds only the posting of source 20; the balance asks no fund.
        {"1",
         {"1 2201160 1 Факультет n4=400.00 n5=0.00 n7=400.00 n9=0.00 n16=0.00 n17=400.00 n19=15.00 "
          "n20=415.00"}},
    };
    // The three imports go into one report, so each must also remove what the one before left: the
    // two library rows of fund 0 have to be gone for fund 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fund);
        const InfImportResult r = run(settings(c.fund));
        ASSERT_FALSE(r.stop) << r.stop->text;
        EXPECT_EQ(rows({"n4", "n5", "n7", "n9", "n16", "n17", "n19", "n20"}), c.rows);
    }
}

// The first import into an empty report counts the cells it fills that the grid shows: № and the
// institution and KFK of each row, and its amounts that are not zero (rows as in the fund-2 case above).
TEST_F(InfImport, TheFirstImportSaysHowManyCellsItFilled) {
    const InfImportResult r = run(settings());
    ASSERT_FALSE(r.stop) << r.stop->text;
    // 3 + 9 (n4 n5 n7 n9 n16 n17 n18 n19 n20), 3 + 6 (n4 n5 n9 n17 n18 n20), 3 + 6: 12 + 9 + 9.
    EXPECT_EQ(framework::imports::importEndMessage(r.filled), "Імпорт завершено: заповнено клітинок: 30.");
}

// The typed row is matched by kpk and kdo: its plan n1 and n2 survives, while its name becomes the
// department's. The typed row without a department matches nothing imported and disappears with
// its n1 of 3. The half-year report starts on the same day, so its survival shows that the end
// date counts too.
TEST_F(InfImport, ASecondImportReplacesTheRowsKeepingThePlanAndAnotherReport) {
    const InfPeriod half{{2026, 1, 1}, {2026, 6, 30}};
    const std::int64_t other = row(half, {{"n5", "7"}, {"n4", "99"}});
    const std::int64_t typed = row(q1, {{"n1", "5000"}, {"n2", "1000"}, {"cname", "Вручну"}});
    inf.update(typed, {{"kpk", 2201160}, {"kdo", 1}});
    row(q1, {{"n1", "3"}, {"cname", "Вручну без відділу"}});
    ASSERT_FALSE(run(settings()).stop);
    const InfImportResult again = run(settings());
    ASSERT_FALSE(again.stop);
    EXPECT_EQ(again.filled, 0U) << "the same postings rewrite the rows as they were";
    // n3 is still zero although n1 and n2 are kept, because the import leaves the plan's total to
    // dosum.
    EXPECT_EQ(rows({"n1", "n2", "n3"}),
              (std::vector<std::string>{"1 2201160 1 Факультет n1=5000.00 n2=1000.00 n3=0.00",
                                        "2 2201160 2 Библиотека n1=0.00 n2=0.00 n3=0.00",
                                        "3 2201170 2 Библиотека n1=0.00 n2=0.00 n3=0.00"}));
    expect(other, {{"n5", "7"}, {"n4", "99"}});
    // The report window's totals then give the plan and the percents: 2770 / 6000 * 100 = 46.166...
    dosum(inf, q1, false);
    const db::Record first = reportRows(inf, q1).front();
    EXPECT_EQ(first["n3"].decimal(), amt("6000"));
    EXPECT_EQ(first["n21"].decimal(), amt("46.17"));
    // The value at index 2 is stored under kod_inf3, as the keys count from 1.
    EXPECT_EQ(test::readBytes(ini).find("kod_inf3=115,") != std::string::npos, true);
}

// Of the postings only the one of 1 April, amount 8, lies in the range. Its row is still found
// under q1.
TEST_F(InfImport, TheDialogsDatesSelectWhileTheRowsStayInTheReportsPeriod) {
    ASSERT_FALSE(run(settings(), {{2026, 4, 1}, {2026, 4, 30}}).stop);
    EXPECT_EQ(rows({"n5"}), (std::vector<std::string>{"1 2201160 1 Факультет n5=8.00"}));
}

// An empty list means no account, not every account: 370, 300 and the balance of 15 drop out,
// while the wages still produce the row.
TEST_F(InfImport, AnEmptyAccountListTakesNoChargesAndNoBalances) {
    ASSERT_FALSE(run(settings("2", "")).stop);
    EXPECT_EQ(rows({"n16", "n19"}).front(), "1 2201160 1 Факультет n16=0.00 n19=0.00");
}

TEST_F(InfImport, AStoppedImportLeavesTheReportAndVuzIniAsTheyWere) {
    row(q1, {{"cname", "Вручну"}, {"n5", "5"}});
    const auto before = rows({"n5"});
    const std::string iniBefore = test::readBytes(ini);
    // A failed ASSERT_TRUE leaves just this lambda, which keeps r.stop from being read when it is
    // empty; the test itself goes on with the next case.
    const auto unchanged = [&](const InfImportResult& r, const char* says) {
        ASSERT_TRUE(r.stop);
        EXPECT_NE(r.stop->text.find(says), std::string::npos) << r.stop->text;
        EXPECT_EQ(rows({"n5"}), before);
        EXPECT_EQ(test::readBytes(ini), iniBefore);
    };
    // A code that is not a number, a fund other than 0, 1 or 2 and an account without a slash each
    // stop the import, and the message has to name the setting concerned.
    auto bad = settings();
    bad[4] = "7,x,";
    unchanged(run(bad), "премії");
    unchanged(run(settings("3")), "Фонд");
    unchanged(run(settings("2", "651/ 1,6511,")), "Балансовые счета");

    const auto ist = framework::imports::payrollFile(vorlen, "ist");
    std::filesystem::rename(ist, dir / "ist.keep");
    unchanged(run(settings()), "Невозможно найти файл ist.dbf");
    std::filesystem::rename(dir / "ist.keep", ist);

    // A flock lock belongs to the open file description, so it shuts out another open of the file
    // even in the same process. Closing fd releases it.
    const int fd = ::open(framework::imports::payrollFile(vorlen, "balans").c_str(), O_RDWR);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    unchanged(run(settings()), "Нет доступа к файлу balans.dbf!");
    ::close(fd);

    const auto ostatok = framework::imports::payrollFile(vorlen, "ostatok");
    const std::string good = test::readBytes(ostatok);
    // The table is cut in half and put back right after the check, so the next case has a single
    // cause for its stop.
    test::writeBytes(ostatok, good.substr(0, good.size() / 2));
    unchanged(run(settings()), "ostatok");
    test::writeBytes(ostatok, good);

    const auto balans = framework::imports::payrollFile(vorlen, "balans");
    const std::string stored = test::readBytes(balans);
    // One character is replaced in place, so the length and layout of the table hold and only the
    // amount of record 1 cannot be read.
    std::string damaged = stored;
    const auto summe = damaged.find("1000.00");
    ASSERT_NE(summe, std::string::npos);
    damaged[summe + 1] = 'x';  // the amount of the first posting
    test::writeBytes(balans, damaged);
    unchanged(run(settings()), "запис 1, поле SUMME");
    test::writeBytes(balans, stored);

    // BEGIN IMMEDIATE takes SQLite's write lock on a second connection. The import can still read
    // but not write, and the rows can be compared while the lock is held.
    db::Container other(dir / "kazna.db");
    ASSERT_EQ(sqlite3_exec(other.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    unchanged(run(settings()), "Звіт не записано");
    sqlite3_exec(other.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace
}  // namespace pelt::reports::payroll::execution
