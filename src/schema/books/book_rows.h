#pragma once
// Helpers the reference-book editors share: the deletion-mark toggle, whole numbers read from cells
// and entry boxes, and the leading characters of a name shown in a drop-down list.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/table.h"
#include "platform/text/codepage.h"

namespace pelt::schema::books {

// Marks the row, or takes the mark back when it is marked. False when there is no such row.
bool toggleDeletionMark(db::Table& table, std::int64_t recno);

// A text cell without the blanks around it.
std::string trimmedText(const db::Value& value);

// A numeric cell as a whole number (an empty cell is 0).
std::int64_t wholeNumber(const db::Value& value);

// The text of an entry box as a whole number: blanks around it are ignored, an optional sign is
// allowed. Empty text gives 0 in `number` and false in `entered`; other text gives nullopt.
struct EnteredNumber {
    std::int64_t number = 0;
    bool entered = false;
};
std::optional<EnteredNumber> parseEntered(std::string_view text);

using text::firstChars;

}  // namespace pelt::schema::books
