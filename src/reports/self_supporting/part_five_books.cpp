/*
 * Keeps the types and book rows from which part 5 is listed. partFiveTypes supplies the choices,
 * and the code picked there goes to addPartFiveBookRow, which stores it in the row's tp.
 * ReportFivePartForm::addList later resolves that tp to a type name, so the code is the only link
 * between the two tables.
 */
#include "reports/self_supporting/part_five_books.h"

#include <algorithm>

#include "framework/report/cells.h"
#include "framework/rowbook/row_book.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::self_supporting {

std::vector<PartFiveType> partFiveTypes(const db::Table& types) {
    std::vector<PartFiveType> listed;
    for (const db::Record& type : types.fetch({.withDeleted = true}))
        listed.push_back({std::string(type["cname"].text()), framework::report::wholeOf(type["id"])});
    std::stable_sort(listed.begin(), listed.end(),
                     [](const PartFiveType& a, const PartFiveType& b) { return a.code < b.code; });
    return listed;
}

// Codes may repeat, because addPartFiveType does not look for an existing one. With "A" and "B"
// both stored under 3 in that order, code 3 gives "A".
std::string partFiveTypeName(const std::vector<PartFiveType>& types, std::int64_t code) {
    const auto found =
        std::find_if(types.begin(), types.end(), [code](const PartFiveType& t) { return t.code == code; });
    return found == types.end() ? std::string() : found->name;
}

std::optional<std::int64_t> addPartFiveType(db::Table& types, std::string_view codeBox,
                                            std::string_view name) {
    // Checked before the insert, so a refused box leaves the table unchanged.
    const auto code = framework::rowbook::rowNumberOf(codeBox);
    if (!code) {
        shell::messages().show(shell::MessageIcon::Information, framework::rowbook::kInputTitle, kNoTypeCode);
        return std::nullopt;
    }
    return types.insert(
        db::FieldValues{{"id", db::Value(db::Decimal(*code))}, {"cname", db::Value(text::trimBlanks(name))}});
}

std::optional<std::int64_t> addPartFiveBookRow(db::Table& book, std::optional<std::int64_t> type,
                                               std::string_view numberBox, std::string_view name) {
    return framework::rowbook::addBookRow(book, numberBox, name,
                                          {{"tp", db::Value(db::Decimal(type.value_or(0)))}});
}

}  // namespace pelt::reports::self_supporting
