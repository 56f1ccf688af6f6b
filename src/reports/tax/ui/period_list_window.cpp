#include "reports/tax/ui/period_list_window.h"

#include <QDate>
#include <QGridLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/record_set/ui/part_window.h"

namespace pelt::reports::tax::ui {
namespace {

using framework::qText;
using framework::record_set::labelOf;

vqtextbox* dateBox(QWidget* parent, const QDate& date) {
    auto* box = new vqtextbox(parent);
    box->setInputMask(QStringLiteral("99/99/9999"));
    box->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
    return box;
}

}  // namespace

PeriodListWindow::PeriodListWindow(PeriodListDecl decl, const db::Table& heads, QWidget* parent)
    : vqform(parent), decl_(std::move(decl)), heads_(heads) {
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
    refresh();
}

void PeriodListWindow::refresh() {
    lstRepList->clear();
    std::vector<db::Record> all = heads_.fetch();
    std::stable_sort(all.begin(), all.end(), [](const db::Record& a, const db::Record& b) {
        return a["dates"].date() > b["dates"].date();
    });
    for (const db::Record& head : all) {
        auto* item = new QListWidgetItem(qText(decl_.line(head)), lstRepList);
        item->setData(Qt::UserRole, qText(head["pkey"].text()));
    }
}

std::optional<std::string> PeriodListWindow::chosen() const {
    const QListWidgetItem* item = lstRepList->currentItem();
    if (item == nullptr) return std::nullopt;
    return framework::utf8(item->data(Qt::UserRole).toString());
}

}  // namespace pelt::reports::tax::ui
