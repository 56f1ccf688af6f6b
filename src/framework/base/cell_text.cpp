#include "framework/base/cell_text.h"

#include <algorithm>
#include <charconv>
#include <variant>

#include "platform/text/date.h"
#include "platform/text/trim.h"

namespace pelt::framework {
namespace {

template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T out{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return out;
}

bool isTime(std::string_view text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
    const auto hours = parseWhole<int>(text.substr(0, 2));
    const auto minutes = parseWhole<int>(text.substr(3, 2));
    const auto seconds = parseWhole<int>(text.substr(6, 2));
    return hours && minutes && seconds && *hours < 24 && *minutes < 60 && *seconds < 60;
}

std::optional<db::Value> parseDate(std::string_view text, bool withTime) {
    std::string_view time;
    if (withTime) {
        const auto blank = text.find(' ');
        if (blank != std::string_view::npos) {
            time = text::trimBlanks(text.substr(blank));
            text = text.substr(0, blank);
            if (!isTime(time)) return std::nullopt;
        }
    }
    const auto date = text::parseDayMonthYear(text);
    if (!date) return std::nullopt;
    if (date->isEmpty()) return time.empty() ? std::optional<db::Value>(db::Value{}) : std::nullopt;
    std::string stored = text::toStorageText(*date);
    if (withTime) stored += " " + std::string(time.empty() ? "00:00:00" : time);
    return db::Value(db::DateText{std::move(stored)});
}

bool isCrossMark(const db::Value& value) {
    if (const auto* amount = std::get_if<db::Decimal>(&value.variant())) return amount->isCross();
    if (const auto* whole = std::get_if<std::int64_t>(&value.variant())) return *whole == -1;
    return false;
}

bool isTypedCross(std::string_view text) { return text == "X" || text == "x" || text == "Х" || text == "х"; }

std::optional<db::Value> parseAmount(const db::FieldDecl& field, std::string_view text) {
    if (text.empty()) return db::Value(db::Decimal(0));
    const auto amount = db::Decimal::parse(text);
    if (!amount || amount->rescaled(field.decimals) != *amount) return std::nullopt;
    return db::Value(*amount);
}

std::optional<db::Value> parseLogical(std::string_view text, LogicalText style) {
    if (style == LogicalText::Digits) {
        if (text == "1" || text == "0") return db::Value(text == "1");
        return std::nullopt;
    }
    if (text.empty() || text == "F" || text == "f" || text == "0") return db::Value(false);
    if (text == "T" || text == "t" || text == "1") return db::Value(true);
    return std::nullopt;
}

}  // namespace

std::string cellText(const db::FieldDecl& field, const db::Value& value, const CellRule& rule) {
    if (value.isEmpty()) return {};
    if (field.isDateLike()) {
        const std::string_view stored = value.date();
        const auto date = text::parseStorageDate(stored.substr(0, 10));
        if (!date) return std::string(stored);
        std::string shown = text::toDayMonthYear(*date);
        if (rule.withTime) shown += stored.substr(std::min<std::size_t>(10, stored.size()));
        return shown;
    }
    if (field.isScaled() || field.type == db::FieldType::Integer) {
        if (rule.crossMark && isCrossMark(value)) return "X";
        if (rule.fieldDecimals && field.isScaled()) return value.decimal().toString(field.decimals);
    }
    if (field.type == db::FieldType::Logical && rule.logical == LogicalText::Digits)
        return value.logical() ? "1" : "0";
    std::string shown = value.toString();
    return rule.trimText ? std::string(text::trimBlanks(shown)) : shown;
}

std::optional<db::Value> parseCell(const db::FieldDecl& field, std::string_view typed, const CellRule& rule) {
    const std::string_view text = text::trimBlanks(typed);
    if (field.isText()) return db::Value(std::string(typed));
    if (field.isDateLike()) return parseDate(text, rule.withTime && field.type == db::FieldType::DateTime);
    if (field.type == db::FieldType::Logical) return parseLogical(text, rule.logical);
    if (rule.crossMark && isTypedCross(text)) return db::Value(db::Decimal(-1));
    if (rule.fieldDecimals) return parseAmount(field, text);
    switch (field.type) {
        case db::FieldType::Integer:
            if (text.empty()) return db::Value(0);
            if (const auto whole = parseWhole<std::int64_t>(text)) return db::Value(*whole);
            return std::nullopt;
        case db::FieldType::Double:
            if (text.empty()) return db::Value(0.0);
            if (const auto real = parseWhole<double>(text)) return db::Value(*real);
            return std::nullopt;
        default:
            if (text.empty()) return db::Value(db::Decimal{});
            if (const auto amount = db::Decimal::parse(text)) return db::Value(*amount);
            return std::nullopt;
    }
}

}  // namespace pelt::framework
