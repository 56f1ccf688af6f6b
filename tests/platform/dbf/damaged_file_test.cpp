/*
 * Writes a small sound table with its memo file, damages it, and checks that reading ends in a
 * DbfError that names the right file. A list of damages drives the parameterised test: each entry
 * edits the bytes of one file and states which file the error must name. Further tests cover
 * decoding field by field, a missing memo file, paths that are not regular files, and cutting the
 * table or memo at each possible length. Byte positions throughout depend on the sample fields and
 * rows, so a change to those moves the targets.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <memory>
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
using Type = FieldType;

// Fields: C(8) at 1, N(8,2) at 9, D at 17, L at 25, M(10) at 26; records of 36 bytes after a 193-byte
// header, the memo in .fpt (FoxPro 2, 0xF5) or .dbt (dBASE III, 0x83).
std::vector<Field> sampleFields() {
    // The header length follows from this list: 32 fixed bytes, 5 descriptors of 32 and one
    // terminator make 193. The record is 1 flag byte + 8 + 8 + 8 + 1 + 10 = 36. Adding or widening
    // a field shifts the offsets used by the damages.
    return {{"name", Type::Character, 8},
            {"sum", Type::Numeric, 8, 2},
            {"datv", Type::Date},
            {"flag", Type::Logical},
            {"note", Type::Memo}};
}

// The first row's values are the ones most record damages hit. Its 300-byte memo also matters: the
// cuts at 512 + 100 and 512 + 300 bytes are meant to fall before that memo is complete with its
// end mark.
std::vector<Row> sampleRows() {
    return {{0,
             false,
             {std::string("Євген"), Decimal::fromMantissa(1050, 2), year(2024) / 5 / 1, true,
              std::string(300, 'm')}},
            {0, true, {std::string("Їжак"), Decimal(-1), Value(), false, std::string("коротко")}}};
}

enum class In { Table, Memo };

// One way to spoil a file. The damaged file and the named file can differ: a pointer changed in
// the table may lead outside the memo file, and then the error is expected to name the memo.
struct Damage {
    const char* what;
    MemoFormat memo;
    In damaged;
    In named;  // the file the error names
    std::function<void(std::string&)> apply;
};

void setByte(std::string& f, std::size_t at, char c) { f.at(at) = c; }
// Low byte first, as the table header stores its lengths: 60000 is 0xEA60, so 0x60 goes to at and
// 0xEA to at + 1. Positions outside the file throw from at() and do not write past the string.
void setLe16(std::string& f, std::size_t at, unsigned v) {
    f.at(at) = static_cast<char>(v & 0xFF);
    f.at(at + 1) = static_cast<char>(v >> 8);
}

const std::vector<Damage>& damages() {
    // Offsets are built from the layout above. Descriptor i starts at 32 + 32 * i, with the type
    // at +11 and the width at +16, so 96 + 16 is the width of the date. Values of the first record
    // start at 193: the sum "   10.50" fills 193 + 9 onwards, so 193 + 12 is its digit 1, and 193
    // + 21 turns the date 20240501 into 20249501. The record count is 4 bytes from offset 4, low
    // byte first, so 0x7F at byte 7 claims over two thousand million records.
    static const std::vector<Damage> list = {
        {"empty file", MemoFormat::Fpt, In::Table, In::Table, [](std::string& f) { f.clear(); }},
        {"cut inside the fixed header", MemoFormat::Fpt, In::Table, In::Table,
         [](std::string& f) { f.resize(20); }},
        {"dBASE 7 version byte", MemoFormat::Fpt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 0, '\x04'); }},
        {"unknown version byte", MemoFormat::Fpt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 0, '\x47'); }},
        {"header length without descriptors", MemoFormat::Fpt, In::Table, In::Table,
         [](std::string& f) { setLe16(f, 8, 32); }},
        {"header length past the end", MemoFormat::Fpt, In::Table, In::Table,
         [](std::string& f) { setLe16(f, 8, 60000); }},
        {"descriptors without terminator", MemoFormat::Dbt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 192, ' '); }},
        {"descriptors cut by the header length", MemoFormat::Dbt, In::Table, In::Table,
         [](std::string& f) { setLe16(f, 8, 100); }},
        {"record count past the end", MemoFormat::Fpt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 4, '\x03'); }},
        {"huge record count", MemoFormat::Fpt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 7, '\x7F'); }},
        {"record shorter than its fields", MemoFormat::Dbt, In::Table, In::Table,
         [](std::string& f) { setLe16(f, 10, 20); }},
        {"field of zero width", MemoFormat::Fpt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 32 + 16, '\0'); }},
        {"field of an unknown type", MemoFormat::Fpt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 32 + 11, 'Z'); }},
        {"record count smaller than the records", MemoFormat::Fpt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 4, '\x01'); }},
        {"record count of none", MemoFormat::Dbt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 4, '\0'); }},
        {"number of zero bytes", MemoFormat::Dbt, In::Table, In::Table,
         [](std::string& f) { f.replace(193 + 9, 8, std::string(8, '\0')); }},
        {"field without a name", MemoFormat::Fpt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 64, '\0'); }},
        {"date field of width 3", MemoFormat::Fpt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 96 + 16, '\x03'); }},
        {"memo field of width 6", MemoFormat::Dbt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 160 + 16, '\x06'); }},
        {"letters in a number", MemoFormat::Dbt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 193 + 12, 'x'); }},
        {"impossible date", MemoFormat::Dbt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 193 + 21, '9'); }},
        {"bad logical byte", MemoFormat::Dbt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 193 + 25, 'Z'); }},
        {"letters in a memo pointer", MemoFormat::Dbt, In::Table, In::Table,
         [](std::string& f) { setByte(f, 193 + 30, 'x'); }},
        {"memo pointer past the memo file", MemoFormat::Dbt, In::Table, In::Memo,
         [](std::string& f) { setByte(f, 193 + 33, '9'); }},
        {"memo pointer into the memo header", MemoFormat::Fpt, In::Table, In::Memo,
         [](std::string& f) { setByte(f, 193 + 35, '2'); }},
        {"memo file cut inside its header", MemoFormat::Fpt, In::Memo, In::Memo,
         [](std::string& f) { f.resize(100); }},
        {"memo block size zero", MemoFormat::Fpt, In::Memo, In::Memo,
         [](std::string& f) { setLe16(f, 6, 0); }},
        {"memo length past the end", MemoFormat::Fpt, In::Memo, In::Memo,
         [](std::string& f) { setByte(f, 512 + 4, '\x7F'); }},
        {"memo block cut", MemoFormat::Fpt, In::Memo, In::Memo, [](std::string& f) { f.resize(512 + 100); }},
        {"dbt memo without end mark", MemoFormat::Dbt, In::Memo, In::Memo,
         [](std::string& f) { f = f.substr(0, 512 + 300); }},
    };
    return list;
}

// GoogleTest finds this by argument lookup and prints the description in failure messages; without
// it a Damage would appear as a dump of its bytes.
void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.what; }

class DbfDamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DbfDamagedFile, GivesAnErrorNamingTheFile) {
    const Damage& damage = GetParam();
    test::TempDir dir;
    const auto table = dir / "damaged.dbf";
    writeTable(table, sampleFields(), sampleRows(), {CodePage::Cp866, damage.memo});
    const auto memo = memoPathFor(table, damage.memo);
    const auto& target = damage.damaged == In::Memo ? memo : table;
    std::string bytes = test::readBytes(target);
    damage.apply(bytes);
    test::writeBytes(target, bytes);

    try {
        // Opens the table and decodes all its records, so damage in a header and damage in a
        // single value both have to surface here.
        readAll(table);
        FAIL() << "read without error";
    } catch (const DbfError& e) {
        const auto& named = damage.named == In::Memo ? memo : table;
        EXPECT_EQ(e.file(), named) << e.what();
        EXPECT_NE(std::string(e.what()).find(named.filename().string()), std::string::npos) << e.what();
    }
}

// Test names may hold only letters, digits and underscores, and must differ within the suite.
// "dBASE 7 version byte" becomes dBASE_7_version_byte, so two descriptions that differ only in
// punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Cases, DbfDamagedFile, ::testing::ValuesIn(damages()), [](const auto& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// Records read on demand give the values a whole read gives; a damaged value fails only when its field
// is decoded, naming the file, the record and the field, and the other fields stay readable.
TEST(DbfDamagedFile, ARecordDecodesAFieldWhenAskedAndFailsOnlyOnADamagedOne) {
    test::TempDir dir;
    const auto table = dir / "lazy.dbf";
    writeTable(table, sampleFields(), sampleRows(), {CodePage::Cp866, MemoFormat::Dbt});
    const Table whole = readAll(table);
    // Records takes over the reader, and the loop below compares what it hands out with the whole
    // read made before.
    const Records records(std::make_unique<Reader>(table));
    ASSERT_EQ(records.size(), whole.rows.size());
    std::size_t at = 0;
    for (const Record r : records) {
        EXPECT_EQ(r.number(), whole.rows[at].number);
        EXPECT_EQ(r.deleted(), whole.rows[at].deleted);
        for (std::size_t f = 0; f < sampleFields().size(); ++f) {
            Value v;
            r.decode(f, v);
            EXPECT_EQ(v, whole.rows[at].values[f]) << at << " " << f;
        }
        ++at;
    }
    // The raw bytes keep their padding: 10.50 right-aligned in a field of 8.
    EXPECT_EQ(records[0].bytes(1), "   10.50");

    std::string bytes = test::readBytes(table);
    setByte(bytes, 193 + 12, 'x');  // the sum of the first record
    test::writeBytes(table, bytes);
    Reader reader(table);
    Record first;
    // Moving to the record must succeed although its sum is already spoilt, since nothing has been
    // decoded yet.
    ASSERT_TRUE(reader.next(first));
    Value name;
    first.decode(0, name);
    EXPECT_EQ(name, Value(std::string("Євген")));
    try {
        Value sum;
        first.decode(1, sum);
        FAIL() << "a damaged number was read";
    } catch (const DbfError& e) {
        EXPECT_EQ(e.file(), table);
        // The message counts records from 1 and gives the field name in capitals, although the
        // field was declared as "sum".
        EXPECT_NE(std::string(e.what()).find("запис 1, поле SUM"), std::string::npos) << e.what();
    }
}

TEST(DbfDamagedFile, MissingMemoFileIsAnErrorUnlessAllowed) {
    test::TempDir dir;
    const auto table = dir / "nomemo.dbf";
    writeTable(table, sampleFields(), sampleRows());
    std::filesystem::remove(dir / "nomemo.fpt");
    // The braces matter: with parentheses the statement would declare a variable called table and
    // construct nothing from the path.
    EXPECT_THROW(Reader{table}, DbfError);

    ReadOptions options;
    options.requireMemoFile = false;
    const Table read = readAll(table, options);
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].values[0], Value(std::string("Євген")));
    // With the memo file absent but allowed, the field reads as an empty text and not as an empty
    // Value.
    EXPECT_EQ(read.rows[0].values[4], Value(std::string()));
    EXPECT_FALSE(Reader(table, options).memoFile());
}

// A path naming a FIFO or a folder is refused at once: opening a FIFO with no writer would block.
TEST(DbfDamagedFile, WhatIsNotARegularFileIsRefused) {
    test::TempDir dir;
    const auto fifo = dir / "pipe.dbf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.dbf");
    for (const auto& path : {fifo, dir / "folder.dbf"}) try {
            Reader reader{path};
            // A non-fatal failure, so the folder is still tried if the FIFO was opened.
            ADD_FAILURE() << path << " opened";
        } catch (const DbfError& e) {
            EXPECT_EQ(e.file(), path);
            EXPECT_NE(std::string(e.what()).find("не звичайний файл"), std::string::npos) << e.what();
        }
}

// Every shorter file is refused; only the end-of-file mark may be missing.
TEST(DbfDamagedFile, EveryTruncationOfTheTableIsRefused) {
    test::TempDir dir;
    const auto table = dir / "cut.dbf";
    writeTable(table, sampleFields(), sampleRows());
    const std::string whole = test::readBytes(table);
    // The sound file has 193 + 2 * 36 + 1 = 266 bytes. The loop covers lengths 0 to 264; 265,
    // which lacks only the end mark, is left for the read after it.
    for (std::size_t size = 0; size + 1 < whole.size(); ++size) {
        test::writeBytes(table, whole.substr(0, size));
        EXPECT_THROW(readAll(table), DbfError) << size << " bytes";
    }
    test::writeBytes(table, whole.substr(0, whole.size() - 1));
    EXPECT_EQ(readAll(table).rows.size(), 2u);
}

// A cut memo file either still holds every memo or is refused.
TEST(DbfDamagedFile, EveryTruncationOfTheMemoFileIsRefusedOrHarmless) {
    for (const MemoFormat format : {MemoFormat::Fpt, MemoFormat::Dbt}) {
        test::TempDir dir;
        const auto table = dir / "cut.dbf";
        writeTable(table, sampleFields(), sampleRows(), {CodePage::Cp866, format});
        // Read while the memo is still whole, as the measure for the cut files that are accepted.
        const std::vector<Row> expected = readAll(table).rows;
        const auto memo = memoPathFor(table, format);
        const std::string whole = test::readBytes(memo);
        int refused = 0;
        for (std::size_t size = 0; size < whole.size(); ++size) {
            test::writeBytes(memo, whole.substr(0, size));
            try {
                const Table read = readAll(table);
                for (std::size_t r = 0; r < expected.size(); ++r)
                    EXPECT_EQ(read.rows[r].values, expected[r].values) << size;
            } catch (const DbfError& e) {
                // The table itself is untouched here, so the memo has to be the file named.
                EXPECT_EQ(e.file(), memo);
                ++refused;
            }
        }
        // The first memo starts at byte 512, so the 513 lengths from 0 to 512 hold none of it and
        // must all be refused. This also keeps the test from passing when cuts are silently
        // accepted.
        EXPECT_GT(refused, 512);
    }
}

}  // namespace
}  // namespace pelt::dbf
