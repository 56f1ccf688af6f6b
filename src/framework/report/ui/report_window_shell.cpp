/*
 * Builds the common frame of a report window: labels and top buttons in the head, bodies and notes
 * below it, and a button row at the bottom. Command declarations become buttons, with an optional
 * key that clicks the same button. The window works on its own toolbar switches until a controller
 * is set, and on closing it runs its steps before leaving the toolbars.
 */
#include "framework/report/ui/report_window_shell.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/base/ui/window_keys.h"
#include "shell/menu/toolbar_controller.h"

namespace pelt::framework::report::ui {

namespace {

struct SharedCaption {
    const char* caption;
    const char* tip;
    QKeyCombination key;
};

// By SharedCommand.
const SharedCaption kShared[] = {
    {"Звіт", "", Qt::CTRL | Qt::Key_F2},
    {"Додати списком", "Добавление списком из справочника", {}},
    {"Видалити", "Видалити один запис", {}},
    {"Видалити все", "Видалення УСІХ записив", {}},
    {"Excel", "Сводная ведомость в Excel", {}},
    {"СводСтр", "Отчет по подотчетным огранизациям с итоговыми строками", {}},
    {"+", "Виконувати підсумовування", Qt::CTRL | Qt::Key_F3},
};

}  // namespace

CommandDecl sharedCommand(SharedCommand command, std::function<void()> run, CommandDecl::Place place) {
    // The enum value is the index, so the table must keep the order of SharedCommand: Totals is 6
    // and picks the "+" entry with Ctrl+F3.
    const SharedCaption& shared = kShared[static_cast<std::size_t>(command)];
    return {.caption = shared.caption,
            .tip = shared.tip,
            .run = std::move(run),
            .key = shared.key == QKeyCombination() ? QKeySequence() : QKeySequence(shared.key),
            .place = place};
}

CommandDecl pictured(CommandDecl command, QIcon icon) {
    command.caption = "";
    command.icon = std::move(icon);
    return command;
}

ReportWindowShell::ReportWindowShell(QWidget* parent, Creation creation)
    : vqform(parent, creation),
      column_(new QVBoxLayout(this)),
      infoBox_(new QWidget(this)),
      info_(new QGridLayout(infoBox_)),
      top_(new QHBoxLayout),
      left_(new QHBoxLayout),
      right_(new QHBoxLayout) {
    info_->setContentsMargins(0, 0, 0, 0);
    info_->setColumnStretch(1, 1);
    auto* head = new QHBoxLayout;
    head->addWidget(infoBox_, 1);
    head->addLayout(top_);
    column_->addLayout(head);
    // The head is already in the column, so this is 1. The first body goes in at 1 and pushes the
    // buttons to 2, the next goes in at 2, and so on; the buttons stay last.
    bodyAt_ = column_->count();
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(left_);
    buttons->addStretch(1);
    buttons->addLayout(right_);
    column_->addLayout(buttons);
}

void ReportWindowShell::setToolbars(shell::menu::ToolbarController* toolbars) {
    bars_ = toolbars;
    vqform::setToolbars(toolbars);
}

shell::menu::ToolbarSwitches& ReportWindowShell::switches() {
    return bars_ != nullptr ? bars_->switches() : ownSwitches_;
}

void ReportWindowShell::toolbarsChanged() {
    // The toolbars are shared, so an inactive window must not overwrite the switches of the active
    // one.
    if (bars_ != nullptr && isActiveWindow()) enable_tbr(bars_->switches());
}

QLabel* ReportWindowShell::addInfo(const QString& caption, const QString& value) {
    // An empty QGridLayout already reports one row, so the count alone cannot tell empty from one
    // line. The first label goes to row 0; the second finds that cell taken and goes to row 1.
    const int row = info_->rowCount() == 1 && info_->itemAtPosition(0, 0) == nullptr ? 0 : info_->rowCount();
    info_->addWidget(new QLabel(caption, infoBox_), row, 0);
    auto* shown = new QLabel(value, infoBox_);
    info_->addWidget(shown, row, 1);
    return shown;
}

QLabel* ReportWindowShell::addDateInfo(text::Date date) {
    return addInfo(QStringLiteral("Дата:"), QString::fromStdString(text::toDayMonthYear(date)));
}

void ReportWindowShell::hideBaseInfo() { infoBox_->hide(); }

QPushButton* ReportWindowShell::addCommand(const CommandDecl& command) {
    auto* button = new QPushButton(QString::fromUtf8(command.caption), this);
    button->setToolTip(QString::fromUtf8(command.tip));
    if (!command.icon.isNull()) button->setIcon(command.icon);
    button->setVisible(command.visible);
    button->setEnabled(command.enabled && command.run);
    using Place = CommandDecl::Place;
    (command.place == Place::Top ? top_ : command.place == Place::Right ? right_ : left_)->addWidget(button);
    if (command.run) {
        onCommand(button, command.run);
        // The key goes through click(), which does nothing on a disabled button, so disabling the
        // button also stops its key.
        if (!command.key.isEmpty()) bindKey(this, command.key, [button] { button->click(); });
    }
    return button;
}

void ReportWindowShell::placeBeside(QWidget* beside, QWidget* widget, bool after) {
    // Only the three button rows are searched; when none holds the given button, the widget is not
    // placed.
    for (QHBoxLayout* row : {top_, left_, right_})
        if (const int at = row->indexOf(beside); at >= 0) {
            row->insertWidget(after ? at + 1 : at, widget);
            return;
        }
}

void ReportWindowShell::setBody(QWidget* body, int stretch) {
    column_->insertWidget(bodyAt_++, body, stretch);
}

void ReportWindowShell::addNote(QWidget* note) { column_->insertWidget(bodyAt_++, note); }

void ReportWindowShell::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        // Set before the steps run, so a further close event, even one raised by closing() itself,
        // skips them and goes straight to the base handler.
        closed_ = true;
        closing();
        if (bars_ != nullptr) bars_->deactivate(*this);
        // Follows deactivate, so what closed() opens finds the toolbars already released by this
        // window.
        if (!ClosingFollowUpsHeld::held()) closed();
    }
    vqform::closeEvent(event);
}

}  // namespace pelt::framework::report::ui
