/*
 * Keeps dated notes as a header row with lines tied to it by key. Header queries go through
 * headers(), which narrows them to the kind's number where several kinds share a table. Creating
 * and removing touch both tables, so each runs in one transaction that takes effect at its commit.
 */
#include "framework/annex/note_list.h"

#include <algorithm>

#include "platform/db/transaction.h"

namespace pelt::framework::annex {
namespace {

NoteEntry entryOf(const db::Record& header) {
    // A stored date that cannot be parsed becomes a default Date, so one such header does not stop
    // the listing.
    return {std::string(header["pkey"].text()),
            text::parseStorageDate(header["datvz"].date()).value_or(text::Date{})};
}

}  // namespace

TypedNoteDate typedNoteDate(std::string_view boxText) {
    const std::optional<text::Date> date = text::parseDayMonthYear(boxText);
    // An empty date is a successful parse, so it is told apart here from text that is no date and
    // gets its own message.
    if (date && date->isEmpty()) return {std::nullopt, "Введите пожалуйста дату!"};
    if (!date) return {std::nullopt, "Ви ввели некоректну дату!"};
    return {date, {}};
}

// The tables are opened by kind_, not by the parameter, which has been moved from; kind_ must
// therefore stay declared before them. The container is held by reference and must outlive the
// list.
NoteList::NoteList(db::Container& reports, NoteKind kind)
    : reports_(reports),
      kind_(std::move(kind)),
      header_(db::Table::stored(reports, kind_.header)),
      lines_(db::Table::stored(reports, kind_.lines)) {}

db::Query NoteList::headers(std::string where, std::vector<db::Param> params) const {
    if (kind_.number) {
        where = where.empty() ? "n_vuz = :n_vuz" : "(" + where + ") AND n_vuz = :n_vuz";
        params.push_back({"n_vuz", *kind_.number});
    }
    return {.where = std::move(where), .params = std::move(params)};
}

std::vector<NoteEntry> NoteList::notes() const {
    std::vector<NoteEntry> out;
    for (const db::Record& header : header_.fetch(headers())) out.push_back(entryOf(header));
    // The stable sort keeps notes of one date in the order they were fetched.
    std::ranges::stable_sort(out, [](const NoteEntry& a, const NoteEntry& b) { return a.date > b.date; });
    return out;
}

std::optional<NoteEntry> NoteList::find(std::string_view key) const {
    if (key.empty()) return std::nullopt;
    const auto found = header_.fetch(headers("pkey = :pkey", {{"pkey", std::string(key)}}));
    if (found.empty()) return std::nullopt;
    return entryOf(found.front());
}

NoteEntry NoteList::create(text::Date date) {
    const db::DateText day{text::toStorageText(date)};
    db::FieldValues values = {{"datvz", day}};
    if (kind_.number) values.emplace_back("n_vuz", *kind_.number);
    db::Transaction transaction(reports_);
    // Read back after the insert because the key is not among the values given, and the first line
    // needs it.
    const NoteEntry entry = entryOf(*header_.get(header_.insert(values)));
    if (kind_.firstLine)
        lines_.insert(db::FieldValues{{kind_.linesKey, entry.key}, {"datvz", day}, {"cname", std::string()}});
    transaction.commit();
    return entry;
}

bool NoteList::remove(std::string_view key) {
    // The lines are deleted by key alone, so this check comes first: find() also applies the
    // kind's number and stops a key belonging to another kind.
    if (!find(key)) return false;
    db::Transaction transaction(reports_);
    lines_.markDeleted(db::Query{.where = kind_.linesKey + " = :key",
                                 .params = {{"key", std::string(key), kind_.linesKey}}});
    header_.markDeleted(headers("pkey = :pkey", {{"pkey", std::string(key)}}));
    transaction.commit();
    return true;
}

// The values go by position: key, date, then the number. A kind without a number hands over two
// values, not an empty third.
shell::menu::FormValues noteFormValues(const NoteKind& kind, const NoteEntry& note) {
    shell::menu::FormValues values = {shell::menu::text(note.key), shell::menu::text(note.shown())};
    if (kind.number) values.push_back(shell::menu::number(static_cast<int>(*kind.number)));
    return values;
}

}  // namespace pelt::framework::annex
