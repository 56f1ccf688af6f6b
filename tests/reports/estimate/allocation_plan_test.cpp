// The plans of allocations: month rounding per row, the date test, grouping by organisation, the source
// columns, the total in words; and the values the KPK dialog keeps in vuz.ini.
#include <gtest/gtest.h>

#include "estimate_fixture.h"
#include "framework/print/print_service.h"
#include "reports/estimate/allocation_plan.h"
#include "reports/estimate/estimate_print_jobs.h"
#include "reports/estimate/kpk_select.h"

using namespace pelt;
using namespace pelt::reports::estimate;

namespace {

// The order of the members matters: koshto is made from db, so db must be declared first.
struct Rows {
    test::EstimateDb db;
    db::Table koshto = db.table("koshto");

    // The given values are added after the defaults, and the row is inserted and fetched back, so
    // planLines gets a record as the table delivers it.
    db::Record row(int kekv, std::vector<std::pair<std::string, db::Value>> values) {
        db::FieldValues fields = {{"uid_adi_tp", 1}, {"myear", 2013}, {"kpk", 100}, {"kekv", kekv}};
        fields.insert(fields.end(), values.begin(), values.end());
        return *koshto.get(koshto.insert(fields));
    }
};

// The codes a plan may show: a row whose code is missing here, such as 9999, gives no line.
const std::map<std::int64_t, std::string> kNames = {{2210, "Предмети"}, {2240, "Послуги"}};
const PlanRequest kRequest{.type = 1, .kpk = 100, .year = 2013};

db::Decimal amount(const char* text) { return *db::Decimal::parse(text); }

}  // namespace

TEST(AllocationPlan, EachRowsMonthIsRoundedBeforeSumming) {
    Rows r;
    // Row by row, 1234.60 becomes 1235 and 0.70 becomes 1, together 1236. Rounding after summing
    // would turn 1235.30 into 1235, so the amounts tell the two orders apart.
    const PlanSource own{
        .orgCode = "0",
        .orgName = "Своя",
        .rows = {r.row(2210, {{"summe3", amount("1234.60")}}), r.row(2210, {{"summe3", amount("0.70")}})}};
    const auto lines = planLines({own}, kRequest, kNames);
    ASSERT_EQ(lines.size(), 1U);
    // summe3 lands in s[2], as the months are counted from zero there.
    EXPECT_EQ(lines[0].s[2].toString(0), "1236");
    EXPECT_EQ(lines[0].suml.toString(0), "1236");
    EXPECT_EQ(planTotal(lines).toString(0), "1236");
}

TEST(AllocationPlan, ChangeDateCountsRowsOnOrBeforeItInItsYear) {
    const text::Date given{2013, 3, 15};
    struct Case {
        db::Value dataiz;
        bool passes;
    };
    // The given day itself still counts and the next one does not. 2012-02-20 is earlier but fails
    // because its year differs, and a row without a date passes.
    const Case cases[] = {
        {db::DateText{"2013-01-10"}, true},
        {db::DateText{"2013-02-20"}, true},
        {db::DateText{"2013-03-10"}, true},
        {db::DateText{"2013-03-15"}, true},
        {db::DateText{"2013-03-16"}, false},
        {db::DateText{"2012-02-20"}, false},
        {db::Value{}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(passesChangeDate(given, c.dataiz), c.passes) << c.dataiz;
    // Without a given date there is no limit, not even on the year.
    EXPECT_TRUE(passesChangeDate({}, db::DateText{"2014-01-01"}));
}

TEST(AllocationPlan, SubordinatesGroupByOrganisationAfterTheOwnLineAndWithoutOwnRows) {
    Rows r;
    const PlanSource a{.orgKey = "A",
                       .orgCode = "ORG01",
                       .orgName = "Перша",
                       .rows = {r.row(2210, {{"summe1", 10}}), r.row(2240, {{"summe1", 5}})}};
    const PlanSource b{
        .orgKey = "B", .orgCode = "ORG01", .orgName = "Друга", .rows = {r.row(2210, {{"summe1", 7}})}};
    const PlanSource own{.orgCode = "0",
                         .orgName = "Своя",
                         .rows = {r.row(2210, {{"summe1", 1}}), r.row(9999, {{"summe1", 1}})}};
    // The own source is passed last and must still come first. Lines are ordered by code before
    // organisation: the three lines of 2210 stand before the one of 2240.
    auto lines = planLines({a, b, own}, kRequest, kNames);
    ASSERT_EQ(lines.size(), 4U);  // 9999 is not in the row book
    EXPECT_EQ(lines[0].orgName, "Своя");
    EXPECT_EQ(lines[1].orgName, "Перша");  // same folder code, still two organisations
    EXPECT_EQ(lines[2].orgName, "Друга");
    EXPECT_EQ(lines[3].kekv, 2240);
    EXPECT_EQ(lines[3].orgCode, "ORG01");
    // A source with no rows leaves no empty line behind, so the subordinate's line becomes the
    // first.
    lines = planLines({PlanSource{.orgCode = "0"}, b}, kRequest, kNames);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].orgName, "Друга");
}

TEST(AllocationPlan, PlanMonthsWhenAnyRowHasAPlanAndChangesOnlyForKindSix) {
    Rows r;
    // The two rows form one line. As soon as one of them has a plan, the months are taken from the
    // plan fields: 3 + 0 = 3, not 10 + 20 = 30.
    const PlanSource own{.orgCode = "0",
                         .rows = {r.row(2210, {{"summe1", 10},
                                               {"summep1", 3},
                                               {"summep", 3},
                                               {"zminflag", 1},
                                               {"dataiz", db::DateText{"2013-02-20"}}}),
                                  r.row(2210, {{"summe1", 20}})}};  // the last row has no plan
    auto lines = planLines({own}, kRequest, kNames);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].s[0].toString(0), "3");
    // The copy leaves kRequest as it is. The changed row, dated 2013-02-20, lies before the given
    // 2013-03-15 and so stays in.
    PlanRequest changes = kRequest;
    changes.changesOnly = true;
    changes.changeDate = {2013, 3, 15};
    lines = planLines({own}, changes, kNames);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].zminflag, 1);
}

TEST(AllocationPlan, TotalInWordsTakesTheSharedWording) {
    EXPECT_EQ(planTotalWords(600), "Шістсот гривень");
    EXPECT_EQ(planTotalWords(1000), "Одна тисяча гривень");
    EXPECT_EQ(planTotalWords(0), "");
}

TEST(AllocationPlan, GeneralPlanPrintsItsLinesAndTotal) {
    Rows r;
    // The whole sum stands in one month, so the total of 600 has to come from adding up the line
    // before it is put into words.
    const PlanSource own{
        .orgCode = "0", .orgName = "Своя установа", .rows = {r.row(2210, {{"summe5", 600}})}};
    const auto lines = planLines({own}, kRequest, kNames);
    const auto job = planPrintJob(lines, true, "Програма", 100, 2013, {2013, 3, 15}, 1);
    const auto printed = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    EXPECT_NE(printed.html.find("Своя установа"), std::string::npos);
    EXPECT_NE(printed.html.find("Шістсот гривень"), std::string::npos);
}

TEST(KpkSelect, ValuesRoundTripThroughTheIniAndTheListKeepsTheSpendingUnit) {
    test::TempDir dir;
    const auto ini = dir / "vuz.ini";
    // The file does not exist yet: the year falls back to the one passed in and the date is empty.
    KpkSelValues first = readKpkSel(ini, 2026);
    EXPECT_EQ(first.year, 2026);
    EXPECT_TRUE(first.datz.isEmpty());
    writeKpkSel(ini, first);
    // An empty date is written as blanks between slashes, not left out of the file.
    EXPECT_NE(test::readBytes(ini).find("DATZ=/  /"), std::string::npos);
    writeKpkSel(ini, {.year = 2013, .dlg = "  Директор ", .zatver = "Наказ", .datz = {2013, 12, 31}});
    // The stored 2013 has to win over the fallback 2026, and the blanks around the name are gone
    // after the round trip.
    const KpkSelValues back = readKpkSel(ini, 2026);
    EXPECT_EQ(back.year, 2013);
    EXPECT_EQ(back.dlg, "Директор");
    EXPECT_EQ(back.datz, (text::Date{2013, 12, 31}));

    test::EstimateDb db;
    db::Table kpk = db.table("kpk");
    for (int code : {-1, 1234010, 1239999, 4560010})
        kpk.insert(db::FieldValues{{"kpk", code}, {"ckpk", "Назва"}});
    // With 0 the list is narrowed to the codes that start with 123, here 1234010 and 1239999. With
    // 1, as checked below, the same number no longer narrows it, and three of the four rows are
    // listed.
    const auto state = kpkSelectEntries(kpk, 0, 123);
    ASSERT_EQ(state.size(), 2U);
    EXPECT_EQ(state[0].text, "1234010 | Назва");
    EXPECT_EQ(kpkSelectEntries(kpk, 1, 123).size(), 3U);
}
