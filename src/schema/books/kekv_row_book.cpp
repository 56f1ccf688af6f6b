#include "schema/books/kekv_row_book.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "platform/db/names.h"
#include "platform/text/trim.h"
#include "schema/books/book_rows.h"

namespace pelt::schema::books {

namespace {

constexpr std::array<std::string_view, 5> kFixedFields = {"pkey", "kekv", "cname", "lbold", "cnamem"};

bool isFixed(std::string_view field) {
    return std::any_of(kFixedFields.begin(), kFixedFields.end(),
                       [&](std::string_view fixed) { return db::sameName(fixed, field); });
}

}  // namespace

KekvRowBook::KekvRowBook(db::Table& zachto, const db::Table& vuzInfo) : zachto_(&zachto), vuzInfo_(&vuzInfo) {
    for (const auto& field : zachto.decl().fields)
        if (!isFixed(field.name)) columns_.push_back(field.name);
}

std::string KekvRowBook::GetHdr(std::string_view column) const {
    const std::string_view wanted = text::trimBlanks(column);
    for (const auto& report : vuzInfo_->fetch({.withDeleted = true}))
        if (db::sameName(trimmedText(report["c_rad_name"]), wanted)) return trimmedText(report["c_name"]);
    return {};
}

std::vector<FilterChoice> KekvRowBook::filterChoices() const {
    std::vector<FilterChoice> choices;
    for (const auto& report : vuzInfo_->fetch()) {
        std::string column = trimmedText(report["c_rad_name"]);
        if (!column.empty())
            choices.push_back({std::string(firstChars(report["c_name"].text(), 100)), std::move(column)});
    }
    return choices;
}

std::optional<std::string> KekvRowBook::columnNamed(std::string_view name) const {
    name = text::trimBlanks(name);
    const auto found = std::find_if(columns_.begin(), columns_.end(),
                                    [&](const std::string& column) { return db::sameName(column, name); });
    if (found == columns_.end()) return std::nullopt;
    return *found;
}

std::optional<std::string> KekvRowBook::setFilter(std::string_view column) {
    if (text::trimBlanks(column).empty()) return std::string(kNoFilterChosen);
    auto found = columnNamed(column);
    if (!found)
        return fmt::format("У довіднику КЕКВ-рядків немає стовпця {} для цього звіту.",
                           text::trimBlanks(column));
    filter_ = std::move(found);
    return std::nullopt;
}

bool KekvRowBook::editable(std::string_view field) const {
    return !filter_ || isFixed(field) || db::sameName(field, *filter_);
}

std::vector<db::Record> KekvRowBook::lines() const {
    std::vector<db::Record> rows = zachto_->fetch({.withDeleted = true});
    const std::string order = filter_.value_or("kekv");
    if (filter_) std::erase_if(rows, [&](const db::Record& row) { return wholeNumber(row[order]) == 0; });
    std::stable_sort(rows.begin(), rows.end(), [&](const db::Record& a, const db::Record& b) {
        return wholeNumber(a[order]) < wholeNumber(b[order]);
    });
    return rows;
}

std::int64_t KekvRowBook::GetMaxPlusStr(std::string_view column) const {
    const std::optional<std::string> field = columnNamed(column);
    std::int64_t largest = 0;
    if (field)
        for (const auto& row : lines()) largest = std::max(largest, wholeNumber(row[*field]));
    return largest % 10 != 0 ? largest + 1 : largest + 10;
}

std::int64_t KekvRowBook::newLine() {
    db::Record line = zachto_->blank();
    if (filter_) line[*filter_] = GetMaxPlusStr(*filter_);
    return zachto_->insert(line);
}

bool KekvRowBook::toggleDeleted(std::int64_t recno) { return toggleDeletionMark(*zachto_, recno); }

InfoLine KekvRowBook::infoLine(const db::Record* line) {
    if (line == nullptr) return {};
    const std::int64_t code = wholeNumber((*line)["kekv"]);
    return {code == 0 ? "X" : std::to_string(code), trimmedText((*line)["cname"])};
}

}  // namespace pelt::schema::books
