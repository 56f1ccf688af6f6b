/*
 * Builds the Form 2 register from report rows, rounds it and prints it in several layouts and for
 * several periods. Rows go into the form table, the build turns the chosen ones into numbered
 * lines of the register, and the print takes lines already joined with the type book. The build
 * refuses a date that has lines, so rounding and printing work on the one set that was built.
 */
#include "reports/annexes/registers.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/print/print_service.h"
#include "framework/report/cells.h"
#include "framework/report/column_operations.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "reports/treasury/treasury_tables.h"
#include "schema/reference_books.h"
#include "support/temp_dir.h"

namespace pelt::reports::annexes {
namespace {

using framework::reg::RegisterError;

// The same day in two shapes, as the build takes a calendar date and the stored rows a database
// date; the two must stay equal.
const text::Date kDate{2026, 9, 30};
const db::DateText kDateText{"2026-09-30"};

class Form2Register : public ::testing::Test {
protected:
    Form2Register() : db(dir / "kazna.db", db::OpenMode::Create) {
        // All three tables are created before any of them is opened below.
        for (const db::TableDecl& decl : {treasury::form2(), r_form2(), schema::adi_tp()})
            db::ensureTable(db, decl);
        form2 = std::make_unique<db::Table>(db, treasury::form2());
        reg = std::make_unique<db::Table>(db, r_form2());
        types = std::make_unique<db::Table>(db, schema::adi_tp());
        // The tp values are crossed against the uids on purpose of the join test: matching a
        // line's type with tp instead of uid would swap the two names.
        types->insert(db::FieldValues{{"uid", 1}, {"cname", "Бюджет"}, {"tp", 2}});
        types->insert(db::FieldValues{{"uid", 2}, {"cname", "Спецфонд"}, {"tp", 1}});
    }
    // Row 10 and m_k 1 are the defaults. The limit of 7 and the remainder of -1 are the same in
    // every row, so they can be recognised in the register under their other field names.
    void report(std::int64_t kpk, std::int64_t type, bool recipients, const char* zat, std::int64_t nstr = 10,
                std::int64_t mk = 1) {
        form2->insert(db::FieldValues{{"datvz", kDateText},
                                      {"kpk", kpk},
                                      {"p_adi_tp", type},
                                      {"oderg", recipients},
                                      {"m_k", mk},
                                      {"nstr", nstr},
                                      {"sum_zat", *db::Decimal::parse(zat)},
                                      {"sum_lim", db::Decimal(7)},
                                      {"sum_ostkr", db::Decimal(-1)}});
    }
    // "nstr:kpk:oderg:sum_zat" of the register in number order.
    std::string lines() {
        std::string out;
        // oderg is written as a number and not as yes or no, because the register holds three
        // values: 0 for own, 2 for the subvention programme and 1 for recipients.
        for (const db::Record& r : reg->fetch({.order = "nstr"}))
            out += framework::report::codeOf(r["nstr"]) + ":" + framework::report::codeOf(r["kpk"]) + ":" +
                   framework::report::codeOf(r["oderg"]) + ":" +
                   framework::report::amountOf(r["sum_zat"]).toString(2) + " ";
        return out;
    }

    test::TempDir dir;
    db::Container db;
    // The tables come after the container, so they are destroyed before it.
    std::unique_ptr<db::Table> form2, reg, types;
};

TEST_F(Form2Register, BuildsOneLinePerReportOwnFirstAndRefusesASecondBuild) {
    // Nine rows go in; type 4, programme -1 and row 20 are left out, so six lines come out. The
    // two reports of programme 100 differ in m_k only and are not merged.
    report(200, 1, false, "2.50");
    report(100, 1, false, "1");
    report(50, 2, true, "5");
    report(3121500, 1, false, "9");
    report(100, 1, false, "3", 10, 2);  // the monthly report of the date is a report of its own
    report(300, 4, false, "8");         // a type that sums others
    report(-1, 1, false, "8");
    report(100, 1, false, "8", 20);
    report(400, 7, false, "4");  // a type the book lacks
    EXPECT_EQ(framework::reg::buildRegister(*reg, *form2, form2Register(), kDate), 6);
    // Own lines come first by programme, then 3121500, marked 2 although it was entered as an own
    // report, then the recipients' line, even though its programme 50 is the lowest.
    EXPECT_EQ(lines(), "1:100:0:1.00 2:100:0:3.00 3:200:0:2.50 4:400:0:4.00 5:3121500:2:9.00 6:50:1:5.00 ");
    const db::Record first = reg->fetch({.order = "nstr"}).front();
    // Two fields change their names on the way: sum_lim arrives as sum_zatvp and sum_ostkr as
    // sum_ostk, with the -1 unchanged.
    EXPECT_EQ(framework::report::amountOf(first["sum_zatvp"]).toString(2), "7.00");
    EXPECT_EQ(framework::report::amountOf(first["sum_ostk"]).toString(2), "-1.00");

    // Lines for the date exist, so the build throws and the count stays at six.
    EXPECT_THROW(framework::reg::buildRegister(*reg, *form2, form2Register(), kDate), RegisterError);
    EXPECT_EQ(reg->count(), 6) << "a second build changes nothing";

    framework::report::ReportCondition date;
    date.add("datvz", kDateText);
    // A half goes up, 2.50 to 3.00, while the -1 in sum_ostk is still -1 afterwards.
    framework::report::roundColumns(*reg, date, form2Register().roundFields, 0);
    EXPECT_EQ(lines(), "1:100:0:1.00 2:100:0:3.00 3:200:0:3.00 4:400:0:4.00 5:3121500:2:9.00 6:50:1:5.00 ");
    EXPECT_EQ(framework::report::amountOf(reg->fetch({.order = "nstr"}).front()["sum_ostk"]).toString(2),
              "-1.00");
}

TEST_F(Form2Register, PrintsByTypeKeyWithoutSubventionLines) {
    report(200, 1, false, "2");
    report(50, 2, true, "5");
    report(3121500, 1, false, "9");
    report(400, 7, false, "4");
    framework::reg::buildRegister(*reg, *form2, form2Register(), kDate);
    const auto printed = framework::reg::printedLines(*reg, *types, kDate);
    // Four reports were built, but the line of programme 3121500 is not among the printed ones.
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0].typeName, "Бюджет") << "joined by uid";
    EXPECT_EQ(printed[1].typeName, "") << "a line of a type the book lacks is shown untyped";
    EXPECT_EQ(printed[2].typeName, "Спецфонд");
    // The recipients' line comes last, behind the untyped own line.
    EXPECT_EQ(framework::report::wholeOf(printed[2].row["oderg"]), 1);

    // A given quarter selects the first layout. Without one, the separated flag decides between
    // the other two.
    for (const auto& [qvartal, separated, layout] :
         {std::tuple{std::optional<int>(1), false, "r_f_2knew_2010"},
          std::tuple{std::optional<int>(), true, "r_f_2"},
          std::tuple{std::optional<int>(), false, "_r_f_2"}}) {
        const print::PrintJob job = form2RegisterPrint(printed, {2026, 12, 31}, qvartal, separated, {});
        EXPECT_EQ(job.layout, layout);
        const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
        ASSERT_TRUE(result.ok) << result.error;
        // For 31 December the heading names the year itself; the period word "рік" must not be put
        // before it as it is for the shorter periods.
        EXPECT_NE(result.html.find("<p align=\"center\">за 2026 рік</p>"), std::string::npos) << layout;
        EXPECT_EQ(result.html.find("за рік"), std::string::npos);
        EXPECT_NE(result.html.find("Спецфонд"), std::string::npos);
    }
    // The other quarter ends, all in the separated layout, each with its own period words before
    // the year.
    for (const auto& [date, period] : {std::pair{text::Date{2026, 3, 31}, "за перший квартал 2026 року"},
                                       {text::Date{2026, 6, 30}, "за перше півріччя 2026 року"},
                                       {text::Date{2026, 9, 30}, "за 9 місяців 2026 року"}}) {
        const print::PrintResult result = print::renderPrint(
            form2RegisterPrint(printed, date, std::nullopt, true, {}), print::programRepFolder());
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_NE(result.html.find(std::string("<p align=\"center\">") + period + "</p>"), std::string::npos)
            << period;
    }
}

}  // namespace
}  // namespace pelt::reports::annexes
