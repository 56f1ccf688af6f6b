/*
 * Holds the rules the book windows share: how rows are listed, how a typed number is read, how a
 * row is added and how its mark is flipped. Adding goes through rowNumberOf, which decides whether
 * there is a number to store.
 */
#include "framework/rowbook/row_book.h"

#include <cctype>

#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::framework::rowbook {

db::Query bookListing() { return {.order = "nstr", .withDeleted = true}; }

std::vector<db::Record> bookRows(const db::Table& book) {
    if (book.decl().findTag("nstr") == nullptr) return book.fetch({.withDeleted = true});
    return book.fetch(bookListing());
}

std::optional<std::int64_t> rowNumberOf(std::string_view box) {
    box = text::trimBlanks(box);
    if (box.empty()) return std::nullopt;
    std::size_t at = 0;
    bool negative = false;
    // Either sign is stepped over, but only '-' makes the result negative.
    if (box[at] == '-' || box[at] == '+') negative = box[at++] == '-';
    std::int64_t number = 0;
    // "-12a" runs 1, 12, stops at 'a' and gives -12. The cast is needed because std::isdigit is
    // undefined for negative char values.
    for (; at < box.size() && std::isdigit(static_cast<unsigned char>(box[at])); ++at)
        number = number * 10 + (box[at] - '0');
    return negative ? -number : number;
}

std::optional<std::int64_t> addBookRow(db::Table& book, std::string_view numberBox, std::string_view name,
                                       const db::FieldValues& extra) {
    const auto number = rowNumberOf(numberBox);
    if (!number) {
        shell::messages().show(shell::MessageIcon::Information, kInputTitle, kNoRowNumber);
        return std::nullopt;
    }
    db::FieldValues values{{"nstr", db::Value(db::Decimal(*number))},
                           {"cname", db::Value(text::trimBlanks(name))}};
    values.insert(values.end(), extra.begin(), extra.end());
    return book.insert(values);
}

void toggleBookMark(db::Table& book, std::optional<std::int64_t> current) {
    // Marked rows are counted too, so a book whose rows are all marked can still have one
    // restored.
    if (!current || book.count({.withDeleted = true}) == 0) return;
    const auto row = book.get(*current);
    if (!row) return;
    if (row->deleted())
        book.recall(*current);
    else
        book.markDeleted(*current);
}

}  // namespace pelt::framework::rowbook
