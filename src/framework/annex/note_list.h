#pragma once
// The dated notes of one kind in the current organisation's report database: each a header row (a key,
// a date, for some kinds a note number) and any number of lines that carry the header's key. Listed
// newest first, created for a date, looked up by key and removed with their lines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/text/date.h"
#include "shell/menu/menu_value.h"

namespace pelt::framework::annex {

struct NoteKind {
    std::string name;                         // the kind the menu hands over
    std::string header;                       // header table
    std::string lines;                        // lines table
    std::string linesKey;                     // the field of a line holding its header's key
    std::string form;                         // the form that opens a note of the kind
    std::optional<std::int64_t> number = {};  // n_vuz: the kind's notes in a header table several share
    bool firstLine = false;                   // a new note gets one empty line with its key and date
};

struct NoteEntry {
    std::string key;
    text::Date date;
    // The list's line: the date as dd/mm/yyyy.
    std::string shown() const { return text::toDayMonthYear(date); }
};

// The date typed into the box: nullopt with the refusal in `message`.
struct TypedNoteDate {
    std::optional<text::Date> date;
    std::string message;
};
TypedNoteDate typedNoteDate(std::string_view boxText);

class NoteList {
public:
    // Throws db::DbError when a table of the kind is missing.
    NoteList(db::Container& reports, NoteKind kind);

    const NoteKind& kind() const { return kind_; }
    // Newest date first; notes of one date in the order they were made.
    std::vector<NoteEntry> notes() const;
    std::optional<NoteEntry> find(std::string_view key) const;
    // A new header of that date (and the kind's number), and its first line where the kind makes one;
    // one transaction.
    NoteEntry create(text::Date date);
    // The note's lines, then its header, in one transaction; false when no note has the key.
    bool remove(std::string_view key);

private:
    db::Query headers(std::string where = {}, std::vector<db::Param> params = {}) const;

    db::Container& reports_;
    NoteKind kind_;
    db::Table header_, lines_;
};

// What the kind's form is opened with: the note's key, its date as dd/mm/yyyy and the kind's number
// where it has one.
shell::menu::FormValues noteFormValues(const NoteKind& kind, const NoteEntry& note);

}  // namespace pelt::framework::annex
