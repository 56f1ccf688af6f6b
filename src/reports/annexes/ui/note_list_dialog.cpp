#include "reports/annexes/ui/note_list_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::annexes::ui {

NoteListDialog::NoteListDialog(std::unique_ptr<db::Container> reports, framework::annex::NoteKind kind,
                               const std::string& caption, text::Date workingDate, NoteOpener opener,
                               QWidget* parent)
    : vqform(parent),
      reports_(std::move(reports)),
      notes_(*reports_, std::move(kind)),
      opener_(std::move(opener)),
      date_(new QLineEdit(this)),
      list_(new QListWidget(this)),
      create_(new QPushButton(QStringLiteral("Создать"), this)),
      edit_(new QPushButton(QStringLiteral("Редактировать"), this)),
      refresh_(new QPushButton(QStringLiteral("Обновить"), this)),
      delete_(new QPushButton(this)) {
    setObjectName(QStringLiteral("dovidka_pre"));
    setWindowTitle(QString::fromStdString(std::string(text::trimBlanks(caption))));
    date_->setInputMask(QStringLiteral("99/99/9999"));
    date_->setText(QString::fromStdString(text::toDayMonthYear(workingDate)));
    delete_->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    delete_->setToolTip(QStringLiteral("Удалить отчет"));

    auto* creation = new QGroupBox(QStringLiteral("Создание нового"), this);
    auto* creationRow = new QHBoxLayout(creation);
    creationRow->addWidget(new QLabel(QStringLiteral("Введите дату"), creation));
    creationRow->addWidget(date_);
    creationRow->addWidget(create_);
    auto* editing = new QGroupBox(QStringLiteral("Редактирование существующего"), this);
    auto* editingLayout = new QVBoxLayout(editing);
    editingLayout->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {edit_, refresh_, delete_}) buttons->addWidget(b);
    editingLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(creation);
    layout->addWidget(editing);

    connect(create_, &QPushButton::clicked, this, &NoteListDialog::createNote);
    connect(edit_, &QPushButton::clicked, this, &NoteListDialog::editNote);
    connect(list_, &QListWidget::itemDoubleClicked, this, &NoteListDialog::editNote);
    connect(refresh_, &QPushButton::clicked, this, &NoteListDialog::requery);
    connect(delete_, &QPushButton::clicked, this, &NoteListDialog::deleteNote);
    requery();
}

NoteListDialog::~NoteListDialog() = default;

void NoteListDialog::requery() {
    list_->clear();
    for (const framework::annex::NoteEntry& note : notes_.notes()) {
        auto* item = new QListWidgetItem(QString::fromStdString(note.shown()), list_);
        item->setData(Qt::UserRole, QString::fromStdString(note.key));
    }
}

std::string NoteListDialog::chosenKey() const {
    const QListWidgetItem* item = list_->currentItem();
    return item ? framework::utf8(item->data(Qt::UserRole).toString()) : std::string();
}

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
    if (const auto note = notes_.find(key); note && opener_) opener_(notes_.kind(), *note);
}

void NoteListDialog::deleteNote() {
    if (shell::messages().ask("Удаление отчета!", "Вы действительно хотите удалить отчет?")) {
        notes_.remove(chosenKey());
        requery();
    }
    list_->setFocus();
}

}  // namespace pelt::reports::annexes::ui
