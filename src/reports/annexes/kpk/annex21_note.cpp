/*
 * Prepares a note for the window and for print. openNote refreshes the stored header when the note
 * is opened; noteAnnex21Print later combines that header, the account rows and the words of
 * noteDateWords into a job with a one-row table "val" and a table "rows". The print part changes
 * nothing in the database.
 */
#include "reports/annexes/kpk/annex21_note.h"

#include "framework/annex/date_words.h"
#include "framework/print/heading_words.h"
#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::reports::annexes::kpk {

using lotrix::MemoryType;

bool openNote(db::Table& headers, const NoteKey& key, const std::string& orgName) {
    const std::vector<db::Record> found = headers.fetch(noteQuery(key));
    if (found.empty()) return false;
    // Each opening overwrites p1, so a text stored there before is lost. If several headers match
    // the key, just the first is changed.
    headers.update(found.front().recno(), {{"p1", orgName}});
    return true;
}

// Mixes two dates: the next day and the next month. 15.03.2024 gives day 16, April, 2024, the
// first quarter, MyMonthN 4 and m 3; 31.03.2024 gives day 1, April, the second quarter and 4 for
// both numbers.
NoteDateWords noteDateWords(text::Date date) {
    const text::Date next = framework::annex::nextDay(date);
    // December is set apart in two places: the following month wraps to 1 instead of 13, and m is
    // 1 even when the next day is still in December. So 15.12.2023 gives January and m 1, but the
    // year 2023 and the fourth quarter.
    const bool december = date.month == 12;
    const int following = december ? 1 : date.month + 1;
    return {.MyDay = std::to_string(next.day),
            .MyMonth = print::genitiveMonth(following),
            .MyYear = std::to_string(next.year),
            .MyQuarter = print::quarterPhrase((next.month + 2) / 3),
            .MyMonthN = following,
            .m = december ? 1 : next.month};
}

print::PrintJob noteAnnex21Print(const db::Record& header, const std::vector<db::Record>& rows,
                                 const NoteKey& key, print::PrintRequisites requisites) {
    const NoteDateWords words = noteDateWords(key.date);
    const auto trimmed = [&header](const char* field) {
        return std::string(text::trimBlanks(header[field].text()));
    };
    // Cells match columns by position. Note that p3 comes before p2 in the row.
    print::PrintTable val{
        "val",
        {{"_p1", MemoryType::Text},
         {"_p2", MemoryType::Text},
         {"_p3", MemoryType::Text},
         {"_datvz", MemoryType::Text},
         {"MyDay", MemoryType::Text},
         {"MyMonth", MemoryType::Text},
         {"MyYear", MemoryType::Text},
         {"MyQuarter", MemoryType::Text},
         {"MyMonthN", MemoryType::Integer},
         {"m", MemoryType::Integer},
         {"plus_god", MemoryType::Integer}},
        {{trimmed("p1"), trimmed("p3"), trimmed("p2"), text::toDayMonthYear(key.date, '/'), words.MyDay,
          words.MyMonth, words.MyYear, words.MyQuarter, static_cast<std::int32_t>(words.MyMonthN),
          static_cast<std::int32_t>(words.m), std::int32_t{0}}}};
    print::PrintTable accounts{
        "rows", {{"p4", MemoryType::Text}, {"p5", MemoryType::Number}, {"p6", MemoryType::Text}}, {}};
    // p5 stays a decimal here; the band's format "%14.2f" turns it into text with two places.
    for (const db::Record& row : rows)
        accounts.rows.push_back({std::string(text::trimBlanks(row["p4"].text())),
                                 framework::report::amountOf(row["p5"]),
                                 std::string(text::trimBlanks(row["p6"].text()))});
    print::TableBand band{"rows",
                          {{"p4", "№ та назва рахунку", "1", 40, "", print::Align::Left},
                           {"p5", "цифрами", "2", 16, "%14.2f", print::Align::Right},
                           {"p6", "літерами", "3", 40, "", print::Align::Left}},
                          "",
                          false};
    return {"dovidka5", {std::move(val), std::move(accounts)}, {std::move(band)}, std::move(requisites)};
}

}  // namespace pelt::reports::annexes::kpk
