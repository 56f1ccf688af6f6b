/*
 * Lists the dates that have a report and hands a typed or picked date to the opener callback. The
 * constructor wires the buttons and fills the list; after that requery rebuilds it on request,
 * after a deletion and on window activation. Each item carries its date twice, as shown text and
 * as storage text, and chosenDate reads the second.
 */
#include "reports/branch/ui/otr_pre_form.h"

#include <QEvent>

#include "framework/annex/note_list.h"
#include "framework/base/ui/qt_text.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::branch::ui {

// dates_ is built on *branch_, so branch_ has to be initialised first.
OtrPreForm::OtrPreForm(std::shared_ptr<db::Container> branch, BranchReport report, const std::string& caption,
                       text::Date today, ReportOpener opener, QWidget* parent)
    : vqform(parent),
      branch_(std::move(branch)),
      dates_(*branch_, report.table),
      opener_(std::move(opener)),
      controls_(framework::buildDatedList(*this, today)) {
    setObjectName(QStringLiteral("otr_pre_form"));
    setWindowTitle(QString::fromStdString(std::string(text::trimBlanks(caption))));

    connect(controls_.create, &QPushButton::clicked, this, &OtrPreForm::createReport);
    connect(controls_.edit, &QPushButton::clicked, this, &OtrPreForm::editReport);
    connect(controls_.list, &QListWidget::itemDoubleClicked, this, &OtrPreForm::editReport);
    connect(controls_.refresh, &QPushButton::clicked, this, &OtrPreForm::requery);
    connect(controls_.remove, &QPushButton::clicked, this, &OtrPreForm::deleteDate);
    requery();
}

OtrPreForm::~OtrPreForm() = default;

// A report window may have added or removed dates meanwhile. The base class still gets the event
// afterwards.
bool OtrPreForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) requery();
    return vqform::event(event);
}

// Clearing the list drops the selection as well, so chosenDate finds no item until the user picks
// one again.
void OtrPreForm::requery() {
    controls_.list->clear();
    for (const text::Date date : dates_.dates()) {
        const auto shown = QString::fromStdString(text::toDayMonthYear(date));
        // The list passed as parent owns the item.
        auto* item = new QListWidgetItem(shown, controls_.list);
        item->setData(Qt::UserRole, QString::fromStdString(text::toStorageText(date)));
    }
}

std::optional<text::Date> OtrPreForm::chosenDate() const {
    const QListWidgetItem* item = controls_.list->currentItem();
    if (item == nullptr) return std::nullopt;
    return text::parseStorageDate(framework::utf8(item->data(Qt::UserRole).toString()));
}

void OtrPreForm::createReport() {
    // An unusable text yields no date but a message to show; focus then returns to the box for
    // another try.
    const auto typed = framework::annex::typedNoteDate(framework::utf8(controls_.date->text()));
    if (!typed.date) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение", typed.message);
        controls_.date->setFocus();
        return;
    }
    if (opener_) opener_(*typed.date);
}

void OtrPreForm::editReport() {
    const auto date = chosenDate();
    if (!date) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение",
                               "Выберете пожалуйста на какую дату вы хотите просмотреть отчет!");
        return;
    }
    if (opener_) opener_(*date);
}

void OtrPreForm::deleteDate() {
    if (!shell::messages().ask("Удаление", "Удалить?")) return;
    dates_.removeDate(chosenDate().value_or(text::Date{}));
    requery();
}

}  // namespace pelt::reports::branch::ui
