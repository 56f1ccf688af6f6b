/*
 * Builds binary document files in memory, field by field, and checks how DocumentSource reads,
 * converts, escapes or refuses them. A Document describes the file, Record fills its fixed-length
 * records, and the fixture writes the resulting bytes to disk for a source to open. The builders
 * do not validate anything, so a test can describe a broken file as easily as a good one.
 */
#include "lotrix/engine/sources/document_source.h"

#include <gtest/gtest.h>

#include <bit>

#include "platform/dbf/byte_order.h"
#include "source_test_support.h"
#include "support/temp_dir.h"

namespace lotrix {
namespace {

using test::ansi;
using test::valueOf;
using test::walk;
using Values = std::vector<std::string>;

struct DocField {
    std::string name;  // bytes as stored
    // In these tests 1 is text, 2 a 4-byte integer and 3 an 8-byte floating number.
    std::uint8_t type;
    std::uint16_t position;
};

struct Document {
    std::vector<DocField> fields;
    std::uint16_t recordLength = 0;
    std::vector<std::string> records;
    std::int16_t codePage = 1251;
    std::string signature{"SPB-DOC1\0", 9};
    std::string tail;  // bytes after the last whole record

    // Lays out a 35-byte header, 45 bytes per field descriptor, then the records. The data offset
    // is derived from the field count: the 5 fields of sample() give 35 + 45 * 5 = 260. Records
    // are appended as they are, so their size has to match recordLength for the file to be well
    // formed.
    std::string bytes() const {
        std::string out(35, '\0');
        out.replace(0, 9, signature);
        const auto dataOffset = static_cast<std::uint32_t>(35 + 45 * fields.size());
        pelt::dbf::storeLe<std::uint16_t>(&out[9], static_cast<std::uint16_t>(fields.size()));
        pelt::dbf::storeLe<std::uint32_t>(&out[11], dataOffset);
        pelt::dbf::storeLe<std::uint16_t>(&out[15], recordLength);
        pelt::dbf::storeLe<std::uint16_t>(&out[17], static_cast<std::uint16_t>(codePage));
        for (const DocField& f : fields) {
            std::string d(45, '\0');
            // A name has the 40 bytes before the type to itself, and zero bytes fill what it
            // leaves free.
            d.replace(0, f.name.size(), f.name);
            d[40] = static_cast<char>(f.type);
            pelt::dbf::storeLe<std::uint16_t>(&d[41], f.position);
            out += d;
        }
        for (const std::string& r : records) out += r;
        return out + tail;
    }
};

// A record of `length` zero bytes with values put in at their positions.
class Record {
public:
    explicit Record(std::size_t length) : bytes_(length, '\0') {}
    // Overwrites as many bytes as `s` has, so the record keeps its length as long as the text ends
    // within it. A longer text would make the record grow and shift those after it.
    Record& text(std::size_t at, std::string_view s) {
        bytes_.replace(at, s.size(), s);
        return *this;
    }
    // Stored as 4 little-endian bytes in two's complement, which the cast to unsigned yields for
    // negative values such as -3.
    Record& integer(std::size_t at, std::int32_t v) {
        pelt::dbf::storeLe<std::uint32_t>(&bytes_[at], static_cast<std::uint32_t>(v));
        return *this;
    }
    // Stores the bit pattern of the double, 8 bytes, without any rounding.
    Record& floating(std::size_t at, double v) {
        pelt::dbf::storeLe<std::uint64_t>(&bytes_[at], std::bit_cast<std::uint64_t>(v));
        return *this;
    }
    // The implicit conversion lets a chain of calls stand directly in the list of records.
    operator std::string() const { return bytes_; }  // NOLINT(google-explicit-constructor)

private:
    std::string bytes_;
};

// NAME text at 0, KOD integer at 20, SUMA floating at 24, ODD of an unknown type at 32, TAIL text at 36
// filling the record to its end.
Document sample() {
    Document doc;
    doc.recordLength = 40;
    doc.fields = {{"NAME", 1, 0}, {"KOD", 2, 20}, {"SUMA", 3, 24}, {"ODD", 9, 32}, {"TAIL", 1, 36}};
    doc.records = {Record(40).text(0, ansi("Їжак")).integer(20, 7).floating(24, 2.5).text(36, "abcd"),
                   Record(40).text(0, "<i>").integer(20, -3).floating(24, 100)};
    doc.tail = std::string(10, 'z');  // a partial record
    return doc;
}

class DocumentSourceTest : public ::testing::Test {
protected:
    // Each call writes to the same path, so a source has to be opened after the call for the
    // document it is to read.
    std::filesystem::path file(const Document& doc) {
        const auto path = dir / "rep.doc";
        pelt::test::writeBytes(path, doc.bytes());
        return path;
    }

    pelt::test::TempDir dir;
};

TEST_F(DocumentSourceTest, GivesFieldsByTypeAndEvaluatesOtherNames) {
    DocumentSource source;
    ASSERT_TRUE(source.Open(file(sample()))) << source.OpenError();
    EXPECT_EQ(source.FieldCount(), 5);
    EXPECT_EQ(source.RecordCount(), 2);  // the partial record does not count
    EXPECT_EQ(walk(source, "KOD", "%03d"), (Values{"007", "-03"}));
    EXPECT_EQ(walk(source, "NAME"), (Values{ansi("Їжак"), "<i>"}));
    source.GoTo(1);
    // Record 1 has KOD 7 and SUMA 2.5, so the product is 17.5. A field of unknown type gives "..."
    // and does not make Open fail.
    const std::pair<const char*, const char*> cases[] = {
        {"SUMA", "2.50"},      {"ODD", "..."}, {"TAIL", "abcd"},  // no zero byte before the end of the record
        {"KOD*SUMA", "17.50"},  // no field: an expression over the numeric fields
        {"NAME+1", "1.00"},     // a text field counts 0 in it
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(valueOf(source, name), expected) << name;
    EXPECT_EQ(valueOf(source, "_DATE_", "%03d").size(), 8u);  // dd.mm.yy, whatever the format
    EXPECT_DOUBLE_EQ(source.GetNumber("KOD"), 7);
    EXPECT_DOUBLE_EQ(source.GetNumber("SUMA"), 2.5);
    EXPECT_DOUBLE_EQ(source.GetNumber("NAME"), 0);
    source.GoTo(5);  // past the end: the last record
    EXPECT_EQ(source.CurrentRecord(), 2);
    EXPECT_DOUBLE_EQ(source.GetNumber("SUMA"), 100);
}

TEST_F(DocumentSourceTest, ConvertsNamesAndTextOfDosDocumentsOnly) {
    for (const std::int16_t page : {std::int16_t{866}, std::int16_t{1251}}) {
        const auto encode = [&](std::string_view s) {
            return pelt::text::encode(
                s, page == 866 ? pelt::text::CodePage::Cp866 : pelt::text::CodePage::Cp1251);
        };
        Document doc;
        doc.codePage = page;
        doc.recordLength = 10;
        // The field name is stored in the page of the document too, yet it is asked for in 1251
        // below. For page 866 it is found only if names are converted as well as text.
        doc.fields = {{encode("СУМА"), 1, 0}};
        doc.records = {Record(10).text(0, encode("Їжак"))};
        DocumentSource source;
        ASSERT_TRUE(source.Open(file(doc))) << source.OpenError();
        EXPECT_EQ(valueOf(source, ansi("СУМА")), ansi("Їжак")) << page;
    }
}

TEST_F(DocumentSourceTest, EscapesTextForHtmlTemplates) {
    DocumentSource source;
    source.SetEscaping(ValueEscaping::Html);
    ASSERT_TRUE(source.Open(file(sample())));
    source.GoTo(2);
    EXPECT_EQ(valueOf(source, "NAME"), "&lt;i&gt;");
}

TEST_F(DocumentSourceTest, RefusesFilesThatCannotBeWalked) {
    // Each bad file is the good sample with one change, so a refusal can be traced to that change.
    const auto with = [](auto change) {
        Document doc = sample();
        change(doc);
        return doc.bytes();
    };
    const std::string good = sample().bytes();
    std::string pastEnd = good;
    // bytes() always computes the data offset itself, so this value has to be patched into the
    // finished image. It points one byte past the end of the file.
    pelt::dbf::storeLe<std::uint32_t>(&pastEnd[11], static_cast<std::uint32_t>(good.size() + 1));
    const test::BadFile files[] = {
        {"empty", ""},
        {"no signature", std::string(200, 'x')},
        {"ninth signature byte", with([](Document& d) { d.signature[8] = '!'; })},
        {"record length 0", with([](Document& d) { d.recordLength = 0; })},
        {"data past the end", pastEnd},
        {"too many fields", with([](Document& d) {
             // Fills the list up to 256 with descriptors that are valid in themselves; their
             // number is what is wrong.
             d.fields.resize(256, {"F", 2, 0});
         })},
        {"descriptors cut off", good.substr(0, 35 + 45 * 2)},
        {"field outside the record", with([](Document& d) {
             // A floating field at 36 would end at 44, but a record has 40 bytes.
             d.fields.push_back({"OUT", 3, 36});
         })},
    };
    test::expectRefused<DocumentSource>(dir / "bad.doc", files);
    DocumentSource missing;
    EXPECT_FALSE(missing.Open(dir / "none.doc"));
}

}  // namespace
}  // namespace lotrix
