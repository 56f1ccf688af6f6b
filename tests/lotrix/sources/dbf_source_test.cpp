/*
 * Writes small dBASE tables into a temporary directory, damages single bytes of some of them, and
 * reads them back through DbfSource. The usual path is a write that gives a table and its memo
 * file, a patch where the bytes must differ, then Open, GoTo and a read by name, by resolved key
 * or through a bound reading. Several tests hold these ways of reading against each other, since
 * they must agree for the same field, record and format. The last tests cover what Open refuses
 * and what a source gives when its file shrinks while open.
 */
#include "lotrix/engine/sources/dbf_source.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>

#include "platform/dbf/byte_order.h"
#include "platform/dbf/table_header.h"
#include "platform/dbf/writer.h"
#include "source_test_support.h"
#include "support/temp_dir.h"

namespace lotrix {
namespace {

using pelt::db::Decimal;
using pelt::dbf::Field;
using pelt::dbf::Row;
using pelt::dbf::Value;
using pelt::text::CodePage;
using test::ansi;
using test::valueOf;
using Type = pelt::dbf::FieldType;
using namespace std::chrono;

class DbfSourceTest : public ::testing::Test {
protected:
    // Memo texts go to an .fpt file beside the table, so a test that moves or removes files has to
    // treat "rep.fpt" as part of "rep.dbf". With the default name, a second call in one test
    // writes to the same path again.
    std::filesystem::path write(std::vector<Field> fields, const std::vector<Row>& rows,
                                CodePage page = CodePage::Cp1251, std::string_view name = "rep.dbf") {
        const auto path = dir / name;
        pelt::dbf::writeTable(path, std::move(fields), rows, pelt::dbf::WriteOptions(page));
        return path;
    }

    static Row row(std::vector<Value> values, bool deleted = false) {
        return {0, deleted, std::move(values)};
    }

    // One field of every type the reader knows.
    static std::vector<Field> typedFields() {
        return {{"NAME", Type::Character, 10}, {"SUMA", Type::Numeric, 10, 2}, {"CNT", Type::Numeric, 5},
                {"DATV", Type::Date},          {"FLAG", Type::Logical},        {"INT", Type::Integer},
                {"DBL", Type::Double},         {"CUR", Type::Currency},        {"STAMP", Type::DateTime},
                {"NOTE", Type::Memo}};
    }

    // Overwrites bytes in place. The stream is opened for input as well as output because output
    // alone would truncate the file, leaving nothing but the patch.
    static void patch(const std::filesystem::path& file, std::size_t at, std::string_view bytes) {
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(static_cast<std::streamoff>(at));
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Parses the file as it stands now, so values patched in earlier show up in the result.
    static pelt::dbf::TableHeader header(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return pelt::dbf::readHeader(in, std::filesystem::file_size(file), file);
    }

    // File position of a field of record 1.
    static std::size_t fieldPosition(const std::filesystem::path& file, std::size_t field) {
        // `field` counts from 0. For a later record the caller adds one recordLength per record
        // skipped.
        const auto h = header(file);
        return h.headerLength + h.fields.at(field).offset;
    }

    // Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value.
    // After a failed Open the source is still returned and the test runs on.
    static std::unique_ptr<DbfSource> open(const std::filesystem::path& path) {
        auto source = std::make_unique<DbfSource>();
        EXPECT_TRUE(source->Open(path)) << source->OpenError();
        return source;
    }

    pelt::test::TempDir dir;
};

TEST_F(DbfSourceTest, ConvertsCharacterFieldsOnlyForTheDosAndMissingMarks) {
    // Each table holds "Їжак" in the page it is written in; only 866 data is converted to 1251.
    struct Case {
        CodePage written;
        std::optional<std::uint8_t> mark;  // patched over the written one
    };
    // The first two cases store 866 bytes and must come out as 1251 text. The last two store 1251
    // bytes, which a conversion would garble, so they show that the text is passed through as
    // stored.
    const Case cases[] = {
        {CodePage::Cp866, std::nullopt},   // 0x65
        {CodePage::Cp866, 0x00},           // unmarked
        {CodePage::Cp1251, std::nullopt},  // 0xC9
        {CodePage::Cp1251, 0x57},          // any other mark
    };
    for (const Case& c : cases) {
        const auto path = write({{"NAME", Type::Character, 10}, {"NOTE", Type::Memo}},
                                {row({std::string("Їжак"), std::string("Їжак")})}, c.written);
        // Byte 29 of a dBASE header holds the code page mark. Patching it leaves the text bytes
        // alone, so the mark and the real encoding can be set apart from each other.
        if (c.mark) patch(path, 29, std::string(1, static_cast<char>(*c.mark)));
        DbfSource source;
        ASSERT_TRUE(source.Open(path)) << source.OpenError();
        SCOPED_TRACE(testing::Message() << "mark " << int(header(path).codePageMark));
        EXPECT_EQ(valueOf(source, "NAME"), ansi("Їжак"));
        // memo text is never converted: it keeps the bytes of the page it was written in
        EXPECT_EQ(valueOf(source, "NOTE"), pelt::text::encode("Їжак", c.written));
    }
}

TEST_F(DbfSourceTest, GivesEachFieldTypeThroughItsFormatLetter) {
    const auto path =
        write(typedFields(),
              {row({std::string("Сума"), Decimal::fromMantissa(123450, 2), Decimal(42), year(2009) / 10 / 24,
                    true, std::int32_t{-7}, 2.5, Decimal::fromMantissa(123456, 4),
                    pelt::dbf::DateTime{year(2009) / 10 / 24, hours(13) + minutes(45) + seconds(30)},
                    std::string("рядок")})});
    auto source = open(path);
    EXPECT_EQ(source->FieldCount(), 10);
    EXPECT_EQ(source->RecordCount(), 1);
    struct Case {
        const char* name;
        const char* format;
        std::string expected;
    };
    // Widths count the whole field: NAME is 10 wide, so "%-6s" still gives 4 letters and 6 blanks.
    // A comma after the format turns the decimal point into a comma. Expressions work on the
    // stored numbers: 1234.50 * 42 = 51849.
    const Case cases[] = {
        {"NAME", "", ansi("Сума")},
        {"NAME", "%-6s", ansi("Сума      ")},  // a format gets the untrimmed text
        {"SUMA", "", "1234.50"},               // decimals: floating
        {"SUMA", "%10.2f,", "   1234,50"},
        {"CNT", "", "42"},  // no decimals, narrow: integer
        {"CNT", "%5d", "   42"},
        {"DATV", "", "24.10.2009"},
        {"FLAG", "", "*"},
        {"INT", "", "-7"},
        {"DBL", "", "2.500000"},
        {"CUR", "", "12.35"},
        {"STAMP", "", "24.10.2009 13:45:30"},
        {"STAMP", "%10.2f", "24.10.2009 13:45:30"},  // the format is not applied
        {"NOTE", "", ansi("рядок")},
        {"SUMA+2", "", "1236.50"},  // not a field: an expression over the fields
        {"SUMA*CNT", "%.0f", "51849"},
        {"SUMA+", "%.2f", "0.00"},  // a broken expression is worth 0
        {"name", "", ""},           // names match exactly; the lower-case one is no field
        {"_PAGE_", "%10.2f", "\\page"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueOf(*source, c.name, c.format), c.expected) << c.name << " " << c.format;
    // Numbers do not come from the default text: CUR prints as 12.35 but counts as 12.3456. A text
    // field and an unknown name both count as 0 instead of failing.
    EXPECT_DOUBLE_EQ(source->GetNumber("SUMA"), 1234.5);
    EXPECT_DOUBLE_EQ(source->GetNumber("CNT"), 42);
    EXPECT_DOUBLE_EQ(source->GetNumber("INT"), -7);
    EXPECT_DOUBLE_EQ(source->GetNumber("DBL"), 2.5);
    EXPECT_DOUBLE_EQ(source->GetNumber("CUR"), 12.3456);
    EXPECT_DOUBLE_EQ(source->GetNumber("NAME"), 0.0);
    EXPECT_DOUBLE_EQ(source->GetNumber("NOPE"), 0.0);
}

TEST_F(DbfSourceTest, SumsAddTheSixDecimalsOfTheirValueText) {
    // What a sum adds is the number its "%FS" text (six decimals) reads as, whether or not the source
    // takes it from the stored digits; resolved names read as unresolved ones do.
    const auto path = write({{"A", Type::Numeric, 12, 2},
                             {"B", Type::Numeric, 20, 8},
                             {"C", Type::Numeric, 18, 2},
                             {"CNT", Type::Numeric, 5},
                             {"NAME", Type::Character, 8}},
                            {row({Decimal::fromMantissa(123456, 2), Decimal(0),
                                  Decimal::fromMantissa(123456789012345, 2), Decimal(42), std::string("x")}),
                             row({Decimal::fromMantissa(-505, 2), Decimal::fromMantissa(-5, 6),
                                  Decimal::fromMantissa(-1, 2), Decimal(-3), std::string("y")})});
    // The text is right-aligned to 20 characters, the full width of B, so it replaces the whole
    // field and no byte of its neighbours. Read with six decimals, 0.12345678 becomes 0.123457.
    patch(path, fieldPosition(path, 1), fmt::format("{:>20}", "0.12345678"));  // more decimals than six
    auto source = open(path);
    struct Case {
        const char* name;
        double first, second;
    };
    const Case cases[] = {
        {"A", 1234.56, -5.05},
        {"B", 0.123457, -0.000005},  // rounded to six decimals
        {"C", 1234567890123.45, -0.01},
        {"CNT", 42, -3},
        {"A*2", 2469.12, -10.1},  // an expression
        {"NAME", 0, 0},
        {"_PAGE_", 0, 0},
    };
    const ItemFormat sum("%FS");
    std::string scratch;
    for (const Case& c : cases) {
        // Plain fields, text ones included, get a key of their own. The expression and the macro
        // stay at kByName, so for them the name passed along with the key is what selects the
        // value.
        const std::int32_t key = source->ResolveName(c.name);
        EXPECT_EQ(key == DataSource::kByName, std::string_view(c.name) == "A*2" || c.name[0] == '_')
            << c.name;
        for (const std::int32_t record : {1, 2}) {
            // The sums are compared exactly, without a tolerance. That holds because a sum is the
            // number read from decimal text: "-10.100000" gives the same double as the literal
            // -10.1, whatever rounding the expression went through before.
            source->GoTo(record);
            EXPECT_EQ(source->GetSumReading(key, c.name, sum, scratch), record == 1 ? c.first : c.second)
                << c.name << " " << record;
            std::string resolved;
            source->GetResolvedValue(key, c.name, resolved, "%12.3f");
            EXPECT_EQ(resolved, valueOf(*source, c.name, "%12.3f")) << c.name << " " << record;
        }
    }
}

TEST_F(DbfSourceTest, TableWithoutRecordsGivesEmptyValues) {
    const auto path = write(typedFields(), {});
    auto source = open(path);
    EXPECT_EQ(source->RecordCount(), 0);
    // Going to record 1 succeeds and no end is reported although there is no record, so neither
    // call tells an empty table from a filled one. RecordCount does.
    EXPECT_TRUE(source->GoTo(1));
    EXPECT_FALSE(source->IsEnd());
    struct Case {
        const char* name;
        const char* format;
        std::string expected;
    };
    // The type decides what a missing value looks like: a numeric field with decimals is blank by
    // default but 0.00 through "%.2f", while one without decimals is 0. Dates keep their
    // separators. The default text is the formatted one with its outer blanks trimmed, so "  .  .
    // " becomes ".  .".
    const Case cases[] = {
        {"NAME", "", ""},
        {"NAME", "%-3s", ""},  // the empty text, not through the format
        {"SUMA", "", ""},
        {"SUMA", "%.2f", "0.00"},
        {"CNT", "", "0"},
        {"DATV", "%dt", "  .  .    "},
        {"DATV", "", ".  ."},
        {"FLAG", "%lg1", ansi("Нет")},
        {"INT", "", "0"},
        {"DBL", "", "0.000000"},
        {"CUR", "", ""},
        {"STAMP", "", ". .  :  :"},
        {"STAMP", "%s", " . .  :  : "},
        {"NOTE", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueOf(*source, c.name, c.format), c.expected) << c.name << " " << c.format;
    EXPECT_DOUBLE_EQ(source->GetNumber("SUMA"), 0.0);
}

TEST_F(DbfSourceTest, WalkSkipsDeletedRecordsAndPositionsDirectly) {
    const auto path = write({{"NAME", Type::Character, 5}, {"N", Type::Numeric, 3}},
                            {row({std::string("a"), Decimal(1)}), row({std::string("b"), Decimal(2)}, true),
                             row({std::string("c"), Decimal(3)})});
    auto source = open(path);
    // The walk leaves out record 2, which carries the deletion flag.
    EXPECT_EQ(test::walk(*source, "NAME"), (std::vector<std::string>{"a", "c"}));
    // Going to a record by number does not skip deleted ones: the source stands on record 2,
    // reports it as deleted and still gives its value.
    source->GoTo(2);
    EXPECT_TRUE(source->IsDeleted());
    EXPECT_EQ(valueOf(*source, "NAME"), "b");
    source->GoTo(99);  // past the end: the last record
    EXPECT_EQ(source->CurrentRecord(), 3);
    EXPECT_FALSE(source->IsDeleted());
    EXPECT_DOUBLE_EQ(source->GetNumber("N"), 3);
}

TEST_F(DbfSourceTest, AFieldAskedAgainGivesItsValueInTheRecordAndFormatAskedFor) {
    const auto path = write({{"NAME", Type::Character, 5}, {"SUMA", Type::Numeric, 8, 2}},
                            {row({std::string("a"), Decimal::fromMantissa(150, 2)}),
                             row({std::string("b"), Decimal::fromMantissa(-25, 2)})});
    auto source = open(path);
    const std::int32_t name = source->ResolveName("NAME");
    const std::int32_t suma = source->ResolveName("SUMA");
    struct Ask {
        std::int32_t record;
        std::int32_t key;
        const char* format;
        const char* expected;
    };
    // Record, key and format change in turn, so a value kept from an earlier ask would show up as
    // a wrong text. NAME, for example, is asked in records 1, 2 and 1 again, and SUMA of record 1
    // with "%.1f" and then "%6.2f". A width below that of the field cuts nothing: "%-3s" on the 5
    // characters of NAME gives "a" and 4 blanks.
    const Ask asks[] = {
        {1, name, "", "a"},        {1, name, "", "a"},           {1, name, "%-3s", "a    "},
        {1, name, "", "a"},        {2, name, "", "b"},           {1, name, "", "a"},
        {1, suma, "%.1f", "1.5"},  {1, suma, "%6.2f", "  1.50"}, {2, suma, "", "-0.25"},
        {2, name, "%3s", "b    "}, {2, suma, "%.2f", "-0.25"},
    };
    std::string out;
    for (const Ask& ask : asks) {
        source->GoTo(ask.record);
        source->GetResolvedValue(ask.key, "", out, ask.format);
        EXPECT_EQ(out, ask.expected) << ask.record << " " << ask.format;
    }
}

TEST_F(DbfSourceTest, BoundReadingsGiveWhatTheFieldAskedByKeyGives) {
    // Records 1 and 2 hold the same bytes; a DOS table converts its text before it is escaped.
    const std::vector<Row> rows = {row({std::string(" a{b} "), Decimal::fromMantissa(1250, 2)}),
                                   row({std::string(" a{b} "), Decimal::fromMantissa(1250, 2)}),
                                   row({std::string("Ок & <"), Decimal::fromMantissa(-25, 2)})};
    // NAME is 8 wide, so the 6 characters of " a{b} " are stored with 2 more blanks behind them.
    // The default text trims both ends, while a format keeps all of them.
    const std::vector<Field> fields = {{"NAME", Type::Character, 8}, {"SUMA", Type::Numeric, 10, 2}};
    struct Case {
        CodePage page;
        ValueEscaping escaping;
        const char* name;
        const char* format;
        std::string first, third;  // the texts of records 1 and 3
        double firstSum, thirdSum;
    };
    // Escapes are added after the width is settled: "%-7s" gives the 8 characters of the field
    // plus 2 backslashes. SpreadsheetXml escapes braces as Rtf does and & and < as Html does. A
    // sum follows the format of its reading: -0.25 adds -0.25 through "%FS" but -0.3 through
    // "%.1f", where the half is rounded away from zero.
    const Case cases[] = {
        {CodePage::Cp1251, ValueEscaping::Rtf, "NAME", "", "a\\{b\\}", ansi("Ок & <"), 0, 0},
        {CodePage::Cp866, ValueEscaping::Rtf, "NAME", "", "a\\{b\\}", ansi("Ок & <"), 0, 0},
        {CodePage::Cp1251, ValueEscaping::Html, "NAME", "", "a{b}", ansi("Ок &amp; &lt;"), 0, 0},
        {CodePage::Cp1251, ValueEscaping::SpreadsheetXml, "NAME", "%-7s", " a\\{b\\}   ",
         ansi("Ок &amp; &lt;  "), 0, 0},
        {CodePage::Cp1251, ValueEscaping::Rtf, "SUMA", "%14.2f", "         12.50", "         -0.25", 12.5,
         -0.25},
        {CodePage::Cp1251, ValueEscaping::Rtf, "SUMA", "", "12.50", "-0.25", 12.5, -0.25},
        {CodePage::Cp1251, ValueEscaping::Rtf, "SUMA", "%FS", "12.500000", "-0.250000", 12.5, -0.25},
        {CodePage::Cp1251, ValueEscaping::Rtf, "SUMA", "%.1f", "12.5", "-0.3", 12.5, -0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.format);
        const auto path = write(fields, rows, c.page);
        DbfSource source;
        source.SetEscaping(c.escaping);
        ASSERT_TRUE(source.Open(path));
        const ItemFormat format(c.format);
        const std::int32_t key = source.ResolveName(c.name);
        // The reading is bound once, before any GoTo, and then follows the source: each call below
        // gives the value of the record the source stands on at that moment.
        const auto reading = source.Bind(key, c.name, format);
        reading->watchChanges();
        std::string out, resolved, scratch, appended = "<";
        // Nothing has been read yet that the current record could be equal to, so the first answer
        // must be false. A true here would let a caller reuse a text it never had.
        EXPECT_FALSE(reading->unchanged());
        for (const std::int32_t record : {1, 2, 3}) {
            source.GoTo(record);
            // Equality is judged by the bytes of the field, not by the record number. Record 1 has
            // no predecessor, record 2 repeats its bytes and record 3 differs, which gives false,
            // true, false.
            EXPECT_EQ(reading->unchanged(), record == 2) << record;
            reading->value(out);
            EXPECT_EQ(out, record == 3 ? c.third : c.first) << record;
            source.GetResolvedValue(key, c.name, resolved, format);
            EXPECT_EQ(out, resolved) << record;
            // value replaces the string it is given, while appendValue adds to it. After three
            // records `appended` therefore holds its initial "<" and all three texts in order.
            reading->appendValue(appended);
            EXPECT_EQ(reading->sumReading(scratch), record == 3 ? c.thirdSum : c.firstSum) << record;
        }
        EXPECT_EQ(appended, "<" + c.first + c.first + c.third);
    }
}

TEST_F(DbfSourceTest, AFieldsTextEndsAtItsFirstNulByte) {
    const auto path = write({{"NAME", Type::Character, 8}, {"SUMA", Type::Numeric, 10, 2}},
                            {row({std::string("x"), Decimal(1)}), row({std::string("y"), Decimal(2)})});
    // One record length further on lies the same field of record 2.
    const std::size_t second = header(path).recordLength;
    // The lengths are given explicitly because a string built from a bare literal would end at the
    // first NUL. Each patch has the exact width of its field, 8 for NAME and 10 for SUMA, so
    // nothing beside it changes.
    patch(path, fieldPosition(path, 0), std::string("ab\0{c   ", 8));
    patch(path, fieldPosition(path, 1), std::string("  12.50\0zz", 10));
    patch(path, fieldPosition(path, 0) + second, std::string("a{b\0c   ", 8));
    patch(path, fieldPosition(path, 1) + second, std::string("\0    1.00", 10));
    struct Case {
        ValueEscaping escaping;
        const char* name;
        const char* format;
        std::string first, second;  // the texts of records 1 and 2
        double firstSum;
    };
    // The text is cut at the NUL before it is escaped or read as a number. "ab", NUL, "{c" gives
    // "ab" without a trace of the brace, and "  12.50", NUL, "zz" is still worth 12.5. In record 2
    // SUMA begins with the NUL, so the 1.00 behind it does not count and the value is 0.
    const Case cases[] = {
        {ValueEscaping::Rtf, "NAME", "", "ab", "a\\{b", 0},
        {ValueEscaping::Html, "NAME", "", "ab", "a{b", 0},
        {ValueEscaping::Rtf, "SUMA", "%8.2f", "   12.50", "    0.00", 12.5},
        {ValueEscaping::Rtf, "SUMA", "", "12.50", "", 12.5},  // no digits before the NUL: blank
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.format);
        DbfSource source;
        source.SetEscaping(c.escaping);
        ASSERT_TRUE(source.Open(path));
        const ItemFormat format(c.format);
        const auto reading = source.Bind(source.ResolveName(c.name), c.name, format);
        std::string out, scratch, appended;
        for (const std::int32_t record : {1, 2}) {
            source.GoTo(record);
            const std::string& expected = record == 1 ? c.first : c.second;
            EXPECT_EQ(valueOf(source, c.name, c.format), expected) << record;
            reading->value(out);
            EXPECT_EQ(out, expected) << record;
            reading->appendValue(appended);
            EXPECT_EQ(reading->sumReading(scratch), record == 1 ? c.firstSum : 0.0) << record;
        }
        EXPECT_EQ(appended, c.first + c.second);
    }
}

TEST_F(DbfSourceTest, FindsFieldsOfOlderTablesWithoutDisplacements) {
    const auto path = write({{"A", Type::Character, 3}, {"B", Type::Numeric, 4}, {"C", Type::Character, 2}},
                            {row({std::string("xyz"), Decimal(12), std::string("ok")})});
    // Field descriptors follow the 32-byte file header and take 32 bytes each, with the
    // displacement in the 4 bytes from 12. Once these are zero, positions have to come from the
    // lengths: after the deletion flag A starts at 1, B at 1 + 3 = 4 and C at 4 + 4 = 8.
    for (std::size_t field = 0; field < 3; ++field) patch(path, 32 + field * 32 + 12, std::string(4, '\0'));
    auto source = open(path);
    EXPECT_EQ(valueOf(*source, "A"), "xyz");
    EXPECT_EQ(valueOf(*source, "B"), "12");
    EXPECT_EQ(valueOf(*source, "C"), "ok");
}

TEST_F(DbfSourceTest, ReadsMemosAsTextHexadecimalOrPicture) {
    Field picture{"PIC", Type::Memo};
    picture.binary = true;
    const auto path = write(
        {{"NOTE", Type::Memo}, picture},
        {row({std::string("текст"), std::string("\xFF\xD8\x01", 3)}), row({std::string(), std::string()})});
    auto source = open(path);
    // The bytes FF D8 01 are written out as lower-case hexadecimal. "%JPG" wraps them in an RTF
    // picture group, and "%s" gives the digits alone.
    EXPECT_EQ(valueOf(*source, "PIC", "%JPG"), "{\\pict \\jpegblip ffd801}");
    EXPECT_EQ(valueOf(*source, "PIC", "%s"), "ffd801");
    EXPECT_EQ(valueOf(*source, "NOTE", "%JPG"), ansi("текст"));  // the picture needs a binary memo
    source->GoTo(2);
    EXPECT_EQ(valueOf(*source, "NOTE"), "");  // block 0: no memo

    // This replaces the block number of NOTE in record 1 and nothing else. PIC has a block number
    // of its own, which is why its picture still reads correctly below.
    patch(path, fieldPosition(path, 0), std::string(4, '\x7F'));  // a block far past the end
    auto damaged = open(path);
    EXPECT_EQ(valueOf(*damaged, "NOTE"), "Err.pos");
    EXPECT_EQ(valueOf(*damaged, "PIC", "%JPG"), "{\\pict \\jpegblip ffd801}");
}

TEST_F(DbfSourceTest, MissingMemoFileGivesErrForEveryMemo) {
    const auto path =
        write({{"NAME", Type::Character, 5}, {"NOTE", Type::Memo}},
              {row({std::string("a"), std::string("x")}), row({std::string("b"), std::string("y")})});
    // A lost memo file does not stop Open; it shows up in the values instead. "Err" stands for the
    // missing file, whereas a bad block number in a file that exists gives "Err.pos".
    std::filesystem::remove(dir / "rep.fpt");
    auto source = open(path);
    EXPECT_EQ(test::walk(*source, "NOTE"), (std::vector<std::string>{"Err", "Err"}));
    // The walk has left the source on its last record, hence "b". Fields kept in the table itself
    // are not affected by the missing memos.
    EXPECT_EQ(valueOf(*source, "NAME"), "b");
}

TEST_F(DbfSourceTest, SeesOnlyTheFirst500Fields) {
    std::vector<Field> fields;
    std::vector<Value> values;
    for (int i = 1; i <= 501; ++i) {
        fields.push_back({"F" + std::to_string(i), Type::Numeric, 1});
        // Each field holds the last digit of its number. F501 therefore stores 1, and the 0
        // expected for it below cannot have come from the field.
        values.emplace_back(Decimal(i % 10));
    }
    auto source = open(write(fields, {row(values)}));
    EXPECT_EQ(source->FieldCount(), 500);
    EXPECT_EQ(valueOf(*source, "F500"), "0");
    EXPECT_EQ(valueOf(*source, "F499"), "9");
    EXPECT_EQ(valueOf(*source, "F501", "%.0f"), "0");  // no field: an expression over an unknown name
}

TEST_F(DbfSourceTest, EscapesCharacterAndMemoTextForTheDocument) {
    struct Case {
        std::string data;
        std::string rtf;
        std::string html;
    };
    // In RTF a backslash or brace gets a backslash, so "{bsl}par" stays text and cannot open a
    // group. For both targets "\r\n" makes one break, as a lone "\r" does, while a lone "\n"
    // passes through. HTML leaves backslashes and braces alone and turns < > & and both quotes
    // into entities.
    const std::vector<Case> cases = {
        {"a\\b{c}", "a\\\\b\\{c\\}", "a\\b{c}"},
        {"{bsl}par x", "\\{bsl\\}par x", "{bsl}par x"},
        {"x\r\ny\rz\nw", "x{\\par}y{\\par}z\nw", "x<br>y<br>z\nw"},
        {"<b>&\"'", "<b>&\"'", "&lt;b&gt;&amp;&quot;&#39;"},
    };
    for (const Case& c : cases) {
        const auto path =
            write({{"NAME", Type::Character, 20}, {"NOTE", Type::Memo}}, {row({c.data, c.data})});
        for (const ValueEscaping escaping : {ValueEscaping::Rtf, ValueEscaping::Html}) {
            DbfSource source;
            source.SetEscaping(escaping);
            ASSERT_TRUE(source.Open(path));
            const std::string& expected = escaping == ValueEscaping::Rtf ? c.rtf : c.html;
            EXPECT_EQ(valueOf(source, "NOTE"), expected) << c.data;
            EXPECT_EQ(valueOf(source, "NAME"), expected) << c.data;
        }
    }
}

TEST_F(DbfSourceTest, FindsTheTableWhateverTheLetterCaseOfThePath) {
    write({{"NOTE", Type::Memo}}, {row({std::string("x")})}, CodePage::Cp1251, "rep.dbf");
    std::filesystem::create_directory(dir / "Sab");
    // Table and memo file move together because the memo is looked up beside the table. Reading
    // NOTE rather than a plain field shows that the memo file is found too when the path is given
    // in another letter case.
    std::filesystem::rename(dir / "rep.dbf", dir / "Sab" / "rep.dbf");
    std::filesystem::rename(dir / "rep.fpt", dir / "Sab" / "rep.fpt");
    auto source = open(dir / "SAB" / "REP.DBF");
    EXPECT_EQ(valueOf(*source, "NOTE"), "x");
}

TEST_F(DbfSourceTest, ReadsTablesOfAnyVersionByteWhoseDescriptorsCheckOut) {
    const auto path = write({{"NAME", Type::Character, 8}, {"SUMA", Type::Numeric, 8, 2}},
                            {row({std::string("Їжак"), Decimal::fromMantissa(1050, 2)})});
    // Byte 0 of the file is the version. The table behind it stays the same, so each of these
    // values must give the same fields and texts.
    for (const std::uint8_t version : {0x00, 0x47, 0x7F, 0xFF}) {
        patch(path, 0, std::string(1, static_cast<char>(version)));
        DbfSource source;
        ASSERT_TRUE(source.Open(path)) << int(version) << ": " << source.OpenError();
        EXPECT_EQ(source.FieldCount(), 2);
        EXPECT_EQ(valueOf(source, "NAME"), ansi("Їжак"));
        EXPECT_EQ(valueOf(source, "SUMA"), "10.50");
    }
    // dBASE 7 lays its descriptors out in 48 bytes: read as 32-byte ones they would be garbage.
    for (const std::uint8_t version : {0x04, 0x8C}) {
        patch(path, 0, std::string(1, static_cast<char>(version)));
        DbfSource source;
        EXPECT_FALSE(source.Open(path)) << int(version);
        // The message looked for says "unknown table format".
        EXPECT_NE(source.OpenError().find("невідомий формат таблиці"), std::string::npos)
            << source.OpenError();
    }
    // Puts back a version byte accepted above, so that the refusal can only come from the
    // descriptor.
    patch(path, 0, "\x47");
    patch(path, 32 + 11, "C");
    // Byte 16 of a descriptor is the field length. It now says 64, while a record has 1 + 8 + 8 =
    // 17 bytes.
    patch(path, 32 + 16, "\x40");  // NAME now reaches past the record
    DbfSource damaged;
    EXPECT_FALSE(damaged.Open(path));
    EXPECT_NE(damaged.OpenError().find("rep.dbf"), std::string::npos) << damaged.OpenError();
}

TEST_F(DbfSourceTest, RecordsReadAheadAreTheFilesInAnyOrder) {
    // 4,000 records of 37 bytes cross several read-ahead blocks, some records straddling a block's end.
    std::vector<Row> rows;
    // Each text carries the record number at both ends, so a record put together from two
    // different blocks would not match. Every seventh record is deleted, which ties the flag to
    // the same record as the text.
    for (int i = 1; i <= 4000; ++i) rows.push_back(row({fmt::format("r{:05}-{:028}", i, i)}, i % 7 == 0));
    const auto path = write({{"NAME", Type::Character, 36}}, rows);
    DbfSource source;
    ASSERT_TRUE(source.Open(path));
    ASSERT_EQ(source.RecordCount(), 4000);
    // The ASSERT macros leave this lambda and not the test, so after a mismatch the loops below go
    // on to the next record.
    const auto expectRecord = [&](std::int32_t n) {
        source.GoTo(n);
        ASSERT_EQ(valueOf(source, "NAME"), fmt::format("r{:05}-{:028}", n, n)) << n;
        ASSERT_EQ(source.IsDeleted(), n % 7 == 0) << n;
    };
    // The three passes read forwards, then backwards in steps of 13, then in jumps that come back
    // to neighbours such as 1771 and 1772. A block read ahead in one direction must not serve
    // wrong bytes in another.
    for (std::int32_t n = 1; n <= 4000; ++n) expectRecord(n);
    for (std::int32_t n = 4000; n >= 1; n -= 13) expectRecord(n);
    for (const std::int32_t n : {1771, 1, 3999, 1772, 2}) expectRecord(n);
}

TEST_F(DbfSourceTest, ARecordTheShortenedFileNoLongerHoldsKeepsTheLastBytesRead) {
    // More records than one read of the file takes in.
    std::vector<Row> rows;
    for (int i = 1; i <= 1000; ++i) rows.push_back(row({fmt::format("r{}", i)}));
    const auto path = write({{"NAME", Type::Character, 100}}, rows);
    auto source = open(path);
    const auto h = header(path);
    // The cut comes after Open, since a table that is already too short is refused. The source
    // still counts 1000 records, of which the file now holds the first 900.
    std::filesystem::resize_file(path, h.headerLength + 900 * std::uint64_t{h.recordLength});
    struct Step {
        std::int32_t record;
        const char* expected;
    };
    // 1 and 2 come from the first read; 999 is gone, so 2 stays; 899 is read again, 950 is gone.
    const Step steps[] = {{2, "r2"}, {999, "r2"}, {899, "r899"}, {950, "r899"}, {1, "r1"}};
    // A failed read leaves the former record in place, so what a lost record gives depends on the
    // step before it: 999 shows "r2", but 950 shows "r899". GoTo does not fall back to the last
    // record left, which would give "r900".
    for (const Step& step : steps) {
        source->GoTo(step.record);
        EXPECT_EQ(valueOf(*source, "NAME"), step.expected) << step.record;
    }
}

TEST_F(DbfSourceTest, RefusesFilesThatAreNoReadableTable) {
    const auto good =
        write({{"NAME", Type::Character, 5}}, {row({std::string("a")}), row({std::string("b")})});
    const std::string bytes = pelt::test::readBytes(good);
    // A record takes 6 bytes, the flag and 5 characters, so losing 4 leaves the second one
    // incomplete. The cut at 40 ends 8 bytes into the first field descriptor.
    const test::BadFile files[] = {
        {"empty", ""},
        {"garbage", std::string(100, '\x42')},
        {"records cut off", bytes.substr(0, bytes.size() - 4)},
        {"header cut off", bytes.substr(0, 40)},
    };
    test::expectRefused<DbfSource>(dir / "bad.dbf", files);
    // Reading on past the end would give the last record again and again.
    pelt::test::writeBytes(dir / "short.dbf", bytes.substr(0, bytes.size() - 6));
    DbfSource cut;
    EXPECT_FALSE(cut.Open(dir / "short.dbf"));
    EXPECT_NE(cut.OpenError().find("заголовок обіцяє 2 записів"), std::string::npos) << cut.OpenError();
    EXPECT_NE(cut.OpenError().find("файл обрізано"), std::string::npos) << cut.OpenError();
    DbfSource missing;
    EXPECT_FALSE(missing.Open(dir / "none.dbf"));
    EXPECT_NE(missing.OpenError().find("none.dbf"), std::string::npos);
}

}  // namespace
}  // namespace lotrix
