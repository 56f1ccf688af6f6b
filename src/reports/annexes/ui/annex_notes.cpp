#include "reports/annexes/ui/annex_notes.h"

#include "reports/annexes/kpk/annex15_note.h"
#include "reports/annexes/kpk/annex21_note.h"

namespace pelt::reports::annexes::ui {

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

}  // namespace pelt::reports::annexes::ui
