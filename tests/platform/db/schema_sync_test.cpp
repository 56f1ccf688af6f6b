#include "platform/db/schema_sync.h"

#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/db/catalogue.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/raw_sql.h"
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
    for (const Record& r : table.fetch(Query{.withDeleted = true})) {
        std::string row = std::to_string(r.recno());
        for (std::size_t i = 0; i < r.size(); ++i) row += "|" + r.at(i).toString();
        rows.push_back(row);
    }
    return rows;
}

class SchemaSyncTest : public ::testing::Test {
protected:
    test::TempDir folder;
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
    const auto second = before.insert({{"kpk", "0102"},
                                       {"cname", "Нарахування на оплату"},
                                       {"s1", *Decimal::parse("-0.05")},
                                       {"note", "друга"}});
    before.markDeleted(second);

    const TableDecl v2{"form2",
                       {C("kpk", 7), C("cname", 20, "Назва рядка"), N("s1", 15, 3), I("qty"), D("datvz"),
                        L("is_sum").withDefault(true)},
                       {},
                       {"kpk", "cname"}};
    const EnsureReport report = ensureTable(db, v2);
    EXPECT_FALSE(report.created);
    EXPECT_THAT(report.added, ElementsAre("datvz", "is_sum"));
    EXPECT_THAT(report.redefined, ElementsAre("cname", "s1"));
    EXPECT_THAT(report.tagsBuilt, ElementsAre("kpk", "cname"));

    Table after(db, v2);
    const auto rows = after.fetch(Query{.withDeleted = true});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].recno(), first);
    EXPECT_EQ(rows[0]["cname"], Value("Зарплата"));
    EXPECT_EQ(rows[0]["s1"].decimal().toString(), "1234.560");
    EXPECT_EQ(rows[0]["qty"], Value(3));
    EXPECT_TRUE(rows[0]["datvz"].isEmpty());
    EXPECT_EQ(rows[0]["is_sum"], Value(true));
    EXPECT_EQ(rows[1].recno(), second);
    EXPECT_TRUE(rows[1].deleted());
    EXPECT_EQ(rows[1]["cname"], Value("Нарахуванн"));  // cut to ten characters when it was written
    EXPECT_EQ(rows[1]["s1"].decimal().toString(), "-0.050");

    const Table asStored = Table::stored(db, "form2");
    ASSERT_NE(asStored.decl().find("note"), nullptr);
    EXPECT_EQ(asStored.fetch(Query{.withDeleted = true})[1]["note"], Value("друга"));
    EXPECT_EQ(storedDescription(db, "form2", "cname"), "Назва рядка");
    EXPECT_EQ(storedDescription(db, "form2", "kpk"), "КПК");  // a declaration without one keeps it

    const auto snapshot = dump(asStored);
    EXPECT_FALSE(ensureTable(db, v2).changed());
    EXPECT_EQ(dump(Table::stored(db, "form2")), snapshot);
}

TEST_F(SchemaSyncTest, RedefinitionConvertsValuesToTheNewType) {
    struct Case {
        FieldDecl from;
        Value stored;
        FieldDecl to;
        Value expected;
    };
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
        const std::string name = "t" + std::to_string(n++);
        ensureTable(db, TableDecl{name, {c.from}});
        Table(db, TableDecl{name, {c.from}}).insert({{"v", c.stored}});
        EXPECT_THAT(ensureTable(db, TableDecl{name, {c.to}}).redefined, ElementsAre("v")) << name;
        const Value read = Table(db, TableDecl{name, {c.to}}).fetch().at(0)["v"];
        EXPECT_EQ(read, c.expected) << name;
        EXPECT_EQ(read.toString(), c.expected.toString()) << name;
    }
}

TEST_F(SchemaSyncTest, ValueThatCannotBeConvertedLeavesTheTableAsItWas) {
    const TableDecl v1{"t", {C("code", 10), N("s", 12, 2)}};
    ensureTable(db, v1);
    Table t(db, v1);
    t.insert({{"code", "12"}, {"s", 1}});
    const auto bad = t.insert({{"code", "abc"}, {"s", 2}});
    const auto snapshot = dump(t);

    try {
        ensureTable(db, TableDecl{"t", {N("code", 5, 0), N("s", 12, 2), C("added", 3)}});
        FAIL() << "conversion of \"abc\" to a number must fail";
    } catch (const DbError& e) {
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
    testing::rawSql(db,
                    "CREATE TABLE org (napos TEXT, extra INTEGER);"
                    "INSERT INTO org VALUES ('Моя організація', 1), ('Друга', 2), ('Третя', 3);"
                    "DELETE FROM org WHERE extra = 2;"
                    "CREATE VIEW v_org AS SELECT napos FROM org;");
    const TableDecl decl{
        "org", {C("pkey", 10), C("napos", 120), I("iord").withDefault(999999)}, "pkey", {}, "pkey"};
    const EnsureReport report = ensureTable(db, decl);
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
        EXPECT_TRUE(std::regex_match(std::string(r["pkey"].text()), std::regex("_[A-Z0-9]{9}")));
        keys.emplace(r["pkey"].text());
        EXPECT_EQ(r["iord"], Value(999999));
    }
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_EQ(Table::stored(db, "org").fetch()[1]["extra"], Value(3));
    EXPECT_EQ(testing::rawValue(db, "SELECT group_concat(napos, ',') FROM v_org"), "Моя організація,Третя");
    EXPECT_FALSE(ensureTable(db, decl).changed());
}

TEST_F(SchemaSyncTest, TagsFollowTheDeclaration) {
    TableDecl decl{"settings", {C("pkey", 10), C("p_child", 10), C("c_name", 50)}, "pkey", {"p_child"}};
    ensureTable(db, decl);
    Table settings(db, decl);
    settings.insert({{"pkey", "K1"}, {"c_name", "б"}});
    EXPECT_THAT(
        [&] {
            settings.insert({{"pkey", "K1"}, {"c_name", "а"}});
        },
        ::testing::ThrowsMessage<DbError>(HasSubstr("таке значення ключа вже є")));
    settings.insert({{"pkey", "K2"}, {"c_name", "а"}});

    decl.tags = {TagDecl("by_name", {"c_name", "pkey"})};
    const EnsureReport report = ensureTable(db, decl);
    EXPECT_THAT(report.tagsBuilt, ElementsAre("by_name"));
    EXPECT_THAT(report.tagsDropped, ElementsAre("p_child"));
    EXPECT_FALSE(ensureTable(db, decl).changed());
    const auto byName = Table(db, decl).fetch(Query{.order = "by_name"});
    EXPECT_EQ(byName.at(0)["pkey"], Value("K2"));
}

TEST_F(SchemaSyncTest, BadDeclarationIsRefusedBeforeAnythingIsWritten) {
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
