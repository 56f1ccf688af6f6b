/*
 * Turns stored field values into the text of a cell and typed text back into values, giving a
 * reason in Ukrainian when the text is refused. cellText and readCell take the same CellRule, so a
 * -1 shown as X is read from X as -1 again. The readers below hand back a CellRead holding either
 * a value or the reason; parseCell passes on the value alone. The last functions word captions and
 * refusals for the user.
 */
#include "framework/base/cell_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "platform/text/date.h"
#include "platform/text/trim.h"

namespace pelt::framework {
namespace {

// The whole text must be consumed, so "12a", an empty text and a number too large for T all give
// nothing. std::from_chars also takes no leading plus and no blanks.
template <class T>
std::optional<T> parseWhole(std::string_view text) {
    T out{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return out;
}

// The places are fixed: 23:59:59 passes, while 24:00:00 and 9:05:00 do not.
bool isTime(std::string_view text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
    const auto hours = parseWhole<int>(text.substr(0, 2));
    const auto minutes = parseWhole<int>(text.substr(3, 2));
    const auto seconds = parseWhole<int>(text.substr(6, 2));
    return hours && minutes && seconds && *hours < 24 && *minutes < 60 && *seconds < 60;
}

// Expects text already trimmed, as readCell passes it, so a blank inside it parts the date from a
// time. A missing time is stored as 00:00:00.
std::optional<db::Value> parseDate(std::string_view text, bool withTime) {
    std::string_view time;
    if (withTime) {
        const auto blank = text.find(' ');
        if (blank != std::string_view::npos) {
            // The time is taken before `text` is cut down to the date; the other way round it
            // would be lost.
            time = text::trimBlanks(text.substr(blank));
            text = text.substr(0, blank);
            if (!isTime(time)) return std::nullopt;
        }
    }
    const auto date = text::parseDayMonthYear(text);
    if (!date) return std::nullopt;
    // An empty date is a valid entry and gives an empty value, while nullopt means refusal. A time
    // typed beside an empty date is refused.
    if (date->isEmpty()) return time.empty() ? std::optional<db::Value>(db::Value{}) : std::nullopt;
    std::string stored = text::toStorageText(*date);
    if (withTime) stored += " " + std::string(time.empty() ? "00:00:00" : time);
    return db::Value(db::DateText{std::move(stored)});
}

// Only a held decimal or whole number can be a cross; a value of another kind, such as a double of
// -1, is not one.
bool isCrossMark(const db::Value& value) {
    if (const auto* amount = std::get_if<db::Decimal>(&value.variant())) return amount->isCross();
    if (const auto* whole = std::get_if<std::int64_t>(&value.variant())) return *whole == -1;
    return false;
}

// The Latin and the Cyrillic letter look alike but are different characters, so both are taken, in
// either case.
bool isTypedCross(std::string_view text) { return text == "X" || text == "x" || text == "Х" || text == "х"; }

using Read = CellRead;

Read refused(std::string why) { return {std::nullopt, std::move(why)}; }

// Characters of a UTF-8 text.
std::size_t characters(std::string_view text) {
    // Counts the bytes that do not continue a character (those not of the form 10xxxxxx): "Їжа" is
    // 6 bytes and 3 characters.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The digits a numeric field keeps before the point; 0 when it sets no bound.
int wholeDigits(const db::FieldDecl& field) {
    // The point takes one place of the width when there are decimals: width 12 with 2 decimals
    // leaves 9 digits, with none it leaves 12.
    if (field.width <= 0 || !field.isScaled()) return 0;
    return field.width - field.decimals - (field.decimals > 0 ? 1 : 0);
}

// A number within the field's digits before and after the point.
Read fitted(const db::FieldDecl& field, db::Decimal amount, bool fieldDecimals) {
    // An amount that changes when rescaled had digits beyond the field's decimals: with 2 decimals
    // 1.250 passes and 1.255 is refused.
    if (fieldDecimals && amount.rescaled(field.decimals) != amount)
        return refused(fmt::format("більше {} знаків після коми", field.decimals));
    if (const int whole = wholeDigits(field); whole > 0) {
        // The whole part as written, not rounded: 99.99 has two digits before the point.
        const std::string digits = amount.toString();
        // Counts digits up to the point and skips the sign, so -1234.5 has 4.
        const auto count = std::count_if(digits.begin(), std::find(digits.begin(), digits.end(), '.'),
                                         [](char c) { return c >= '0' && c <= '9'; });
        if (count > whole) return refused(fmt::format("більше {} цифр до коми", whole));
    }
    return {db::Value(amount), {}};
}

// More digits than any amount holds.
Read overlong(const db::FieldDecl& field) {
    if (const int whole = wholeDigits(field); whole > 0)
        return refused(fmt::format("більше {} цифр до коми", whole));
    return refused("задовге число");
}

// An empty cell reads as 0, not as an empty value. When parsing fails on text that still has the
// form of a number, its length is blamed, otherwise its characters.
Read readNumber(const db::FieldDecl& field, std::string_view text, bool fieldDecimals) {
    if (text.empty()) return {db::Value(db::Decimal(0)), {}};
    const auto amount = db::Decimal::parse(text);
    if (!amount) return isNumberText(text) ? overlong(field) : refused("дозволено лише цифри, знак і кома");
    return fitted(field, *amount, fieldDecimals);
}

// The Digits style wants an explicit 1 or 0 and refuses an empty cell, which the other style reads
// as false.
Read readLogical(std::string_view text, LogicalText style) {
    if (style == LogicalText::Digits) {
        if (text == "1" || text == "0") return {db::Value(text == "1"), {}};
        return refused("дозволено лише 1 або 0");
    }
    if (text.empty() || text == "F" || text == "f" || text == "0") return {db::Value(false), {}};
    if (text == "T" || text == "t" || text == "1") return {db::Value(true), {}};
    return refused("дозволено лише T або F");
}

}  // namespace

std::string cellText(const db::FieldDecl& field, const db::Value& value, const CellRule& rule) {
    if (value.isEmpty()) return {};
    if (field.isDateLike()) {
        const std::string_view stored = value.date();
        const auto date = text::parseStorageDate(stored.substr(0, 10));
        // A stored date that cannot be parsed is shown as it stands, so the user sees it instead
        // of a blank cell.
        if (!date) return std::string(stored);
        std::string shown = text::toDayMonthYear(*date);
        // The date is the first ten characters; what follows, its leading blank included, is the
        // time. The bound keeps substr from throwing on a shorter text.
        if (rule.withTime) shown += stored.substr(std::min<std::size_t>(10, stored.size()));
        return shown;
    }
    if (field.isScaled() || field.type == db::FieldType::Integer) {
        // Tested before the decimals are applied, otherwise a cross in a field with 2 decimals
        // would show as -1.00.
        if (rule.crossMark && isCrossMark(value)) return "X";
        if (rule.fieldDecimals && field.isScaled()) return value.decimal().toString(field.decimals);
    }
    if (field.type == db::FieldType::Logical && rule.logical == LogicalText::Digits)
        return value.logical() ? "1" : "0";
    std::string shown = value.toString();
    return rule.trimText ? std::string(text::trimBlanks(shown)) : shown;
}

// Follows the numeric branch of cellText and must change with it. Nothing is returned for empty or
// non-numeric cells, nor for numbers shown without the field's decimals.
std::optional<NumberShape> numberShape(const db::FieldDecl& field, const db::Value& value,
                                       const CellRule& rule) {
    if (value.isEmpty() || !(field.isScaled() || field.type == db::FieldType::Integer)) return std::nullopt;
    if (rule.crossMark && isCrossMark(value)) return NumberShape{.cross = true};
    if (!rule.fieldDecimals || !field.isScaled()) return std::nullopt;
    const auto* held = std::get_if<db::Decimal>(&value.variant());
    db::Decimal shown = held != nullptr ? *held : value.decimal();
    // Rescaled only when the scale differs, so an amount already held at the field's scale is used
    // as it is.
    if (shown.scale() != field.decimals) shown = shown.rescaled(field.decimals);
    return amountShape(shown, false);
}

// The field's type decides the reader, and the order counts: text, date and logical fields are
// settled first, so an X typed into a text field stays a letter.
CellRead readCell(const db::FieldDecl& field, std::string_view typed, const CellRule& rule) {
    const std::string_view text = text::trimBlanks(typed);
    if (field.isText()) {
        // The table drops trailing blanks, so they do not count.
        const std::size_t length = characters(typed.substr(0, typed.find_last_not_of(' ') + 1));
        // The width counts characters, not bytes. A cell of blanks alone has length 0, because
        // npos + 1 wraps round to 0.
        if (field.type == db::FieldType::Character && field.width > 0 &&
            length > static_cast<std::size_t>(field.width))
            return refused(fmt::format("не більше {} символів, а введено {}", field.width, length));
        // Stored as typed, leading blanks included; the trimmed `text` is for the other types.
        return {db::Value(std::string(typed)), {}};
    }
    if (field.isDateLike()) {
        // The time is split off only when the rule asks for it and the field can hold one.
        auto date = parseDate(text, rule.withTime && field.type == db::FieldType::DateTime);
        if (!date) return refused("потрібна дата день/місяць/рік");
        return {std::move(date), {}};
    }
    if (field.type == db::FieldType::Logical) return readLogical(text, rule.logical);
    // Must come before the number readers, which would refuse the letter. The value is a decimal
    // -1 even for an integer field, and isCrossMark accepts both forms.
    if (rule.crossMark && isTypedCross(text)) return {db::Value(db::Decimal(-1)), {}};
    if (rule.fieldDecimals) return readNumber(field, text, true);
    // Reached only without fieldDecimals. Integer and double fields need the bare form of
    // std::from_chars: "1 000" is refused, and so is "1,5" in a double field, which wants a point.
    switch (field.type) {
        case db::FieldType::Integer:
            if (text.empty()) return {db::Value(0), {}};
            if (const auto whole = parseWhole<std::int64_t>(text)) return {db::Value(*whole), {}};
            return refused("дозволено лише цілі числа");
        case db::FieldType::Double:
            if (text.empty()) return {db::Value(0.0), {}};
            if (const auto real = parseWhole<double>(text)) return {db::Value(*real), {}};
            return refused("дозволено лише цифри, знак і крапка");
        default:
            if (text.empty()) return {db::Value(db::Decimal{}), {}};
            return readNumber(field, text, false);
    }
}

std::optional<db::Value> parseCell(const db::FieldDecl& field, std::string_view typed, const CellRule& rule) {
    return readCell(field, typed, rule).value;
}

// Judges the form only, not the size: "-1 234,50" passes, while a lone "-" fails for want of a
// digit.
bool isNumberText(std::string_view typed) {
    const std::string_view text = text::trimBlanks(typed);
    std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    bool digit = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if ((c == ',' || c == '.') && !point) {
            // A second comma or point falls through to the last branch and fails, so "1,2,3" is no
            // number.
            point = true;
        } else if (c != ' ') {
            return false;
        }
    }
    return digit;
}

std::string quotedText(std::string_view typed) {
    constexpr std::size_t kShown = 40;
    std::size_t at = 0;
    for (std::size_t shown = 0; at < typed.size(); ++at) {
        // Continuation bytes are not counted, so the cut falls at the start of the 41st character
        // and splits none; a text of exactly 40 comes back whole.
        if ((static_cast<unsigned char>(typed[at]) & 0xC0) == 0x80) continue;
        if (shown++ == kShown) return std::string(typed.substr(0, at)) + "…";
    }
    return std::string(typed);
}

namespace {

// A printed form's column number: up to three digits and at most one letter after them.
bool isColumnNumber(std::string_view line) {
    // "12" and "12а" pass; "2024" has too many digits, and "12." ends in a character below 'A'.
    // The lead bytes of Cyrillic letters lie above it.
    const std::size_t digits = std::min(line.find_first_not_of("0123456789"), line.size());
    if (digits == 0 || digits > 3) return false;
    if (digits == line.size()) return true;
    return characters(line.substr(digits)) == 1 && static_cast<unsigned char>(line[digits]) >= 'A';
}

// The caption's lines, a run of three or more dashes or underscores parting them as a line end does.
std::vector<std::string> captionLines(std::string_view caption) {
    // Starts with one line so that back() is valid from the first character.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < caption.size();) {
        const char c = caption[i];
        // Equal characters are taken a run at a time: "a---b" parts into "a" and "b", while "a--b"
        // stays one line.
        const std::size_t run = std::min(caption.find_first_not_of(c, i), caption.size()) - i;
        if (c == '\n' || ((c == '-' || c == '_') && run >= 3))
            lines.emplace_back();
        else
            lines.back().append(caption.substr(i, run));
        i += run;
    }
    std::erase_if(lines, [](std::string& line) {
        line = std::string(text::trimBlanks(line));
        return line.empty();
    });
    return lines;
}

}  // namespace

std::string columnTitle(std::string_view caption) {
    std::vector<std::string> lines = captionLines(caption);
    // The column number goes only when another line remains, so a caption of "5" alone keeps its
    // 5.
    if (lines.size() > 1 && isColumnNumber(lines.back())) lines.pop_back();
    std::string title;
    for (const std::string& line : lines) {
        for (const char c : line) {
            // Drops leading and repeated blanks, while the blank added after each line joins it to
            // the next: "Назва---області" followed by a line "3" gives "Назва області".
            if (c == ' ' && (title.empty() || title.back() == ' ')) continue;
            title += c;
        }
        title += ' ';
    }
    return std::string(text::trimBlanks(title));
}

// The typed text is shortened by quotedText, but the caption goes in as given; columnTitle is not
// applied here.
std::string refusalMessage(std::string_view caption, std::string_view typed, std::string_view why) {
    return fmt::format("Невірне значення «{}» у колонці «{}»: {}", quotedText(typed), caption, why);
}

}  // namespace pelt::framework
