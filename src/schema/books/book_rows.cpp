#include "schema/books/book_rows.h"

#include <charconv>

#include "platform/text/codepage.h"
#include "platform/text/trim.h"

namespace pelt::schema::books {

bool toggleDeletionMark(db::Table& table, std::int64_t recno) {
    const auto row = table.get(recno);
    if (!row) return false;
    if (row->deleted())
        table.recall(recno);
    else
        table.markDeleted(recno);
    return true;
}

std::string trimmedText(const db::Value& value) { return std::string(text::trimBlanks(value.text())); }

std::int64_t wholeNumber(const db::Value& value) {
    const db::Decimal amount = value.decimal().rescaled(0);
    return amount.mantissa();
}

std::optional<EnteredNumber> parseEntered(std::string_view text) {
    text = text::trimBlanks(text);
    if (text.empty()) return EnteredNumber{};
    if (text.front() == '+') text.remove_prefix(1);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return EnteredNumber{number, true};
}

}  // namespace pelt::schema::books
