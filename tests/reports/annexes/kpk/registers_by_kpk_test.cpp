/*
 * Checks the registers by KPK of Forms 4, 7 and 7.1. Each test stores report rows, runs a builder
 * that condenses them into numbered lines of a register table, and compares those lines as text or
 * prints them. Printing reads the register table and not the reports, so the build has to come
 * first. The remaining tests cover how a special KPK is shown and the words made from the date.
 */
#include "reports/annexes/kpk/registers_by_kpk.h"

#include "../register_fixture.h"
#include "framework/print/print_service.h"
#include "framework/register/register_build.h"
#include "reports/annexes/kpk/form4_register_kpk.h"
#include "reports/treasury/treasury_tables.h"

namespace pelt::reports::annexes::kpk {
namespace {

const text::Date kDate{2026, 12, 31};
// The same day as kDate in storage form: reports are stored with this text while the builders
// select by kDate, so the two must change together.
const char* const kDay = "2026-12-31";

// Names the source and register tables the tests work on; the build helpers fix the pairing of
// source, register and line rules.
class RegistersByKpk : public regtest::RegisterFixture {
protected:
    RegistersByKpk()
        : RegisterFixture({regtest::ownedTable("form7kd"), regtest::ownedTable("form7km_1"), r_form7(),
                           r_form7_1k(), treasury::form41(), regtest::ownedTable("form42"),
                           regtest::ownedTable("form43"), regtest::ownedTable("form44"), r_form41()}) {}
    int build7() {
        // The run carries a register name besides the date, because r_form7 can hold the lines of
        // more than one register. Form 7.1 by KPK has a table of its own, and its run gives the
        // date alone.
        return buildReportRegister(table("r_form7"), table("form7kd"), form7KpkLines(), {kDate, "r_f_7k"});
    }
    int build71() {
        return buildReportRegister(table("r_form7_1k"), table("form7km_1"), form71KpkLines(), {kDate});
    }
    int build4() {
        // The sources are positional: Forms 4.1 to 4.4 and then the type table.
        return buildForm4Register(
            table("r_form41"),
            {table("form41"), table("form42"), table("form43"), table("form44"), table("adi_tp")},
            form4KpkBuild(kDate, 1));
    }
};

// Rows 10 and 20 of one report become one line: f1 is 100 + 50 = 150, while f3 stays 30 because
// the -1 is not subtracted. Several columns move: the source's f10 to f13 land in f9 to f12, and
// its f14 (13 + 1 = 14) fills both f13 and f14. Types 3 and 4 give no line, so six stored rows
// yield three lines.
TEST_F(RegistersByKpk, Form7ListsTypesOneAndTwoWithItsColumnMap) {
    add("form7kd", {200,
                    1,
                    10,
                    {{"f1", "100"},
                     {"f2r", "2"},
                     {"f3", "30"},
                     {"ff2", "6"},
                     {"f10", "9"},
                     {"f11", "10"},
                     {"f12", "11"},
                     {"f13", "12"},
                     {"f14", "13"}},
                    false,
                    1,
                    kDay});
    add("form7kd", {200, 1, 20, {{"f1", "50"}, {"f3", "-1"}, {"f14", "1"}}, false, 1, kDay});
    // The same KPK and type with the flag set makes a separate line marked R and is not added to
    // the 150.
    add("form7kd", {200, 1, 10, {{"f1", "7"}}, true, 1, kDay});
    add("form7kd", {100, 2, 10, {{"f1", "1"}}, false, 1, kDay});
    add("form7kd", {100, 3, 10, {{"f1", "1"}}, false, 1, kDay});
    add("form7kd", {100, 4, 10, {{"f1", "1"}}, false, 1, kDay});
    EXPECT_EQ(build7(), 3);
    EXPECT_EQ(lines("r_form7", {"f1", "f2", "f3", "f6", "ff2", "f9", "f10", "f11", "f12", "f13", "f14"}),
              "1:200:1:O:150:2:30:6:6:9:10:11:12:14:14 2:200:1:R:7:0:0:0:0:0:0:0:0:0:0 "
              "3:100:2:O:1:0:0:0:0:0:0:0:0:0:0 ");
    // The register already holds this date's lines, and running the same build again throws.
    EXPECT_THROW(build7(), framework::reg::RegisterError);

    // A column whose only value is -1 keeps it in Form 7.1, as f5 shows. The lines here run by KPK
    // first, 100 before 300, whereas the Form 7 lines above run by type first.
    add("form7km_1", {300, 1, 10, {{"f1", "1"}, {"f2r", "2"}, {"f4r", "4"}, {"f5", "-1"}}, false, 1, kDay});
    add("form7km_1", {100, 3, 10, {{"f1", "1"}}, false, 1, kDay});
    add("form7km_1", {100, 2, 10, {{"f1", "5"}}, false, 1, kDay});
    EXPECT_EQ(build71(), 2);
    EXPECT_EQ(lines("r_form7_1k", {"f1", "f2", "f4", "f5"}), "1:100:2:O:5:0:0:0 2:300:1:O:1:2:4:-1 ");
}

// Each call returns two documents over the same five lines but in different orders. Only the type
// 2 line of KPK 3121000 is marked: by gr 1 in the first document, and in Form 7.1 also by tp_id 5
// in both. The type 1 line of that KPK and the type 2 line of 3122000 stay unmarked.
TEST_F(RegistersByKpk, EachPrintIsTwoDocumentsMarkingTheSpecialFundsSubventions) {
    for (const char* form : {"form7kd", "form7km_1"}) {
        // Stored in an order that none of the expected documents has, so the printed order cannot
        // come from insertion.
        add(form, {3122000, 2, 10, {{"f1", "1"}}, false, 1, kDay});
        add(form, {3121000, 2, 10, {{"f1", "1"}}, false, 1, kDay});
        add(form, {3121000, 1, 10, {{"f1", "1"}}, false, 1, kDay});
        add(form, {500, 1, 10, {{"f1", "1"}}, true, 1, kDay});
        add(form, {400, 1, 10, {{"f1", "1"}}, false, 1, kDay});
    }
    build7();
    build71();
    struct Case {
        std::vector<print::PrintJob> jobs;
        // Indexed by document. Empty kpks mean that only the layout name and the rendering are
        // checked for that case.
        std::vector<std::string> layouts, kpks, grs, tpIds;
    };
    const Case cases[] = {
        {form7KpkPrints(table("r_form7"), table("adi_tp"), {kDate, "r_f_7k"}, true, {}),
         {"r_f_7_2_2007", "r_f_7_new1zk"},
         {"500 400 3121000 3121000 3122000", "400 500 3121000 3121000 3122000"},
         {"0 0 0 1 0", "0 0 0 0 0"},
         {"1 1 1 2 2", "1 1 1 2 2"}},
        {form7KpkPrints(table("r_form7"), table("adi_tp"), {kDate, "r_f_7k"}, false, {}),
         {"r_f_7_new1k", "r_f_7_new1zk"},
         {},
         {},
         {}},
        {form71KpkPrints(table("r_form7_1k"), table("adi_tp"), {kDate}, true, {}),
         {"r_f_7_1new", "r_f_7_1new_sum"},
         {"400 3121000 500 3121000 3122000", "400 500 3121000 3121000 3122000"},
         {"0 0 0 1 0", "0 0 0 0 0"},
         {"1 1 1 5 2", "1 1 1 5 2"}},
        {form71KpkPrints(table("r_form7_1k"), table("adi_tp"), {kDate}, false, {}),
         {"_r_f_7_1new", "_r_f_7_1new_sum"},
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        // Asserted, because the loop below indexes both documents.
        ASSERT_EQ(c.jobs.size(), 2u);
        for (std::size_t doc = 0; doc < 2; ++doc) {
            const print::PrintJob& job = c.jobs[doc];
            EXPECT_EQ(job.layout, c.layouts[doc]);
            if (!c.kpks.empty()) {
                const print::PrintTable& tmp = job.tables.front();
                EXPECT_EQ(regtest::printedColumn(tmp, "kpk"), c.kpks[doc]) << job.layout;
                EXPECT_EQ(regtest::printedColumn(tmp, "gr"), c.grs[doc]) << job.layout;
                EXPECT_EQ(regtest::printedColumn(tmp, "tp_id"), c.tpIds[doc]) << job.layout;
                EXPECT_EQ(regtest::printed(tmp, 0, "MyQuarter"), "рік");
                EXPECT_EQ(regtest::printed(tmp, 0, "MyMonth"), "Грудень");
            }
            const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
            EXPECT_TRUE(result.ok) << result.error;
        }
    }
}

// For KPK 200, row 70 closes the report: its zat replaces the total when it is not zero. The first
// report has 10 and a closing 0, so 10 stays; the annual one has 20 and a closing 25, so the line
// shows 25. The two share day, KPK and type and differ only in mk, yet each keeps its own line.
TEST_F(RegistersByKpk, Form4CompletesEachReportFromItsOwnClosingRow) {
    const auto row = [this](const char* form, std::int64_t kpk, std::int64_t type, std::int64_t nstr,
                            std::vector<std::pair<std::string, const char*>> cells, std::int64_t mk = 1) {
        add(form, {kpk, type, nstr, std::move(cells), false, mk, kDay});
    };
    row("form41", 200, 2, 10, {{"tp", "1"}, {"zat", "10"}});
    row("form41", 200, 2, 70, {{"tp", "1"}, {"zat", "0"}, {"rasx", "1"}});
    row("form41", 200, 2, 10, {{"tp", "1"}, {"zat", "20"}}, 3);  // the annual report of the same day
    row("form41", 200, 2, 70, {{"tp", "1"}, {"zat", "25"}, {"rasx", "3"}}, 3);
    // Form 4.3 supplies zatvp from its lim column, here 4, and has no closing row, so zat stays 5.
    row("form43", 300, 2, 10, {{"zat", "5"}, {"lim", "4"}});
    row("form43", 300, 4, 10, {{"zat", "5"}});  // a type summing others
    EXPECT_EQ(build4(), 3);
    EXPECT_EQ(lines("r_form41", {"zat", "zatvp", "rasx"}, "r_f_4k"),
              "1:200:2:O:10:0:1 2:200:2:O:25:0:3 3:300:2:O:5:4:0 ");

    const print::PrintJob job = form4KpkPrint(table("r_form41"), kDate, {});
    EXPECT_EQ(job.layout, "r_f_4_k_2010");
    // One value for each of the three lines in register order; only the Form 4.3 line has one that
    // is not zero.
    EXPECT_EQ(regtest::printedColumn(job.tables.front(), "zatvp"), "0 0 4");
    const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
    EXPECT_TRUE(result.ok) << result.error;
}

// No build is run: the two rows are put straight into the register, and the column's display
// function is called on them. KPK -666 becomes a text, and an ordinary one such as 1101 is shown
// as its number.
TEST_F(RegistersByKpk, Form4ShowsKpkMinus666AsTheNaturalPart) {
    table("r_form41").insert(db::FieldValues{{"kpk", -666}});
    table("r_form41").insert(db::FieldValues{{"kpk", 1101}});
    const framework::reg::RegisterDecl decl = form4KpkRegister();
    const auto& shown = decl.columns.at(1).shown;
    ASSERT_TRUE(shown);
    const std::vector<db::Record> rows = table("r_form41").fetch();
    EXPECT_EQ(shown(rows[0]), "у т.ч. натур");
    EXPECT_EQ(shown(rows[1]), "1101");
}

// Element 2 is the period and element 3 the month. January and February are in the genitive, and
// the later months tested are in the nominative. The words follow the date itself and not the day
// after: 31 March still gives the first quarter and March.
TEST(Form4KpkDateWords, NameTheFirstTwoMonthsInTheGenitive) {
    const auto words = [](text::Date d) { return form4KpkDateWords(d)[2] + "|" + form4KpkDateWords(d)[3]; };
    EXPECT_EQ(words({2026, 2, 15}), "перший квартал|Лютого");
    EXPECT_EQ(words({2026, 3, 31}), "перший квартал|Березень");
    EXPECT_EQ(words({2026, 12, 31}), "рік|Грудень");
    EXPECT_EQ(form4KpkDateWords({2026, 1, 5})[3], "Січня");
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk
