#include "reports/estimate/request_list.h"

#include <fmt/format.h>

#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::estimate {

namespace {

RequestEntry entryOf(const db::Record& row) {
    const text::Date date = text::parseStorageDate(row["vuz_data"].date()).value_or(text::Date{});
    return {std::string(row["pkey"].text()), date,
            fmt::format("{:02}/{:02}/{:02}", date.day, date.month, date.year % 100)};
}

}  // namespace

std::vector<RequestEntry> RequestList::entries(text::Date date) const {
    db::Query query{.order = "vuz_data"};
    if (!date.isEmpty()) {
        query.where = "vuz_data = :d";
        query.params = {{"d", db::DateText{text::toStorageText(date)}, "vuz_data"}};
    }
    std::vector<RequestEntry> out;
    for (const auto& row : books_->head->fetch(query)) out.push_back(entryOf(row));
    return out;
}

std::optional<RequestEntry> RequestList::find(std::string_view key) const {
    if (text::trimBlanks(key).empty()) return std::nullopt;
    const auto rows =
        books_->head->fetch({.where = "pkey = :k", .params = {{"k", std::string(key), "pkey"}}});
    if (rows.empty()) return std::nullopt;
    return entryOf(rows.front());
}

std::optional<RequestEntry> RequestList::create(text::Date date) {
    if (date.isEmpty()) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Увага!", kNoRequestDateMessage);
        return std::nullopt;
    }
    const std::string key = books_->head->newKey();
    books_->head->insert(
        db::FieldValues{{"pkey", key}, {"vuz_data", db::DateText{text::toStorageText(date)}}});
    return find(key);
}

bool RequestList::remove(std::string_view key) {
    if (text::trimBlanks(key).empty()) return false;
    if (!shell::messages().ask(kDeleteRequestTitle, kDeleteRequestQuestion)) return false;
    db::Transaction transaction(books_->head->container());
    for (db::Table* table : books_->rowTables())
        table->markDeleted({.where = "vuz_head = :k", .params = {{"k", std::string(key), "vuz_head"}}});
    books_->head->markDeleted({.where = "pkey = :k", .params = {{"k", std::string(key), "pkey"}}});
    transaction.commit();
    return true;
}

}  // namespace pelt::reports::estimate
