/*
 * Tests the working-time report below its windows: creating, listing and deleting reports,
 * totalling Section I, and building the table that is printed. Each test creates its reports in
 * the fixture's table and reads the results back from it. The record set works on that same table,
 * so a total or a delete made through the set is visible through wt.
 */
#include "reports/payroll/working_time/work_time.h"
#include "reports/payroll/funds/fund_fixture.h"
#include "reports/payroll/working_time/work_time_tables.h"

namespace pelt::reports::payroll::working_time {
namespace {

using test::amt;

struct WorkTime : test::FundFixture {
    db::Table wt = table(workTimeTable());
    // Built on wt, so it must stay declared after it.
    framework::record_set::RecordSet set{wt};

    std::string value(const print::PrintTable& t, std::string_view field) const {
        for (std::size_t i = 0; i < t.fields.size(); ++i)
            if (t.fields[i].name == field) {
                const auto& v = t.rows[0][i];
                if (const auto* s = std::get_if<std::string>(&v)) return *s;
                if (const auto* d = std::get_if<db::Decimal>(&v)) return d->toString(2);
            }
        return "<none>";
    }
};

TEST_F(WorkTime, ReportsAreListedByDateAndGroupAndTheLastOneStaysCurrentAfterADelete) {
    const std::int64_t a = createReport(wt, {2010, 3, 31}, 0);
    const std::int64_t b = createReport(wt, {2010, 6, 30}, 12);
    const std::int64_t c = createReport(wt, {2010, 3, 31}, 0);
    // Newest date first, although the June report was created second; the two March reports both
    // stay, as a date and group may repeat.
    const auto lines = reportList(set);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "30/06/2010 гр. 12");
    EXPECT_EQ(lines[1].text, "31/03/2010 гр. 0");
    EXPECT_EQ(lines[2].text, "31/03/2010 гр. 0");
    // A delete returns the record number of the report that becomes current, here b while a and b
    // remain, and no value once the table is empty.
    EXPECT_EQ(deleteReport(set, std::string((*wt.get(c))["pkey"].text())), b);
    EXPECT_EQ(deleteReport(set, std::string((*wt.get(b))["pkey"].text())), a);
    EXPECT_EQ(deleteReport(set, std::string((*wt.get(a))["pkey"].text())), std::nullopt);
    EXPECT_TRUE(reportList(set).empty());
}

TEST_F(WorkTime, TheSumButtonTotalsColumnOneOfSectionOneOnly) {
    const std::int64_t r = createReport(wt, {2010, 3, 31}, 0);
    // The 1 typed in 3040 must be overwritten: if it were added, the total would be 56. The 3 in
    // column 2 must survive.
    db::FieldValues cells = {{"nsum3020_1", amt("1000")}, {"nsum3050_2", amt("3")}, {"nsum3040_1", amt("1")}};
    int hours = 1;
    // The rows get 1 to 10 in turn, so a row missing from the sum shows by its own number: without
    // 3130, which holds 8, the total would be 47.
    for (int row : {3050, 3060, 3070, 3080, 3090, 3100, 3120, 3130, 3140, 3150})
        cells.emplace_back(cellField(row, 1), db::Decimal(hours++));
    wt.update(r, cells);
    // Totals are written to the table, which is why the record is fetched again before the checks.
    set.total(r, workTimeDecl());
    // 1 + 2 + ... + 10 = 55.
    const db::Record after = *wt.get(r);
    EXPECT_EQ(after["nsum3040_1"].decimal(), amt("55"));
    EXPECT_EQ(after["nsum3010_1"].decimal(), amt("1055"));
    EXPECT_EQ(after["nsum3050_2"].decimal(), amt("3"));
    EXPECT_EQ(after["nsum3010_2"].decimal(), amt("0"));
}

TEST_F(WorkTime, ThePrintCopyCarriesTheRecordTheCodesAndTheMonthWords) {
    const std::int64_t r = createReport(wt, {2010, 3, 31}, 0);
    wt.update(r, {{"nsum6010_1", amt("2")}});
    const WorkTimePrintValues values{.kopfg = 425,
                                     .kodu = 7,
                                     .kved = "85.42",
                                     .edrpou = "02071234",
                                     .firmName = "Університет",
                                     .kfv = "1",
                                     .firmAdres = "м. Київ"};
    const auto without = workTimePrintCopy(wt, *wt.get(r), values);
    EXPECT_EQ(without.name, "tmp1");
    EXPECT_EQ(value(without, "Monthi"), "березень 2010 року");
    // With ddate2 still empty the words for the day after are an empty text, and the field itself
    // is present.
    EXPECT_EQ(value(without, "Monthi1"), "");
    EXPECT_EQ(value(without, "nsum6010_1"), "2.00");
    EXPECT_EQ(value(without, "KOPFG"), "425.00");
    EXPECT_EQ(value(without, "KODU"), "7.00");
    EXPECT_EQ(value(without, "FirmOKPO"), "02071234");
    EXPECT_EQ(value(without, "OKPO"), "02071234");
    EXPECT_EQ(value(without, "KVEDKOD"), "85.42");
    EXPECT_EQ(value(without, "FirmAdres"), "м. Київ");
    wt.update(r, {{"ddate2", db::DateText{"2010-04-01"}}});
    // The copy made earlier does not serve here; a new one is built from the record after the date
    // is stored.
    EXPECT_EQ(value(workTimePrintCopy(wt, *wt.get(r), values), "Monthi1"), "1 квітня 2010 року");
    EXPECT_EQ(monthi1({2010, 12, 25}), "25 грудня 2010 року");
}

}  // namespace
}  // namespace pelt::reports::payroll::working_time
