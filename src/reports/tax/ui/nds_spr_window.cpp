/*
 * Edits the nds_spr row book: the boxes on top add a record, the button marks or unmarks the
 * grid's current one, and the grid shows what the table holds. The grid never changes on its own:
 * each action writes to the table first and then reloads the model, which runs the fetch given to
 * it in the constructor. Writes go through written, and a write it answers with false ends the
 * adding before anything is reloaded.
 */
#include "reports/tax/ui/nds_spr_window.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/record_set/ui/part_window.h"
#include "framework/rowbook/row_book.h"
#include "reports/tax/nds_book.h"
#include "shell/core/messages.h"

namespace pelt::reports::tax::ui {

using framework::qText;
using framework::utf8;

// The tables open from the member reports_, not from the parameter, which is already moved from by
// then; reports_ must therefore stay declared before book_, rozdil_ and model_. The last column
// has no field name: its text comes from the lambda, an asterisk for a deleted record. That column
// has a use only because the fetch asks for deleted records too.
NdsBookWindow::NdsBookWindow(std::shared_ptr<db::Container> reports, QWidget* parent)
    : vqform(parent),
      reports_(std::move(reports)),
      book_(db::Table::stored(*reports_, "nds_spr")),
      rozdil_(db::Table::stored(*reports_, "nds_rozdil")),
      model_(book_,
             {{"cnum", QStringLiteral("Код"), 60},
              {"rozdil", QStringLiteral("Раздел"), 50},
              {"cname", QStringLiteral("Наименование"), 400},
              {"", QStringLiteral("Удал."), 40, false,
               [](const db::Record& r) { return std::string(r.deleted() ? "*" : ""); }}},
             [this] { return book_.fetch({.withDeleted = true}); }) {
    setWindowTitle(QStringLiteral("Справочник по разделам отчета НДС"));
    setAutoCenter(true);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    txtCode = new framework::vqtextbox(this);
    txtCode->setToolTip(QStringLiteral("Порядковый код строки в отчете для сортировки"));
    txtCode->setMaxLength(10);
    txtName = new framework::vqtextbox(this);
    txtName->setToolTip(QStringLiteral("Наименование записи в теле отчета"));
    txtName->setMaxLength(254);
    cmbRozdil = new framework::vqcombobox(this);
    cmbRozdil->setToolTip(QStringLiteral("Роздел к которому относится запись (1..3)"));
    // The blank entry carries 0 and the others carry their section number as data, so the number
    // does not depend on an entry's place in the list.
    cmbRozdil->addItem(QString(), 0);
    for (const auto& [name, number] : ndsSections(rozdil_)) cmbRozdil->addItem(qText(name), number);
    auto* add = new framework::vqcommandbutton(QStringLiteral("Добавить"), this);
    add->setToolTip(QStringLiteral("Добавить запись в справочник"));
    add->setAction([this] { addRow(); });
    boxes->addWidget(framework::record_set::labelOf<framework::vqlabel>(QStringLiteral("Код рядка:"), this),
                     0, 0);
    boxes->addWidget(txtCode, 0, 1);
    boxes->addWidget(framework::record_set::labelOf<framework::vqlabel>(QStringLiteral("Раздел :"), this), 0,
                     2);
    boxes->addWidget(cmbRozdil, 0, 3);
    boxes->addWidget(
        framework::record_set::labelOf<framework::vqlabel>(QStringLiteral("Наименование:"), this), 1, 0);
    boxes->addWidget(txtName, 1, 1, 1, 3);
    boxes->addWidget(add, 1, 4);
    layout->addLayout(boxes);
    auto* mark = new framework::vqcommandbutton(QStringLiteral("Удалить"), this);
    mark->setToolTip(QStringLiteral("Пометить запись на удаление"));
    mark->setAction([this] { toggleCurrentMark(); });
    layout->addWidget(mark);
    grid = new framework::vqgrid(this);
    grid->setToolTip(QStringLiteral("Записи всех трех розделов, а также удаленные записи"));
    grid->setModel(&model_);
    framework::applyColumnWidths(*grid, model_);
    layout->addWidget(grid, 1);
    model_.reload();
}

// The variant holds either a number or a refusal text, and it is filled inside the lambda, so it
// means nothing until written has answered true.
void NdsBookWindow::addRow() {
    std::variant<std::int64_t, std::string> added;
    if (!framework::record_set::written([&] {
            added = addNdsBookRow(book_, utf8(txtCode->text()), cmbRozdil->value().toInt(),
                                  utf8(txtName->text()));
        }))
        return;
    // A refusal leaves the boxes as typed, so the user can correct the entry and press the button
    // again.
    if (const auto* message = std::get_if<std::string>(&added)) {
        shell::messages().show(shell::MessageIcon::Information, "Добавление записи", *message);
        return;
    }
    model_.reload();
    txtCode->setFocus();
}

// The answer of written is not needed here: the reload shows the stored state whether or not the
// mark was changed.
void NdsBookWindow::toggleCurrentMark() {
    const auto current = model_.recnoAt(grid->currentIndex().row());
    framework::record_set::written([&] { framework::rowbook::toggleBookMark(book_, current); });
    model_.reload();
    grid->setFocus();
}

}  // namespace pelt::reports::tax::ui
