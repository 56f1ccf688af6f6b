/*
 * Builds the editor from a SectionBookDecl and carries out its two actions. Adding goes from the
 * boxes through decl_.add into book_, marking from the grid's current row through toggleBookMark.
 * Both run inside written, and model_ is reloaded afterwards to show what the table holds. The
 * model reads book_ through a callback that also asks for deleted rows, so marked rows stay in the
 * grid.
 */
#include "framework/rowbook/ui/section_book_window.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/record_set/ui/part_window.h"
#include "framework/rowbook/row_book.h"
#include "shell/core/messages.h"

namespace pelt::framework::rowbook {
namespace {

using record_set::written;

vqlabel* label(const char* text, QWidget* parent) {
    return record_set::labelOf<vqlabel>(QString::fromUtf8(text), parent);
}

// Works on a copy, so decl_.columns keeps just the declared columns. The added column names no
// field and takes its text from the record: "*" for a deleted row, empty for the others.
std::vector<GridColumnDecl> withMark(std::vector<GridColumnDecl> columns) {
    columns.push_back({"", QStringLiteral("Удал."), 40, false,
                       [](const db::Record& r) { return std::string(r.deleted() ? "*" : ""); }});
    return columns;
}

}  // namespace

// Members are built in the order the header declares them: decl_ must hold the moved declaration
// before book_ reads its table name and model_ its columns. Changing that order would read members
// not yet built.
SectionBookWindow::SectionBookWindow(std::shared_ptr<db::Container> reports, SectionBookDecl decl,
                                     QWidget* parent)
    : vqform(parent),
      reports_(std::move(reports)),
      decl_(std::move(decl)),
      book_(db::Table::stored(*reports_, decl_.table)),
      model_(book_, withMark(decl_.columns), [this] { return book_.fetch({.withDeleted = true}); }) {
    setWindowTitle(qText(decl_.caption));
    if (decl_.modal) setWindowModality(Qt::ApplicationModal);
    setAutoCenter(true);
    auto* layout = new QVBoxLayout(this);
    auto* boxes = new QGridLayout;
    txtCode = new vqtextbox(this);
    txtCode->setToolTip(QStringLiteral("Порядковый код строки в отчете для сортировки"));
    txtCode->setMaxLength(10);
    txtName = new vqtextbox(this);
    txtName->setToolTip(QStringLiteral("Наименование записи в теле отчета"));
    txtName->setMaxLength(254);
    cmbSection = new vqcombobox(this);
    cmbSection->setToolTip(QStringLiteral("Роздел к которому относится запись (1..3)"));
    // The blank entry carries 0, the number by which decl_.add sees that no section was chosen.
    cmbSection->addItem(QString(), 0);
    for (const auto& [name, number] : decl_.sections) cmbSection->addItem(qText(name), number);
    auto* add = new vqcommandbutton(QStringLiteral("Добавить"), this);
    add->setToolTip(QStringLiteral("Добавить запись в справочник"));
    add->setAction([this] { addRow(); });
    boxes->addWidget(label("Код рядка:", this), 0, 0);
    boxes->addWidget(txtCode, 0, 1);
    if (!decl_.sections.empty()) boxes->addWidget(label("Раздел :", this), 0, 2);
    boxes->addWidget(cmbSection, 0, 3);
    // Hidden, not left out, so addRow can read cmbSection in every book.
    cmbSection->setVisible(!decl_.sections.empty());  // a book without sections
    boxes->addWidget(label("Наименование:", this), 1, 0);
    boxes->addWidget(txtName, 1, 1, 1, 3);
    boxes->addWidget(add, 1, 4);
    layout->addLayout(boxes);
    auto* mark = new vqcommandbutton(QStringLiteral("Удалить"), this);
    mark->setToolTip(QStringLiteral("Пометить запись на удаление"));
    mark->setAction([this] { toggleCurrentMark(); });
    layout->addWidget(mark);
    grid = new vqgrid(this);
    grid->setToolTip(QStringLiteral("Записи всех трех розделов, а также удаленные записи"));
    grid->setModel(&model_);
    applyColumnWidths(*grid, model_);
    layout->addWidget(grid, 1);
    model_.reload();
}

// A write can end early in two ways: written gives false, or decl_.add returns a text that refuses
// the row. Either way the grid is not reloaded and the boxes keep their text for another try.
void SectionBookWindow::addRow() {
    std::variant<std::int64_t, std::string> added;
    if (!written([&] {
            added =
                decl_.add(book_, utf8(txtCode->text()), cmbSection->value().toInt(), utf8(txtName->text()));
        }))
        return;
    if (const auto* message = std::get_if<std::string>(&added)) {
        shell::messages().show(shell::MessageIcon::Information, "Добавление записи", *message);
        return;
    }
    model_.reload();
    txtCode->setFocus();
}

void SectionBookWindow::toggleCurrentMark() {
    // Taken before the write and the reload, while the grid still shows the row the user chose.
    // With no current cell Qt gives row -1 here.
    const auto current = model_.recnoAt(grid->currentIndex().row());
    written([&] { toggleBookMark(book_, current); });
    // Runs whatever written returned, so the grid shows the marks as stored.
    model_.reload();
    grid->setFocus();
}

}  // namespace pelt::framework::rowbook
