#pragma once
// The declaration's row book nds_spr: a line appended after every other with its code, section and
// name; the sections offered from nds_rozdil.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/db/table.h"

namespace pelt::reports::tax {

inline constexpr const char* kNoCode = "Для добавления записи необходимо ввести код строки";
inline constexpr const char* kNoSection = "Для добавления записи необходимо выбрать роздел (1 .. 3)";
inline constexpr const char* kNoName = "Для добавления записи необходимо ввести наименование строки";

// Appends the line (code and name trimmed, empty cells); a blank code, no section (0) or a blank name
// gives its message and adds nothing.
std::variant<std::int64_t, std::string> addNdsBookRow(db::Table& book, std::string_view code, int section,
                                                      std::string_view name);

// The sections of nds_rozdil: the name shown and the number.
std::vector<std::pair<std::string, int>> ndsSections(const db::Table& rozdil);

}  // namespace pelt::reports::tax
