#include "platform/db/row_copy.h"

#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/key_columns.h"
#include "platform/db/schema_sync.h"
#include "raw_sql.h"
#include "support/temp_dir.h"

namespace pelt::db {
namespace {

using namespace fields;
using testing::rawSql;
using testing::rawValue;

TableDecl reportOf(std::string name, int amountDecimals) {
    return {std::move(name),
            {C("pkey", 10), D("datvz"), N("kpk", 7, 0), C("cname", 8), N("s1", 12, amountDecimals),
             L("is_sum"), M("memo"), N("plan", 12, 2).nullable()},
            "pkey",
            {},
            "pkey"};
}

// Copied rows hold what inserting their values would store: values already in that form are taken
// as they are, others converted; a field of another shape is converted too.
TEST(RowCopyTest, CopiedRowsHoldWhatTheTargetStoresForTheirValues) {
    test::TempDir folder;
    Container db(folder / "copy.db", OpenMode::Create);
    ensureTable(db, reportOf("src", 2));
    ensureTable(db, reportOf("dst", 2));
    ensureTable(db, reportOf("wide", 3));
    ensureKeyColumns(db, "dst", {"cname"});
    struct Case {
        const char* field;
        const char* stored;  // as SQL in the source
        const char* copied;  // quote() of the target's value
        const char* wide;    // the same in the target whose amounts have three decimals
    };
    const Case cases[] = {
        {"cname", "'ab'", "'ab'", "'ab'"},
        {"cname", "'  ab  '", "'  ab'", "'  ab'"},
        {"cname", "'Абвгдеєжзи'", "'Абвгдеєж'", "'Абвгдеєж'"},
        {"s1", "1234", "1234", "12340"},
        {"s1", "12.5", "13", "130"},
        {"is_sum", "1", "1", "1"},
        {"is_sum", "2", "1", "1"},
        {"datvz", "'2024-02-29'", "'2024-02-29'", "'2024-02-29'"},
        {"datvz", "' 2024-02-29'", "'2024-02-29'", "'2024-02-29'"},
        {"datvz", "''", "NULL", "NULL"},
        {"memo", "'рядок  '", "'рядок  '", "'рядок  '"},
        {"plan", "NULL", "NULL", "NULL"},
        {"plan", "5", "5", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.stored);
        rawSql(db, "DELETE FROM src");
        rawSql(db, "DELETE FROM dst");
        rawSql(db, "DELETE FROM wide");
        rawSql(db, std::string("INSERT INTO src (pkey, kpk, ") + c.field + ") VALUES ('_SRC000001', 7, " +
                       c.stored + ")");
        const Table from(db, reportOf("src", 2));
        for (const char* to : {"dst", "wide"}) {
            Table target(db, reportOf(to, to == std::string("dst") ? 2 : 3));
            CopyTarget into(target);
            RowCopy copy(from, {}, into, {"pkey", "kpk"}, {"kpk"});
            copy.give(1, 8);
            ASSERT_TRUE(copy.next());
            EXPECT_EQ(copy.field("kpk"), Value(Decimal(7)));
            copy.insert();
            EXPECT_FALSE(copy.next());
        }
        EXPECT_EQ(rawValue(db, std::string("SELECT quote(") + c.field + ") FROM dst"), c.copied);
        EXPECT_EQ(rawValue(db, std::string("SELECT quote(") + c.field + ") FROM wide"), c.wide);
        // The given fields: a blank key is generated, the code is the one given.
        EXPECT_TRUE(std::regex_match(rawValue(db, "SELECT pkey FROM dst"), std::regex("_[A-Z0-9]{9}")));
        EXPECT_EQ(rawValue(db, "SELECT kpk FROM dst"), "8");
        // The hidden key column holds what an insert of the copied value puts there.
        Table dst(db, reportOf("dst", 2));
        Record copied = dst.fetch().front();
        copied["pkey"] = Value();
        dst.insert(copied);
        EXPECT_EQ(rawValue(db, "SELECT count(DISTINCT _pelt_key_cname) || '/' || count(*) FROM dst"), "1/2");
    }
}

// One target takes the rows of one source file after another, each in record-number order, through the
// insert it prepared for the first; a source's connection is gone before the next one is read.
TEST(RowCopyTest, OneTargetTakesTheRowsOfSourceFilesOneAfterAnother) {
    test::TempDir folder;
    Container db(folder / "target.db", OpenMode::Create);
    ensureTable(db, reportOf("dst", 2));
    ensureKeyColumns(db, "dst", {"cname"});
    const char* const sources[][2] = {
        {"a.db", "(2, 'S2', 'second', 250), (1, 'S1', 'first', 100)"},
        {"b.db", "(1, 'S1', 'third', 5)"},
    };
    for (const auto& [name, rows] : sources) {
        Container source(folder / name, OpenMode::Create);
        ensureTable(source, reportOf("src", 2));
        rawSql(source, std::string("INSERT INTO src (_pelt_recno, pkey, cname, s1) VALUES ") + rows);
    }
    Table target(db, reportOf("dst", 2));
    CopyTarget into(target);
    for (const auto& [name, rows] : sources) {
        Container source(folder / name, OpenMode::ReadSource);
        const Table from(source, reportOf("src", 2));
        RowCopy copy(from, {}, into, {"pkey", "kpk"});
        copy.give(1, 4);
        while (copy.next()) {
            EXPECT_EQ(copy.field("kpk"), Value());  // given, and asked for by no one: not read
            copy.insert();
        }
    }
    EXPECT_EQ(rawValue(db,
                       "SELECT group_concat(kpk || ' ' || cname || ' ' || s1, ', ') FROM "
                       "(SELECT * FROM dst ORDER BY _pelt_recno)"),
              "4 first 100, 4 second 250, 4 third 5");
    EXPECT_EQ(rawValue(db,
                       "SELECT count(DISTINCT pkey) || ' ' || count(*) FROM dst WHERE "
                       "_pelt_key_cname = key_text(cname)"),
              "3 3");
}

}  // namespace
}  // namespace pelt::db
