#pragma once
// The two books of the pension-fund report: the report types pen_tp and the report rows pen_spr. A
// row's deletion mark is set and cleared again by the same button (framework::rowbook::toggleBookMark).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table.h"

namespace pelt::reports::payroll::pension {

// What the type book refuses: no name, no number (both when both are missing). A number already used is
// accepted.
enum class TypeRefusal { NoName, NoNumber };
inline constexpr const char* kNoTypeName = "Вы не ввели наименование группы.";
inline constexpr const char* kNoTypeNumber = "Вы не ввели номер группы.";

// Adds a type of the number (one digit) with the trimmed name and comment; gives the refusals instead,
// adding nothing.
std::vector<TypeRefusal> addType(db::Table& types, std::string_view name, std::string_view number,
                                 std::string_view comment);

// Adds a report row of the type as typed, without any test; gives its record number.
std::int64_t addBookRow(db::Table& rows, std::string_view cnum, bool lerr, std::string_view cname,
                        std::int64_t type);

struct TypeChoice {
    std::int64_t id;
    std::string name;
};
// The type chooser: the types ordered by id.
std::vector<TypeChoice> typeChoices(const db::Table& types);

}  // namespace pelt::reports::payroll::pension
