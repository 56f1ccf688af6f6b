/*
 * Lets the user create, pick or delete a header of the annual report and passes the header to the
 * callback that opens a part. The list shows the headers as text and carries each one's key as
 * item data; editing and deleting start from that key. Creating and deleting refresh the list when
 * they succeed, and the refresh button does so on request.
 */
#include "reports/self_supporting/ui/report_five_dialog.h"

#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QVBoxLayout>

#include "framework/params/pre_lists.h"
#include "schema/reference_books.h"
#include "shell/core/messages.h"

namespace pelt::reports::self_supporting::ui {

ReportFiveDialog::ReportFiveDialog(std::shared_ptr<db::Container> reports, OpenPart openPart, QWidget* parent)
    : QDialog(parent),
      reports_(std::move(reports)),
      headers_(db::Table::stored(*reports_, "g_vuz")),
      openPart_(std::move(openPart)) {
    setObjectName(QStringLiteral("g_pre"));
    setWindowTitle(QStringLiteral("Отчет"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    txtDate = new QLineEdit(this);
    txtDate->setObjectName(QStringLiteral("txtDate"));
    // The mask fixes the two slashes and the field lengths, but N takes letters as well as digits,
    // so a full box is not yet a date. createHeader receives the text and decides.
    txtDate->setInputMask(QStringLiteral("NN/NN/NNNN"));
    txtDate->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    cboKpk = new QComboBox(this);
    cboKpk->setObjectName(QStringLiteral("cboKpk"));
    const db::Table kpk(*reports_, schema::kpk());
    for (const auto& entry :
         framework::params::preKpkList(kpk, framework::params::OrgSettings::fromAppState(), true))
        cboKpk->addItem(QString::fromStdString(entry.text), QString::fromStdString(entry.value));
    // A combo box selects its first entry by itself when it is filled. Clearing that choice makes
    // the KPK optional: create() passes none until the user picks one.
    cboKpk->setCurrentIndex(-1);
    cmdCreate = new QPushButton(QStringLiteral("Создать"), this);

    lstHeaders = new QListWidget(this);
    lstHeaders->setObjectName(QStringLiteral("lstHeaders"));
    cmdEdit = new QPushButton(QStringLiteral("Редактировать"), this);
    cmdRefresh = new QPushButton(QStringLiteral("Обновить"), this);
    cmdDelete = new QPushButton(this);
    cmdDelete->setToolTip(QStringLiteral("Удалить отчет"));
    // An icon of a missing file is not null; the picture loaded says whether there is one.
    const QPixmap picture(QStringLiteral("res/delete.bmp"));
    if (picture.isNull())
        cmdDelete->setText(QStringLiteral("X"));
    else
        cmdDelete->setIcon(QIcon(picture));

    auto* created = new QGroupBox(QStringLiteral("Создание нового"), this);
    auto* form = new QFormLayout(created);
    form->addRow(QStringLiteral("Введите дату"), txtDate);
    form->addRow(QStringLiteral("КПК:"), cboKpk);
    form->addRow(cmdCreate);
    auto* existing = new QGroupBox(QStringLiteral("Редактирование существующего"), this);
    auto* list = new QVBoxLayout(existing);
    list->addWidget(lstHeaders);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdEdit, cmdRefresh, cmdDelete}) buttons->addWidget(button);
    list->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(created);
    layout->addWidget(existing, 1);

    connect(cmdCreate, &QPushButton::clicked, this, &ReportFiveDialog::create);
    connect(cmdEdit, &QPushButton::clicked, this, &ReportFiveDialog::edit);
    // The double-clicked item is not used; edit() reads the list's current item, as it does for
    // the button.
    connect(lstHeaders, &QListWidget::itemDoubleClicked, this, &ReportFiveDialog::edit);
    connect(cmdRefresh, &QPushButton::clicked, this, &ReportFiveDialog::refreshHeaders);
    connect(cmdDelete, &QPushButton::clicked, this, &ReportFiveDialog::remove);
    refreshHeaders();
}

// clear() deletes the old items and with them the current choice. Each new item adds itself to the
// list, which owns it from then on.
void ReportFiveDialog::refreshHeaders() {
    lstHeaders->clear();
    for (const ReportFiveHeader& header : listHeaders(headers_)) {
        auto* item = new QListWidgetItem(QString::fromStdString(headerText(header)), lstHeaders);
        item->setData(Qt::UserRole, QString::fromStdString(header.key));
    }
}

// Gives an empty key when no item is current; edit() tests for that, while remove() passes it on
// to deleteHeader.
std::string ReportFiveDialog::chosenKey() const {
    const QListWidgetItem* item = lstHeaders->currentItem();
    return item == nullptr ? std::string() : item->data(Qt::UserRole).toString().toStdString();
}

// An index of -1 leaves `kpk` unset, which differs from a KPK of 0. If no header is made, the
// dialog stays as it was with the focus on the date. Otherwise the part is opened first, and the
// new header appears in the list once openPart_ has returned.
void ReportFiveDialog::create() {
    std::optional<std::int64_t> kpk;
    if (cboKpk->currentIndex() >= 0) kpk = cboKpk->currentData().toString().toLongLong();
    const auto header = createHeader(headers_, txtDate->text().toStdString(), kpk);
    if (!header) {
        txtDate->setFocus();
        return;
    }
    openPart_(*header);
    refreshHeaders();
}

void ReportFiveDialog::edit() {
    const std::string key = chosenKey();
    if (key.empty()) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение",
                               "Выберете пожалуйста на какую дату вы хотите просмотреть отчет!");
        return;
    }
    // The header is looked up again by its key, since the list may be older than the table; a key
    // that finds nothing opens nothing.
    if (const auto header = findHeader(headers_, key)) openPart_(*header);
}

void ReportFiveDialog::remove() {
    // Takes the container, not just headers_, because the rows of the parts go with the header.
    // The list is rebuilt only if something was deleted; the focus returns to it in either case.
    if (deleteHeader(*reports_, chosenKey())) refreshHeaders();
    lstHeaders->setFocus();
}

}  // namespace pelt::reports::self_supporting::ui
