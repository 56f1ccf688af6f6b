/*
 * Checks a note made of one header row and any number of detail rows, kept in two tables and
 * joined by key and date. A test inserts a header, takes the key that the table gave it and uses
 * that key to open the note, add or delete detail rows and print. The date words and the reading
 * of the opening parameters are tested without a database.
 */
#include "reports/annexes/kpk/annex21_note.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/print/print_service.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "schema/report_schema.h"
#include "support/temp_dir.h"

namespace pelt::reports::annexes::kpk {
namespace {

// After 15 March, MyDay is 16 and m is 3, both from the next day, while MyMonth and MyMonthN
// already give April. The quarter wording goes with m and not with MyMonthN: 3 still reads as the
// first quarter and 4 as the first half-year. For 31 December the year moves on to 2011 too.
TEST(Annex21NoteDates, CountFromTheDayAfterTheNote) {
    struct Case {
        text::Date date;
        std::string day, month, year, quarter;
        int monthN, m;
    };
    for (const Case& c : {Case{{2010, 12, 31}, "1", "Січня", "2011", "перший квартал", 1, 1},
                          Case{{2010, 3, 31}, "1", "Квітня", "2010", "перше півріччя", 4, 4},
                          Case{{2010, 3, 15}, "16", "Квітня", "2010", "перший квартал", 4, 3}}) {
        const NoteDateWords w = noteDateWords(c.date);
        EXPECT_EQ(w.MyDay + "|" + w.MyMonth + "|" + w.MyYear + "|" + w.MyQuarter,
                  c.day + "|" + c.month + "|" + c.year + "|" + c.quarter);
        EXPECT_EQ(w.MyMonthN, c.monthN);
        EXPECT_EQ(w.m, c.m);
    }
}

class Annex21Note : public ::testing::Test {
protected:
    // Both tables must exist before Table objects are opened on them, so they are created here and
    // not in the initialiser list.
    Annex21Note() : db(dir / "kazna.db", db::OpenMode::Create) {
        for (const char* name : {"d_dovidka_y5", "d_dovidka_yg5"})
            db::ensureTable(db, *schema::reportSchema().find(name));
        headers = std::make_unique<db::Table>(db, *schema::reportSchema().find("d_dovidka_y5"));
        rows = std::make_unique<db::Table>(db, *schema::reportSchema().find("d_dovidka_yg5"));
    }
    // No pkey is passed to the insert; it is read back from the stored row, so the returned
    // NoteKey matches what noteQuery has to find.
    NoteKey header(const char* date, const char* p2, const char* p3) {
        const auto recno =
            headers->insert(db::FieldValues{{"datvz", db::DateText{date}}, {"p2", p2}, {"p3", p3}});
        return {std::string(headers->get(recno)->operator[]("pkey").text()), *text::parseStorageDate(date)};
    }

    // The order of these members matters: C++ builds them top to bottom and destroys them in
    // reverse, so the tables go before the container they use, and the container before the folder
    // that holds its file.
    pelt::test::TempDir dir;
    db::Container db;
    std::unique_ptr<db::Table> headers, rows;
};

// Opening the second note writes the institution's name into p1 of that header alone. A key paired
// with the other note's date opens nothing, and deleting the second note's rows returns 2 and
// leaves the single row of the first.
TEST_F(Annex21Note, EachNoteKeepsItsOwnHeaderAndRows) {
    const NoteKey first = header("2010-12-31", "перший", "");
    const NoteKey second = header("2011-03-31", "другий", "");
    EXPECT_TRUE(openNote(*headers, second, "Школа №1"));
    EXPECT_EQ(headers->fetch(noteQuery(first)).front()["p1"].text(), "");
    EXPECT_EQ(headers->fetch(noteQuery(second)).front()["p1"].text(), "Школа №1");
    EXPECT_FALSE(openNote(*headers, {second.pkey, first.date}, "Школа №1"))
        << "the key and the date together";

    addNoteRow(*rows, first);
    addNoteRow(*rows, second);
    addNoteRow(*rows, second);
    EXPECT_EQ(deleteNoteRows(*rows, second), 2);
    EXPECT_EQ(rows->count(), 1);
    EXPECT_EQ(headers->count(), 2) << "the headers stay";
}

// Printing swaps the two texts: column 1 of the printed row takes p3 of the header and column 2
// takes p2. Giving the stored texts different words makes a lost swap visible.
TEST_F(Annex21Note, PrintsTheSecondBoxAsP2) {
    const NoteKey key = header("2010-12-31", "третій текст", "другий текст");
    openNote(*headers, key, "Школа №1");
    addNoteRow(*rows, key);
    rows->update(rows->fetch().front().recno(),
                 {{"p4", "2541 Рахунок"}, {"p5", *db::Decimal::parse("12.50")}});
    const print::PrintJob job =
        noteAnnex21Print(headers->fetch(noteQuery(key)).front(), rows->fetch(noteQuery(key)), key, {});
    EXPECT_EQ(job.layout, "dovidka5");
    const print::PrintTable& val = job.tables.front();
    EXPECT_EQ(std::get<std::string>(val.rows[0][1]), "другий текст");
    EXPECT_EQ(std::get<std::string>(val.rows[0][2]), "третій текст");
    const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_NE(result.html.find("2541 Рахунок"), std::string::npos);
    EXPECT_NE(result.html.find("Січня 2011"), std::string::npos);
}

// The date is read as day/month/year and has to exist in the calendar, so 31/02/2010 is refused. A
// key of blanks counts as no key, and a missing date parameter is refused as well.
TEST(Annex21NoteOpening, NeedsAKeyAndAValidDate) {
    using shell::menu::text;
    EXPECT_TRUE(noteOpening({text("K1"), text("31/12/2010")}));
    EXPECT_FALSE(noteOpening({text(" "), text("31/12/2010")}));
    EXPECT_FALSE(noteOpening({text("K1"), text("31/02/2010")}));
    EXPECT_FALSE(noteOpening({text("K1")}));
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk
