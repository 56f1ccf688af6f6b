#include "framework/report/ui/report_form_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QVBoxLayout>

#include "platform/text/date.h"

namespace pelt::framework::report::ui {

ReportFormWindow::ReportFormWindow(ReportForm& form, RowPicker picker, std::vector<GridColumn> columns,
                                   QWidget* parent)
    : QWidget(parent),
      form_(form),
      picker_(std::move(picker)),
      model_(form.table(), std::move(columns), this) {
    const BaseButtons& shown = form_.buttons();
    auto* info = new QGridLayout;
    const auto label = [&](int row, const char* caption, QLabel*& value) {
        info->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        value = new QLabel(this);
        info->addWidget(value, row, 1);
    };
    label(0, "Дата:", lblDate_);
    label(1, "Код економічноЇ класифікаціЇ видатків:", lblCode_);
    label(2, shown.kpkCaption.c_str(), lblKpk_);
    label(3, "", lblcname_);
    label(4, "Строка:", lblRow_);
    lblDate_->setText(QString::fromStdString(text::toDayMonthYear(form_.identity().ddate)));

    grid_ = new QTableView(this);
    grid_->setModel(&model_);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { refreshInfo(); });
    connect(&model_, &ReportGridModel::editRefused, this, [this](const QString& message) {
        QMessageBox::warning(this, QStringLiteral("Ввод данных"), message);
    });

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* caption, const char* tip, bool visible,
                            void (ReportFormWindow::*slot)()) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setToolTip(QString::fromUtf8(tip));
        b->setVisible(visible);
        buttons->addWidget(b);
        if (slot != nullptr) connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    cmdGetRep = button("Звіт", "", true, nullptr);
    cmdInsert = button("Додати одну", "Добавление одной записи из справочника", shown.insert,
                       &ReportFormWindow::insertRows);
    cmdDel = button("Видалити", "Видалити один запис", true, &ReportFormWindow::deleteRow);
    cmdAddList = button("Додати списком", "Добавление списком из справочника", shown.addList,
                        &ReportFormWindow::addList);
    cmdCorrect =
        button("Коректувати", "Додавання не виявлених кеквов", shown.correct, &ReportFormWindow::correct);
    cmdDelAll = button("Видалити все", "Видалення УСІХ записив", true, &ReportFormWindow::deleteAll);
    cmduv = button("Ув'язки", "", shown.uv, nullptr);
    cmdDoSum = button("+", "Виконувати підсумовування", shown.doSum, &ReportFormWindow::doSum);
    connect(cmdGetRep, &QPushButton::clicked, this, &ReportFormWindow::printRequested);
    connect(cmduv, &QPushButton::clicked, this, [this] {
        doSum();
        emit checkRequested();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(info);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
    refresh();
}

void ReportFormWindow::refresh() {
    model_.reload(form_.condition(), form_.decl().m == RowMode::Grouped);
    if (model_.rowCount() > 0 && !grid_->currentIndex().isValid()) grid_->setCurrentIndex(model_.index(0, 0));
    refreshInfo();
}

void ReportFormWindow::refreshInfo() {
    info_ = form_.refreshinfo(model_.recordAt(grid_->currentIndex().row()), info_);
    lblCode_->setText(QString::fromStdString(info_.code));
    lblKpk_->setText(QString::fromStdString(info_.kpk));
    lblcname_->setText(QString::fromStdString(info_.name));
    lblRow_->setText(QString::fromStdString(info_.row));
}

void ReportFormWindow::insertRows() {
    while (picker_ && form_.insert_row(picker_(form_))) refresh();
    form_.do_corr_for_x();
    refresh();
    grid_->setFocus();
}

void ReportFormWindow::addList() {
    form_.insert_list();
    refresh();
    grid_->setFocus();
}

void ReportFormWindow::deleteRow() {
    if (const db::Record* r = model_.recordAt(grid_->currentIndex().row())) {
        if (form_.deleteRow(r->recno())) refresh();
    }
    grid_->setFocus();
}

void ReportFormWindow::deleteAll() {
    form_.deleteAll();
    refresh();
    grid_->setFocus();
}

void ReportFormWindow::correct() {
    const int row = grid_->currentIndex().row();
    form_.correct();
    refresh();
    if (row >= 0 && row < model_.rowCount()) grid_->setCurrentIndex(model_.index(row, 0));
    grid_->setFocus();
}

void ReportFormWindow::doSum() {
    form_.DoSum();
    refresh();
}

void ReportFormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_F2) {
            emit printRequested();
            return;
        }
        if (event->key() == Qt::Key_F3) {
            doSum();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

}  // namespace pelt::framework::report::ui
