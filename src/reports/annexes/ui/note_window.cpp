#include "reports/annexes/ui/note_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/print/heading_words.h"
#include "framework/print/print_service.h"
#include "framework/print/requisites.h"
#include "shell/core/messages.h"

namespace pelt::reports::annexes::ui {

NoteWindow::NoteWindow(NoteWindowDecl decl, std::unique_ptr<framework::report::ReportHost> host,
                       kpk::NoteKey key, AnnexDialogs dialogs, QWidget* parent)
    : vqform(parent),
      decl_(std::move(decl)),
      host_(std::move(host)),
      headers_(std::make_unique<db::Table>(db::Table::stored(host_->reports(), decl_.headerTable))),
      rows_(std::make_unique<db::Table>(db::Table::stored(host_->reports(), decl_.rowsTable))),
      key_(std::move(key)),
      dialogs_(std::move(dialogs)) {
    setObjectName(QString::fromStdString(decl_.formName));
    setWindowTitle(QString::fromStdString(decl_.caption));
    if (decl_.opened) decl_.opened(*headers_, key_);

    auto* boxes = new QGridLayout;
    int row = 0;
    for (const NoteWindowDecl::Box& box : decl_.boxes) {
        boxes->addWidget(new QLabel(QString::fromStdString(box.caption), this), row, 0);
        boxes->addWidget(headerBox(box), row++, 1);
    }
    model_ = new framework::RowGridModel(
        *rows_, decl_.columns, [this] { return rows_->fetch(kpk::noteQuery(key_)); }, this);
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    model_->reload();

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const std::string& text, void (NoteWindow::*slot)()) {
        auto* b = new QPushButton(QString::fromStdString(text), this);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    button("Звіт", &NoteWindow::printNote);
    button(decl_.addCaption, &NoteWindow::addRow);
    button("Видалити одну", &NoteWindow::deleteRow)->setToolTip("Видалити одну");
    button(decl_.deleteAllTip, &NoteWindow::deleteAll)
        ->setToolTip(QString::fromStdString(decl_.deleteAllTip));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
}

NoteWindow::~NoteWindow() = default;

QWidget* NoteWindow::headerBox(const NoteWindowDecl::Box& box) {
    const std::vector<db::Record> header = headers_->fetch(kpk::noteQuery(key_));
    const QString text =
        header.empty() ? QString() : QString::fromStdString(std::string(header.front()[box.field].text()));
    const std::string field = box.field;
    if (box.multiline) {
        auto* edit = new QPlainTextEdit(text, this);
        edit->setObjectName(QString::fromStdString(field));
        connect(edit, &QPlainTextEdit::textChanged, this,
                [this, edit, field] { storeHeader(field, edit->toPlainText().toStdString()); });
        return edit;
    }
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QString::fromStdString(field));
    connect(edit, &QLineEdit::editingFinished, this,
            [this, edit, field] { storeHeader(field, edit->text().toStdString()); });
    return edit;
}

void NoteWindow::storeHeader(const std::string& field, const std::string& value) {
    const std::vector<db::Record> found = headers_->fetch(kpk::noteQuery(key_));
    if (!found.empty()) headers_->update(found.front().recno(), {{field, value}});
}

bool NoteWindow::hasRows() const { return rows_->count(kpk::noteQuery(key_)) > 0; }

void NoteWindow::addRow() {
    kpk::addNoteRow(*rows_, key_);
    model_->reload();
    grid_->setFocus();
}

void NoteWindow::deleteRow() {
    const auto recno = model_->recnoAt(grid_->currentIndex().row());
    if (hasRows() && recno && shell::messages().ask("Удаление", "Удалить?")) rows_->markDeleted(*recno);
    model_->reload();
    grid_->setFocus();
}

void NoteWindow::deleteAll() {
    if (hasRows() && shell::messages().ask(decl_.deleteAllTitle, decl_.deleteAllQuestion))
        kpk::deleteNoteRows(*rows_, key_);
    model_->reload();
    grid_->setFocus();
}

void NoteWindow::printNote() {
    const std::vector<db::Record> header = headers_->fetch(kpk::noteQuery(key_));
    if (header.empty()) return;
    const auto requisites = print::requisitesFromSettings(
        [this](std::string_view k) { return host_->currentSetting(k); }, print::reportPeriod(key_.date, 1));
    const print::PrintResult result =
        print::renderPrint(decl_.print(header.front(), rows_->fetch(kpk::noteQuery(key_)), key_, requisites),
                           print::programRepFolder());
    if (!result.ok)
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", result.error);
    else if (dialogs_.preview)
        dialogs_.preview(result.html);
    model_->reload();
    grid_->setFocus();
}

}  // namespace pelt::reports::annexes::ui
