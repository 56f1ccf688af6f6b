// The installed row books of the annual forms: every row formula parses and names only rows that the
// form lists (its book for Forms 5 and 6, its zachto column for Forms 9, 14 and 15) with prefixes the form
// binds.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "framework/formula/parser.h"
#include "framework/report/cells.h"
#include "framework/rules/scan_err.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/fs/program_folder.h"
#include "platform/text/trim.h"
#include "reports/annual/form6_import.h"
#include "schema/report_schema.h"
#include "support/temp_dir.h"

namespace pelt::reports::annual {
namespace {

std::set<std::int64_t> numbers(const db::Table& table, const std::string& column) {
    std::set<std::int64_t> rows;
    for (const db::Record& r : table.fetch())
        if (const std::int64_t n = framework::report::wholeOf(r[column]); n != 0) rows.insert(n);
    return rows;
}

TEST(InstalledAnnualBooks, FormulasNameListedRowsWithBoundPrefixes) {
    db::Container book(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    const db::Table zachto = db::Table::stored(book, "zachto");
    const struct {
        const char* table;
        const char* rows;  // empty: the book's own numbers
        std::set<std::string> prefixes;
    } books[] = {
        {"d_14y_spr", "", {"s", "f", "fr"}}, {"d_15y_spr", "", {"s", "f", "m", "mr"}},
        {"d_22y_spr", "rad_dod22y", {"s"}},  {"d_26y_n_spr", "d_26y_n", {"s"}},
        {"d_2y_spr", "rad_dod2y", {"s"}},
    };
    for (const auto& b : books) {
        const db::Table spr = db::Table::stored(book, b.table);
        const std::set<std::int64_t> listed =
            *b.rows == '\0' ? numbers(spr, "nstr") : numbers(zachto, b.rows);
        ASSERT_FALSE(spr.fetch().empty()) << b.table;
        for (const db::Record& r : spr.fetch()) {
            const std::string text(r["formula2"].text());
            if (text.empty()) continue;
            const auto parsed = framework::formula::parseFormula(text);
            for (const auto& cell : parsed.cells) {
                EXPECT_TRUE(b.prefixes.contains(cell.prefix)) << b.table << " " << text;
                EXPECT_TRUE(listed.contains(cell.row)) << b.table << " " << text << " row " << cell.row;
            }
        }
    }
}

std::map<std::int64_t, std::string> namesOf(const db::Table& table, const std::string& column) {
    std::map<std::int64_t, std::string> names;
    for (const db::Record& r : table.fetch())
        if (const std::int64_t n = framework::report::wholeOf(r[column]); n != 0)
            names[n] = std::string(text::trimBlanks(r["cname"].text()));
    return names;
}

// The rows the forms name are installed: Form 6's book holds every row its import's lists fill; Form 9's
// zachto rows, its balance and heading rows among them, are its book's rows under the book's names (the
// structure repair keeps only the rows of the book).
TEST(InstalledAnnualBooks, HoldTheRowsTheFormsName) {
    db::Container book(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    const std::set<std::int64_t> sixth = numbers(db::Table::stored(book, "d_15y_spr"), "nstr");
    for (const std::int64_t nstr : kForm6ListRows) EXPECT_TRUE(sixth.contains(nstr)) << nstr;

    const auto listed = namesOf(db::Table::stored(book, "zachto"), "rad_dod22y");
    EXPECT_EQ(listed, namesOf(db::Table::stored(book, "d_22y_spr"), "nstr"));
    for (const std::int64_t nstr : {52, 90, 99, 399, 900}) EXPECT_TRUE(listed.contains(nstr)) << nstr;
}

// The installed year rules of Forms 5 and 15 hold on consistent reports and name a planted failure.
TEST(InstalledAnnualRules, HoldOnAConsistentReportAndNameAFailure) {
    db::Container installed(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    const db::Table installedRules = db::Table::stored(installed, "is_err_year");
    test::TempDir dir;
    db::Container reports(dir / "kazna.db", db::OpenMode::Create);
    schema::db_regeneration(reports);
    const auto row = [&reports](const char* table, std::int64_t nstr, db::FieldValues amounts) {
        amounts.insert(amounts.end(),
                       {{"datvz", db::DateText{"2026-12-31"}}, {"kpk", -1}, {"p_adi_tp", 1}, {"nstr", nstr}});
        db::Table::stored(reports, table).insert(amounts);
    };
    const auto amount = [](const char* text) { return *db::Decimal::parse(text); };
    row("form_dod14y_1", 100, {{"sum_b", amount("100")}, {"sum_er", amount("130")}});
    row("form_dod14y_2", 601, {{"sum", amount("50")}});
    row("form_dod14y_2", 700, {{"sum", amount("20")}});
    for (auto [nstr, sum] : {std::pair{10, "5"}, {40, "7"}, {70, "2"}, {100, "1"}, {110, "9"}})
        row("form_dod2y", nstr, {{"sumr", amount(sum)}});
    // The annual forms' rules; the others read tables of other families.
    db::ensureTable(reports, installedRules.decl());
    db::Table rules(reports, installedRules.decl());
    for (const db::Record& rule : installedRules.fetch())
        if (rule["expr1"].text().find("[form_dod") != std::string_view::npos) rules.insert(rule);
    ASSERT_GE(rules.count(), 4);
    const framework::rules::ScanArgs args{
        .date = {2026, 12, 31}, .kpk = -1, .adiTp = 1, .isPer = framework::rules::kYearPeriod};
    std::string failures;
    EXPECT_TRUE(framework::rules::DoScanErr(failures, rules, reports, args, {})) << failures;

    db::Table form15 = db::Table::stored(reports, "form_dod2y");
    const db::Record written = form15.fetch({.where = "nstr = 100"}).front();
    form15.update(written.recno(), {{"sumr", amount("2")}});
    EXPECT_FALSE(framework::rules::DoScanErr(failures, rules, reports, args, {}));
    EXPECT_NE(failures.find("Форма 15, рядок 110"), std::string::npos) << failures;
    EXPECT_EQ(failures.find("Форма 5"), std::string::npos) << failures;
}

}  // namespace
}  // namespace pelt::reports::annual
