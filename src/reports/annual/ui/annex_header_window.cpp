/*
 * Lets the user create, open and delete annex headers by date. The list shows only dates, while
 * each item carries its header's key, and that key is what the actions pass to AnnexHeaders. The
 * annex window itself is opened through the callback given to the constructor. Creating and a
 * successful deletion rebuild the list; after opening an existing header it stays as it is.
 */
#include "reports/annual/ui/annex_header_window.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "shell/core/messages.h"

namespace pelt::reports::annual::ui {

// The members are built in the order of their declaration: table_ needs the container in reports_,
// and headers_ needs table_. Reordering them in the class would break this.
AnnexHeaderWindow::AnnexHeaderWindow(std::unique_ptr<db::Container> reports, std::string_view headers,
                                     const std::string& caption, AnnexOpener open, QWidget* parent)
    : vqform(parent),
      reports_(std::move(reports)),
      table_(db::Table::stored(*reports_, headers)),
      headers_(table_),
      open_(std::move(open)) {
    setObjectName(QStringLiteral("dod15_pre"));
    setWindowTitle(framework::qText(caption));
    setAutoCenter(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    date_ = new QLineEdit(this);
    // The mask admits digits only but does not tell whether the date exists. The format below must
    // keep leading zeros to fill it: 5 March 2024 is 05/03/2024.
    date_->setInputMask(QStringLiteral("99/99/9999"));
    date_->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    list_ = new QListWidget(this);
    connect(list_, &QListWidget::itemDoubleClicked, this, &AnnexHeaderWindow::edit);

    auto* create = new QPushButton(QStringLiteral("Создать"), this);
    connect(create, &QPushButton::clicked, this, &AnnexHeaderWindow::create);
    auto* creating = new QGroupBox(QStringLiteral("Создание нового"), this);
    auto* createRow = new QHBoxLayout(creating);
    createRow->addWidget(new QLabel(QStringLiteral("Введите дату"), creating));
    createRow->addWidget(date_);
    createRow->addWidget(create);

    auto* editing = new QGroupBox(QStringLiteral("Редактирование существующего"), this);
    auto* editLayout = new QVBoxLayout(editing);
    editLayout->addWidget(list_);
    auto* buttons = new QHBoxLayout;
    // `caption` here is the button's text and hides the constructor's parameter until the loop
    // ends.
    for (auto [caption, tip, slot] : {std::tuple{"Редактировать", "", &AnnexHeaderWindow::edit},
                                      {"Обновить", "", &AnnexHeaderWindow::refresh},
                                      {"Удалить", "Удалить отчет", &AnnexHeaderWindow::remove}}) {
        auto* b = new QPushButton(framework::qText(caption), editing);
        b->setToolTip(framework::qText(tip));
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    }
    editLayout->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(creating);
    layout->addWidget(editing, 1);
    refresh();
    date_->setFocus();
}

AnnexHeaderWindow::~AnnexHeaderWindow() = default;

void AnnexHeaderWindow::refresh() {
    list_->clear();
    for (const AnnexHeader& header : headers_.list()) {
        // An item created with list_ as its parent adds itself to the list, which then owns it.
        auto* item = new QListWidgetItem(framework::qText(text::toDayMonthYear(header.datvz)), list_);
        item->setData(Qt::UserRole, framework::qText(header.pkey));
    }
}

std::string AnnexHeaderWindow::chosenKey() const {
    const QListWidgetItem* item = list_->currentItem();
    // Qt keeps the current item apart from the selection, so an item can be current without being
    // selected. Only a selected one counts; otherwise the key is empty.
    return item != nullptr && item->isSelected() ? framework::utf8(item->data(Qt::UserRole).toString())
                                                 : std::string();
}

void AnnexHeaderWindow::create() {
    const auto header = headers_.create(framework::utf8(date_->text()));
    if (!header) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение", "Введите пожалуйста дату!");
        date_->setFocus();
        return;
    }
    // The list is rebuilt only after the opener returns, and the rebuilt list has nothing
    // selected.
    open_(header->pkey, header->datvz);
    refresh();
}

void AnnexHeaderWindow::edit() {
    // The header is looked up again by its key, so the opener gets the date from headers_, not the
    // text shown in the list.
    const auto header = headers_.find(chosenKey());
    if (!header) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение",
                               "Выберете пожалуйста на какую дату вы хотите просмотреть отчет!");
        return;
    }
    open_(header->pkey, header->datvz);
}

void AnnexHeaderWindow::remove() {
    // The key is taken before the question, so the answer applies to the header chosen at that
    // moment. Without a choice the question still appears, but the empty key keeps headers_.remove
    // from being called.
    const std::string key = chosenKey();
    if (shell::messages().ask("Удаление отчета!", "Вы действительно хотите удалить отчет?") && !key.empty() &&
        headers_.remove(key))
        refresh();
    list_->setFocus();
}

}  // namespace pelt::reports::annual::ui
