#pragma once
// The books of part 5 of annual report No. 5: the row types (g5_tp), added by code, and the book rows
// (g5_spr), each added with the type chosen from the types' list.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table.h"

namespace pelt::reports::self_supporting {

inline constexpr std::string_view kNoTypeCode = "Вы не ввели код.";

struct PartFiveType {
    std::string name;
    std::int64_t code = 0;
};

// Every type, marked ones included, in code order (stored order among equal codes).
std::vector<PartFiveType> partFiveTypes(const db::Table& types);

// The name of the first listed type with the code; empty when none has it.
std::string partFiveTypeName(const std::vector<PartFiveType>& types, std::int64_t code);

// Appends a type coded by the number at the start of the box, with the trimmed name, whether or not the
// code is in use. A blank box shows kNoTypeCode and adds nothing. Gives the new row.
std::optional<std::int64_t> addPartFiveType(db::Table& types, std::string_view codeBox,
                                            std::string_view name);

// Appends a book row of the type (0 for none chosen) as the row book adds its rows.
std::optional<std::int64_t> addPartFiveBookRow(db::Table& book, std::optional<std::int64_t> type,
                                               std::string_view numberBox, std::string_view name);

}  // namespace pelt::reports::self_supporting
