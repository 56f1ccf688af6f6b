/*
 * Asks the modal questions of the metadata editor: which row, which property values, which order
 * number. Each sys_ function runs a dialog on the stack and returns its ret(), without looking at
 * the result of exec. The outcome therefore travels in ret_ alone: it is set just before accept,
 * and a cancelled dialog keeps its starting value.
 */
#include "schema/admin/ui/metadata_dialogs.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "schema/admin/ui/metadata_host.h"

namespace pelt::schema::admin::ui {

namespace {

QTableWidget* listOf(const QStringList& columns, int rows, QWidget* parent) {
    auto* list = new QTableWidget(rows, static_cast<int>(columns.size()), parent);
    list->setHorizontalHeaderLabels(columns);
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QTableWidgetItem* readOnly(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Clears just the editable flag, so the cell can still be selected and made current.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// "Выбрать" (default) and "Отмена" under the list; Enter in the list chooses as well.
template <typename Dialog>
void finish(Dialog* dialog, QWidget* content, const QString& okCaption) {
    // Works for any dialog with a choose method. It also installs the dialog's layout, so the
    // content must be built first and no other layout may be set.
    auto* ok = new QPushButton(okCaption, dialog);
    auto* cancel = new QPushButton("Отмена", dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, &Dialog::choose);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(content);
    layout->addLayout(buttons);
    // Return and the keypad's Enter are different keys in Qt, so each needs a shortcut. The scope
    // takes in the list's children, since focus may be inside it rather than on it.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter =
            new QShortcut(QKeySequence(key), content, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        QObject::connect(enter, &QShortcut::activated, dialog, &Dialog::choose);
    }
}

// Pairs each id with its own copy of the text, so the result does not depend on the records. The
// order of the rows is kept.
std::vector<std::pair<std::int64_t, std::string>> named(const std::vector<db::Record>& rows,
                                                        std::string_view field) {
    std::vector<std::pair<std::int64_t, std::string>> out;
    for (const db::Record& row : rows) out.emplace_back(row["id"].integer(), std::string(row[field].text()));
    return out;
}

}  // namespace

PickRowDialog::PickRowDialog(const QString& title, const QString& column,
                             const std::vector<std::pair<std::int64_t, std::string>>& rows, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    list_ = listOf({column}, static_cast<int>(rows.size()), this);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // ids_ runs parallel to the list rows. For ids 4 and 9, choosing the second row reads
        // index 1 and returns 9.
        ids_.push_back(rows[i].first);
        list_->setItem(static_cast<int>(i), 0, readOnly(framework::qText(rows[i].second)));
    }
    // With the first row current, Enter chooses at once. An empty list has no current row, so
    // choose does nothing and the dialog can only be cancelled.
    if (!rows.empty()) list_->setCurrentCell(0, 0);
    finish(this, list_, "Выбрать");
}

void PickRowDialog::choose() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(ids_.size())) return;
    ret_ = ids_[static_cast<std::size_t>(row)];
    accept();
}

PropertyValuesDialog::PropertyValuesDialog(std::vector<PropertyValue>& values, QWidget* parent)
    : QDialog(parent), values_(values) {
    setWindowTitle("Свойства");
    list_ = listOf({"Свойство", "Значение"}, static_cast<int>(values.size()), this);
    // Replaces the whole-row selection set by listOf, so that a single value cell can be selected
    // for typing.
    list_->setSelectionBehavior(QAbstractItemView::SelectItems);
    for (std::size_t i = 0; i < values.size(); ++i) {
        list_->setItem(static_cast<int>(i), 0, readOnly(framework::qText(values[i].p)));
        list_->setItem(static_cast<int>(i), 1, new QTableWidgetItem(framework::qText(values[i].v)));
    }
    finish(this, list_, "Выбрать");
}

// Values are taken from the cells only here, so a cancelled dialog leaves them as they came. List
// row i belongs to entry i, which holds because the constructor fills the rows in that order.
void PropertyValuesDialog::choose() {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        const QTableWidgetItem* value = list_->item(static_cast<int>(i), 1);
        // Trimming comes before the cut, so leading spaces do not use up the 254 characters. A
        // cell without an item counts as an empty value.
        values_[i].v = value ? framework::utf8(value->text().trimmed().left(254)) : std::string();
    }
    // Marks the answer as confirmed, also when there were no properties to fill in.
    ret_ = 1;
    accept();
}

OrderDialog::OrderDialog(std::int64_t ord, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Порядок");
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    box_ = numberBox(this);
    box_->setText(QString::number(ord));
    auto* ok = new QPushButton("OK", this);
    auto* cancel = new QPushButton("Отмена", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &OrderDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

void OrderDialog::confirm() {
    // Read before accept, because the caller sees only ret_. Confirming an untouched box gives the
    // number it was opened with.
    ret_ = numberIn(box_);
    accept();
}

std::int64_t sys_sel_frm(const ReportMetadata& meta, QWidget* parent) {
    // Forms marked for deletion are offered as well, since the fetch includes them.
    PickRowDialog dialog("Выбор формы", "Форма", named(meta.forms().fetch({.withDeleted = true}), "frm_name"),
                         parent);
    dialog.exec();
    return dialog.ret();
}

// Property fields are not offered as columns. A form that has nothing else gives an empty list, so
// the choice can only be cancelled and addOperand stops there.
std::int64_t sys_sel_fld(const ReportMetadata& meta, std::int64_t form, QWidget* parent) {
    PickRowDialog dialog("Выбор столбца", "Столбец", named(meta.columnsOf(form), "fld_name"), parent);
    dialog.exec();
    return dialog.ret();
}

int sys_sel_prop(std::vector<PropertyValue>& values, QWidget* parent) {
    PropertyValuesDialog dialog(values, parent);
    dialog.exec();
    return dialog.ret();
}

std::int64_t sys_get_ordnum(std::int64_t ord, QWidget* parent) {
    OrderDialog dialog(ord, parent);
    dialog.exec();
    return dialog.ret();
}

}  // namespace pelt::schema::admin::ui
