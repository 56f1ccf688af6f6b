// Every installed layout of the annex notes with three rows at 30 September and 31 December 2026, through
// each note's own print: each row with its figures, the heading's date and no placeholder left.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/annex/note_list.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/annexes/annex20_note.h"
#include "reports/annexes/annex_tables.h"
#include "reports/annexes/kpk/annex15_note.h"
#include "reports/annexes/kpk/annex21_note.h"
#include "reports/annexes/notes.h"
#include "reports/annexes/unused/plain_notes.h"
#include "schema/report_schema.h"
#include "support/installed_layouts.h"
#include "support/rendered_layout.h"
#include "support/temp_dir.h"

namespace pelt::reports::annexes {
namespace {

// Row 1 is "Рядок 1" with 101.00, row 2 "Рядок 2" with 202.00, and so on, so a figure printed
// beside the wrong name can be noticed.
std::string name(int r) { return "Рядок " + std::to_string(r); }
std::string amount(int r) { return std::to_string(r * 101) + ".00"; }

// Supplies what the notes have in common: a table created on first use and three numbered rows in
// it. What differs between notes, the fields and the print function, stays in the test.
class NoteInstalledLayouts : public ::testing::Test {
protected:
    // Registers the annex tables in the shared report schema, where open() then looks tables up by
    // name.
    NoteInstalledLayouts() { addAnnexTables(schema::reportSchema()); }

    db::Table open(db::Container& db, const char* table) {
        const db::TableDecl* decl = schema::reportSchema().find(table);
        EXPECT_NE(decl, nullptr) << table;
        // Creates the table when the database does not have it yet, so callers need no separate
        // set-up step.
        db::ensureTable(db, *decl);
        return db::Table(db, *decl);
    }
    // Three rows of `table` at the date, each made by `row`.
    std::vector<db::Record> threeRows(db::Container& db, const char* table, text::Date date,
                                      const std::function<db::FieldValues(int)>& row) {
        // Adds the rows and returns the content of the whole table, since fetch() is given no
        // condition. The three rows are the only result when the table was empty before the call.
        db::Table t = open(db, table);
        for (int r = 1; r <= 3; ++r) {
            db::FieldValues values = row(r);
            // The date is added here for each note alike, so the row functions supply only the
            // other fields.
            values.emplace_back("datvz", db::DateText{text::toStorageText(date)});
            t.insert(values);
        }
        return t.fetch();
    }

    // The test's databases are created in this folder.
    test::TempDir dir;
    // Numbers the database files, giving 1.db for the first date and 2.db for the second.
    int files = 0;
};

// Goes through the notes one after another for each date. Each is filled with the same three names
// and figures, so two lists of expected rows serve them all.
TEST_F(NoteInstalledLayouts, EveryNotePrintsItsRowsAndTheHeadingsDate) {
    std::set<std::string> printed;
    // The same figures in two spellings: 101.00 for notes whose print shows two decimals, and 101
    // for those that print the stored text or whole number as it is.
    std::vector<test::ExpectedRow> amountRows, textRows;
    for (int r = 1; r <= 3; ++r) {
        amountRows.push_back({name(r), {amount(r)}});
        textRows.push_back({name(r), {std::to_string(r * 101)}});
    }
    for (const test::HeadingDate& date : test::kHeadingDates) {
        // A new database for each date. The fetches below do not filter by date, so rows left from
        // September would otherwise turn up in the December prints.
        db::Container db(dir / (std::to_string(++files) + ".db"), db::OpenMode::Create);
        // Checks one job against its rows and the date, and passes on the set of printed layouts.
        // The heading words are checked only when a caller gives them.
        const auto expect = [&](const print::PrintJob& job, const std::vector<test::ExpectedRow>& rows,
                                const std::string& heading = {}) {
            test::expectPrintedJob(job, date, false, rows, printed);
            if (!heading.empty()) test::expectRenderedWords(job, heading);
        };
        const std::string key = "N1";

        // The amounts of this note are stored as text, hence textRows. p4 holds twice the amount,
        // 202 for row 1, so it differs from the expected p3. The heading names only the year on
        // both dates.
        expect(unused::turnoversPrint(threeRows(db, "dod15", date.date,
                                                [](int r) {
                                                    return db::FieldValues{{"p1", std::to_string(r)},
                                                                           {"p2", name(r)},
                                                                           {"p3", std::to_string(r * 101)},
                                                                           {"p4", std::to_string(r * 202)}};
                                                }),
                                      date.date, {}),
               textRows, "за 2026 рік");
        // summa is a decimal here, so the print is expected to show 101.00 and not 101.
        expect(unused::overdueNotePrint(threeRows(db, "dovidka15_n", date.date,
                                                  [&](int r) {
                                                      return db::FieldValues{{"vuz_head", key},
                                                                             {"nomer", r},
                                                                             {"nstr", r},
                                                                             {"pokaz", name(r)},
                                                                             {"summa", db::Decimal(r * 101)}};
                                                  }),
                                        date.date, {}),
               amountRows);
        for (const std::int64_t number : {4, 6}) {
            // The description supplies the row table's name and the list of amount fields, so one
            // block can fill and print both note numbers.
            const unused::ReferenceNote note = unused::referenceNote(number);
            const std::vector<db::Record> rows = threeRows(db, note.rowsTable.c_str(), date.date, [&](int r) {
                db::FieldValues values{
                    {"vuz_head", key}, {"nstr", r}, {"kvk", 100 + r}, {"cname", name(r)}, {"n_vuz", number}};
                // Each amount field of a row gets the same figure, so the expected row holds
                // whichever of them the layout prints.
                for (const std::string& f : note.amounts) values.emplace_back(f, db::Decimal(r * 101));
                return values;
            });
            expect(unused::referenceNotePrint(note, rows, date.date, "Сейф", "Каса", {}), amountRows);
        }

        // Opened only to create the tables; the returned objects are dropped, and the note classes
        // below work on the database itself.
        for (const char* table : {"d_dovidka_y", "d_dovidka_yg"}) open(db, table);
        // This note goes through its own classes: the list creates the entry, and the entry's key
        // and date then open the note.
        const framework::annex::NoteEntry entry =
            framework::annex::NoteList(db, *referenceNoteKind("dovidka")).create(date.date);
        Annex20Note annex20(db, entry.key, entry.date, "Установа");
        // addAccount() adds a line and returns what update() needs to find it, so each pass fills
        // the line it has just added.
        for (int r = 1; r <= 3; ++r)
            annex20.linesTable().update(annex20.addAccount(),
                                        {{"p4", name(r)}, {"p5", db::Decimal(r * 101)}, {"p6", "сума"}});
        expect(annex20.print({}), amountRows);

        db::Table headers5 = open(db, "d_dovidka_y5");
        // The header is inserted with its date alone, and the pkey it receives is read back from
        // the stored record. The account rows below have to carry the same pkey.
        const kpk::NoteKey key5{std::string(headers5
                                                .get(headers5.insert(db::FieldValues{
                                                    {"datvz", db::DateText{text::toStorageText(date.date)}}}))
                                                ->
                                                operator[]("pkey")
                                                .text()),
                                date.date};
        const std::vector<db::Record> accounts = threeRows(db, "d_dovidka_yg5", date.date, [&](int r) {
            return db::FieldValues{{"pkey", key5.pkey}, {"p4", name(r)}, {"p5", db::Decimal(r * 101)}};
        });
        // front() is this note's header because the database is new for the date and holds just
        // the one.
        expect(kpk::noteAnnex21Print(headers5.fetch().front(), accounts, key5, {}), amountRows);

        db::Table headers15 = open(db, "dod17_pre");
        // The note's text lives in the header, while the activity rows stand in a second table
        // under the header's pkey.
        headers15.insert(db::FieldValues{{"datvz", db::DateText{text::toStorageText(date.date)}},
                                         {"komment", "Текст записки"}});
        const kpk::NoteKey key15{std::string(headers15.fetch().front()["pkey"].text()), date.date};
        // chisl is given as a whole number and printed without decimals, so this note is compared
        // with textRows.
        const std::vector<db::Record> activity = threeRows(db, "dod17", date.date, [&](int r) {
            return db::FieldValues{
                {"pkey", key15.pkey}, {"opis", name(r)}, {"organ", "Міністерство"}, {"chisl", r * 101}};
        });
        expect(kpk::annex15NotePrint(headers15.fetch().front(), activity, key15, {}), textRows);
    }
    // Run once after both dates, because the set is complete only when each note has been printed.
    test::expectListedLayouts(printed);
}

}  // namespace
}  // namespace pelt::reports::annexes
