/*
 * Validates and stores new rows for the coal-brand and product-brand books, and lists both with
 * marked rows included. Each add parses the row number and trims the texts first, then either
 * inserts and returns the record number with no focus, or shows a message and returns the box to
 * go back to.
 */
#include "reports/branch/brand_books.h"

#include <string>

#include "framework/rowbook/row_book.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::branch {

namespace {

constexpr std::string_view kTitle = "Добавление новой записи";
constexpr std::size_t kCodeWidth = 5;

BrandAdded refused(BrandBox focus, std::string_view text) {
    shell::messages().show(shell::MessageIcon::Information, kTitle, text);
    return {std::nullopt, focus};
}

BrandAdded missing(BrandBox focus) {
    return refused(focus, "Введите пожалуйста значения, необходимые для ввода.");
}

// Counts without withDeleted, so a number held only by a marked row counts as free.
bool numberTaken(const db::Table& rows, std::int64_t number) {
    return rows.count({.where = "nstr = :nstr", .params = {{"nstr", db::Decimal(number)}}}) > 0;
}

}  // namespace

BrandAdded addCoalBrand(db::Table& brands, std::string_view numberBox, std::string_view code,
                        std::string_view name) {
    const auto number = framework::rowbook::rowNumberOf(numberBox);
    // Trimming comes before the cut to five characters, so "  ABCDEF" is stored as "ABCDE".
    const auto kod = text::trimBlanks(code);
    // With both boxes blank the number is reported first.
    if (!number) return missing(BrandBox::Number);
    if (kod.empty()) return missing(BrandBox::Code);
    return {brands.insert(db::FieldValues{{"nstr", *number},
                                          {"kod", std::string(text::firstChars(kod, kCodeWidth))},
                                          {"cname", std::string(text::trimBlanks(name))}}),
            BrandBox::None};
}

std::vector<db::Record> coalBrandRows(const db::Table& brands) { return brands.fetch({.withDeleted = true}); }

BrandAdded addBrandRow(db::Table& rows, std::string_view numberBox, std::string_view name) {
    const auto number = framework::rowbook::rowNumberOf(numberBox);
    const auto cname = text::trimBlanks(name);
    if (!number) return missing(BrandBox::Number);
    if (cname.empty()) return missing(BrandBox::Name);
    // This has to follow the blank test above, because it dereferences the number.
    if (numberTaken(rows, *number)) return refused(BrandBox::Number, "Строка с таким номером уже есть.");
    return {
        rows.insert(db::FieldValues{
            {"nstr", db::Decimal(*number)}, {"cname", std::string(cname)}, {"nstr_plan", db::Decimal(0)}}),
        BrandBox::None};
}

// New rows carry nstr_plan 0, so they sort ahead of rows with a positive position.
std::vector<db::Record> brandRows(const db::Table& rows) {
    return rows.fetch({.order = "nstr_plan", .withDeleted = true});
}

}  // namespace pelt::reports::branch
