/*
 * Lists one month's stored reports and starts, opens or deletes one of them. The window never
 * builds a report window itself: create() and edit() pass the window name, the date and the KPK
 * text to the open_ callback. rebuild() reads the list from the table again after a deletion, on
 * the refresh button and whenever the window becomes active, so reports saved elsewhere meanwhile
 * show up. The list keeps no separate key for a report, so edit() and remove() recover date and
 * KPK by splitting the line's text.
 */
#include "reports/energy/ui/energy_launcher.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "framework/base/ui/qt_text.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::energy::ui {

// The string and callback parameters are moved into members, so the body has to use reports_,
// table_ and open_ and not the parameters of similar name.
EnergyLauncher::EnergyLauncher(std::shared_ptr<db::Container> reports, std::string window,
                               std::string caption, std::string table, Period period, Open open,
                               QWidget* parent)
    : vqform(parent),
      reports_(std::move(reports)),
      window_(std::string(text::trimBlanks(window))),
      table_(std::move(table)),
      period_(period),
      open_(std::move(open)) {
    setWindowTitle(framework::qText(text::trimBlanks(caption)));
    setObjectName("energo_pre_form");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Создание нового", this), 0, 0, 1, 3);
    grid->addWidget(new QLabel("Введите дату", this), 1, 0);
    date_ = new QLineEdit(this);
    // The mask checks only the shape of the entry, which is why create() still parses the text.
    // With a mask set, Qt emits editingFinished only for a complete entry, so snapDate() is not
    // called for a half-typed date.
    date_->setInputMask("NN/NN/NNNN");
    grid->addWidget(date_, 1, 1);
    grid->addWidget(new QLabel("КПК:", this), 2, 0);
    kpk_ = new QComboBox(this);
    const db::Table book = db::Table::stored(*reports_, "kpk");
    for (const db::Record& r : book.fetch({.order = "kpk"})) {
        // The code is kept twice: in the visible text with the name, and alone as item data. For
        // code 7 the item reads "7 | name" while create() passes on just "7".
        const std::string code = r["kpk"].decimal().toString(0);
        kpk_->addItem(framework::qText(code + " | " + std::string(text::trimBlanks(r["ckpk"].text()))),
                      framework::qText(code));
    }
    // Qt selects the first item added to an empty combo box. Clearing the selection makes the user
    // choose, and create() tests for exactly this -1.
    kpk_->setCurrentIndex(-1);
    grid->addWidget(kpk_, 2, 1, 1, 2);
    auto* create = new QPushButton("Создать", this);
    grid->addWidget(create, 3, 2);
    grid->addWidget(new QLabel("Редактирование существующего", this), 4, 0, 1, 3);
    list_ = new QListWidget(this);
    grid->addWidget(list_, 5, 0, 1, 3);
    auto* edit = new QPushButton("Редактировать", this);
    auto* refresh = new QPushButton("Обновить", this);
    auto* remove = new QPushButton("Удалить", this);
    remove->setToolTip("Удалить");
    grid->addWidget(edit, 6, 0);
    grid->addWidget(refresh, 6, 1);
    grid->addWidget(remove, 6, 2);
    connect(date_, &QLineEdit::editingFinished, this, &EnergyLauncher::snapDate);
    connect(create, &QPushButton::clicked, this, &EnergyLauncher::create);
    connect(edit, &QPushButton::clicked, this, &EnergyLauncher::edit);
    connect(list_, &QListWidget::itemDoubleClicked, this, &EnergyLauncher::edit);
    connect(refresh, &QPushButton::clicked, this, &EnergyLauncher::rebuild);
    connect(remove, &QPushButton::clicked, this, &EnergyLauncher::remove);
    setAutoCenter(true);
    // Comes last because rebuild() fills both list_ and date_.
    rebuild();
}

// Also puts the date box back to the last day of the period's month, replacing what was typed
// there. For a period of February 2024 that is the 29th.
void EnergyLauncher::rebuild() {
    list_->clear();
    const db::Table table = db::Table::stored(*reports_, table_);
    for (const ReportId& id : reportsOfMonth(table, period_)) list_->addItem(framework::qText(listLine(id)));
    date_->setText(
        framework::qText(text::toDayMonthYear(text::lastDayOfMonth({period_.year, period_.month, 1}))));
}

// Moves a typed date to the end of its month. Text that gives no month end is left as typed, for
// create() to judge.
void EnergyLauncher::snapDate() {
    const std::string typed = framework::utf8(date_->text());
    if (const auto end = monthEnd(typed)) date_->setText(framework::qText(text::toDayMonthYear(*end)));
}

// Takes the date as it stands in the box; moving it to the month end is snapDate()'s work. Each
// refusal puts the focus on the field to fill.
void EnergyLauncher::create() {
    if (kpk_->currentIndex() < 0) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение", "Введите пожалуйста КПК!");
        kpk_->setFocus();
        return;
    }
    const auto date = text::parseDayMonthYear(framework::utf8(date_->text()));
    if (!date || date->isEmpty()) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение", "Введите пожалуйста дату!");
        date_->setFocus();
        return;
    }
    open_(window_, *date, framework::utf8(kpk_->currentData().toString()));
}

void EnergyLauncher::edit() {
    // splitListLine() has to undo what listLine() wrote in rebuild(), so the two formats must
    // change together. No current item and a line that cannot be split end in the same message.
    const auto split =
        list_->currentItem() ? splitListLine(framework::utf8(list_->currentItem()->text())) : std::nullopt;
    if (!split) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение",
                               "Выберете пожалуйста на какую дату вы хотите просмотреть отчет!");
        return;
    }
    open_(window_, split->first, split->second);
}

void EnergyLauncher::remove() {
    if (!shell::messages().ask("Удаление", "Удалить?")) return;
    if (list_->currentItem())
        if (const auto split = splitListLine(framework::utf8(list_->currentItem()->text()))) {
            db::Table table = db::Table::stored(*reports_, table_);
            // The split gives the KPK as text, while a report id holds it as a number, hence
            // kpkValue().
            deleteReport(table, {split->first, kpkValue(split->second)});
        }
    rebuild();
}

// The base class still gets the event after the rebuild, so its own handling is kept.
bool EnergyLauncher::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) rebuild();
    return vqform::event(event);
}

}  // namespace pelt::reports::energy::ui
