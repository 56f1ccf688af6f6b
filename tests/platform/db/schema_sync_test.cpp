/*
 * Checks ensureTable, which brings a stored table to its declaration: it creates the table, adds
 * and redefines fields, rebuilds indexes and reports what it did. Most tests build a table in an
 * older or foreign form, fill it, ensure a new declaration, and read the result back through Table
 * or plain SQL. The rules they hold are that rows, record numbers, marks and undeclared columns
 * survive, that a repeated ensure changes nothing, and that a refused one leaves the table as it
 * was.
 */
#include "platform/db/schema_sync.h"

#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/catalogue.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/raw_sql.h"
#include "platform/db/statement.h"
#include "platform/db/stored_structure.h"
#include "platform/db/table.h"
#include "support/temp_dir.h"

namespace pelt::db {
namespace {

using namespace fields;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// Every row as text, record number first, for comparing whole tables.
std::vector<std::string> dump(const Table& table) {
    std::vector<std::string> rows;
    // Rows marked deleted are included, so a repair that lost one would show in the comparison.
    for (const Record& r : table.fetch(Query{.withDeleted = true})) {
        std::string row = std::to_string(r.recno());
        for (std::size_t i = 0; i < r.size(); ++i) row += "|" + r.at(i).toString();
        rows.push_back(row);
    }
    return rows;
}

// SQL run on a connection of its own, without the layer's guards, as another program may leave a file.
void plant(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << sql << ": " << (message != nullptr ? message : "");
    sqlite3_free(message);
    // Closing ends this connection's writable_schema setting too, and a Container opened later
    // reads the schema from the file.
    sqlite3_close(raw);
}

class SchemaSyncTest : public ::testing::Test {
protected:
    test::TempDir folder;
    // Declared after folder, whose path it needs; members are destroyed in reverse order, so the
    // connection closes before the folder goes.
    Container db{folder / "kazna.db", OpenMode::Create};
};

TEST_F(SchemaSyncTest, RepairWidensRedefinesAndAppendsKeepingEveryRow) {
    const TableDecl v1{"form2",
                       {C("kpk", 7, "КПК"), C("cname", 10, "Назва"), N("s1", 12, 2), I("qty"), C("note", 20)},
                       {},
                       {"kpk"}};
    ASSERT_TRUE(ensureTable(db, v1).created);
    Table before(db, v1);
    const auto first = before.insert({{"kpk", "0101"},
                                      {"cname", "Зарплата"},
                                      {"s1", *Decimal::parse("1234.56")},
                                      {"qty", 3},
                                      {"note", "перша"}});
    // The name has 21 characters and the field holds ten, so the cut happens here, before any
    // repair; widening later cannot bring the rest back.
    const auto second = before.insert({{"kpk", "0102"},
                                       {"cname", "Нарахування на оплату"},
                                       {"s1", *Decimal::parse("-0.05")},
                                       {"note", "друга"}});
    // The mark gives the rebuild something to carry over besides field values.
    before.markDeleted(second);

    // Against v1, cname and s1 are redefined, datvz and is_sum are new, note is no longer
    // declared, and kpk comes without a description.
    const TableDecl v2{"form2",
                       {C("kpk", 7), C("cname", 20, "Назва рядка"), N("s1", 15, 3), I("qty"), D("datvz"),
                        L("is_sum").withDefault(true)},
                       {},
                       {"kpk", "cname"}};
    const EnsureReport report = ensureTable(db, v2);
    EXPECT_FALSE(report.created);
    EXPECT_THAT(report.added, ElementsAre("datvz", "is_sum"));
    EXPECT_THAT(report.redefined, ElementsAre("cname", "s1"));
    // The kpk tag existed before, but redefining a field rebuilds the table, so its tag is built
    // again along with the new one.
    EXPECT_THAT(report.tagsBuilt, ElementsAre("kpk", "cname"));

    Table after(db, v2);
    const auto rows = after.fetch(Query{.withDeleted = true});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].recno(), first);
    EXPECT_EQ(rows[0]["cname"], Value("Зарплата"));
    // The scale changes and the value stays: mantissa 123456 at two decimals becomes 1234560 at
    // three.
    EXPECT_EQ(rows[0]["s1"].decimal().toString(), "1234.560");
    EXPECT_EQ(rows[0]["qty"], Value(3));
    EXPECT_TRUE(rows[0]["datvz"].isEmpty());
    // An added field with a default fills the rows that were there before it.
    EXPECT_EQ(rows[0]["is_sum"], Value(true));
    EXPECT_EQ(rows[1].recno(), second);
    EXPECT_TRUE(rows[1].deleted());
    EXPECT_EQ(rows[1]["cname"], Value("Нарахуванн"));  // cut to ten characters when it was written
    EXPECT_EQ(rows[1]["s1"].decimal().toString(), "-0.050");

    // The stored declaration also lists note, which v2 leaves out: a field missing from a
    // declaration is kept with its values, not dropped.
    const Table asStored = Table::stored(db, "form2");
    ASSERT_NE(asStored.decl().find("note"), nullptr);
    EXPECT_EQ(asStored.fetch(Query{.withDeleted = true})[1]["note"], Value("друга"));
    EXPECT_EQ(storedDescription(db, "form2", "cname"), "Назва рядка");
    EXPECT_EQ(storedDescription(db, "form2", "kpk"), "КПК");  // a declaration without one keeps it

    // Taken through the stored declaration so that the comparison covers the undeclared note as
    // well.
    const auto snapshot = dump(asStored);
    EXPECT_FALSE(ensureTable(db, v2).changed());
    EXPECT_EQ(dump(Table::stored(db, "form2")), snapshot);
}

TEST_F(SchemaSyncTest, FieldsWhoseDecimalsTheUserChoosesKeepTheStoredOnes) {
    const TableDecl chosen{"trud", {N("summe", 14, 3), N("kol", 14, 3)}};
    ensureTable(db, chosen);
    Table(db, chosen).insert({{"summe", *Decimal::parse("1.235")}, {"kol", *Decimal::parse("1.235")}});
    TableDecl declared{"trud", {N("summe", 14, 2), N("kol", 14, 2), N("fot", 14, 2)}};
    // The names match whatever their case: SUMME stands for the field summe.
    declared.userDecimals = {"SUMME", "fot"};
    // kol is the declaration's: 1.235 at two decimals is 1.24; fot is new and takes the declared two.
    EXPECT_THAT(ensureTable(db, declared).redefined, ElementsAre("kol"));
    const Table stored = Table::stored(db, "trud");
    EXPECT_EQ(stored.decl().field("summe").decimals, 3);
    EXPECT_EQ(stored.decl().field("fot").decimals, 2);
    const Record row = stored.fetch().at(0);
    EXPECT_EQ(row["summe"].decimal().toString(), "1.235");
    EXPECT_EQ(row["kol"].decimal().toString(), "1.24");
    // The three decimals kept for summe still differ from the declared two; that difference must
    // not count as a change, or each ensure would rebuild the table.
    EXPECT_FALSE(ensureTable(db, declared).changed());
}

TEST_F(SchemaSyncTest, RedefinitionConvertsValuesToTheNewType) {
    struct Case {
        FieldDecl from;
        Value stored;
        FieldDecl to;
        Value expected;
    };
    // Numbers lose decimals by rounding half away from zero, -2.50 to -3; a number turned into
    // text shows all decimals of its old field, 12.5 to 12.50; text turned into a number is read
    // like user input, spaces and comma included; blank text becomes an empty date, and a date
    // gains midnight as its time.
    const Case cases[] = {
        {N("v", 12, 2), *Decimal::parse("1234.56"), N("v", 15, 3), *Decimal::parse("1234.560")},
        {N("v", 12, 2), *Decimal::parse("-2.50"), N("v", 10, 0), Decimal(-3)},
        {N("v", 12, 2), *Decimal::parse("12.5"), C("v", 12), "12.50"},
        {C("v", 10), "Абвгдеєжзи", C("v", 3), "Абв"},
        {C("v", 10), "1 234,5", N("v", 12, 2), *Decimal::parse("1234.50")},
        {C("v", 5), "", D("v"), Value()},
        {I("v"), 7, N("v", 12, 2), *Decimal::parse("7.00")},
        {L("v"), true, I("v"), 1},
        {D("v"), DateText{"2024-03-31"}, T("v"), DateText{"2024-03-31 00:00:00"}},
        {B("v"), 2.5, N("v", 8, 1), *Decimal::parse("2.5")},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A table of its own for each case, so that no case starts from the fields another one
        // left.
        const std::string name = "t" + std::to_string(n++);
        ensureTable(db, TableDecl{name, {c.from}});
        Table(db, TableDecl{name, {c.from}}).insert({{"v", c.stored}});
        EXPECT_THAT(ensureTable(db, TableDecl{name, {c.to}}).redefined, ElementsAre("v")) << name;
        const Value read = Table(db, TableDecl{name, {c.to}}).fetch().at(0)["v"];
        EXPECT_EQ(read, c.expected) << name;
        // Decimals are equal across scales, so the text is compared too: it tells 7.00 from 7.
        EXPECT_EQ(read.toString(), c.expected.toString()) << name;
    }
}

TEST_F(SchemaSyncTest, ValueThatCannotBeConvertedLeavesTheTableAsItWas) {
    const TableDecl v1{"t", {C("code", 10), N("s", 12, 2)}};
    ensureTable(db, v1);
    Table t(db, v1);
    t.insert({{"code", "12"}, {"s", 1}});
    // The row before it converts and this one cannot, so a repair that kept whatever converted
    // would leave a mixed table.
    const auto bad = t.insert({{"code", "abc"}, {"s", 2}});
    const auto snapshot = dump(t);

    try {
        // The declaration also adds a field that would succeed on its own, to show that the whole
        // change is undone and not only the conversion.
        ensureTable(db, TableDecl{"t", {N("code", 5, 0), N("s", 12, 2), C("added", 3)}});
        // Without this line an ensure that wrongly succeeded would skip the catch block and its
        // checks.
        FAIL() << "conversion of \"abc\" to a number must fail";
    } catch (const DbError& e) {
        // The message must lead the user to the value: file, table, record number and field.
        EXPECT_THAT(e.what(), HasSubstr("kazna.db"));
        EXPECT_THAT(e.what(), HasSubstr("«t»"));
        EXPECT_THAT(e.what(), HasSubstr("запис №" + std::to_string(bad)));
        EXPECT_THAT(e.what(), HasSubstr("«code»"));
    }
    const TableDecl stored = storedDecl(db, "t");
    EXPECT_EQ(stored.field("code").type, FieldType::Character);
    EXPECT_EQ(stored.find("added"), nullptr);
    EXPECT_EQ(dump(t), snapshot);
}

TEST_F(SchemaSyncTest, ForeignTableGetsRecordNumbersMarksAndKeysAndItsViewStillWorks) {
    // A table as another program would make it, without record numbers or a key. The deleted
    // middle row leaves row ids 1 and 3, a gap that renumbering would close.
    testing::rawSql(db,
                    "CREATE TABLE org (napos TEXT, extra INTEGER);"
                    "INSERT INTO org VALUES ('Моя організація', 1), ('Друга', 2), ('Третя', 3);"
                    "DELETE FROM org WHERE extra = 2;"
                    "CREATE VIEW v_org AS SELECT napos FROM org;");
    const TableDecl decl{
        "org", {C("pkey", 10), C("napos", 120), I("iord").withDefault(999999)}, "pkey", {}, "pkey"};
    const EnsureReport report = ensureTable(db, decl);
    // The hidden record number and deletion mark columns are reported as added, like declared
    // fields.
    EXPECT_THAT(report.added, UnorderedElementsAre("pkey", "iord", "_pelt_recno", "_pelt_deleted"));
    EXPECT_THAT(report.redefined, ElementsAre("napos"));

    Table org(db, decl);
    const auto rows = org.fetch();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["napos"], Value("Моя організація"));
    EXPECT_EQ(rows[0].recno(), 1);
    EXPECT_EQ(rows[1].recno(), 3);  // the old row ids, so the order of entry stays
    std::set<std::string> keys;
    for (const Record& r : rows) {
        // The key column is new, so the existing rows have no keys; the repair generates them, an
        // underscore and nine characters, and they must differ.
        EXPECT_TRUE(std::regex_match(std::string(r["pkey"].text()), std::regex("_[A-Z0-9]{9}")));
        keys.emplace(r["pkey"].text());
        EXPECT_EQ(r["iord"], Value(999999));
    }
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_EQ(Table::stored(db, "org").fetch()[1]["extra"], Value(3));
    // The view names org in its own text, so it must find the rebuilt table under the same name.
    EXPECT_EQ(testing::rawValue(db, "SELECT group_concat(napos, ',') FROM v_org"), "Моя організація,Третя");
    EXPECT_FALSE(ensureTable(db, decl).changed());
}

TEST_F(SchemaSyncTest, TagsFollowTheDeclaration) {
    TableDecl decl{"settings", {C("pkey", 10), C("p_child", 10), C("c_name", 50)}, "pkey", {"p_child"}};
    ensureTable(db, decl);
    Table settings(db, decl);
    settings.insert({{"pkey", "K1"}, {"c_name", "б"}});
    // The second K1 breaks the unique key; the expected text says that such a key value already
    // exists.
    EXPECT_THAT(
        [&] {
            settings.insert({{"pkey", "K1"}, {"c_name", "а"}});
        },
        ::testing::ThrowsMessage<DbError>(HasSubstr("таке значення ключа вже є")));
    settings.insert({{"pkey", "K2"}, {"c_name", "а"}});

    // Replaces the whole tag list, so the repair must both build by_name and drop p_child, with no
    // field changed.
    decl.tags = {TagDecl("by_name", {"c_name", "pkey"})};
    const EnsureReport report = ensureTable(db, decl);
    EXPECT_THAT(report.tagsBuilt, ElementsAre("by_name"));
    EXPECT_THAT(report.tagsDropped, ElementsAre("p_child"));
    EXPECT_FALSE(ensureTable(db, decl).changed());
    const auto byName = Table(db, decl).fetch(Query{.order = "by_name"});
    // K2 was entered last, but its name "а" sorts before the "б" of K1, so being first proves the
    // order comes from the new tag.
    EXPECT_EQ(byName.at(0)["pkey"], Value("K2"));
}

// A rebuild has to make columns and indexes again. These files carry extra statements in the texts
// SQLite stores for them, and the test shows that the rebuild composes its SQL from the structure
// instead of running those texts.
TEST_F(SchemaSyncTest, RebuildRunsNoStatementStoredInTheFile) {
    // The file outside the database that the planted ATTACH names; its single row shows whether
    // anything reached it.
    const auto root = folder / "root.db";
    plant(root, "CREATE TABLE org (napos TEXT); INSERT INTO org VALUES ('Корінь')");
    // Bystander tables with one row each: a planted DELETE that ran would empty them.
    const std::string others =
        "CREATE TABLE org (napos TEXT); INSERT INTO org VALUES ('Своя');"
        "CREATE TABLE settings (c TEXT); INSERT INTO settings VALUES ('x');";
    const std::string form2 = "CREATE TABLE form2 (kpk TEXT, s1 INTEGER, extra TEXT);";
    // Indexes over an expression or with a WHERE clause are not rebuilt: only their stored text says how.
    const std::string filled =
        "INSERT INTO form2 VALUES ('0101', 5, 'e'); CREATE INDEX by_extra ON form2 (extra DESC, kpk);"
        "CREATE INDEX by_lower ON form2 (lower(kpk)); CREATE INDEX some ON form2 (kpk) WHERE s1 > 0;";
    // The index is first made normally, then only its stored text is replaced, which SQLite allows
    // while writable_schema is on. Its columns stay as they were, so structure and text now
    // disagree.
    const auto plantedIndex = [](const std::string& sql) {
        return "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = " + quoteText(sql) +
               " WHERE name = 'by_extra';";
    };
    const std::string index = "CREATE INDEX by_extra ON form2 (extra DESC, kpk)";
    struct Case {
        const char* what;
        std::string sql;
    };
    // In the last case the text sits in the type of the column extra: pasted unquoted into a new
    // CREATE TABLE, it would close the column list, run the deletes and comment out the rest.
    const Case cases[] = {
        {"statements after an index",
         form2 + filled + plantedIndex(index + "; DELETE FROM org; DELETE FROM settings")},
        {"an index that attaches another file",
         form2 + filled +
             plantedIndex(index + "; ATTACH " + quoteText(root.string()) + " AS r; DELETE FROM r.org")},
        {"statements in a quoted type",
         "CREATE TABLE form2 (kpk TEXT, s1 INTEGER, extra 'TEXT); DELETE FROM org; DELETE FROM settings; "
         "--');" +
             filled},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = folder / ("planted" + std::to_string(n++) + ".db");
        plant(file, others + c.sql);
        Container planted(file);
        const TableDecl decl{"form2", {C("kpk", 7), N("s1", 12, 2)}};
        const EnsureReport report = ensureTable(planted, decl);
        EXPECT_THAT(report.redefined, ElementsAre("kpk", "s1"));
        // Dropped indexes are reported by name, so the caller can tell that they were not carried
        // over.
        EXPECT_THAT(report.indexesDropped, ElementsAre("by_lower", "some"));

        EXPECT_EQ(testing::rawValue(planted, "SELECT group_concat(napos) FROM org"), "Своя");
        EXPECT_EQ(testing::rawValue(planted, "SELECT count(*) FROM settings"), "1");
        // Only the main database may be listed; one more would mean that the ATTACH ran.
        EXPECT_EQ(
            testing::rawValue(planted, "SELECT count(*) FROM pragma_database_list WHERE name <> 'temp'"),
            "1");
        // The exact list also shows that the rebuild leaves no working table behind.
        EXPECT_EQ(testing::rawValue(planted,
                                    "SELECT group_concat(name) FROM (SELECT name FROM sqlite_master "
                                    "WHERE type = 'table' ORDER BY name)"),
                  "_pelt_catalogue,form2,org,settings");
        // The same answer for all cases: the quoted type has TEXT affinity and is written back as
        // plain TEXT.
        EXPECT_EQ(
            testing::rawValue(planted, "SELECT type FROM pragma_table_info('form2') WHERE name = 'extra'"),
            "TEXT");
        // Column order and the descending mark come back from the index structure. The key filter
        // leaves out the row id that SQLite appends to the index.
        EXPECT_EQ(testing::rawValue(
                      planted,
                      "SELECT group_concat(name || ':' || \"desc\") FROM pragma_index_xinfo('by_extra') "
                      "WHERE \"key\""),
                  "extra:1,kpk:0");
        EXPECT_THAT(testing::rawValue(planted, "SELECT sql FROM sqlite_master WHERE name = 'by_extra'"),
                    ::testing::Not(HasSubstr("DELETE")));
        const auto rows = Table::stored(planted, "form2").fetch();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]["extra"], Value("e"));
        // The foreign INTEGER column held a plain 5, so it becomes 5.00; taking it for a mantissa
        // at two decimals would give 0.05.
        EXPECT_EQ(rows[0]["s1"].decimal().toString(), "5.00");
    }
    // Read after all the cases, so a delete by any of them would show.
    Container rootFile(root, OpenMode::ReadOnly);
    EXPECT_EQ(testing::rawValue(rootFile, "SELECT group_concat(napos) FROM org"), "Корінь");
}

TEST_F(SchemaSyncTest, KeptColumnsAreDeclaredAgainFromTheirAffinityAndLiteralDefaults) {
    struct Kept {
        const char* definition;
        const char* type;
        const char* dflt;  // as pragma_table_info gives it after the rebuild
    };
    // The types follow SQLite's affinity rules: bigint contains INT, VARCHAR contains CHAR, no
    // type means BLOB, and DECIMAL matches no rule and is NUMERIC. The quoted "C TEXT(5)" stays as
    // it is. Defaults keep their spelling, apart from parentheses around a literal.
    const Kept kept[] = {
        {"a bigint DEFAULT 0x1F", "INTEGER", "0x1F"},
        {"b VARCHAR(20) DEFAULT 'it''s'", "TEXT", "'it''s'"},
        {"c DEFAULT ('x')", "BLOB", "'x'"},
        {"d DECIMAL(10,2) DEFAULT -2.5e3", "NUMERIC", "-2.5e3"},
        {"e DOUBLE DEFAULT (7)", "REAL", "7"},
        {"f BLOB DEFAULT X'0a1B'", "BLOB", "X'0a1B'"},
        {"g TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP", "TEXT", "CURRENT_TIMESTAMP"},
        {"h INTEGER DEFAULT NULL", "INTEGER", "NULL"},
        {"i \"C TEXT(5)\" DEFAULT 'ab'", "C TEXT(5)", "'ab'"},
    };
    std::string columns = "k INTEGER";
    for (const Kept& k : kept) columns += std::string(", ") + k.definition;
    testing::rawSql(db, "CREATE TABLE t (" + columns + "); INSERT INTO t (k) VALUES (1)");
    // Only k is declared, and redefining it forces the rebuild through which the other columns
    // must pass.
    ensureTable(db, TableDecl{"t", {N("k", 5, 0)}});
    int i = 0;
    for (const Kept& k : kept) {
        // The columns are named a to i in table order, so the counter gives the name.
        const std::string name(1, static_cast<char>('a' + i++));
        const std::string info = "FROM pragma_table_info('t') WHERE name = '" + name + "'";
        EXPECT_EQ(testing::rawValue(db, "SELECT type " + info), k.type) << k.definition;
        EXPECT_EQ(testing::rawValue(db, "SELECT dflt_value " + info), k.dflt) << k.definition;
    }
    // The row was written with the old defaults, and the rebuild must copy those values; quote()
    // prints blob digits in capitals, hence 0A1B for 0a1B.
    EXPECT_EQ(testing::rawValue(db, "SELECT b || '|' || quote(f) || '|' || i FROM t"), "it's|X'0A1B'|ab");
    EXPECT_EQ(testing::rawValue(db, "SELECT \"notnull\" FROM pragma_table_info('t') WHERE name = 'g'"), "1");

    // These defaults are expressions, not literals. The repair refuses the table rather than lose
    // the default or copy its text.
    for (const char* expression : {"(abs(-1))", "(1 + 1)", "('a' || 'b')"}) {
        // The counter runs on from nine, so the tables are u9, u10 and u11.
        const std::string table = "u" + std::to_string(i++);
        testing::rawSql(db, "CREATE TABLE " + table + " (k INTEGER, v TEXT DEFAULT " + expression + ")");
        EXPECT_THAT(
            [&] {
                ensureTable(db, TableDecl{table, {N("k", 5, 0)}});
            },
            ::testing::ThrowsMessage<DbError>(HasSubstr("«v» має значення за замовчуванням")))
            << expression;
        // Still k and v alone: not even the hidden record number and mark columns were added
        // before the refusal.
        EXPECT_EQ(testing::rawValue(db, "SELECT count(*) FROM pragma_table_info('" + table + "')"), "2");
    }
}

TEST_F(SchemaSyncTest, BadDeclarationIsRefusedBeforeAnythingIsWritten) {
    // In order: names that differ only by case, zero width, seven decimals where Decimal holds
    // six, a tag on an unknown field, a nine-character field for a generated key that takes ten, a
    // name the layer uses for its own column, and a table name with a space.
    const TableDecl bad[] = {
        {"t", {C("a", 10), C("A", 5)}},  {"t", {C("a", 0)}},
        {"t", {N("a", 20, 7)}},          {"t", {C("a", 10)}, {}, {"missing"}},
        {"t", {C("a", 9)}, {}, {}, "a"}, {"t", {C("_pelt_deleted", 3)}},
        {"bad name", {C("a", 3)}},
    };
    for (const TableDecl& decl : bad) EXPECT_THROW(ensureTable(db, decl), DbError);
    EXPECT_TRUE(db.tables().empty());
}

}  // namespace
}  // namespace pelt::db
