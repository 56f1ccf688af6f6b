/*
 * Checks how cell text and stored values convert into each other by field type, and how a new grid
 * row is tied to its main row. FormSetTables keeps open tables by alias, each with a current
 * record. appendLinkedRow gets from "bol_spr" to "bol_main", takes nadd of the current row there,
 * stores it as pkey of the new row and makes that row current. The main table must therefore be
 * open and have an existing current row before the call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "framework/base/cell_text.h"
#include "framework/base/form_set_tables.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/schema_sync.h"
#include "support/temp_dir.h"

namespace pelt::framework {
namespace {

using namespace db::fields;

TEST(CellText, ParsesTypedTextByFieldType) {
    struct Case {
        db::FieldDecl field;
        std::string typed;
        // No value means the text is refused. A db::Value() held here means it is accepted as
        // empty, as with the blank date mask "  /  /    ".
        std::optional<db::Value> value;
    };
    const Case cases[] = {
        {C("name", 10), " ab ", db::Value(" ab ")},
        {N("amount", 12, 2), "1 234,5", db::Value(*db::Decimal::parse("1234.5"))},
        {N("amount", 12, 2), "", db::Value(db::Decimal{})},
        {N("amount", 12, 2), "12a", std::nullopt},
        {I("nstr"), "-7", db::Value(-7)},
        {I("nstr"), "1.5", std::nullopt},
        {D("datvz"), "21/12/2024", db::Value(db::DateText{"2024-12-21"})},
        {D("datvz"), "  /  /    ", db::Value()},
        {D("datvz"), "31/02/2024", std::nullopt},
        {T("stamp"), "01/02/2024 13:05:00", db::Value(db::DateText{"2024-02-01 13:05:00"})},
        {T("stamp"), "01/02/2024 25:00:00", std::nullopt},
        {L("flag"), "T", db::Value(true)},
        {L("flag"), "x", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseCell(c.field, c.typed), c.value) << c.typed;
}

TEST(CellText, ShownTextReadsBackAsTheSameValue) {
    const std::tuple<db::FieldDecl, db::Value, std::string> cases[] = {
        {D("datvz"), db::DateText{"2024-12-21"}, "21/12/2024"},
        {T("stamp"), db::DateText{"2024-02-01 13:05:00"}, "01/02/2024 13:05:00"},
        {N("amount", 12, 2), *db::Decimal::parse("12.50"), "12.50"},
        {L("flag"), false, "F"},
    };
    for (const auto& [field, value, text] : cases) {
        EXPECT_EQ(cellText(field, value), text);
        // Reading the shown text back must give an equal value, or leaving a cell unedited could
        // change its row.
        EXPECT_EQ(parseCell(field, text), value) << text;
    }
}

class FormSetTablesTest : public ::testing::Test {
protected:
    FormSetTablesTest() : container(dir / "t.db", db::OpenMode::Create) {
        db::ensureTable(container, mainDecl());
        db::ensureTable(container, gridDecl());
        // The tables are optional so that they can be built here, after ensureTable has run for
        // both declarations.
        main.emplace(container, mainDecl());
        grid.emplace(container, gridDecl());
        tables.open("bol_main", *main);
        tables.open("bol_spr", *grid);
    }
    static db::TableDecl mainDecl() { return {"bol_main", {C("nadd", 10), C("name", 20)}}; }
    static db::TableDecl gridDecl() { return {"bol_spr", {C("pkey", 10), C("name", 20)}}; }

    // Members are destroyed in reverse order: the alias list goes before the tables, the tables
    // before the container, and the directory holding the database file goes last.
    test::TempDir dir;
    db::Container container;
    std::optional<db::Table> main;
    std::optional<db::Table> grid;
    FormSetTables tables;
};

TEST_F(FormSetTablesTest, AppendedRowCarriesTheMainRowsLink) {
    main->insert(db::FieldValues{{"nadd", "first"}});
    const auto second = main->insert(db::FieldValues{{"nadd", "second"}});
    // The second row is made current, so a link taken from the first row would fail the check.
    tables.setCurrent("bol_main", second);
    const auto added = appendLinkedRow(tables, "bol_spr");
    EXPECT_EQ((*grid->get(added))["pkey"], db::Value("second"));
    EXPECT_EQ(tables.current("bol_spr"), added);
}

TEST_F(FormSetTablesTest, MissingMainRowOrTableAddsNothing) {
    main->insert(db::FieldValues{{"nadd", "first"}});
    EXPECT_THROW(appendLinkedRow(tables, "bol_spr"), db::DbError);  // no current main row
    tables.setCurrent("bol_main", 99);
    EXPECT_THROW(appendLinkedRow(tables, "bol_spr"), db::DbError);  // current row gone
    FormSetTables alone;
    alone.open("bol_spr", *grid);
    EXPECT_THROW(appendLinkedRow(alone, "bol_spr"), db::DbError);
    alone.open("spr", *grid);
    EXPECT_THROW(appendLinkedRow(alone, "spr"), db::DbError);  // no underscore, no main table
    EXPECT_THROW(appendLinkedRow(alone, "other_spr"), db::DbError);
    // None of the refused calls may leave a row without a link behind.
    EXPECT_EQ(grid->count(), 0);
}

}  // namespace
}  // namespace pelt::framework
