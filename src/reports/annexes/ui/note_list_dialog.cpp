/*
 * Lists the dated notes of one kind and lets the user create, open or delete one. Each list item
 * carries its note's key, and edit and delete work from the key of the current item. Creating and
 * deleting end by reading the list again; opening is left to the opener passed in.
 */
#include "reports/annexes/ui/note_list_dialog.h"

#include "framework/base/ui/qt_text.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::annexes::ui {

// The member order matters: notes_ refers to the database in reports_, and the widget pointers are
// taken from controls_, so reports_ and controls_ must be declared before them. The window title
// is the caption without its outer blanks.
NoteListDialog::NoteListDialog(std::unique_ptr<db::Container> reports, framework::annex::NoteKind kind,
                               const std::string& caption, text::Date workingDate, NoteOpener opener,
                               QWidget* parent)
    : vqform(parent),
      reports_(std::move(reports)),
      notes_(*reports_, std::move(kind)),
      opener_(std::move(opener)),
      controls_(framework::buildDatedList(*this, workingDate)),
      date_(controls_.date),
      list_(controls_.list),
      create_(controls_.create),
      edit_(controls_.edit),
      refresh_(controls_.refresh),
      delete_(controls_.remove) {
    setObjectName(QStringLiteral("dovidka_pre"));
    setWindowTitle(QString::fromStdString(std::string(text::trimBlanks(caption))));
    delete_->setToolTip(QStringLiteral("Удалить отчет"));

    connect(create_, &QPushButton::clicked, this, &NoteListDialog::createNote);
    connect(edit_, &QPushButton::clicked, this, &NoteListDialog::editNote);
    connect(list_, &QListWidget::itemDoubleClicked, this, &NoteListDialog::editNote);
    connect(refresh_, &QPushButton::clicked, this, &NoteListDialog::requery);
    connect(delete_, &QPushButton::clicked, this, &NoteListDialog::deleteNote);
    requery();
}

NoteListDialog::~NoteListDialog() = default;

// The shown text is for reading only; the key goes into the item's user data so that the note can
// be found by it later. Clearing the list also drops the current item, so a choice is not carried
// over.
void NoteListDialog::requery() {
    list_->clear();
    for (const framework::annex::NoteEntry& note : notes_.notes()) {
        auto* item = new QListWidgetItem(QString::fromStdString(note.shown()), list_);
        item->setData(Qt::UserRole, QString::fromStdString(note.key));
    }
}

// Gives an empty string when no item is current, which editNote takes as "nothing chosen".
std::string NoteListDialog::chosenKey() const {
    const QListWidgetItem* item = list_->currentItem();
    return item ? framework::utf8(item->data(Qt::UserRole).toString()) : std::string();
}

// A text that gives no date shows the parser's own message and returns the focus to the date box,
// and no note is made. Otherwise the note is created before it is opened, and the list is read
// again once the opener returns.
void NoteListDialog::createNote() {
    const framework::annex::TypedNoteDate typed =
        framework::annex::typedNoteDate(framework::utf8(date_->text()));
    if (!typed.date) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение", typed.message);
        date_->setFocus();
        return;
    }
    const framework::annex::NoteEntry note = notes_.create(*typed.date);
    if (opener_) opener_(notes_.kind(), note);
    requery();
}

void NoteListDialog::editNote() {
    const std::string key = chosenKey();
    if (key.empty()) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение",
                               "Выберите пожалуйста, на какую дату вы хотите просмотреть отчет!");
        return;
    }
    // The note is looked up again by key because the list may be older than the database; if it is
    // gone, nothing opens.
    if (const auto note = notes_.find(key); note && opener_) opener_(notes_.kind(), *note);
}

// The list is reread only after a yes, but the focus returns to it after either answer.
void NoteListDialog::deleteNote() {
    if (shell::messages().ask("Удаление отчета!", "Вы действительно хотите удалить отчет?")) {
        notes_.remove(chosenKey());
        requery();
    }
    list_->setFocus();
}

}  // namespace pelt::reports::annexes::ui
