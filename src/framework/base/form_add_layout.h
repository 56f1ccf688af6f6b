#pragma once
// The generated add-or-edit window of a grid: one label and one text box per grid column.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/geometry.h"

namespace pelt::framework {

inline constexpr std::string_view kFormAddCaption = "Добавить";
inline constexpr std::string_view kFormEditCaption = "Редактировать";
inline constexpr int kFormAddBoxMaxWidth = 200;
inline constexpr int kFormAddRowHeight = 20;

struct GridColumn {
    std::string caption;
    int width = 0;
};

struct FormAddField {
    Rect label;
    Rect box;
};

// Labels at left 25, top 22 * i + 25, 10 pixels per character of the longest caption, kept short
// enough for the widest column; boxes right after them, as wide as their column but at most 200.
std::vector<FormAddField> layoutFormAdd(const std::vector<GridColumn>& columns);

// The main table of a grid table: its alias up to and including the first underscore, then "main"
// ("bol_spr" -> "bol_main"); nullopt for an alias without an underscore.
std::optional<std::string> mainTableAlias(std::string_view gridAlias);

}  // namespace pelt::framework
