/*
 * Offers the documents of one table for choosing and leaves the work on them to callbacks. The
 * list is filled by refresh, which puts each document's key behind its line; edit and remove take
 * that key, find the record again in the table and pass its number or key to the actions. Creating
 * reads the two date boxes instead. What the lines say, and whether there is a group box, comes
 * from the declaration.
 */
#include "reports/tax/ui/period_list_window.h"

#include <QDate>
#include <QGridLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/record_set/ui/part_window.h"
#include "shell/core/messages.h"

namespace pelt::reports::tax::ui {
namespace {

using framework::qText;
using framework::record_set::labelOf;

void say(const std::string& text) {
    shell::messages().show(shell::MessageIcon::Information, "Сообщение", text);
}

// The mask and the date format must agree: 5 March 2024 is written as 05/03/2024, which fills
// 99/99/9999 digit for digit.
vqtextbox* dateBox(QWidget* parent, const QDate& date) {
    auto* box = new vqtextbox(parent);
    box->setInputMask(QStringLiteral("99/99/9999"));
    box->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
    return box;
}

}  // namespace

// The table is kept by reference, so the caller's table must outlive this window; the declaration
// and the actions are moved in. The closing refresh needs the list box to exist.
PeriodListWindow::PeriodListWindow(PeriodListDecl decl, const db::Table& heads, PeriodListActions actions,
                                   QWidget* parent)
    : vqform(parent), decl_(std::move(decl)), heads_(heads), actions_(std::move(actions)) {
    setWindowTitle(qText(decl_.caption));
    setAutoCenter(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(labelOf<framework::vqlabeltitle>(QStringLiteral("Создание нового"), this), 0, 0, 1, 4);
    if (decl_.group) {
        grid->addWidget(labelOf<framework::vqlabel>(QStringLiteral("Група відділу"), this), 1, 0);
        spnGroup = new QSpinBox(this);
        spnGroup->setRange(0, 99);
        grid->addWidget(spnGroup, 1, 1);
    }
    grid->addWidget(labelOf<framework::vqlabel>(QStringLiteral("С"), this), 2, 0);
    const QDate today = QDate::currentDate();
    txtFrom = dateBox(this, today);
    grid->addWidget(txtFrom, 2, 1);
    grid->addWidget(labelOf<framework::vqlabel>(QStringLiteral("по"), this), 2, 2);
    // The proposed period runs from today to the end of the current year: a window built on 10 May
    // 2024 offers 10/05/2024 to 31/12/2024.
    txtTo = dateBox(this, QDate(today.year(), 12, 31));
    grid->addWidget(txtTo, 2, 3);
    cmdCreate = new vqcommandbutton(QStringLiteral("Создать"), this);
    grid->addWidget(cmdCreate, 3, 3);
    grid->addWidget(labelOf<framework::vqlabeltitle>(QStringLiteral("Редактирование существующего"), this), 4,
                    0, 1, 4);
    lstRepList = new framework::vqlistbox(this);
    grid->addWidget(lstRepList, 5, 0, 1, 4);
    cmdEdit = new vqcommandbutton(QStringLiteral("Редактировать"), this);
    cmdRefresh = new vqcommandbutton(QStringLiteral("Обновить"), this);
    cmdDel = new vqcommandbutton(QStringLiteral("Удалить"), this);
    cmdDel->setToolTip(QStringLiteral("Удалить"));
    grid->addWidget(cmdEdit, 6, 0);
    grid->addWidget(cmdRefresh, 6, 1);
    grid->addWidget(cmdDel, 6, 3);
    cmdRefresh->setAction([this] { refresh(); });
    cmdCreate->setAction([this] { create(); });
    cmdEdit->setAction([this] { edit(); });
    cmdDel->setAction([this] { remove(); });
    connect(lstRepList, &QListWidget::itemDoubleClicked, this, [this] { edit(); });
    refresh();
}

// Only the start date is required: one that cannot be read or is empty is refused here with the
// declaration's own text.
void PeriodListWindow::create() {
    const auto from = text::parseDayMonthYear(framework::utf8(txtFrom->text()));
    if (!from || from->isEmpty()) {
        say(decl_.noStartDate);
        txtFrom->setFocus();
        refresh();
        return;
    }
    // An end date that cannot be read is passed on as an empty date, without a message. The list
    // is refreshed whatever the action answers.
    const text::Date to = text::parseDayMonthYear(framework::utf8(txtTo->text())).value_or(text::Date{});
    actions_.create(*from, to);
    refresh();
}

// Reads the record by its key at the moment of use, because the list may be older than the table.
// The result is empty both with nothing chosen and when the key no longer matches a record.
std::optional<db::Record> PeriodListWindow::chosenHead() const {
    const auto key = chosen();
    if (!key) return std::nullopt;
    for (db::Record& head : heads_.fetch({.where = "pkey = :pkey", .params = {{"pkey", *key}}}))
        return std::move(head);
    return std::nullopt;
}

void PeriodListWindow::edit() {
    if (!chosen()) {
        say("Выберете пожалуйста на какую дату вы хотите просмотреть отчет!");
        return;
    }
    // A chosen document that is no longer found is passed over silently; the message above is for
    // an empty choice only.
    if (const auto head = chosenHead()) actions_.edit(head->recno());
}

void PeriodListWindow::remove() {
    if (!chosen()) {
        say("Выберете пожалуйста на какую дату отчет вы хотите удалить!");
        return;
    }
    const auto head = chosenHead();
    if (!head) return;
    // Runs before the question, so the user can see the document being asked about. Answering no
    // does not call it back, and the document stays shown.
    if (actions_.aboutToDelete) actions_.aboutToDelete(head->recno());
    const std::string date =
        text::toDayMonthYear(text::parseStorageDate((*head)["dates"].date()).value_or(text::Date{}));
    if (!shell::messages().ask("Запрос на подтверждение действия",
                               "Уверены ли вы в том, что хотите удалить отчет за " + date + "?"))
        return;
    // After a refused delete neither the list is refreshed nor the closing message shown.
    if (!actions_.remove(std::string((*head)["pkey"].text()))) return;
    refresh();
    if (!decl_.deletedMessage.empty())
        shell::messages().show(shell::MessageIcon::Information, "", decl_.deletedMessage);
}

// Sorts newest first by the stored date; the stable sort keeps documents of equal date in the
// order the table gave them. Clearing the list also drops the choice, so chosen() is empty until
// the user picks again.
void PeriodListWindow::refresh() {
    lstRepList->clear();
    std::vector<db::Record> all = heads_.fetch();
    std::stable_sort(all.begin(), all.end(), [](const db::Record& a, const db::Record& b) {
        return a["dates"].date() > b["dates"].date();
    });
    for (const db::Record& head : all) {
        auto* item = new QListWidgetItem(qText(decl_.line(head)), lstRepList);
        // The key travels with the item apart from its text, so two documents with the same line
        // are still told apart.
        item->setData(Qt::UserRole, qText(head["pkey"].text()));
    }
}

std::optional<std::string> PeriodListWindow::chosen() const {
    const QListWidgetItem* item = lstRepList->currentItem();
    if (item == nullptr) return std::nullopt;
    return framework::utf8(item->data(Qt::UserRole).toString());
}

}  // namespace pelt::reports::tax::ui
