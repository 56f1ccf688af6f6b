/*
 * Rows go into a source held in memory as typed variants through AddRow and come back as text or
 * numbers through GoTo, GetValue and GetNumber, mostly by way of the shared walk helper. The
 * fields are fixed at construction, rows are added before Open, and Open gets an empty path
 * because there is no file to read. Names are declared in lower case and asked for in upper case,
 * so the lookups also depend on case folding.
 */
#include "lotrix/engine/sources/memory_source.h"

#include <gtest/gtest.h>

#include <functional>

#include "source_test_support.h"

namespace lotrix {
namespace {

using pelt::db::Decimal;
using test::ansi;
using test::valueOf;
using test::walk;
using Values = std::vector<std::string>;
using namespace std::chrono;

// The rows in these tests must list their values in exactly this order, since a row carries no
// field names.
std::vector<MemoryField> sampleFields() {
    return {{"kod", MemoryType::Integer},
            {"name", MemoryType::Text},
            {"suma", MemoryType::Number},
            {"datv", MemoryType::Date},
            {"flag", MemoryType::Logical}};
}

TEST(MemorySourceTest, GivesValuesLikeATableWithTheseFields) {
    MemorySource source(sampleFields());
    source.AddRow(
        {std::int32_t{1}, std::string("Їжак"), Decimal::fromMantissa(123450, 2), year(2024) / 5 / 1, true});
    // RecordCount still counts a row added as deleted, while walk leaves it out; hence three
    // records but two values in each list below.
    source.AddRow({std::int32_t{2}, std::string("gone"), 1.0, MemoryValue(), false}, true);
    // A Number field takes a Decimal, a double or an integer, and 7 prints as "7.00". An empty
    // MemoryValue fits the Date and Logical fields here and prints as a blank date or as nothing.
    source.AddRow(
        {std::int32_t{3}, std::string("  a{b}\\  "), std::int32_t{7}, MemoryValue(), MemoryValue()});
    ASSERT_TRUE(source.Open({}));
    EXPECT_EQ(source.RecordCount(), 3);
    EXPECT_EQ(source.FieldCount(), 5);
    EXPECT_EQ(walk(source, "KOD"), (Values{"1", "3"}));
    EXPECT_EQ(walk(source, "NAME"), (Values{ansi("Їжак"), "a\\{b\\}\\\\"}));  // RTF-escaped and trimmed
    EXPECT_EQ(walk(source, "SUMA"), (Values{"1234.50", "7.00"}));
    EXPECT_EQ(walk(source, "DATV"), (Values{"01.05.2024", ".  ."}));
    EXPECT_EQ(walk(source, "FLAG"), (Values{"*", ""}));
    // A name that is no field is evaluated as an expression: 1 + 1234.50 gives 1235.5 and 3 + 7
    // gives 10.0.
    EXPECT_EQ(walk(source, "KOD+SUMA", "%.1f"), (Values{"1235.5", "10.0"}));
    EXPECT_EQ(walk(source, "_PAGE_", "%d"), (Values{"\\page", "\\page"}));

    source.GoTo(1);
    // The width counts Windows-1251 bytes: the word is four bytes there, so two blanks are added.
    // Its eight UTF-8 bytes would get none.
    EXPECT_EQ(valueOf(source, "NAME", "%-6s"), ansi("Їжак  "));
    EXPECT_DOUBLE_EQ(source.GetNumber("SUMA"), 1234.5);
    EXPECT_DOUBLE_EQ(source.GetNumber("KOD"), 1);
    EXPECT_DOUBLE_EQ(source.GetNumber("NAME"), 0);
    // GoTo does land on a deleted record; skipping it is left to the caller.
    source.GoTo(2);
    EXPECT_TRUE(source.IsDeleted());
}

TEST(MemorySourceTest, WithoutRecordsEveryFieldIsEmpty) {
    MemorySource source(sampleFields());
    ASSERT_TRUE(source.Open({}));
    EXPECT_EQ(source.RecordCount(), 0);
    EXPECT_FALSE(source.IsDeleted());
    const std::pair<const char*, const char*> cases[] = {
        {"KOD", "0"}, {"NAME", ""}, {"SUMA", ""}, {"DATV", ".  ."}, {"FLAG", ""},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(valueOf(source, name), expected) << name;
    EXPECT_DOUBLE_EQ(source.GetNumber("KOD"), 0);
}

TEST(MemorySourceTest, TakesTextsInEitherEncodingAndEscapesForHtml) {
    MemorySource utf8({{"ім'я", MemoryType::Text}});
    utf8.SetEscaping(ValueEscaping::Html);
    utf8.AddRow({std::string("<Ґанок>")});
    ASSERT_TRUE(utf8.Open({}));
    // The value comes out in Windows-1251 although it went in as UTF-8, and the field is also
    // looked up by its Windows-1251 name.
    EXPECT_EQ(valueOf(utf8, ansi("ІМ'Я")), "&lt;" + ansi("Ґанок") + "&gt;");

    MemorySource cp1251({{ansi("ім'я"), MemoryType::Text}}, TextEncoding::Cp1251);
    cp1251.AddRow({ansi("Ґанок")});
    ASSERT_TRUE(cp1251.Open({}));
    EXPECT_EQ(valueOf(cp1251, ansi("ІМ'Я")), ansi("Ґанок"));
}

TEST(MemorySourceTest, RefusesValuesThatDoNotFitAndKeepsTheRecords) {
    MemorySource source(sampleFields());
    source.AddRow({std::int32_t{1}, std::string("a"), 1.0, year(2024) / 1 / 1, true});
    const std::pair<const char*, std::vector<MemoryValue>> cases[] = {
        {"", {std::int32_t{1}}},                                                        // too few
        {"KOD", {std::string("1"), std::string("a"), 1.0, MemoryValue(), true}},        // text for an integer
        {"NAME", {std::int32_t{1}, std::string("日本"), 1.0, MemoryValue(), true}},     // not in 1251
        {"DATV", {std::int32_t{1}, std::string("a"), 1.0, year(2024) / 2 / 30, true}},  // no such day
        {"FLAG", {std::int32_t{1}, std::string("a"), 1.0, MemoryValue(), 1.0}},
    };
    for (const auto& [field, row] : cases) {
        try {
            source.AddRow(row);
            ADD_FAILURE() << "accepted a bad row for " << field;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
        }
    }
    // A refused row must leave nothing behind, so only the good row from the start is counted.
    EXPECT_EQ(source.RecordCount(), 1);

    const std::vector<std::vector<MemoryField>> badFields = {
        {{"", MemoryType::Text}},
        {{"a", MemoryType::Text}, {"A", MemoryType::Integer}},
        {{"日", MemoryType::Text}}};
    for (const auto& fields : badFields) EXPECT_THROW(MemorySource{fields}, std::invalid_argument);
}

}  // namespace
}  // namespace lotrix
