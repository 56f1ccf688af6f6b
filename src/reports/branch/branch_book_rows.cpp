/*
 * Reads and extends the branch report's books of cost groups, cost kinds and indicators. Input
 * from the boxes is trimmed and checked before a row is inserted; missing input gives a message
 * and an empty result. For lists, the groups are ordered by section and turned into text padded to
 * a fixed width, so that the names line up.
 */
#include "reports/branch/branch_book_rows.h"

#include <algorithm>
#include <cctype>

#include "framework/rowbook/row_book.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::branch {

namespace {

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "Ж" is the
// bytes D0 96: D0 is counted, 96 is not, which gives 1.
std::size_t characters(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// Pads to 24 characters, not bytes: a Cyrillic name of 10 letters takes 20 bytes and still gets 14
// blanks. A longer name is not cut, and a number outside the section list gives 24 blanks.
std::string paddedSection(int tp) {
    if (tp < 0 || tp >= static_cast<int>(kCostSections.size())) return std::string(24, ' ');
    std::string name(kCostSections[static_cast<std::size_t>(tp)]);
    const std::size_t length = characters(name);
    if (length < 24) name.append(24 - length, ' ');
    return name;
}

std::optional<std::int64_t> addCostGroup(db::Table& groups, int tp, std::string_view name) {
    const auto trimmed = text::trimBlanks(name);
    if (trimmed.empty()) {
        shell::messages().show(shell::MessageIcon::Information, "Ввод данных",
                               "Вы не ввели наименование группы.");
        return std::nullopt;
    }
    return groups.insert(
        db::FieldValues{{"tp", db::Decimal(tp)}, {"cname", std::string(trimmed)}, {"nstr", db::Decimal(0)}});
}

// The sort is stable, so groups of the same section keep the order in which they were fetched.
std::vector<db::Record> costGroupRows(const db::Table& groups, bool withMarked) {
    auto rows = groups.fetch({.withDeleted = withMarked});
    std::stable_sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
        return a["tp"].decimal() < b["tp"].decimal();
    });
    return rows;
}

std::vector<std::pair<std::string, std::string>> costGroupChoices(const db::Table& groups) {
    // Each pair is the text to show, then the pkey that identifies the group.
    std::vector<std::pair<std::string, std::string>> choices;
    for (const auto& row : costGroupRows(groups))
        choices.emplace_back(paddedSection(static_cast<int>(row["tp"].decimal().rescaled(0).mantissa())) +
                                 std::string(text::trimBlanks(row["cname"].text())),
                             std::string(row["pkey"].text()));
    return choices;
}

std::optional<std::int64_t> addCostKind(db::Table& kinds, std::string_view numberBox, std::string_view name,
                                        std::string_view group, bool isGroup) {
    return framework::rowbook::addBookRow(kinds, numberBox, name,
                                          {{"zatr_gr", std::string(group)}, {"is_group", isGroup}});
}

BookRowAdded addNumberedRow(db::Table& book, std::string_view numberBox, std::string_view name,
                            db::FieldValues more) {
    const auto number = framework::rowbook::rowNumberOf(numberBox);
    const auto trimmed = text::trimBlanks(name);
    // When both boxes are unusable the number is reported, so the user is led to the first one.
    if (!number || trimmed.empty()) {
        shell::messages().show(shell::MessageIcon::Information, "Добавление новой записи",
                               "Введите пожалуйста значения, необходимые для ввода.");
        return {std::nullopt, number ? MissingBox::Name : MissingBox::Number};
    }
    // The number and name go in front of the caller's extra fields, so one insert writes the whole
    // row.
    more.insert(more.begin(), {{"nstr", db::Decimal(*number)}, {"cname", std::string(trimmed)}});
    return {book.insert(more), MissingBox::Number};
}

BookRowAdded addIndicator(db::Table& book, std::string_view numberBox, std::string_view name,
                          std::string_view sectionItem) {
    const auto item = text::trimBlanks(sectionItem);
    // Only the first character counts: "3 abc" gives 3, "12" gives 1, and an empty item or one
    // that starts with a letter gives 0. The cast keeps isdigit defined for the bytes of non-ASCII
    // text.
    const int tp =
        !item.empty() && std::isdigit(static_cast<unsigned char>(item.front())) ? item.front() - '0' : 0;
    return addNumberedRow(book, numberBox, name, {{"tp", std::int64_t{tp}}});
}

}  // namespace pelt::reports::branch
