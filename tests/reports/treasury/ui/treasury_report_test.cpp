/*
 * Tests how a treasury report opens and closes against real databases in a temporary folder. The
 * fixture creates the report and system databases and a small row book, the tests store source
 * rows, and open() builds a report whose computed rows are then read back through separate
 * containers. Sums over all KPK or all types are written into the form's table on opening and
 * removed by finishClosing(), so the tests look at the table on both sides of that call. Settings
 * and currency options are checked in the same way, through the system database and vuz.ini.
 */
#include "reports/treasury/ui/treasury_report.h"

#include <gtest/gtest.h>

#include "app/tables/all_report_tables.h"
#include "form7_rows.h"
#include "platform/text/ini_file.h"
#include "reports/treasury/treasury_tables.h"
#include "schema/report_schema.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "shell/core/data_folders.h"
#include "support/temp_dir.h"

namespace pelt::reports::treasury {
namespace {

using framework::report::ReportCondition;
using framework::report::ReportIdentity;

// The same day as the identity in open(). The two must change together, or the stored rows would
// fall outside the opened report.
const db::DateText kDate{"2026-09-30"};

class OpenTreasuryReport : public ::testing::Test {
protected:
    // The members dir and places are ready before this body runs. Both databases are created
    // first, and then the row book gets rows 10 and 40, the two that form2Row knows codes for.
    OpenTreasuryReport() {
        app::registerAllReportTables();
        schema::db_regeneration(dir / shell::kReportFolder);
        schema::db_regeneration_sys(dir / shell::kSystemFolder);
        db::Container reports(places.reportDb);
        db::Table zachto = db::Table::stored(reports, "zachto");
        zachto.insert({{"kekv", 2000}, {"rad2k", 10}, {"rad41k", 10}, {"cname", "Поточні видатки"}});
        zachto.insert({{"kekv", 2111}, {"rad2k", 40}, {"rad41k", 40}, {"cname", "Заробітна плата"}});
    }

    void form2Row(std::int64_t kpk, std::int64_t nstr, const char* fin, const db::DateText& date = kDate) {
        db::Container reports(places.reportDb);
        db::Table(reports, form2())
            .insert({{"datvz", date},
                     {"kpk", kpk},
                     {"kekv", nstr == 40 ? 2111 : 2000},
                     {"nstr", nstr},
                     {"p_adi_tp", 1},
                     {"d_m", 1},
                     {"m_k", 1},
                     {"oderg", false},
                     {"sum_fin", *db::Decimal::parse(fin)}});
    }

    // nstr -> sum_fin of the form2 rows of `kpk` on `date`.
    std::map<std::int64_t, std::string> rows(std::int64_t kpk, const db::DateText& date = kDate) {
        db::Container reports(places.reportDb);
        const db::Table t(reports, form2());
        std::map<std::int64_t, std::string> out;
        // The type is not in the condition, so the map covers rows of any type. A row number that
        // occurs twice keeps its last amount.
        for (const db::Record& r :
             t.fetch(ReportCondition().add("kpk", kpk).add("datvz", date).toQuery(t.decl())))
            out[r["nstr"].decimal().rescaled(0).mantissa()] = r["sum_fin"].decimal().toString();
        return out;
    }

    // Adds a row and does not replace an earlier one, so repeated calls leave several rows of the
    // same name. The settings test relies on this.
    void setting(const std::string& org, const std::string& name, const std::string& value) {
        db::Container system(places.systemDb);
        db::Table(system, schema::settings()).insert({{"p_child", org}, {"c_name", name}, {"c_val", value}});
    }

    // The caller must call finishClosing() to have computed rows removed.
    std::unique_ptr<TreasuryReport> open(const TreasuryLayout& formDecl, std::int64_t kpk,
                                         std::int64_t type = 1) {
        const ReportIdentity id{.ddate = {2026, 9, 30}, .nkpk = kpk, .naditp = type, .dm = 1, .mk = 1};
        auto report = std::make_unique<TreasuryReport>(formDecl, id, framework::report::ReportEnv{}, places);
        report->open();
        return report;
    }

    // Must stay declared before places, whose paths are built from it; members are initialised in
    // order of declaration.
    test::TempDir dir;
    TreasuryPlaces places{.reportDb = shell::reportDatabaseOf(dir.path()),
                          .systemDb = shell::systemDatabaseOf(dir.path()),
                          .vuzIni = dir / "vuz.ini",
                          .currentOrg = "ORG1"};
};

TEST_F(OpenTreasuryReport, AllKpkReportIsComputedOnOpeningAndLeavesOnClosing) {
    form2Row(1, 40, "10.00");
    form2Row(2, 40, "5.50");
    form2Row(0, 40, "7.00", db::DateText{"2026-06-30"});  // another report's old all-KPK mark
    {
        auto report = open(form2Layout(), -1);
        EXPECT_TRUE(report->form().l_sum_for_all_kpk);
        // Row 40 is 10.00 + 5.50 = 15.50. Row 10 has no source amounts but stands in the book, so
        // it appears as 0.00. The June row's 7.00 is not added, because its date differs.
        EXPECT_EQ(rows(-1), (std::map<std::int64_t, std::string>{{10, "0.00"}, {40, "15.50"}}));
        EXPECT_EQ(rows(-1, db::DateText{"2026-06-30"}).size(), 1u);  // kpk 0 became -1
    }
    auto again = open(form2Layout(), -1);
    EXPECT_EQ(rows(-1).size(), 2u);  // nothing inserted twice
    // Closing removes the -1 rows of this report's date. The June rows and the rows of KPK 1,
    // which the sum was made from, remain.
    again->finishClosing();
    EXPECT_TRUE(rows(-1).empty());
    EXPECT_EQ(rows(-1, db::DateText{"2026-06-30"}).size(), 1u);
    EXPECT_EQ(rows(1).size(), 1u);

    auto kpkReport = open(form2Layout(), 1);
    kpkReport->finishClosing();
    EXPECT_EQ(rows(1).size(), 1u);  // a KPK report stays
}

TEST_F(OpenTreasuryReport, ReadsTheCurrentOrganisationsSettings) {
    auto report = open(form2Layout(), 1);
    EXPECT_FALSE(report->replacesKekv());
    EXPECT_FALSE(report->groupsKpk());
    // The rows are added after the report was opened and belong to another organisation, so the
    // answer must stay false.
    setting("ORG2", "ZAM_K", "1");
    setting("ORG2", "KPKSUM", "1");
    EXPECT_FALSE(report->replacesKekv());
    // The name matches in spite of its spaces and lower case, and the value 1.00 below counts as
    // 1. The open report sees the new rows without being opened again.
    setting("ORG1", " zam_k ", "1");
    setting("ORG1", "KPKSUM", "1.00");
    EXPECT_TRUE(report->replacesKekv());
    EXPECT_TRUE(report->groupsKpk());
    setting("ORG1", "ZAM_K", "0");  // of several rows the last counts
    EXPECT_FALSE(report->replacesKekv());
    setting("ORG1", "ZAM_K", "1.0");  // a number, as the subordinates' switch is read
    EXPECT_TRUE(report->replacesKekv());
}

TEST_F(OpenTreasuryReport, Form41KeepsItsCurrencyOptionInVuzIni) {
    // vuz.ini has no option yet, so the form takes 1 and also writes it to the file. The next
    // report reads the 2 put there in between.
    EXPECT_EQ(open(form41Layout(), 1)->form().valutaOption(), 1);
    EXPECT_EQ(text::ReadFileIni(places.vuzIni, "OTHER", "4_1_valuta"), std::optional<std::string>("1"));
    ASSERT_TRUE(text::WriteFileIni(places.vuzIni, "OTHER", "4_1_valuta", "2"));
    EXPECT_EQ(open(form41Layout(), 1)->form().valutaOption(), 2);
}

TEST_F(OpenTreasuryReport, Form42KeepsItsOwnCurrencyOption) {
    // The option of Form 4-1 is set to 2 first. Form 4-2 must still start with 1, and after the
    // two values are swapped it must follow its own key.
    ASSERT_TRUE(text::WriteFileIni(places.vuzIni, "OTHER", "4_1_valuta", "2"));
    EXPECT_EQ(open(form42Layout(), 1)->form().valutaOption(), 1);
    EXPECT_EQ(text::ReadFileIni(places.vuzIni, "OTHER", "4_2_valuta"), std::optional<std::string>("1"));
    ASSERT_TRUE(text::WriteFileIni(places.vuzIni, "OTHER", "4_2_valuta", "2"));
    ASSERT_TRUE(text::WriteFileIni(places.vuzIni, "OTHER", "4_1_valuta", "1"));
    EXPECT_EQ(open(form42Layout(), 1)->form().valutaOption(), 2);
}

TEST_F(OpenTreasuryReport, MissingDatabaseIsRefusedWithAMessage) {
    TreasuryPlaces nowhere = places;
    nowhere.reportDb = dir / "none" / "kazna.db";
    try {
        // The constructor itself throws, before open() is called.
        TreasuryReport report(form2Layout(), {}, {}, nowhere);
        FAIL() << "opened without a database";
    } catch (const TreasuryOpenError& e) {
        EXPECT_NE(std::string(e.what()).find("Не знайдено базу даних"), std::string::npos);
    }
    // SQLite can create a missing file when it opens one, so this checks that the refusal left no
    // empty database behind.
    EXPECT_FALSE(std::filesystem::exists(nowhere.reportDb));
}

TEST_F(OpenTreasuryReport, Form7AllKpkAndAllTypesReportsLiveWhileTheirWindowIsOpen) {
    Form7Rows f7(places.reportDb);
    f7.row(kKpk1, 1, 60, "10");
    f7.row(kKpk2, 1, 60, "5.5");
    f7.row(kKpk1, 2, 60, "3");
    f7.row(kKpk1, 2, 10, "2");
    {
        // Sums type 1 over both programmes: row 60 is 10 + 5.5 = 15.50. The amounts of type 2 stay
        // out, so row 10 is 0.00 although type 2 has 2 there.
        auto all = open(form7Layout(), -1, 1);
        EXPECT_EQ(f7.rows(-1, 1),
                  (std::map<std::int64_t, std::string>{{10, "0.00"}, {20, "0.00"}, {60, "15.50"}}));
        all->finishClosing();
    }
    EXPECT_TRUE(f7.rows(-1, 1).empty());
    {
        // Sums the types of one programme: row 60 is 10 + 3 = 13.00 and row 10 is the 2 of type 2.
        // The 5.5 of kKpk2 is not included.
        auto types = open(form7Layout(), kKpk1, 3);
        EXPECT_EQ(f7.rows(kKpk1, 3),
                  (std::map<std::int64_t, std::string>{{10, "2.00"}, {20, "0.00"}, {60, "13.00"}}));
        types->finishClosing();
    }
    EXPECT_TRUE(f7.rows(kKpk1, 3).empty());
    EXPECT_EQ(f7.rows(kKpk1, 1).size(), 1U);
}

// Form 4-4 keeps material kind 1 whatever it is opened with; its sum of all types is built from the row
// book on opening, keeps row 20 as entered and leaves on closing.
TEST_F(OpenTreasuryReport, Form44AllTypesReportOnMaterialKindOne) {
    {
        db::Container reports(places.reportDb);
        db::Table zachto = db::Table::stored(reports, "zachto");
        for (auto [kekv, nstr] : std::vector<std::pair<int, int>>{{1, 10}, {2, 20}, {3, 30}, {0, 40}})
            zachto.insert({{"kekv", kekv}, {"rad44k", nstr}, {"cname", "рядок"}});
        db::Table types = db::Table::stored(reports, "adi_tp");
        // Types 1 and 2 have the classes that go into the sum. Type 6 has class 0, and its 100
        // must not appear in the result.
        for (auto [uid, cls] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {6, 0}})
            types.insert({{"uid", uid}, {"cname", "тип"}, {"tp", cls}});
        db::Table form44 = db::Table::stored(reports, "form44");
        for (auto [type, nstr, field, value] : std::vector<std::tuple<int, int, const char*, const char*>>{
                 {1, 20, "f4", "10"}, {1, 30, "f4", "6"}, {2, 30, "f4", "1"}, {6, 30, "f4", "100"}})
            form44.insert({{"datvz", kDate},
                           {"kpk", 1},
                           {"nstr", nstr},
                           {"kekv", nstr / 10},
                           {"p_adi_tp", type},
                           {"d_m", 1},
                           {"m_k", 1},
                           {"oderg", type == 2},
                           {"tp", 1},
                           {field, *db::Decimal::parse(value)}});
    }
    // Asks for kind 3, while the stored rows have tp 1. The report is built here because open()
    // does not take a kind.
    const ReportIdentity id{.ddate = {2026, 9, 30}, .nkpk = 1, .naditp = 3, .dm = 1, .mk = 1, .tp = 3};
    auto report =
        std::make_unique<TreasuryReport>(form44Layout(), id, framework::report::ReportEnv{}, places);
    report->open();
    EXPECT_EQ(report->form().identity().tp, 1);
    // Selects by type 3 alone, so after closing it would also find a computed row left under
    // another kind or date.
    auto cells = [&] {
        db::Container reports(places.reportDb);
        const db::Table t = db::Table::stored(reports, "form44");
        std::map<std::int64_t, std::string> out;
        for (const db::Record& r : t.fetch(ReportCondition().add("p_adi_tp", 3).toQuery(t.decl())))
            out[r["nstr"].decimal().rescaled(0).mantissa()] = r["f4"].decimal().toString();
        return out;
    };
    // Row 30 is 6 + 1 = 7.00; the row of type 2 counts although its oderg is true. The 10 entered
    // in row 20 for type 1 is not carried over, so that row is 0.00. Row 10 has no source rows,
    // and its 7.00 comes from the form's own totals.
    EXPECT_EQ(cells(),
              (std::map<std::int64_t, std::string>{{10, "7.00"}, {20, "0.00"}, {30, "7.00"}, {40, "0.00"}}));
    report->finishClosing();
    EXPECT_TRUE(cells().empty());
}

}  // namespace
}  // namespace pelt::reports::treasury
