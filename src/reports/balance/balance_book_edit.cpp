/*
 * Describes the balance's row book for the grouped book window and adds groups to its group book.
 */
#include "reports/balance/balance_book_edit.h"

#include "framework/rowbook/row_book.h"
#include "platform/text/trim.h"
#include "reports/balance/balance_books.h"
#include "schema/report_schema.h"
#include "shell/core/messages.h"

namespace pelt::reports::balance {

framework::rowbook::GroupedBookDecl balanceRowBook() {
    // Both lookups are dereferenced unchecked, so the schema must hold bal_spr and bal_type under
    // these names.
    return {.book = *schema::reportSchema().find("bal_spr"),
            .groups = *schema::reportSchema().find("bal_type"),
            .caption = std::string(kBooksCaption),
            .groupCaption = kindCaption,
            .boldColumn = true};
}

std::optional<std::int64_t> addGroup(db::Table& groups, int kind, std::string_view name) {
    // Trimming precedes the test, so a name of blanks alone counts as empty, and the stored name
    // has no outer blanks.
    const std::string_view trimmed = text::trimBlanks(name);
    if (trimmed.empty()) {
        shell::messages().show(shell::MessageIcon::Information, framework::rowbook::kInputTitle,
                               kNoGroupName);
        return std::nullopt;
    }
    return groups.insert({{"a_p", kind}, {"ctype", std::string(trimmed)}});
}

}  // namespace pelt::reports::balance
