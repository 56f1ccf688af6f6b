/*
 * Builds tables byte by byte, in layouts the program's own writer need not produce, and checks
 * what the reader makes of them. Each test lists stored bytes beside the expected value or the
 * refusal, writes them with the raw table builder and reads them back. They cover field positions,
 * numbers, text, dates, code pages and the memo formats of several dBASE and FoxPro versions.
 * Several tests put digits, letters or zero bytes right before the field under test, to catch a
 * reader that looks outside it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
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
using text::CodePage;

// Describes one field exactly as it goes into the descriptor, with no check that the values make
// sense. The width is stored in one byte, so it must not exceed 255.
struct RawField {
    const char* name;
    char type;
    int width;
    std::uint32_t storedOffset = 0;
    int decimals = 0;
};

// Writes the low size bytes of v, lowest first, and drops the rest: 97 in two bytes becomes 0x61
// 0x00. The caller must have made f long enough, as nothing is checked here.
void putLe(std::string& f, std::size_t at, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i, v >>= 8) f[at + static_cast<std::size_t>(i)] = static_cast<char>(v & 0xFF);
}

// A table as other programs write it: descriptors with whatever positions they store.
std::string rawTable(std::uint8_t version, std::uint8_t mark, const std::vector<RawField>& fields,
                     const std::vector<std::string>& records) {
    // 32 fixed bytes, 32 for each field and the terminator: two fields give 97.
    const std::size_t headerLength = 32 + 32 * fields.size() + 1;
    // Starts at 1 for the deletion flag that opens each record. Fields of 3 and 2 bytes therefore
    // give records of 6, and the strings passed in must have that length, flag included.
    std::size_t recordLength = 1;
    for (const auto& f : fields) recordLength += static_cast<std::size_t>(f.width);
    std::string t(headerLength, '\0');
    t[0] = static_cast<char>(version);
    putLe(t, 4, static_cast<std::uint32_t>(records.size()), 4);
    putLe(t, 8, static_cast<std::uint32_t>(headerLength), 2);
    putLe(t, 10, static_cast<std::uint32_t>(recordLength), 2);
    t[29] = static_cast<char>(mark);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t d = 32 + 32 * i;
        // Copies at most 10 characters and adds no terminator; the zeros t was filled with end the
        // name.
        std::string(fields[i].name).copy(&t[d], 10);
        t[d + 11] = fields[i].type;
        putLe(t, d + 12, fields[i].storedOffset, 4);
        t[d + 16] = static_cast<char>(fields[i].width);
        t[d + 17] = static_cast<char>(fields[i].decimals);
    }
    // The last header byte is the mark that ends the descriptors.
    t.back() = '\x0D';
    for (const auto& r : records) t += r;
    return t + '\x1A';
}

// The first record's field `field` reads as `value`; without one, it is refused with a message holding
// `refusal`.
void expectFirstValue(const std::filesystem::path& path, std::size_t field, const std::optional<Value>& value,
                      const std::string& refusal) {
    // Outside the try block on purpose of the check: the header is sound, so an error on opening
    // is not the refusal expected and fails the test.
    Reader reader(path);
    Row row;
    if (value) {
        // A failed ASSERT leaves only this helper; the calling loop goes on with its next case.
        ASSERT_TRUE(reader.next(row));
        EXPECT_EQ(row.values[field], *value);
        return;
    }
    try {
        reader.next(row);
        ADD_FAILURE() << "read as " << testing::PrintToString(row.values[field]);
    } catch (const DbfError& e) {
        EXPECT_NE(std::string(e.what()).find(refusal), std::string::npos) << e.what();
    }
}

TEST(DbfForeignLayout, FieldPositionsStoredOrComputed) {
    struct Case {
        const char* what;
        std::uint32_t offsetA;
        std::uint32_t offsetB;
        std::string record;
    };
    // Positions count from the deletion flag at 0, so in " AAABB" A lies at 1 and B at 4. In the
    // second case 500 is outside the 6-byte record, and B's 3 must be dropped with it: taken alone
    // it would read "AB". The third case is consistent, so its positions are used: B at 1 and A at
    // 3.
    const std::vector<Case> cases = {
        {"zero, as dBASE III leaves them", 0, 0, " AAABB"},
        {"past the record", 500, 3, " AAABB"},
        {"stored out of order", 3, 1, " BBAAA"},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = dir / "pos.dbf";
        test::writeBytes(path,
                         rawTable(0x03, 0, {{"A", 'C', 3, c.offsetA}, {"B", 'C', 2, c.offsetB}}, {c.record}));
        const Table table = readAll(path);
        ASSERT_EQ(table.rows.size(), 1u);
        EXPECT_EQ(table.rows[0].values, (std::vector<Value>{std::string("AAA"), std::string("BB")}));
    }
}

TEST(DbfForeignLayout, NumbersAsOtherWritersStoreThem) {
    // The declared two decimals do not move the point: "1234567890" without one is that whole
    // number, not 12345678.90. Surplus decimals round with the half going up, so 12.345 gives
    // 12.35. A blank field is an empty Value, not zero.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"   1234.50", Decimal::fromMantissa(123450, 2)},
        {"    12.345", Decimal::fromMantissa(1235, 2)},  // more decimals than declared: rounded
        {"       -.5", Decimal::fromMantissa(-50, 2)},
        {"        +7", Decimal(7)},
        {" 1.5E+03  ", Decimal(1500)},
        {"      0,25", Decimal::fromMantissa(25, 2)},
        {"1234567890", Decimal(1234567890)},
        {"          ", Value()},
        {"        5.", Decimal(5)},
        {"       .25", Decimal::fromMantissa(25, 2)},
        {"      -0.0", Decimal(0)},
        {"  00012.30", Decimal::fromMantissa(1230, 2)},
        {"     -12.5", Decimal::fromMantissa(-1250, 2)},
    };
    std::vector<std::string> records;
    // The leading blank is the flag of a record that is not deleted.
    for (const auto& c : cases) records.push_back(" " + c.first);
    test::TempDir dir;
    const auto path = dir / "numbers.dbf";
    test::writeBytes(path, rawTable(0x03, 0, {{"SUM", 'N', 10, 0, 2}}, records));
    const Table table = readAll(path);
    ASSERT_EQ(table.rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(table.rows[i].values[0], cases[i].second) << cases[i].first;
    // The same into one row reused from record to record, as a walk over a large table reads.
    Reader reader(path);
    // Since the row is reused, the blank record must clear the 1234567890 left by the one before
    // it.
    Row row;
    for (const auto& c : cases) {
        ASSERT_TRUE(reader.next(row));
        EXPECT_EQ(row.values[0], c.second) << c.first;
    }
}

// Numbers as this program writes them, right-aligned in fields of up to sixteen bytes: a field before them
// that ends in digits or a minus gives them nothing, whatever the width and the declared decimals.
TEST(DbfForeignLayout, WrittenNumbersTakeNothingFromTheFieldBefore) {
    struct Case {
        std::string before, stored;
        int decimals;
        Value value;
    };
    // The two fields touch, with no separator: "99999" followed by "99" has to give 99 and not
    // 9999999, and a minus ending the first field must not make 12.50 negative. Widths run from 2
    // to 16 bytes.
    const std::vector<Case> cases = {
        {"99999", "   1234.50", 2, Decimal::fromMantissa(123450, 2)},
        {"-----", "      0.50", 2, Decimal::fromMantissa(50, 2)},
        {"99999", "     -0.50", 2, Decimal::fromMantissa(-50, 2)},
        {"-9999", "-999999999999.99", 2, Decimal::fromMantissa(-99999999999999, 2)},
        {"99999", "9999999999999999", 0, Decimal(9999999999999999)},
        {"99-99", "   7", 0, Decimal(7)},
        {"99999", "99", 0, Decimal(99)},
        {"9999-", "12.50", 2, Decimal::fromMantissa(1250, 2)},
        {"99999", "1.123456", 6, Decimal::fromMantissa(1123456, 6)},
        {"99999", "  12.5    ", 2, Decimal::fromMantissa(1250, 2)},
        {"99999", "          ", 2, Value()},
    };
    test::TempDir dir;
    const auto path = dir / "written.dbf";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        test::writeBytes(
            path,
            rawTable(0x03, 0, {{"A", 'C', 5}, {"SUM", 'N', static_cast<int>(c.stored.size()), 0, c.decimals}},
                     {" " + c.before + c.stored, " " + c.before + c.stored}));
        const Table table = readAll(path);
        ASSERT_EQ(table.rows.size(), 2u);
        for (const Row& row : table.rows) EXPECT_EQ(row.values[1], c.value);
        Reader reader(path);
        Record record;
        ASSERT_TRUE(reader.next(record));
        // The direct route to a number must agree with the decoded value, with nullopt standing
        // for a blank field. The test for an empty Value comes first because std::get would throw
        // on one.
        EXPECT_EQ(record.number(1),
                  c.value == Value() ? std::nullopt : std::optional(std::get<Decimal>(c.value)));
    }
}

// Fields of 19 and 20 digits hold numbers past the 64-bit mantissa: those are refused by name.
TEST(DbfForeignLayout, WideNumbersAreReadOrRefusedAsTooLarge) {
    struct Case {
        std::string stored;
        int decimals;
        std::optional<Decimal> value;  // nullopt: too large
    };
    // The limit applies to the digits without the point. 99999999999999999.99 has the mantissa
    // 9999999999999999999, above the 64-bit maximum of 9223372036854775807, while
    // 1000000000000000000 still fits. The last case is one below the smallest 64-bit number,
    // -9223372036854775808.
    const std::vector<Case> cases = {
        {"  999999999999999999", 0, Decimal::fromMantissa(999999999999999999, 0)},
        {" 1000000000000000000", 0, Decimal::fromMantissa(1000000000000000000, 0)},
        {"-9999999999999999.99", 2, Decimal::fromMantissa(-999999999999999999, 2)},
        {" 9999999999999999999", 0, std::nullopt},
        {"99999999999999999999", 0, std::nullopt},
        {"99999999999999999.99", 2, std::nullopt},
        {"-9223372036854775809", 0, std::nullopt},
    };
    test::TempDir dir;
    const auto path = dir / "wide.dbf";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        test::writeBytes(path, rawTable(0x03, 0, {{"SUM", 'N', 20, 0, c.decimals}}, {" " + c.stored}));
        expectFirstValue(path, 0, c.value ? std::optional<Value>(*c.value) : std::nullopt, "завелике число");
    }
}

// Text ends at its first zero byte and loses the blanks that end it, whatever the width; the field before it
// (letters or zero bytes) gives it nothing.
TEST(DbfForeignLayout, TextEndsAtAZeroByteWithoutTheBlanksThatEndIt) {
    struct Case {
        std::string stored;  // in 1251; its size is the field's width
        std::string text;
    };
    const std::string cyrillic = "Оплата праці працівників бюджетних установ 42";
    const std::string mixed = "Budget institution no. 17 (code 02012345), ЄДРПОУ № 7: Ґудзик";
    // The cut at the zero byte comes before the trimming: "AB \0 Z" becomes "AB " and then "AB".
    // Trimming first would leave the blank before the zero in place. Blanks inside the text stay,
    // as in "A B".
    const std::vector<Case> cases = {
        {"Q", "Q"},
        {" ", ""},
        {"A B  ", "A B"},
        {std::string("AB\0CD", 5), "AB"},
        {std::string("\0ABCD", 5), ""},
        {std::string("AB \0 Z", 6), "AB"},
        {std::string(16, 'Q'), std::string(16, 'Q')},
        {"Q" + std::string(15, ' '), "Q"},
        {"0123456789abcdefg", "0123456789abcdefg"},
        {"0123456789abcdefg" + std::string(10, ' '), "0123456789abcdefg"},
        {std::string(48, 'x') + std::string(1, '\0') + std::string(11, 'y'), std::string(48, 'x')},
        {text::toCp1251(cyrillic) + std::string(15, ' '), cyrillic},
        {text::toCp1251(mixed) + std::string(17, ' '), mixed},
        {std::string(200, 'x') + std::string(1, '\0') + std::string(53, 'y'), std::string(200, 'x')},
        {std::string(254, ' '), ""},
    };
    test::TempDir dir;
    const auto path = dir / "text.dbf";
    // The 15 bytes before the field are letters in one round and zeros in the other, so neither
    // can be mistaken for the start or the end of the text.
    for (const char before : {'Z', '\0'}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text + " after " + std::to_string(before));
            test::writeBytes(
                path, rawTable(0x03, 0xC9, {{"A", 'C', 15}, {"NAME", 'C', static_cast<int>(c.stored.size())}},
                               {" " + std::string(15, before) + c.stored}));
            const Table table = readAll(path);
            ASSERT_EQ(table.rows.size(), 1u);
            // The first field is checked too: fifteen Z come back whole, and fifteen zero bytes
            // give an empty text.
            EXPECT_EQ(table.rows[0].values,
                      (std::vector<Value>{std::string(before == 'Z' ? 15 : 0, 'Z'), c.text}));
        }
    }
}

// Dates are eight digits of a day that exists; blanks and zeros are no date, anything else is refused.
TEST(DbfForeignLayout, DatesOfEightDigitsBlankOrRefused) {
    using std::chrono::year;
    // 2024 is a leap year and 2023 is not, so 29 February is accepted only in the first. The
    // characters ':' and '/' are the neighbours of '9' and '0' in ASCII and would pass a digit
    // test that is off by one.
    const std::vector<std::pair<std::string, std::optional<Value>>> cases = {
        {"20240229", year(2024) / 2 / 29},
        {"19000101", year(1900) / 1 / 1},
        {"99991231", year(9999) / 12 / 31},
        {"        ", Value()},
        {"00000000", Value()},
        {"20230229", std::nullopt},
        {"20241301", std::nullopt},
        {"20240100", std::nullopt},
        {"2024:229", std::nullopt},
        {"2024/229", std::nullopt},
        {" 2024022", std::nullopt},
    };
    test::TempDir dir;
    const auto path = dir / "dates.dbf";
    for (const auto& [stored, value] : cases) {
        SCOPED_TRACE(stored);
        // The digits 999 stand directly before the date and must not be taken for part of it.
        test::writeBytes(path, rawTable(0x03, 0, {{"A", 'C', 3}, {"DATV", 'D', 8}}, {" 999" + stored}));
        expectFirstValue(path, 1, value, "некоректна дата");
    }
}

TEST(DbfForeignLayout, CodePageMarkChoosesThePage) {
    struct Case {
        std::uint8_t mark;
        CodePage unmarked;
        CodePage expected;
    };
    // The option counts only where the mark is 0x00. In the other three cases it names the
    // opposite page, so a reader that preferred the option would fail.
    const std::vector<Case> cases = {
        {0x00, CodePage::Cp866, CodePage::Cp866},  {0x00, CodePage::Cp1251, CodePage::Cp1251},
        {0x65, CodePage::Cp1251, CodePage::Cp866}, {0xC9, CodePage::Cp866, CodePage::Cp1251},
        {0x03, CodePage::Cp866, CodePage::Cp1251},
    };
    // These bytes mean different letters in the two pages: 0xF2 is Є in 866 and т in 1251. Reading
    // with the wrong page therefore cannot pass unnoticed.
    const std::string stored = "\xF2\xA2\xA0\xAF\xE6";
    test::TempDir dir;
    const auto path = dir / "mark.dbf";
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mark));
        test::writeBytes(path, rawTable(0x03, c.mark, {{"NAME", 'C', 5}}, {" " + stored}));
        ReadOptions options;
        options.unmarkedPage = c.unmarked;
        Reader reader(path, options);
        EXPECT_EQ(reader.codePage(), c.expected);
        Row row;
        ASSERT_TRUE(reader.next(row));
        EXPECT_EQ(row.values[0], Value(text::decode(stored, c.expected)));
    }
}

TEST(DbfForeignLayout, MemoTextCanBeReadInItsOwnPage) {
    test::TempDir dir;
    const auto path = dir / "pages.dbf";
    const std::vector<Row> rows = {{0, false, {std::string("Євген"), std::string("Їжак")}}};
    writeTable(path, {{"name", FieldType::Character, 10}, {"note", FieldType::Memo}}, rows);
    ReadOptions options;
    // Differs from the page the table was written in, so the option's effect becomes visible.
    options.memoPage = CodePage::Cp1251;
    const Table table = readAll(path, options);
    EXPECT_EQ(table.rows.at(0).values[0], Value(std::string("Євген")));
    // The expected memo is garbled deliberately: Ї is 0xF4 in 866, which reads as ф in 1251. The
    // character field above must still come out right, which shows that the option touches memos
    // alone.
    EXPECT_EQ(table.rows.at(0).values[1],
              Value(text::decode(text::encode("Їжак", CodePage::Cp866), CodePage::Cp1251)));
}

// A 512-byte memo header of zeros with single bytes set. Positions must be below 512, as they are
// not checked.
std::string memoHeader(std::initializer_list<std::pair<std::size_t, char>> bytes) {
    std::string h(512, '\0');
    for (const auto& [at, b] : bytes) h[at] = b;
    return h;
}

TEST(DbfForeignLayout, MemoPointersAndBlocksOfOtherWriters) {
    struct Case {
        const char* what;
        std::uint8_t version;
        const char* memoName;  // found whatever the case of its extension
        std::string pointer;   // the memo field's bytes
        std::string memo;
    };
    const std::string text(5, 'h');
    // In all four cases the memo text or its block header starts at byte 512. FoxPro stores the
    // block size high byte first at 6 and 7: 0x02 0x00 is 512, so block 1 is at 512; with 0x00
    // 0x20 it is 32, and the binary pointer 16 gives 16 * 32 = 512. The dBASE IV length 0x0D
    // counts its own 8-byte block header, leaving 13 - 8 = 5 characters. dBASE III has no length,
    // so the text runs up to 0x1A.
    const std::vector<Case> cases = {
        {"FoxPro 2, ten-digit pointer, 512-byte blocks", 0xF5, "old.fpt", "         1",
         memoHeader({{3, '\x02'}, {6, '\x02'}}) + std::string("\0\0\0\x01\0\0\0\x05", 8) + text},
        {"Visual FoxPro, binary pointer, 32-byte blocks", 0x30, "OLD.FPT", std::string("\x10\0\0\0", 4),
         memoHeader({{3, '\x11'}, {7, '\x20'}}) + std::string("\0\0\0\x01\0\0\0\x05", 8) + text},
        {"dBASE IV block with length header", 0x8B, "OLD.dbt", "0000000001",
         memoHeader({{0, '\x02'}, {21, '\x02'}}) + std::string("\xFF\xFF\x08\0\x0D\0\0\0", 8) + text},
        {"dBASE III block ended by 0x1A", 0x83, "Old.Dbt", "         1",
         memoHeader({{0, '\x02'}}) + text + "\x1A\x1A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case: memo files left by earlier cases differ only in letter
        // case and could be picked up instead.
        test::TempDir dir;
        const auto path = dir / "OLD.DBF";
        // The width follows the pointer: 10 bytes for digits, 4 for the binary form.
        test::writeBytes(path, rawTable(c.version, 0x65, {{"NOTE", 'M', static_cast<int>(c.pointer.size())}},
                                        {" " + c.pointer}));
        test::writeBytes(dir / c.memoName, c.memo);
        Reader reader(path);
        // The path must carry the spelling found on disk, not one derived from OLD.DBF.
        EXPECT_EQ(reader.memoFile(), dir / c.memoName);
        Row row;
        ASSERT_TRUE(reader.next(row));
        EXPECT_EQ(row.values[0], Value(text));
    }
}

}  // namespace
}  // namespace pelt::dbf
