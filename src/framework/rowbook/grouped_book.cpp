/*
 * Turns entry-box text into a stored row and stored groups into list choices for a grouped book's
 * window. The key paired with each choice is what a caller hands back as the group of a new row.
 */
#include "framework/rowbook/grouped_book.h"

#include "framework/rowbook/row_book.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::framework::rowbook {

std::string sideCaption(int kind) { return kind == 0 ? "Актив" : "Пассив"; }

std::optional<std::int64_t> addGroupedRow(db::Table& book, std::string_view groupKey, std::string_view numberBox,
                                          std::string_view name, bool isGroup, std::int64_t type) {
    // Parsed before anything is written, so a refused number leaves the book untouched; a number
    // already in the book is not looked for.
    const auto number = rowNumberOf(numberBox);
    if (!number) {
        shell::messages().show(shell::MessageIcon::Information, kInputTitle, kNoRowNumber);
        return std::nullopt;
    }
    return book.insert({{"p_bal_type", std::string(groupKey)},
                        {"nstr", *number},
                        {"cname", std::string(text::trimBlanks(name))},
                        {"is_group", isGroup},
                        {"p_adi_tp", type}});
}

std::vector<std::pair<std::string, std::string>> groupChoices(const db::Table& groups, GroupCaption caption) {
    std::vector<std::pair<std::string, std::string>> choices;
    // With sideCaption, a group of kind 0 named "Cash " is offered as "Актив | Cash".
    for (const db::Record& g : groups.fetch({.where = {}, .params = {}, .order = "a_p", .withDeleted = false}))
        choices.emplace_back(caption(static_cast<int>(g["a_p"].decimal().rescaled(0).mantissa())) + " | " +
                                 std::string(text::trimBlanks(g["ctype"].text())),
                             std::string(g["pkey"].text()));
    return choices;
}

}  // namespace pelt::framework::rowbook
