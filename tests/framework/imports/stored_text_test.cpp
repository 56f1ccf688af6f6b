#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/imports/outside_table.h"
#include "platform/dbf/writer.h"
#include "platform/text/trim.h"
#include "support/temp_dir.h"

namespace pelt::framework::imports {
namespace {

using namespace std::string_literals;

// A character field's stored text without the blanks around it and what follows a zero byte; read in the
// table's page it is the field's text without the blanks around it.
TEST(StoredText, IsTheFieldsTextWithoutBlanksInTheTablesPage) {
    struct Case {
        std::string value, stored;  // value in UTF-8, stored in 1251
    };
    const Case cases[] = {
        {"  ab  ", "ab"},
        {"\tab \t ", "ab"},
        {"ab\0 cd"s, "ab"},
        {"\0ab"s, ""},
        {"", ""},
        {" \t \t", ""},
        {"Ї ї", "\xAF \xBF"},
        {"1234567890123456", "1234567890123456"},
        {" абвгдежзийклмнопрс  \t",
         "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1"},
        {"1234567890123456789012345678901234567890", "1234567890123456789012345678901234567890"},
    };
    const test::TempDir dir;
    {
        dbf::Writer w(dir / "t.dbf", {{"what", dbf::FieldType::Character, 40}},
                      dbf::WriteOptions(text::CodePage::Cp1251));
        for (const Case& c : cases) w.append(std::vector<dbf::Value>{c.value});
        w.finish();
    }
    const DbfColumns t = readColumnsOnDemand(dir / "t.dbf");
    std::size_t i = 0;
    for (const dbf::Record r : t.records()) {
        SCOPED_TRACE(i);
        const std::string_view stored = t.storedText(r, 0);
        EXPECT_EQ(stored, cases[i++].stored);
        EXPECT_EQ(text::decode(stored, t.codePage()), text::trimBlanks(t.text(r, 0)));
    }
    EXPECT_EQ(i, std::size(cases));
}

}  // namespace
}  // namespace pelt::framework::imports
