/*
 * Edits forms in one window and the fields of a single form in another, where form 0 stands for
 * the common properties. Each window owns a metadata session and a grid model whose loader reads
 * the metadata again, so a change goes to the metadata first and a reload then shows it. The entry
 * boxes feed add, which hands the refusal message, if there is one, to afterAdd.
 */
#include "schema/admin/ui/forms_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"

namespace pelt::schema::admin::ui {

namespace {

constexpr std::string_view kAddRefused = "Невозможно добавить запись";

QPushButton* button(const QString& caption, QWidget* parent, QLayout* row) {
    auto* b = new QPushButton(caption, parent);
    row->addWidget(b);
    return b;
}

}  // namespace

SysFrmWindow::SysFrmWindow(MetadataSession session, ShowWindow show, QWidget* parent)
    : vqform(parent), session_(std::move(session)), show_(std::move(show)) {
    setWindowTitle("Формы");
    // Taken from the member, as the parameter has been moved from. The loader below captures the
    // metadata object itself, so it relies on session_ staying in place.
    ReportMetadata& meta = *session_.metadata;
    model_ = new books::ui::BookGridModel(
        meta.forms(), {{"id", "Номер"}, {"frm_name", "Имя формы"}, {"frm", "Имя таблицы"}},
        [&meta] { return meta.forms().fetch({.withDeleted = true}); }, this);
    grid_ = metadataGrid(model_, this);
    number_ = numberBox(this);
    name_ = new QLineEdit(this);
    name_->setMaxLength(100);
    table_ = new QLineEdit(this);
    table_->setMaxLength(30);

    auto* entries = new QFormLayout;
    entries->addRow("Номер", number_);
    entries->addRow("Имя формы", name_);
    entries->addRow("Имя таблицы", table_);
    auto* buttons = new QHBoxLayout;
    connect(button("Добавить", this, buttons), &QPushButton::clicked, this, &SysFrmWindow::add);
    connect(button("Удалить", this, buttons), &QPushButton::clicked, this, &SysFrmWindow::removeCurrent);
    connect(button("Поля", this, buttons), &QPushButton::clicked, this,
            [this] { openFields(currentForm()); });
    connect(button("Общие свойства", this, buttons), &QPushButton::clicked, this, [this] { openFields(0); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(entries);
    layout->addLayout(buttons);

    model_->reload();
    // The proposed number counts marked rows as well: if the greatest id is 7 and that form is
    // marked, the box shows 8.
    number_->setText(QString::number(ReportMetadata::nextId(meta.forms())));
    name_->setFocus();
}

// Gives 0 when no row is current, the same number that openFields takes for the common properties.
std::int64_t SysFrmWindow::currentForm() const {
    const db::Record* row = currentRecord(grid_, model_);
    return row ? (*row)["id"].integer() : 0;
}

void SysFrmWindow::add() {
    afterAdd(kAddRefused,
             session_.metadata->addForm(numberIn(number_), framework::utf8(name_->text()),
                                        framework::utf8(table_->text())),
             model_, session_.metadata->forms(), number_, name_);
}

void SysFrmWindow::removeCurrent() {
    if (const db::Record* row = currentRecord(grid_, model_)) {
        // Removal goes by number, so rows sharing it are marked together. The fields window
        // differs: it marks one record by its record number.
        session_.metadata->removeForm((*row)["id"].integer());
        model_->reload();
    }
}

// The new window gets its own session on the same container path, so it does not depend on this
// window's session or lifetime.
void SysFrmWindow::openFields(std::int64_t form) {
    showBeside(show_, new SysFldWindow(openMetadata(session_.container->path()), form));
}

SysFldWindow::SysFldWindow(MetadataSession session, std::int64_t frm_id, QWidget* parent)
    : vqform(parent), session_(std::move(session)), frm_id_(frm_id) {
    ReportMetadata& meta = *session_.metadata;
    setWindowTitle(framework::qText(meta.fieldsTitle(frm_id)));
    // Common properties are always property fields, so for form 0 the grid column is locked and
    // the check box is preset and hidden. add still reads the hidden box, which is how it passes
    // true.
    const bool common = frm_id == 0;
    model_ = new books::ui::BookGridModel(
        meta.fields(),
        {{"id", "Номер"},
         {"fld_name", "Наименование"},
         {"fld", "Поле"},
         {.field = "prop_fld", .caption = "Св-во", .editable = !common}},
        [&meta, frm_id] { return meta.fieldsOf(frm_id); }, this);
    grid_ = metadataGrid(model_, this);
    number_ = numberBox(this);
    name_ = new QLineEdit(this);
    name_->setMaxLength(254);
    field_ = new QLineEdit(this);
    field_->setMaxLength(30);
    property_ = new QCheckBox("Свойство", this);
    property_->setChecked(common);
    property_->setVisible(!common);

    auto* entries = new QFormLayout;
    entries->addRow("Номер", number_);
    entries->addRow("Наименование", name_);
    entries->addRow("Поле", field_);
    entries->addRow(property_);
    auto* buttons = new QHBoxLayout;
    connect(button("Добавить", this, buttons), &QPushButton::clicked, this, &SysFldWindow::add);
    connect(button("Удалить", this, buttons), &QPushButton::clicked, this, &SysFldWindow::removeCurrent);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(entries);
    layout->addLayout(buttons);

    model_->reload();
    // Numbers run over the whole fields table, not per form: if this form's last field is 4 and
    // another form has 9, the box proposes 10.
    number_->setText(QString::number(ReportMetadata::nextId(meta.fields())));
}

void SysFldWindow::add() {
    afterAdd(kAddRefused,
             session_.metadata->addField(frm_id_, numberIn(number_), framework::utf8(name_->text()),
                                         framework::utf8(field_->text()), property_->isChecked()),
             model_, session_.metadata->fields(), number_, name_);
}

void SysFldWindow::removeCurrent() {
    if (const db::Record* row = currentRecord(grid_, model_)) {
        session_.metadata->fields().markDeleted(row->recno());
        model_->reload();
    }
}

// The caller must check for null, which means the session could not be opened, and must show the
// window itself.
framework::vqform* openSysFrm(const ShowWindow& show, QWidget* parent) {
    auto session = openMetadata();
    if (!session) return nullptr;
    return new SysFrmWindow(std::move(*session), show, parent);
}

}  // namespace pelt::schema::admin::ui
