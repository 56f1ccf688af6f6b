/*
 * Covers annexes 14 and 30, which consolidate in opposite ways, together with their date words and
 * the activity text kept in an ini file. Annex 14 is a list: the subordinates' records are
 * appended to it and later removed. Annex 30 has fixed lines: amounts are added into rows the
 * report already holds, and the upper lines are then totalled again. The fixture writes records
 * straight into the tables and reads them back as short strings, so the forms are judged by what
 * they store.
 */
#include "reports/annexes/kpk/annexes14_30.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/annex/date_words.h"
#include "framework/report/cells.h"
#include "reports/annexes/kpk/activity_text.h"
#include "reports/annexes/kpk/kpk_fixture.h"
#include "support/temp_dir.h"

namespace pelt::reports::annexes::kpk {
namespace {

using framework::annex::AnnexForm;
using framework::report::amountOf;

constexpr std::int64_t kKpk = 1101;

class UnreachedAnnexes : public KpkAnnexFixture {
protected:
    // Annex 14 runs with an empty set of hooks, while annex 30 below needs its own.
    std::unique_ptr<AnnexForm> open14(const std::string& org = "A") { return open(annex14(), {}, kKpk, org); }
    std::unique_ptr<AnnexForm> open30(const std::string& org = "A") {
        return open(annex30(), annex30Hooks(), kKpk, org);
    }
    // nstr is not set here, although creditors() sorts by it, so tests should not rely on the
    // order of these records.
    void creditor(const std::string& org, std::int64_t kpk, const char* name, const char* n1) {
        table(org, "d_31")
            .insert(db::FieldValues{{"datvz", kDate},
                                    {"p_adi_tp", 1},
                                    {"kpk", kpk},
                                    {"c2", name},
                                    {"n1", *db::Decimal::parse(n1)}});
    }
    std::string creditors(const std::string& org = "A") {
        std::string out;
        // The programme is not part of the filter, so records of A1's programme 777 show up once
        // they are appended to A.
        for (const db::Record& r : table(org, "d_31").fetch({.where = "p_adi_tp = 1", .order = "nstr"}))
            out += std::string(r["c2"].text()) + ":" + amountOf(r["n1"]).toString(0) + " ";
        return out;
    }
    void line(const std::string& org, std::int64_t nstr, std::int64_t kekv, const char* zf,
              const char* v = "0") {
        table(org, "form_dod30y")
            .insert(db::FieldValues{{"datvz", kDate},
                                    {"p_adi_tp", 1},
                                    {"kpk", kKpk},
                                    {"nstr", nstr},
                                    {"kekv", kekv},
                                    {"zf", *db::Decimal::parse(zf)},
                                    {"v", *db::Decimal::parse(v)}});
    }
    std::string lines(const std::string& org = "A") {
        std::string out;
        // The whole table is read without a condition, which works because line() writes a single
        // date, programme and p_adi_tp.
        for (const db::Record& r : table(org, "form_dod30y").fetch({.order = "nstr"}))
            out += framework::report::codeOf(r["kekv"]) + ":" + amountOf(r["zf"]).toString(0) + "/" +
                   amountOf(r["v"]).toString(0) + " ";
        return out;
    }
};

TEST_F(UnreachedAnnexes, Annex14ListsEveryProgrammeAndAppendsTheSubordinatesLists) {
    creditor("A", kKpk, "Власний", "5");
    creditor("A", -1, "Без програми", "6");
    creditor("A1", 777, "Кредитор A1", "7");
    auto form = open14();
    // The form is opened for kKpk, yet the record with programme -1 is counted too.
    EXPECT_EQ(form->table().count(form->condition().toQuery(form->table().decl())), 2)
        << "the programme takes no part in the report";
    form->insertRow();
    EXPECT_EQ(form->table().count({.where = "kpk = 0 AND p_adi_tp = 1"}), 1) << "a new row has no programme";

    // The blank row inserted above is still in the table, so the list is searched for names
    // instead of being compared whole.
    form->do_sum_uorg(0);
    EXPECT_NE(creditors().find("Кредитор A1:7"), std::string::npos) << creditors();
    form->do_sum_uorg(1);
    EXPECT_EQ(creditors().find("Кредитор A1"), std::string::npos) << "taken back, own rows kept";
    EXPECT_NE(creditors().find("Власний:5"), std::string::npos);
}

TEST_F(UnreachedAnnexes, Annex30MergesByRowNumberKeepingCrossesAndRollsUp) {
    line("A", 10, 4000, "0");
    line("A", 20, 4100, "0");
    line("A", 30, 4110, "0", "-1");
    line("A", 40, 4111, "0");
    line("A", 50, 4112, "2");
    line("A1", 40, 4111, "5", "4");
    line("A2", 50, 4112, "-1");
    line("A2", 90, 4210, "8");  // a row the report lacks adds nothing
    auto form = open30();
    form->do_sum_uorg(0);
    // zf of 4111 is 0 + 5 and 4112 keeps 2, as A2's cross adds nothing; 5 + 2 = 7 then climbs
    // through 4110 and 4100 to 4000. In v the 4 stops at the cross of 4110, so the lines above
    // stay 0.
    EXPECT_EQ(lines(), "4000:7/0 4100:7/0 4110:7/-1 4111:5/4 4112:2/0 ");
    form->do_sum_uorg(1);
    EXPECT_EQ(lines(), "4000:2/0 4100:2/0 4110:2/-1 4111:0/0 4112:2/0 ") << "the subtraction totals too";
}

// For the same 31 December the two declarations give different years: annex 30 prints that of the
// following month, annex 14 that of the report itself.
TEST_F(UnreachedAnnexes, DateWordsOfTheTwoPrints) {
    const text::Date date{2010, 12, 31};
    const auto words30 =
        framework::annex::formDateWords(annex30().formPrint.words, date, annex30().formPrint.nominativeMonth);
    EXPECT_NE(words30.MyYear.find("2011"), std::string::npos);
    const auto words14 =
        framework::annex::formDateWords(annex14().formPrint.words, date, annex14().formPrint.nominativeMonth);
    EXPECT_NE(words14.MyYear.find("2010"), std::string::npos);
    EXPECT_EQ(words14.MyMonth, "Грудень") << "the month the heading names is the report's own";
}

TEST(ActivityText, ReadsAndWritesVidDOnlyWhenChanged) {
    test::TempDir dir;
    const std::filesystem::path ini = dir / "vuz.ini";
    EXPECT_EQ(readActivityText(ini), "");
    // The second argument is the text as it was read and the third the text to keep. When they are
    // equal the call succeeds without touching the disk.
    EXPECT_TRUE(saveActivityText(ini, "", ""));
    EXPECT_FALSE(std::filesystem::exists(ini)) << "an unchanged text is not written";
    { std::ofstream(ini) << "[CONF]\r\nis_update=0\r\n"; }
    // The stream above is closed at the end of its block, so the file is complete on disk before
    // the save opens it.
    EXPECT_TRUE(saveActivityText(ini, "", "Освіта"));
    EXPECT_EQ(readActivityText(ini), "Освіта");
    // Clearing is a change like any other: the empty text has to be written, or the next read
    // would still return the old one.
    EXPECT_TRUE(saveActivityText(ini, "Освіта", ""));
    EXPECT_EQ(readActivityText(ini), "");

    // A directory under the ini name cannot be opened as a file, which forces the write to fail.
    const std::filesystem::path folder = dir / "folder.ini";
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(saveActivityText(folder, "", "Освіта")) << "a failed write is reported";
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk
