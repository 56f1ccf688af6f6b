#include "framework/report/cell_text.h"

#include "framework/report/cells.h"
#include "platform/text/date.h"
#include "platform/text/trim.h"

namespace pelt::framework::report {
std::string displayText(const db::FieldDecl& field, const db::Value& value) {
    if (value.isEmpty()) return {};
    if (field.isDateLike()) {
        const auto date = text::parseStorageDate(value.date().substr(0, 10));
        return date ? text::toDayMonthYear(*date) : std::string(value.date());
    }
    if (field.isScaled() || field.type == db::FieldType::Integer) {
        if (isCrossCell(value)) return "X";
        return field.isScaled() ? amountOf(value).toString(field.decimals) : std::to_string(wholeOf(value));
    }
    if (field.type == db::FieldType::Logical) return value.logical() ? "1" : "0";
    return std::string(text::trimBlanks(value.toString()));
}

std::optional<db::Value> parseCellText(const db::FieldDecl& field, std::string_view text) {
    const std::string_view t = text::trimBlanks(text);
    if (field.isText()) return db::Value(std::string(text));
    if (field.isDateLike()) {
        const auto date = text::parseDayMonthYear(t);
        if (!date) return std::nullopt;
        return date->isEmpty() ? db::Value() : db::Value(db::DateText{text::toStorageText(*date)});
    }
    if (field.type == db::FieldType::Logical) {
        if (t == "1" || t == "0") return db::Value(t == "1");
        return std::nullopt;
    }
    if (t == "X" || t == "x" || t == "Х" || t == "х") return db::Value(db::Decimal(-1));
    if (t.empty()) return db::Value(db::Decimal(0));
    const auto amount = db::Decimal::parse(t);
    if (!amount || amount->rescaled(field.decimals) != *amount) return std::nullopt;
    return db::Value(*amount);
}

}  // namespace pelt::framework::report
