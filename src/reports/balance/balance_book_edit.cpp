#include "reports/balance/balance_book_edit.h"

#include "framework/rowbook/row_book.h"
#include "platform/text/trim.h"
#include "reports/balance/balance_books.h"
#include "shell/core/messages.h"

namespace pelt::reports::balance {

std::optional<std::int64_t> addGroup(db::Table& groups, int kind, std::string_view name) {
    const std::string_view trimmed = text::trimBlanks(name);
    if (trimmed.empty()) {
        shell::messages().show(shell::MessageIcon::Information, framework::rowbook::kInputTitle,
                               kNoGroupName);
        return std::nullopt;
    }
    return groups.insert({{"a_p", kind}, {"ctype", std::string(trimmed)}});
}

std::optional<std::int64_t> addBalanceRow(db::Table& book, std::string_view groupKey,
                                          std::string_view numberBox, std::string_view name, bool isGroup,
                                          std::int64_t kind) {
    const auto number = framework::rowbook::rowNumberOf(numberBox);
    if (!number) {
        shell::messages().show(shell::MessageIcon::Information, framework::rowbook::kInputTitle,
                               framework::rowbook::kNoRowNumber);
        return std::nullopt;
    }
    return book.insert({{"p_bal_type", std::string(groupKey)},
                        {"nstr", *number},
                        {"cname", std::string(text::trimBlanks(name))},
                        {"is_group", isGroup},
                        {"p_adi_tp", kind}});
}

std::vector<std::pair<std::string, std::string>> groupChoices(const db::Table& groups) {
    std::vector<std::pair<std::string, std::string>> choices;
    for (const db::Record& g :
         groups.fetch({.where = {}, .params = {}, .order = "a_p", .withDeleted = false}))
        choices.emplace_back(kindCaption(static_cast<int>(g["a_p"].decimal().rescaled(0).mantissa())) +
                                 " | " + std::string(text::trimBlanks(g["ctype"].text())),
                             std::string(g["pkey"].text()));
    return choices;
}

}  // namespace pelt::reports::balance
