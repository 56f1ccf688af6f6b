#pragma once
// Adding to the balance's group book as its editor does: an empty name box tells the user and adds
// nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/rowbook/grouped_book.h"
#include "platform/db/table.h"

namespace pelt::reports::balance {

inline constexpr std::string_view kNoGroupName = "Вы не ввели наименование группы.";
inline constexpr std::string_view kBooksCaption = "Справочник - группы формы баланс";

// The balance's row book bal_spr in its grouped book window.
framework::rowbook::GroupedBookDecl balanceRowBook();

// A group of the kind with the trimmed name; gives its record number.
std::optional<std::int64_t> addGroup(db::Table& groups, int kind, std::string_view name);

}  // namespace pelt::reports::balance
