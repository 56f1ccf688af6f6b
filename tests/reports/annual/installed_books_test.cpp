// The installed row books of the annual forms: every row formula parses and names only rows that the
// form lists (its book for Forms 5 and 6, its zachto column for Forms 9 and 14) with prefixes the form
// binds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/formula/parser.h"
#include "framework/report/cells.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/fs/program_folder.h"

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
        {"d_14y_spr", "", {"s", "f", "fr"}},
        {"d_15y_spr", "", {"s", "f", "m", "mr"}},
        {"d_22y_spr", "rad_dod22y", {"s"}},
        {"d_26y_n_spr", "d_26y_n", {"s"}},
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

}  // namespace
}  // namespace pelt::reports::annual
