/*
 * Writes tables through writeTable or Writer and reads them back with Reader or readAll, checking
 * that values, flags and errors survive the trip. The parameterised test runs one set of rows
 * through each pairing of code page and table layout. The later tests take the writer's number
 * formatting, its refusal of bad values and bad fields, its replacement of existing files, and the
 * reader's streaming and seeking. A Writer's output takes the place of the target only on finish,
 * so the tests call it before they read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/writer.h"
#include "support/temp_dir.h"
#include "value_printer.h"

namespace pelt::dbf {
namespace {

using db::Decimal;
using std::chrono::year;
using text::CodePage;
using namespace std::chrono_literals;
using Type = FieldType;

// One parameter set: what to write with, and the version byte the reader must then report.
struct Layout {
    CodePage page;
    MemoFormat memo;
    bool visualFoxProTypes;  // I, B, T, Y and a binary memo
    const char* name;
    std::uint8_t version;
};

// gtest finds this by argument-dependent lookup and shows the layout's name in place of a byte
// dump.
void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.name; }

class DbfRoundTrip : public ::testing::TestWithParam<Layout> {};

// Both pages hold Її Єє and №; only 1251 holds Іі Ґґ.
std::string sampleText(CodePage page) {
    // Either text is 43 bytes in UTF-8 but 24 or 25 in its code page, so it fits the 40-wide name
    // column only if the width is counted in code page bytes.
    return page == CodePage::Cp866 ? "Їжак Євген: їжа, єнот № 5" : "Іван Ґонта: ЇїІіЄєҐґ № 7";
}

// The order must match the values in rowsFor. The extra types go at the end so that the first
// seven columns are the same in every layout.
std::vector<Field> fieldsFor(const Layout& layout) {
    std::vector<Field> fields = {{"name", Type::Character, 40}, {"sum", Type::Numeric, 16, 2},
                                 {"kpk", Type::Numeric, 7},     {"rate", Type::Float, 12, 3},
                                 {"datv", Type::Date},          {"flag", Type::Logical},
                                 {"note", Type::Memo}};
    if (layout.visualFoxProTypes) {
        fields.insert(fields.end(), {{"cnt", Type::Integer},
                                     {"ratio", Type::Double},
                                     {"stamp", Type::DateTime},
                                     {"price", Type::Currency},
                                     {"pic", Type::Memo, 0, 0, true}});
    }
    return fields;
}

// Gives the rows as handed to the writer or, with asRead, as the reader must return them. Both
// forms come from the same literals, so only the differences are spelled out. Rows are built with
// all twelve values and cut to the layout's columns at the end.
std::vector<Row> rowsFor(const Layout& layout, bool asRead) {
    std::string memo;
    // Forty lines come to over 1400 bytes in either code page, so the memo runs over several
    // blocks, even at 512 bytes a block.
    for (int i = 0; i < 40; ++i) memo += sampleText(layout.page) + " {рядок " + std::to_string(i) + "}\r\n";
    // The explicit length keeps the leading zero byte. The 0x1A and the line break check that a
    // binary memo is neither cut short nor converted.
    const std::string picture("\x00\xFF\xD8\x1A\r\n bytes", 11);
    const Value blank;
    // The first and last rows sit on edges: a leap day, the last and first millisecond of a day,
    // both int32 limits, negative amounts and a number that fills all 7 digits. The middle row is
    // deleted and entirely blank.
    std::vector<Row> rows = {
        {0,
         false,
         {sampleText(layout.page), Decimal::fromMantissa(123456789, 2), Decimal(-1),
          Decimal::fromMantissa(3125, 3), year(2024) / 2 / 29, true, memo, INT32_MIN, 0.1,
          DateTime{year(2024) / 2 / 29, 24h - 1ms}, Decimal::fromMantissa(-123456789, 4), picture}},
        {0, true, {blank, blank, blank, blank, blank, blank, blank, blank, blank, blank, blank, blank}},
        {0,
         false,
         {std::string("x"), Decimal(0), std::int32_t{1234567}, Decimal::fromMantissa(-5, 1),
          year(1900) / 1 / 1, false, std::string("коротко"), INT32_MAX, -1e300,
          DateTime{year(1899) / 12 / 30, 1ms}, Decimal::fromMantissa(1, 4), blank}},
    };
    if (asRead) {
        // Blank text comes back empty; binary fields have no blank.
        rows[1].values = {std::string(), blank,           blank, blank, blank,      blank,
                          std::string(), std::int32_t{0}, 0.0,   blank, Decimal(0), std::string()};
        rows[2].values[2] = Decimal(1234567);  // written as an int32, N reads as Decimal
        // This means the picture, the twelfth value, so it has to run before the resize below;
        // after it, back() would be the note in a seven-column layout.
        rows[2].values.back() = std::string();
        // Records are numbered from 1; the writer's input leaves the number at 0.
        for (std::uint32_t i = 0; i < rows.size(); ++i) rows[i].number = i + 1;
    }
    const std::size_t fieldCount = fieldsFor(layout).size();
    for (auto& row : rows) row.values.resize(fieldCount);
    return rows;
}

TEST_P(DbfRoundTrip, EveryTypeComesBackInItsCodePageWithMemoAndDeletionFlags) {
    const Layout layout = GetParam();
    test::TempDir dir;
    const auto path = dir / "round.dbf";
    writeTable(path, fieldsFor(layout), rowsFor(layout, false),
               {layout.page, layout.memo, year(2024) / 3 / 15});

    Reader reader(path);
    EXPECT_EQ(reader.codePage(), layout.page);
    EXPECT_EQ(reader.version(), layout.version);
    EXPECT_EQ(reader.memoFile(), memoPathFor(path, layout.memo));
    EXPECT_EQ(reader.lastUpdate(), year(2024) / 3 / 15);
    ASSERT_EQ(reader.fields().size(), fieldsFor(layout).size());
    // Names declared in lower case come back in upper case, and lookup by name ignores case, as
    // "Kpk" shows.
    EXPECT_EQ(reader.fields()[1], (Field{"SUM", Type::Numeric, 16, 2}));
    // The memo column was declared without a width; the layout sets it to a 4-byte number or 10
    // digits.
    EXPECT_EQ(reader.fields()[6].width, layout.visualFoxProTypes ? 4 : 10);
    EXPECT_EQ(reader.fieldIndex("Kpk"), 2u);

    Row row;
    // The deleted row is expected in its place: next returns it with the flag set and does not
    // skip it.
    for (const Row& expected : rowsFor(layout, true)) {
        ASSERT_TRUE(reader.next(row));
        EXPECT_EQ(row.number, expected.number);
        EXPECT_EQ(row.deleted, expected.deleted);
        EXPECT_EQ(row.values, expected.values) << "record " << expected.number;
    }
    EXPECT_FALSE(reader.next(row));
    // Amounts keep the declared decimals.
    EXPECT_EQ(std::get<Decimal>(readAll(path).rows[2].values[1]).toString(), "0.00");
}

// The extra types are paired only with Fpt, since the writer refuses an Integer column or a binary
// memo with Dbt. The names become test name suffixes, so they must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DbfRoundTrip,
    ::testing::Values(Layout{CodePage::Cp866, MemoFormat::Fpt, true, "Cp866VisualFoxPro", 0x30},
                      Layout{CodePage::Cp866, MemoFormat::Fpt, false, "Cp866FoxPro2", 0xF5},
                      Layout{CodePage::Cp866, MemoFormat::Dbt, false, "Cp866Dbase3", 0x83},
                      Layout{CodePage::Cp1251, MemoFormat::Fpt, true, "Cp1251VisualFoxPro", 0x30},
                      Layout{CodePage::Cp1251, MemoFormat::Fpt, false, "Cp1251FoxPro2", 0xF5},
                      Layout{CodePage::Cp1251, MemoFormat::Dbt, false, "Cp1251Dbase3", 0x83}),
    [](const auto& info) { return std::string(info.param.name); });

// Puts all cases into one record, a column per case, then checks both the raw stored bytes and the
// value read back.
TEST(DbfWriter, NumbersAreRightAlignedWithTheDeclaredDecimals) {
    struct Case {
        Field field;
        Value written;
        std::string stored;
        Value read;
    };
    // Rounding goes half away from zero: 1.005 is stored as 1.01 and -1.005 as -1.01. Currency is
    // a little-endian integer in ten-thousandths: 7 becomes 70000, or 0x11170, hence the bytes 70
    // 11 01.
    const std::vector<Case> cases = {
        {{"a", Type::Numeric, 7}, Decimal(1234), "   1234", Decimal(1234)},
        {{"b", Type::Numeric, 16, 2},
         Decimal::fromMantissa(12345, 1),
         "         1234.50",
         Decimal::fromMantissa(12345, 1)},
        {{"c", Type::Numeric, 6, 2}, Decimal::fromMantissa(1005, 3), "  1.01", Decimal::fromMantissa(101, 2)},
        {{"d", Type::Numeric, 6, 2},
         Decimal::fromMantissa(-1005, 3),
         " -1.01",
         Decimal::fromMantissa(-101, 2)},
        {{"e", Type::Numeric, 4}, Decimal(-1), "  -1", Decimal(-1)},
        {{"f", Type::Numeric, 3}, Decimal(999), "999", Decimal(999)},
        {{"g", Type::Numeric, 10, 8},
         Decimal::fromMantissa(15, 1),
         "1.50000000",
         Decimal::fromMantissa(15, 1)},
        {{"h", Type::Float, 10, 3},
         Decimal::fromMantissa(-25, 1),
         "    -2.500",
         Decimal::fromMantissa(-25, 1)},
        {{"i", Type::Numeric, 7}, std::int32_t{42}, "     42", Decimal(42)},
        {{"j", Type::Numeric, 5, 2}, Value(), "     ", Value()},
        {{"k", Type::Currency}, std::int32_t{7}, std::string("\x70\x11\x01\0\0\0\0\0", 8), Decimal(7)},
    };
    test::TempDir dir;
    const auto path = dir / "numbers.dbf";
    std::vector<Field> fields;
    Row row;
    // Columns and values are added in step, so index i means the same case in the file and in the
    // list. Field names must differ, as they share one table.
    for (const auto& c : cases) {
        fields.push_back(c.field);
        row.values.push_back(c.written);
    }
    writeTable(path, fields, std::span(&row, 1));

    Reader reader(path);
    Row read;
    ASSERT_TRUE(reader.next(read));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(reader.rawField(i), cases[i].stored) << cases[i].field.name;
        EXPECT_EQ(read.values[i], cases[i].read) << cases[i].field.name;
    }
}

// Appends a good row, a bad one and another good one, then reads the file. The refused row must
// leave no bytes behind and the writer must stay usable.
TEST(DbfWriter, RejectsAValueThatDoesNotFitAndAppendsNothing) {
    struct Case {
        const char* what;
        Field field;
        Value value;
        std::string mentions;
        MemoFormat memo = MemoFormat::Fpt;
    };
    // Each value breaks one rule. 100 in N(5,2) needs the six characters of 100.00; -100 needs
    // four in a width of 3; 2023 has no 29 February; a time must stay below 24 hours. In a .dbt
    // file 0x1A ends the text, so a memo holding it could not be read back whole.
    const std::vector<Case> cases = {
        {"866 lacks І", {"name", Type::Character, 20}, std::string("Іван"), "\"І\""},
        {"866 lacks і", {"name", Type::Character, 20}, std::string("білий"), "\"і\""},
        {"866 lacks Ґ", {"name", Type::Character, 20}, std::string("Ґрунт"), "\"Ґ\""},
        {"866 lacks ґ in memo", {"note", Type::Memo}, std::string("ґанок"), "\"ґ\""},
        {"text longer than field", {"name", Type::Character, 3}, std::string("abcd"), "C(3)"},
        {"number wider than field", {"sum", Type::Numeric, 5, 2}, Decimal(100), "100.00"},
        {"negative wider than field", {"kpk", Type::Numeric, 3}, Decimal(-100), "-100"},
        {"text into a number", {"sum", Type::Numeric, 10, 2}, std::string("5"), "типу поля N"},
        {"impossible date", {"datv", Type::Date}, year(2023) / 2 / 29, "дата"},
        {"time of a whole day", {"stamp", Type::DateTime}, DateTime{year(2024) / 1 / 1, 24h}, "дата й час"},
        {"end mark inside a .dbt memo",
         {"note", Type::Memo},
         std::string("a\x1A b"),
         "0x1A",
         MemoFormat::Dbt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const auto path = dir / "t.dbf";
        const Field id{"id", Type::Numeric, 3};
        Writer writer(path, {id, c.field}, {CodePage::Cp866, c.memo});
        writer.append(std::vector<Value>{Decimal(1), Value()});
        try {
            // The bad value is in the second column, after a valid id, so a writer that put out
            // fields one by one would leave the 2 behind.
            writer.append(std::vector<Value>{Decimal(2), c.value});
            ADD_FAILURE() << "accepted";
        } catch (const DbfError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
            // The message must name the field as the writer stores it, so the name is taken from
            // writer.fields() and not from the case.
            EXPECT_NE(message.find(writer.fields()[1].name), std::string::npos) << message;
            EXPECT_NE(message.find("t.dbf"), std::string::npos) << message;
        }
        writer.append(std::vector<Value>{Decimal(3), Value()});
        writer.finish();
        const Table table = readAll(path);
        ASSERT_EQ(table.rows.size(), 2u);
        EXPECT_EQ(table.rows[1].values[0], Value(Decimal(3)));
    }
}

TEST(DbfWriter, RejectsFieldsTheFormatCannotHold) {
    // The limits include 10 characters for a name, which must be unique regardless of case. N(4,3)
    // is refused because a digit, the point and three decimals need 5 places.
    const std::vector<std::pair<std::vector<Field>, MemoFormat>> cases = {
        {{{"", Type::Character, 5}}, MemoFormat::Fpt},
        {{{"elevenchars", Type::Character, 5}}, MemoFormat::Fpt},
        {{{"1abc", Type::Character, 5}}, MemoFormat::Fpt},
        {{{"ім'я", Type::Character, 5}}, MemoFormat::Fpt},
        {{{"kpk", Type::Numeric, 7}, {"KPK", Type::Numeric, 7}}, MemoFormat::Fpt},
        {{{"name", Type::Character, 255}}, MemoFormat::Fpt},
        {{{"sum", Type::Numeric, 21}}, MemoFormat::Fpt},
        {{{"sum", Type::Numeric, 4, 3}}, MemoFormat::Fpt},
        {{{"odd", static_cast<FieldType>('Q'), 4}}, MemoFormat::Fpt},
        {{{"cnt", Type::Integer}, {"note", Type::Memo}}, MemoFormat::Dbt},
        {{{"pic", Type::Memo, 0, 0, true}}, MemoFormat::Dbt},
        {{}, MemoFormat::Fpt},
    };
    test::TempDir dir;
    for (const auto& [fields, memo] : cases) {
        EXPECT_THROW((Writer(dir / "bad.dbf", fields, WriteOptions{CodePage::Cp866, memo})), DbfError)
            << (fields.empty() ? "no fields" : fields.back().name);
    }
    // The constructor must check the fields before it creates a file, or a refused table would
    // leave something here.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(DbfWriter, KeepsTheOldFilesUntilFinished) {
    test::TempDir dir;
    const auto path = dir / "keep.dbf";
    const std::vector<Field> fields = {{"note", Type::Memo}};
    const std::vector<Row> old = {{0, false, {std::string("старий")}}};
    writeTable(path, fields, old);
    {
        Writer writer(path, fields);
        writer.append(std::vector<Value>{std::string("новий")});
    }
    EXPECT_EQ(readAll(path).rows.at(0).values, old[0].values);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);  // table and memo only

    // Links planted under the names of fixed part files are neither written through nor left in place.
    test::writeBytes(dir / "чуже.txt", "не чіпати");
    for (const char* part : {"keep.dbf.part", "keep.fpt.part"})
        std::filesystem::create_symlink(dir / "чуже.txt", dir / part);
    // With those links in place a full write must still succeed and replace both the table and its
    // memo.
    Writer writer(path, fields);
    writer.append(std::vector<Value>{std::string("новий")});
    writer.finish();
    EXPECT_EQ(readAll(path).rows.at(0).values, std::vector<Value>{std::string("новий")});
    EXPECT_EQ(test::readBytes(dir / "чуже.txt"), "не чіпати");
}

// A record takes 1 + 7 + 40 = 48 bytes, so records meet chunk borders at changing positions; a
// mistake there would show as a wrong number or text in some row.
TEST(DbfReader, StreamsAndSeeksAcrossReadChunks) {
    test::TempDir dir;
    const auto path = dir / "big.dbf";
    constexpr std::int32_t kRows = 30000;  // 1.4 MB, more than one read chunk
    {
        Writer writer(path, {{"n", Type::Numeric, 7}, {"text", Type::Character, 40}});
        for (std::int32_t i = 1; i <= kRows; ++i)
            writer.append(std::vector<Value>{i, "рядок " + std::to_string(i)}, i % 1000 == 0);
        writer.finish();
    }
    Reader reader(path);
    ASSERT_EQ(reader.recordCount(), static_cast<std::uint32_t>(kRows));
    Row row;
    std::int32_t seen = 0;
    int deleted = 0;
    while (reader.next(row)) {
        ++seen;
        // ASSERT stops at the first bad row; EXPECT could report thousands.
        ASSERT_EQ(row.values[0], Value(Decimal(seen)));
        ASSERT_EQ(row.values[1], Value("рядок " + std::to_string(seen)));
        deleted += row.deleted;
    }
    EXPECT_EQ(seen, kRows);
    EXPECT_EQ(deleted, kRows / 1000);

    // The jumps go to near the end, back to the start and forward again, so data already loaded
    // cannot serve them all.
    for (const std::uint32_t n : {29999u, 2u, 22000u}) {
        reader.seek(n);
        ASSERT_TRUE(reader.next(row));
        EXPECT_EQ(row.number, n);
        EXPECT_EQ(row.values[0], Value(Decimal(n)));
    }
    // One past the last record is a valid position where next returns false. Record 0 and anything
    // further out throw.
    reader.seek(kRows + 1);
    EXPECT_FALSE(reader.next(row));
    EXPECT_THROW(reader.seek(0), DbfError);
    EXPECT_THROW(reader.seek(kRows + 2), DbfError);
}

}  // namespace
}  // namespace pelt::dbf
