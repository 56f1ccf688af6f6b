/*
 * Describes the columns of three kinds of note, selects and fills their rows, and builds their
 * print jobs. The print functions all end in notePrint, which turns a column list and the fetched
 * rows into the "tmp" table and its band, while the caller prepares the single-row "val" table.
 * The column lists therefore decide both how a cell is converted and how it is printed. The
 * overdue note must be seeded before it can be totalled, because the total is written only into a
 * row that already exists.
 */
#include "reports/annexes/unused/plain_notes.h"

#include <algorithm>
#include <variant>

#include "framework/annex/date_words.h"
#include "framework/consolidation/consolidation_error.h"
#include "framework/print/heading_words.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::reports::annexes::unused {

using framework::annex::NoteRows;
using lotrix::MemoryType;
using lotrix::MemoryValue;

namespace {

// Both the text seedOverdueNote stores and the mark totalOverdueNote looks for. If it is changed,
// total rows already stored under the old text are no longer found and stay as they are.
const std::string kOverdueTotal = "Всього простроченої дебіторської заборгованності";

// Converts a cell to the kind its column declares, so that a value in "tmp" agrees with the field
// type notePrint gives it. Whole numbers are narrowed to 32 bits, and text loses its surrounding
// blanks.
MemoryValue cellOf(const db::Record& row, const NoteColumn& column) {
    const db::Value& cell = row[column.field];
    switch (column.type) {
        case MemoryType::Number:
            return framework::report::amountOf(cell);
        case MemoryType::Integer:
            return static_cast<std::int32_t>(framework::report::wholeOf(cell));
        default:
            return std::string(text::trimBlanks(cell.toString()));
    }
}

// The layout over "tmp" (the columns and gr 0) and "val" (the single values), a band of the columns.
print::PrintJob notePrint(std::string layout, const std::vector<NoteColumn>& columns,
                          const std::vector<db::Record>& rows, print::PrintTable val,
                          print::PrintRequisites requisites) {
    print::PrintTable tmp{"tmp", {}, {}};
    print::TableBand band{"tmp", {}, "", false};
    int number = 0;
    for (const NoteColumn& c : columns) {
        tmp.fields.push_back({c.field, c.type});
        // The band numbers the columns from 1 in list order. Only Number columns get the
        // two-decimal format, and only Text columns align left, so an Integer column is
        // right-aligned without a format.
        band.columns.push_back({c.field, c.caption, std::to_string(++number), c.width,
                                c.type == MemoryType::Number ? "%16.2f" : "",
                                c.type == MemoryType::Text ? print::Align::Left : print::Align::Right});
    }
    // The field comes after the note's own columns, and each row below appends its 0 last as well;
    // fields and values are matched by position, so the two orders must stay equal.
    tmp.fields.push_back({"gr", MemoryType::Integer});
    for (const db::Record& row : rows) {
        std::vector<MemoryValue> values;
        for (const NoteColumn& c : columns) values.push_back(cellOf(row, c));
        values.emplace_back(std::int32_t{0});
        tmp.rows.push_back(std::move(values));
    }
    val.name = "val";
    return {std::move(layout), {std::move(tmp), std::move(val)}, {std::move(band)}, std::move(requisites)};
}

// Builds one row whose values stand in the order of the fields. referenceNotePrint relies on that
// row being there when it appends to it.
print::PrintTable noteWords(text::Date date) {
    const framework::annex::NoteDateWords words = framework::annex::noteDateWords(date);
    return {
        "val",
        {{"MyDay", MemoryType::Text},
         {"MyMonth", MemoryType::Text},
         {"MyMonthN", MemoryType::Integer},
         {"MyYear", MemoryType::Text},
         {"MyPeriod", MemoryType::Text}},
        {{words.day, words.month, static_cast<std::int32_t>(words.monthNumber), words.year, words.period}}};
}

}  // namespace

// The two turnover columns are Text like the rest, so what was typed is printed without rounding
// or a number format.
std::vector<NoteColumn> turnoverColumns() {
    return {{"p1", "№", MemoryType::Text, 5},
            {"p2", "Зміст операцій", MemoryType::Text, 60},
            {"p3", "за дебетом", MemoryType::Text, 15},
            {"p4", "за кредитом", MemoryType::Text, 15}};
}

print::PrintJob turnoversPrint(const std::vector<db::Record>& rows, text::Date date,
                               print::PrintRequisites requisites) {
    // The year comes from the date itself and the month from the day after: 30 September 2008
    // gives 2008 and October.
    print::PrintTable val{
        "val",
        {{"MyYear", MemoryType::Text}, {"MyMonth", MemoryType::Text}},
        {{print::rightAligned10(date.year), print::genitiveMonth(framework::annex::nextDay(date).month)}}};
    return notePrint("dod15", turnoverColumns(), rows, std::move(val), std::move(requisites));
}

std::vector<NoteColumn> overdueNoteColumns() {
    return {{"nomer", "№", MemoryType::Integer, 4},
            {"pokaz", "Показники", MemoryType::Text, 70},
            {"summa", "Сума", MemoryType::Number, 16}};
}

NoteRows overdueNote(std::string key, text::Date date) {
    return {.headerField = "vuz_head", .key = std::move(key), .date = date};
}

// Gives 0 without writing when the note already has a row, so typed amounts are not disturbed;
// otherwise it adds six numbered reasons and the total, and gives 7.
int seedOverdueNote(db::Table& rows, const NoteRows& note) {
    if (rows.count(note.query(rows.decl())) > 0) return 0;
    const std::vector<std::string> reasons = {
        "Невиконання умов угод, укладених відповідно до постанови Кабінету Міністрів України від 09.10.2006 "
        "№1404 та інших нормативних актів, несвоєчасне подання накладних, актів виконаних угод",
        "Документи передано до судової інстанції",
        "При ліквідації або реорганізації установ зобовязання не взяті правонаступником на облік",
        "Розрахунки з Фондом соціального страхування з тимчасової втрати працездатності, оплачені та не "
        "використані путівки на оздоровлення",
        "Відновлення заборгованності згідно рішень перевіряючих та судових органів, інвентаризація "
        "розрахунків, перерахунки",
        "Інше"};
    db::Transaction tx(rows.container());
    std::int64_t nomer = 0;
    for (const std::string& reason : reasons) {
        db::FieldValues values = note.values();
        values.insert(values.end(), {{"nomer", ++nomer}, {"pokaz", reason}});
        rows.insert(values);
    }
    // The total row gets neither nomer nor summa. It goes in last, after the reasons, and its
    // amount waits for totalOverdueNote.
    db::FieldValues total = note.values();
    total.emplace_back("pokaz", kOverdueTotal);
    rows.insert(total);
    tx.commit();
    return static_cast<int>(reasons.size()) + 1;
}

void totalOverdueNote(db::Table& rows, const NoteRows& note) {
    db::Decimal sum(0);
    std::optional<std::int64_t> total;
    for (const db::Record& row : rows.fetch(note.query(rows.decl()))) {
        // The first row with the total's text becomes the target and its old amount is left out of
        // the sum: reasons of 100 and 250.50 beside an old total of 40 give 350.50. Once a target
        // is found, later rows are added whatever their text.
        if (!total && text::trimBlanks(row["pokaz"].text()) == kOverdueTotal)
            total = row.recno();
        else
            sum += framework::report::amountOf(row["summa"]);
    }
    // Without a total row nothing is written and no transaction is opened.
    if (!total) return;
    db::Transaction tx(rows.container());
    rows.update(*total, {{"summa", sum}});
    tx.commit();
}

print::PrintJob overdueNotePrint(const std::vector<db::Record>& rows, text::Date date,
                                 print::PrintRequisites requisites) {
    return notePrint("dod15_n", overdueNoteColumns(), rows, noteWords(date), std::move(requisites));
}

// Builds the description from the three leading columns, those of the chosen note, and a closing
// remark. Every number other than 6 takes the second branch, so notes 4 and 5 share a form, a
// table and columns.
ReferenceNote referenceNote(std::int64_t number) {
    const std::string dashes = "\n----------\n";
    const std::vector<NoteColumn> head = {{"nstr", "№ з/п", MemoryType::Integer, 5},
                                          {"kvk", "КВК", MemoryType::Integer, 5},
                                          {"cname", "Назва головного розпорядника", MemoryType::Text, 40}};
    ReferenceNote note;
    note.columns = head;
    if (number == 6) {
        // The captions carry a group heading, a line of dashes and the column's own name on
        // separate lines, as in "з них", dashes, "депозити".
        const std::string of = "з них" + dashes;
        note.formName = "dovidka6_08";
        note.rowsTable = "vuz_6";
        note.columns.insert(note.columns.end(), {{"v244", of + "Всього р. 244", MemoryType::Number, 16},
                                                 {"depozit", of + "депозити", MemoryType::Number, 16},
                                                 {"deponent", of + "депоненти", MemoryType::Number, 16},
                                                 {"kol7", of + "...", MemoryType::Number, 16},
                                                 {"kol8", of + "...", MemoryType::Number, 16}});
        // These names must match the Number columns added above, since the total row sums by field
        // name.
        note.amounts = {"v244", "depozit", "deponent", "kol7", "kol8"};
    } else {
        const std::string group = "Благодійні внески, гранти, дарунки" + dashes;
        note.formName = "dovidka4_08";
        note.rowsTable = "vuz_4";
        note.columns.insert(
            note.columns.end(),
            {{"vsego", group + "Всього", MemoryType::Number, 16},
             {"cotr", group + "Ким отримано", MemoryType::Text, 30},
             {"cvid_otr", group + "Від кого отримано", MemoryType::Text, 30},
             {"cdoc", group + "Нормативний документ, який дає право на їх отримання", MemoryType::Text, 30}});
        note.amounts = {"vsego"};
    }
    note.layout = note.formName;
    note.columns.push_back({"prum", "Примітка", MemoryType::Text, 30});
    // Runs after the last column is added, so prum is copied too. Everything but the row number is
    // taken: eight fields for note 6 and seven for notes 4 and 5.
    for (const NoteColumn& c : note.columns)
        if (c.field != "nstr") note.copied.push_back(c.field);
    return note;
}

// Tells 4 from 5, which referenceNote does not; a number that is neither 6 nor 4 gets the caption
// of note 5.
std::string referenceNoteCaption(std::int64_t number) {
    const std::string receipts =
        "(Інформація про надходження коштів отриманих за іншими джерелами власних "
        "надходжень ";
    if (number == 6)
        return "Додток 6 (Розшифровка суми коштів, які зберігаються на поточних рахунках в установах банків)";
    return number == 4 ? "Додаток 4 " + receipts + "(Благодійні внески, гранти, дарунки))"
                       : "Додаток 5 " + receipts + "(На виконання окремих доручень))";
}

// Notes 4 and 5 keep their rows in the same table, so the number is passed along with the key and
// date to tell them apart.
NoteRows referenceNoteRows(std::string key, text::Date date, std::int64_t number) {
    return {.headerField = "vuz_head", .key = std::move(key), .date = date, .number = number};
}

print::PrintJob referenceNotePrint(const ReferenceNote& note, std::vector<db::Record> rows, text::Date date,
                                   const std::string& k7, const std::string& k8,
                                   print::PrintRequisites requisites) {
    // The rows are taken by value, so sorting them leaves the caller's list in its order.
    framework::report::sortByRowNumber(rows);
    print::PrintTable val = noteWords(date);
    if (note.rowsTable == "vuz_6") {
        // Two fields and two values are appended together to keep the single "val" row in step
        // with its field list.
        val.fields.insert(val.fields.end(), {{"k7", MemoryType::Text}, {"k8", MemoryType::Text}});
        val.rows[0].insert(val.rows[0].end(),
                           {std::string(text::trimBlanks(k7)), std::string(text::trimBlanks(k8))});
    }
    return notePrint(note.layout, note.columns, rows, std::move(val), std::move(requisites));
}

// Opens the system database read-only just to learn the organisation tree, then leaves the copying
// to copySubordinateNotes. A consolidation or database error becomes a message and false; other
// exceptions pass to the caller.
bool copyReferenceNote(db::Table& rows, const NoteRows& note, const ReferenceNote& kind) {
    const shell::AppState& state = shell::appState();
    try {
        db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
        return framework::annex::copySubordinateNotes(framework::consolidation::currentOrgTree(system), rows,
                                                      note, kind.copied);
    } catch (const framework::consolidation::ConsolidationError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    } catch (const db::DbError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
    }
    return false;
}

}  // namespace pelt::reports::annexes::unused
