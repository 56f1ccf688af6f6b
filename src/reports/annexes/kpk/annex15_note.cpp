/*
 * Builds the print job of one note from records the caller has already fetched. annex15Words turns
 * the note's date into words, and annex15NotePrint puts them beside the note's text in the one-row
 * table "val". The note's rows become the table "rows", and a band of the same name lays out its
 * four columns.
 */
#include "reports/annexes/kpk/annex15_note.h"

#include "framework/annex/date_words.h"
#include "framework/print/heading_words.h"
#include "framework/report/cells.h"
#include "platform/text/trim.h"

namespace pelt::reports::annexes::kpk {

using lotrix::MemoryType;

// Year and month come from the day after the date, m_k from the date itself. 31.12.2023 gives
// 2024, January and 3; 15.12.2023 gives 2023, December and 3; 30.06.2023 gives 2023, July and 1.
Annex15Words annex15Words(text::Date date) {
    const text::Date after = framework::annex::nextDay(date);
    return {.MyYear = std::to_string(after.year),
            .MyMonth = print::genitiveMonth(after.month),
            .m_k = date.month == 12 ? 3 : 1};
}

print::PrintJob annex15NotePrint(const db::Record& header, const std::vector<db::Record>& rows,
                                 const NoteKey& key, print::PrintRequisites requisites) {
    const Annex15Words words = annex15Words(key.date);
    // The cells match the columns by position, so a column added to the first list needs its cell
    // at the same place in the second.
    print::PrintTable val{
        "val",
        {{"MyYear", MemoryType::Text},
         {"MyMonth", MemoryType::Text},
         {"Mtext", MemoryType::Text},
         {"m_k", MemoryType::Integer},
         {"_opis", MemoryType::Text},
         {"_chisl", MemoryType::Text}},
        {{words.MyYear, words.MyMonth, std::string(text::trimBlanks(header["komment"].text())),
          static_cast<std::int32_t>(words.m_k), std::string(), std::string()}}};
    print::PrintTable activity{"rows",
                               {{"opis", MemoryType::Text},
                                {"organ", MemoryType::Text},
                                {"chisl", MemoryType::Integer},
                                {"primit", MemoryType::Text}},
                               {}};
    for (const db::Record& row : rows)
        activity.rows.push_back({std::string(text::trimBlanks(row["opis"].text())),
                                 std::string(text::trimBlanks(row["organ"].text())),
                                 static_cast<std::int32_t>(framework::report::wholeOf(row["chisl"])),
                                 std::string(text::trimBlanks(row["primit"].text()))});
    // The band and its columns repeat the names given to the table above; a field renamed there
    // must be renamed here too.
    print::TableBand band{
        "rows",
        {{"opis", "Короткий опис діяльності установи", "1", 40, "", print::Align::Left},
         {"organ", "Назва органу, у віданні якого перебуває установа", "2", 30, "", print::Align::Left},
         {"chisl", "Чисельність працівників", "3", 8, "", print::Align::Center},
         {"primit", "Примітка", "4", 20, "", print::Align::Left}},
        "",
        false};
    return {"poyas_17", {std::move(val), std::move(activity)}, {std::move(band)}, std::move(requisites)};
}

}  // namespace pelt::reports::annexes::kpk
