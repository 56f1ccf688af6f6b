/*
 * Runs the annexes from stored rows to totals, merges with subordinate organisations and prints,
 * without opening a window. The tests share a small tree: root R with A and B below it, and A1 and
 * A2 below A. A test writes rows with a helper, opens a form through open(), calls its totalling
 * or merging methods and compares the stored rows, rendered as a short string. An amount of -1 is
 * a crossed cell that adds nothing to a sum, except in annex 25, where it counts as an amount. The
 * current organisation is global state, so tests put A back after opening another one's report.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "framework/annex/annex_filter.h"
#include "framework/annex/annex_form.h"
#include "framework/consolidation/tree_fixture.h"
#include "framework/params/report_opening.h"
#include "framework/print/print_service.h"
#include "framework/report/cells.h"
#include "reports/annexes/annex12.h"
#include "reports/annexes/annex13_start.h"
#include "reports/annexes/annex14.h"
#include "reports/annexes/annex22.h"
#include "reports/annexes/annex28.h"
#include "reports/annexes/annex_inval.h"
#include "reports/annexes/annex_opening.h"
#include "reports/annexes/annex_prints.h"
#include "reports/annexes/annex_tables.h"
#include "reports/annexes/annexes.h"
#include "reports/balance/annex30.h"
#include "schema/reference_books.h"
#include "shell/core/app_state.h"
#include "support/recording_messages.h"

namespace pelt::reports::annexes {
namespace {

using framework::annex::AnnexForm;

// The default report: all programmes (-1), type 1, period kind 1. Tests that need another copy it
// and change one field, for example mk = 3 for the annual report.
const framework::report::ReportIdentity kReport{
    .ddate = {2026, 9, 30}, .nkpk = -1, .naditp = 1, .dm = 0, .mk = 1};
// The date of kReport as the tables store it. Keep the two equal, or the forms will not find the
// rows that the helpers insert.
const db::DateText kDate{"2026-09-30"};

// A base class and not a member, because bases are built from left to right: the annex tables are
// declared before OrgTreeFixture is constructed.
struct Registered {
    Registered() { addAnnexTables(schema::reportSchema()); }
};

class Annexes : public ::testing::Test, private Registered, protected test::OrgTreeFixture {
protected:
    Annexes() { makeCurrent("A"); }
    // Opening reports changes the shared application state, so the copy taken at the start is put
    // back for the tests that follow.
    ~Annexes() override { shell::appState() = saved_; }

    db::Table& table(const std::string& org, const std::string& name) {
        // Each table is opened once per organisation, with a container of its own, and kept until
        // the test ends. Map entries do not move, so a returned reference stays valid while
        // further tables are opened.
        auto& slot = open_[org + "/" + name];
        if (!slot.db) {
            slot.db = std::make_unique<db::Container>(reportDb(org));
            slot.table = std::make_unique<db::Table>(*slot.db, *schema::reportSchema().find(name));
        }
        return *slot.table;
    }
    std::unique_ptr<AnnexForm> open(framework::annex::AnnexDeclaration annex,
                                    const framework::report::ReportIdentity& id = kReport,
                                    const std::string& org = "A", framework::annex::AnnexHooks hooks = {}) {
        // Makes org current and leaves it so after returning. The form works on tables kept in the
        // fixture's map, so several forms can be in use at once.
        makeCurrent(org);
        // The table name must be read here, before annex is moved into the form below.
        db::Table& report = table(org, annex.form.table);
        auto form = std::make_unique<AnnexForm>(std::move(annex), std::move(hooks),
                                                framework::report::ReportTables{report, table(org, "zachto")},
                                                framework::report::ReportEnv{.childCount = 2, .gOrMBud = 1});
        form->open(id);
        return form;
    }
    // A region row of annex 35.
    void region(const std::string& org, std::int64_t nstr, std::int64_t kpk, const char* n1, const char* n2,
                std::int64_t mk = 1) {
        // The budget kind is fixed at 1 because the opened form works with 1 too; rows of another
        // kind would not belong to its report.
        table(org, "dod_34")
            .insert(db::FieldValues{{"datvz", kDate},
                                    {"p_adi_tp", 1},
                                    {"kpk", kpk},
                                    {"m_k", mk},
                                    {"d_m", 1},
                                    {"oderg", false},
                                    {"nstr", nstr},
                                    {"n1", *db::Decimal::parse(n1)},
                                    {"n2", *db::Decimal::parse(n2)}});
    }
    // "nstr:n1/n2" of the rows of annex 35's report of `kpk` and period kind `mk` with amounts other than 0.
    std::string regions(const std::string& org, std::int64_t kpk = -1, std::int64_t mk = 1) {
        // One table holds the reports of several programmes and period kinds, so the condition
        // names both. Rows with 0.00 in both amounts are skipped below, which keeps the many
        // untouched regions out of the text.
        framework::report::ReportCondition rows;
        rows.add("datvz", kDate).add("kpk", kpk).add("m_k", mk);
        db::Table& t = table(org, "dod_34");
        std::string out;
        for (const db::Record& r : t.fetch(rows.toQuery(t.decl(), "nstr"))) {
            const std::string n1 = framework::report::amountOf(r["n1"]).toString(2);
            const std::string n2 = framework::report::amountOf(r["n2"]).toString(2);
            if (n1 != "0.00" || n2 != "0.00")
                out += framework::report::codeOf(r["nstr"]) + ":" + n1 + "/" + n2 + " ";
        }
        return out;
    }
    void account(const std::string& org, std::int64_t nstr, const std::string& bank, const char* sum,
                 const db::DateText& date = kDate) {
        table(org, "dod_29")
            .insert(db::FieldValues{{"datvz", date},
                                    {"p_adi_tp", 1},
                                    {"kpk", -1},
                                    {"nstr", nstr},
                                    {"cname", bank},
                                    {"nrax", "2600" + std::to_string(nstr)},
                                    {"sum", *db::Decimal::parse(sum)}});
    }
    // "nstr bank sum" of annex 25's rows of the report date.
    std::string accounts(const std::string& org) {
        std::string out;
        // Only the report date is read, so rows of other dates do not show here and have to be
        // checked by count.
        framework::report::ReportCondition date;
        date.add("datvz", kDate);
        db::Table& t = table(org, "dod_29");
        for (const db::Record& r : t.fetch(date.toQuery(t.decl(), "nstr")))
            out += framework::report::codeOf(r["nstr"]) + " " + std::string(r["cname"].text()) + " " +
                   framework::report::amountOf(r["sum"]).toString(2) + "; ";
        return out;
    }
    void line(const std::string& org, std::int64_t nstr, const char* sum1, const char* sum5 = "0") {
        table(org, "form_dod20")
            .insert(db::FieldValues{{"datvz", kDate},
                                    {"p_adi_tp", 1},
                                    {"nstr", nstr},
                                    {"sum_1", *db::Decimal::parse(sum1)},
                                    {"sum_5", *db::Decimal::parse(sum5)}});
    }
    // nstr -> "sum_1/sum_5" of annex 26's rows.
    std::map<std::int64_t, std::string> lines(const std::string& org) {
        std::map<std::int64_t, std::string> out;
        // Keyed by row number, so a second row of the same number would replace the first in the
        // result. No date is asked for, as the test stores one date only.
        for (const db::Record& r : table(org, "form_dod20").fetch())
            out[framework::report::wholeOf(r["nstr"])] = framework::report::amountOf(r["sum_1"]).toString(2) +
                                                         "/" +
                                                         framework::report::amountOf(r["sum_5"]).toString(2);
        return out;
    }

    // Stands in for message boxes: shown collects their texts, and answers supplies the replies to
    // questions in order.
    test::ScopedMessages messages;

private:
    // The container is declared first so that the table, which uses it, is destroyed before it.
    struct Handles {
        std::unique_ptr<db::Container> db;
        std::unique_ptr<db::Table> table;
    };
    // Initialised before the constructor's body runs, so the copy is taken before makeCurrent("A")
    // changes the state.
    shell::AppState saved_ = shell::appState();
    std::map<std::string, Handles> open_;
};

TEST_F(Annexes, Annex25TypedTotalledAppendedAndSubtracted) {
    account("A1", 1, "Банк 1", "100");
    account("A1", 2, "Банк 2", "0");
    account("A1", 9999, "Усього", "100");
    account("A2", 1, "Банк 3", "-1");
    account("A2", 2, "Банк 4", "20.50");
    account("A2", 3, "Банк 5", "1");
    // An own row of an earlier date. It must not enter the sums or be removed with the
    // subordinates' rows.
    account("A", 1, "Минулий", "999", db::DateText{"2026-06-30"});
    auto form = open(annex25());
    form->DoSum();
    EXPECT_EQ(accounts("A"), "9999 Усього 0.00; ") << "a new report's first total";
    // The total row 9999 exists already, yet the new row gets number 1 and not the number after
    // it.
    ASSERT_TRUE(form->insertRow());
    db::Table& t = table("A", "dod_29");
    // The total row sorts last by number, so the first record is the inserted one.
    const db::Record typed = t.fetch(form->condition().toQuery(t.decl(), "nstr")).front();
    EXPECT_EQ(framework::report::wholeOf(typed["nstr"]), 1);
    t.update(typed.recno(), {{"cname", "Власний"}, {"sum", db::Decimal(5)}});
    // The argument 0 adds the subordinates and 1 takes them out. A2's lines come first, numbered
    // from 10 in steps of 10, then A1's, whose own total row is left out. The total is 5 - 1 +
    // 20.50 + 1 + 100 + 0 = 125.50.
    form->do_sum_uorg(0);
    EXPECT_EQ(accounts("A"),
              "1 Власний 5.00; 10 Банк 3 -1.00; 20 Банк 4 20.50; 30 Банк 5 1.00; 40 Банк 1 100.00; "
              "50 Банк 2 0.00; 9999 Усього 125.50; ")
        << "-1 is an amount in this annex";
    EXPECT_TRUE(form->l_uorg_sum);
    // The added lines go and the total is made again from the typed row alone.
    form->do_sum_uorg(1);
    EXPECT_EQ(accounts("A"), "1 Власний 5.00; 9999 Усього 5.00; ");
    EXPECT_FALSE(form->l_uorg_sum);
    EXPECT_EQ(table("A", "dod_29").count(), 3) << "the row of another date is untouched";
}

TEST_F(Annexes, Annex26TotalsAndMergesItsFixedLines) {
    // The lines of annex 26 come from this row book: rad_dod20 gives the number of each line.
    for (const auto& [nstr, name] : std::map<std::int64_t, std::string>{
             {10, "Усього"}, {20, "Перша"}, {30, "Друга"}, {40, "Третя"}, {50, "Четверта"}, {60, "Разом"}})
        table("A", "zachto").insert(db::FieldValues{{"cname", name}, {"rad_dod20", nstr}});
    line("A1", 20, "4");
    line("A1", 50, "1", "-1");
    auto form = open(annex26());
    EXPECT_TRUE(form->l_sum_for_all_kpk);
    form->do_sum_uorg(0);
    EXPECT_EQ(lines("A"), (std::map<std::int64_t, std::string>{{10, "0.00/0.00"},
                                                               {20, "4.00/0.00"},
                                                               {30, "0.00/0.00"},
                                                               {40, "0.00/0.00"},
                                                               {50, "1.00/0.00"},
                                                               {60, "0.00/0.00"}}))
        << "the empty report receives its lines; the totals wait for the totalling";
    form->do_sum_uorg(1);
    EXPECT_EQ(lines("A").at(20), "0.00/0.00");
    EXPECT_FALSE(form->l_uorg_sum);

    const std::map<std::int64_t, const char*> typed = {{20, "5"}, {30, "7"}, {40, "1"}, {50, "-1"}};
    db::Table& t = table("A", "form_dod20");
    for (const db::Record& r : t.fetch()) {
        const auto it = typed.find(framework::report::wholeOf(r["nstr"]));
        if (it != typed.end()) t.update(r.recno(), {{"sum_1", *db::Decimal::parse(it->second)}});
    }
    // Row 10 becomes 5 + 7 = 12 from rows 20 and 30. Row 60 becomes 12 + 1 = 13, where the crossed
    // row 50 adds nothing.
    form->DoSum();
    EXPECT_EQ(lines("A").at(10), "12.00/0.00");
    EXPECT_EQ(lines("A").at(60), "13.00/0.00");
}

TEST_F(Annexes, Annex25PrintsAloneAndBySubordinate) {
    account("A", 1, "Власний банк", "5");
    account("A", 2, "Овердрафт", "-1");
    account("A1", 1, "Банк 1", "100");
    account("A1", 2, "Банк 2", "0");
    account("A2", 1, "Банк 3", "-1");
    auto form = open(annex25());
    db::Table& t = table("A", "dod_29");
    // The map gives the programme names for the print. It must contain the programme of the rows,
    // here -1.
    const print::PrintJob alone = formPrintJob(annex25(), t.fetch(form->condition().toQuery(t.decl())),
                                               kReport, {{-1, "Усі програми"}}, {});
    const print::PrintResult printed = print::renderPrint(alone, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    // The report of 30 September is printed with October, the month of the day after it. The -1
    // appears as the amount -1.00 in this annex.
    for (const char* shown : {"Власний банк", "5.00", "-1.00", "Жовтня", "2026"})
        EXPECT_NE(printed.html.find(shown), std::string::npos) << shown;
    EXPECT_TRUE(formPrintJob(annex25(), t.fetch(), kReport, {}, {}).tables.front().rows.empty())
        << "a KPK the book lacks prints nothing";

    std::vector<framework::annex::AnnexLine> lines =
        subordinateAnnexLines(treeAt("A"), annex25(), t.decl(), form->condition());
    // Three lines are collected from A1 and A2; A's own two are not among them. Of the amounts
    // 100, 0 and -1 only the first survives the dropping of empty lines.
    ASSERT_EQ(lines.size(), 3u);
    framework::annex::dropEmptyAnnexLines(lines);
    const print::PrintResult bySubordinate = print::renderPrint(
        linesPrintJob(annex25(), *annex25().subordinatePrint, lines, kReport, {}), print::programRepFolder());
    ASSERT_TRUE(bySubordinate.ok) << bySubordinate.error;
    EXPECT_NE(bySubordinate.html.find("Банк 1"), std::string::npos);
    EXPECT_EQ(bySubordinate.html.find("Банк 2"), std::string::npos) << "a line of 0 is left out on No";
    EXPECT_EQ(bySubordinate.html.find("Банк 3"), std::string::npos) << "and so is a line below 0";
}

TEST_F(Annexes, Annex35RegionsTotalsMergeIntoEveryRowAndSumsTheProgrammes) {
    auto form = open(annex35());
    // kReport asks for budget kind 0, so the 1 found here was put in by the opening.
    EXPECT_EQ(form->identity().dm, 1) << "the budget kind of the organisation's setting";
    form->DoSum();
    EXPECT_EQ(table("A", "dod_34").count(), 0) << "the total row comes only with the region list";
    // Called twice to show that a second seeding finds its rows and adds none.
    form->seed();
    form->seed();
    EXPECT_EQ(table("A", "dod_34").count(), 28) << "the list adds only the rows the report lacks";
    EXPECT_TRUE(form->l_sum_for_all_kpk);

    // Two programmes' reports of the date; the all-programme report sums them, a crossed cell adding nothing.
    region("A", 2, 1111111, "10", "-1");
    region("A", 2, 2222222, "5", "4");
    region("A", 26, 2222222, "1", "1");
    // The same region and programme under period kind 3. Its 100 must stay out of the sums of the
    // quarterly report.
    region("A", 2, 2222222, "100", "100", 3);
    // Region 2 gets 10 + 5 = 15 and, as the cross adds nothing, 4. Region 26 gets 1 and 1 from the
    // one programme that has it.
    form->do_sum_for_all_kpk();
    EXPECT_EQ(regions("A"), "2:15.00/4.00 26:1.00/1.00 ");
    form->DoSum();
    EXPECT_EQ(regions("A"), "2:15.00/4.00 26:1.00/1.00 9999:16.00/5.00 ");

    // A1's rows include a stored total, 1 and 0; A2 has none. Region 30 is not in A's list, so A
    // has no row to receive it.
    region("A1", 2, -1, "1", "-1");
    region("A1", 9999, -1, "1", "0");
    region("A2", 26, -1, "2", "3");
    region("A2", 30, -1, "7", "7");
    // Region 2 becomes 15 + 1 = 16 and region 26 becomes 1 + 2 = 3. The total takes A1's stored 1,
    // so it reads 16 + 1 = 17, although the regions now add up to 19.
    form->do_sum_uorg(0);
    EXPECT_EQ(regions("A"), "2:16.00/4.00 26:3.00/4.00 9999:17.00/5.00 ")
        << "the total row takes the subordinates' stored totals; an unknown row number adds nothing";
    EXPECT_TRUE(form->l_uorg_sum);
    // Totalling comes first and sets the total to 16 + 3 = 19 and 4 + 4 = 8. Taking away A1's
    // stored 1 and 0 leaves 18 and 8, while the regions return to their former amounts.
    form->do_sum_uorg(1);
    EXPECT_EQ(regions("A"), "2:15.00/4.00 26:1.00/1.00 9999:18.00/8.00 ")
        << "totalled first, then the subordinates' stored totals taken away";
    EXPECT_EQ(regions("A", 2222222, 3), "2:100.00/100.00 ") << "the annual report is another report";

    db::Table& t = table("A", "dod_34");
    // Gives a line for each region and programme, ordered by region and then by programme, with
    // the name taken from the map. Region 2 has rows of both programmes, region 26 of one.
    const auto lines = framework::annex::programmeLines(
        *annex35().kpkPrint,
        t.fetch(
            framework::annex::programmeRowsCondition(annex35().filter, form->identity()).toQuery(t.decl())),
        {{1111111, "Перша"}, {2222222, "Друга"}});
    std::string shown;
    for (const auto& line : lines) shown += std::to_string(line.nstr) + " " + line.cname + "; ";
    EXPECT_EQ(shown, "2 1111111 Перша; 2 2222222 Друга; 26 2222222 Друга; ");
}

// "nstr:sum_min/sum_pot" of annex 28's rows of the report, in row order.
std::string reasonsOf(db::Table& t, std::int64_t kpk = -1) {
    // The period kind is left out of the condition, so the rows show whichever kind they were made
    // under.
    framework::report::ReportCondition rows;
    rows.add("datvz", kDate).add("kpk", kpk).add("p_adi_tp", 1);
    std::string out;
    for (const db::Record& r : t.fetch(rows.toQuery(t.decl(), "nstr")))
        out += framework::report::codeOf(r["nstr"]) + ":" +
               framework::report::amountOf(r["sum_min"]).toString(0) + "/" +
               framework::report::amountOf(r["sum_pot"]).toString(0) + " ";
    return out;
}

void setReason(db::Table& t, std::int64_t nstr, const char* sumMin, const char* sumPot) {
    // Changes rows that exist and does nothing when the number is absent, so the report must have
    // been opened and seeded before.
    for (const db::Record& r : t.fetch({.where = "nstr = :n AND kpk = -1", .params = {{"n", nstr}}}))
        t.update(r.recno(),
                 {{"sum_min", *db::Decimal::parse(sumMin)}, {"sum_pot", *db::Decimal::parse(sumPot)}});
}

TEST_F(Annexes, Annex28SeedsItsTwelveRowsTotalsRowFiveAndMergesEveryRow) {
    const std::string zeros = "1:0/0 2:0/0 3:0/0 4:0/0 5:0/0 6:0/0 7:0/0 8:0/0 9:0/0 10:0/0 11:0/0 12:0/0 ";
    // Opening the report already creates the twelve rows; no separate seeding call is made.
    auto form = open(annex28(), kReport, "A", annex28Hooks());
    db::Table& t = table("A", "dovidka15_n");
    EXPECT_EQ(reasonsOf(t), zeros);
    const auto rows = t.fetch({.order = "nstr"});
    EXPECT_NE(std::string(rows.front()["pokaz"].text()).find("№1404 \"Питання"), std::string::npos);
    // The printed number is not the row number: the ninth row is printed as 5.3.1.
    EXPECT_EQ(rows[8]["cnstr"].text(), "5.3.1");
    EXPECT_EQ(framework::report::wholeOf(rows[0]["m_k"]), 1);
    // The annual bar opens the same report; its rows keep the period kind they were made under.
    framework::report::ReportIdentity annual = kReport;
    annual.mk = 3;
    open(annex28(), annual, "A", annex28Hooks());
    EXPECT_EQ(t.count(), 12);

    setReason(t, 1, "10", "1");
    setReason(t, 2, "20", "0");
    setReason(t, 3, "-1", "2");
    setReason(t, 4, "5", "-1");
    // Row 5 is a total. The typed 999 is there to show that totalling replaces it, and the -1 that
    // a crossed total cell is left alone.
    setReason(t, 5, "999", "-1");
    setReason(t, 6, "7", "7");
    form->DoSum();
    // Row 5 gets 10 + 20 + 5 = 35, with the crossed row 3 left out. The 40 characters compared end
    // inside row 6, which is enough to see that its 7 was not added.
    EXPECT_EQ(reasonsOf(t).substr(0, 40), "1:10/1 2:20/0 3:-1/2 4:5/-1 5:35/-1 6:7/")
        << "a cross adds nothing and a crossed total stays crossed; rows 6 to 12 are not totalled";

    // A total row lost by other means comes back at its place with its number and name.
    t.markDeleted(rows[4].recno());
    // The recreated row has no cross, so its second amount is now summed: 1 + 0 + 2 = 3, with the
    // cross of row 4 left out.
    form->DoSum();
    const auto total = t.fetch({.where = "nstr = 5"});
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0]["cnstr"].text(), "5");
    EXPECT_EQ(total[0]["pokaz"].text(), "Усього простроченої дебіторської заборгованості");
    EXPECT_EQ(reasonsOf(t).substr(0, 40), "1:10/1 2:20/0 3:-1/2 4:5/-1 5:35/3 6:7/7");

    // The subordinates' rows go into every own row of their number; the stored total is merged too.
    open(annex28(), kReport, "A1");
    // A1 was opened without the hooks and has its rows all the same. Its rows are not totalled, so
    // row 5 keeps the 1 typed here.
    setReason(table("A1", "dovidka15_n"), 1, "1", "-1");
    setReason(table("A1", "dovidka15_n"), 5, "1", "0");
    open(annex28(), kReport, "A2");
    setReason(table("A2", "dovidka15_n"), 12, "4", "4");
    makeCurrent("A");
    const std::string before = reasonsOf(t);
    // Row 1 becomes 10 + 1 = 11 and row 5 becomes 35 + 1 = 36 from A1; row 12 gets its 4 and 4
    // from A2.
    form->do_sum_uorg(0);
    EXPECT_TRUE(form->l_uorg_sum);
    EXPECT_EQ(reasonsOf(t).substr(0, 7), "1:11/1 ") << "a subordinate's cross adds nothing";
    EXPECT_NE(reasonsOf(t).find("5:36/3 "), std::string::npos);
    EXPECT_NE(reasonsOf(t).find("12:4/4 "), std::string::npos);
    // Taking the subordinates out must give back exactly the text noted before they were added,
    // crosses included.
    form->do_sum_uorg(1);
    EXPECT_FALSE(form->l_uorg_sum);
    EXPECT_EQ(reasonsOf(t), before);

    // Delete-all brings twelve fresh rows back.
    messages->answers = {true};
    // Confirmed by the answer set above. The report is seeded again at once, and the mark that
    // subordinates are added is cleared.
    EXPECT_TRUE(form->deleteAllRows());
    EXPECT_EQ(reasonsOf(t), zeros);
    EXPECT_FALSE(form->l_uorg_sum);
}

TEST_F(Annexes, Annex28PrintsBySubordinateInPrintedRowOrder) {
    // Opening creates the rows that setReason() then fills; it also leaves A2 current, so A is put
    // back before the lines are collected.
    for (const char* org : {"A1", "A2"}) open(annex28(), kReport, org);
    setReason(table("A1", "dovidka15_n"), 9, "0", "-1");
    setReason(table("A1", "dovidka15_n"), 8, "0", "5");
    setReason(table("A2", "dovidka15_n"), 8, "3", "0");
    makeCurrent("A");
    // No form is opened for A, so the condition is built from the annex's filter and the report
    // identity.
    auto lines = subordinateAnnexLines(treeAt("A"), annex28(), *schema::reportSchema().find("dovidka15_n"),
                                       framework::annex::annexCondition(annex28().filter, kReport));
    framework::annex::dropEmptyAnnexLines(lines);
    std::string shown;
    for (const auto& line : lines) shown += line.texts.at("cnstr") + " " + line.cname + "; ";
    // Row 8 is printed as 5.3 and is filled in both subordinates, once in each column, so both
    // lines stay. Lines of one number follow each other by organisation.
    EXPECT_EQ(shown, "5.3 A1; 5.3 A2; ") << "5.3.1 of 0 and a cross is empty";

    const print::PrintJob job =
        linesPrintJob(annex28(), *annex28().subordinatePrint, lines, kReport, print::PrintRequisites{});
    EXPECT_EQ(job.layout, "adod15_n_2010");
}

// "nstr:zal/nad/kas/zal_k" of annex 22's rows of programme `kpk` with an amount other than 0.
std::string incomeOf(db::Table& t, std::int64_t kpk = -1) {
    std::string out;
    // Date and period kind are not asked for, so the text covers all rows of the programme.
    for (const db::Record& r : t.fetch({.where = "kpk = :k", .params = {{"k", kpk}}, .order = "nstr"})) {
        std::string cells;
        bool any = false;
        for (const char* f : {"zal", "nad", "kas", "zal_k"}) {
            const db::Decimal v = framework::report::amountOf(r[f]);
            // A cross counts as different from 0, so a row with nothing but a cross is still
            // shown.
            any = any || v != db::Decimal(0);
            cells += (cells.empty() ? "" : "/") + v.toString(0);
        }
        if (any) out += framework::report::codeOf(r["nstr"]) + ":" + cells + " ";
    }
    return out;
}

void setIncome(db::Table& t, std::int64_t nstr, std::initializer_list<const char*> zalNadKasZalK,
               std::int64_t kpk = -1) {
    db::FieldValues values;
    auto cell = zalNadKasZalK.begin();
    // Pairs the values with the fields by position. Exactly four must be given, since a shorter
    // list would be read past its end.
    for (const char* f : {"zal", "nad", "kas", "zal_k"}) values.emplace_back(f, *db::Decimal::parse(*cell++));
    for (const db::Record& r :
         t.fetch({.where = "nstr = :n AND kpk = :k", .params = {{"n", nstr}, {"k", kpk}}}))
        t.update(r.recno(), values);
}

TEST_F(Annexes, Annex22RegionsClosingBalancesTotalsAndSubordinates) {
    auto form = open(annex22(1), kReport, "A", annex22Hooks());
    db::Table& t = table("A", "dod_21");
    const auto rows = t.fetch({.order = "nstr"});
    // The regions are numbered 1 to 28, and the total row is not among them until the first
    // totalling.
    ASSERT_EQ(rows.size(), 28u);
    EXPECT_EQ(rows.back()["cname"].text(), "ГУДКУ");
    EXPECT_EQ(framework::report::wholeOf(rows.back()["nstr"]), 28);
    // The rows are stored with budget kind 3, although kReport asks for 0.
    EXPECT_EQ(framework::report::wholeOf(rows[0]["d_m"]), 3);
    EXPECT_EQ(framework::report::wholeOf(rows[0]["m_k"]), 1);
    EXPECT_EQ(annex22(3).caption, "Додаток 37");
    EXPECT_EQ(annex22(1).caption, "Додаток 22");
    open(annex22(3), kReport, "A", annex22Hooks());
    EXPECT_EQ(t.count(), 28) << "reopened, and for another period kind, nothing is added";

    // Row 1 closes at 10 + 5 - 3 = 12 in place of the typed 99. Row 2 has a crossed opening
    // balance and keeps its 0; row 3 has a crossed closing balance and keeps the cross.
    setIncome(t, 1, {"10", "5", "3", "99"});
    setIncome(t, 2, {"-1", "4", "1", "0"});
    setIncome(t, 3, {"1", "1", "1", "-1"});
    form->DoSum();
    // The total row applies the same formula to its own sums, 11 + 10 - 5 = 16; adding up the
    // closing balances would give 12.
    EXPECT_EQ(incomeOf(t), "1:10/5/3/12 2:-1/4/1/0 3:1/1/1/-1 9999:11/10/5/16 ")
        << "the closing balance is zal + nad - kas; a cross adds nothing and is never written";

    auto subordinate = open(annex22(1), kReport, "A1", annex22Hooks());
    // A1's row 1 has a crossed nad, so its closing balance stays at the typed 1. Row 2 closes at 0
    // + 2 - 0 = 2, and A1's total row holds 1, 2, 0 and 3.
    setIncome(table("A1", "dod_21"), 1, {"1", "-1", "0", "1"});
    setIncome(table("A1", "dod_21"), 2, {"0", "2", "0", "2"});
    subordinate->DoSum();
    makeCurrent("A");
    const std::string before = incomeOf(t);
    form->do_sum_uorg(0);
    EXPECT_TRUE(form->l_uorg_sum);
    // A1's stored cells are added one by one: row 1 closes at 12 + 1 = 13 and row 2 at 0 + 2 = 2.
    // The total row closes at 16 + 3 = 19.
    EXPECT_EQ(incomeOf(t), "1:11/5/3/13 2:-1/6/1/2 3:1/1/1/-1 9999:12/12/5/19 ")
        << "a subordinate's cross adds nothing; its total and closing balances come in as they stand";
    form->do_sum_uorg(1);
    EXPECT_FALSE(form->l_uorg_sum);
    EXPECT_EQ(incomeOf(t), before);

    // The all-programme report sums the programmes' reports of its period kind.
    framework::report::ReportIdentity programme = kReport;
    // Opening the report under this programme creates its rows, which setIncome() then finds by
    // programme.
    programme.nkpk = 1111111;
    open(annex22(1), programme, "A", annex22Hooks());
    setIncome(t, 4, {"7", "0", "0", "7"}, 1111111);
    makeCurrent("A");
    // The sums replace A's own figures. Row 4 takes the programme's amounts, while row 2 loses its
    // typed 4 and 1 because no programme has any there.
    form->do_sum_for_all_kpk();
    EXPECT_NE(incomeOf(t).find("4:7/0/0/7 "), std::string::npos) << incomeOf(t);
    EXPECT_NE(incomeOf(t).find("2:-1/0/0/0 "), std::string::npos) << "a crossed cell stays";

    // The date is the last day of a year, so the heading has to move on to the next day, month and
    // year together.
    const print::PrintJob job =
        formPrintJob(annex22(1), t.fetch(form->condition().toQuery(t.decl())),
                     {.ddate = {2026, 12, 31}, .nkpk = -1, .naditp = 1, .dm = 3, .mk = 1}, {{-1, "Усі"}}, {});
    EXPECT_EQ(job.layout, "_dod_21");
    EXPECT_EQ(annex22(3).formPrint.layout, "dod_21");
    const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    EXPECT_NE(printed.html.find("на 1 Січня 2027 року"), std::string::npos) << "the day after the report";

    // Clears the crosses too: a remaining -1 would still show in the text.
    form->set_null();
    EXPECT_EQ(incomeOf(t), "");
    messages->answers = {true};
    EXPECT_TRUE(form->deleteAllRows());
    // The count names programme -1 because the rows of programme 1111111 are in the same table and
    // are not deleted.
    EXPECT_EQ(t.count({.where = "kpk = -1"}), 28) << "the regions come back, without the total row";
}

TEST_F(Annexes, Annex22MissingSubordinateStopsWithItsNameAndChangesNothing) {
    auto form = open(annex22(1), kReport, "A", annex22Hooks());
    db::Table& t = table("A", "dod_21");
    setIncome(t, 1, {"10", "5", "3", "0"});
    // A2's table has not been opened through the fixture, so no handle is held on it when it is
    // dropped.
    db::Container(reportDb("A2")).dropTable("dod_21");
    makeCurrent("A");
    const std::string before = incomeOf(t);
    form->do_sum_uorg(0);
    // Totalling would have set row 1's closing balance to 10 + 5 - 3 = 12 and added row 9999. An
    // unchanged text therefore shows that all subordinates are checked before the first write.
    EXPECT_EQ(incomeOf(t), before) << "not even the totals that go first";
    EXPECT_FALSE(form->l_uorg_sum);
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_NE(messages->shown.back().text.find("A2"), std::string::npos) << messages->shown.back().text;
}

TEST_F(Annexes, Annex13TotalsRows130And140AndTakesTheStartOfYear) {
    // Inserts a row into either of the two tables used here; amounts that are not named are left
    // to the table's default.
    const auto put = [&](const std::string& name, const db::DateText& date, std::int64_t nstr,
                         std::initializer_list<std::pair<const char*, const char*>> cells) {
        db::FieldValues values{{"datvz", date}, {"p_adi_tp", 1}, {"kpk", -1}, {"nstr", nstr}};
        for (const auto& [field, amount] : cells) values.emplace_back(field, *db::Decimal::parse(amount));
        table("A", name).insert(values);
    };
    // Each row has 1 in e_k, so a total in that column counts the rows that went into it. The
    // crosses are in b_d.
    for (const auto& [nstr, bd] : std::map<std::int64_t, const char*>{
             {10, "2"}, {20, "-4"}, {130, "-1"}, {131, "5"}, {132, "-1"}, {133, "-3"}, {140, "-1"}})
        put("d_21_2004_1", kDate, nstr, {{"b_d", bd}, {"e_k", "1"}});
    auto form = open(annex13());
    form->DoSum();
    // Searches all rows of the table and formats the first of the given number. "none" tells a
    // missing row from an amount of 0.
    const auto cell = [&](std::int64_t nstr, const char* field) {
        for (const db::Record& r : table("A", "d_21_2004_1").fetch())
            if (framework::report::wholeOf(r["nstr"]) == nstr)
                return framework::report::amountOf(r[field]).toString(2);
        return std::string("none");
    };
    EXPECT_EQ(cell(130, "b_d"), "-1.00") << "a crossed total cell is never overwritten";
    // Row 130 is the sum of 131, 132 and 133, so 3. Row 140 is then 1 + 1 + 3 = 5, which needs row
    // 130 to be totalled first.
    EXPECT_EQ(cell(130, "e_k"), "3.00");
    EXPECT_EQ(cell(140, "b_d"), "-1.00");
    EXPECT_EQ(cell(140, "e_k"), "5.00") << "rows 10, 20 and 130; 131 to 133 only through 130";

    // The report is of 2026, so the annual row of 31 December 2025 supplies its opening balances
    // and the one of 2024 does not.
    put("form_dod32y", db::DateText{"2025-12-31"}, 10, {{"d_er", "7"}, {"k_er", "-1"}});
    put("form_dod32y", db::DateText{"2024-12-31"}, 20, {{"d_er", "9"}, {"k_er", "9"}});
    // Returns the number of rows filled. Row 10 takes d_er into b_d, where 7 replaces 2, and k_er
    // into b_k, where the cross is copied as it is.
    EXPECT_EQ(fillStartOfYear(form->table(), form->condition(), table("A", "form_dod32y"), form->identity()),
              1);
    EXPECT_EQ(cell(10, "b_d"), "7.00");
    EXPECT_EQ(cell(10, "b_k"), "-1.00");
    EXPECT_EQ(cell(20, "b_d"), "-4.00") << "only last year's annual annex counts";
}

TEST_F(Annexes, Annex13PrintsItsBreakdownUnderAHeadingFromTheGivenDate) {
    for (const std::int64_t nstr : {10, 130, 131, 132, 140})
        table("A", "d_21_2004_1")
            .insert(db::FieldValues{{"datvz", kDate},
                                    {"p_adi_tp", 1},
                                    {"kpk", -1},
                                    {"nstr", nstr},
                                    {"cname", "Рядок " + std::to_string(nstr)},
                                    {"b_d", db::Decimal(nstr)}});
    auto form = open(annex13());
    db::Table& t = form->table();
    // The last argument is the date for the heading. It differs from the report date, so the print
    // shows which of the two was used.
    const print::PrintJob job = formPrintJob(annex13(), t.fetch(form->condition().toQuery(t.decl())), kReport,
                                             {{-1, "Усі КПК разом"}}, {}, text::Date{2026, 10, 14});
    const print::PrintTable& rows = job.tables.front();
    // Five stored rows give six printed ones: a line introducing the breakdown is put between rows
    // 130 and 131.
    ASSERT_EQ(rows.rows.size(), 6u);
    EXPECT_EQ(std::get<std::string>(rows.rows[2][0]), "у тому числі:");
    // The introducing line belongs to no stored row. Its amount cell holds -2, so it is neither 0
    // nor the -1 of a cross.
    EXPECT_EQ(std::get<db::Decimal>(rows.rows[2][2]), db::Decimal(-2));
    EXPECT_EQ(std::get<std::int32_t>(rows.rows[3][1]), 131);
    const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    EXPECT_NE(printed.html.find("15 Жовтня 2026"), std::string::npos) << "the day after the given date";
}

TEST_F(Annexes, Annex34KeepsTheSubordinatesNumbersAndPrintsBySubAccount) {
    const auto debt = [&](const std::string& org, std::int64_t nstr, const char* nsub, const char* b,
                          const char* e) {
        table(org, "d_16")
            .insert(db::FieldValues{{"datvz", kDate},
                                    {"p_adi_tp", 1},
                                    {"nstr", nstr},
                                    {"nsub", nsub},
                                    {"cname", "Кредитор " + std::string(nsub)},
                                    {"d", db::DateText{"2026-08-01"}},
                                    {"sum_b", *db::Decimal::parse(b)},
                                    {"sum_e", *db::Decimal::parse(e)}});
    };
    debt("A1", 1, "364", "10", "-1");
    debt("A1", 2, "211", "0", "0");
    // A stored total row of the subordinate. It must not come in as a line of A or be added to A's
    // total.
    debt("A1", 9999, "Разом", "10", "0");
    debt("A2", 5, "675", "1", "2");
    auto form = open(annex34());
    // The row inserted into the empty report has number 0, as the expected text below shows.
    ASSERT_TRUE(form->insertRow());
    db::Table& t = table("A", "d_16");
    t.update(t.fetch().front().recno(), {{"nsub", "631"},
                                         {"d", db::DateText{"2026-08-01"}},
                                         {"sum_b", db::Decimal(3)},
                                         {"sum_e", db::Decimal(4)}});
    const auto rows = [&] {
        std::string out;
        for (const db::Record& r : t.fetch(form->condition().toQuery(t.decl(), "nstr")))
            out += framework::report::codeOf(r["nstr"]) + ":" + std::string(r["nsub"].text()) + ":" +
                   framework::report::amountOf(r["sum_b"]).toString(2) + "/" +
                   framework::report::amountOf(r["sum_e"]).toString(2) + " ";
        return out;
    };
    form->do_sum_uorg(0);
    // Unlike annex 25, this one does not renumber: 1, 2 and 5 stay as the subordinates have them.
    // The total is 3 + 10 + 0 + 1 = 14 and, without the cross, 4 + 0 + 2 = 6.
    EXPECT_EQ(rows(),
              "0:631:3.00/4.00 1:364:10.00/-1.00 2:211:0.00/0.00 5:675:1.00/2.00 9999:Разом:14.00/6.00 ")
        << "numbers kept, the total row left out, a crossed cell adding nothing";
    form->do_sum_uorg(1);
    EXPECT_EQ(rows(), "0:631:3.00/4.00 9999:Разом:3.00/4.00 ");

    const print::PrintJob printed =
        formPrintJob(annex34(), t.fetch(form->condition().toQuery(t.decl())), kReport, {}, {});
    ASSERT_EQ(printed.tables.front().rows.size(), 1u) << "the total row is not printed";
    // The sixth printed cell is the date, written as day, month and year from the stored
    // 2026-08-01.
    EXPECT_EQ(std::get<std::string>(printed.tables.front().rows[0][5]), "01.08.2026");
    ASSERT_TRUE(print::renderPrint(printed, print::programRepFolder()).ok);

    const auto lines = subordinateAnnexLines(treeAt("A"), annex34(), t.decl(), form->condition());
    std::string bySubAccount;
    for (const auto& line : lines) bySubAccount += line.texts.at("nsub") + " ";
    // Ordered by sub-account and not by organisation or row number: 211 is row 2 of A1 and 364 is
    // its row 1. The total row's text sorts after the digits.
    EXPECT_EQ(bySubAccount, "211 364 675 Разом ");
    // Clears the amounts only; the rows with their numbers and sub-accounts stay, and so does the
    // total row.
    form->set_null();
    EXPECT_EQ(rows(), "0:631:0.00/0.00 9999:Разом:0.00/0.00 ");
}

// Annex 38 as a user runs it: A adds its subordinates, A1 closes and carries up, A reopens, takes them
// out and adds them again; A's and the root's own rows stay throughout, whichever child A lists first.
class Annex38RoundTrip : public Annexes, public ::testing::WithParamInterface<bool> {};

TEST_P(Annex38RoundTrip, KeepsTheOwnRowsThroughAddingCarryingUpAndAddingAgain) {
    // The merge goes through the children in their listed order. Running the test both ways shows
    // that the result does not depend on it.
    if (GetParam()) reverseChildren("A");
    const auto service = [&](const std::string& org, std::int64_t nstr, std::int64_t kekv, const char* narah,
                             const char* fakt) {
        table(org, "dod_38")
            .insert(db::FieldValues{{"datvz", kDate},
                                    {"p_adi_tp", 1},
                                    {"kpk", -1},
                                    {"nstr", nstr},
                                    {"kekv", kekv},
                                    {"sum_narah", *db::Decimal::parse(narah)},
                                    {"sum_fakt", *db::Decimal::parse(fakt)}});
    };
    service("A", 1, 22010300, "100", "90");
    // A1 has two rows of the code that A uses too. They must stay separate rows and not be added
    // into A's 100.
    service("A1", 0, 22010300, "5", "4");
    service("A1", 3, 22010300, "1", "1");
    service("A2", 7, 22012500, "2", "2");
    service("B", 1, 22010300, "10", "10");
    service("R", 1, 99, "777", "777");
    using Services = std::map<std::int64_t, std::multiset<std::string>>;  // kekv -> "narah/fakt"
    const auto services = [&](const std::string& org) {
        Services out;
        // Rows of one code are gathered in a multiset, because there can be several of them. Row
        // numbers are left out, since they are not part of what has to stay the same.
        for (const db::Record& r : table(org, "dod_38").fetch())
            out[framework::report::wholeOf(r["kekv"])].insert(
                framework::report::amountOf(r["sum_narah"]).toString(2) + "/" +
                framework::report::amountOf(r["sum_fakt"]).toString(2));
        return out;
    };
    // The total row (code 0): 100 + 5 + 1 + 2 and 90 + 4 + 1 + 2.
    const Services added = {{0, {"108.00/97.00"}},
                            {22010300, {"100.00/90.00", "5.00/4.00", "1.00/1.00"}},
                            {22012500, {"2.00/2.00"}}};
    auto a = open(annex38());
    a->do_sum_uorg(0);
    EXPECT_EQ(services("A"), added);
    // The form is released before A1 carries its report up, which rewrites the rows of A.
    a.reset();

    // Opens A1's report and carries it upwards: first A is built again, then the root from A and
    // B.
    open(annex38(), kReport, "A1")->do_sum_org_all();
    EXPECT_EQ(services("A"), added) << "carrying up gives what adding gave";
    // The root keeps its own row and takes A's and B's: 777 + 10 + 100 + 5 + 1 + 2, 777 + 10 + 90 + 4 + 1
    // + 2.
    EXPECT_EQ(services("R"), (Services{{0, {"895.00/884.00"}},
                                       {99, {"777.00/777.00"}},
                                       {22010300, {"10.00/10.00", "100.00/90.00", "5.00/4.00", "1.00/1.00"}},
                                       {22012500, {"2.00/2.00"}}}));

    a = open(annex38());
    EXPECT_TRUE(a->l_uorg_sum) << "the carried rows count as added";
    a->do_sum_uorg(1);
    // Only A's own row and a total equal to it remain, though the other rows had been written by
    // the carrying up and not by this form.
    EXPECT_EQ(services("A"), (Services{{0, {"100.00/90.00"}}, {22010300, {"100.00/90.00"}}}));
    // Adding once more must give the same rows again, without doubling any that the removal could
    // have left.
    a->do_sum_uorg(0);
    EXPECT_EQ(services("A"), added);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, Annex38RoundTrip, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Names the two runs by the child that comes first, so a failure
                             // tells the order at once.
                             return info.param ? "A2ListedFirst" : "A1ListedFirst";
                         });

void branchRow(db::Table& t, std::int64_t kpk, std::int64_t kekv, const char* c1, const char* c5 = "0") {
    // No row number is given. The numbers seen in the expected texts are assigned by totalling or
    // correcting.
    t.insert(db::FieldValues{{"datvz", kDate},
                             {"p_adi_tp", 1},
                             {"kpk", kpk},
                             {"kekv", kekv},
                             {"c1", *db::Decimal::parse(c1)},
                             {"c5", *db::Decimal::parse(c5)}});
}

// "kpk/kekv#nstr:c1/c5" of annex 14's rows in row-number order.
std::string branchRows(db::Table& t) {
    std::string out;
    for (const db::Record& r : t.fetch({.order = "nstr"}))
        out += framework::report::codeOf(r["kpk"]) + "/" + framework::report::codeOf(r["kekv"]) + "#" +
               framework::report::codeOf(r["nstr"]) + ":" + framework::report::amountOf(r["c1"]).toString(0) +
               "/" + framework::report::amountOf(r["c5"]).toString(0) + " ";
    return out;
}

TEST_F(Annexes, Annex14RollsCodesUpPerProgrammeAndNumbersThem) {
    db::Table& t = table("A", "dod_akb");
    // The codes form a tree by their digits: 2111 and 2112 belong to 2110, then 2100, then 2000.
    // Only 2110 is typed, with a wrong 999, so the other parents have to be created.
    branchRow(t, 1234567, 2111, "100", "-1");
    branchRow(t, 1234567, 2112, "50", "3");
    branchRow(t, 1234567, 2110, "999", "999");
    branchRow(t, 7654321, 0, "5");
    branchRow(t, 7654321, 1130, "1", "-1");
    branchRow(t, 7654321, 1130, "7", "7");
    auto form = open(annex14(), kReport, "A", annex14Hooks());
    // A row's number is the programme times 1000 plus the code: 1234567000 + 2111 = 1234569111.
    // Two rows of one code therefore share a number, and the organisation's total has a larger one
    // that sorts last.
    form->DoSum();
    const std::string expected =
        "1234567/2000#1234569000:150/3 1234567/2100#1234569100:150/3 1234567/2110#1234569110:150/3 "
        "1234567/2111#1234569111:100/-1 1234567/2112#1234569112:50/3 1234567/9999#1234576999:150/3 "
        "7654321/0#7654321000:5/0 7654321/1000#7654322000:8/7 7654321/1100#7654322100:8/7 "
        "7654321/1130#7654322130:1/-1 7654321/1130#7654322130:7/7 7654321/9999#7654330999:13/7 "
        "0/9999#100000009998:163/10 ";
    // The second programme totals 5 + 1 + 7 = 13 in c1 and, with the cross left out, 7 in c5. The
    // organisation's row is 150 + 13 = 163 and 3 + 7 = 10.
    EXPECT_EQ(branchRows(t), expected)
        << "a hand-typed parent takes its children's sums; a cross adds nothing; a code-0 row goes into "
           "its programme's total";
    // Parents are set to the sum of their children and not increased by it, so totalling can be
    // repeated freely.
    form->DoSum();
    EXPECT_EQ(branchRows(t), expected) << "a second total changes nothing";

    // "Коректувати": the missing parents, then the coded rows numbered 10, 20, ... by programme and code.
    form->correct();
    const std::string renumbered = branchRows(t);
    EXPECT_NE(renumbered.find("1234567/2000#10:"), std::string::npos) << renumbered;
    // The programme has six coded rows: 2000, 2100, 2110, 2111, 2112 and 9999. In steps of 10 the
    // last gets 60, and the row of code 0 follows with 70.
    EXPECT_NE(renumbered.find("1234567/9999#60:"), std::string::npos) << renumbered;
    EXPECT_NE(renumbered.find("1234567/0#70:0/0"), std::string::npos) << "the programme's subtotal row";
    EXPECT_NE(renumbered.find("7654321/0#"), std::string::npos);
    EXPECT_NE(renumbered.find("0/0#"), std::string::npos) << "the organisation's row";
    // Clearing the last digits of 9999, as for an ordinary code, would give 9990 and 9000. The
    // total code is excluded from that.
    EXPECT_EQ(renumbered.find("/9000#"), std::string::npos) << "no parent codes above the total rows";
    EXPECT_EQ(renumbered.find("/9990#"), std::string::npos);
}

TEST_F(Annexes, Annex14TakesTheSubordinatesByProgrammeAndCodeAndCarriesUp) {
    db::Table& own = table("A", "dod_akb");
    branchRow(own, 1234567, 2111, "100", "-1");
    auto form = open(annex14(), kReport, "A", annex14Hooks());
    form->DoSum();
    // These rows are neither totalled nor numbered, so they could not be matched by row number.
    branchRow(table("A1", "dod_akb"), 1234567, 2111, "5", "2");
    branchRow(table("A1", "dod_akb"), 1234567, 2210, "9", "9");
    branchRow(table("A2", "dod_akb"), 1234567, 2111, "1", "1");
    makeCurrent("A");
    const std::string before = branchRows(own);
    // Code 2111 becomes 100 + 5 + 1 = 106 and keeps its cross. A1's 2210 finds no row in A, so its
    // 9 is missing from the total of 106 too.
    form->do_sum_uorg(0);
    EXPECT_TRUE(form->l_uorg_sum);
    EXPECT_NE(branchRows(own).find("1234567/2111#1234569111:106/-1 "), std::string::npos)
        << "untotalled subordinates' rows find theirs by programme and code; a crossed cell stays";
    EXPECT_EQ(branchRows(own).find("2210"), std::string::npos) << "a code the report lacks is not taken";
    EXPECT_NE(branchRows(own).find("0/9999#100000009998:106/0 "), std::string::npos) << branchRows(own);
    form->do_sum_uorg(1);
    EXPECT_EQ(branchRows(own), before);

    // The push-up builds the parent's and the root's reports from their own figures and their children's,
    // totalled: the parent's own 100 stays and its own cross takes nothing, as in adding.
    branchRow(table("B", "dod_akb"), 1234567, 2111, "10", "10");
    // Building A's report anew brings in code 2210, which adding had left out, and the total rises
    // to 106 + 9 = 115.
    open(annex14(), kReport, "A1", annex14Hooks())->do_sum_org_all();
    const std::string parent = branchRows(table("A", "dod_akb"));
    EXPECT_NE(parent.find("1234567/2111#1234569111:106/-1 "), std::string::npos) << parent;
    EXPECT_NE(parent.find("1234567/2210#1234569210:9/9 "), std::string::npos) << parent;
    EXPECT_NE(parent.find("0/9999#100000009998:115/9 "), std::string::npos) << parent;
    const std::string root = branchRows(table("R", "dod_akb"));
    // The root adds A's 106 and B's 10. In c5 the cross of A counts as nothing, which leaves B's
    // 10.
    EXPECT_NE(root.find("1234567/2111#1234569111:116/10 "), std::string::npos) << root;
}

// "type/kpk:zal_p/nad_r/nad_z" of annex 12's rows of the date, in stored order.
std::string scheduleOf(db::Table& t) {
    std::string out;
    // Asks for the date only, since the annex keeps one report per date whatever its type. The
    // type is printed in front of each row so that a mixture would be seen.
    for (const db::Record& r : t.fetch({.where = "datvz = :d", .params = {{"d", kDate}}})) {
        out += framework::report::codeOf(r["p_adi_tp"]) + "/" + framework::report::codeOf(r["kpk"]) + ":";
        for (const char* f : {"zal_p", "nad_r", "nad_z"})
            out +=
                framework::report::amountOf(r[f]).toString(0) + (std::string_view(f) == "nad_z" ? " " : "/");
    }
    return out;
}

void setSchedule(db::Table& t, std::int64_t kpk, const char* field, const char* value) {
    // Sets one field in the rows of the programme, whatever their date and type. A programme
    // without a row is passed over in silence, so seed first.
    for (const db::Record& r : t.fetch({.where = "kpk = :k", .params = {{"k", kpk}}}))
        t.update(r.recno(), {{field, *db::Decimal::parse(value)}});
}

TEST_F(Annexes, Annex12SeedsRemarksAndMergesByProgramme) {
    framework::report::ReportIdentity special = kReport;
    // A's report is of type 2 while A1's below is of type 1, so the merge has to work across
    // types.
    special.naditp = 2;
    auto form = open(annex12(), special, "A", annex12Hooks());
    db::Table& t = table("A", "dov_10");
    form->do_sum_uorg(0);
    EXPECT_EQ(t.count(), 0) << "an empty date takes nothing from the subordinates";
    EXPECT_FALSE(form->l_uorg_sum);
    form->seed();
    form->seed();
    // Seeding puts crosses into fixed cells: nad_r of programme 602100 and zal_p of 401201. The
    // second call adds no rows.
    EXPECT_EQ(scheduleOf(t), "2/-1:0/0/0 2/602100:0/-1/0 2/401201:-1/0/0 ") << "only the rows it lacks";

    // A number typed over a fixed cross is lost at the next totalling; the two cells typed beside
    // it stay.
    setSchedule(t, 602100, "nad_r", "5");
    setSchedule(t, 602100, "nad_z", "4");
    setSchedule(t, 602100, "zal_p", "50");
    form->DoSum();
    EXPECT_EQ(scheduleOf(t), "2/-1:0/0/0 2/602100:50/-1/4 2/401201:-1/0/0 ") << "the crosses come back";

    open(annex12(), kReport, "A1", annex12Hooks())->seed();
    setSchedule(table("A1", "dov_10"), 602100, "zal_p", "100");
    setSchedule(table("A1", "dov_10"), 602100, "nad_z", "-1");
    setSchedule(table("A1", "dov_10"), 401201, "nad_r", "7");
    makeCurrent("A");
    // Programme 602100 becomes 50 + 100 = 150 and keeps its 4, as A1 has a cross there. Programme
    // 401201 takes 7.
    form->do_sum_uorg(0);
    EXPECT_TRUE(form->l_uorg_sum);
    EXPECT_EQ(scheduleOf(t), "2/-1:0/0/0 2/602100:150/-1/4 2/401201:-1/7/0 ")
        << "one report of the date whatever the type; a subordinate's cross adds nothing";
    form->do_sum_uorg(1);
    EXPECT_EQ(scheduleOf(t), "2/-1:0/0/0 2/602100:50/-1/4 2/401201:-1/0/0 ");
    // 50 and 4 divided by 1000 show as 0 without decimals. A cross must not be divided, or it
    // would turn into a small negative amount.
    form->do_div_1000();
    EXPECT_EQ(scheduleOf(t), "2/-1:0/0/0 2/602100:0/-1/0 2/401201:-1/0/0 ") << "the crosses are kept";

    // The form print takes the rows of its type; the print by subordinate every row of the date.
    t.insert(db::FieldValues{{"datvz", kDate}, {"p_adi_tp", 1}, {"kpk", 1111111}, {"nstr", 0}});
    const print::PrintJob job =
        formPrintJob(annex12(), t.fetch(form->condition().toQuery(t.decl())), special, {}, {});
    // The type 1 row just added is left out of the print of a type 2 report, which leaves the
    // three seeded rows.
    EXPECT_EQ(job.tables.front().rows.size(), 3u);
    // One hundredth is enough to keep the line of programme -1, which would be dropped if amounts
    // were rounded to whole units first.
    setSchedule(table("A1", "dov_10"), -1, "kas", "0.01");
    auto lines = subordinateAnnexLines(treeAt("A"), annex12(), t.decl(), form->condition());
    framework::annex::dropEmptyAnnexLines(lines);
    std::string shown;
    for (const auto& line : lines) shown += std::to_string(line.kpk) + " ";
    EXPECT_EQ(shown, "-1 401201 602100 ") << "by programme; a row of crosses and zeros is left out";
    const print::PrintResult printed = print::renderPrint(
        linesPrintJob(annex12(), *annex12().subordinatePrint, lines, special, {}), print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
}

TEST_F(Annexes, Annex12ClosedAfterDeleteAllRewritesParentAndRoot) {
    open(annex12(), kReport, "A2", annex12Hooks())->seed();
    setSchedule(table("A2", "dov_10"), 602100, "zal_p", "3");
    open(annex12(), kReport, "R", annex12Hooks())->seed();
    setSchedule(table("R", "dov_10"), 602100, "zal_p", "999");
    // A programme that the seeded list does not have. It is missing from the root's expected rows,
    // so carrying up does not keep it.
    table("R", "dov_10").insert(db::FieldValues{{"datvz", kDate}, {"p_adi_tp", 1}, {"kpk", 1111111}});
    auto form = open(annex12(), kReport, "A1", annex12Hooks());
    messages->answers = {false};
    EXPECT_FALSE(form->deleteAllRows());
    // The form remembers that delete-all was pressed even though the question was answered with
    // No.
    EXPECT_TRUE(form->deleteAllPressed());
    // A1's report has no rows at this point. A is rebuilt from A1's zeros and A2's 3, then the
    // root from its own 999 and A's 3.
    form->do_sum_org_all();
    EXPECT_EQ(scheduleOf(table("A1", "dov_10")), "1/-1:0/0/0 1/602100:0/-1/0 1/401201:-1/0/0 ")
        << "the emptied report is seeded before the parent is looked up";
    EXPECT_EQ(scheduleOf(table("A", "dov_10")), "1/-1:0/0/0 1/602100:3/-1/0 1/401201:-1/0/0 ");
    EXPECT_EQ(scheduleOf(table("R", "dov_10")), "1/-1:0/0/0 1/602100:1002/-1/0 1/401201:-1/0/0 ")
        << "the root's own 999 kept beside A's 3";
}

void currencyRow(db::Table& t, std::int64_t nstr, std::int64_t kekv, const char* f1, const char* f11 = "0") {
    t.insert(db::FieldValues{{"datvz", kDate},
                             {"p_adi_tp", 1},
                             {"kpk", -1},
                             {"nstr", nstr},
                             {"kekv", kekv},
                             {"f1", *db::Decimal::parse(f1)},
                             {"f11", *db::Decimal::parse(f11)}});
}

// "nstr:f1/f11" of the foreign-currency rows in row-number order.
std::string currencyOf(db::Table& t) {
    std::string out;
    // Rows of the same number can occur and are all listed, so a merge into the wrong one of them
    // shows up.
    for (const db::Record& r : t.fetch({.order = "nstr"}))
        out += framework::report::codeOf(r["nstr"]) + ":" + framework::report::amountOf(r["f1"]).toString(0) +
               "/" + framework::report::amountOf(r["f11"]).toString(0) + " ";
    return out;
}

TEST_F(Annexes, ForeignCurrencyNoteRollsUpByCodeInRowOrder) {
    db::Table& t = table("A", "d_inval");
    // Which parent a row belongs to depends on its position as well as on its code. The row of
    // 2310 is placed above 2300 on purpose.
    currencyRow(t, 10, 2000, "0", "-1");
    currencyRow(t, 20, 2100, "0");
    currencyRow(t, 30, 2110, "0");
    currencyRow(t, 40, 2111, "1", "4");
    currencyRow(t, 50, 2112, "2", "-1");
    currencyRow(t, 60, 2120, "4");
    currencyRow(t, 70, 2200, "8", "1");
    currencyRow(t, 80, 2310, "16");
    currencyRow(t, 90, 2300, "0");
    auto form = open(foreignCurrencyNote(), kReport, "A", foreignCurrencyNoteHooks());
    // Row 30 is 1 + 2 = 3 and row 20 is 3 + 4 = 7. Row 70 takes the 16 below it in place of its
    // typed 8, and row 10 is 7 + 16 = 23. Row 90 has nothing below it and stays 0.
    form->DoSum();
    EXPECT_EQ(currencyOf(t), "10:23/-1 20:7/4 30:3/4 40:1/4 50:2/-1 60:4/0 70:16/0 80:16/0 90:0/0 ")
        << "a parent takes the children below it up to the next parent; a cross is kept and adds nothing; "
           "children above their parent feed the next parent above them";

    db::Table& plain = table("B", "d_inval");
    // Without any codes there is no parent to total, and the typed 5 must not be replaced by an
    // empty sum.
    plain.insert(db::FieldValues{
        {"datvz", kDate}, {"p_adi_tp", 1}, {"kpk", -1}, {"nstr", 10}, {"f1", db::Decimal(5)}});
    open(foreignCurrencyNote(), kReport, "B", foreignCurrencyNoteHooks())->DoSum();
    EXPECT_EQ(currencyOf(plain), "10:5/0 ") << "rows without codes keep their amounts";

    // A report of 31 December has to be printed with January of the following year.
    const print::PrintJob job =
        formPrintJob(foreignCurrencyNote(), t.fetch(), {.ddate = {2026, 12, 31}, .nkpk = -1, .naditp = 1},
                     {{-1, "Усі"}}, {});
    const print::PrintResult printed = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    for (const char* shown : {"Січня", "2027"})
        EXPECT_NE(printed.html.find(shown), std::string::npos) << shown;
}

TEST_F(Annexes, ForeignCurrencyNoteMergesByRowNumberAndCarriesUpOnTheRowBook) {
    // The row book gives the numbers 10 and 20 through rad_inval. It is filled for A, A1 and the
    // root, whose reports are built from it.
    for (const auto& [nstr, name] : std::vector<std::pair<int, const char*>>{{10, "Усього"}, {20, "Праця"}})
        for (const char* org : {"A", "A1", "R"})
            table(org, "zachto").insert(db::FieldValues{{"cname", name}, {"rad_inval", nstr}});
    db::Table& t = table("A", "d_inval");
    auto form = open(foreignCurrencyNote(), kReport, "A", foreignCurrencyNoteHooks());
    // Makes one empty row for each number in the row book.
    form->insert_list();
    EXPECT_EQ(currencyOf(t), "10:0/0 20:0/0 ");
    // A second row of number 20 beside the listed one, to show which of the two takes the
    // subordinates' amounts.
    currencyRow(t, 20, 0, "3", "-1");
    currencyRow(table("A1", "d_inval"), 20, 0, "5", "5");
    currencyRow(table("A2", "d_inval"), 10, 0, "-1", "2");
    currencyRow(table("A2", "d_inval"), 30, 0, "9", "9");
    makeCurrent("A");
    // Row 10 gets 2 in f11 from A2, and the first row 20 gets 5 and 5 from A1. A2's row 30 has no
    // counterpart in A.
    form->do_sum_uorg(0);
    EXPECT_TRUE(form->l_uorg_sum);
    EXPECT_EQ(currencyOf(t), "10:0/2 20:5/5 20:3/-1 ")
        << "into the first row of the number; a subordinate's cross adds nothing; an unknown number is lost";
    // Each cell returns to 0 (2 - 2 and 5 - 5), and that 0 has to be stored, or the merged figure
    // would remain.
    form->do_sum_uorg(1);
    EXPECT_EQ(currencyOf(t), "10:0/0 20:0/0 20:3/-1 ") << "a result of 0 is written";

    // Carrying up joins the two rows of number 20 into one, 3 + 5 = 8, where adding kept them
    // apart.
    open(foreignCurrencyNote(), kReport, "A1", foreignCurrencyNoteHooks())->do_sum_org_all();
    EXPECT_EQ(currencyOf(table("A", "d_inval")), "10:0/2 20:8/-1 ")
        << "the parent's report: the row book's lines with the children's rows of those numbers and its own "
           "row 20, whose cross takes nothing";
    const std::string root = currencyOf(table("R", "d_inval"));
    // The root takes A's 8, while A's cross in f11 gives 0 there.
    EXPECT_NE(root.find("20:8/0 "), std::string::npos) << root;
}

TEST(AnnexOpening, TakesTheDialogsValuesWithFalseOrAbsentKindsAsZero) {
    namespace menu = shell::menu;
    // The values come in the order date, programme, type, budget kind and period kind; each has a
    // different value or place, so a swap would show.
    const auto opened = annexOpening(
        {menu::text("30/09/2026"), menu::number(-1), menu::number(2), menu::number(1), menu::number(3)});
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->ddate, (text::Date{2026, 9, 30}));
    EXPECT_EQ(opened->nkpk, -1);
    EXPECT_EQ(opened->naditp, 2);
    EXPECT_EQ(opened->dm, 1);
    EXPECT_EQ(opened->mk, 3);
    // The menus can pass a logical false for the budget kind and leave the period kind out. Both
    // must be read as 0 and not refuse the opening.
    const auto withFalse =
        annexOpening({menu::text("30/09/2026"), menu::number(5), menu::number(1), menu::logical(false)});
    ASSERT_TRUE(withFalse);
    EXPECT_EQ(withFalse->dm, 0);
    EXPECT_EQ(withFalse->mk, 0);
    // An impossible date, a blank date box and a missing report type each give an empty result, so
    // no annex is opened on a half-known report.
    EXPECT_FALSE(annexOpening({menu::text("31/02/2026"), menu::number(-1), menu::number(1)}));
    EXPECT_FALSE(annexOpening({menu::text("  /  /    "), menu::number(-1), menu::number(1)}));
    EXPECT_FALSE(annexOpening({menu::text("30/09/2026"), menu::number(-1)}));
}

// The annexes of dialog mode 2 get their kinds in an order of their own: annex 35 the period kind before
// the budget kind (and the period again), annex 30 the row mode before them. The quarterly and the
// annual annex open on reports of their own period kind, and the menus' budget kind 0.
TEST(AnnexOpening, TheDialogsKindsOfModeTwoAnnexesLandInTheirFields) {
    // The declarations are needed here because each carries, in opening, the places of its own
    // values in the argument list.
    const std::pair<const char*, framework::annex::AnnexDeclaration> annexes[] = {
        {"dod_34", annex35()}, {"d_30", balance::annex30()}};
    for (const auto& [form, annex] : annexes)
        for (const auto period : {framework::params::PeriodKind::Quarter, framework::params::PeriodKind::Year}) {
            SCOPED_TRACE(form);
            // The arguments are built by the dialog's own function and read back with the annex's
            // description. A change of order on one side only makes the test fail.
            const auto args = framework::params::reportOpening(
                                  form, 2,
                                  {.date = "30/09/2026", .kpk = -1, .type = 2, .budgetKind = 0, .period = period})
                                  .args;
            const auto opened = annexOpening(args, annex.opening);
            ASSERT_TRUE(opened);
            EXPECT_EQ(opened->mk, static_cast<int>(period));
            EXPECT_EQ(opened->dm, 0);
        }
}

}  // namespace
}  // namespace pelt::reports::annexes
