/*
 * Runs the straxx import on a small payroll folder for the second quarter of 2026 and compares the
 * cells of one record with worked-out sums. SetUp writes rows that count next to rows that differ
 * from them in date, rate, code or deletion mark and have to stay out. The import reads the folder
 * when it is called, so a test may first rewrite single tables. The expected cells depend on
 * SetUp's rows together, and changing one row can shift several tests.
 */
#include "reports/payroll/funds/straxx_import.h"
#include "fund_fixture.h"
#include "platform/text/ini_file.h"

namespace pelt::reports::payroll::funds {
namespace {

using framework::imports::PayrollRow;
using test::balance;
using test::day;
using test::num;
using test::operation;
using test::posting;
using Cells = std::vector<std::pair<const char*, const char*>>;

PayrollRow at(const char* cena, PayrollRow row) {
    row.emplace_back("cena", num(cena));
    return row;
}

// A transfer of the quarter from account 651 to 311, its purpose text and expenditure code.
PayrollRow paid(dbf::Value data, const char* summe, const char* what, const char* spz = "0",
                const char* group = "0") {
    // datareg stays at 1 May whatever data says, so the transfer of 2 July is kept out of the
    // quarter by data alone.
    return {{"ndoc", num("901")},          {"data", data},
            {"datareg", day(2026, 5, 1)},  {"bsdeb", std::string("651")},
            {"bskre", std::string("311")}, {"summe", num(summe)},
            {"what", std::string(what)},   {"spz", num(spz)},
            {"grupend", num(group)},       {"grupenk", num(group)}};
}

PayrollRow card(const char* tbn, const char* nadosoc, dbf::Value datasoce, const char* ktsz,
                const char* petna, const char* vidr, dbf::Value datap, dbf::Value datay = {}) {
    PayrollRow row = {
        {"kdo", num("1")},           {"tbn", num(tbn)},     {"nadosoc", num(nadosoc)}, {"datasoce", datasoce},
        {"ktsz", std::string(ktsz)}, {"petna", num(petna)}, {"vidr", num(vidr)},       {"datap", datap}};
    // Without datay the field is left out of the row instead of being stored blank, so stabn and
    // backup rows differ in their set of fields.
    if (!std::holds_alternative<std::monostate>(datay)) row.emplace_back("datay", datay);  // backup only
    return row;
}

PayrollRow pay(const char* tbn, const char* kdnu, const char* smp, dbf::Value datvz) {
    return {{"kdo", num("1")}, {"tbn", num(tbn)}, {"kdnu", num(kdnu)}, {"smp", num(smp)}, {"datvz", datvz}};
}

// tBs, tSs, ndoc2, ndoc3, nFaki, kekv2, kekv3.
std::vector<std::string> settings(const char* ndoc2 = "21", const char* kekv2 = "", const char* nFaki = "") {
    // Read by position. By default kekv2 and kekv3 are empty, and transfers are then told apart by
    // the code inside their purpose text.
    return {"651", "01", ndoc2, "22", nFaki, kekv2, ""};
}

struct StraxxImport : test::FundFixture {
    db::Table straxx = table(straxxTable());
    std::int64_t q2 = 0;

    void SetUp() override {
        framework::record_set::RecordSet set(straxx);
        q2 = *set.create(2026, 2);
        // Leftovers of an earlier fill: rad1 and f11 have to drop to zero in the import, while
        // rsum6, rn3, rtd6 and srtd1 have to survive it.
        straxx.update(q2, {{"rad1", test::amt("9")},
                           {"rsum6", test::amt("66")},
                           {"rn3", test::amt("33")},
                           {"f11", test::amt("5")},
                           {"rtd6", test::amt("6")},
                           {"srtd1", test::amt("1")}});
        // rn2 is 11 + 6 = 17: the row at another rate still gives its contribution, although its
        // base of 300 reaches neither rsum5 nor rsum17. The February row brings no base into the
        // quarter, but its 40 becomes srn, just as the 5 posted in January becomes ssn.
        write("balans",
              {{at("0.016", posting("99994", day(2026, 4, 9), day(2026, 4, 1), "1000", "16"))},
               {at("0.022", posting("699994", day(2026, 5, 9), day(2026, 5, 1), "500", "11"))},
               {at("0.02", posting("99994", day(2026, 5, 9), day(2026, 5, 1), "300", "6"))},  // another rate
               {at("0.016", posting("99994", day(2026, 2, 9), day(2026, 2, 1), "2500", "40"))},  // before S
               {posting("333", day(2026, 1, 9), day(2026, 1, 1), "0", "5")},
               {posting("334", day(2026, 6, 9), day(2026, 6, 1), "0", "7")},
               {posting("6001", day(2026, 4, 30), day(2026, 4, 1), "0", "1")},  // April's payroll is taken
               {posting("6002", day(2026, 5, 30), day(2026, 5, 1), "0", "1")},  // not an accrual code
               {paid(day(2026, 5, 10), "100", "внески 50040100")},
               {paid(day(2026, 5, 10), "100", "внески 50040100")},  // the same again counts again
               {paid(day(2026, 5, 11), "80", "без коду", "2120")},
               {paid(day(2026, 6, 2), "30", "внески 50040200")},
               {paid(day(2026, 7, 2), "900", "внески 50040100")}});  // after the quarter
        // Operation 21 is listed twice with the same accounts, yet a transfer counts once per
        // posting: rp2 is 100 + 100 = 200, not 400.
        write("oper", {{operation("21", "651", "", "311", "")},
                       {operation("21", "651", "", "311", "")},
                       {operation("22", "651", "", "311", "")}});
        // Leaves 500 - 100 = 400, expected in rad9, with rad1 at zero.
        write("ostatok", {{balance("651", "01", day(2026, 1, 1), "500", "100")}});
        write("snu", {{{{"kdnu", num("6001")}, {"prum", num("1")}}},
                      {{{"kdnu", num("6002")}, {"prum", num("0")}}},
                      {{{"kdnu", num("100")}, {"prum", num("1")}}}});
        // Card 16 repeats card 11 apart from its number and the deletion mark, so reading deleted
        // rows would count a second disabled person.
        write("stabn",
              {{card("10", "1", day(2005, 3, 1), "", "0", "0", day(2020, 1, 1))},  // pensioner before 2009
               {card("11", "0", {}, "2", "0", "0", day(2020, 1, 1))},              // disabled
               {card("12", "0", {}, "", "2", "0", day(2020, 1, 1))},               // serviceman
               {card("13", "1", day(2010, 1, 1), "", "0", "0", day(2020, 1, 1))},  // pensioner since 2010
               {card("14", "0", {}, "", "0", "9", day(2026, 7, 5))},               // hired after E
               {card("15", "0", {}, "", "0", "9", day(2026, 6, 30))},              // contract worker
               {card("16", "0", {}, "2", "0", "0", day(2020, 1, 1)), true}});      // deleted
        write("backup",
              {{card("20", "1", {}, "", "0", "9", day(2019, 1, 1), day(2026, 5, 20))},  // left in May
               {card("21", "0", {}, "", "0", "9", day(2019, 1, 1), day(2026, 3, 1))}});
        // April by category: employee 10 has 300 here and 25 in promzar, employee 20 has 40 in
        // bacnak, together the 365 of rtd4. Employee 11 gives rtd5 its 200 and employee 12 gives
        // srtd2 its 70. The 1000 of employee 13, whose pension began in 2010, enters none of the
        // three.
        write("nak", {{pay("10", "6001", "300", day(2026, 4, 1))},
                      {pay("11", "6001", "200", day(2026, 4, 1))},
                      {pay("12", "6001", "50", day(2026, 5, 1))},  // May is not taken
                      {pay("12", "6001", "70", day(2026, 4, 1))},
                      {pay("10", "6002", "999", day(2026, 4, 1))},
                      {pay("13", "6001", "1000", day(2026, 4, 1))}});
        write("promzar", {{pay("10", "6001", "25", day(2026, 4, 1))}});
        write("bacnak", {{pay("20", "6001", "40", day(2026, 4, 1))}});
        emptyTables({"sotd"});
    }
    void expect(const Cells& cells) {
        for (const auto& [field, value] : cells) EXPECT_EQ(test::cellOf(straxx, q2, field), value) << field;
    }
    FundImportResult run(const std::vector<std::string>& values = settings()) {
        return importStraxx(straxx, q2, values, ini);
    }
};

const Cells kImported = {{"rsum4", "1000.00"}, {"ssum4", "1000.00"}, {"rsum17", "500.00"}, {"ssum5", "0.00"},
                         {"rsum5", "0.00"},    {"rsum6", "66.00"},   {"rsum2", "0.00"},    {"srn", "40.00"},
                         {"ssn", "5.00"},      {"rn1", "16.00"},     {"rn2", "17.00"},     {"rn3", "33.00"},
                         {"sn3", "7.00"},      {"mon1", "Квітень"},  {"mon2", "Травень"},  {"mon3", ""},
                         {"mon_1", "Квітень"}, {"mon_2", "Травень"}, {"mon_3", ""},        {"rp1", "0.00"},
                         {"rp2", "200.00"},    {"rp3", "0.00"},      {"sp3", "30.00"},     {"sp2", "0.00"},
                         {"rad1", "0.00"},     {"rad9", "400.00"},   {"rtd4", "365.00"},   {"rtd5", "200.00"},
                         {"srtd2", "70.00"},   {"rtd6", "6.00"},     {"srtd1", "1.00"},    {"f22", "1.00"},
                         {"f11", "0.00"},      {"f222", "1.00"},     {"f444", "0.00"},     {"s2", "2.00"},
                         {"s1", "0.00"},       {"d2", "1.00"},       {"d4", "0.00"}};

TEST_F(StraxxImport, EveryStepFillsItsCellsTwiceAlikeAndTheFolderStaysAsItWas) {
    const auto before = test::folderBytes(vorlen);
    const FundImportResult result = run();
    ASSERT_FALSE(result.stop) << result.stop->text;
    expect(kImported);
    // Running again over the filled record shows that sums are set and not added to; rsum4 would
    // otherwise grow to 2000.
    ASSERT_FALSE(run().stop);
    expect(kImported);
    EXPECT_EQ(test::folderBytes(vorlen), before);
    EXPECT_EQ(text::ReadFileIni(ini, "straxx", "ndoc2"), "21");
    EXPECT_EQ(text::ReadFileIni(ini, "straxx", "kekv2"), std::nullopt);  // the codes are not kept
}

TEST_F(StraxxImport, AnExpenditureCodeReplacesThePurposeText) {
    // With kekv2 set, rp2 takes the 80 coded 2120 and drops the two transfers of 100 found by
    // text. kekv3 stays empty, so sp3 still finds its 30 by the purpose text.
    ASSERT_FALSE(run(settings("21", "2120")).stop);
    expect({{"rp2", "80.00"}, {"sp3", "30.00"}});
}

TEST_F(StraxxImport, WithoutOperationsNothingIsTransferredAndNoMonthIsNamed) {
    // An empty ndoc2 names no operation, so the May transfers that otherwise make rp2 200.00 match
    // nothing.
    ASSERT_FALSE(run(settings("")).stop);
    expect({{"rp1", "0.00"}, {"rp2", "0.00"}, {"rp3", "0.00"}, {"mon_3", ""}});
}

TEST_F(StraxxImport, TheGroupRestrictsTransfersByTheirGroupCodes) {
    write("sotd", {{{{"kdo", num("1")}, {"faki", num("4")}}}});
    // The two transfers differ in amount and group. With nFaki 4 the 20 of group 1 is left out,
    // and rp2 is 100 instead of 120.
    write("balans", {{paid(day(2026, 5, 10), "100", "50040100", "0", "4")},
                     {paid(day(2026, 5, 10), "20", "50040100", "0", "1")}});
    ASSERT_FALSE(run(settings("21", "", "4")).stop);
    // The cards are of department 1, which is of group 4.
    expect({{"rp2", "100.00"}, {"f222", "1.00"}, {"d2", "1.00"}});
}

}  // namespace
}  // namespace pelt::reports::payroll::funds
