/*
 * Checks reading and writing of table rows against a real container in a temporary folder. Nearly
 * all tests share one fixture table whose declaration mixes field types, so a value can be
 * followed from what the caller gives, through conversion to the stored form, to what a record or
 * cursor gives back. Writes go row by row, through an Inserter or as a group of records; reads go
 * through fetch, or through a cursor that either fills a record or hands out single fields.
 * Deletion is in two steps: a mark hides a row, and pack removes it.
 */
#include "platform/db/table.h"

#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/field_codec.h"
#include "platform/db/inserter.h"
#include "platform/db/rows_together.h"
#include "platform/db/schema_sync.h"
#include "platform/db/stored_structure.h"
#include "raw_sql.h"
#include "support/temp_dir.h"

namespace pelt::db {
namespace {

using namespace fields;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Dereferences the parse result unchecked, so pass only text that is a valid number.
Decimal amount(const char* text) { return *Decimal::parse(text); }

// The tests lean on these widths and scales: cname holds 8 letters, s1 and plan two decimals, kpk
// none. plan alone among the numbers is declared nullable, iord has a default other than zero, and
// pkey is both the primary tag and the key generated when a row brings none.
const TableDecl kReport{"form2",
                        {C("pkey", 10), D("datvz"), N("kpk", 7, 0), C("cname", 8, "Назва"), N("s1", 12, 2),
                         I("iord").withDefault(999999), L("is_sum"), T("changed"), B("ratio"), M("memo"),
                         Y("price"), N("plan", 12, 2).nullable()},
                        "pkey",
                        {"kpk", TagDecl("by_name", {"cname", "kpk"})},
                        "pkey"};

// Members are built in the order declared and destroyed in reverse: the folder must exist before
// the container is created in it, and the container must outlive the table that works on it. Each
// test gets a new folder, so rows are numbered from 1 and tests can name them by literal numbers.
class TableTest : public ::testing::Test {
protected:
    std::vector<std::int64_t> recnos(const Query& query = {}) {
        std::vector<std::int64_t> out;
        for (const Record& r : table.fetch(query)) out.push_back(r.recno());
        return out;
    }

    test::TempDir folder;
    Container db{folder / "kazna.db", OpenMode::Create};
    // The table has to exist in the container before a Table is opened on it, hence the two steps
    // in one initializer.
    Table table = [this] {
        ensureTable(db, kReport);
        return Table(db, kReport);
    }();
};

TEST_F(TableTest, WritesConvertValuesToTheFieldType) {
    struct Case {
        const char* field;
        Value given;
        Value stored;
    };
    // Character values lose trailing blanks but keep leading ones, and are cut by letters, not
    // UTF-8 bytes. The cut comes before the trim: "Абвгдеє  зи" cut to 8 is seven letters and a
    // blank, and the blank then goes. Amounts round half away from zero, so 1.005 gives 1.01 and
    // -1.005 gives -1.01. A memo keeps its trailing blanks and line breaks.
    const Case cases[] = {
        {"cname", "  ab    ", "  ab"},
        {"cname", "Абвгдеєжзи", "Абвгдеєж"},
        {"cname", "Абвгдеє  зи", "Абвгдеє"},
        {"cname", amount("12.50"), "12.50"},
        {"s1", amount("1.005"), amount("1.01")},
        {"s1", amount("-1.005"), amount("-1.01")},
        {"s1", "1 234,56", amount("1234.56")},
        {"s1", 7, amount("7.00")},
        {"s1", "  ", amount("0.00")},
        {"kpk", amount("-1"), Decimal(-1)},
        {"iord", amount("2.5"), 3},
        {"is_sum", "T", true},
        {"is_sum", 0, false},
        {"datvz", "2024-02-29", DateText{"2024-02-29"}},
        {"datvz", DateText{"2024-03-31 10:00:00"}, DateText{"2024-03-31"}},
        {"datvz", "", Value()},
        {"changed", "2024-01-02", DateText{"2024-01-02 00:00:00"}},
        {"ratio", amount("0.25"), 0.25},
        {"memo", "рядок  \nдругий  ", "рядок  \nдругий  "},
        {"price", amount("1.23456"), amount("1.2346")},
    };
    for (const Case& c : cases) {
        const auto recno = table.insert({{c.field, c.given}});
        const Value read = (*table.get(recno))[c.field];
        EXPECT_EQ(read, c.stored) << c.field << " <- " << c.given;
        // The text is compared too, which pins the number of decimals: 7 written to s1 must read
        // as 7.00.
        EXPECT_EQ(read.toString(), c.stored.toString()) << c.field << " <- " << c.given;
        // What a row made in memory holds once it is in the stored form.
        const Value inMemory = storedValueOf(c.given, kReport.field(c.field), table.scope());
        // Compares which alternative the variant holds, so a value converted in memory must have
        // the same type as one read back, not just print alike.
        EXPECT_EQ(inMemory.variant().index(), read.variant().index()) << c.field << " <- " << c.given;
        EXPECT_EQ(inMemory.toString(), read.toString()) << c.field << " <- " << c.given;
    }
}

TEST_F(TableTest, BadValueIsRefusedWithItsPlaceAndNothingIsWritten) {
    const auto recno = table.insert({{"cname", "перший"}});
    struct Case {
        const char* field;
        Value given;
    };
    // The dates fail on a day that does not exist, on the order of the parts, on a number given
    // for a date and on hour 24. The last two are too large for s1, which is stored as a whole
    // number of hundredths: INT64_MAX times 100 no longer fits in 64 bits.
    const Case cases[] = {
        {"datvz", "2024-02-30"},
        {"datvz", "31.03.2024"},
        {"datvz", 5},
        {"changed", "2024-01-02 24:00:00"},
        {"s1", "12a"},
        {"s1", DateText{"2024-01-01"}},
        {"is_sum", "може"},
        {"s1", 1e30},
        {"s1", INT64_MAX},
    };
    for (const Case& c : cases) {
        try {
            // The good cname stands before the bad field, so a write that went field by field
            // would leave "другий" behind; the check after the loop still finds "перший".
            table.update(recno, {{"cname", "другий"}, {c.field, c.given}});
            ADD_FAILURE() << c.field << " <- " << c.given << " was accepted";
        } catch (const DbError& e) {
            EXPECT_THAT(e.what(), HasSubstr("kazna.db")) << e.what();
            EXPECT_THAT(e.what(), HasSubstr("«form2»")) << e.what();
            EXPECT_THAT(e.what(), HasSubstr(c.field)) << e.what();
        }
        // The bad value is also tried on a new row, which must not appear: the count after the
        // loop is still 1.
        EXPECT_THROW(table.insert({{c.field, c.given}}), DbError) << c.field;
    }
    EXPECT_EQ(table.count(), 1);
    EXPECT_EQ((*table.get(recno))["cname"], Value("перший"));
    EXPECT_THROW(table.update(recno + 100, {{"cname", "x"}}), DbError);
    EXPECT_THROW(table.insert({{"nosuch", 1}}), DbError);
}

// Updates of one field list share a prepared statement: each still writes its own record, and a missing
// record is named by its own number.
TEST_F(TableTest, UpdatesOfOneFieldListWriteTheirOwnRecordsAndNameAMissingOne) {
    const auto first = table.insert({{"cname", "a"}});
    const auto second = table.insert({{"cname", "b"}});
    table.update(first, {{"cname", "x"}, {"s1", amount("1.50")}});
    table.update(second, {{"cname", "y"}, {"s1", amount("2.50")}});
    EXPECT_EQ((*table.get(first))["s1"], Value(amount("1.50")));
    EXPECT_EQ((*table.get(second))["cname"], Value("y"));
    // Lists taken in turn, the same names in another order among them, each set its own fields.
    table.update(first, {{"kpk", 7}});
    // This list and the next name the same two fields in opposite order. A statement reused
    // without regard to the order would put the amount into cname and the text into s1.
    table.update(first, {{"s1", amount("3")}, {"cname", "w"}});
    table.update(second, {{"cname", "v"}, {"s1", amount("4")}});
    // Field names match in any letter case.
    table.update(second, {{"KPK", 8}});
    std::vector<std::string> rows;
    for (const Record& r : table.fetch())
        rows.push_back(fmt::format("{} {} {}", r["cname"].text(), r["s1"].decimal().toString(),
                                   r["kpk"].decimal().toString()));
    EXPECT_THAT(rows, ElementsAre("w 3.00 7", "v 4.00 8"));
    try {
        // Same field list as the first updates, so the error has to carry the number given in this
        // call and not one left from an earlier use of the statement.
        table.update(second + 100, {{"cname", "z"}, {"s1", amount("1")}});
        ADD_FAILURE() << "a missing record was updated";
    } catch (const DbError& e) {
        EXPECT_THAT(e.what(), HasSubstr("№" + std::to_string(second + 100))) << e.what();
    }
}

TEST_F(TableTest, BlankRecordCarriesDefaultsAndEmptyFieldsStoreBlanks) {
    const auto recno = table.insert({{"cname", "x"}});
    const Record r = *table.get(recno);
    EXPECT_EQ(r["iord"], Value(999999));
    // A number that is not nullable falls back to zero at the field's scale, while the date and
    // the nullable plan below have no blank form and stay empty.
    EXPECT_EQ(r["s1"].decimal().toString(), "0.00");
    EXPECT_EQ(r["memo"], Value(""));
    EXPECT_EQ(r["is_sum"], Value(false));
    EXPECT_TRUE(r["datvz"].isEmpty());
    EXPECT_TRUE(r["plan"].isEmpty());
    EXPECT_FALSE(r.deleted());
}

TEST_F(TableTest, SelectBindsParametersAsTheirFieldsStoreThem) {
    for (const auto& [kpk, name, s1] :
         {std::tuple{101, "Зарплата", "10.50"}, std::tuple{101, "Їжа", "0.10"},
          std::tuple{102, "Іграшки", "10.50"}, std::tuple{-1, "Всього", "21.10"}})
        table.insert({{"kpk", kpk}, {"cname", name}, {"s1", amount(s1)}});

    // The parameter is named after a field and takes that field's stored form, so 10.5 finds both
    // rows written as 10.50.
    EXPECT_EQ(table.count(Query{"s1 = :s1", {{"s1", amount("10.5")}}}), 2);
    // "low" is no field name, so the third member says which field's form to use. Of the two rows
    // with kpk 101 only the one with 10.50 is above 1; 0.10 is not.
    EXPECT_EQ(table.count(Query{"s1 > :low AND kpk = :kpk", {{"low", amount("1"), "s1"}, {"kpk", 101}}}), 1);
    // Trailing blanks are dropped from the parameter just as they are on writing, otherwise
    // nothing would match.
    EXPECT_EQ(table.count(Query{"cname = :cname", {{"cname", "Їжа    "}}}), 1);
    // The quotes are part of the value searched for and never become part of the condition, so no
    // row matches.
    EXPECT_EQ(table.count(Query{"cname = :cname", {{"cname", "x' OR '1' = '1"}}}), 0);
    // Leaves out the total row with kpk -1: 10.50 + 0.10 + 10.50 = 21.10.
    EXPECT_EQ(table.sum("s1", Query{"kpk <> :all", {{"all", -1}}}).toString(), "21.10");

    std::vector<std::string> names;
    for (const Record& r : table.fetch(Query{"kpk > :zero", {{"zero", 0}}, "by_name"}))
        names.emplace_back(r["cname"].text());
    EXPECT_THAT(names, ElementsAre("Їжа", "Іграшки", "Зарплата"));  // Ї (0xAF), І (0xB2), З (0xC7)

    EXPECT_THROW(table.fetch(Query{"kpk = :kpk"}), DbError);             // parameter not given
    EXPECT_THROW(table.fetch(Query{"kpk = 1", {{"kpk", 1}}}), DbError);  // parameter not in the text
    // Whole numbers pass without a field, as :all and :zero do above, but an amount with decimals
    // needs one to give it a scale.
    EXPECT_THROW(table.fetch(Query{"kpk = :x", {{"x", amount("1.5")}}}), DbError);  // amount without a field
    EXPECT_THROW(table.fetch(Query{.order = "nosuch"}), DbError);
}

TEST_F(TableTest, SelectOfNamedFieldsReadsOnlyThoseInTheirOrderAndCondition) {
    table.insert({{"kpk", 102}, {"cname", "Їжа"}, {"s1", amount("3.25")}});
    table.insert({{"kpk", 101}, {"cname", "Зарплата"}, {"s1", amount("10.50")}});
    table.insert({{"kpk", 101}, {"cname", "Всього"}, {"s1", amount("13.75")}});
    table.markDeleted(3);

    std::vector<std::string> read;
    // kpk serves the condition and the order without being read, so it is empty in the records
    // below. Row 3 also has kpk 101 but is marked deleted and does not come.
    auto cursor = table.select({.where = "kpk > 0", .order = "kpk", .fields = {"S1", "cname"}});
    while (cursor.next()) {
        const Record& r = cursor.record();
        EXPECT_TRUE(r["kpk"].isEmpty());
        EXPECT_TRUE(r["datvz"].isEmpty());
        read.push_back(std::string(r["cname"].text()) + " " + r["s1"].decimal().toString() + " " +
                       std::to_string(r.recno()));
    }
    EXPECT_THAT(read, ElementsAre("Зарплата 10.50 2", "Їжа 3.25 1"));
    EXPECT_THROW(table.fetch({.fields = {"nosuch"}}), DbError);
}

// Each record as text: its place and every value.
std::vector<std::string> described(const std::vector<Record>& records) {
    std::vector<std::string> out;
    for (const Record& r : records) {
        std::ostringstream text;
        text << r.recno() << (r.deleted() ? "*" : "");
        // Goes by position through the whole record, so fields that were not read show up too and
        // a value left over from an earlier read would be seen.
        for (std::size_t i = 0; i < r.size(); ++i) text << " " << r.nameAt(i) << "=" << r.at(i);
        out.push_back(text.str());
    }
    return out;
}

// Rows read into the records of an earlier read come as a fresh read gives them: what a narrower read
// leaves out is empty, spare records beyond the rows go, rows beyond the spares are read anew, and a
// record of another table is made again.
TEST_F(TableTest, RowsReadIntoEarlierRecordsComeAsAFreshReadGivesThem) {
    table.insert({{"kpk", 101}, {"cname", "Зарплата"}, {"s1", amount("10.50")}, {"plan", amount("1.00")}});
    table.insert({{"kpk", 102}, {"cname", "Їжа"}, {"s1", amount("3.25")}, {"memo", "довгий опис рядка"}});
    table.insert({{"kpk", 103}, {"cname", "Всього"}, {"s1", amount("13.75")}});
    table.markDeleted(2);
    // Takes rows 2 and 3, the marked one included, and reads neither their numbers nor their
    // marks.
    const Query narrow{.where = "kpk > 101", .withDeleted = true, .fields = {"s1"}, .withPlace = false};
    const Query all{.withDeleted = true};
    ASSERT_EQ(table.fetch(narrow).size(), 2U);

    // Two rows go into three full records: the third record must go, and the other two must lose
    // all values but s1.
    EXPECT_EQ(described(table.fetch(narrow, table.fetch(all))), described(table.fetch(narrow)));
    // The reverse: three rows meet a single spare record that held only s1, so one is refilled and
    // two are made anew.
    EXPECT_EQ(described(table.fetch(all, table.fetch({.fields = {"s1"}, .limit = 1}))), described(table.fetch(all)));
    const TableDecl otherDecl{.name = "other", .fields = {N("kpk", 7, 0)}};
    ensureTable(db, otherDecl);
    Table other(db, otherDecl);
    other.insert({{"kpk", 7}});
    EXPECT_EQ(described(table.fetch(all, other.fetch())), described(table.fetch(all)));
}

// A limit takes the first rows of the whole order, texts in machine order (є before Б in Windows-1251,
// after it in UTF-8 bytes); unordered, every row still comes, and a tag's order still holds.
TEST_F(TableTest, ALimitTakesTheFirstRowsOfTheOrderAndAnUnorderedSelectEveryRow) {
    table.insert({{"kpk", 102}, {"cname", "Бук"}});
    table.insert({{"kpk", 101}, {"cname", "Зарплата"}});
    table.insert({{"kpk", 101}, {"cname", "єва"}});
    table.insert({{"kpk", 100}, {"cname", "Їжа"}});
    table.markDeleted(4);

    // Row 4 has the lowest kpk but is marked, so it neither comes nor counts toward the limit.
    // Rows 2 and 3 share kpk 101 and follow their record numbers.
    EXPECT_THAT(recnos({.order = "kpk", .limit = 2}), ElementsAre(2, 3));
    EXPECT_THAT(recnos({.order = "by_name", .limit = 1}), ElementsAre(3));
    EXPECT_THAT(recnos({.withDeleted = true, .limit = 3}), ElementsAre(1, 2, 3));
    EXPECT_THAT(recnos({.where = "kpk > 100", .ordered = false}), ::testing::UnorderedElementsAre(1, 2, 3));
    // With the marked row let in, kpk 100 comes first, then the two rows with 101, then 102.
    EXPECT_THAT(recnos({.order = "kpk", .withDeleted = true, .ordered = false}), ElementsAre(4, 2, 3, 1));
}

TEST_F(TableTest, ASelectAgainReadsFromTheStartWithItsOwnParametersBesideAnOpenOne) {
    for (int kpk = 101; kpk <= 112; ++kpk) table.insert({{"kpk", kpk}, {"cname", fmt::format("р{}", kpk)}});
    // Twelve parameters, one named twice: each found by its name.
    std::string in;
    Query many{.fields = {"kpk"}};
    // The text names the parameters from p11 down to p0 while the list gives them from p0 up, so
    // binding by position would pair them wrongly. Values run 101, 103 and so on to 123.
    for (int i = 0; i < 12; ++i) {
        in += fmt::format("{}:p{}", i == 0 ? "" : ", ", 11 - i);
        many.params.push_back({.name = fmt::format("p{}", i), .value = 101 + 2 * i});
    }
    // p1 is 103, so of the odd numbers up to 111 that one drops out. Its name also begins p10 and
    // p11, so names must be matched whole.
    many.where = fmt::format("kpk IN ({}) AND kpk <> :p1", in);
    const auto kpks = [](const std::vector<Record>& rows) {
        std::vector<std::int64_t> out;
        for (const Record& r : rows) out.push_back(r["kpk"].decimal().rescaled(0).mantissa());
        return out;
    };
    EXPECT_THAT(kpks(table.fetch(many)), ElementsAre(101, 105, 107, 109, 111));
    const auto kpkOf = [](const Cursor& c) { return c.record()["kpk"].decimal().rescaled(0).mantissa(); };
    const Query above{.where = "kpk > :low", .params = {{.name = "low", .value = 109}}, .order = "kpk"};
    {
        // Dropped with rows still unread; the next select of the same text must start from its own
        // first row, not go on from here.
        Cursor left = table.select(above);  // left after its first row
        ASSERT_TRUE(left.next());
        EXPECT_EQ(kpkOf(left), 110);
    }
    {
        Cursor first = table.select(above);
        Query lower = above;
        // Both cursors have the same text and are open at once, each with its own bound: the first
        // gives 110, 111, 112 and the second 111, 112. The loop ends when the second runs out,
        // after two pairs.
        lower.params[0].value = 110;
        Cursor second = table.select(lower);
        std::vector<std::int64_t> read;
        while (first.next() && second.next()) read.insert(read.end(), {kpkOf(first), kpkOf(second)});
        EXPECT_THAT(read, ElementsAre(110, 111, 111, 112));
    }
    // The selects done hold nothing open: the file can be compacted, and they read as before.
    EXPECT_NO_THROW(db.pack());
    EXPECT_THAT(kpks(table.fetch(many)), ElementsAre(101, 105, 107, 109, 111));
}

// Rows read without their numbers and marks: each number field by its position as stored (a real
// rounded), a marked row left out, a field not read refused.
TEST_F(TableTest, ATableOfSomeFieldsReadsTheSameRowsAndNoFieldTheTableLacks) {
    const auto kept = table.insert({{"kpk", 7}, {"s1", amount("1.50")}, {"cname", "a"}});
    table.markDeleted(table.insert({{"kpk", 8}}));
    // Opened over the same table with fewer fields, and in another order than they are stored, so
    // values must be matched to fields by name. The table name may differ in case.
    const Table some(table, TableDecl{.name = "FORM2", .fields = {N("s1", 12, 2), N("kpk", 7, 0)}});
    const std::vector<Record> rows = some.fetch();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].recno(), kept);
    EXPECT_EQ(rows[0]["kpk"], Value(Decimal(7)));
    EXPECT_EQ(rows[0]["s1"].toString(), "1.50");
    EXPECT_THROW(Table(table, TableDecl{.name = "form2", .fields = {N("nosuch", 3, 0)}}), DbError);
    // The field exists, but the declaration names another table than the one it is opened over.
    EXPECT_THROW(Table(table, TableDecl{.name = "form3", .fields = {N("kpk", 7, 0)}}), DbError);
}

TEST_F(TableTest, NumbersReadWithoutThePlaceComeByFieldAsStored) {
    table.insert({{"kpk", 101}, {"s1", amount("10.50")}});
    table.insert({{"kpk", 102}, {"s1", amount("-3.25")}, {"plan", amount("7.00")}});
    table.insert({{"kpk", 103}, {"s1", amount("1.00")}});
    table.markDeleted(3);
    // s1 is stored in hundredths, so this stands for 12.496 and is read as 1250 after rounding.
    testing::rawSql(db, "UPDATE form2 SET s1 = 1249.6 WHERE kpk = 102");  // a real left by another program

    const std::vector<std::size_t> fields = {kReport.indexOf("plan").value(), kReport.indexOf("s1").value(),
                                             kReport.indexOf("kpk").value()};
    // Indexed by a field's place in the declaration and not in the select, so it needs room for
    // the whole field list.
    std::vector<std::optional<std::int64_t>> into(kReport.fields.size());
    std::vector<std::string> read;
    // Only stored integers at once: 101's empty plan and 102's real s1 are not.
    std::vector<std::string> atOnce;
    auto cursor = table.select({.fields = {"s1", "plan", "kpk"}, .withPlace = false});
    // Turns field indexes into the cursor's own columns once, before the loop, for storedIntegers
    // to use on each row.
    const std::vector<int> all = cursor.integerColumns(fields);
    const std::vector<int> kpkAndPlan = cursor.integerColumns({fields[2], fields[0]});
    while (cursor.step()) {
        cursor.integersAt(fields, into);
        read.push_back(fmt::format("{} {} {} {}", *into[fields[2]], *into[fields[1]],
                                   into[fields[0]] ? std::to_string(*into[fields[0]]) : "NULL",
                                   *cursor.integerAt(fields[1])));
        std::int64_t values[3] = {};
        // Succeeds only if all the columns asked for hold integers. In row 102 the real s1 fails
        // the full list, yet kpk and plan alone give 102 and 700, in the order the columns were
        // asked for.
        const bool whole = cursor.storedIntegers(all, values);
        const bool pair = cursor.storedIntegers(kpkAndPlan, values);
        atOnce.push_back(
            fmt::format("{} {}{}", whole, pair, pair ? fmt::format(" {} {}", values[0], values[1]) : ""));
    }
    EXPECT_THAT(read, ElementsAre("101 1050 NULL 1050", "102 1250 700 1250"));
    EXPECT_THAT(atOnce, ElementsAre("false false", "false true 102 700"));
    // A field that gives no integer column is answered with -1, whereas asking for its value
    // throws.
    EXPECT_EQ(cursor.integerColumns({kReport.indexOf("cname").value()}), std::vector<int>{-1});
    EXPECT_THROW(cursor.integerAt(kReport.indexOf("cname").value()), DbError);
}

// Texts read one field at a time give what the record would hold: a character field's stored text, a date's
// stored form, empty for none; a field of another type or one not read is refused.
TEST_F(TableTest, TextsReadWithoutTheRecordAreTheStoredOnes) {
    table.insert(
        {{"kpk", 1}, {"cname", "Школа"}, {"datvz", DateText{"2024-03-05"}}, {"memo", "рядок\nдругий"}});
    // Only kpk is given, so both texts are blank and the date is empty; all three read as an empty
    // string.
    table.insert({{"kpk", 2}});
    const std::size_t name = kReport.indexOf("cname").value(), date = kReport.indexOf("datvz").value(),
                      memo = kReport.indexOf("memo").value();
    std::vector<std::string> read, fetched;
    for (const Record& r : table.fetch({.fields = {"cname", "datvz", "memo"}}))
        fetched.push_back(fmt::format("{}|{}|{}", r["cname"].text(), r["datvz"].date(), r["memo"].text()));
    auto cursor = table.select({.fields = {"cname", "datvz", "memo"}, .withPlace = false});
    while (cursor.step())
        read.push_back(
            fmt::format("{}|{}|{}", cursor.textAt(name), cursor.textAt(date), cursor.textAt(memo)));
    EXPECT_THAT(read, ElementsAre("Школа|2024-03-05|рядок\nдругий", "||"));
    EXPECT_EQ(read, fetched);
    EXPECT_THROW(cursor.textAt(kReport.indexOf("kpk").value()), DbError);
    // pkey is a character field, so it can only be refused for not being among the fields read.
    EXPECT_THROW(cursor.textAt(kReport.indexOf("pkey").value()), DbError);
}

// Record numbers read without the record are the rows' own; a cursor that reads no place refuses them.
TEST_F(TableTest, RecordNumbersReadWithoutTheRecord) {
    for (int i = 1; i <= 3; ++i) table.insert({{"kpk", i}});
    table.markDeleted(2);
    std::vector<std::int64_t> read;
    auto cursor = table.select({.fields = {"kpk"}});
    while (cursor.step()) read.push_back(cursor.recno());
    EXPECT_THAT(read, ElementsAre(1, 3));
    auto placeless = table.select({.fields = {"kpk"}, .withPlace = false});
    // Must stand on a row first, so that the error below comes from the place not being read and
    // not from the lack of a row.
    ASSERT_TRUE(placeless.step());
    EXPECT_THROW(placeless.recno(), DbError);
}

TEST_F(TableTest, DeletionMarksHideRowsUntilRecalledAndPackRemovesOnlyMarkedOnes) {
    std::vector<std::int64_t> all;
    for (int i = 1; i <= 5; ++i) all.push_back(table.insert({{"kpk", i}, {"s1", i}}));
    table.markDeleted(all[1]);
    // Marks rows 4 and 5 and returns how many. With row 2 marked before, 1 and 3 are left, and
    // their s1 adds up to 4.00.
    EXPECT_EQ(table.markDeleted(Query{"kpk >= :kpk", {{"kpk", 4}}}), 2);
    EXPECT_EQ(recnos(), (std::vector{all[0], all[2]}));
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(table.sum("s1").toString(), "4.00");
    EXPECT_EQ(recnos(Query{.withDeleted = true}), all);
    EXPECT_TRUE(table.get(all[1])->deleted());

    table.recall(all[4]);
    // Row 5 was recalled in time, so only rows 2 and 4 go. Their numbers then name nothing, and
    // marking one again is an error.
    EXPECT_EQ(table.pack(), 2);
    EXPECT_EQ(recnos(Query{.withDeleted = true}), (std::vector{all[0], all[2], all[4]}));
    EXPECT_THROW(table.markDeleted(all[1]), DbError);

    // A new row numbers after every row there is, so record numbers keep the order of entry.
    table.markDeleted(all[4]);
    table.pack();
    const auto next = table.insert({{"kpk", 6}});
    // The row with the highest number has just been packed away, so the new number is only
    // required to exceed the highest one left.
    EXPECT_GT(next, all[2]);
    EXPECT_EQ(recnos(), (std::vector{all[0], all[2], next}));

    table.zap();
    EXPECT_EQ(table.count(Query{.withDeleted = true}), 0);
}

TEST_F(TableTest, ContainerPackRemovesMarkedRowsOfEveryTableAndShrinksTheFile) {
    const TableDecl other{"koshto", {C("text", 200)}};
    ensureTable(db, other);
    Table koshto(db, other);
    {
        Inserter bulk(koshto, {"text"});
        // About 450,000 bytes of text, nearly the whole file, so removing it must bring the size
        // below a quarter.
        for (int i = 0; i < 3000; ++i) bulk.add({std::string(150, 'x')});
        bulk.finish();
    }
    const auto kept = table.insert({{"cname", "лишити"}});
    table.markDeleted(table.insert({{"cname", "прибрати"}}));
    // A condition that is true for all rows, so the whole table is marked.
    koshto.markDeleted(Query{"1"});
    const auto before = std::filesystem::file_size(db.path());

    db.pack();
    EXPECT_EQ(koshto.count(Query{.withDeleted = true}), 0);
    EXPECT_EQ(recnos(Query{.withDeleted = true}), std::vector{kept});
    EXPECT_LT(std::filesystem::file_size(db.path()), before / 4);
}

TEST_F(TableTest, RowsWithoutKeyGetUniqueGeneratedKeys) {
    const std::regex shape("_[A-Z0-9]{9}");
    std::set<std::string> keys;
    {
        Inserter bulk(table, {"kpk"});
        for (int i = 0; i < 2000; ++i) bulk.add({i});
        bulk.finish();
    }
    Inserter withKeys(table, {"pkey", "kpk"});
    withKeys.add({"OWN", 1});
    // A key of blanks counts as no key and is replaced by a generated one, as is the empty one
    // given to insert() below.
    withKeys.add({"   ", 2});
    withKeys.finish();
    table.insert({{"pkey", ""}});
    for (const Record& r : table.fetch()) {
        const std::string key(r["pkey"].text());
        if (key == "OWN") continue;
        EXPECT_TRUE(std::regex_match(key, shape)) << key;
        keys.insert(key);
    }
    // 2000 rows from the first Inserter, the blank key and the empty key; OWN is skipped. A
    // repeated key would make the set smaller.
    EXPECT_EQ(keys.size(), 2002u);
    EXPECT_TRUE(std::regex_match(table.newKey(), shape));
}

// Rows inserted together: several to a statement, then the rest; each as insert() stores it, and a row the
// table refuses stops them there with the rows before it written.
TEST_F(TableTest, RowsInsertedTogetherAreStoredInOrderAndStopAtARefusedOne) {
    // Makes records numbered from 1 in kpk and not yet converted: cname is longer than its field
    // and s1 has three decimals. Cutting and rounding happen on insert, so row 2 holds 2.010 here
    // and is stored as 2.01, and row 3 goes from 3.015 to 3.02.
    const auto rowsOf = [&](int count) {
        std::vector<Record> rows;
        for (int i = 1; i <= count; ++i) {
            Record& row = rows.emplace_back(table.blank());
            row["kpk"] = i;
            row["cname"] = fmt::format("рядок номер {}", i);
            row["s1"] = amount("1.005") * Decimal(i);
        }
        return rows;
    };
    insertRows(table, rowsOf(23));
    const std::regex shape("_[A-Z0-9]{9}");
    std::set<std::string> keys;
    int i = 0;
    for (const Record& r : table.fetch()) {
        ++i;
        EXPECT_EQ(r.recno(), i);
        EXPECT_EQ(r["kpk"], Value(Decimal(i)));
        EXPECT_EQ(r["cname"], Value("рядок но")) << i;  // cut to the 8 letters of the field
        // 1.005 * i rounded half away from zero to the field's two decimals.
        EXPECT_EQ(r["s1"], Value(Decimal::fromMantissa((1005 * i + 5) / 10, 2))) << i;
        EXPECT_EQ(r["iord"], Value(std::int64_t{999999}));
        EXPECT_TRUE(std::regex_match(std::string(r["pkey"].text()), shape));
        keys.insert(std::string(r["pkey"].text()));
    }
    EXPECT_EQ(i, 23);
    EXPECT_EQ(keys.size(), 23u);

    struct Case {
        int at;  // the refused row, from 0
        const char* field;
        Value given;
    };
    // A key from the first run. It is put back into the emptied table before each case, so row 14
    // of the first case collides with it.
    const std::string taken = *keys.begin();
    const Case cases[] = {{14, "pkey", taken}, {3, "s1", "12a"}, {21, "datvz", "2024-02-30"}};
    for (const Case& c : cases) {
        table.zap();
        table.insert({{"pkey", taken}});
        std::vector<Record> rows = rowsOf(23);
        // Assigning to a record does not check the value; the refusal comes from insertRows.
        rows[static_cast<std::size_t>(c.at)][c.field] = c.given;
        EXPECT_THROW(insertRows(table, rows), DbError) << c.field;
        // The row put in beforehand plus those ahead of the refused one: for place 3 that is 1 + 3
        // = 4.
        EXPECT_EQ(table.count(), 1 + c.at) << c.field;
        // kpk runs from 1 and places from 0, so the last row written has kpk equal to the place
        // and the refused one has one more. For place 3, kpk 3 is there and kpk 4 is not.
        EXPECT_EQ(table.count({.where = "kpk = :k", .params = {{"k", c.at}}}), 1) << c.field;
        EXPECT_EQ(table.count({.where = "kpk = :k", .params = {{"k", c.at + 1}}}), 0) << c.field;
    }
}

TEST_F(TableTest, InserterWritesNothingUnlessFinished) {
    {
        Inserter bulk(table, {"kpk", "cname"});
        bulk.add({1, "a"});
        // Two fields were announced and one value is given. The Inserter then goes out of scope
        // without finish(), and the good row added before is dropped with it.
        EXPECT_THROW(bulk.add({2}), DbError);
    }
    EXPECT_EQ(table.count(), 0);
}

TEST_F(TableTest, UpdateByRecordWritesItsFields) {
    const auto recno = table.insert({{"cname", "old"}, {"s1", 1}});
    Record r = *table.get(recno);
    r["cname"] = "new";
    r["s1"] = amount("2.345");
    // The record carries its own number, which says which row to write; the key it was read with
    // goes back unchanged.
    table.update(r);
    const Record read = *table.get(recno);
    EXPECT_EQ(read["cname"], Value("new"));
    EXPECT_EQ(read["s1"].decimal().toString(), "2.35");
    EXPECT_EQ(read["pkey"], r["pkey"]);
}

TEST_F(TableTest, StoredDeclarationMatchesTheDeclaredOne) {
    // Reads the declaration back from the container itself, looking the table up in any letter
    // case.
    const TableDecl stored = storedDecl(db, "FORM2");
    ASSERT_EQ(stored.fields.size(), kReport.fields.size());
    for (std::size_t i = 0; i < stored.fields.size(); ++i) {
        EXPECT_TRUE(stored.fields[i].sameShape(kReport.fields[i])) << kReport.fields[i].name;
        EXPECT_EQ(stored.fields[i].defaultValue.toString(), kReport.fields[i].defaultValue.toString());
    }
    EXPECT_EQ(stored.fields[3].description, "Назва");
    EXPECT_EQ(stored.generatedKey, "pkey");
    ASSERT_TRUE(stored.primaryTag);
    EXPECT_EQ(stored.primaryTag->fields, std::vector<std::string>{"pkey"});
    // The primary tag is kept apart, so only the tags on kpk and by_name count here, in the order
    // declared.
    ASSERT_EQ(stored.tags.size(), 2u);
    EXPECT_EQ(stored.tags[1].fields, (std::vector<std::string>{"cname", "kpk"}));
}

}  // namespace
}  // namespace pelt::db
