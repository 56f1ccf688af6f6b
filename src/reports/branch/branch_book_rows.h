#pragma once
// Adding rows to the cost-group and indicator books: the four sections of the cost report, a group
// from its section and name, an indicator from its row number, name and section.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/table.h"

namespace pelt::reports::branch {

inline constexpr std::array<std::string_view, 4> kCostSections = {
    "Повна собівартість", "Виробнича собівартість", "Адміністративні витрати", "Витрати на збут"};

// The section's name padded with blanks to 24 characters, as the books' lists show it.
std::string paddedSection(int tp);

// A group of section `tp` with the trimmed name and row code 0; a blank name shows the message and adds
// nothing. Gives the new row's record number.
std::optional<std::int64_t> addCostGroup(db::Table& groups, int tp, std::string_view name);
// The live groups by section, in the order they were added within one.
std::vector<db::Record> costGroupRows(const db::Table& groups, bool withMarked = false);

// The live groups as the cost-kind book offers them: the padded section and the name, with the key.
std::vector<std::pair<std::string, std::string>> costGroupChoices(const db::Table& groups);
// A cost kind from the row-number box (a blank one shows the message and adds nothing), the trimmed name,
// the chosen group's key and the group flag.
std::optional<std::int64_t> addCostKind(db::Table& kinds, std::string_view numberBox, std::string_view name,
                                        std::string_view group, bool isGroup);

// Which box a row that cannot be added needs.
enum class MissingBox { Number, Name };
struct BookRowAdded {
    std::optional<std::int64_t> recno;
    MissingBox focus = MissingBox::Number;
};
// A row from the row-number box and the trimmed name with `more`; a blank number or name shows
// "Введите пожалуйста значения, необходимые для ввода." and adds nothing.
BookRowAdded addNumberedRow(db::Table& book, std::string_view numberBox, std::string_view name,
                            db::FieldValues more = {});
// An indicator from the row-number box, the trimmed name and the section item ("2 Розділ": 2; an empty
// item: 0); a blank number or name shows the message and adds nothing.
BookRowAdded addIndicator(db::Table& book, std::string_view numberBox, std::string_view name,
                          std::string_view sectionItem);

}  // namespace pelt::reports::branch
