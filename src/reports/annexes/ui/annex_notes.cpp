/*
 * Describes annex note windows as data: each public function returns a declaration with the
 * tables, header boxes, grid columns, button texts and print function of one note. The behaviour
 * that differs between notes is supplied as callbacks, which run after the function has returned
 * and therefore hold copies of what they need. Notes with extra rules build the declaration first
 * and then set further members on it.
 */
#include "reports/annexes/ui/annex_notes.h"

#include "platform/text/ini_file.h"
#include "reports/annexes/kpk/annex15_note.h"
#include "reports/annexes/kpk/annex21_note.h"
#include "reports/annexes/unused/plain_notes.h"
#include "shell/core/app_state.h"

namespace pelt::reports::annexes::ui {

// The form and its tables are named dod17 although the caption says annex 15; the dod15 names
// belong to turnoversNoteWindow. The print function is given directly, so it receives the header
// record, the rows, the key and the requisites unchanged.
NoteWindowDecl annex15NoteWindow() {
    return {.formName = "dod17",
            .caption = "Пояснювальна записка до річного фінансового звіту (Додаток 15)",
            .headerTable = "dod17_pre",
            .rowsTable = "dod17",
            .boxes = {{"Текст", "komment", true}},
            .columns = {{.field = "opis", .caption = "Короткий опис діяльності установи", .width = 240},
                        {.field = "organ",
                         .caption = "Назва органу, у віданні якого перебуває установа",
                         .width = 200},
                        {.field = "chisl", .caption = "Чисельність працівників", .width = 80},
                        {.field = "primit", .caption = "Примітка", .width = 120}},
            .addCaption = "Доб.",
            .deleteAllTip = "Удалить отчет",
            .deleteAllTitle = "Удаление!",
            .deleteAllQuestion = "Вы действительно хотите удалить записи?",
            .print = kpk::annex15NotePrint};
}

// Repeats the tables, fields, captions and widths that the class Annex21NoteWindow sets up in its
// constructor, so a column changed here does not change there. orgName is captured by value
// because opened is called after this function returns.
NoteWindowDecl annex21NoteWindow(const std::string& orgName) {
    return {.formName = "dovidka5",
            .caption = "Додаток 21",
            .headerTable = "d_dovidka_y5",
            .rowsTable = "d_dovidka_yg5",
            .boxes = {{"найменування установи-клієнта", "p1"},
                      {"Клієнт у", "p3"},
                      {"орган Державного казначейства України", "p2"}},
            .columns = {{.field = "p4", .caption = "№ та назва рахунку", .width = 240},
                        {.field = "p5", .caption = "цифрами", .width = 120},
                        {.field = "p6", .caption = "літерами", .width = 240}},
            .addCaption = "Додати одну",
            .deleteAllTip = "Видалити все",
            .deleteAllTitle = "Удаление",
            .deleteAllQuestion = "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!",
            .opened = [orgName](db::Table& headers,
                                const kpk::NoteKey& key) { kpk::openNote(headers, key, orgName); },
            .print = kpk::noteAnnex21Print};
}

namespace {

// Converts the notes' own column list to grid columns in the same order. Widths are multiplied by
// 6, so a column of width 20 becomes 120 in the grid; an empty list gives a grid without columns.
std::vector<framework::GridColumnDecl> gridOf(const std::vector<unused::NoteColumn>& columns) {
    std::vector<framework::GridColumnDecl> grid;
    for (const unused::NoteColumn& c : columns)
        grid.push_back(
            {.field = c.field, .caption = QString::fromStdString(c.caption), .width = c.width * 6});
    return grid;
}

}  // namespace

// This note has no header boxes, and its print ignores the header record. Of the key it passes on
// only the date.
NoteWindowDecl turnoversNoteWindow() {
    return {.formName = "dod15",
            .caption = "Порядок здійснення річних остаточних оборотів (Додаток 15)",
            .headerTable = "dod15_pre",
            .rowsTable = "dod15",
            .boxes = {},
            .columns = gridOf(unused::turnoverColumns()),
            .addCaption = "Доб.",
            .deleteAllTip = "Удалить отчет",
            .deleteAllTitle = "Удаление!",
            .deleteAllQuestion = "Вы действительно хотите удалить записи?",
            .print = [](const db::Record&, const std::vector<db::Record>& rows, const kpk::NoteKey& key,
                        print::PrintRequisites requisites) {
                return unused::turnoversPrint(rows, key.date, std::move(requisites));
            }};
}

// Rows are neither added nor deleted by hand here: the add caption is empty and deletes is off,
// which is why no delete texts are given. The seed callback passes the rows table and the note to
// seedOverdueNote instead.
NoteWindowDecl overdueNoteWindow() {
    NoteWindowDecl decl{.formName = "dod15_n_old",
                        .caption = "Довідка про причини виникнення простроченої заборгованоості (Додаток 15)",
                        .headerTable = "dovidka15_pre",
                        .rowsTable = "dovidka15_n",
                        .boxes = {},
                        .columns = gridOf(unused::overdueNoteColumns()),
                        .addCaption = {},
                        .print = [](const db::Record&, const std::vector<db::Record>& rows,
                                    const kpk::NoteKey& key, print::PrintRequisites requisites) {
                            return unused::overdueNotePrint(rows, key.date, std::move(requisites));
                        }};
    decl.linesKey = "vuz_head";
    decl.deletes = false;
    decl.seed = [](db::Table& rows, const framework::annex::NoteRows& note) {
        unused::seedOverdueNote(rows, note);
    };
    // Printing writes the total first; the note has no "+" of its own.
    decl.totals = [](db::Table& rows, const framework::annex::NoteRows& note) {
        unused::totalOverdueNote(rows, note);
    };
    decl.plusButton = false;
    return decl;
}

// Number 6 is the special case: it takes vuz_6_head, recalculates totals after a delete and offers
// two column names as settings. Any other number, 4 for example, takes vuz_4_head and has neither.
// The form name, rows table, columns and amounts come from the note description for the number.
NoteWindowDecl referenceNoteWindow(std::int64_t number) {
    const unused::ReferenceNote note = unused::referenceNote(number);
    const bool six = number == 6;
    NoteWindowDecl decl{.formName = note.formName,
                        .caption = unused::referenceNoteCaption(number),
                        .headerTable = six ? "vuz_6_head" : "vuz_4_head",
                        .rowsTable = note.rowsTable,
                        .boxes = {},
                        .columns = gridOf(note.columns),
                        .addCaption = "Додати одну",
                        .deleteAllTip = "Видалення УСІХ записив",
                        .deleteAllTitle = "Удаление",
                        .deleteAllQuestion = "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!",
                        .print = [note](const db::Record&, const std::vector<db::Record>& rows,
                                        const kpk::NoteKey& key, print::PrintRequisites requisites) {
                            // The ini file is read at each print, so a changed column name takes
                            // effect without rebuilding the declaration. Both values are read for
                            // every number, and one that is not found prints as an empty string.
                            const std::filesystem::path ini = shell::appState().lcfileini;
                            return unused::referenceNotePrint(
                                note, rows, key.date, text::ReadFileIni(ini, "dod_6", "kol7").value_or(""),
                                text::ReadFileIni(ini, "dod_6", "kol8").value_or(""), std::move(requisites));
                        }};
    decl.linesKey = "vuz_head";
    decl.number = number;
    decl.totalsAfterDelete = six;
    // The section and keys here must stay the same as those the print callback reads, or an edited
    // name would not reach the printed form.
    if (six)
        decl.settings = {{"Назва для колонки №7", "dod_6", "kol7"},
                         {"Назва для колонки №8", "dod_6", "kol8"}};
    decl.add = [](db::Table& rows, const framework::annex::NoteRows& at) {
        framework::annex::addNumberedNoteRow(rows, at);
    };
    // Copies only the list of amount fields, all that totalling needs, while the print and copy
    // callbacks each hold the whole note description.
    decl.totals = [amounts = note.amounts](db::Table& rows, const framework::annex::NoteRows& at) {
        framework::annex::totalNoteRows(rows, at, amounts);
    };
    decl.copy = [note](db::Table& rows, const framework::annex::NoteRows& at) {
        unused::copyReferenceNote(rows, at, note);
    };
    return decl;
}

}  // namespace pelt::reports::annexes::ui
