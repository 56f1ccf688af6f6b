#pragma once
// The row types of Form 2 (f_2_tp): a type is added with its name trimmed; an empty name is refused.
#include <string_view>

#include "platform/db/table.h"

namespace pelt::reports::self_supporting {

inline constexpr const char* kNoTypeName = "Вы не ввели наименование группы.";

// Adds the type and answers true; an empty name shows kNoTypeName and adds nothing.
bool addRowType(db::Table& types, std::string_view name);

}  // namespace pelt::reports::self_supporting
