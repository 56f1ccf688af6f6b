// The plain notes: reference notes 4 to 6 numbered, totalled and copied from the subordinates; the older
// overdue-receivables note seeded once and totalled; the date words of their prints.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/annex/note_rows.h"
#include "framework/report/cells.h"
#include "platform/text/trim.h"
#include "reports/annexes/unused/plain_notes.h"
#include "reports/annexes/unused/unused_fixture.h"

namespace pelt::reports::annexes::unused {
namespace {

using framework::annex::NoteRows;
using framework::report::amountOf;
using framework::report::wholeOf;

const text::Date kNoteDate{2026, 9, 30};

// The helpers store note rows as any organisation would have them and read them back through the
// note's own query, so rows of another header, date or note number stay out of the compared text.
class PlainNotes : public UnusedAnnexFixture {
protected:
    void line(const std::string& org, const NoteRows& note, std::int64_t nstr, int vsego,
              const std::string& name, const std::string& table = "vuz_4") {
        // The note's own values come first: they are what note.query() later finds the row by.
        db::FieldValues values = note.values();
        values.insert(values.end(), {{"nstr", nstr}, {"cname", name}, {"vsego", db::Decimal(vsego)}});
        this->table(org, table).insert(values);
    }
    // "nstr:name=vsego" of the note's rows by row number; "*" marks a copied row.
    std::string rows(const std::string& org, const NoteRows& note) {
        db::Table& t = table(org, "vuz_4");
        // The table holds many notes side by side, so an unfiltered fetch would mix them.
        std::vector<db::Record> found = t.fetch(note.query(t.decl()));
        framework::report::sortByRowNumber(found);
        std::string out;
        for (const db::Record& r : found)
            out += std::to_string(wholeOf(r["nstr"])) + (r["uorg"].text().empty() ? "" : "*") + ":" +
                   std::string(text::trimBlanks(r["cname"].text())) + "=" + amountOf(r["vsego"]).toString(0) +
                   " ";
        return out;
    }
    // The single values the print offers.
    static std::map<std::string, lotrix::MemoryValue> values(const print::PrintJob& job) {
        // The second table of the job holds the single values. Its field list and its first row
        // run in parallel, and at() throws if the table or the row is absent.
        const print::PrintTable& val = job.tables.at(1);
        std::map<std::string, lotrix::MemoryValue> out;
        for (std::size_t i = 0; i < val.fields.size(); ++i)
            out.emplace(val.fields[i].name, val.rows.at(0)[i]);
        return out;
    }
};

TEST_F(PlainNotes, ReferenceNoteRowsNumberedTotalledAndKeptApartByHeader) {
    db::Table& t = table("A", "vuz_4");
    const NoteRows first = referenceNoteRows("H1", kNoteDate, 4),
                   second = referenceNoteRows("H2", kNoteDate, 4);
    // The total comes before any row here, which also prepares the later check that a note holding
    // only row 9999 still numbers its first row 1.
    framework::annex::totalNoteRows(t, second, {"vsego"});
    EXPECT_EQ(rows("A", second), "9999:Всього=0 ") << "a note without rows gets a total of zeros";
    for (int i = 0; i < 2; ++i) framework::annex::addNumberedNoteRow(t, first);
    // Rows 1 and 2 get 10 and 20, so the total is 30. The row added afterwards is empty and leaves
    // it at 30.
    for (const db::Record& r : t.fetch(first.query(t.decl())))
        t.update(r.recno(), {{"vsego", db::Decimal(wholeOf(r["nstr"]) * 10)}});
    framework::annex::totalNoteRows(t, first, {"vsego"});
    framework::annex::addNumberedNoteRow(t, first);
    framework::annex::addNumberedNoteRow(t, second);
    framework::annex::totalNoteRows(t, first, {"vsego"});
    EXPECT_EQ(rows("A", first), "1:=10 2:=20 3:=0 9999:Всього=30 ") << "row 3 follows 2, not the total";
    EXPECT_EQ(rows("A", second), "1:=0 9999:Всього=0 ");
}

TEST_F(PlainNotes, CopyFromTheSubordinatesAppendsTheirRowsAndReplacesEarlierCopies) {
    const NoteRows note = referenceNoteRows("H", kNoteDate, 4);
    // A's own row keeps number 1 and its 7 throughout; copies are numbered after it.
    line("A", note, 1, 7, "Власний");
    // The subordinates' headers differ from A's "H". Copying goes by date and note number, so S1
    // and S2 are taken while note 5 and the June date are not.
    line("A1", referenceNoteRows("S1", kNoteDate, 4), 1, 1, "А1 перший");
    line("A1", referenceNoteRows("S1", kNoteDate, 4), 2, 2, "А1 другий");
    line("A1", referenceNoteRows("S1", kNoteDate, 4), 9999, 3, "Всього");
    line("A1", referenceNoteRows("S5", kNoteDate, 5), 1, 50, "Довідка 5");
    line("A1", referenceNoteRows("S0", {2026, 6, 30}, 4), 1, 60, "Інша дата");
    for (int i = 1; i <= 3; ++i)
        line("A2", referenceNoteRows("S2", kNoteDate, 4), i, 100 * i, "А2 " + std::to_string(i));
    // ncomp is filled at the source only to show that a field outside the copied list does not
    // travel.
    for (const db::Record& r : table("A2", "vuz_4").fetch())
        table("A2", "vuz_4").update(r.recno(), {{"ncomp", 7}});
    const ReferenceNote four = referenceNote(4);
    db::Table& t = table("A", "vuz_4");
    ASSERT_TRUE(framework::annex::copySubordinateNotes(treeAt("A"), t, note, four.copied));
    const std::string copied =
        "1:Власний=7 2*:А2 1=100 3*:А2 2=200 4*:А2 3=300 5*:А1 перший=1 6*:А1 другий=2 ";
    EXPECT_EQ(rows("A", note), copied) << "the last subordinate first; no totals, notes 5 or other dates";
    for (const db::Record& r : t.fetch(note.query(t.decl())))
        EXPECT_EQ(wholeOf(r["ncomp"]), 0) << "a field the note does not copy stays empty";
    // If the first copies stayed, five more rows would follow as numbers 7 to 11.
    ASSERT_TRUE(framework::annex::copySubordinateNotes(treeAt("A"), t, note, four.copied));
    EXPECT_EQ(rows("A", note), copied) << "copying again replaces the copies";

    // With two of A2's rows gone the copies are numbered afresh: A2's remaining row is 2 and A1's
    // rows are 3 and 4. The total is 7 + 100 + 1 + 2 = 110.
    db::Table& a2 = table("A2", "vuz_4");
    for (const db::Record& r : a2.fetch())
        if (wholeOf(r["nstr"]) > 1) a2.markDeleted(r.recno());
    ASSERT_TRUE(framework::annex::copySubordinateNotes(treeAt("A"), t, note, four.copied));
    framework::annex::totalNoteRows(t, note, four.amounts);
    EXPECT_EQ(rows("A", note), "1:Власний=7 2*:А2 1=100 3*:А1 перший=1 4*:А1 другий=2 9999:Всього=110 ");

    EXPECT_FALSE(framework::annex::copySubordinateNotes(treeAt("A1"), table("A1", "vuz_4"),
                                                        referenceNoteRows("S1", kNoteDate, 4), four.copied))
        << "no subordinates: nothing copied";
}

TEST_F(PlainNotes, OverdueNoteSeededOnceTotalledByItsTextAndTheDateWords) {
    db::Table& t = table("A", "dovidka15_n");
    const NoteRows note = overdueNote("H", {2008, 12, 31});
    // The return value is the number of rows added: seven the first time, none the second.
    EXPECT_EQ(seedOverdueNote(t, note), 7);
    EXPECT_EQ(seedOverdueNote(t, note), 0);
    const int sums[] = {10, 20, 30, 0, 5, 1};
    // Amounts are given by nomer, 1 to 6. The check for nomer > 0 keeps a row without such a
    // number from reading before the start of the array.
    for (const db::Record& r : t.fetch(note.query(t.decl())))
        if (const std::int64_t nomer = wholeOf(r["nomer"]); nomer > 0)
            t.update(r.recno(), {{"summa", db::Decimal(sums[nomer - 1])}});
    // 10 + 20 + 30 + 0 + 5 + 1 = 66. A total that counted itself on the second run would reach
    // 132, and one that added a row would break the count of seven.
    for (int i = 0; i < 2; ++i) totalOverdueNote(t, note);
    const std::vector<db::Record> stored = t.fetch(note.query(t.decl()));
    ASSERT_EQ(stored.size(), 7u);
    EXPECT_EQ(amountOf(stored.back()["summa"]).toString(0), "66") << "printing again leaves it at 66";

    // The words describe the day after the report date: 31 December 2008 becomes 1 January 2009,
    // in the first quarter.
    const auto words = values(overdueNotePrint(stored, {2008, 12, 31}, {}));
    EXPECT_EQ(std::get<std::string>(words.at("MyDay")), "1");
    EXPECT_EQ(std::get<std::string>(words.at("MyMonth")), "Січня");
    EXPECT_EQ(std::get<std::int32_t>(words.at("MyMonthN")), 1);
    EXPECT_EQ(std::get<std::string>(words.at("MyYear")), "2009");
    EXPECT_EQ(std::get<std::string>(words.at("MyPeriod")), "перший квартал");
    // Here the month comes from the following day but the year from the report date itself, padded
    // on the left to ten characters.
    const auto turnovers = values(turnoversPrint({}, {2008, 12, 31}, {}));
    EXPECT_EQ(std::get<std::string>(turnovers.at("MyMonth")), "Січня");
    EXPECT_EQ(std::get<std::string>(turnovers.at("MyYear")), "      2008");
    // The text passed with blanks around it is printed trimmed. The period word for a September
    // report is the whole year.
    const auto note6 = values(referenceNotePrint(referenceNote(6), {}, {2026, 9, 30}, " Сейф ", "", {}));
    EXPECT_EQ(std::get<std::string>(note6.at("k7")), "Сейф");
    EXPECT_EQ(std::get<std::string>(note6.at("MyPeriod")), "рік") << "1 October falls in the fourth quarter";
}

}  // namespace
}  // namespace pelt::reports::annexes::unused
