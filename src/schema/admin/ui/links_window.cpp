/*
 * Lists the links, edits the values of the common properties and opens the expression windows of
 * the current link. The constructor first brings the common value rows up to date, then loads both
 * grids. The labels under the link grid repeat the current link's number and text; they follow the
 * selection and are also refreshed after a row is added or removed.
 */
#include "schema/admin/ui/links_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "schema/admin/ui/expression_window.h"

namespace pelt::schema::admin::ui {

SysSvazWindow::SysSvazWindow(MetadataSession session, ShowWindow show, QWidget* parent)
    : vqform(parent), session_(std::move(session)), show_(std::move(show)) {
    setWindowTitle("Увязки");
    ReportMetadata& meta = *session_.metadata;
    // Must run before propModel_ is loaded, so that the grid has a row with the present name for
    // each common property.
    meta.insert_prop();
    model_ = new books::ui::BookGridModel(
        meta.links(), {{"id", "Номер"}, {"naz", "Увязка"}},
        [&meta] { return meta.links().fetch({.withDeleted = true}); }, this);
    grid_ = metadataGrid(model_, this);
    propModel_ = new books::ui::BookGridModel(
        meta.commonValues(),
        {{.field = "c_name", .caption = "Общие свойства", .editable = false}, {"c_val", "Значение"}},
        [&meta] { return meta.commonValues().fetch({.withDeleted = true}); }, this);
    propGrid_ = metadataGrid(propModel_, this);
    number_ = numberBox(this);
    text_ = new QLineEdit(this);
    text_->setMaxLength(254);
    shownNumber_ = new QLabel(this);
    shownText_ = new QLabel(this);

    auto* entries = new QFormLayout;
    entries->addRow("Номер", number_);
    entries->addRow("Увязка", text_);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton("Добавить", this);
    auto* remove = new QPushButton(this);
    remove->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    remove->setToolTip("Удалить");
    auto* first = new QPushButton("Выражение 1", this);
    auto* second = new QPushButton("Выражение 2", this);
    for (QPushButton* b : {add, remove, first, second}) buttons->addWidget(b);
    connect(add, &QPushButton::clicked, this, &SysSvazWindow::add);
    connect(remove, &QPushButton::clicked, this, &SysSvazWindow::removeCurrent);
    connect(first, &QPushButton::clicked, this, [this] { openExpression1(currentLink()); });
    connect(second, &QPushButton::clicked, this, [this] { openExpression2(currentLink()); });
    auto* info = new QHBoxLayout;
    info->addWidget(shownNumber_);
    info->addWidget(shownText_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(info);
    layout->addLayout(entries);
    layout->addLayout(buttons);
    layout->addWidget(propGrid_);

    model_->reload();
    propModel_->reload();
    // A view has no selection model until it has a model, so this can only follow the building of
    // the grid. It also comes after the first reload, which is why refresh_info is called once by
    // hand at the end.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { refresh_info(); });
    number_->setText(QString::number(ReportMetadata::nextId(meta.links())));
    text_->setFocus();
    refresh_info();
}

// Gives 0 without a current row. The first expression window then looks up link 0 and, if there is
// none, opens with its editing buttons disabled.
std::int64_t SysSvazWindow::currentLink() const {
    const db::Record* row = currentRecord(grid_, model_);
    return row ? (*row)["id"].integer() : 0;
}

void SysSvazWindow::refresh_info() {
    const db::Record* row = currentRecord(grid_, model_);
    shownNumber_->setText(row ? QString::number((*row)["id"].integer()) : QString());
    shownText_->setText(row ? framework::qText((*row)["naz"].text()) : QString());
}

void SysSvazWindow::add() {
    // The labels are refreshed only when afterAdd returns true.
    if (afterAdd("Добавление данных",
                 session_.metadata->addLink(numberIn(number_), framework::utf8(text_->text())), model_,
                 session_.metadata->links(), number_, text_))
        refresh_info();
}

void SysSvazWindow::removeCurrent() {
    if (const db::Record* row = currentRecord(grid_, model_)) {
        // Marks this one record by its record number; nothing is done here to the link's
        // expression rows. The loader fetches marked rows too, so the link stays in the grid.
        session_.metadata->links().markDeleted(row->recno());
        model_->reload();
        // A reload need not emit currentChanged, so the labels are brought up to date directly.
        refresh_info();
    }
}

// The expression window works on a session of its own, opened on the same path, and so does not
// lean on this window's.
void SysSvazWindow::openExpression1(std::int64_t link) {
    showBeside(show_, new SysEx1Window(openMetadata(session_.container->path()), link));
}

void SysSvazWindow::openExpression2(std::int64_t link) { showBeside(show_, new SysEx2Window(link)); }

// Null means that no session could be opened; otherwise the caller gets a window it still has to
// show.
framework::vqform* openSysSvaz(const ShowWindow& show, QWidget* parent) {
    auto session = openMetadata();
    if (!session) return nullptr;
    return new SysSvazWindow(std::move(*session), show, parent);
}

}  // namespace pelt::schema::admin::ui
