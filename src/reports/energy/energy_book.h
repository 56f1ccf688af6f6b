#pragma once
// Adding and marking rows of the energy row book.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/db/table.h"

namespace pelt::reports::energy {

inline constexpr std::string_view kBookInputMessage = "Введите пожалуйста значения, необходимые для ввода.";
inline constexpr std::string_view kBookInputTitle = "Добавление новой записи";

// Inserts a row with the number, the trimmed name and the code, its formulas empty; nullopt (and the
// message) when a box is blank. Gives the new row's record number.
std::optional<std::int64_t> addEnergyBookRow(db::Table& book, std::string_view number, std::string_view name,
                                             std::string_view code);

}  // namespace pelt::reports::energy
