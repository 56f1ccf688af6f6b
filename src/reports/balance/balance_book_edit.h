#pragma once
// Adding to the balance's group book and row book as their editors do: an empty name or number box
// tells the user and adds nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/table.h"

namespace pelt::reports::balance {

inline constexpr std::string_view kNoGroupName = "Вы не ввели наименование группы.";
inline constexpr std::string_view kBooksCaption = "Справочник - группы формы баланс";

// A group of the kind with the trimmed name; gives its record number.
std::optional<std::int64_t> addGroup(db::Table& groups, int kind, std::string_view name);

// A row of the group, the number of the box (digits only), the trimmed name, the group flag and the
// balance kind; gives its record number.
std::optional<std::int64_t> addBalanceRow(db::Table& book, std::string_view groupKey,
                                          std::string_view numberBox, std::string_view name, bool isGroup,
                                          std::int64_t kind);

// Every group as "kind caption | name" with its key, ordered by kind (marked ones left out).
std::vector<std::pair<std::string, std::string>> groupChoices(const db::Table& groups);

}  // namespace pelt::reports::balance
