#include "reports/payroll/labour/text_mode/quarterly_statement.h"
#include "labour_fixture.h"
#include "platform/text/ini_file.h"
#include "reports/payroll/labour/labour_tables.h"
#include "reports/payroll/labour/monthly_report.h"
#include "reports/payroll/labour/text_mode/quarterly_statement_rows.h"

namespace pelt::reports::payroll::labour {
namespace {

using test::accrual;
using test::card;
using test::date;
using test::days;
using test::PayrollRecord;
using test::PayrollRow;
using test::person;
using test::textValue;
using test::with;

PayrollRow payCode(int kdnu, const char* strotru, int fo = 0) {
    return {{"kdnu", db::Decimal(kdnu)}, {"strotru", std::string(strotru)}, {"fo", db::Decimal(fo)}};
}

// January to March 2026; promzar holds March. (1,1) a woman paid by days, (1,2) a man paid by the hour,
// (2,1) a part-timer, (2,2) a one-off worker, (1,3) and (1,4) women on the maternity schedule 5, (1,3)
// dismissed on 31 March; the archive holds the woman (1,9).
struct QuarterlyStatementTest : test::LabourFixture {
    QuarterlyOptions options = quarterlyStatementDefaults({2026, 6, 15});
    PredBounds bounds;

    QuarterlyStatementTest() {
        options.thousands = 0;
        options.maternity = 5;
        for (int k = 22; k <= 34; ++k) bounds[k] = 5000;
        bounds[22] = 1000;
        bounds[23] = 1100;
        bounds[24] = 3000;
        const auto jan = date(2026, 1, 1), feb = date(2026, 2, 1), mar = date(2026, 3, 1),
                   apr = date(2026, 4, 1);
        write("sotd", {{{{"kdo", db::Decimal(1)}, {"faki", db::Decimal(1)}}},
                       {{{"kdo", db::Decimal(2)}, {"faki", db::Decimal(2)}}}});
        write("stabn",
              {{person(1, 1, 0, "Ж", "100", {{"bso", db::Decimal(6100)}})},
               {person(1, 2, 0, "М", "100", {{"bso", db::Decimal(6101)}})},
               {person(2, 1, 1, "М", "50")},
               {person(2, 2, 9, "М", "100")},
               {person(1, 3, 0, "Ж", "100", {{"ngraf", db::Decimal(5)}, {"datay", date(2026, 3, 31)}})},
               {person(1, 4, 0, "ж", "100", {{"ngraf", db::Decimal(5)}})}});
        write("backup", {{person(1, 9, 0, "Ж", "100", {{"datay", date(2026, 2, 15)}})}});
        write("snu", {{payCode(6100, "4020")},
                      {payCode(6101, "4020", 1)},
                      {payCode(6200, "4040")},
                      {payCode(6300, "4090")},
                      {payCode(6400, "4020 4050")},
                      {payCode(6500, "7020")},
                      {payCode(6600, "4110")},
                      {payCode(5000, "4020")}});
        write("nak", {{accrual(1, 1, 6100, "1000", jan, jan)},
                      {accrual(1, 1, 6200, "200", feb, feb)},
                      {accrual(1, 1, 6100, "55", mar, feb)},
                      {accrual(1, 2, 6101, "3000", jan, feb)},
                      {accrual(1, 2, 6400, "500", feb, feb)},
                      {accrual(1, 2, 6300, "100", jan, jan)},
                      {accrual(1, 2, 6500, "700", jan, jan)},
                      {accrual(1, 2, 6600, "60", feb, feb)},
                      {accrual(1, 2, 5000, "999", jan, jan)},
                      {accrual(1, 2, 6100, "888", mar, mar)},
                      {accrual(1, 2, 6100, "77", mar, apr)},
                      {accrual(2, 1, 6400, "40", jan, jan)},
                      {accrual(2, 2, 6100, "90", jan, jan)}});
        write("promzar", {{accrual(1, 1, 6100, "1100", mar, mar)}, {accrual(1, 2, 6101, "3100", mar, mar)}});
        write("bacnak", {{accrual(1, 9, 6100, "400", feb, feb)}});
        write("graf", {{with(days(2026, 3, "8", "В"), {{"ngraf", db::Decimal(1)},
                                                       {"datar", mar},
                                                       {"clock", db::Decimal(176)},
                                                       {"fakt_otr", db::Decimal(22)}})}});
        write("tabel", {{with(days(2026, 3, "8", "В"),
                              {{"kdo", db::Decimal(1)}, {"tbn", db::Decimal(1)}, {"datar", mar}})}});
        auto archived = [](int tbn, dbf::Value month, PayrollRow more) {
            return PayrollRecord{with(
                std::move(more), {{"kdo", db::Decimal(1)}, {"tbn", db::Decimal(tbn)}, {"datar", month}})};
        };
        write("atabel", {archived(1, mar, {{"clock", db::Decimal(176)}}),
                         archived(2, mar, {{"clock", db::Decimal(176)}}),
                         archived(9, feb, {{"daty1", textValue("7,5")}, {"clockis", db::Decimal(2)}})});
        emptyTables({"requisit"});
    }

    std::map<std::string, std::string> column(const char* field) {
        std::map<std::string, std::string> out;
        for (const db::Record& r : db::Table(db, trudTable(db)).fetch())
            out[std::string(r["rad"].text())] = r[field].decimal().toString();
        return out;
    }
    void run() {
        auto result = runQuarterlyStatement(db, ini, options, bounds);
        ASSERT_TRUE(std::holds_alternative<std::vector<TrudRow>>(result));
    }
};

TEST_F(QuarterlyStatementTest, PayFundGradingAndSectionTwoByTheStatementsOwnRules) {
    run();
    // 4020: 1000 + 55 (March booked in February) + 3000 (January booked in February) + 500 + 1100 + 3100 of
    // promzar + 400 of the archive; not code 5000, not nak's 888 booked in promzar's month, not March's 77
    // booked in April. 4030 = 200 + 500; 4080 = 100; 4010 = 100 + 9155 + 700.
    const auto summe = column("summe");
    const std::vector<std::pair<const char*, const char*>> pay = {
        {"4010", "9955.00"}, {"4020", "9155.00"}, {"4030", "700.00"}, {"4040", "200.00"}, {"4050", "500.00"},
        {"4060", "0.00"},    {"4080", "100.00"},  {"4090", "100.00"}, {"4110", "60.00"},  {"4120", "0.00"}};
    for (const auto& [rad, v] : pay) EXPECT_EQ(summe.at(rad), v) << rad;
    // Women's pay 1000 + 200 + 55 + 1100 + 400; the part-timer's 40 twice, for 4020 and 4050.
    const auto fot = column("fot");
    EXPECT_EQ(fot.at("7010"), "2755.00");
    EXPECT_EQ(fot.at("7020"), "700.00");
    EXPECT_EQ(fot.at("7030"), "80.00");
    EXPECT_EQ(fot.at("7040"), "90.00");
    // Women at the end (1,1) and (1,4), less (1,4) of the maternity schedule; (1,3) left on 31 March.
    const auto srKol = column("sr_kol");
    EXPECT_EQ(srKol.at("7010"), "1.00");
    EXPECT_EQ(srKol.at("7030"), "1.00");
    EXPECT_EQ(srKol.at("7040"), "1.00");
    // (1,1): March's sheet 22 × 8 = 176 (not her archived March); the archived (1,9): 7.5 + overtime 2.
    EXPECT_EQ(column("chas").at("7010"), "185.50");
    // March's pay: (1,1) 1100 + 55 = 1155, 22 scheduled days of 22: above 1100, up to 3000: count 23;
    // (1,2) 77 + 3100 = 3177 (not nak's 888 of promzar's month), hourly, archived 176 of 176: count 24. Full month: (1,1) of nak's
    // March rows with an archived March of the schedule's 176 hours.
    const auto kol = column("kol");
    EXPECT_EQ(kol.at("8010"), "2.00");
    EXPECT_EQ(kol.at("8030"), "0.00");
    EXPECT_EQ(kol.at("8040"), "1.00");
    EXPECT_EQ(kol.at("8050"), "1.00");
    EXPECT_EQ(kol.at("8160"), "1.00");

    const auto rows = db::Table(db, trudTable(db)).fetch();
    ASSERT_EQ(rows.size(), kQuarterlyStatementRows.size());
    EXPECT_EQ(rows[33]["rad"].text(), "8020");
    EXPECT_EQ(std::string(rows[33]["what"].text()), std::string(17, ' ') + " до       1000");
    EXPECT_EQ(std::string(rows[34]["what"].text()), "вiд       1000 до       1100");
    EXPECT_EQ(rows.back()["rad"].text(), " 5061");
    EXPECT_EQ(rows.back()["monthi"].text(), "березень");
    EXPECT_EQ(rows.front()["monthi"].text(), "");
}

TEST_F(QuarterlyStatementTest, ARehiredEmployeesArchivedPayCountsEachRow) {
    // (1,1) is on staff and in the archive; the archive holds two equal accruals of 300 for her.
    const auto feb = date(2026, 2, 1);
    write("backup",
          {{person(1, 9, 0, "Ж", "100", {{"datay", date(2026, 2, 15)}})}, {person(1, 1, 0, "Ж", "100")}});
    write("bacnak", {{accrual(1, 9, 6100, "400", feb, feb)},
                     {accrual(1, 1, 6100, "300", feb, feb)},
                     {accrual(1, 1, 6100, "300", feb, feb)}});
    run();
    // 4020: the 9155 of the rows above and 300 twice; the women's pay 2755 + 600.
    EXPECT_EQ(column("summe").at("4020"), "9755.00");
    EXPECT_EQ(column("fot").at("7010"), "3355.00");
}

TEST_F(QuarterlyStatementTest, ShorterPeriodsRunsInARowAndABadStart) {
    // Two months: the last month is February, nobody has pay of it, and there is no third month.
    options.months = 2;
    run();
    auto kol = column("kol");
    EXPECT_EQ(kol.at("8010"), "0.00");
    EXPECT_EQ(kol.at("8160"), "0.00");
    EXPECT_EQ(db::Table(db, trudTable(db)).fetch().back()["monthi"].text(), "***");
    // A second run appends its rows after the first one's.
    options.months = 3;
    run();
    EXPECT_EQ(db::Table(db, trudTable(db)).count(), 2 * std::int64_t(kQuarterlyStatementRows.size()));
    options.startValid = false;
    auto stop = runQuarterlyStatement(db, ini, options, bounds);
    ASSERT_TRUE(std::holds_alternative<framework::imports::ImportStop>(stop));
    EXPECT_EQ(std::get<framework::imports::ImportStop>(stop).text, kInvalidReportDate);
    EXPECT_EQ(db::Table(db, trudTable(db)).count(), 2 * std::int64_t(kQuarterlyStatementRows.size()));
}

TEST_F(QuarterlyStatementTest, BoundsAreKeptBetweenRunsInTheirSection) {
    const PredBounds defaults = loadStatementBounds(ini);
    EXPECT_EQ(defaults.at(22), db::Decimal(237));
    EXPECT_EQ(defaults.at(23), db::Decimal(200));
    EXPECT_EQ(defaults.at(34), db::Decimal(2000));
    PredBounds typed = defaults;
    typed[22] = *db::Decimal::parse("237.5");
    storeStatementBounds(ini, typed);
    EXPECT_EQ(loadStatementBounds(ini), typed);
    EXPECT_EQ(text::ReadFileIni(ini, "trud_kv", "pred22"), std::optional<std::string>("237.50"));
}

}  // namespace
}  // namespace pelt::reports::payroll::labour
