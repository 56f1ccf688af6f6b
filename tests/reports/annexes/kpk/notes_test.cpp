/*
 * Checks the Annex 21 and Annex 15 notes from their opening parameters to the rendered page. A
 * note is a header row plus detail rows in a second table, tied together by a NoteKey of pkey and
 * date. Tests insert a header, read its generated key back, and use that key for adding, deleting,
 * fetching and printing. The date tests need no database and pin the words derived from the day
 * after the note.
 */
#include "reports/annexes/kpk/annex15_note.h"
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

// 31 December 2010 gives 1 January 2011, so the year changes and the period starts again at the
// first quarter. 31 March gives 1 April, which already falls in the half-year, hence "перше
// півріччя" with month 4.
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

// Holds one header table and one row table in a fresh database file for each test. The Annex 15
// test borrows the database and adds its own two tables.
class Annex21Note : public ::testing::Test {
protected:
    Annex21Note() : db(dir / "kazna.db", db::OpenMode::Create) {
        // The tables must exist in the file before the Table objects below are opened on them.
        for (const char* name : {"d_dovidka_y5", "d_dovidka_yg5"})
            db::ensureTable(db, *schema::reportSchema().find(name));
        headers = std::make_unique<db::Table>(db, *schema::reportSchema().find("d_dovidka_y5"));
        rows = std::make_unique<db::Table>(db, *schema::reportSchema().find("d_dovidka_yg5"));
    }
    // Inserts a header and returns the key that finds it again. date must be a valid storage date,
    // because the parsed result is dereferenced.
    NoteKey header(const char* date, const char* p2, const char* p3) {
        const auto recno =
            headers->insert(db::FieldValues{{"datvz", db::DateText{date}}, {"p2", p2}, {"p3", p3}});
        // pkey is not among the inserted values; it is filled in on insertion and has to be read
        // back from the stored record.
        return {std::string(headers->get(recno)->operator[]("pkey").text()), *text::parseStorageDate(date)};
    }

    // Members are destroyed in reverse order, so the tables go before the container and the
    // container before the folder that holds its file.
    pelt::test::TempDir dir;
    db::Container db;
    std::unique_ptr<db::Table> headers, rows;
};

// Opening the second note writes the institution's name into p1 of that header alone. Of the three
// detail rows, two carry the second key, so deleting by it returns 2 and leaves the first note's
// single row.
TEST_F(Annex21Note, EachNoteKeepsItsOwnHeaderAndRows) {
    const NoteKey first = header("2010-12-31", "перший", "");
    const NoteKey second = header("2011-03-31", "другий", "");
    EXPECT_TRUE(openNote(*headers, second, "Школа №1"));
    EXPECT_EQ(headers->fetch(noteQuery(first)).front()["p1"].text(), "");
    EXPECT_EQ(headers->fetch(noteQuery(second)).front()["p1"].text(), "Школа №1");
    // Both halves of this key exist, but in different headers, so no note matches and the opening
    // reports false.
    EXPECT_FALSE(openNote(*headers, {second.pkey, first.date}, "Школа №1"))
        << "the key and the date together";

    addNoteRow(*rows, first);
    addNoteRow(*rows, second);
    addNoteRow(*rows, second);
    EXPECT_EQ(deleteNoteRows(*rows, second), 2);
    EXPECT_EQ(rows->count(), 1);
    EXPECT_EQ(headers->count(), 2) << "the headers stay";
}

// The stored and printed order differ: the header's p3 is printed in cell 1 and its p2 in cell 2.
// The distinct texts make a swap visible.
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
    // The note is dated 31 December 2010, so the page names the month and year of the following
    // day.
    EXPECT_NE(result.html.find("Січня 2011"), std::string::npos);
}

// The day after 31 December is in January 2011, and the day after 30 June is in July. 15 June is
// followed by 16 June, so its month stays. Of the three dates only the December one gives m_k 3.
TEST(Annex15NoteDates, TakeTheYearAndMonthOfTheDayAfter) {
    struct Case {
        text::Date date;
        std::string year, month;
        int mk;
    };
    for (const Case& c : {Case{{2010, 12, 31}, "2011", "Січня", 3}, Case{{2010, 6, 30}, "2010", "Липня", 1},
                          Case{{2010, 6, 15}, "2010", "Червня", 1}}) {
        const Annex15Words w = annex15Words(c.date);
        EXPECT_EQ(w.MyYear + "|" + w.MyMonth, c.year + "|" + c.month);
        EXPECT_EQ(w.m_k, c.mk);
    }
}

TEST_F(Annex21Note, Annex15PrintsTheNotesTextAndRows) {
    // The fixture creates the Annex 21 tables only, so these two are created before they are
    // opened.
    db::ensureTable(db, *schema::reportSchema().find("dod17_pre"));
    db::ensureTable(db, *schema::reportSchema().find("dod17"));
    db::Table notes(db, *schema::reportSchema().find("dod17_pre"));
    db::Table activity(db, *schema::reportSchema().find("dod17"));
    // The spaces around the text are there to be trimmed: the print is expected to show it without
    // them.
    const auto recno =
        notes.insert(db::FieldValues{{"datvz", db::DateText{"2010-12-31"}}, {"komment", "  Текст записки "}});
    const NoteKey key{std::string(notes.get(recno)->operator[]("pkey").text()), {2010, 12, 31}};
    addNoteRow(activity, key);
    // This row has the same date but another pkey, so a query by date alone would let it into the
    // print.
    addNoteRow(activity, {"іншa", key.date});
    activity.update(activity.fetch(noteQuery(key)).front().recno(), {{"opis", "Навчання"}, {"chisl", 12}});
    const print::PrintJob job =
        annex15NotePrint(notes.fetch(noteQuery(key)).front(), activity.fetch(noteQuery(key)), key, {});
    EXPECT_EQ(job.layout, "poyas_17");
    EXPECT_EQ(std::get<std::string>(job.tables.front().rows[0][2]), "Текст записки");
    EXPECT_EQ(job.tables[1].rows.size(), 1u) << "only the note's own rows";
    const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_NE(result.html.find("Навчання"), std::string::npos);
    EXPECT_NE(result.html.find("Текст записки"), std::string::npos);
}

// The parameters are the key and then the date as day/month/year. A blank key, a day that does not
// exist such as 31 February, and a missing date each refuse the opening.
TEST(Annex21NoteOpening, NeedsAKeyAndAValidDate) {
    using shell::menu::text;
    EXPECT_TRUE(noteOpening({text("K1"), text("31/12/2010")}));
    EXPECT_FALSE(noteOpening({text(" "), text("31/12/2010")}));
    EXPECT_FALSE(noteOpening({text("K1"), text("31/02/2010")}));
    EXPECT_FALSE(noteOpening({text("K1")}));
}

}  // namespace
}  // namespace pelt::reports::annexes::kpk
