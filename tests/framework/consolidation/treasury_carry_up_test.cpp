// A treasury Form 2 carried up the tree: every rebuilt ancestor is totalled by the form, so its
// closing balances and code levels are right without anyone pressing "+" there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <fmt/format.h>

#include "framework/consolidation/tree_fixture.h"
#include "framework/report/cells.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/treasury_tables.h"
#include "support/recording_messages.h"

namespace pelt::framework::consolidation {
namespace {

// Gives each test a fresh organisation tree whose five report databases hold an empty Form 2 and
// row book, with A1 as the current organisation. Tests fill reports through row() and read results
// back through cell().
class TreasuryCarryUp : public ::testing::Test, protected test::OrgTreeFixture {
protected:
    TreasuryCarryUp() {
        schema::db_regeneration_sys(folders.at("A") / shell::kSystemFolder);
        // The tables must exist in each database beforehand, because row() and cell() open them
        // without creating them and cell() opens the database read-only.
        for (const char* org : {"R", "A", "B", "A1", "A2"}) {
            db::Container reports(reportDb(org));
            db::ensureTable(reports, reports::treasury::form2());
            db::ensureTable(reports, book());
        }
        makeCurrent("A1");
    }
    // The application state is shared by the whole process and its paths point into this test's
    // temporary folder, so it has to be put back before that folder goes.
    ~TreasuryCarryUp() override { shell::appState() = saved_; }

    static db::TableDecl book() {
        db::TableDecl zachto = schema::zachto();
        zachto.fields.push_back(db::fields::N("rad2k", 6, 0));
        return zachto;
    }
    // The fixed values are the report's key. They have to agree with the form's identity and with
    // condition(), or the form and cell() would look for another report.
    void row(const std::string& org, std::int64_t nstr, std::int64_t kekv, db::FieldValues amounts) {
        db::Container reports(reportDb(org));
        db::FieldValues values = {{"datvz", test::kDate}, {"kpk", test::kKpk}, {"kekv", kekv}, {"nstr", nstr},
                                  {"p_adi_tp", 1},        {"d_m", 1},          {"m_k", 1}};
        values.insert(values.end(), amounts.begin(), amounts.end());
        db::Table(reports, reports::treasury::form2()).insert(values);
    }
    // Opens the database anew on each call, so it reads what is stored and not what a form holds.
    // Unless exactly one row matches, it returns a text such as "rows: 0", so a lost or doubled
    // row shows up in the failed comparison.
    std::string cell(const std::string& org, std::int64_t nstr, const char* field) {
        db::Container reports(reportDb(org), db::OpenMode::ReadOnly);
        const db::Table form2(reports, reports::treasury::form2());
        report::ReportCondition key = condition();
        key.add("nstr", nstr);
        const auto rows = form2.fetch(key.toQuery(form2.decl()));
        return rows.size() == 1 ? report::amountOf(rows.front()[field]).toString(2)
                                : "rows: " + std::to_string(rows.size());
    }

    test::ScopedMessages messages;

private:
    // Initialised before the constructor body runs, so it holds the state from before makeCurrent
    // changes it.
    shell::AppState saved_ = shell::appState();
};

TEST_F(TreasuryCarryUp, EveryRebuiltAncestorIsTotalledByTheForm) {
    {
        // Only A1 gets book rows: one for each code level from 0 down to 2111, numbered 10 to 50.
        // The block closes this handle before the form's own tables are opened.
        db::Container a1(reportDb("A1"));
        db::Table zachto(a1, book());
        for (auto [kekv, nstr] : {std::pair{0, 10}, {2000, 20}, {2100, 30}, {2110, 40}, {2111, 50}})
            zachto.insert({{"kekv", kekv}, {"rad2k", nstr}, {"cname", "рядок"}});
    }
    // Only the detail rows are entered. The level rows 10 to 40 and the closing balances have to
    // come from the form's totalling.
    row("A1", 50, 2111,
        {{"sum_ostn", db::Decimal(10)}, {"sum_fin", db::Decimal(100)}, {"sum_kas", db::Decimal(40)}});
    row("A2", 50, 2111, {{"sum_fin", db::Decimal(5)}});
    row("B", 50, 2111, {{"sum_kas", db::Decimal(1)}});

    db::Container own(reportDb("A1"));
    db::Table form2(own, reports::treasury::form2());
    db::Table zachto(own, book());
    reports::treasury::TreasuryForm form(reports::treasury::form2Layout(),
                                         {.report = form2, .zachto = zachto}, {});
    // These values select the rows written by row(): the same date and kpk, and 1 for the other
    // keys.
    form.identity() = {.ddate = {2026, 10, 1}, .nkpk = test::kKpk, .naditp = 1, .dm = 1, .mk = 1};
    form.do_sum_org_all();
    // A message would mean that the form reported a problem while closing, and the sums below
    // would then say little.
    ASSERT_TRUE(messages->shown.empty()) << messages->shown.front().text;

    // Column 10, the closing balance, and the code levels above 2111.
    EXPECT_EQ(cell("A", 50, "sum_ostkr"), "75.00");
    // Row 40 is code 2110, one level above 2111: 100 from A1 plus 5 from A2. The 75.00 in rows 50
    // and 20 is 10 + 105 - 40.
    EXPECT_EQ(cell("A", 40, "sum_fin"), "105.00");
    EXPECT_EQ(cell("A", 20, "sum_ostkr"), "75.00");
    // B's 1 comes in at R, so kas is 40 + 1 = 41 and the closing balance is 10 + 105 - 41 = 74.
    EXPECT_EQ(cell("R", 50, "sum_ostkr"), "74.00");
    EXPECT_EQ(cell("R", 30, "sum_kas"), "41.00");
}

// The tree with a treasury form in every report database and its row book column.
struct TreasuryTree : test::OrgTreeFixture {
    // The column is the one in which the tested form keeps its row numbers in the book, so one
    // fixture serves several forms.
    TreasuryTree(const db::TableDecl& form, const char* column) : form(form) {
        schema::db_regeneration_sys(folders.at("A") / shell::kSystemFolder);
        book = schema::zachto();
        book.fields.push_back(db::fields::N(column, 6, 0));
        for (const char* org : {"R", "A", "B", "A1", "A2"}) {
            db::Container reports(reportDb(org));
            db::ensureTable(reports, form);
            db::ensureTable(reports, book);
        }
        db::Container a1(reportDb("A1"));
        // KEKV 2210 is listed under both numbers because Form 4-2 uses row 140 and Form 4-4 uses
        // row 120.
        for (const std::int64_t nstr : {140, 120})
            db::Table(a1, book).insert({{"kekv", 2210}, {column, nstr}, {"cname", "Продукти харчування"}});
    }
    void row(const std::string& org, std::int64_t nstr, std::int64_t kekv, const char* column, int amount) {
        db::FieldValues values = {
            {"datvz", test::kDate}, {"kpk", test::kKpk}, {"kekv", kekv}, {"nstr", nstr},
            {"p_adi_tp", 1},        {"d_m", 1},          {"m_k", 1},     {column, db::Decimal(amount)}};
        // The field is added only where the form's table has it, since this method also fills Form
        // 2.
        if (form.find("tp") != nullptr) values.emplace_back("tp", 1);  // the material kind
        db::Container reports(reportDb(org));
        db::Table(reports, form).insert(values);
    }
    std::string cell(const std::string& org, std::int64_t nstr, const char* column) {
        db::Container reports(reportDb(org), db::OpenMode::ReadOnly);
        const db::Table table(reports, form);
        report::ReportCondition key = condition();
        key.add("nstr", nstr);
        const auto rows = table.fetch(key.toQuery(table.decl()));
        return rows.size() == 1 ? report::amountOf(rows.front()[column]).toString(2)
                                : "rows: " + std::to_string(rows.size());
    }
    // Adds at A (A's window) or closes A1's report.
    void run(const reports::treasury::TreasuryLayout& layout, bool carrying) {
        // Carrying up starts from the subordinate's window and adding from the parent's, so the
        // current organisation and the opened database must change together.
        const std::string org = carrying ? "A1" : "A";
        makeCurrent(org);
        db::Container own(reportDb(org));
        db::Table table(own, form);
        db::Table zachto(own, book);
        reports::treasury::TreasuryForm window(layout, {.report = table, .zachto = zachto}, {});
        window.identity() = {
            .ddate = {2026, 10, 1}, .nkpk = test::kKpk, .naditp = 1, .dm = 1, .mk = 1, .tp = 1};
        if (carrying)
            window.do_sum_org_all();
        else
            window.do_sum_uorg(0);
    }
    // Both declarations are kept by value, so the argument need not outlive the constructor.
    db::TableDecl form, book;
};

// Form 2: A's own KEKV 2111 kas 7 beside A1's 100 and A2's 30, R's own 5 beside B's 1000. Closing A1's
// report keeps what A and R typed, in either order; retyped 150 and closed again, then taken out at A.
TEST(TreasuryForm2CarryUp, KeepsWhatTheAncestorsTypedThroughClosingAndTakingOut) {
    const shell::AppState saved = shell::appState();
    // The order of the children decides which subordinate is read first; the sums must not depend
    // on it.
    for (const bool a2First : {false, true}) {
        SCOPED_TRACE(a2First ? "A2 listed first" : "A1 listed first");
        test::ScopedMessages messages;
        TreasuryTree t(reports::treasury::form2(), "rad2k");
        if (a2First) t.reverseChildren("A");
        {
            db::Container a1(t.reportDb("A1"));
            db::Table(a1, t.book).insert({{"kekv", 2111}, {"rad2k", 50}, {"cname", "Заробітна плата"}});
        }
        // A must reach 7 + 100 + 30 = 137 and R must reach 5 + 137 + 1000 = 1142.
        for (const auto& [org, kas] : {std::pair{"A", 7}, {"A1", 100}, {"A2", 30}, {"R", 5}, {"B", 1000}})
            t.row(org, 50, 2111, "sum_kas", kas);
        // A negative op closes the report of org and carries it up; 0 would add the subordinates
        // and 1 takes them out. The handles live for one call, so the next step opens the
        // databases afresh.
        const auto run = [&](const char* org, int op) {
            t.makeCurrent(org);
            db::Container own(t.reportDb(org));
            db::Table table(own, t.form), zachto(own, t.book);
            reports::treasury::TreasuryForm window(reports::treasury::form2Layout(),
                                                   {.report = table, .zachto = zachto}, {});
            window.identity() = {.ddate = {2026, 10, 1}, .nkpk = test::kKpk, .naditp = 1, .dm = 1, .mk = 1};
            if (op < 0)
                window.do_sum_org_all();
            else
                window.do_sum_uorg(op);
        };
        run("A1", -1);
        EXPECT_EQ(t.cell("A", 50, "sum_kas"), "137.00");
        EXPECT_EQ(t.cell("R", 50, "sum_kas"), "1142.00");
        {
            db::Container a1(t.reportDb("A1"));
            db::Table form2(a1, t.form);
            form2.update(form2.fetch().front().recno(), {{"sum_kas", db::Decimal(150)}});
        }
        run("A1", -1);
        // The second closing has to replace the earlier 100 and not add to it: 7 + 150 + 30 = 187,
        // and at R 5 + 187 + 1000 = 1192.
        EXPECT_EQ(t.cell("A", 50, "sum_kas"), "187.00");
        EXPECT_EQ(t.cell("R", 50, "sum_kas"), "1192.00");
        // Taking out removes the 150 and the 30 of the subordinates, which leaves just the 7 typed
        // at A.
        run("A", 1);
        EXPECT_EQ(t.cell("A", 50, "sum_kas"), "7.00");
        ASSERT_TRUE(messages->shown.empty()) << messages->shown.front().text;
    }
    shell::appState() = saved;
}

// Forms 4-2 and 4-4 carry by row number and material kind. A1 still numbers KEKV 2111 by the row that is
// 2210 in the book (4-2 row 140, 4-4 row 120): adding and carrying up list that row and leave A's 5.00.
TEST(TreasuryByMaterial, ARowOfAnotherKekvIsListedNotAddedOnAddingAndCarryingUp) {
    struct Case {
        const char* form;
        const reports::treasury::TreasuryLayout& layout;
        db::TableDecl table;
        const char* book;
        std::int64_t nstr;
        const char* column;
    };
    // Each case names the book column, row number and amount column of its form; the row number is
    // the one the tree's book gives to KEKV 2210.
    const Case cases[] = {
        {"4-2", reports::treasury::form42Layout(), reports::treasury::form42(), "rad42k", 140, "rasx"},
        {"4-4", reports::treasury::form44Layout(), reports::treasury::form44(), "rad44k", 120, "f5"},
    };
    const shell::AppState saved = shell::appState();
    for (const Case& c : cases)
        for (const bool carrying : {false, true}) {
            SCOPED_TRACE(std::string(c.form) + (carrying ? " carrying up" : " adding"));
            // New messages and a new tree for each combination, so the last message and A's 5.00
            // cannot stem from an earlier run.
            test::ScopedMessages messages;
            TreasuryTree t(c.table, c.book);
            t.row("A", c.nstr, 2210, c.column, 5);
            // It has the same row number as A's row but another KEKV. Matching by number alone
            // would give 5 + 10 = 15.00 at A.
            t.row("A1", c.nstr, 2111, c.column, 10);
            t.run(c.layout, carrying);
            EXPECT_EQ(t.cell("A", c.nstr, c.column), "5.00");
            const std::string listed = fmt::format("A1: рядок {}, КЕКВ 2111, у звіті КЕКВ 2210", c.nstr);
            // Reading the last message below requires that there is one.
            ASSERT_FALSE(messages->shown.empty());
            // Looks for the line inside the text, since the message may hold more than this one
            // row.
            EXPECT_NE(messages->shown.back().text.find(listed), std::string::npos)
                << messages->shown.back().text;
        }
    shell::appState() = saved;
}

}  // namespace
}  // namespace pelt::framework::consolidation
