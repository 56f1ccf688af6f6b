/*
 * Edits one annex 21 note directly in two report tables, one for the header texts and one for the
 * account rows, both filtered by the same note key. The header boxes save when editing finishes,
 * and the row buttons change the rows table and then reload the grid. Printing fetches both tables
 * again, so it shows what is stored rather than what the widgets hold.
 */
#include "reports/annexes/ui/annex21_note_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/print/heading_words.h"
#include "framework/print/print_service.h"
#include "framework/print/requisites.h"
#include "shell/core/messages.h"

namespace pelt::reports::annexes::ui {

// host_ is declared first and so is initialised first, which the two tables need because they open
// from its report database. The body uses key_ and dialogs_, as the parameters have been moved
// from.
Annex21NoteWindow::Annex21NoteWindow(std::unique_ptr<framework::report::ReportHost> host, kpk::NoteKey key,
                                     const std::string& orgName, AnnexDialogs dialogs, QWidget* parent)
    : vqform(parent),
      host_(std::move(host)),
      headers_(std::make_unique<db::Table>(db::Table::stored(host_->reports(), "d_dovidka_y5"))),
      rows_(std::make_unique<db::Table>(db::Table::stored(host_->reports(), "d_dovidka_yg5"))),
      key_(std::move(key)),
      dialogs_(std::move(dialogs)) {
    setObjectName("dovidka5");
    setWindowTitle("Додаток 21");
    // Must run before the boxes are built: headerBox reads the header record once, at creation.
    kpk::openNote(*headers_, key_, orgName);

    auto* boxes = new QGridLayout;
    int row = 0;
    for (const auto& [caption, field] :
         {std::pair{"найменування установи-клієнта", "p1"}, std::pair{"Клієнт у", "p3"},
          std::pair{"орган Державного казначейства України", "p2"}}) {
        boxes->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        // The row is raised only here, after the label took the same value, so each label and its
        // box share a row: 0, 1, then 2.
        boxes->addWidget(headerBox(field), row++, 1);
    }
    model_ = new framework::RowGridModel(
        *rows_,
        {{.field = "p4", .caption = "№ та назва рахунку", .width = 240},
         {.field = "p5", .caption = "цифрами", .width = 120},
         {.field = "p6", .caption = "літерами", .width = 240}},
        [this] { return rows_->fetch(kpk::noteQuery(key_)); }, this);
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    model_->reload();

    auto* buttons = new QHBoxLayout;
    // Returns the button so that the delete buttons can be given a tooltip.
    const auto button = [&](const char* text, auto slot) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    button("Звіт", &Annex21NoteWindow::printNote);
    button("Додати одну", &Annex21NoteWindow::addRow);
    button("Видалити одну", &Annex21NoteWindow::deleteRow)->setToolTip("Видалити одну");
    button("Видалити все", &Annex21NoteWindow::deleteAll)->setToolTip("Видалити все");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
}

Annex21NoteWindow::~Annex21NoteWindow() = default;

// Fills the box from the first header record of the key, or leaves it empty when there is none.
// The handler keeps the field pointer itself, so callers must pass a string that outlives the
// window, such as a literal.
QLineEdit* Annex21NoteWindow::headerBox(const char* field) {
    const std::vector<db::Record> header = headers_->fetch(kpk::noteQuery(key_));
    auto* box = new QLineEdit(
        header.empty() ? QString() : QString::fromStdString(std::string(header.front()[field].text())), this);
    box->setObjectName(field);
    // Fires on Enter or loss of focus, not on each keystroke. The header is looked up anew at each
    // save, and without one the text is not stored.
    connect(box, &QLineEdit::editingFinished, this, [this, box, field] {
        const std::vector<db::Record> found = headers_->fetch(kpk::noteQuery(key_));
        if (!found.empty()) headers_->update(found.front().recno(), {{field, box->text().toStdString()}});
    });
    return box;
}

bool Annex21NoteWindow::hasRows() const { return rows_->count(kpk::noteQuery(key_)) > 0; }

void Annex21NoteWindow::addRow() {
    kpk::addNoteRow(*rows_, key_);
    model_->reload();
    grid_->setFocus();
}

void Annex21NoteWindow::deleteRow() {
    const auto recno = model_->recnoAt(grid_->currentIndex().row());
    // The question comes last, so it appears only when the note has rows and a record is selected.
    if (hasRows() && recno && shell::messages().ask("Удаление", "Удалить?")) rows_->markDeleted(*recno);
    model_->reload();
    grid_->setFocus();
}

void Annex21NoteWindow::deleteAll() {
    // Only the rows table is passed on, so the header texts stay.
    if (hasRows() && shell::messages().ask("Удаление", "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!"))
        kpk::deleteNoteRows(*rows_, key_);
    model_->reload();
    grid_->setFocus();
}

void Annex21NoteWindow::printNote() {
    const std::vector<db::Record> header = headers_->fetch(kpk::noteQuery(key_));
    // Without a header record nothing is printed and no message is shown.
    if (header.empty()) return;
    const auto requisites = print::requisitesFromSettings(
        [this](std::string_view k) { return host_->currentSetting(k); }, print::reportPeriod(key_.date, 1));
    const print::PrintResult result = print::renderPrint(
        kpk::noteAnnex21Print(header.front(), rows_->fetch(kpk::noteQuery(key_)), key_, requisites),
        print::programRepFolder());
    if (!result.ok)
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", result.error);
    else if (dialogs_.preview)
        dialogs_.preview(result.html);
    grid_->setFocus();
}

}  // namespace pelt::reports::annexes::ui
