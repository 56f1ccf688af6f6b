/*
 * Checks how dated notes are created, listed, found, removed and printed, against a real database
 * file in a temporary folder. A case asks for a note list of one kind, creates notes through it,
 * then reads back through the list or straight from the stored tables. The note's key ties
 * everything together: header, lines, accounts and form values are all reached by it, as two notes
 * may share a date. Lists are opened anew over the same container, so what one writes another
 * sees. The later cases open the annex 20 note on a listed note and follow its heading and
 * accounts into the print job.
 */
#include <gtest/gtest.h>

#include <map>

#include "framework/report/cells.h"
#include "platform/db/schema_sync.h"
#include "reports/annexes/annex20_note.h"
#include "reports/annexes/notes.h"
#include "schema/owned_tables.h"
#include "support/temp_dir.h"

namespace pelt::reports::annexes {
namespace {

using framework::annex::NoteEntry;
using framework::annex::NoteList;

// The temporary folder is declared before the container, so the database closes before its folder
// goes away.
class Notes : public ::testing::Test {
protected:
    Notes() : reports(dir / "kazna.db", db::OpenMode::Create) {
        // Creates just the tables whose names start with one of three prefixes; a kind that stores
        // its notes elsewhere would find no table here.
        for (const db::TableDecl& decl : schema::ownedTables())
            if (decl.name.starts_with("d_dovidka") || decl.name.starts_with("vuz_") ||
                decl.name.starts_with("dod17"))
                db::ensureTable(reports, decl);
    }
    // The kind must be one that referenceNoteKind knows, as its pointer is dereferenced without a
    // check.
    NoteList list(const char* kind) { return NoteList(reports, *referenceNoteKind(kind)); }
    // Opens a fresh list on each call, so it shows what was stored and not what an earlier list
    // object may hold.
    std::vector<std::string> shown(const char* kind) {
        std::vector<std::string> out;
        for (const NoteEntry& note : list(kind).notes()) out.push_back(note.shown());
        return out;
    }
    db::Table table(const char* name) { return db::Table::stored(reports, name); }
    // Counts rows of all kinds and notes in the table, which is how leftovers of a removed note
    // show up.
    std::int64_t count(const char* name) { return table(name).count(); }

    test::TempDir dir;
    db::Container reports;
};

TEST_F(Notes, ListedNewestFirstAndEveryCreationIsANewNote) {
    NoteList notes = list("dovidka");
    // Dates are created out of order and one of them twice, so the expected list can come neither
    // from creation order nor from merging equal dates.
    const NoteEntry first = notes.create({2011, 3, 31});
    notes.create({2010, 12, 31});
    notes.create({2011, 6, 30});
    const NoteEntry again = notes.create({2011, 3, 31});
    EXPECT_EQ(shown("dovidka"),
              (std::vector<std::string>{"30/06/2011", "31/03/2011", "31/03/2011", "31/12/2010"}));
    EXPECT_FALSE(first.key.empty());
    // Two notes of 31/03/2011 differ by key alone; the lookup below therefore goes by key, and an
    // empty key finds nothing.
    EXPECT_NE(first.key, again.key);
    EXPECT_EQ(notes.find(again.key)->date, (text::Date{2011, 3, 31}));
    EXPECT_FALSE(notes.find("").has_value());
}

// Both kinds keep their headers in vuz_4_head and are told apart by n_vuz, so each list has to
// filter by that number as well as by key.
TEST_F(Notes, KindsSharingAHeaderTableSeeOnlyTheirNumber) {
    const NoteEntry four = list("dovidka4_08").create({2011, 3, 31});
    const NoteEntry five = list("dovidka5_08").create({2011, 6, 30});
    EXPECT_EQ(shown("dovidka4_08"), std::vector<std::string>{"31/03/2011"});
    EXPECT_EQ(shown("dovidka5_08"), std::vector<std::string>{"30/06/2011"});
    EXPECT_EQ(
        framework::report::wholeOf(
            table("vuz_4_head").fetch({.where = "pkey = :k", .params = {{"k", five.key}}}).front()["n_vuz"]),
        5);
    // The key exists in the shared table, but its row carries 5, so the list for 4 must not return
    // it.
    EXPECT_FALSE(list("dovidka4_08").find(five.key).has_value());
    // The annex 5 note opens the annex 4 and 5 form with its number.
    const auto* kind = referenceNoteKind("dovidka5_08");
    EXPECT_EQ(kind->form, "dovidka4_08");
    // A kind with a number passes three values in this order: key, date as shown, number. The kind
    // "dovidka" passes two.
    EXPECT_EQ(framework::annex::noteFormValues(*kind, five),
              (shell::menu::FormValues{shell::menu::text(five.key), shell::menu::text("30/06/2011"),
                                       shell::menu::number(5)}));
    EXPECT_EQ(framework::annex::noteFormValues(*referenceNoteKind("dovidka"), four).size(), 2u);
}

TEST_F(Notes, RemovingANoteTakesItsLinesAndNoOtherNotes) {
    // Same kind and same date twice, so only the key can decide which lines go.
    const NoteEntry a = list("dovidka4_08").create({2011, 3, 31});
    const NoteEntry b = list("dovidka4_08").create({2011, 3, 31});
    db::Table rows = table("vuz_4");
    // Two lines go to the first note and one to the second; after the first is removed, one line
    // and one header must be left.
    for (const NoteEntry* note : {&a, &a, &b})
        rows.insert({{"vuz_head", note->key}, {"datvz", db::DateText{"2011-03-31"}}, {"n_vuz", 4}});
    // Another kind's note with the same key text stays.
    EXPECT_FALSE(list("dovidka6_08").remove(a.key));
    EXPECT_TRUE(list("dovidka4_08").remove(a.key));
    EXPECT_EQ(count("vuz_4"), 1);
    EXPECT_EQ(count("vuz_4_head"), 1);
    EXPECT_TRUE(list("dovidka4_08").find(b.key).has_value());
    // An empty key and an already removed key both report false instead of throwing.
    EXPECT_FALSE(list("dovidka4_08").remove(""));
    EXPECT_FALSE(list("dovidka4_08").remove(a.key));
}

// An explanatory note of annex 15 starts with one empty line of its key and date; removing it takes
// its lines too.
TEST_F(Notes, AnExplanatoryNoteStartsWithOneLine) {
    NoteList notes = list("dod17");
    const NoteEntry note = notes.create({2026, 12, 31});
    const std::vector<db::Record> lines = table("dod17").fetch();
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines.front()["pkey"].text(), note.key);
    // Both sides are turned into text the same way, so the comparison does not depend on how the
    // date is stored.
    EXPECT_EQ(lines.front()["datvz"].toString(), db::Value(db::DateText{"2026-12-31"}).toString());
    EXPECT_EQ(shown("dod17"), (std::vector<std::string>{"31/12/2026"}));
    // One call has to clear both tables: the line in dod17 and the note's header in dod17_pre.
    EXPECT_TRUE(notes.remove(note.key));
    EXPECT_EQ(count("dod17"), 0);
    EXPECT_EQ(count("dod17_pre"), 0);
}

TEST_F(Notes, TypedDates) {
    // An untouched date mask counts as empty and gets the same message as no text at all; a full
    // date that is not in the calendar, such as 31 February, gets another.
    const std::map<std::string, std::string> refused = {{"  /  /    ", "Введите пожалуйста дату!"},
                                                        {"", "Введите пожалуйста дату!"},
                                                        {"31/02/2010", "Ви ввели некоректну дату!"}};
    for (const auto& [box, message] : refused) {
        const auto typed = framework::annex::typedNoteDate(box);
        EXPECT_FALSE(typed.date.has_value()) << box;
        EXPECT_EQ(typed.message, message) << box;
    }
    EXPECT_EQ(framework::annex::typedNoteDate("15/05/2011").date, (text::Date{2011, 5, 15}));
}

TEST_F(Notes, Annex20NoteKeepsToItsOwnHeaderAndAccounts) {
    NoteList notes = list("dovidka");
    // Two notes of one date, so headings and accounts can be kept apart by key only.
    const NoteEntry first = notes.create({2010, 12, 31});
    const NoteEntry second = notes.create({2010, 12, 31});
    Annex20Note one(reports, first.key, first.date, "Установа");
    one.setHeading("p2", "Першої");
    one.addAccount();
    Annex20Note two(reports, second.key, second.date, "Установа");
    two.setHeading("p2", "Другої");
    // This record number is kept to delete one of the two accounts later, which leaves the second
    // note with one.
    const std::int64_t own = two.addAccount();
    two.addAccount();

    EXPECT_EQ(one.header()["p2"].text(), "Першої");
    // A record number belonging to the other note is refused with false and its account stays, as
    // the sizes below show.
    EXPECT_FALSE(two.deleteAccount(one.accounts().front().recno()));
    EXPECT_TRUE(two.deleteAccount(own));
    EXPECT_EQ(one.accounts().size(), 1u);
    EXPECT_EQ(two.accounts().size(), 1u);
    // Returns how many accounts went: two were added and one deleted before, so 1. The note itself
    // remains in the list.
    EXPECT_EQ(two.deleteAll(), 1);
    EXPECT_EQ(one.accounts().size(), 1u);
    EXPECT_TRUE(notes.find(second.key).has_value());
    // The heading fields p1 and p2 are accepted above; p4, an account field, is refused by an
    // exception.
    EXPECT_THROW(two.setHeading("p4", "x"), std::invalid_argument);

    // Reopening writes the organisation's name over what was typed.
    one.setHeading("p1", "Інше");
    EXPECT_EQ(Annex20Note(reports, first.key, first.date, "Установа").header()["p1"].text(), "Установа");
    // Key and date must belong together: this key was created for 31/12/2010, so opening it with
    // another date throws.
    EXPECT_THROW(Annex20Note(reports, first.key, {2011, 1, 1}, "Установа"), std::invalid_argument);

    // Removing the note through the list also takes its heading row from d_dovidka_yg.
    EXPECT_TRUE(notes.remove(first.key));
    EXPECT_EQ(table("d_dovidka_yg").count({.where = "pkey = :k", .params = {{"k", first.key}}}), 0);
}

// The heading's boxes and date words handed to the layout.
TEST_F(Notes, Annex20NotePrintValues) {
    struct Case {
        // The note's own date; the other members are the words and numbers expected from it.
        text::Date date;
        const char* month;
        // The two numbers differ within a month: 15/05/2011 gives monthN 6 but m 5. At a month's
        // end they agree, as 31/12/2010 gives 1 and 1, with the year moving on to 2011.
        int monthN, m;
        const char* year;
        const char* quarter;
    };
    for (const Case& c : {Case{{2010, 12, 31}, "Січня", 1, 1, "2011", "перший квартал"},
                          Case{{2011, 5, 15}, "Червня", 6, 5, "2011", "перше півріччя"},
                          Case{{2011, 9, 30}, "Жовтня", 10, 10, "2011", "рік"}}) {
        const NoteEntry note = list("dovidka").create(c.date);
        Annex20Note annex(reports, note.key, note.date, "Установа");
        annex.setHeading("p2", "Клієнт");
        annex.setHeading("p3", "Казначейство");
        const std::int64_t recno = annex.addAccount();
        // An account is added blank and filled in by its record number; the print below must pick
        // up the stored text.
        annex.linesTable().update(recno, {{"p4", "2551 рахунок"}, {"p5", *db::Decimal::parse("12.50")}});
        const print::PrintJob job = annex.print({});
        EXPECT_EQ(job.layout, "dovidka");
        // The job's second table holds the heading values in one row; the first holds the account
        // lines.
        const print::PrintTable& val = job.tables.at(1);
        // Looks a value up by field name, so the order of the columns does not matter. An absent
        // field gives a default value, which equals none of the filled values expected below.
        const auto valueOf = [&](std::string_view name) {
            for (std::size_t i = 0; i < val.fields.size(); ++i)
                if (val.fields[i].name == name) return val.rows.at(0).at(i);
            return lotrix::MemoryValue{};
        };
        EXPECT_EQ(valueOf("_p1"), lotrix::MemoryValue{std::string("Установа")});
        // The two boxes cross over in print: what was typed in p3 goes out as _p2, and p2 as _p3.
        EXPECT_EQ(valueOf("_p2"), lotrix::MemoryValue{std::string("Казначейство")});
        EXPECT_EQ(valueOf("_p3"), lotrix::MemoryValue{std::string("Клієнт")});
        EXPECT_EQ(valueOf("MyMonth"), lotrix::MemoryValue{std::string(c.month)});
        EXPECT_EQ(valueOf("MyMonthN"), lotrix::MemoryValue{std::int32_t{c.monthN}});
        EXPECT_EQ(valueOf("m"), lotrix::MemoryValue{std::int32_t{c.m}});
        EXPECT_EQ(valueOf("MyYear"), lotrix::MemoryValue{std::string(c.year)});
        EXPECT_EQ(valueOf("MyQuarter"), lotrix::MemoryValue{std::string(c.quarter)});
        // Unlike the month words, this stays the note's own date.
        EXPECT_EQ(valueOf("_datvz"), lotrix::MemoryValue{text::toDayMonthYear(c.date)});
        ASSERT_EQ(job.tables.at(0).rows.size(), 1u);
        EXPECT_EQ(job.tables.at(0).rows[0][0], lotrix::MemoryValue{std::string("2551 рахунок")});
    }
}

}  // namespace
}  // namespace pelt::reports::annexes
