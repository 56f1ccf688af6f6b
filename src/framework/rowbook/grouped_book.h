#pragma once
// A row book whose rows belong to the balance groups (bal_type: a kind `a_p` and a name `ctype`) and to
// one report type: the balance's rows and the rows of Form 1-m.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/table.h"

namespace pelt::framework::rowbook {

// The caption of a group kind as a book shows it.
using GroupCaption = std::string (*)(int kind);

// What a grouped book's window edits and shows.
struct GroupedBookDecl {
    db::TableDecl book;
    db::TableDecl groups;  // bal_type
    std::string caption;
    GroupCaption groupCaption;
    bool boldColumn = false;  // "Жирным"
};

// "Актив" for kind 0, "Пассив" for every other.
std::string sideCaption(int kind);

// A row of the group, the number of the box (digits only), the trimmed name, the group flag and the
// report type; a blank box shows the message and adds nothing. Gives the new row's record number.
std::optional<std::int64_t> addGroupedRow(db::Table& book, std::string_view groupKey, std::string_view numberBox,
                                          std::string_view name, bool isGroup, std::int64_t type);

// Every group as "caption | name" with its key, ordered by kind (marked ones left out).
std::vector<std::pair<std::string, std::string>> groupChoices(const db::Table& groups, GroupCaption caption);

}  // namespace pelt::framework::rowbook
