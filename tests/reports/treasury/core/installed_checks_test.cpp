// The installation's consistency rules of Forms 4-4 and 4-5, which check the special-fund report, hold
// for a totalled report and name the line that a planted change breaks.
#include <gtest/gtest.h>

#include "framework/rules/rule_tables.h"
#include "framework/rules/scan_err.h"
#include "platform/fs/program_folder.h"
#include "treasury_fixture.h"

namespace pelt::test {
namespace {

// The installed quarter rules of `table` copied into the fixture's database.
void copyInstalledRules(TreasuryDb& db, std::string_view table) {
    // Gives the rule table the same declaration in the test database as the framework uses, so
    // scan can later open it by name.
    const db::TableDecl decl = framework::rules::ruleTable("is_err_month");
    db::ensureTable(db.db, decl);
    db::Container installed(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    db::Table rules(db.db, decl);
    std::size_t copied = 0;
    for (const db::Record& r : db::Table::stored(installed, "is_err_month").fetch()) {
        // The opening bracket and the semicolon make the match exact: a table called form4 would
        // not pick up rules written for form44.
        if (r["expr1"].text().find("[" + std::string(table) + ";") == std::string::npos) continue;
        // The rules are stored with report type 0, whatever type the installed row has.
        rules.insert({{"expr1", r["expr1"]}, {"expr2", r["expr2"]}, {"desc", r["desc"]}, {"p_adi_tp", 0}});
        ++copied;
    }
    // Without any rule the scan would find nothing and the test would pass idly.
    EXPECT_GT(copied, 0U) << table;
}

// Returns the list of broken rules as text, empty when all of them hold. The rule table must
// already be in the database, so copyInstalledRules goes first.
std::string scan(TreasuryDb& db) {
    std::string list;
    const db::Table rules = db::Table::stored(db.db, "is_err_month");
    framework::rules::DoScanErr(list, rules, db.db, {.date = kDate, .kpk = kKpk, .adiTp = 1, .isPer = 1}, {});
    return list;
}

TEST(InstalledChecks, Forms44And45HoldWhenTotalledAndFindAPlantedChange) {
    struct Case {
        const TreasuryLayout& form;
        std::vector<Row> rows;
        Cell planted;
        std::string named;
    };
    const Case cases[] = {
        {form44Layout(),
         {{2, 10, 1, {{"f2", "100"}}},
          {2, 20, 2, {{"f4", "40"}}},
          {2, 30, 3, {{"f4", "25"}}},
          {2, 40, 0},
          {2, 50, 2000},
          {2, 80, 2111, {{"f5", "30"}}}},
         {2, 10, "f4", "1"},
         "Форма 4-4, рядок 10: гр.7"},
        {form45Layout(),
         {{2, 10, 0},
          {2, 20, 2000},
          {2, 30, 2100},
          {2, 50, 2111, {{"sum_kas", "7"}}},
          {2, 80, 2200},
          {2, 90, 2210, {{"sum_kas", "5"}}}},
         {2, 20, "sum_kas", "1"},
         "Форма 4-5, рядок 20: гр.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.formName);
        TreasuryDb db;
        copyInstalledRules(db, c.form.table);
        db.add(c.form, c.rows);
        // The parent rows are laid without amounts, so the report has to be totalled before the
        // rules are tried on it.
        db.form(c.form, 2)->DoSum();
        EXPECT_EQ(scan(db), "");
        db::Table& t = db.table(c.form);
        // The change is written straight to the table and not totalled again, since a new total
        // could put the right amount back. In Form 4-5 the detail rows hold 7 and 5, which the
        // planted 1 in row 20 can't match.
        for (const db::Record& r : t.fetch())
            if (framework::report::wholeOf(r["nstr"]) == c.planted.nstr)
                t.update(r.recno(), {{c.planted.field, *db::Decimal::parse(c.planted.value)}});
        EXPECT_NE(scan(db).find(c.named), std::string::npos);
    }
}

}  // namespace
}  // namespace pelt::test
