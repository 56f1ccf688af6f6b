#include "reports/branch/ui/otr_pre_form.h"

#include <QEvent>

#include "framework/annex/note_list.h"
#include "framework/base/ui/qt_text.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::branch::ui {

OtrPreForm::OtrPreForm(std::shared_ptr<db::Container> branch, BranchReport report, const std::string& caption,
                       text::Date today, ReportOpener opener, QWidget* parent)
    : vqform(parent),
      branch_(std::move(branch)),
      dates_(*branch_, report.table),
      opener_(std::move(opener)),
      controls_(framework::buildDatedList(*this, today)),
      date_(controls_.date),
      list_(controls_.list),
      create_(controls_.create),
      edit_(controls_.edit),
      refresh_(controls_.refresh),
      delete_(controls_.remove) {
    setObjectName(QStringLiteral("otr_pre_form"));
    setWindowTitle(QString::fromStdString(std::string(text::trimBlanks(caption))));

    connect(create_, &QPushButton::clicked, this, &OtrPreForm::createReport);
    connect(edit_, &QPushButton::clicked, this, &OtrPreForm::editReport);
    connect(list_, &QListWidget::itemDoubleClicked, this, &OtrPreForm::editReport);
    connect(refresh_, &QPushButton::clicked, this, &OtrPreForm::requery);
    connect(delete_, &QPushButton::clicked, this, &OtrPreForm::deleteDate);
    requery();
}

OtrPreForm::~OtrPreForm() = default;

bool OtrPreForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) requery();
    return vqform::event(event);
}

void OtrPreForm::requery() {
    list_->clear();
    for (const text::Date date : dates_.dates()) {
        const auto shown = QString::fromStdString(text::toDayMonthYear(date));
        auto* item = new QListWidgetItem(shown, list_);
        item->setData(Qt::UserRole, QString::fromStdString(text::toStorageText(date)));
    }
}

std::optional<text::Date> OtrPreForm::chosenDate() const {
    const QListWidgetItem* item = list_->currentItem();
    if (item == nullptr) return std::nullopt;
    return text::parseStorageDate(framework::utf8(item->data(Qt::UserRole).toString()));
}

void OtrPreForm::createReport() {
    const auto typed = framework::annex::typedNoteDate(framework::utf8(date_->text()));
    if (!typed.date) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение", typed.message);
        date_->setFocus();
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
