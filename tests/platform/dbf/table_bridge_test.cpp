/*
 * Moves rows between a db::Table in a container and a free DBF table, in both directions. Writing
 * takes the declaration, the fetched rows and optional extra columns, and the result is read back
 * with Reader. Reading goes through readFreeTable, then FieldMatch, which pairs file columns with
 * declared fields and builds the record to insert. In each test ensureTable comes before the
 * db::Table is used, and the declaration from report() serves both sides.
 */
#include "platform/dbf/table_bridge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/dbf/code_page_mark.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "support/temp_dir.h"

namespace pelt::dbf {
namespace {

using namespace db::fields;

// amount_long_name is longer than the ten characters a DBF name can hold, so it tests the cutting
// of names on writing and the matching on reading. pkey is the generated key.
db::TableDecl report() {
    return {.name = "form_x",
            .fields = {C("pkey", 10), D("datvz"), N("nstr", 4, 0), C("cname", 40),
                       N("amount_long_name", 16, 2), M("note")},
            .generatedKey = "pkey"};
}

TEST(TableBridge, WritesTheDeclarationsFieldsThenTheExtrasMarked1251WithMemoAndCrossMarks) {
    test::TempDir dir;
    db::Container db(dir / "k.db", db::OpenMode::Create);
    db::ensureTable(db, report());
    db::Table table(db, report());
    // An explicit key is kept by the insert and must reach the file unchanged, as the last check
    // shows.
    table.insert(db::FieldValues{{"pkey", "_AAAAAAAAA"},
                                 {"datvz", db::DateText{"2011-03-31"}},
                                 {"nstr", 7},
                                 {"cname", "Видатки"},
                                 {"amount_long_name", db::Decimal(-1)},
                                 {"note", "довгий текст"}});
    const auto rows = table.fetch();
    // An extra column is a field with a function that gives its value for a row index; these
    // ignore the index and return constants.
    const std::vector<ExtraColumn> extras = {
        {{"okpo", FieldType::Character, 10}, [](std::size_t) { return Value{std::string("12345")}; }},
        {{"comp_from", FieldType::Numeric, 10}, [](std::size_t) { return Value{db::Decimal(3)}; }}};
    writeFreeTable(dir / "_form_x.dbf", table.decl(), rows, extras);

    const std::string bytes = test::readBytes(dir / "_form_x.dbf");
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), kMark1251);
    EXPECT_TRUE(std::filesystem::exists(dir / "_form_x.fpt"));
    Reader in(dir / "_form_x.dbf");
    std::vector<std::string> names;
    for (const auto& f : in.fields()) names.push_back(f.name);
    // Declared fields come first in their own order, then the extras. Names are in upper case and
    // cut to ten characters: amount_long_name becomes AMOUNT_LON.
    EXPECT_EQ(names, (std::vector<std::string>{"PKEY", "DATVZ", "NSTR", "CNAME", "AMOUNT_LON", "NOTE", "OKPO",
                                               "COMP_FROM"}));
    // Cutting the name must not touch the declared width and decimals.
    EXPECT_EQ(in.fields()[4].width, 16);
    EXPECT_EQ(in.fields()[4].decimals, 2);
    EXPECT_EQ(in.fields()[6].width, 10);
    Row row;
    ASSERT_TRUE(in.next(row));
    EXPECT_EQ(std::get<db::Decimal>(row.values[4]), db::Decimal(-1));
    EXPECT_EQ(std::get<std::string>(row.values[3]), "Видатки");
    EXPECT_EQ(std::get<std::string>(row.values[5]), "довгий текст");
    EXPECT_EQ(std::get<std::string>(row.values[0]), "_AAAAAAAAA");
}

// Rows come in from a file whose columns do not line up with the declaration, so matching has to
// go by name and not by position.
TEST(TableBridge, ReadsByNameOrTenLetterPrefixAndLeavesTheKeyToTheInsert) {
    test::TempDir dir;
    // A file of another layout: fields in another order, a long name cut to ten, a field the table lacks.
    writeTable(
        dir / "in.dbf",
        {{"EXTRA", FieldType::Character, 5},
         {"AMOUNT_LON", FieldType::Numeric, 16, 2},
         {"pkey", FieldType::Character, 10},
         {"Cname", FieldType::Character, 40},
         {"DATVZ", FieldType::Date}},
        std::vector<Row>{{0,
                          false,
                          {std::string("x"), db::Decimal(12), std::string("_OLDKEY001"), std::string("Рядок"),
                           std::chrono::year_month_day{std::chrono::year{2011}, std::chrono::month{3},
                                                       std::chrono::day{31}}}}},
        WriteOptions(text::CodePage::Cp1251));
    db::Container db(dir / "k.db", db::OpenMode::Create);
    db::ensureTable(db, report());
    db::Table table(db, report());
    // Plain Table is the DBF table read into memory; db::Table is the one in the container.
    const Table source = readFreeTable(dir / "in.dbf");
    // sourceOf takes the index of a declared field, counted from 0, and is empty when the file has
    // no such column.
    const FieldMatch match(source.fields, table.decl());
    EXPECT_FALSE(match.sourceOf(2).has_value());  // nstr is not in the file
    // The record leaves out pkey although the file has one, so the insert generates a new key and
    // rows taken from elsewhere cannot bring their old keys along.
    table.insert(match.recordOf(table, source.rows[0]));
    const auto rows = table.fetch();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["amount_long_name"].decimal(), db::Decimal(12));
    EXPECT_EQ(rows[0]["cname"].text(), "Рядок");
    EXPECT_EQ(rows[0]["datvz"].date(), "2011-03-31");
    // Both checks are needed: the key differs from the file's, and at 10 characters it was really
    // filled in.
    EXPECT_NE(rows[0]["pkey"].text(), "_OLDKEY001");
    EXPECT_EQ(rows[0]["pkey"].text().size(), 10u);
}

// Writes a good file first, then fails on the same path; the bytes must be identical afterwards,
// not merely readable.
TEST(TableBridge, AFailedWriteLeavesTheEarlierFile) {
    test::TempDir dir;
    db::Container db(dir / "k.db", db::OpenMode::Create);
    db::ensureTable(db, report());
    db::Table table(db, report());
    table.insert(db::FieldValues{{"nstr", 1}});
    writeFreeTable(dir / "t.dbf", table.decl(), table.fetch());
    const std::string before = test::readBytes(dir / "t.dbf");
    // Two names that agree in ten letters cannot both be written.
    db::TableDecl clash = report();
    // Both names shorten to AMOUNT_LON.
    clash.fields.push_back(N("amount_long_other", 16, 2));
    EXPECT_THROW(writeFreeTable(dir / "t.dbf", clash, table.fetch()), std::exception);
    EXPECT_EQ(test::readBytes(dir / "t.dbf"), before);
}

}  // namespace
}  // namespace pelt::dbf
