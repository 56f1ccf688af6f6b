/*
 * Checks that text is ordered by its Windows-1251 bytes and not by Unicode code points, in three
 * places that must agree: a table read back in order, the direct comparison function, and the key
 * form used for lookups. The expected alphabet is itself checked against the code page before the
 * table is tested with it. The database tests work on files in a temporary folder.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/machine_order.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/text/codepage.h"
#include "support/temp_dir.h"

namespace pelt::db {
namespace {

using namespace fields;

// Ґ Є Ї І come before А in Windows-1251, and every capital before every small letter.
const std::vector<std::string> kMachineOrder = {
    "1", "9", "A", "Z", "a", "z", "Ґ", "Є", "Ї", "І", "і", "ґ", "є",
    "ї", "А", "Б", "Г", "Д", "Е", "Ж", "И", "Й", "Я", "а", "я",
};

TEST(MachineOrderTest, TagOrdersTextByWindows1251Bytes) {
    // Sorting a copy by converted bytes proves the hand-written list before it serves as the
    // expectation.
    std::vector<std::string> byBytes = kMachineOrder;
    std::sort(byBytes.begin(), byBytes.end(), [](const std::string& a, const std::string& b) {
        const std::string x = text::toCp1251(a);
        const std::string y = text::toCp1251(b);
        // Plain char may be signed, and then Cyrillic bytes from 0x80 up would be negative and
        // sort before the Latin letters.
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
            return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
        });
    });
    ASSERT_EQ(byBytes, kMachineOrder);

    test::TempDir folder;
    Container db(folder / "kazna.db", OpenMode::Create);
    ensureTable(db, TableDecl{"words", {C("word", 20)}, {}, {"word"}});
    Table words(db, TableDecl{"words", {C("word", 20)}, {}, {"word"}});
    std::vector<std::string> shuffled = kMachineOrder;
    // The fixed seed repeats the same disorder on each run, so a failure can be reproduced.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    for (const std::string& w : shuffled) words.insert({{"word", w}});

    std::vector<std::string> read;
    // The query names just the column; the byte order has to come from the table's own
    // declaration.
    for (const Record& r : words.fetch(Query{.order = "word"})) read.emplace_back(r["word"].text());
    EXPECT_EQ(read, kMachineOrder);
}

TEST(MachineOrderTest, ComparesWholeTexts) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"Іван", "Іван", 0},       {"АБ", "АБВ", -1},
        {"Їжак", "Іван", -1},  // Ї (0xAF) before І (0xB2): the reverse of their code points
        {"Гнат", "Ґанок", 1},  // Ґ is 0xA5
        {"Ярема", "Євген", 1},     {"abc", "abd", -1},
        {"я", "\xE4\xB8\xAD", -1},  // characters outside the page come after it
        {"\xFF", "\xFE", 1},        // malformed bytes are never equal unless identical
    };
    for (const Case& c : cases) {
        // Both directions are compared, so an order that answers "less" each way is caught as
        // well.
        const int forward = compareMachineOrder(c.a, c.b);
        const int backward = compareMachineOrder(c.b, c.a);
        // The subtraction reduces a result to -1, 0 or 1, because only the sign matters: 7 becomes
        // 1 - 0 = 1.
        EXPECT_EQ((forward > 0) - (forward < 0), c.sign) << c.a << " ? " << c.b;
        EXPECT_EQ((backward > 0) - (backward < 0), -c.sign) << c.b << " ? " << c.a;
    }
}

TEST(MachineOrderTest, KeyTextTrimsAndCapitalises) {
    // Outer blanks go, while the blanks between words in the next cases stay.
    EXPECT_EQ(keyText("  _ab12xz "), "_AB12XZ");
    EXPECT_EQ(keyText(" іван ґалаґан їжак є "), "ІВАН ҐАЛАҐАН ЇЖАК Є");
    EXPECT_EQ(keyText(" k1 абв-z "), "K1 АБВ-Z");
    EXPECT_EQ(keyText("   "), "");

    test::TempDir folder;
    Container db(folder / "data_sys.db", OpenMode::Create);
    const TableDecl decl{"org", {C("pkey", 10)}};
    ensureTable(db, decl);
    Table org(db, decl);
    org.insert({{"pkey", "  їжак"}});
    // The same rule must work inside SQL: the stored value has leading blanks and small letters,
    // yet it matches the trimmed capital key.
    EXPECT_EQ(org.count(Query{"key_text(pkey) = :key", {{"key", "ЇЖАК"}}}), 1);
}

}  // namespace
}  // namespace pelt::db
