/*
 * Composes header text for the book's columns and puts a duplicate-number check in front of the
 * shared row adding.
 */
#include "reports/branch/plan_row_book.h"

#include <fmt/format.h>

#include "framework/rowbook/row_book.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::branch {

std::string planBookHeader(const PlanBookColumn& column) {
    // Field pvg1_2 gives Видобуток, Склад, Зольність and b on four lines; pvg1_1 has no
    // composition and gives three.
    return fmt::format("{}\n{}{}\n{}", column.group, column.composition ? "Склад\n" : "", column.measure,
                       column.letter);
}

BookRowAdded addPlanRow(db::Table& book, std::string_view numberBox, std::string_view name) {
    const auto number = framework::rowbook::rowNumberOf(numberBox);
    // Checked only when both boxes are filled; otherwise addNumberedRow handles the incomplete
    // input.
    if (number && !text::trimBlanks(name).empty() &&
        book.count({.where = "nstr = :nstr", .params = {{"nstr", *number}}}) > 0) {
        shell::messages().show(shell::MessageIcon::Information, "Добавление новой записи",
                               fmt::format("Рядок № {} вже є в довіднику.", *number));
        return {std::nullopt, MissingBox::Number};
    }
    return addNumberedRow(book, numberBox, name);
}

}  // namespace pelt::reports::branch
