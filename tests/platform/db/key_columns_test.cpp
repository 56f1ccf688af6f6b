#include "platform/db/key_columns.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/raw_sql.h"
#include "platform/db/schema_sync.h"
#include "platform/db/stored_structure.h"
#include "platform/db/table.h"
#include "support/temp_dir.h"

namespace pelt::db {
namespace {

using namespace fields;
using testing::rawSql;
using testing::rawValue;

const TableDecl kBefore{.name = "orgset", .fields = {C("code", 10), C("val", 20)}};
const TableDecl kKeyed{.name = "orgset", .fields = {C("code", 10), C("val", 20)}, .keyed = {"code"}};

class KeyColumns : public ::testing::Test {
protected:
    std::string keyOf(std::int64_t recno) {
        return rawValue(db, "SELECT _pelt_key_code FROM orgset WHERE _pelt_recno = " + std::to_string(recno));
    }
    std::string rowsWithKey(const std::string& key) {
        return rawValue(db, "SELECT count(*) FROM orgset WHERE _pelt_key_code = '" + key + "'");
    }

    test::TempDir folder;
    Container db{folder / "sys.db", OpenMode::Create};
};

TEST_F(KeyColumns, EveryWriteThroughTheLayerKeepsTheKey) {
    ensureTable(db, kKeyed);
    // Tables are mostly used as the file stores them, so the stored declaration must carry the key.
    Table table = Table::stored(db, "orgset");
    ASSERT_EQ(table.decl().keyed, std::vector<std::string>{"code"});

    const auto inserted = table.insert(FieldValues{{"code", " abc "}, {"val", "1"}});
    std::int64_t bulkCyrillic = 0;
    std::int64_t bulkWithout = 0;
    {
        Inserter bulk(table, {"val", "code"});
        bulkCyrillic = bulk.add({"2", "ґанок"});
        bulk.finish();
    }
    {
        Inserter bulk(table, {"val"});
        bulkWithout = bulk.add({"3"});
        bulk.finish();
    }
    const auto renamed = table.insert(FieldValues{{"code", "old"}});
    table.update(renamed, FieldValues{{"val", "4"}, {"code", "  Мій_1"}});
    const auto valueOnly = table.insert(FieldValues{{"code", "keep"}});
    table.update(valueOnly, FieldValues{{"val", "5"}});
    auto record = *table.get(inserted);
    record["code"] = std::string("xyz");
    const auto copied = table.insert(record);
    // A table of some of the fields knows the key columns of the table it is made from.
    const auto throughSome = Table(table, TableDecl{.name = "orgset", .fields = {C("code", 10)}})
                                 .insert(FieldValues{{"code", "part"}});

    const std::pair<std::int64_t, const char*> expected[] = {
        {inserted, "ABC"},   {bulkCyrillic, "ҐАНОК"}, {bulkWithout, ""},     {renamed, "МІЙ_1"},
        {valueOnly, "KEEP"}, {copied, "XYZ"},         {throughSome, "PART"},
    };
    for (const auto& [recno, key] : expected) EXPECT_EQ(keyOf(recno), key) << recno;
    table.update(record);  // the row the record was read from
    EXPECT_EQ(keyOf(inserted), "XYZ");
}

TEST_F(KeyColumns, RepairAddsAndFillsThemAndFillsRowsOthersWrote) {
    ensureTable(db, kBefore);
    Table before(db, kBefore);
    const auto first = before.insert(FieldValues{{"code", "abc"}});
    const auto blank = before.insert(FieldValues{{"val", "no code"}});

    const EnsureReport report = ensureTable(db, kKeyed);
    EXPECT_EQ(report.added, std::vector<std::string>{"_pelt_key_code"});
    EXPECT_EQ(keyOf(first), "ABC");
    EXPECT_EQ(keyOf(blank), "");
    EXPECT_FALSE(ensureTable(db, kKeyed).changed());

    // A program that does not know the column leaves it blank; the next ensure fills it.
    rawSql(db, "INSERT INTO orgset (code, val) VALUES (' Def', 'older program')");
    EXPECT_EQ(rowsWithKey("DEF"), "0");
    ensureKeyColumns(db, "orgset", {"code"});
    EXPECT_EQ(rowsWithKey("DEF"), "1");

    // A rebuild (a field redefined) takes the hidden column down and brings it back filled.
    TableDecl wider = kKeyed;
    wider.fields[1] = C("val", 40);
    EXPECT_EQ(ensureTable(db, wider).redefined, std::vector<std::string>{"val"});
    EXPECT_EQ(rowsWithKey("ABC"), "1");
    EXPECT_EQ(rowsWithKey("DEF"), "1");
    EXPECT_EQ(rawValue(db, "SELECT count(*) FROM sqlite_master WHERE name = '_pelt_key.orgset.code'"), "1");
    EXPECT_FALSE(ensureTable(db, storedDecl(db, "orgset")).changed());
}

}  // namespace
}  // namespace pelt::db
