#include "schema/admin/ui/metadata_host.h"

#include <QHeaderView>
#include <QIntValidator>
#include <QLineEdit>
#include <QTableView>

#include "schema/books/ui/book_database.h"
#include "schema/system_tables.h"
#include "shell/core/messages.h"

namespace pelt::schema::admin::ui {

void showBeside(const ShowWindow& show, QWidget* window) {
    if (!window) return;
    if (show) {
        show(window);
        return;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

std::optional<MetadataSession> openMetadata() {
    using schema::frm, schema::fld, schema::svaz, schema::ex1, schema::prop1, schema::prop;
    auto books = books::ui::openBooks(
        books::ui::BookDatabase::System,
        {{"frm", frm}, {"fld", fld}, {"svaz", svaz}, {"ex1", ex1}, {"prop1", prop1}, {"prop", prop}});
    if (!books) return std::nullopt;
    books->tables.clear();
    MetadataSession session;
    session.container = std::move(books->containers.front());
    session.metadata = std::make_unique<ReportMetadata>(*session.container);
    return session;
}

MetadataSession openMetadata(const std::filesystem::path& systemDatabase) {
    MetadataSession session;
    session.container = std::make_unique<db::Container>(systemDatabase);
    session.metadata = std::make_unique<ReportMetadata>(*session.container);
    return session;
}

QTableView* metadataGrid(books::ui::BookGridModel* model, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    return grid;
}

const db::Record* currentRecord(const QTableView* grid, const books::ui::BookGridModel* model) {
    const QModelIndex index = grid->currentIndex();
    return index.isValid() ? model->rowAt(index.row()) : nullptr;
}

QLineEdit* numberBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(4);
    box->setValidator(new QIntValidator(0, 9999, box));
    return box;
}

std::int64_t numberIn(const QLineEdit* box) { return box->text().trimmed().toLongLong(); }

bool afterAdd(std::string_view title, const std::optional<std::string>& refusal,
              books::ui::BookGridModel* model, const db::Table& table, QLineEdit* number, QWidget* focus) {
    if (refusal) {
        shell::messages().show(shell::MessageIcon::Exclamation, title, *refusal);
        return false;
    }
    model->reload();
    number->setText(QString::number(ReportMetadata::nextId(table)));
    focus->setFocus();
    return true;
}

}  // namespace pelt::schema::admin::ui
