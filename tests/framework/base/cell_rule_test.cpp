// The form's and the report's cell rules: one field, one value, the text each rule shows and takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/cell_text.h"

namespace pelt::framework {
namespace {

using namespace db::fields;

TEST(CellRule, EachRuleShowsTheValueItsOwnWay) {
    struct Case {
        db::FieldDecl field;
        db::Value value;
        std::string form;
        std::string report;
    };
    const Case cases[] = {
        {N("sum_zat", 16, 2), db::Decimal(-1), "-1", "X"},
        {I("nstr"), -1, "-1", "X"},
        {N("sum_zat", 16, 2), *db::Decimal::parse("12.5"), "12.5", "12.50"},
        {L("is_plus"), true, "T", "1"},
        {T("stamp"), db::DateText{"2024-02-01 13:05:00"}, "01/02/2024 13:05:00", "01/02/2024"},
        {C("cname", 20), " ab", " ab", "ab"},
        {N("sum_zat", 16, 2), db::Value(), "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cellText(c.field, c.value, kFormCells), c.form) << c.field.name;
        EXPECT_EQ(cellText(c.field, c.value, kReportCells), c.report) << c.field.name;
    }
}

// The shape a report cell's number is told by is that of the text it shows: the cross, the sign, as
// many digits and the point; at the powers of ten, where a digit is added, and at every scale.
TEST(CellRule, ANumbersShapeIsThatOfItsShownText) {
    const db::FieldDecl amount = N("sum_zat", 19, 2);
    std::vector<db::Value> values = {db::Decimal(-1), db::Decimal::fromMantissa(-1000, 3), db::Decimal(0),
                                     db::Decimal::fromMantissa(5, 2), db::Decimal::fromMantissa(-5, 2),
                                     db::Decimal::fromMantissa(1005, 3), db::Decimal::fromMantissa(-995, 3),
                                     db::Decimal::divide(1, 3, 6), std::int64_t{7}, db::Decimal(INT64_MAX / 100)};
    std::int64_t power = 1;
    for (int exponent = 0; exponent <= 18; ++exponent) {
        for (const std::int64_t m : {power - 1, power, -power - 1}) values.emplace_back(db::Decimal::fromMantissa(m, 2));
        if (exponent < 18) power *= 10;
    }
    for (const db::Value& value : values) {
        const std::string text = cellText(amount, value, kReportCells);
        const auto shape = numberShape(amount, value, kReportCells);
        ASSERT_TRUE(shape) << text;
        if (shape->cross) {
            EXPECT_EQ(text, "X");
            continue;
        }
        const auto digits = std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        EXPECT_EQ(shape->digits, digits) << text;
        EXPECT_EQ(shape->negative, text.starts_with('-')) << text;
        EXPECT_EQ(shape->point, text.find('.') != std::string::npos) << text;
        EXPECT_EQ(static_cast<std::size_t>(digits + shape->negative + shape->point), text.size()) << text;
    }
}

TEST(CellRule, EachRuleTakesTypedTextItsOwnWay) {
    struct Case {
        db::FieldDecl field;
        std::string typed;
        std::optional<db::Value> form;
        std::optional<db::Value> report;
    };
    const Case cases[] = {
        {N("sum_zat", 16, 2), " х ", std::nullopt, db::Value(db::Decimal(-1))},
        {N("sum_zat", 16, 2), "1.234", db::Value(*db::Decimal::parse("1.234")), std::nullopt},
        {N("sum_zat", 16, 2), "", db::Value(db::Decimal{}), db::Value(db::Decimal(0))},
        {I("nstr"), "7", db::Value(7), db::Value(db::Decimal(7))},
        {L("is_plus"), "T", db::Value(true), std::nullopt},
        {L("is_plus"), "", db::Value(false), std::nullopt},
        {L("is_plus"), "1", db::Value(true), db::Value(true)},
        {T("stamp"), "01/02/2024 13:05:00", db::Value(db::DateText{"2024-02-01 13:05:00"}), std::nullopt},
        {T("stamp"), "01/02/2024", db::Value(db::DateText{"2024-02-01 00:00:00"}),
         db::Value(db::DateText{"2024-02-01"})},
        {C("cname", 20), " X ", db::Value(" X "), db::Value(" X ")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseCell(c.field, c.typed, kFormCells), c.form) << c.typed;
        EXPECT_EQ(parseCell(c.field, c.typed, kReportCells), c.report) << c.typed;
    }
}

// A refused text says why, with the field's limit; what fits the field is taken.
TEST(CellRule, RefusedTextSaysWhyWithTheLimit) {
    struct Case {
        db::FieldDecl field;
        std::string typed;
        std::string refusal;  // empty: taken
    };
    const std::string long1200(1200, 'a');
    const Case cases[] = {
        {N("sum_zat", 16, 2), "12a", "дозволено лише цифри, знак і кома"},
        {N("sum_zat", 16, 2), "1.005", "більше 2 знаків після коми"},
        // N(16,2): 13 digits before the point.
        {N("sum_zat", 16, 2), "12345678901234", "більше 13 цифр до коми"},
        // Past what any amount holds: still too long, not a wrong character.
        {N("sum_zat", 16, 2), "12345678901234567890", "більше 13 цифр до коми"},
        {N("sum_zat", 16, 2), "-1 234567890123456789,5", "більше 13 цифр до коми"},
        {N("sum_zat", 16, 2), "-1234567890123.45", ""},
        // Thirteen nines and .99 fill the field; rounded, they would take a fourteenth digit.
        {N("sum_zat", 16, 2), "9999999999999.99", ""},
        {N("sum_zat", 16, 0), "9999999999999999", ""},
        {C("cname", 254), long1200, "не більше 254 символів, а введено 1200"},
        // Characters, not bytes; trailing blanks are not kept, so they do not count.
        {C("cname", 5), "Київ  ", ""},
        {C("cname", 5), "Київщ", ""},
        {C("cname", 5), "Київщина", "не більше 5 символів, а введено 8"},
        {D("datvz"), "31/02/2026", "потрібна дата день/місяць/рік"},
        {L("is_plus"), "2", "дозволено лише 1 або 0"},
    };
    for (const Case& c : cases) {
        const CellRead read = readCell(c.field, c.typed, kReportCells);
        EXPECT_EQ(read.refusal, c.refusal) << c.field.name << " " << c.typed.substr(0, 20);
        EXPECT_EQ(read.value.has_value(), c.refusal.empty()) << c.typed.substr(0, 20);
    }
}

// Messages name a column by its words: the rules between its levels and its column number left out.
TEST(CellRule, AColumnTitleLeavesOutRulesAndTheColumnNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"Дата складання\n------\n2", "Дата складання"},
        {"Тип причини\n------\n4а", "Тип причини"},
        {"Ставка 20% ______________ сума ПДВ\n------\n9", "Ставка 20% сума ПДВ"},
        {"Кредиторська\n-----\nусього\n-----\n20", "Кредиторська усього"},
        {"Кількість бюджетних\nустанов\n3", "Кількість бюджетних установ"},
        {"Залишок на початок ------- 6", "Залишок на початок"},
        // No column number: every line stays.
        {"Сума шахт\nПлан", "Сума шахт План"},
        {"2110", "2110"},
        {"Ставка\n2026 року", "Ставка 2026 року"},
    };
    for (const auto& [caption, title] : cases) EXPECT_EQ(columnTitle(caption), title) << caption;
}

TEST(CellRule, RefusalMessageQuotesTheFirst40Characters) {
    const std::string pasted = std::string(39, 'a') + "ї" + std::string(100, 'b');
    EXPECT_EQ(refusalMessage("Виконавець програми", pasted, "не більше 254 символів, а введено 140"),
              "Невірне значення «" + std::string(39, 'a') +
                  "ї…» у колонці «Виконавець програми»: не більше 254 символів, а введено 140");
    EXPECT_EQ(quotedText("сто"), "сто");
    EXPECT_EQ(quotedText(std::string(40, 'a')), std::string(40, 'a'));
}

}  // namespace
}  // namespace pelt::framework
